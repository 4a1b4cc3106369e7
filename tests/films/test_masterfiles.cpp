/*
 * Drives the radiology master-file windows through their widgets against a recorded database: the
 * examination build, the coded interpretations, the film type build and the film type picker. Each
 * fixture opens its window with script->drive, passing an opener lambda and a callback that runs
 * once the window is shown and active. The callback clicks and types. The test then checks three
 * things: the stored-procedure calls recorded by calls() and texts(), the rows read back with
 * scalar(), and the messages collected in script. Some steps must come in order: script->answer
 * and onModal handlers are set before the click that asks, and a failWhen rule stays until it is
 * cleared with nullptr.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "films/frmBuildFilms.h"
#include "films/frmExamBuild.h"
#include "films/frmFilmType.h"
#include "films/frmInterpretBuild.h"
#include "platform/db/SqliteConnection.h"
#include "platform/ui/Ui.h"
#include "platform/ui/FlexGrid.h"
#include "requests/Forms.h"
#include "requests/frmInPatient.h"
#include "shell/frmSearch.h"
#include "ui_frmSearch.h"
#include "tests/films/MasterFilesFixture.h"
#include "ui_frmBuildFilms.h"
#include "ui_frmExamBuild.h"
#include "ui_frmFilmType.h"
#include "ui_frmInterpretBuild.h"

using namespace testing_support;

namespace {

// ---- Examination master file ----

class ExamMaster : public MasterFilesTest {
 protected:
  // The default source_location is taken at the caller, so a failure inside the driven callback is
  // reported at the test line that opened the window.
  void openExams(std::function<void(frmExamBuild&)> fn, std::source_location where = std::source_location::current()) {
    script->drive(QStringLiteral("frmExamBuild"), shownActive<frmExamBuild>(std::move(fn)),
                  [] { shell::open(shell::opener::frmExamBuild); }, where);
  }
  // Edits the listed examination `code` (a double-click on its row).
  static void editListed(frmExamBuild& w, const QString& code) {
    // indexOf gives -1 for a code not in column 1, and the ASSERT stops here before a row is
    // chosen. ASSERT_GE returns only from this void helper, so the caller goes on.
    const int row = int(column(w.ui->grdTable, 1).indexOf(code));
    ASSERT_GE(row, 0) << qPrintable(code) << " is not listed";
    w.ui->grdTable->setCurrentCell(row, 1);
    // Return on the chosen row opens the entry, as a double-click would. The Interpretations
    // helper clicks Edit instead.
    QTest::keyClick(w.ui->grdTable, Qt::Key_Return);
  }
  // Reads rates A to E in the same order setRates writes them and the save call sends them.
  static QStringList rates(frmExamBuild& w) {
    return {w.ui->txtRateA->text(), w.ui->txtRateB->text(), w.ui->txtRateC->text(), w.ui->txtRateD->text(),
            w.ui->txtRateE->text()};
  }
  static void setRates(frmExamBuild& w, const QStringList& r) {
    QLineEdit* boxes[] = {w.ui->txtRateA, w.ui->txtRateB, w.ui->txtRateC, w.ui->txtRateD, w.ui->txtRateE};
    // QStringList::value gives an empty string past the end, so a shorter list blanks the
    // remaining rate boxes.
    for (int i = 0; i < 5; ++i) boxes[i]->setText(r.value(i));
  }
  // The report group picker chooses the group named `name` (empty: closed without a choice).
  void pickReportGroup(const QString& name, std::source_location where = std::source_location::current()) {
    // Registers the handler for the next frmSearch dialog, so it is put in place ahead of the step
    // that shows the report group picker.
    script->onModal(
        QStringLiteral("frmSearch"),
        [name](QDialog* d) {
          auto& s = static_cast<frmSearch&>(*d);
          EXPECT_EQ(s.windowTitle(), QStringLiteral("Report Groups"));
          // The loop starts at row 1, so row 0 is never matched. With an empty name, or a name
          // that no row holds, cmdSelect is not clicked and the dialog's result goes back
          // unchosen.
          for (int r = 1; !name.isEmpty() && r < s.ui->grdDispWindow->rows(); ++r)
            if (s.ui->grdDispWindow->textMatrix(r, 1) == name) {
              s.ui->grdDispWindow->setRow(r);
              s.ui->cmdSelect->click();
              break;
            }
          return d->result();
        },
        where);
  }
  // Joins the fields with '|' so one string compare checks them all. Missing rates A and D,
  // section, classification and group read as '', while missing rates F and H read as '-'. The
  // LEFT JOINs keep the row when no section or build row exists. For example, "…|-|-|A|U|B|3"
  // means rates F and H are NULL.
  QString examRow(const QString& code) {
    return scalar(QStringLiteral("SELECT o.OtherRevenue || '|' || ifnull(o.RateA, '') || '|' || ifnull(o.RateD, '') || '|' || "
                                 "ifnull(o.RateF, '-') || '|' || ifnull(o.RateH, '-') || '|' || o.Status || '|' || "
                                 "ifnull(s.SectionID, '') || '|' || ifnull(b.Classification, '') || '|' || "
                                 "ifnull(b.ReportGroup, '') FROM BUILD_FILE..tbCoOtherRevenue o "
                                 "LEFT JOIN RADIOLOGY..tbRadioExamSection s ON s.ExamID = o.OtherRevenueID "
                                 "LEFT JOIN RADIOLOGY..tbRadioExamBuild b ON b.ExamID = o.OtherRevenueID "
                                 "WHERE o.OtherRevenueID = ?"),
                  {code});
  }
};

// Inactive examinations are listed only after a refresh with the inactive box checked, and each
// key in the search box re-reads the list.
TEST_F(ExamMaster, ListSearchAndInactiveExams) {
  // Set before opening, so the very first listing already leaves WC011 out.
  db->sql(QStringLiteral("UPDATE BUILD_FILE..tbCoOtherRevenue SET Status = 'I' WHERE OtherRevenueID = 'WC011'"));
  openExams([&](frmExamBuild& w) {
    EXPECT_EQ(w.ui->tabBuild->currentIndex(), 0);
    const QStringList listed = column(w.ui->grdTable, 1);
    EXPECT_TRUE(listed.contains(QStringLiteral("WC001")));
    EXPECT_FALSE(listed.contains(QStringLiteral("WC011"))) << "inactive";
    EXPECT_FALSE(listed.contains(QStringLiteral("SN001"))) << "another department's item";
    // ui::tw turns the twips width into pixels for the comparison.
    EXPECT_EQ(w.ui->grdTable->columnWidth(2), ui::tw(5500));

    // The inactive box counts from the next refresh on.
    w.ui->chkInActive->setChecked(true);
    // Checking the box alone does not re-read the list; it stays as it was.
    EXPECT_EQ(column(w.ui->grdTable, 1), listed);
    w.ui->cmdRefresh->click();
    // After the refresh only the inactive WC011 is left.
    EXPECT_EQ(column(w.ui->grdTable, 1), QStringList{QStringLiteral("WC011")});
    w.ui->chkInActive->setChecked(false);

    // Every key typed lists again with the upper-cased text.
    typeInto(w.ui->txtSearch, QStringLiteral("tw"));
    EXPECT_EQ(w.ui->txtSearch->text(), QStringLiteral("TW"));
    EXPECT_EQ(column(w.ui->grdTable, 1), QStringList{QStringLiteral("WC008")});
    // Down from the search box moves the focus into the grid.
    press(Qt::Key_Down);
    ASSERT_EQ(focused(), w.ui->grdTable);
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), w.ui->txtSearch) << "Up on the first row goes back to the search box";

    // Nothing listed: Edit does nothing.
    typeInto(w.ui->txtSearch, QStringLiteral("XYZ"));
    EXPECT_EQ(w.ui->grdTable->rowCount(), 0);
    // With no rows there is nothing to open, so Edit leaves the list tab showing.
    w.ui->cmdEdit->click();
    EXPECT_EQ(w.ui->tabBuild->currentIndex(), 0);
  });
  QStringList searched;
  // Each recorded call's parameter texts are joined as department/status/search text.
  for (const auto& st : calls(QStringLiteral("spRadio_ViewExams"))) searched << texts(st).join(QLatin1Char('/'));
  // Traced: the first listing is A with an empty search; the refresh is I; unchecking re-reads
  // nothing. Typing "tw" gives T, then TW. "XYZ" is typed after TW, giving TWX, TWXY and TWXYZ.
  EXPECT_EQ(searched, (QStringList{"WC/A/", "WC/I/", "WC/A/T", "WC/A/TW", "WC/A/TWX", "WC/A/TWXY", "WC/A/TWXYZ"}));
}

// An examination added and edited in the master, then priced in an in-patient request at its
// rates.
TEST_F(ExamMaster, AnExamAddedAndEditedIsPricedAtItsRates) {
  // The new examination takes the department's next free code.
  const QString added = QStringLiteral("WC%1").arg(
      scalar(QStringLiteral("SELECT MAX(CAST(substr(OtherRevenueID, 3) AS INTEGER)) FROM BUILD_FILE..tbCoOtherRevenue"
                            " WHERE OtherRevenueID GLOB 'WC[0-9][0-9][0-9]'"))
              .toInt() +
          1,
      3, 10, QLatin1Char('0'));
  // The added code is the highest three-digit WC suffix plus one, zero-padded to three digits. For
  // example, a highest of WC011 gives WC012.
  openExams([&](frmExamBuild& w) {
    w.ui->cmdNew->click();
    // New switches to the entry tab, shows the placeholder ID "NEW" and puts the focus on the name
    // box.
    EXPECT_EQ(w.ui->tabBuild->currentIndex(), 1);
    EXPECT_EQ(w.ui->txtExamID->text(), QStringLiteral("NEW"));
    ASSERT_EQ(focused(), w.ui->txtExam);
    type(QStringLiteral("PELVIC DOPPLER STUDY"));
    // The section choice is queued before cmdSection opens the list; section U comes back named
    // ULTRASOUND.
    pickInList(QStringLiteral("U"));
    w.ui->cmdSection->click();
    EXPECT_EQ(w.ui->txtSection->text(), QStringLiteral("ULTRASOUND"));
    setRates(w, {"2000", "2100", "2200", "2300", "2400"});
    w.ui->optClass_1->setChecked(true);
    // The picker handler is set before the group number is entered, so whatever picker that step
    // shows is answered with DOPPLER STUDIES.
    pickReportGroup(QStringLiteral("DOPPLER STUDIES"));
    typeEnter(w.ui->txtReportGroupNum, QStringLiteral("3"));
    EXPECT_EQ(w.ui->txtReportGroupNum->text(), QStringLiteral("3"));
    EXPECT_EQ(w.ui->txtReportGroup->text(), QStringLiteral("DOPPLER STUDIES"));
    w.ui->cmdSave->click();
    // A successful save gives exactly one message, returns to the list and clears the entry. The
    // Active box goes back to checked.
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("The entry has been saved.")});
    EXPECT_EQ(w.ui->tabBuild->currentIndex(), 0);
    EXPECT_TRUE(w.ui->txtExamID->text().isEmpty());
    EXPECT_TRUE(w.ui->chkActive->isChecked());

    // Edit: the examination comes back whole; rate A changes.
    editListed(w, added);
    EXPECT_EQ(w.ui->tabBuild->currentIndex(), 1);
    EXPECT_EQ(w.ui->txtExam->text(), QStringLiteral("PELVIC DOPPLER STUDY"));
    EXPECT_EQ(w.ui->txtSectionID->text(), QStringLiteral("U"));
    EXPECT_EQ(w.ui->txtSection->text(), QStringLiteral("ULTRASOUND"));
    EXPECT_EQ(w.ui->txtReportGroup->text(), QStringLiteral("DOPPLER STUDIES"));
    EXPECT_TRUE(w.ui->optClass_1->isChecked());
    EXPECT_EQ(rates(w), (QStringList{"2000", "2100", "2200", "2300", "2400"}));
    w.ui->txtRateA->setText(QStringLiteral("2050.5"));
    w.ui->cmdSave->click();
  });
  const auto saves = calls(QStringLiteral("spRadio_SaveExamBuild"));
  // One call for the insert of the new examination, one for the edit.
  ASSERT_EQ(saves.size(), 2);
  // Parameter order: department, ID ("NEW" for a new one), name, section, rates A–E, status A,
  // classification, report group number. optClass_1 is sent as "B".
  EXPECT_EQ(texts(saves[0]), (QStringList{"WC", "NEW", "PELVIC DOPPLER STUDY", "U", "2000", "2100", "2200", "2300",
                                          "2400", "A", "B", "3"}));
  // The second save carries the assigned code, so it updates that row.
  EXPECT_EQ(texts(saves[1])[1], added);
  // Rate D reads back as the stored real 2300.0. Rates F and H were never set, so they read as
  // '-'.
  EXPECT_EQ(examRow(added), QStringLiteral("PELVIC DOPPLER STUDY|2050.5|2300.0|-|-|A|U|B|3"));

  // Priced in an in-patient request: room 301 is of class A.
  db::setServerClock([] { return QDateTime(QDate(2026, 12, 12), QTime(10, 0)); });
  requests::frmInPatient& in = requests::frmInPatient::instance();
  in.ensureLoaded();
  showActive(&in);
  // The list choice 2600101 is queued for the patient lookup that follows.
  pickInList(QStringLiteral("2600101"));
  in.ui->txtSname->setFocus();
  typeEnter(in.ui->txtSname, QStringLiteral("AQUINO"));
  // The entry box appears only once the patient is accepted. On failure, the collected messages
  // are printed.
  ASSERT_TRUE(in.ui->txtEntry->isVisible()) << qPrintable(script->texts().join(QLatin1Char('\n')));
  // The entries are the department, then the new code, then a quantity of 1.
  typeEnter(in.ui->txtEntry, QStringLiteral("WC"));
  typeEnter(in.ui->txtEntry, added);
  typeEnter(in.ui->txtEntry, QStringLiteral("1"));
  // Rate A after the edit (2050.5) times 1, shown with two decimals. It is the class A rate
  // because room 301 is class A.
  EXPECT_EQ(in.ui->txtTotal->text(), QStringLiteral("2050.50"));
  in.unload();
}

// A save sends only the fields the entry shows, so the stored rates F to H and the build row
// survive an edit.
TEST_F(ExamMaster, EditingKeepsWhatTheEntryDoesNotChange) {
  openExams([&](frmExamBuild& w) {
    editListed(w, QStringLiteral("WC010"));
    // The stored rates show without decimals, and the missing rate C shows as 0.
    EXPECT_EQ(rates(w), (QStringList{"4500", "4900", "0", "4700", "4500"})) << "plain numbers, a missing rate as 0";
    EXPECT_EQ(w.ui->txtReportGroupNum->text(), QStringLiteral("4"));
    w.ui->txtExam->setText(QStringLiteral("HSSG"));
    w.ui->txtRateA->setText(QStringLiteral("4600.75"));
    // Unchecking Active stores status I, seen in the row read back.
    w.ui->chkActive->setChecked(false);
    w.ui->cmdSave->click();
  });
  // Rate D keeps 4700.0; rates F and H keep 4200.0 and 4000.0, which the form never shows.
  EXPECT_EQ(examRow(QStringLiteral("WC010")), QStringLiteral("HSSG|4600.75|4700.0|4200.0|4000.0|I|U|A|4"))
      << "rates F to H, section, classification and report group stay";
}

TEST_F(ExamMaster, RefusalsFailuresAndCancel) {
  openExams([&](frmExamBuild& w) {
    // Nothing opened.
    w.ui->tabBuild->setCurrentIndex(1);
    w.ui->cmdSave->click();
    editListed(w, QStringLiteral("WC001"));
    // Each case sets a name and five rates, clicks Save, and must be refused with its one message.
    // The cases are letters, a thousands comma, two dots, a negative, a 321-digit number beyond a
    // double's range, an empty name and a blank name.
    const struct {
      const char* name;
      QStringList rates;
      const char* message;
    } refused[] = {{"OB US", {"1", "1", "12a", "1", "1"}, "Rate C must be a number, 0 or more."},
                   {"OB US", {"1,200", "1", "1", "1", "1"}, "Rate A must be a number, 0 or more."},
                   {"OB US", {"1", "1", "1", "1", "1.2.3"}, "Rate E must be a number, 0 or more."},
                   {"OB US", {"1", "-5", "1", "1", "1"}, "Rate B must be a number, 0 or more."},
                   {"OB US", {"1", "1", "1", "1" + QString(320, QLatin1Char('0')), "1"},
                    "Rate D must be a number, 0 or more."},
                   {"", {"1", "1", "1", "1", "1"}, "Please enter the exam name."},
                   {"   ", {"1", "1", "1", "1", "1"}, "Please enter the exam name."}};
    for (const auto& c : refused) {
      w.ui->txtExam->setText(QLatin1String(c.name));
      setRates(w, c.rates);
      w.ui->cmdSave->click();
    }
    // The expected messages are the no-selection refusal first, then one per case, in order.
    QStringList expected{"Please select an exam first."};
    for (const auto& c : refused) expected << QLatin1String(c.message);
    EXPECT_EQ(script->texts(), expected);
    // No refused save reached the database.
    EXPECT_TRUE(calls(QStringLiteral("spRadio_SaveExamBuild")).isEmpty());
    EXPECT_EQ(w.ui->txtExamID->text(), QStringLiteral("WC001")) << "the entry stays";
    // The last case's blank name stays in the box, and the focus goes back to it.
    EXPECT_EQ(w.ui->txtExam->text(), QStringLiteral("   "));
    EXPECT_EQ(focused(), w.ui->txtExam);

    // Empty rates (rates of 0) are sent; a failing save is shown and the entry stays.
    w.ui->txtExam->setText(QStringLiteral("OB US"));
    // The empty rates B to E are sent as "0", as the call checked below shows.
    setRates(w, {"1200", "", "", "", ""});
    // Fails any statement whose text contains SaveExamBuild. It is cleared further down so later
    // saves run.
    db->rec->failWhen([](const db::Statement& st) { return st.text().contains(QLatin1String("SaveExamBuild")); });
    w.ui->cmdSave->click();
    // One message beyond the refusals: the critical one for the failed save.
    ASSERT_EQ(script->messages.size(), expected.size() + 1);
    EXPECT_EQ(script->messages.last().icon, ui::Icon::Critical);
    EXPECT_EQ(w.ui->txtExamID->text(), QStringLiteral("WC001"));
    EXPECT_EQ(w.ui->tabBuild->currentIndex(), 1);
    // The failed call is still recorded, which is why the count below stays 1.
    ASSERT_EQ(calls(QStringLiteral("spRadio_SaveExamBuild")).size(), 1);
    // mid(2, 7) takes the name, the section and rates A to E.
    EXPECT_EQ(texts(calls(QStringLiteral("spRadio_SaveExamBuild"))[0]).mid(2, 7),
              (QStringList{"OB US", "U", "1200", "0", "0", "0", "0"}));
    db->rec->failWhen(nullptr);

    // Cancel asks; No keeps the entry, Yes clears it and shows the list.
    script->answer(QMessageBox::No);
    w.ui->cmdCancel->click();
    EXPECT_EQ(script->messages.last().text, QStringLiteral("Current entry will not be saved! Do you want to continue?"));
    EXPECT_EQ(w.ui->txtExamID->text(), QStringLiteral("WC001"));
    script->answer(QMessageBox::Yes);
    w.ui->cmdCancel->click();
    EXPECT_TRUE(w.ui->txtExamID->text().isEmpty());
    EXPECT_EQ(w.ui->tabBuild->currentIndex(), 0);

    // A new examination saved with nothing typed is not stored.
    const QString listed = column(w.ui->grdTable, 1).join(QLatin1Char(' '));
    w.ui->cmdNew->click();
    // Cleared so texts() holds only the refusal that follows.
    script->messages.clear();
    w.ui->cmdSave->click();
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Please enter the exam name.")});
    // The one call is the failed save from before; the empty new entry added none.
    EXPECT_EQ(calls(QStringLiteral("spRadio_SaveExamBuild")).size(), 1) << "only the failed one";
    EXPECT_EQ(w.ui->txtExamID->text(), QStringLiteral("NEW"));
    EXPECT_EQ(w.ui->tabBuild->currentIndex(), 1);
    w.ui->cmdRefresh->click();
    // After a refresh the list is unchanged, so nothing was stored.
    EXPECT_EQ(column(w.ui->grdTable, 1).join(QLatin1Char(' ')), listed);
    script->answer(QMessageBox::Yes);
    w.ui->cmdCancel->click();

    // An examination gone since the list was read.
    db->sql(QStringLiteral("DELETE FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherRevenueID = 'WC002'"));
    const int before = int(calls(QStringLiteral("spRadio_ViewExams")).size());
    editListed(w, QStringLiteral("WC002"));
    EXPECT_EQ(script->messages.last().text, QStringLiteral("Sorry, the exam you entered cannot be found."));
    EXPECT_EQ(script->messages.last().icon, ui::Icon::Exclamation);
    // The not-found case re-reads the list, and WC002 drops out of it.
    EXPECT_EQ(calls(QStringLiteral("spRadio_ViewExams")).size(), before + 1) << "the list is read again";
    EXPECT_FALSE(column(w.ui->grdTable, 1).contains(QStringLiteral("WC002")));
  });
}

// The three locked boxes, and only they, take no typing and wear the system's tool-tip colour.
TEST_F(ExamMaster, TheLockedBoxesLook) {
  // Locked boxes are read-only and their base colour is the tool-tip colour. The loop checks both
  // rules against each listed box.
  openExams([&](frmExamBuild& w) {
    const QColor tip = QApplication::palette().color(QPalette::ToolTipBase);
    // If the style's tool-tip colour equals the normal base, the colour check could not tell
    // locked from open boxes, so the test stops here.
    ASSERT_NE(tip, w.ui->txtExam->palette().color(QPalette::Base)) << "no tool-tip colour to tell apart";
    const struct {
      QLineEdit* box;
      bool locked;
    } boxes[] = {{w.ui->txtExamID, true},     {w.ui->txtSection, true},    {w.ui->txtReportGroup, true},
                 {w.ui->txtExam, false},      {w.ui->txtSectionID, false}, {w.ui->txtReportGroupNum, false},
                 {w.ui->txtRateA, false},     {w.ui->txtSearch, false}};
    for (const auto& b : boxes) {
      SCOPED_TRACE(qPrintable(b.box->objectName()));
      EXPECT_EQ(b.box->isReadOnly(), b.locked);
      EXPECT_EQ(b.box->palette().color(QPalette::Base) == tip, b.locked);
    }
  });
}

// ---- Coded interpretations ----

class Interpretations : public MasterFilesTest {
 protected:
  // Same driving as openExams; the source location is kept for failure reports.
  void openInterpretations(std::function<void(frmInterpretBuild&)> fn,
                           std::source_location where = std::source_location::current()) {
    script->drive(QStringLiteral("frmInterpretBuild"), shownActive<frmInterpretBuild>(std::move(fn)),
                  [] { shell::open(shell::opener::frmInterpretBuild); }, where);
  }
  // Unlike the examination helper, this one selects the row and clicks Edit.
  static void editListed(frmInterpretBuild& w, const QString& code) {
    const int row = int(column(w.ui->grdTable, 1).indexOf(code));
    ASSERT_GE(row, 0) << qPrintable(code) << " is not listed";
    w.ui->grdTable->setCurrentCell(row, 1);
    w.ui->cmdEdit->click();
  }
};

// An update sends the stored section unless one is picked. An insert sends the code "NEW" and the
// table gives it the next code.
TEST_F(Interpretations, AnUpdateKeepsTheStoredSectionOrTheOnePickedAndANewOneTakesTheNextCode) {
  openInterpretations([&](frmInterpretBuild& w) {
    // The listed order is not the order of the codes.
    EXPECT_EQ(column(w.ui->grdTable, 1), (QStringList{"WC0003", "WC0001", "WC0004", "WC0002"}));
    editListed(w, QStringLiteral("WC0003"));
    EXPECT_EQ(w.ui->tabBuild->currentIndex(), 1);
    EXPECT_EQ(w.ui->txtCode->text(), QStringLiteral("WC0003"));
    EXPECT_EQ(w.ui->txtDescription->text(), QStringLiteral("MYOMA UTERI"));
    EXPECT_EQ(w.ui->txtSectionID->text(), QStringLiteral("U")) << "the stored section";
    EXPECT_EQ(w.ui->txtSection->text(), QStringLiteral("ULTRASOUND"));
    EXPECT_TRUE(w.ui->txtInterpretation->toPlainText().startsWith(QLatin1String("ENLARGED UTERUS")));
    w.ui->txtDescription->setText(QStringLiteral("MYOMA UTERI (O'DELL)"));
    // The apostrophe in the text is sent as a backtick, while the one in the description is sent
    // as typed.
    w.ui->txtInterpretation->setPlainText(QStringLiteral("UTERUS'S MYOMA."));
    w.ui->cmdSave->click();
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("The entry has been saved.")});
    EXPECT_EQ(w.ui->tabBuild->currentIndex(), 0);

    // A section picked again replaces the stored one.
    editListed(w, QStringLiteral("WC0004"));
    // Queued before cmdSection shows the section list. MAMMOGRAPHY comes back as section H.
    pickInList(QStringLiteral("MAMMOGRAPHY"));
    w.ui->cmdSection->click();
    EXPECT_EQ(w.ui->txtSectionID->text(), QStringLiteral("H"));
    EXPECT_EQ(w.ui->txtSection->text(), QStringLiteral("MAMMOGRAPHY"));
    w.ui->cmdSave->click();

    w.ui->cmdNew->click();
    EXPECT_EQ(w.ui->txtCode->text(), QStringLiteral("NEW"));
    ASSERT_EQ(focused(), w.ui->txtDescription);
    type(QStringLiteral("ENDOMETRIAL POLYP"));
    w.ui->txtInterpretation->setPlainText(QStringLiteral("A POLYP IN THE CAVITY."));
    w.ui->cmdSave->click();
  });
  const auto updates = calls(QStringLiteral("spOB_UpdateInterpret"));
  ASSERT_EQ(updates.size(), 2);
  EXPECT_EQ(texts(updates[0]), (QStringList{"WC", "WC0003", "MYOMA UTERI (O'DELL)", "U", "UTERUS`S MYOMA."}))
      << "only the text is escaped";
  // The unchanged description POLYCYSTIC OVARIES is sent along with the new section H.
  EXPECT_EQ(texts(updates[1]).mid(1, 3), (QStringList{"WC0004", "POLYCYSTIC OVARIES", "H"}));
  const auto inserts = calls(QStringLiteral("spOB_InsertInterpret"));
  ASSERT_EQ(inserts.size(), 1);
  // No section was picked for the new one, so an empty section is sent.
  EXPECT_EQ(texts(inserts[0]), (QStringList{"WC", "NEW", "ENDOMETRIAL POLYP", "", "A POLYP IN THE CAVITY."}));
  EXPECT_EQ(scalar(QStringLiteral("SELECT SectionID || '|' || Interpretation FROM RADIOLOGY..tbOBInterpretation "
                                  "WHERE Code = 'WC0003'")),
            QStringLiteral("U|UTERUS`S MYOMA."));
  // The insert stored the next code after WC0004.
  EXPECT_EQ(scalar(QStringLiteral("SELECT Code FROM RADIOLOGY..tbOBInterpretation WHERE Description = 'ENDOMETRIAL POLYP'")),
            QStringLiteral("WC0005"));
}

TEST_F(Interpretations, AMissingRowIsAMessageNeverACrash) {
  openInterpretations([&](frmInterpretBuild& w) {
    editListed(w, QStringLiteral("WC0001"));
    // The row goes away after the entry was opened, so the save finds nothing to update.
    db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbOBInterpretation WHERE Code = 'WC0001'"));
    // Saving one deleted since it was opened: nothing saved, the entry stays.
    w.ui->cmdSave->click();
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Nothing was saved: this record was deleted or changed since it "
                                                          "was loaded, perhaps at another workstation.")});
    EXPECT_EQ(w.ui->tabBuild->currentIndex(), 1);
    EXPECT_EQ(w.ui->txtCode->text(), QStringLiteral("WC0001"));
    // Yes to Cancel's question clears the entry before the next case.
    script->answer(QMessageBox::Yes);
    w.ui->cmdCancel->click();
    // Opening one deleted since the list was read.
    db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbOBInterpretation WHERE Code = 'WC0002'"));
    // Deleted after the list was read. Opening it gives a message, stays on the list tab and
    // re-reads the list without WC0001 or WC0002.
    editListed(w, QStringLiteral("WC0002"));
    EXPECT_EQ(script->texts().last(), QStringLiteral("Sorry, the interpretation you selected cannot be found."));
    EXPECT_EQ(w.ui->tabBuild->currentIndex(), 0);
    EXPECT_EQ(column(w.ui->grdTable, 1), (QStringList{"WC0003", "WC0004"}));
    // Save with no code.
    w.ui->tabBuild->setCurrentIndex(1);
    w.ui->txtInterpretation->setPlainText(QStringLiteral("X"));
    w.ui->cmdSave->click();
    EXPECT_EQ(script->texts().last(), QStringLiteral("Please select an interpretation first."));
  });
}

// Each key in the text box moves the picture counter; the shown picture is iml[counter - 1].
TEST_F(Interpretations, SaveFollowsTheTextAndThePictureStepsWithEachKey) {
  openInterpretations([&](frmInterpretBuild& w) {
    EXPECT_TRUE(w.ui->cmdSave->isEnabled()) << "enabled when the window opens";
    w.ui->cmdNew->click();
    w.ui->txtInterpretation->setFocus();
    const struct {
      Qt::Key key;
      // Traced: the letters step up (1, 2, 3); the period steps down to 2; Backspace steps down to
      // 1 and then wraps to 12; D steps to 1.
      int picture;
    } steps[] = {{Qt::Key_A, 1}, {Qt::Key_B, 2}, {Qt::Key_C, 3}, {Qt::Key_Period, 2}, {Qt::Key_Backspace, 1},
                 {Qt::Key_Backspace, 12}, {Qt::Key_D, 1}};
    // The counter starts at 0, before any key.
    EXPECT_EQ(w.pictureCounter(), 0);
    for (const auto& s : steps) {
      press(s.key);
      EXPECT_EQ(w.pictureCounter(), s.picture) << s.key;
      EXPECT_EQ(w.ui->img->pixmap().toImage(), w.iml[s.picture - 1].toImage()) << s.key;
    }
    // The text typed was "abc.": two Backspaces removed "." and "c", and then D was typed, giving
    // "abd".
    EXPECT_EQ(w.ui->txtInterpretation->toPlainText(), QStringLiteral("abd"));
    EXPECT_TRUE(w.ui->cmdSave->isEnabled());
    // Three Backspaces empty the text, which disables Save.
    for (int i = 0; i < 3; ++i) press(Qt::Key_Backspace);
    EXPECT_FALSE(w.ui->cmdSave->isEnabled()) << "an empty text cannot be saved";
  });
}

// The entry tab's text box is 9.75-point Courier New, 7,515 by 3,135 twips, whole inside its
// frame, and the entry's frames stand apart inside the tab; the two locked boxes, and only
// they, wear the system's tool-tip colour.
TEST_F(Interpretations, TheTextBoxAndTheLockedBoxesLook) {
  openInterpretations([&](frmInterpretBuild& w) {
    w.ui->cmdNew->click();
    ASSERT_EQ(w.ui->tabBuild->currentIndex(), 1);
    QPlainTextEdit* text = w.ui->txtInterpretation;
    EXPECT_EQ(text->font().family(), QStringLiteral("Courier New"));
    // EXPECT_DOUBLE_EQ since the point size is fractional.
    EXPECT_DOUBLE_EQ(text->font().pointSizeF(), 9.75);
    EXPECT_EQ(text->size(), QSize(ui::tw(7515), ui::tw(3135)));
    // geometry() is relative to the parent, so it is compared with the holder's own rect at the
    // origin. The check holds only when holder is w's parent.
    auto inside = [](QWidget* w, QWidget* holder) { return QRect(QPoint(), holder->size()).contains(w->geometry()); };
    EXPECT_TRUE(inside(text, w.ui->Frame6));
    EXPECT_TRUE(inside(w.ui->Frame6, w.ui->Frame4));
    EXPECT_TRUE(inside(w.ui->Frame4, w.ui->tabEntry));
    EXPECT_TRUE(inside(w.ui->Frame5, w.ui->tabEntry));
    // The two frames in the tab must not overlap.
    EXPECT_FALSE(w.ui->Frame4->geometry().intersects(w.ui->Frame5->geometry()));

    const QColor tip = QApplication::palette().color(QPalette::ToolTipBase);
    // Same guard as for the examination window: without a distinct tool-tip colour the check below
    // would prove nothing.
    ASSERT_NE(tip, w.ui->txtDescription->palette().color(QPalette::Base)) << "no tool-tip colour to tell apart";
    const struct {
      QLineEdit* box;
      bool locked;
    } boxes[] = {{w.ui->txtCode, true}, {w.ui->txtSection, true}, {w.ui->txtDescription, false},
                 {w.ui->txtSectionID, false}};
    for (const auto& b : boxes)
      EXPECT_EQ(b.box->palette().color(QPalette::Base) == tip, b.locked) << qPrintable(b.box->objectName());
  });
}

// ---- Film types ----

class FilmTypes : public MasterFilesTest {
 protected:
  void openFilms(std::function<void(frmBuildFilms&)> fn, std::source_location where = std::source_location::current()) {
    script->drive(QStringLiteral("frmBuildFilms"), shownActive<frmBuildFilms>(std::move(fn)),
                  [] { shell::open(shell::opener::frmBuildFilms); }, where);
  }
  // Joins the rows in code order as "Code:Description:Amount;…". The table name is spliced in with
  // arg.
  QString films(const QString& table) {
    return scalar(QStringLiteral("SELECT group_concat(Code || ':' || Description || ':' || Amount, ';') FROM "
                                 "(SELECT * FROM RADIOLOGY..%1 ORDER BY Code)")
                      .arg(table));
  }
};

// One film type is added per opening. The duplicate check ignores case and surrounding blanks,
// both when the code box is left and on Save.
TEST_F(FilmTypes, OneFilmTypeIsAddedPerOpening) {
  // A code kept with a blank after it and in small letters: the code TP09 all the same.
  db->insert(QStringLiteral("RADIOLOGY..tbulfilm"), {"Code", "Description", "Amount"},
             {{QStringLiteral("tp09 "), QStringLiteral("THERMAL PRINT PAPER (ROLL)"), 90}});
  const QString before = films(QStringLiteral("tbulfilm"));
  openFilms([&](frmBuildFilms& w) {
    // The inserted code is listed just as it was stored, with its small letters and its blank.
    EXPECT_EQ(column(w.ui->grdFilms, 1), (QStringList{"CD01", "TP01", "TP02", "tp09 "}));
    EXPECT_EQ(w.ui->grdFilms->horizontalHeaderItem(1)->text(), QStringLiteral("Code"));
    // Save starts disabled and is enabled once an amount is typed.
    EXPECT_FALSE(w.ui->cmdSave->isEnabled());
    ASSERT_EQ(focused(), w.ui->txtCode);
    // A code the table has: said when the box is left, and emptied.
    type(QStringLiteral("tp01"));
    // Return leaves the code box. "tp01" matches the stored TP01 despite the case, and the box is
    // emptied.
    press(Qt::Key_Return);
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Code already exist.")});
    EXPECT_EQ(script->messages[0].title, QStringLiteral("Message"));
    EXPECT_TRUE(w.ui->txtCode->text().isEmpty());
    EXPECT_EQ(focused(), w.ui->txtDescription) << "the focus moves on";
    // The same code with a blank typed around it, or pasted in small letters.
    const struct {
      const char* code;
      bool pasted;
    } sameCode[] = {{" TP01 ", false}, {"TP02 ", false}, {"tp01", true}};
    for (const auto& c : sameCode) {
      SCOPED_TRACE(c.code);
      script->messages.clear();
      w.ui->txtCode->setFocus();
      if (c.pasted) {
        QGuiApplication::clipboard()->setText(QLatin1String(c.code));
        press(Qt::Key_V, Qt::ControlModifier);
      } else {
        type(QLatin1String(c.code));
      }
      // The box shows the code exactly as entered, before the check runs on leaving.
      EXPECT_EQ(w.ui->txtCode->text(), QLatin1String(c.code));
      press(Qt::Key_Return);
      EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Code already exist.")});
      EXPECT_TRUE(w.ui->txtCode->text().isEmpty());
    }
    type(QStringLiteral("usb copy"));
    press(Qt::Key_Return);
    type(QStringLiteral("75"));
    EXPECT_TRUE(w.ui->cmdSave->isEnabled());
    press(Qt::Key_Return);
    // Return from the amount box moves the focus to Save, and no row is added to the list.
    EXPECT_EQ(focused(), w.ui->cmdSave) << "Enter moves on; the amount goes to the list only for a box or the list";
    EXPECT_EQ(w.ui->grdFilms->rowCount(), 4);
    // Focus goes amount → grid → amount → code. The amount box is left for the grid and for the
    // code box, which adds two "USB COPY" rows, upper-cased.
    w.ui->txtAmount->setFocus();
    w.ui->grdFilms->setFocus();
    w.ui->txtAmount->setFocus();
    w.ui->txtCode->setFocus();
    EXPECT_EQ(column(w.ui->grdFilms, 2), (QStringList{"CD COPY OF IMAGES", "THERMAL PRINT PAPER (SMALL)",
                                                      "THERMAL PRINT PAPER (LARGE)", "THERMAL PRINT PAPER (ROLL)",
                                                      "USB COPY", "USB COPY"}))
        << "each time the amount box is left";

    // Save refuses a code missing (the one emptied above among them) or one the table has,
    // however written, and an amount that is not a number: nothing is written, the window
    // stays open and the entry stays as typed.
    const std::string tooLarge = "1" + std::string(320, '0');
    // Each case is refused with its one message. "TP09" matches the stored "tp09 " once blanks and
    // case are ignored. The first two cases cover an empty and a blank code.
    const struct {
      const char* code;
      const char* amount;
      const char* message;
    } refused[] = {{"", "75", "Please enter the code."},
                   {"  ", "75", "Please enter the code."},
                   {"TP02", "75", "Code already exist."},
                   {" TP01 ", "75", "Code already exist."},
                   {"tp02", "75", "Code already exist."},
                   {"TP09", "75", "Code already exist."},
                   {"US01", "75 pesos", "The amount must be a number."},
                   {"US01", " ", "The amount must be a number."},
                   {"US01", tooLarge.c_str(), "The amount must be a number."}};
    for (const auto& c : refused) {
      SCOPED_TRACE(std::string(c.code) + "/" + c.amount);
      script->messages.clear();
      w.ui->txtCode->setText(QLatin1String(c.code));
      w.ui->txtAmount->setText(QLatin1String(c.amount));
      w.ui->cmdSave->click();
      EXPECT_EQ(script->texts(), QStringList{QLatin1String(c.message)});
      EXPECT_EQ(script->messages.value(0).title, QStringLiteral("Message"));
      // The window stays loaded after each refusal.
      EXPECT_TRUE(w.isLoaded());
      // The entry stays as typed, including the description USB COPY.
      EXPECT_EQ(w.ui->txtCode->text() + "|" + w.ui->txtDescription->text() + "|" + w.ui->txtAmount->text(),
                QLatin1String(c.code) + "|USB COPY|" + QLatin1String(c.amount));
    }
    // No refused save wrote to the table.
    EXPECT_EQ(films(QStringLiteral("tbulfilm")), before);
    // A duplicate typed and Save clicked at once, as the button runs no leave check.
    w.ui->txtAmount->setText(QStringLiteral("75.5"));
    w.ui->txtCode->setFocus();
    w.ui->txtCode->setText(QStringLiteral("CD01"));
    script->messages.clear();
    QTest::mouseClick(w.ui->cmdSave, Qt::LeftButton);
    EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Code already exist.")});
    EXPECT_EQ(w.ui->txtCode->text(), QStringLiteral("CD01"));
    EXPECT_EQ(films(QStringLiteral("tbulfilm")), before);
    // Stored as US01: trimmed and upper-cased, with amount 75.5.
    w.ui->txtCode->setText(QStringLiteral(" us01 "));
    w.ui->cmdSave->click();
  });
  EXPECT_FALSE(frmBuildFilms::instance().isLoaded()) << "a saved film type closes the window";
  // In the order of the codes written, whatever order the engine's collation gives them.
  const auto sorted = [](const QString& rows) {
    QStringList list = rows.split(QLatin1Char(';'));
    list.sort();
    return list;
  };
  EXPECT_EQ(sorted(films(QStringLiteral("tbulfilm"))), sorted(before + QStringLiteral(";US01:USB COPY:75.5")));
}

// With section kind XRAY, the window lists a different table's codes.
TEST_F(FilmTypes, TheSectionKindChoosesTheTable) {
  Globals::gstrSectionKind = QStringLiteral("XRAY");
  openFilms([&](frmBuildFilms& w) {
    EXPECT_EQ(column(w.ui->grdFilms, 1), (QStringList{"1012", "1417", "810"}));
    // Close unloads the window, which the check after drive confirms.
    w.ui->cmdClose->click();
  });
  EXPECT_FALSE(frmBuildFilms::instance().isLoaded());
}

// Counts are typed into column 3 and handed back in Films when Return is pressed.
TEST_F(FilmTypes, ThePickerHandsBackTheCountedFilms) {
  Globals::gstrSectionKind = QStringLiteral("XRAY");
  script->drive(QStringLiteral("frmFilmType"), shownActive<frmFilmType>([&](frmFilmType& w) {
                  QTableWidget* g = w.ui->grdFilms;
                  // Every count starts at 0.
                  EXPECT_EQ(column(g, 3), (QStringList{"0", "0", "0"}));
                  g->setFocus();
                  g->setCurrentCell(0, 3);
                  // Traced: row 0 gets 1 and then 2, and keeps 2. Row 2 gets 3. Row 1 gets 5 and
                  // then 0, and keeps 0. The 7 on column 2 changes nothing.
                  press(Qt::Key_1);
                  press(Qt::Key_2);
                  g->setCurrentCell(2, 3);
                  press(Qt::Key_3);
                  g->setCurrentCell(1, 3);
                  press(Qt::Key_5);
                  press(Qt::Key_0);
                  g->setCurrentCell(1, 2);
                  press(Qt::Key_7);
                  EXPECT_EQ(column(g, 3), (QStringList{"2", "0", "3"})) << "one digit per count, on the count column only";
                  press(Qt::Key_Return);
                }),
                [] { frmFilmType::instance().showModal(); });
  // Only the non-zero counts are listed, in row order, as "(count)description" joined by ';'.
  EXPECT_EQ(frmFilmType::instance().Films, QStringLiteral("(2)FILM 10X12;(3)FILM 8X10"));

  script->drive(QStringLiteral("frmFilmType"), shownActive<frmFilmType>([&](frmFilmType& w) {
                  // A new opening starts with Films empty, not with the previous result.
                  EXPECT_TRUE(w.Films.isEmpty()) << "empty from the opening on";
                  w.ui->grdFilms->item(0, 3)->setText(QStringLiteral("4"));
                  // The count is set, but Close hands nothing back.
                  w.ui->cmdClose->click();
                }),
                [] { frmFilmType::instance().showModal(); });
  EXPECT_TRUE(frmFilmType::instance().Films.isEmpty());
}

}  // namespace
