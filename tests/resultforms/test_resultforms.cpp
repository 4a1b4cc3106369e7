/*
 * Drives the obstetric result-entry window through the shared result-form fixture. Each test opens
 * a request by number (or none), works the form as a user would with keys, clicks and scripted
 * answers to its dialogs, then checks the boxes, the save buttons, the statements sent and the
 * rows that landed. ObstetricForm registers the obstetric openers before each test and wraps open
 * with the window's name. typeTheFindings and typedValues are a matched pair: the second lists, in
 * order, what a save after the first's keystrokes sends. Handlers and answers for modal windows
 * and questions are queued on script before the action that shows them. DemoResults runs the same
 * window against the demo data after a sign-in.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "components/editor/OstrelTextbox.h"
#include "components/search/PickList.h"
#include "films/frmFilmsUsedEntry.h"
#include "platform/report/Document.h"
#include "platform/report/Template.h"
#include "platform/report/frmReport.h"
#include "resultforms/obstetric/Registration.h"
#include "resultforms/obstetric/frmObstetrics.h"
#include "platform/ui/FlexGrid.h"
#include "results/frmSearchRequest.h"
#include "shell/frmSearch.h"
#include "ui_frmSearch.h"
#include "tests/resultforms/ResultFormDriver.h"
#include "tests/support/PdfText.h"
#include "ui_frmSearchRequest.h"

using namespace rf_test;
using resultforms::ResultForm;
using testing_support::expectPatientBoxes;
using testing_support::pdfText;

namespace {

// Object name under which both fixtures open the obstetric window; openObstetrics hands it to
// open, and DemoResults hands it to openResultForm.
const QString kObstetrics = QStringLiteral("frmObstetrics");

// Result box i cast to a line edit; qobject_cast gives null when that box is some other widget, so
// the tests use it only for single-line boxes and reach the many-line last box through resultText
// and setResultText instead.
QLineEdit* box(ResultForm& f, int i) { return qobject_cast<QLineEdit*>(f.txtResult[i]); }

// The request list searched by a last name, its first request taken.
testing_support::UiScript::Handler firstRequestOf(const QString& lastName) {
  // The name is captured by value because the handler runs later, when the search window is shown
  // during an opening, long after this function has returned.
  return [lastName](QDialog* d) {
    // The static_cast holds only because the handler is registered for the "frmSearchRequest"
    // modal alone.
    auto* list = static_cast<frmSearchRequest*>(d);
    list->ui->txtSearch->setText(lastName);
    list->ui->cmdSearch->click();
    // Row 0, column 1 is the top match of the grid; with the tests' data this is request 42 for
    // "SORI" and request 41 for "DELA".
    list->ui->grdTable->setCurrentCell(0, 1);
    list->ui->cmdSelect->click();
    // The result the select click left on the dialog becomes the modal's return value, so the
    // opener sees the same outcome a real dialog would give it.
    return d->result();
  };
}

// The four save buttons as saveButtons reports them; elsewhere {false, true, false, true} means
// only the two verifying buttons are enabled and {true, false, true, false} only the two plain
// ones.
const QList<bool> kAllOn{true, true, true, true};
const QList<bool> kAllOff{false, false, false, false};

class ObstetricForm : public ResultFormTest {
 protected:
  // The base setup runs first, then the obstetric openers are registered so open can build the
  // window by its name in every test of this fixture.
  void SetUp() override {
    ResultFormTest::SetUp();
    resultforms::registerObstetricOpeners();
  }
  // The caller's source location is taken by default and forwarded, so a failed check inside fn is
  // reported at the test that opened the window rather than inside this helper.
  void openObstetrics(const QString& number, const std::function<void(ResultForm&)>& fn,
                      std::source_location where = std::source_location::current()) {
    open(kObstetrics, number, fn, where);
  }

  // Fills every box of the form with a value of its own ("v1".."v44"; the LMP, the lists
  // and the last box as a user would) by the keyboard, from the LMP box on.
  void typeTheFindings(ResultForm& f) {
    // Starting from the result date, its Enter moves to box 0; each ASSERT pins one hop of the
    // Enter and Tab chain, so a wrong hop stops here before the typing lands in the wrong box.
    f.dtpResultDate->setFocus();
    press(Qt::Key_Return);
    ASSERT_EQ(name(focused()), QStringLiteral("txtResult_0"));
    // Box 0 takes a date as plain text; it comes back as the 22nd value of the save and is stored
    // in column R003.
    type(QStringLiteral("05/12/2026"));
    press(Qt::Key_Return);
    ASSERT_EQ(name(focused()), QStringLiteral("cboResult_0"));
    // Down on a list with nothing selected picks index 0, sent as "0" (the 20th value) and stored
    // in R001.
    press(Qt::Key_Down);  // the first item
    press(Qt::Key_Tab);
    ASSERT_EQ(name(focused()), QStringLiteral("cboResult_1"));
    // Two Downs from no selection land on index 1, sent as "1" (the 21st value) and stored in
    // R002.
    press(Qt::Key_Down);
    press(Qt::Key_Down);  // the second item
    press(Qt::Key_Tab);
    // Boxes 1 to 44 each take v<i>, and Enter moves to the next box; v1 lands in R004 and v44 in
    // R047, so box i maps to column R(i+3), which also puts box 0 in R003 and box 45 in R048.
    for (int i = 1; i <= 44; ++i) {
      ASSERT_EQ(name(focused()), QStringLiteral("txtResult_%1").arg(i));
      type(QStringLiteral("v%1").arg(i));
      press(Qt::Key_Return);
    }
    ASSERT_EQ(name(focused()), QStringLiteral("txtResult_45"));
    // The last box keeps Enter as a line break, so after the next two steps it holds "NUCHAL
    // CORD\nx1", the 67th value of the save.
    type(QStringLiteral("NUCHAL CORD"));
    press(Qt::Key_Return);  // a new line in the last box
    type(QStringLiteral("x1"));
    // The interpretation editor sits on page 2 of the tabs; the page is shown before the focus is
    // moved there.
    f.tabResult->setCurrentIndex(2);
    f.rtfDiagnosis->setFocus();
    // Ctrl+A selects whatever the opening wrote into the editor so that the typed interpretation
    // replaces it.
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("SINGLE LIVE INTRAUTERINE PREGNANCY"));
  }

  // The 67 values a save of typeTheFindings sends.
  QVariantList typedValues(const QString& sonologist = QStringLiteral("D002")) const {
    // 22 header values, the 44 typed boxes and the last box make 67. Index 6 is the sonologist
    // code given as the parameter, indexes 7 and 9 the co-sonologist code and name (empty unless a
    // test sets them), index 10 the fixture's clock and indexes 11 and 12 its date, indexes 19 and
    // 20 the two list positions and index 21 box 0.
    QVariantList v{QStringLiteral("O"), QStringLiteral("H100"), QStringLiteral("2600107"), QStringLiteral("41"),
                   QStringLiteral("US01"), QStringLiteral("D004"), sonologist, QString(),
                   QStringLiteral("CARLOS AQUINO MENDOZA"), QString(), clock, clock.date(), clock.date(),
                   QDateTime(QDate(2026, 12, 12), QTime(14, 5)), QString(), QStringLiteral("1003"), QString(), QString(),
                   QStringLiteral("SINGLE LIVE INTRAUTERINE PREGNANCY"), QStringLiteral("0"), QStringLiteral("1"),
                   QStringLiteral("05/12/2026")};
    // v1 to v44 follow at indexes 22 to 65, in the order the loop of typeTheFindings typed them.
    for (int i = 1; i <= 44; ++i) v << QStringLiteral("v%1").arg(i);
    v << QStringLiteral("NUCHAL CORD\nx1");
    return v;
  }
};

TEST_F(ObstetricForm, OpensTheRequestWithThePatientTheFileNumberAndTheDefaultSonologist) {
  // Request 41 carries the full header, the registered file number and the history that most tests
  // below rely on.
  openObstetrics(QStringLiteral("41"), [](ResultForm& f) {
    EXPECT_EQ(f.Label5_0->text(), QStringLiteral("Result Entry"));
    expectPatientBoxes(&f, {{"txtSname", "DELA CRUZ"},
                            {"txtFname", "MARIA"},
                            {"txtMname", "SANTOS"},
                            {"optSex", "1"},
                            {"optCivil", "2"},
                            {"txtBirth", "03/01/1990"},
                            {"txtHospNo", "H100"},
                            {"txtAdmNo", "2600107"},
                            {"txtAdmDate", "12/09/2026"},
                            {"txtRoomNo", "301"}});
    EXPECT_EQ(f.txtTransNo->text(), QStringLiteral("41"));
    EXPECT_EQ(f.txtTransDate->text(), QStringLiteral("12/12/2026"));
    EXPECT_EQ(f.dtpResultDate->dateTime(), QDateTime(QDate(2026, 12, 12), QTime(14, 5)));
    EXPECT_EQ(f.dtpExamDate->dateTime(), QDateTime(QDate(2026, 12, 12), QTime(15, 30)));
    EXPECT_EQ(f.txtTest->text(), QStringLiteral("OB ULTRASOUND"));
    EXPECT_EQ(f.txtDoctorID->text(), QStringLiteral("D004"));
    EXPECT_EQ(f.txtDoctor->text(), QStringLiteral("RICARDO  FERNANDEZ"));  // no middle name: two blanks
    EXPECT_EQ(f.txtXrayNo->text(), QStringLiteral("F-1001"));              // the patient's file number
    EXPECT_EQ(f.txtControlNum->text(), QStringLiteral("0000000004"));
    EXPECT_EQ(f.txtRadioID->text(), QStringLiteral("D002"));
    EXPECT_EQ(f.txtRadio->text(), QStringLiteral("CARLOS AQUINO MENDOZA"));
    // secondTextWritten holds what the opening adds to the interpretation from the patient's
    // history; the out-patient test shows that it stays empty there and that no history query is
    // sent.
    EXPECT_EQ(f.rtfDiagnosis->secondTextWritten(), QStringLiteral("G2P1, PREGNANCY UTERINE 32 WEEKS"));
    // The opening sets the global section code as a side effect.
    EXPECT_EQ(Globals::gstrSectionID, QStringLiteral("U"));
    // For this fixture's user all four save buttons start enabled; the verification test shows
    // that the two verifying ones need a right of their own.
    EXPECT_EQ(saveButtons(f), kAllOn);
    EXPECT_TRUE(f.txtSname->isReadOnly());
    EXPECT_EQ(focused(), f.txtSname);
    EXPECT_EQ(f.statusHint(), QStringLiteral("Press F1 for List of Patients"));
    EXPECT_EQ(f.tabResult->currentIndex(), 0);
    // The tab caption is compared letter for letter as the form shows it.
    EXPECT_EQ(f.tabResult->tabText(2), QStringLiteral("&Diagmosis"));
    // The code lists, in their order, nothing chosen.
    EXPECT_EQ(f.cboResult[0]->count(), 4);
    EXPECT_EQ(f.cboResult[1]->itemText(1), QStringLiteral("BREECH"));
    // Index -1: the opening leaves both lists with no item chosen.
    EXPECT_EQ(f.cboResult[0]->currentIndex(), -1);
    EXPECT_FALSE(f.txtAddress->isVisible());
    // Cancel with a patient on the form raises the abandon question, checked once the opening has
    // returned.
    f.cmdCancel->click();
  });
  EXPECT_TRUE(script->shown(QStringLiteral("Abandon current entry?")));
  // The load passes the form type first.
  const auto loads = sent(QStringLiteral("spRadio_LoadRequest"));
  ASSERT_EQ(loads.size(), 1);
  // The load binds two values, the form type before the request number; the result check further
  // down binds the same two in the opposite order.
  EXPECT_EQ(loads[0].values(), (QVariantList{"O", "41"}));
}

TEST_F(ObstetricForm, AnOutPatientsMammographyRequestShowsTheMammogramNumberAndTheTypedDoctor) {
  openObstetrics(QStringLiteral("42"), [](ResultForm& f) {
    EXPECT_EQ(f.txtXrayNo->text(), QStringLiteral("M-77"));  // not the request's own F-0042
    EXPECT_EQ(f.txtDoctor->text(), QStringLiteral("LUZ MARASIGAN"));
    EXPECT_TRUE(f.optSex[0]->isChecked());    // "f" is no sex code: Male stays
    EXPECT_TRUE(f.optCivil[1]->isChecked());  // "7" is no civil status: Single stays
    EXPECT_TRUE(f.txtBirth->text().isEmpty());
    EXPECT_TRUE(f.txtTransDate->text().isEmpty());
    EXPECT_EQ(f.dtpResultDate->dateTime(), QDateTime(QDate(2026, 12, 12), QTime(15, 30)));  // no date: now
    EXPECT_EQ(f.txtControlNum->text(), QStringLiteral("0000000001"));  // no file number on record yet
    EXPECT_TRUE(f.rtfDiagnosis->secondTextWritten().isEmpty());       // an out-patient has no history
  });
  // No history query goes out for this request at all, which is why the interpretation starts
  // empty.
  EXPECT_TRUE(sent(QStringLiteral("tbPatientHistory")).isEmpty());
}

TEST_F(ObstetricForm, AUserTypesTheResultWithEnterAndSavesItAsOneRowThatReadsBack) {
  openObstetrics(QStringLiteral("41"), [this](ResultForm& f) {
    // Raising the editor's state flag lets the test see the save's clearing lower it again.
    f.rtfDiagnosis->setStateFlag(true);
    // The co-sonologist is set straight into the boxes rather than through its picker; the save
    // sends it, but a reopening does not read it back.
    f.txtRadioID2->setText(QStringLiteral("D001"));
    f.txtRadio2->setText(QStringLiteral("ELENA SANTIAGO"));
    typeTheFindings(f);
    EXPECT_EQ(f.cboResult[0]->currentIndex(), 0);
    EXPECT_EQ(f.cboResult[1]->currentIndex(), 1);
    EXPECT_EQ(f.tabResult->currentIndex(), 2);
    // Drops the statements recorded during the opening so that sentTexts lists only what the save
    // sends.
    db->rec->clear();
    f.cmdSave->click();

    // What was sent: the file number, the 67 values, the stamp and the log row, together.
    EXPECT_EQ(sentTexts(), (QStringList{"Radiology..spRadio_CheckSectionID", "RADIOLOGY..spRadio_FileNumUpdate",
                                        "RADIOLOGY..spRadio_SaveResultWomens_OB",
                                        "Update Radiology..tbOBULRequest Set FormType = ? where RequestNum = ?",
                                        "BUILD_FILE..spBuild_LogUserUpdate"}));
    // typedValues leaves the co-sonologist empty; this test set it, so indexes 7 and 9 are
    // replaced before the comparison.
    QVariantList expected = typedValues();
    expected[7] = QStringLiteral("D001");
    expected[9] = QStringLiteral("ELENA SANTIAGO");
    const auto saves = sent(QStringLiteral("SaveResultWomens_OB")), fileNums = sent(QStringLiteral("FileNumUpdate")),
               stamps = sent(QStringLiteral("tbOBULRequest Set FormType")), logs = sent(QStringLiteral("LogUserUpdate"));
    // One statement of each kind: a repeated save or log row would fail here.
    ASSERT_EQ(saves.size(), 1);
    ASSERT_EQ(fileNums.size(), 1);
    ASSERT_EQ(stamps.size(), 1);
    ASSERT_EQ(logs.size(), 1);
    const db::Statement save = saves[0];
    EXPECT_EQ(save.values().size(), 67);
    // Compares up to the shorter list so a wrong length still reports which positions differ, each
    // tagged with its 1-based position.
    for (int i = 0; i < std::min<qsizetype>(expected.size(), save.values().size()); ++i)
      EXPECT_EQ(save.values()[i], expected[i]) << "value " << i + 1;
    // The file-number update binds the revenue ID, the file number, the hospital number and the
    // three name parts of the patient.
    EXPECT_EQ(fileNums[0].values(), (QVariantList{"WC", "F-1001", "H100", "DELA CRUZ", "MARIA", "SANTOS"}));
    EXPECT_EQ(stamps[0].values(), (QVariantList{"O", "41"}));
    // The log row binds the user, an empty second value and an activity text made of the action,
    // the hospital number and the admission number.
    EXPECT_EQ(logs[0].values(), (QVariantList{"1003", "", "SAVE RESULT; HOSPNUM:H100; IDNUM:2600107"}));
    // Every statement of the save ran inside a single transaction, which committed.
    EXPECT_EQ(db->rec->transactionsBegun(), 1);
    EXPECT_EQ(db->rec->transactionsCommitted(), 1);

    // The form is empty again for the next patient.
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.txtSname->text().isEmpty());
    // The cleared form unlocks the last name and puts the focus there for the next search.
    EXPECT_FALSE(f.txtSname->isReadOnly());
    EXPECT_EQ(focused(), f.txtSname);
    EXPECT_TRUE(f.txtHospNo->text().isEmpty());
    EXPECT_TRUE(f.txtRadioID->text().isEmpty());  // the default radiologist is not put back
    EXPECT_TRUE(box(f, 7)->text().isEmpty());
    // With no request loaded the four save buttons are all disabled until the next opening.
    EXPECT_EQ(saveButtons(f), kAllOff);
    EXPECT_EQ(f.txtRadio2->text(), QStringLiteral("ELENA SANTIAGO"));  // kept
    EXPECT_EQ(f.cboResult[1]->currentIndex(), 1);                      // kept
    EXPECT_FALSE(f.rtfDiagnosis->StateFlag());
    f.cmdCancel->click();  // nothing on the form: no question
  });
  EXPECT_FALSE(script->shown(QStringLiteral("Abandon current entry?")));

  // The row in the database.
  const db::Recordset row = db->query(QStringLiteral(
      "SELECT FormType, HospNum, RadCode, RadName, RadCode2, Result, ExamDate, DateSaved, ResultDate, UserID, R001,"
      " R002, R003, R004, R047, R048, Family, Kind FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 41"));
  ASSERT_FALSE(row.eof());
  EXPECT_EQ(row.text(QStringLiteral("FormType")), QStringLiteral("O"));
  EXPECT_EQ(row.text(QStringLiteral("RadCode")), QStringLiteral("D002"));
  EXPECT_EQ(row.text(QStringLiteral("RadCode2")), QStringLiteral("D001"));
  EXPECT_EQ(row.text(QStringLiteral("Result")), QStringLiteral("SINGLE LIVE INTRAUTERINE PREGNANCY"));
  // ExamDate and ResultDate keep the pickers' date and time, while DateSaved holds the date only.
  EXPECT_EQ(row.text(QStringLiteral("ExamDate")), QStringLiteral("2026-12-12 15:30:00"));
  EXPECT_EQ(row.text(QStringLiteral("DateSaved")), QStringLiteral("2026-12-12"));
  EXPECT_EQ(row.text(QStringLiteral("ResultDate")), QStringLiteral("2026-12-12 14:05:00"));
  EXPECT_EQ(row.text(QStringLiteral("R001")), QStringLiteral("0"));
  EXPECT_EQ(row.text(QStringLiteral("R002")), QStringLiteral("1"));
  EXPECT_EQ(row.text(QStringLiteral("R003")), QStringLiteral("05/12/2026"));
  EXPECT_EQ(row.text(QStringLiteral("R004")), QStringLiteral("v1"));
  EXPECT_EQ(row.text(QStringLiteral("R047")), QStringLiteral("v44"));
  EXPECT_EQ(row.text(QStringLiteral("R048")), QStringLiteral("NUCHAL CORD\nx1"));
  // The request row's form type and status are joined into one value so that a single check covers
  // both.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT FormType || Status FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = 41")),
            QStringLiteral("OR"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT UserID || '|' || Activity FROM BUILD_FILE..tbUserActivityLog")),
            QStringLiteral("1003|SAVE RESULT; HOSPNUM:H100; IDNUM:2600107"));

  // Reopened, every value is back in its own box.
  db->rec->clear();
  openObstetrics(QStringLiteral("41"), [](ResultForm& f) {
    EXPECT_EQ(f.cboResult[0]->currentIndex(), 0);
    EXPECT_EQ(f.cboResult[1]->currentIndex(), 1);
    EXPECT_EQ(f.resultText(0), QStringLiteral("05/12/2026"));
    for (int i = 1; i <= 44; ++i) EXPECT_EQ(f.resultText(i), QStringLiteral("v%1").arg(i)) << "box " << i;
    EXPECT_EQ(f.resultText(45), QStringLiteral("NUCHAL CORD\nx1"));
    EXPECT_EQ(f.rtfDiagnosis->MainText(), QStringLiteral("SINGLE LIVE INTRAUTERINE PREGNANCY"));
    EXPECT_EQ(f.txtRadioID->text(), QStringLiteral("D002"));
    EXPECT_EQ(f.txtRadio->text(), QStringLiteral("CARLOS AQUINO MENDOZA"));
    EXPECT_TRUE(f.txtRadioID2->text().isEmpty());  // the co-sonologist is not read back
    EXPECT_EQ(f.dtpResultDate->dateTime(), QDateTime(QDate(2026, 12, 12), QTime(14, 5)));
  });
  // A reopening first asks whether a result exists, binding the request number before the form
  // type, then fetches the result with one further call.
  const auto checks = sent(QStringLiteral("spRadio_CheckIfWithResult"));
  ASSERT_EQ(checks.size(), 1);
  EXPECT_EQ(checks[0].values(), (QVariantList{"41", "O"}));
  EXPECT_EQ(sent(QStringLiteral("spRadio_GetResultWomen_OB")).size(), 1);
}

TEST_F(ObstetricForm, AResultSavedWithoutTheListsReadsBackWithoutASelection) {
  openObstetrics(QStringLiteral("41"), [](ResultForm& f) {
    // Save/Verify with the lists untouched sends "-1" for both, the index of a list with nothing
    // chosen, and logs under the verify wording.
    f.cmdSaveVerify->click();
    f.cmdCancel->click();
  });
  const auto logs = sent(QStringLiteral("LogUserUpdate")), saves = sent(QStringLiteral("SaveResultWomens_OB"));
  ASSERT_EQ(logs.size(), 1);
  ASSERT_EQ(saves.size(), 1);
  EXPECT_EQ(logs[0].value(2), QVariant(QStringLiteral("SAVE VERIFY RESULT; HOSPNUM:H100; IDNUM:2600107")));
  EXPECT_EQ(saves[0].value(19), QVariant(QStringLiteral("-1")));
  EXPECT_EQ(saves[0].value(20), QVariant(QStringLiteral("-1")));
  // An empty list column (a result stored elsewhere without it) selects the first item.
  db->sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULResult SET R002 = NULL WHERE RequestNum = 41"));
  openObstetrics(QStringLiteral("41"), [](ResultForm& f) {
    // A stored "-1" reads back as no selection, while NULL selects the first item.
    EXPECT_EQ(f.cboResult[0]->currentIndex(), -1);
    EXPECT_EQ(f.cboResult[1]->currentIndex(), 0);
    EXPECT_EQ(f.VerifierCode, QStringLiteral("1003"));  // an instance field lives on between openings
  });
}

TEST_F(ObstetricForm, SaveVerifyKeepsTheVerifierAndSaveForgetsIt) {
  openObstetrics(QStringLiteral("41"), [](ResultForm& f) {
    // Save/Verify records the current user as the verifier and disables all four buttons.
    f.cmdSaveVerify->click();
    EXPECT_EQ(f.VerifierCode, QStringLiteral("1003"));
    EXPECT_EQ(saveButtons(f), kAllOff);
  });
  openObstetrics(QStringLiteral("41"), [](ResultForm& f) {
    // A plain Save on the next opening empties the verifier again.
    f.cmdSave->click();
    EXPECT_TRUE(f.VerifierCode.isEmpty());
  });
  const auto saves = sent(QStringLiteral("SaveResultWomens_OB"));
  ASSERT_EQ(saves.size(), 2);
  // The two save statements, one verified and one plain, bind identical values.
  EXPECT_EQ(saves[0].values(), saves[1].values());
}

TEST_F(ObstetricForm, SavePrintPreviewsTheResultReportAndClosesAfterTheQuestion) {
  QString text, pdf, caption;
  // Captures the preview's caption, its document text and the text of the document rendered as
  // PDF, then accepts the preview as a user closing it.
  script->onModal(QStringLiteral("frmReport"), [&](QDialog* d) {
    auto* r = static_cast<frmReport*>(d);
    caption = r->windowTitle();
    text = r->crvReport->document()->text();
    pdf = pdfText(*r->crvReport->document());
    return int(QDialog::Accepted);
  });
  // Queued before the opening; it is used by the closing question that follows the print.
  script->answer(QMessageBox::Yes);  // "Abandon current entry?"
  bool closed = false;
  openObstetrics(QStringLiteral("41"), [&](ResultForm& f) {
    // Box 4 and box 45 get values that must reappear in the printed report.
    box(f, 4)->setText(QStringLiteral("79 mm"));
    f.setResultText(45, QStringLiteral("NO GROSS ANOMALY"));
    f.rtfDiagnosis->setMainText(QStringLiteral("SINGLE LIVE FETUS, CEPHALIC"));
    f.cmdPrint->click();
    // Read inside the callback, because once Save/Print has been answered with Yes the window is
    // already hidden.
    closed = !f.isVisible();
    // After the print the Coded button is disabled along with the save buttons.
    EXPECT_FALSE(f.cmdCoded->isEnabled());
    EXPECT_EQ(saveButtons(f), kAllOff);
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(caption, QStringLiteral("RESULT"));
  EXPECT_TRUE(script->shown(QStringLiteral("Abandon current entry?")));
  const auto logs = sent(QStringLiteral("LogUserUpdate"));
  ASSERT_EQ(logs.size(), 1);
  EXPECT_EQ(logs[0].value(2), QVariant(QStringLiteral("SAVE/ PRINT RESULT; HOSPNUM:H100; IDNUM:2600107")));
  // Each phrase must appear both in the document text and in its PDF rendering, so a report that
  // loses it in only one of the two still fails.
  for (const QString& shown : {QStringLiteral("SAN ISIDRO MEDICAL CENTER"), QStringLiteral("OBSTETRICS & GYNECOLOGY"),
                               QStringLiteral("DELA CRUZ, MARIA SANTOS"), QStringLiteral("79 mm"),
                               QStringLiteral("NO GROSS ANOMALY"), QStringLiteral("SINGLE LIVE FETUS, CEPHALIC"),
                               QStringLiteral("CARLOS AQUINO MENDOZA"), QStringLiteral("RICARDO FERNANDEZ"),
                               QStringLiteral("FETAL BIOMETRY")}) {  // under its own layout
    EXPECT_TRUE(text.contains(shown)) << shown.toStdString();
    EXPECT_TRUE(pdf.contains(shown)) << shown.toStdString();
  }
}

TEST_F(ObstetricForm, PrintVerifyThenNoKeepsTheEntryWithTheTwoVerifyingButtons) {
  int previews = 0;
  script->onModal(QStringLiteral("frmReport"), [&](QDialog*) {
    ++previews;
    return int(QDialog::Accepted);
  });
  openObstetrics(QStringLiteral("41"), [&](ResultForm& f) {
    // No is queued just before the click, so the closing question after the print is refused.
    script->answer(QMessageBox::No);
    f.cmdPrintVerify->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.txtSname->text(), QStringLiteral("DELA CRUZ"));
    EXPECT_FALSE(f.cmdCoded->isEnabled());
    // After the refused close only the two verifying buttons come back, and the form keeps its
    // patient and request.
    EXPECT_EQ(saveButtons(f), (QList<bool>{false, true, false, true}));
    // Activated is checked too, because the refused close is what clears it.
    EXPECT_FALSE(f.Activated);  // the refused close clears it
    // Print/Verify again saves, logs and prints again.
    script->answer(QMessageBox::Yes);
    // This second click is possible only because the verifying buttons stayed enabled; with Yes
    // the window closes.
    f.cmdPrintVerify->click();
    EXPECT_FALSE(f.isVisible());
  });
  // One preview, one save and one log row per click, two of each in all.
  EXPECT_EQ(previews, 2);
  EXPECT_EQ(sent(QStringLiteral("SaveResultWomens_OB")).size(), 2);
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbUserActivityLog "
                                      "WHERE Activity LIKE 'PRINT/VERIFY RESULT; HOSPNUM:H100%'")),
            QStringLiteral("2"));
}

TEST_F(ObstetricForm, WithoutASonologistCodeTheUserIsAskedAndNoSavesNothing) {
  openObstetrics(QStringLiteral("41"), [this](ResultForm& f) {
    // An empty sonologist code makes the save ask first; with No nothing at all is sent.
    f.txtRadioID->clear();
    db->rec->clear();
    script->answer(QMessageBox::No);
    f.cmdSave->click();
    EXPECT_TRUE(db->rec->statements().isEmpty());
    // The buttons stay as they were, so the user can fill the code and save again.
    EXPECT_EQ(saveButtons(f), kAllOn);
    ASSERT_FALSE(script->messages.isEmpty());
    EXPECT_EQ(script->messages.last().text,
              QStringLiteral("Please fill up the entry for the RADIOLOGIST. Do you want to save the entry without a "
                             "Radiologist?"));
    EXPECT_EQ(script->messages.last().icon, ui::Icon::Question);
    // A code of one blank counts as filled.
    f.txtRadioID->setText(QStringLiteral(" "));
    // The message count is kept so that a second question would show as a change.
    const int asked = script->messages.size();
    f.cmdSave->click();
    EXPECT_EQ(script->messages.size(), asked);
    EXPECT_EQ(sent(QStringLiteral("SaveResultWomens_OB")).size(), 1);
  });
}

TEST_F(ObstetricForm, AFailedSaveKeepsTheEntryAndLandsNothing) {
  // Only the request stamp fails; it comes after the file-number update and the result save inside
  // the same transaction, so the rollback has to undo both.
  db->rec->failWhen([](const db::Statement& s) { return s.text().contains(QStringLiteral("tbOBULRequest Set FormType")); },
                    QStringLiteral("The request is locked."));
  openObstetrics(QStringLiteral("41"), [this](ResultForm& f) {
    box(f, 4)->setText(QStringLiteral("79 mm"));
    // A new file number, so the count afterwards also proves that the file-number write was rolled
    // back.
    f.txtXrayNo->setText(QStringLiteral("F-5000"));
    // Save/Print with a failing save shows no preview, as the modal count below confirms.
    f.cmdPrint->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(box(f, 4)->text(), QStringLiteral("79 mm"));
    // Buttons and Coded stay enabled so the user can try again with the entry intact.
    EXPECT_EQ(saveButtons(f), kAllOn);
    EXPECT_TRUE(f.cmdCoded->isEnabled());
    ASSERT_FALSE(script->messages.isEmpty());
    EXPECT_EQ(script->messages.last().text, QStringLiteral("The result was not saved.\n\nThe request is locked."));
    EXPECT_EQ(script->modalsShown.count(QStringLiteral("frmReport")), 0);
    // The failure is cleared before the cancel so that closing the window is not affected by it.
    db->rec->clearFailures();
    script->answer(QMessageBox::Yes);
    f.cmdCancel->click();
  });
  // Nothing landed in the result, file-number or log tables, and exactly one rollback was counted.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBULResult")), QStringLiteral("0"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBFileNum WHERE FileNum = 'F-5000'")),
            QStringLiteral("0"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbUserActivityLog")), QStringLiteral("0"));
  EXPECT_EQ(db->rec->transactionsRolledBack(), 1);
}

// A print that fails ends the button there: the result stays saved and logged, the window open
// as the print left it (for Print/Verify, its two verifying buttons).
TEST_F(ObstetricForm, AReportThatCannotBePrintedSaysTheResultWasSaved) {
  // An empty template folder lets the save commit but leaves the report with no template to build
  // from.
  QTemporaryDir empty;
  report::setTemplateFolder(empty.path());
  // Ok answers the message saying the result was saved but cannot be printed.
  script->answer(QMessageBox::Ok);
  openObstetrics(QStringLiteral("41"), [](ResultForm& f) {
    f.cmdPrintVerify->click();
    EXPECT_TRUE(f.isVisible());
    // The print stops right after the save, leaving the window as Print/Verify left it: only the
    // verifying buttons enabled and the request still loaded.
    EXPECT_EQ(saveButtons(f), (QList<bool>{false, true, false, true}));
    EXPECT_EQ(f.txtTransNo->text(), QStringLiteral("41"));
  });
  // The default folder is restored before the checks below, so a failing ASSERT cannot leave the
  // empty folder in place for later tests.
  report::setTemplateFolder(QString());
  ASSERT_FALSE(script->messages.isEmpty());
  // Message 0 is the first one shown in this run, so this message comes before any other question.
  EXPECT_TRUE(script->messages[0].text.startsWith(QStringLiteral("The result was saved, but it cannot be printed.")));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 41")),
            QStringLiteral("1"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM BUILD_FILE..tbUserActivityLog")), QStringLiteral("1"));
  EXPECT_FALSE(script->shown(QStringLiteral("Abandon current entry?")));
}

TEST_F(ObstetricForm, AReportWhoseTableFailsSaysTheResultWasNotPrinted) {
  // Only the query that fills the print table fails, and it runs after the save has committed.
  db->rec->failWhen([](const db::Statement& st) { return st.text().contains(QStringLiteral("PrintResultWomens_OB")); },
                    QStringLiteral("The print table is unreadable."));
  script->answer(QMessageBox::Ok);
  script->answer(QMessageBox::Ok);
  openObstetrics(QStringLiteral("41"), [](ResultForm& f) {
    f.cmdPrint->click();
    EXPECT_TRUE(f.isVisible());
    // Unlike the case with no template, all four buttons end up disabled here.
    EXPECT_EQ(saveButtons(f), (QList<bool>{false, false, false, false}));
  });
  EXPECT_TRUE(script->shown(QStringLiteral("The result was saved, but it was not printed.")));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 41")),
            QStringLiteral("1"));
  EXPECT_FALSE(script->shown(QStringLiteral("Abandon current entry?")));
}

TEST_F(ObstetricForm, SaveButtonsWorkOnlyWhileARequestIsLoaded) {
  // A number of three blanks and a number with no request both open an empty form that still has
  // the default sonologist.
  for (const QString& number : {QStringLiteral("   "), QStringLiteral("999")}) {
    openObstetrics(number, [&](ResultForm& f) {
      EXPECT_EQ(saveButtons(f), kAllOff) << number.toStdString();
      EXPECT_EQ(f.txtRadioID->text(), QStringLiteral("D002"));
      EXPECT_EQ(focused(), f.txtSname);
    });
  }
  // A blank number loads nothing and leaves the last name editable.
  const auto loads = sent(QStringLiteral("spRadio_LoadRequest"));
  // Only the opening with 999 sends a load; the blank number sends none.
  ASSERT_EQ(loads.size(), 1);
  EXPECT_EQ(loads[0].value(1), QVariant(QStringLiteral("999")));
}

TEST_F(ObstetricForm, F1InAnEmptyWindowOpensTheRequestFound) {
  script->onModal(QStringLiteral("frmSearchRequest"), [](QDialog* d) {
    auto* list = static_cast<frmSearchRequest*>(d);
    EXPECT_EQ(list->ui->txtSearch->text(), QStringLiteral("SORI"));
    list->ui->grdTable->setCurrentCell(0, 1);
    list->ui->cmdSelect->click();
    return d->result();
  });
  // An empty number opens a blank form in which the typing goes to the last name.
  openObstetrics(QString(), [](ResultForm& f) {
    EXPECT_EQ(f.statusHint(), QStringLiteral("Press F1 for List of Patients"));
    type(QStringLiteral("SORI"));
    // F1 on the last name opens the request search, whose box already holds what was typed.
    press(Qt::Key_F1);
    EXPECT_EQ(f.txtTransNo->text(), QStringLiteral("42"));
    EXPECT_EQ(f.txtXrayNo->text(), QStringLiteral("M-77"));  // mammography: the mammogram number
    EXPECT_EQ(focused(), f.txtXrayNo);
    EXPECT_TRUE(f.txtSname->isReadOnly());
    EXPECT_TRUE(Globals::gstrFormType.isEmpty());  // the search empties it
    EXPECT_EQ(f.formType(), QStringLiteral("O"));  // the window keeps its own
    EXPECT_EQ(saveButtons(f), kAllOff);            // the search leaves the save buttons as they were
  });
  const auto checks = sent(QStringLiteral("spRadio_CheckIfWithResult"));
  ASSERT_EQ(checks.size(), 1);  // its saved result is looked for
  EXPECT_EQ(checks[0].value(0), QVariant(QStringLiteral("42")));
}

// F1 keeps the file number that the request row brings for an examination other than a
// mammography: the file-number look-up of the opening is not asked again.
TEST_F(ObstetricForm, F1KeepsTheRequestRowsFileNumber) {
  // Request 41 gets a file number of its own that differs from the patient's registered one.
  db->sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULRequest SET FileNum = 'F-0777' WHERE RequestNum = 41"));
  // allowModal registers the handler that picks the top request found for "DELA".
  script->allowModal(QStringLiteral("frmSearchRequest"), firstRequestOf(QStringLiteral("DELA")));
  openObstetrics(QString(), [](ResultForm& f) {
    type(QStringLiteral("DELA"));
    press(Qt::Key_F1);
    EXPECT_EQ(f.txtTransNo->text(), QStringLiteral("41"));
    EXPECT_EQ(f.txtXrayNo->text(), QStringLiteral("F-0777"));  // the row's, not the patient's F-1001
    EXPECT_EQ(focused(), f.txtXrayNo);
  });
  // The file-number search the opening would make is not sent again after F1.
  EXPECT_TRUE(sent(QStringLiteral("spOB_SearchFileNum")).isEmpty());
}

// Save/Verify and Print/Verify verify the result: they work only for a user who holds the
// right to verify results. Without it, every road that enables the save buttons (the opening,
// a refused close) leaves the two disabled, and no route reaches them: a click, the Alt key,
// Enter on the button, or a click that reaches the button all the same.
TEST_F(ObstetricForm, VerifyingNeedsTheVerificationRight) {
  // Positions 1 and 3 of saveButtons are the two verifying buttons, as the other tests read them.
  const QList<bool> withoutVerifying{true, false, true, false};
  UserRights::setHeld({QStringLiteral("4"), QStringLiteral("5")});  // result entry and inquiry
  // Any preview that does show is accepted, so the checks below can assert that none did.
  script->setModal(QStringLiteral("frmReport"), [](QDialog*) { return int(QDialog::Accepted); });
  openObstetrics(QStringLiteral("41"), [&](ResultForm& f) {
    EXPECT_EQ(saveButtons(f), withoutVerifying);
    f.txtSname->setFocus();
    // Alt+V reaches Save/Verify, as the part with the right shows below; Alt+Y is tried the same
    // way while both buttons are disabled.
    press(Qt::Key_V, Qt::AltModifier);
    press(Qt::Key_Y, Qt::AltModifier);
    QTest::qWait(400);  // an access key clicks its button a moment after the key
    f.cmdSaveVerify->click();
    // A real mouse click on a disabled button, which must reach nothing.
    QTest::mouseClick(f.cmdPrintVerify, Qt::LeftButton);
    // Enabled by some other way, they still verify nothing: the right is asked at the click.
    for (QPushButton* b : {f.cmdSaveVerify, f.cmdPrintVerify}) {
      b->setEnabled(true);
      b->click();
      b->setFocus();
      press(Qt::Key_Return);
    }
    // No route set a verifier or closed the window.
    EXPECT_TRUE(f.VerifierCode.isEmpty());
    EXPECT_TRUE(f.isVisible());
  });
  EXPECT_TRUE(sent(QStringLiteral("SaveResultWomens_OB")).isEmpty()) << "nothing is saved";
  EXPECT_TRUE(sent(QStringLiteral("spBuild_LogUserUpdate")).isEmpty());
  EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmReport")));

  // A refused close that gives the save buttons back gives back the two plain ones only.
  script->answer(QMessageBox::No);  // "Abandon current entry?"
  // Both globals are set to the other form's type before that form is opened by its name.
  Globals::gstrFormType = Globals::gstrSelectedFormType = QStringLiteral("13");
  // Another result form, opened through the same helper; its Save/Print followed by a refused
  // close must give back only the two plain buttons.
  open(QStringLiteral("frm2nd3rdTrimesterUS"), QStringLiteral("41"), [&](ResultForm& f) {
    f.cmdPrint->click();  // Save/Print, then No at the closing question
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(saveButtons(f), withoutVerifying);
  });

  // With the right, both work.
  holdTheVerificationRight();
  db->rec->clear();
  // Both globals go back to the obstetric form type before it is reopened.
  Globals::gstrFormType = Globals::gstrSelectedFormType = QStringLiteral("O");
  openObstetrics(QStringLiteral("41"), [&](ResultForm& f) {
    EXPECT_EQ(saveButtons(f), kAllOn);
    f.txtSname->setFocus();
    press(Qt::Key_V, Qt::AltModifier);
    // Polls up to 250 times 20 ms, five seconds in all, for the delayed access-key click to save
    // and set the verifier.
    for (int i = 0; i < 250 && f.VerifierCode.isEmpty(); ++i) QTest::qWait(20);
    EXPECT_EQ(f.VerifierCode, QStringLiteral("1003"));
  });
  EXPECT_EQ(sent(QStringLiteral("SaveResultWomens_OB")).size(), 1);
  const auto logs = sent(QStringLiteral("spBuild_LogUserUpdate"));
  ASSERT_EQ(logs.size(), 1);
  EXPECT_TRUE(logs[0].value(2).toString().startsWith(QStringLiteral("SAVE VERIFY RESULT; HOSPNUM:")));
}

// F1 over a filled form opens the request found as the opening does: the findings typed for
// the first request go, the other request's stored result (or nothing) comes, and a save
// changes only the other request's row.
TEST_F(ObstetricForm, F1ToAnotherRequestOnAFilledFormShowsAndSavesOnlyThatRequest) {
  script->onModal(QStringLiteral("frmSearchRequest"), firstRequestOf(QStringLiteral("SORI")));
  // One pass without and one pass with a stored result for request 42.
  for (const bool stored : {false, true}) {
    SCOPED_TRACE(stored ? "with a stored result" : "without one");
    Globals::gstrFormType = QStringLiteral("O");  // the road sets it for every opening
    // Deletes every stored result and resets request 42's status and form type, so each pass
    // starts from the same rows.
    db->sql(QStringLiteral("DELETE FROM RADIOLOGY..tbOBULResult;"
                           "UPDATE RADIOLOGY..tbOBULRequest SET Status = 'P', FormType = NULL WHERE RequestNum = 42"));
    if (stored)
      db->sql(QStringLiteral(
          "INSERT INTO RADIOLOGY..tbOBULResult (RequestNum, HospNum, IDNum, Family, Kind, Result, RadCode, RadName,"
          "  R001, R002, R007) VALUES (42, 'H200', 'O-55', 'RADIO', 'O', 'BREECH', 'D001', 'ELENA R. SANTIAGO',"
          "  '1', '2', '82 mm')"));
    openObstetrics(QStringLiteral("41"), [&](ResultForm& f) {
      // Findings entered for request 41, none of which may survive the switch to 42.
      f.cboResult[0]->setCurrentIndex(0);
      box(f, 4)->setText(QStringLiteral("79 mm"));
      box(f, 9)->setText(QStringLiteral("31 wks"));
      f.rtfDiagnosis->setMainText(QStringLiteral("SINGLE LIVE FETUS"));
      f.txtRadioID->setText(QStringLiteral("D009"));
      f.txtSname->setFocus();
      press(Qt::Key_F1);
      EXPECT_EQ(f.txtTransNo->text(), QStringLiteral("42"));
      EXPECT_EQ(f.cboResult[0]->currentIndex(), stored ? 1 : -1);
      EXPECT_EQ(f.cboResult[1]->currentIndex(), stored ? 2 : -1);
      EXPECT_EQ(f.resultText(4), stored ? QStringLiteral("82 mm") : QString());
      EXPECT_TRUE(f.resultText(9).isEmpty());
      EXPECT_EQ(f.rtfDiagnosis->MainText(), stored ? QStringLiteral("BREECH") : QString());
      EXPECT_EQ(f.txtRadioID->text(), stored ? QStringLiteral("D001") : QStringLiteral("D009"));  // kept without one
      // F1 leaves the save buttons as the opening set them.
      EXPECT_EQ(saveButtons(f), kAllOn);  // as the opening left them
      EXPECT_EQ(focused(), f.txtXrayNo);
      // Changed after the switch, so it must land in request 42's row as R008 (box 5 plus 3).
      box(f, 5)->setText(QStringLiteral("E1"));
      f.cmdSave->click();
    });
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 41")),
              QStringLiteral("0"));
    // With the stored result the save keeps 82 mm in R007 (box 4) and the interpretation, adds E1
    // in R008 and leaves R012 (box 9) empty, so the 31 wks typed for 41 is gone; without one, only
    // E1 and the form type are stored and the interpretation is saved empty.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT FormType || '|' || ifnull(R007, '') || '|' || ifnull(R008, '') || '|' || "
                                        "ifnull(R012, '') || '|' || Result FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 42")),
              stored ? QStringLiteral("O|82 mm|E1||BREECH") : QStringLiteral("O||E1||"));
  }
}

// The window's tab order runs from the header's chain through the result controls, the
// interpretation and the buttons, back to the header: the "..." buttons are no tab stops,
// each date picker takes one Tab, and a move onto a control of another page shows that page.
TEST_F(ObstetricForm, TheTabOrderOfTheWholeWindow) {
  openObstetrics(QStringLiteral("41"), [](ResultForm& f) {
    // The expected order starts after the requesting doctor's code, which is why the walk begins
    // by focusing that box.
    QStringList expected{"txtRadioID", "txtRadioID2", "dtpResultDate", "dtpExamDate", "txtResult_0", "cboResult_0",
                         "cboResult_1"};
    for (int i = 1; i <= 45; ++i) expected << QStringLiteral("txtResult_%1").arg(i);
    expected << QStringList{"rtfDiagnosis", "cmdFilms", "cmdCoded",  "cmdSaveVerify", "cmdPrintVerify", "cmdSave",
                            "cmdPrint",     "cmdCancel", "txtSname", "txtXrayNo",     "txtTest",        "txtDoctorID"};
    f.txtDoctorID->setFocus();
    QStringList walked;
    for (qsizetype i = 0; i < expected.size(); ++i) {
      press(Qt::Key_Tab);
      QWidget* w = focused();
      while (w && w->objectName().startsWith(QStringLiteral("qt_"))) w = w->parentWidget();
      walked << name(w);
      // pageOf gives the tab page holding a control, or a negative value for controls outside the
      // tabs, which are not checked.
      const int page = f.pageOf(w);
      if (page >= 0) {
        EXPECT_EQ(f.tabResult->currentIndex(), page) << name(w).toStdString();
      }
    }
    EXPECT_EQ(walked, expected);
    f.txtResult[0]->setFocus();
    // Backtab from box 0 goes back to the exam date, or to its focus proxy when it has one.
    press(Qt::Key_Backtab);
    EXPECT_EQ(focused(), f.dtpExamDate->focusProxy() ? f.dtpExamDate->focusProxy() : f.dtpExamDate);
    // The "..." buttons beside the file number, the doctor and both sonologist boxes take no Tab
    // focus.
    for (QWidget* b : {f.cmdFileNum, f.cmdDoctor, f.cmdRadio, f.cmdRadio2})
      EXPECT_FALSE(b->focusPolicy() & Qt::TabFocus) << name(b).toStdString();
  });
}

TEST_F(ObstetricForm, F1OverAnOpenedRequestSavesTheOneFoundUnderTheOpeningFormType) {
  script->onModal(QStringLiteral("frmSearchRequest"), [](QDialog* d) {
    auto* list = static_cast<frmSearchRequest*>(d);
    EXPECT_EQ(list->ui->txtSearch->text(), QStringLiteral("DELA CRUZ"));  // the locked box's name
    list->ui->txtSearch->setText(QStringLiteral("SORI"));
    list->ui->cmdSearch->click();
    list->ui->grdTable->setCurrentCell(0, 1);
    list->ui->cmdSelect->click();
    return d->result();
  });
  openObstetrics(QStringLiteral("41"), [](ResultForm& f) {
    // F1 is pressed where the opening left the focus, on the locked last name.
    press(Qt::Key_F1);
    EXPECT_EQ(f.txtTransNo->text(), QStringLiteral("42"));
    EXPECT_EQ(saveButtons(f), kAllOn);
    f.cmdSave->click();
  });
  const auto saves = sent(QStringLiteral("SaveResultWomens_OB")), fileNums = sent(QStringLiteral("FileNumUpdate"));
  ASSERT_EQ(saves.size(), 1);
  ASSERT_EQ(fileNums.size(), 1);
  // The save binds the form type of the opening first and request 42 as its fourth value.
  EXPECT_EQ(saves[0].value(0), QVariant(QStringLiteral("O")));
  EXPECT_EQ(saves[0].value(3), QVariant(QStringLiteral("42")));
  // The mammography file number goes under "XM".
  EXPECT_EQ(fileNums[0].values(), (QVariantList{"XM", "M-77", "H200", "SORIANO", "ANNE", ""}));
  // The form type is also stamped on the request that F1 found.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT FormType FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = 42")),
            QStringLiteral("O"));
}

TEST_F(ObstetricForm, F1WithNoChoiceChangesNothing) {
  openObstetrics(QString(), [](ResultForm& f) {
    // No handler is queued for the search window, so it closes with nothing picked, and the form
    // must stay as it was.
    type(QStringLiteral("NOBODY"));
    press(Qt::Key_F1);
    EXPECT_TRUE(f.txtTransNo->text().isEmpty());
    EXPECT_FALSE(f.txtSname->isReadOnly());
    EXPECT_EQ(saveButtons(f), kAllOff);
  });
  EXPECT_TRUE(script->modalsShown.contains(QStringLiteral("frmSearchRequest")));
}

TEST_F(ObstetricForm, TheFileNumberCheck) {
  struct Case {
    QString typed;
    int answer;  // to the question, when there is one
    QString control;
    QString focus;
    bool asked;
  };
  // F-9999 is unknown and F-1001 is the patient's own, so both pass without a question; F-2002
  // belongs to another patient, so the user is asked, and No keeps the focus in the file number
  // while Yes moves on with a different control number.
  const QList<Case> cases{
      {QStringLiteral("F-9999"), 0, QStringLiteral("0000000001"), QStringLiteral("txtDoctorID"), false},  // new
      {QStringLiteral("F-1001"), 0, QStringLiteral("0000000004"), QStringLiteral("txtDoctorID"), false},  // hers
      {QStringLiteral("F-2002"), QMessageBox::No, QStringLiteral("0000000004"), QStringLiteral("txtXrayNo"), true},
      {QStringLiteral("F-2002"), QMessageBox::Yes, QStringLiteral("0000000042"), QStringLiteral("txtDoctorID"), true},
  };
  for (const Case& c : cases) {
    openObstetrics(QStringLiteral("41"), [&](ResultForm& f) {
      // Clears what the opening showed, so only the question raised by the check is compared.
      script->messages.clear();
      if (c.asked) script->answer(QMessageBox::StandardButton(c.answer));
      f.txtXrayNo->setFocus();
      f.txtXrayNo->setText(c.typed);
      press(Qt::Key_Return);
      EXPECT_EQ(f.txtControlNum->text(), c.control) << c.typed.toStdString();
      EXPECT_EQ(name(focused()), c.focus) << c.typed.toStdString();
      EXPECT_EQ(f.txtXrayNo->text(), c.typed);
      if (c.asked) {
        ASSERT_FALSE(script->messages.isEmpty());
        EXPECT_EQ(script->messages[0].text, QStringLiteral("The File Num. F-2002 is assigned to REYES, ANA LIM. "
                                                           "Do you want to continue to use this number?"));
      } else {
        EXPECT_TRUE(script->messages.isEmpty());
      }
      // Yes answers the abandon question of the cancel that follows.
      script->answer(QMessageBox::Yes);
      f.cmdCancel->click();
    });
  }
}

TEST_F(ObstetricForm, AnEmptyFileNumberOpensTheListOfTheLastName) {
  QString listedFor;
  script->onModal(QStringLiteral("frmPickList"), [&](QDialog* d) {
    auto* list = static_cast<components::PickList*>(d);
    listedFor = list->txtSearch->text();
    // Exactly one row is listed for the last name.
    EXPECT_EQ(list->rowCount(), 1);
    list->pick(0);
    return d->result();
  });
  openObstetrics(QStringLiteral("41"), [this](ResultForm& f) {
    f.txtXrayNo->setFocus();
    // Enter on an empty file number opens the pick list for the patient's last name instead of
    // running the check.
    f.txtXrayNo->clear();
    press(Qt::Key_Return);
    EXPECT_EQ(f.txtXrayNo->text(), QStringLiteral("F-1001"));
    EXPECT_EQ(focused(), f.txtXrayNo);
    EXPECT_EQ(f.txtControlNum->text(), QStringLiteral("0000000004"));  // unchanged until the next Enter
    // The pick also sets the revenue ID on the global object.
    EXPECT_EQ(Globals::gobjTarnel->RevenueID, QStringLiteral("WC"));
    script->answer(QMessageBox::Yes);
    f.cmdCancel->click();
  });
  EXPECT_EQ(listedFor, QStringLiteral("DELA CRUZ"));
}

TEST_F(ObstetricForm, ApostrophesTypedBecomeBackticksAndPastedOnesAreSavedAsThey) {
  openObstetrics(QStringLiteral("41"), [](ResultForm& f) {
    // Box 44, written as 45 - 1, is a single-line box that takes the typed apostrophe.
    box(f, 45 - 1)->setFocus();
    type(QStringLiteral("O'NEIL"));
    // A typed apostrophe is turned into a backtick as it enters the box.
    EXPECT_EQ(f.resultText(44), QStringLiteral("O`NEIL"));
    f.tabResult->setCurrentIndex(2);
    f.rtfDiagnosis->setFocus();
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("MOTHER'S"));
    // The interpretation editor turns a typed apostrophe into a backtick the same way.
    EXPECT_EQ(f.rtfDiagnosis->MainText(), QStringLiteral("MOTHER`S"));
    // Pasted text keeps its apostrophe; it travels bound and lands as it is.
    f.tabResult->setCurrentIndex(0);
    box(f, 1)->setFocus();
    // insert goes around the key handling, so the apostrophes stay; the text holds quotes, a
    // semicolon and a comment marker, and because it is bound it must be stored character for
    // character.
    box(f, 1)->insert(QStringLiteral("it's 28'; DROP TABLE tbOBULResult; --"));
    f.cmdSave->click();
  });
  // R004 is box 1, R047 box 44 and Result the interpretation.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT R004 || '|' || R047 || '|' || Result FROM RADIOLOGY..tbOBULResult")),
            QStringLiteral("it's 28'; DROP TABLE tbOBULResult; --|O`NEIL|MOTHER`S"));
}

// What the program puts into the boxes stays whole and a save writes it back as it was read: a
// result box of 40,000 characters, a file number longer than a user may type, and the
// interpretation and the many-line box with no-break spaces, separators and carriage returns,
// with what the user typed. The user still types at most 10 characters of a file number.
TEST_F(ObstetricForm, ASaveWritesBackWholeWhatTheBoxesWereGiven) {
  // 4000 copies of ten digits: 40,000 characters.
  const QString longResult = QStringLiteral("0123456789").repeated(4000);
  // Twelve characters, two more than the 10 a user may type.
  const QString fileNum = QStringLiteral("F-1001-2026A");
  // No-break space, CR LF, line and paragraph separators and a lone CR, none of which may be
  // changed on the way through.
  const QString interpretation =
      QStringLiteral("G1P0\u00A0PREGNANCY\r\nUTERINE\u2028SINGLE\u2029LIVE\rFETUS\n");
  const QString lastBox = QStringLiteral("NUCHAL\u00A0CORD\r\nTWICE\u2029");
  // The patient's file number, on her earlier request and in the register.
  db->query(QStringLiteral("UPDATE RADIOLOGY..tbOBULRequest SET FileNum = ? WHERE RequestNum = 40"), {fileNum});
  db->query(QStringLiteral("UPDATE RADIOLOGY..tbOBFileNum SET FileNum = ? WHERE RevenueID = 'WC' AND HospNum = 'H100'"),
            {fileNum});
  // A first save creates the row for request 41, which the next statement then overwrites with the
  // long and unusual texts.
  openObstetrics(QStringLiteral("41"), [](ResultForm& f) { f.cmdSave->click(); });
  db->query(QStringLiteral("UPDATE RADIOLOGY..tbOBULResult SET R004 = ?, R048 = ?, Result = ? WHERE RequestNum = 41"),
            {longResult, lastBox, interpretation});

  openObstetrics(QStringLiteral("41"), [&](ResultForm& f) {
    EXPECT_EQ(f.txtXrayNo->text(), fileNum);
    // Comparing with == inside EXPECT_TRUE keeps gtest from printing two 40,000-character strings
    // on failure; only the size is printed.
    EXPECT_TRUE(f.resultText(1) == longResult) << f.resultText(1).size();
    EXPECT_EQ(f.resultText(45), lastBox);
    EXPECT_EQ(f.rtfDiagnosis->MainText(), interpretation);
    f.tabResult->setCurrentIndex(2);
    f.rtfDiagnosis->setFocus();
    // The cursor goes to the end, so the stored interpretation must be the text that was read plus
    // NORMAL.
    f.rtfDiagnosis->moveCursor(QTextCursor::End);
    type(QStringLiteral("NORMAL"));
    f.cmdSave->click();
    // Typed, the file number stops at 10 characters.
    f.txtXrayNo->setFocus();
    // 12 characters typed, 10 kept: the box holds F-2002-202.
    type(QStringLiteral("F-2002-2026B"));
    EXPECT_EQ(f.txtXrayNo->text(), QStringLiteral("F-2002-202"));
  });
  const db::Recordset row =
      db->query(QStringLiteral("SELECT R004, R048, Result FROM RADIOLOGY..tbOBULResult WHERE RequestNum = 41"));
  ASSERT_FALSE(row.eof());
  EXPECT_TRUE(row.text(QStringLiteral("R004")) == longResult) << row.text(QStringLiteral("R004")).size();
  EXPECT_EQ(row.text(QStringLiteral("R048")), lastBox);
  EXPECT_EQ(row.text(QStringLiteral("Result")), interpretation + QStringLiteral("NORMAL"));
  // group_concat shows that the register holds just the one file number for the patient and that
  // no second row was added.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT group_concat(FileNum) FROM RADIOLOGY..tbOBFileNum WHERE HospNum = 'H100'")),
            fileNum);
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT FileNum FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = 41")), fileNum);
}

TEST_F(ObstetricForm, EnterInTheResultBoxes) {
  struct Case {
    int from;
    QString to;
    int page;
  };
  // Box 0 hands Enter to the first list, box 13 to box 14 on the same page, box 22 to box 23 on
  // page 1, and box 44 to the many-line last box.
  const QList<Case> cases{{0, QStringLiteral("cboResult_0"), 0},
                          {13, QStringLiteral("txtResult_14"), 0},
                          {22, QStringLiteral("txtResult_23"), 1},
                          {44, QStringLiteral("txtResult_45"), 1}};
  openObstetrics(QStringLiteral("41"), [&](ResultForm& f) {
    for (const Case& c : cases) {
      // Shows the page that the profile assigns to the source box before that box takes the focus.
      f.tabResult->setCurrentIndex(f.profile().field(resultforms::ControlRef::text(c.from))->page);
      f.txtResult[c.from]->setFocus();
      press(Qt::Key_Return);
      EXPECT_EQ(name(focused()), c.to) << c.from;
      EXPECT_EQ(f.tabResult->currentIndex(), c.page) << c.from;
    }
    // The last box keeps the Enter: a new line.
    f.txtResult[45]->setFocus();
    type(QStringLiteral("A"));
    press(Qt::Key_Return);
    type(QStringLiteral("B"));
    EXPECT_EQ(f.resultText(45), QStringLiteral("A\nB"));
    EXPECT_EQ(focused(), f.txtResult[45]);
    // The header's Enter path and hints.
    f.tabResult->setCurrentIndex(0);
    f.txtDoctorID->setFocus();
    // The hint follows the focused control.
    EXPECT_EQ(f.statusHint(), QStringLiteral("Press F1 for List of Doctors."));
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), f.txtRadioID);
    f.dtpResultDate->setFocus();
    EXPECT_EQ(f.statusHint(), QStringLiteral("Enter result date in 'mm/dd/yyyy' format."));
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), f.txtResult[0]);
    EXPECT_EQ(f.statusHint(), QStringLiteral("Enter result date in 'mm/dd/yyyy' format."));  // hints stay
    f.txtRadio->setFocus();
    // Delete in the name box clears the name but leaves the code in place.
    press(Qt::Key_Delete);
    EXPECT_TRUE(f.txtRadio->text().isEmpty());
    EXPECT_EQ(f.txtRadioID->text(), QStringLiteral("D002"));
  });
}

TEST_F(ObstetricForm, TheRequestingDoctorPicker) {
  script->onModal(QStringLiteral("frmPickList"), [](QDialog* d) {
    auto* list = static_cast<components::PickList*>(d);
    EXPECT_EQ(list->txtSearch->text(), QStringLiteral("SANT"));  // the code box's text is the criterion
    list->pick(0);
    return d->result();
  });
  openObstetrics(QStringLiteral("41"), [this](ResultForm& f) {
    // A partial code; F1 in the name box uses it as the search text of the list.
    f.txtDoctorID->setText(QStringLiteral("SANT"));
    f.txtDoctor->setFocus();
    press(Qt::Key_F1);
    EXPECT_EQ(f.txtDoctorID->text(), QStringLiteral("D001"));
    EXPECT_EQ(f.txtDoctor->text(), QStringLiteral("ELENA SANTIAGO"));
    // After the pick the focus goes on to the sonologist code.
    EXPECT_EQ(focused(), f.txtRadioID);
    script->answer(QMessageBox::Yes);
    f.cmdCancel->click();
  });
}

TEST_F(ObstetricForm, TheSonologistAndCoSonologistPickers) {
  // The doctor's middle name gets two leading blanks and lower case; through the sonologist code
  // the shown name carries its trimmed first letter, still lower case, and a period, while the F1
  // pick for the co-sonologist shows no middle part.
  db->sql(QStringLiteral("UPDATE BUILD_FILE..tbCoDoctor SET MiddleName = '  ramos' WHERE DoctorID = 'D001'"));
  QStringList picks{QStringLiteral("D001"), QString(), QStringLiteral("D001")};  // empty: the picker is left
  script->onModal(QStringLiteral("frmSearch"), [&](QDialog* d) {
    auto& picker = static_cast<frmSearch&>(*d);
    picker.show();
    EXPECT_TRUE(picker.Criteria.isEmpty());  // a code typed in the box does not narrow the list
    const QString code = picks.takeFirst();
    // An empty code leaves the picker through its cancel, as a user closing it without a choice.
    if (code.isEmpty()) {
      picker.cmdCancel_Click();
      return d->result();
    }
    // Scans from row 1 and selects the row whose third column holds the wanted code.
    for (int r = 1; r < picker.ui->grdDispWindow->rows(); ++r)
      if (picker.ui->grdDispWindow->textMatrix(r, 2) == code) picker.ui->grdDispWindow->setRow(r);
    picker.cmdSelect_Click();
    return d->result();
  });
  openObstetrics(QStringLiteral("41"), [](ResultForm& f) {
    f.txtRadioID->setFocus();
    f.txtRadioID->setText(QStringLiteral("D9"));
    // Enter on the sonologist code opens the picker, and the pick replaces what was typed there.
    press(Qt::Key_Return);
    EXPECT_EQ(f.txtRadioID->text(), QStringLiteral("D001"));
    EXPECT_EQ(f.txtRadio->text(), QStringLiteral("ELENA r. SANTIAGO"));
    EXPECT_EQ(focused(), f.dtpResultDate);
    f.txtRadioID2->setFocus();
    press(Qt::Key_Return);  // the picker is left: the focus moves on all the same
    EXPECT_TRUE(f.txtRadio2->text().isEmpty());
    EXPECT_EQ(focused(), f.txtResult[0]);
    f.txtRadio2->setFocus();
    press(Qt::Key_F1);
    EXPECT_EQ(f.txtRadioID2->text(), QStringLiteral("D001"));
    EXPECT_EQ(f.txtRadio2->text(), QStringLiteral("ELENA SANTIAGO"));
    EXPECT_EQ(focused(), f.txtRadio2);
  });
  // Each of the three queued picks was used.
  EXPECT_TRUE(picks.isEmpty());
}

TEST_F(ObstetricForm, FilmsUsedKeepsTheCountsInTheWindowOnly) {
  script->onModal(QStringLiteral("frmFilmsUsedEntry"), [](QDialog* d) {
    auto* dlg = static_cast<frmFilmsUsedEntry*>(d);
    EXPECT_EQ(dlg->RequestNum, QStringLiteral("41"));
    // The count set on film row 2 ends up in FilmsUsed[1].
    dlg->grid->setCountText(2, QStringLiteral("3"));
    dlg->cmdSave->click();
    return d->result();
  });
  openObstetrics(QStringLiteral("41"), [this](ResultForm& f) {
    f.cmdFilms->click();
    EXPECT_EQ(f.FilmsUsed[1], 3);
    f.cmdSave->click();
    EXPECT_EQ(f.FilmsUsed[1], 0);  // the clearing zeroes them
  });
  // The request's Film2 reads 0 after the save.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT Film2 FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = 41")),
            QStringLiteral("0"));
}

// A date picker whose text is no date says so, keeps the focus and saves nothing, whether
// Enter is pressed there, the focus leaves it or a save button is clicked (by its key or
// with the mouse: the press that takes the focus is refused, and its click reaches nothing);
// once the dates hold, the save goes through.
TEST_F(ObstetricForm, ADatePickerThatHoldsNoDateSaysSo) {
  enum class Blank { Month, Year, None };  // the section the keys deleted
  enum class Via { Enter, Tab, Save, SaveVerify, MouseSave, MouseSaveVerify, CalendarThenMouseSave };
  // Each case names the picker, how its text is spoiled and how the check is set off; when part is
  // set, the typing starts in the clicked section and the typed digits pile up there, as the
  // expected texts show.
  const struct {
    bool exam;
    Blank blank;
    Via via;
    const char* message;
    const char* typed = nullptr;  // typed into the picker: a date that cannot be
    int part = 0;                 // where the typing begins: 0 the month; the day or the year clicked
  } cases[] = {
      {false, Blank::None, Via::Enter, "The result date \"99/99/9999\" is not a date. Enter it in 'mm/dd/yyyy' format.",
       "99/99/9999"},
      {true, Blank::None, Via::Enter, "The exam date \"99/99/9999\" is not a date. Enter it in 'mm/dd/yyyy' format.",
       "99/99/9999"},
      {true, Blank::None, Via::Save, "The exam date \"02/30/2026\" is not a date. Enter it in 'mm/dd/yyyy' format.",
       "02/30/2026"},
      // The calendar opened and closed does not cut the day to the month's last.
      {true, Blank::None, Via::CalendarThenMouseSave,
       "The exam date \"02/29/2026\" is not a date. Enter it in 'mm/dd/yyyy' format.", "02/29/2026"},
      {false, Blank::None, Via::CalendarThenMouseSave,
       "The result date \"04/31/2026\" is not a date. Enter it in 'mm/dd/yyyy' format.", "04/31/2026"},
      {false, Blank::None, Via::MouseSave, "The result date \"13/01/2026\" is not a date. Enter it in 'mm/dd/yyyy' format.",
       "13/01/2026"},
      {false, Blank::None, Via::MouseSave,
       "The result date \"12/12/01152025\" is not a date. Enter it in 'mm/dd/yyyy' format.", "01/15/2025", 2},
      {true, Blank::None, Via::Save, "The exam date \"12/01/152025\" is not a date. Enter it in 'mm/dd/yyyy' format.",
       "01/15/2025", 1},
      {false, Blank::Month, Via::Enter, "The result date \"/12/2026\" is not a date. Enter it in 'mm/dd/yyyy' format."},
      {false, Blank::Year, Via::Tab, "The result date \"12/12/\" is not a date. Enter it in 'mm/dd/yyyy' format."},
      {false, Blank::Year, Via::SaveVerify, "The result date \"12/12/\" is not a date. Enter it in 'mm/dd/yyyy' format."},
      {true, Blank::Month, Via::Save, "The exam date \"/12/2026\" is not a date. Enter it in 'mm/dd/yyyy' format."},
      {true, Blank::Year, Via::Tab, "The exam date \"12/12/\" is not a date. Enter it in 'mm/dd/yyyy' format."},
      {false, Blank::Month, Via::MouseSave, "The result date \"/12/2026\" is not a date. Enter it in 'mm/dd/yyyy' format."},
      {true, Blank::Year, Via::MouseSaveVerify, "The exam date \"12/12/\" is not a date. Enter it in 'mm/dd/yyyy' format."},
  };
  openObstetrics(QStringLiteral("41"), [&](ResultForm& f) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.message);
      // Both pickers are reset to a valid date before each case, so only the picker under test
      // holds a bad text.
      for (QDateTimeEdit* d : {f.dtpResultDate, f.dtpExamDate}) d->setDate(QDate(2026, 12, 12));
      QDateTimeEdit* picker = c.exam ? f.dtpExamDate : f.dtpResultDate;
      picker->setFocus();
      if (c.typed && c.part > 0) {
        testing_support::clickDatePart(picker, c.part);
        type(QLatin1String(c.typed));
      } else if (c.typed) {
        // Section 0 is the month; typing from there fills every section in turn.
        picker->setCurrentSectionIndex(0);
        type(QLatin1String(c.typed));
        EXPECT_EQ(picker->text(), QLatin1String(c.typed));  // as typed, every key in the picker
      } else if (c.blank == Blank::Month) {
        // Home then two Deletes empty the month section.
        press(Qt::Key_Home);
        press(Qt::Key_Delete);
        press(Qt::Key_Delete);
      } else if (c.blank == Blank::Year) {
        // End then four Backspaces empty the year section.
        press(Qt::Key_End);
        for (int i = 0; i < 4; ++i) press(Qt::Key_Backspace);
      }
      script->messages.clear();
      switch (c.via) {
        case Via::Enter: press(Qt::Key_Return); break;
        case Via::Tab: press(Qt::Key_Tab); break;
        case Via::Save: f.cmdSave->click(); break;
        case Via::SaveVerify: f.cmdSaveVerify->click(); break;
        case Via::MouseSave: QTest::mouseClick(f.cmdSave, Qt::LeftButton); break;
        case Via::MouseSaveVerify: QTest::mouseClick(f.cmdSaveVerify, Qt::LeftButton); break;
        case Via::CalendarThenMouseSave:
          // Opening and escaping the calendar must leave the impossible day as it was typed.
          ASSERT_NE(testing_support::openCalendar(picker), nullptr);
          QTest::keyClick(focused(), Qt::Key_Escape);
          EXPECT_EQ(picker->text(), QLatin1String(c.typed));
          QTest::mouseClick(f.cmdSave, Qt::LeftButton);
          break;
      }
      // Exactly one message in each case, naming the spoiled picker and its text.
      EXPECT_EQ(script->texts(), QStringList{QLatin1String(c.message)});
      EXPECT_EQ(focused(), picker);
      EXPECT_TRUE(sent(QStringLiteral("SaveResultWomens_OB")).isEmpty()) << "nothing is saved";
      // A refused check leaves the four buttons enabled.
      EXPECT_EQ(saveButtons(f), kAllOn);
    }
    // Both pickers are valid again before the last click.
    for (QDateTimeEdit* d : {f.dtpResultDate, f.dtpExamDate}) d->setDate(QDate(2026, 12, 12));
    script->messages.clear();
    // The refused click is not held against the next one.
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    EXPECT_EQ(sent(QStringLiteral("SaveResultWomens_OB")).size(), 1);
  });
}

TEST_F(ObstetricForm, ClosingAsksWhileANameIsShownAndEscapeIsClose) {
  openObstetrics(QStringLiteral("41"), [this](ResultForm& f) {
    // No answers the question that Escape raises.
    script->answer(QMessageBox::No);
    press(Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.Activated);
    EXPECT_EQ(saveButtons(f), kAllOn);  // the form has no EnableEntry: nothing changes
    // The next activation puts the focus in the last name again.
    f.txtXrayNo->setFocus();
    // A sent activation change runs the form's activation handling directly.
    QEvent activate(QEvent::ActivationChange);
    QApplication::sendEvent(&f, &activate);
    EXPECT_EQ(focused(), f.txtSname);
    EXPECT_TRUE(f.Activated);
    script->answer(QMessageBox::Yes);
    press(Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
  });
  // One question for each Escape.
  EXPECT_EQ(script->texts().count(QStringLiteral("Abandon current entry?")), 2);
}

// A stored list position that the list does not have (beyond its end, or no position at all)
// selects no item, and a save that leaves the list alone writes it back as stored; the user's
// choice replaces it. The request taken next with F1 starts without it.
TEST_F(ObstetricForm, AStoredPositionTheListDoesNotHaveIsSavedBackUntouched) {
  // Reads the two list columns and box 4's column as one string; ifnull turns NULL into an empty
  // part, so a missing value shows as nothing between the separators.
  const auto storedOf = [this](int request) {
    return db->scalar(QStringLiteral("SELECT ifnull(R001, '') || '|' || ifnull(R002, '') || '|' || ifnull(R007, '') "
                                     "FROM RADIOLOGY..tbOBULResult WHERE RequestNum = ?"),
                      {request});
  };
  // Stores 7 and X as list positions; 7 lies past the first list's four items and X is no number
  // at all.
  db->conn->execute(db::Statement::sql(
      QStringLiteral("INSERT INTO RADIOLOGY..tbOBULResult (RequestNum, HospNum, IDNum, Family, Kind, Result, RadCode, "
                     "RadName, R001, R002) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      {41, QStringLiteral("H100"), QStringLiteral("2600107"), QStringLiteral("RADIO"), QStringLiteral("O"),
       QStringLiteral("TWINS"), QStringLiteral("D002"), QStringLiteral("CARLOS AQUINO MENDOZA"), QStringLiteral("7"),
       QStringLiteral("X")}));
  openObstetrics(QStringLiteral("41"), [](ResultForm& f) {
    EXPECT_EQ(f.cboResult[0]->currentIndex(), -1);
    EXPECT_EQ(f.cboResult[1]->currentIndex(), -1);
    box(f, 4)->setFocus();
    type(QStringLiteral("79 mm"));
    // A save with both lists untouched writes 7 and X back as stored, next to the typed box.
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
  });
  EXPECT_EQ(storedOf(41), QStringLiteral("7|X|79 mm"));

  openObstetrics(QStringLiteral("41"), [](ResultForm& f) {
    f.cboResult[0]->setFocus();
    // Down picks item 0, which replaces the stored 7 while X stays.
    press(Qt::Key_Down);
    EXPECT_EQ(f.cboResult[0]->currentIndex(), 0);
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
  });
  EXPECT_EQ(storedOf(41), QStringLiteral("0|X|79 mm"));

  // The next request, by its patient's last name: no result of its own is stored.
  script->onModal(QStringLiteral("frmSearchRequest"), firstRequestOf(QStringLiteral("SORI")));
  openObstetrics(QStringLiteral("41"), [](ResultForm& f) {
    f.txtSname->setFocus();
    press(Qt::Key_F1);
    ASSERT_EQ(f.txtTransNo->text(), QStringLiteral("42"));
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
  });
  EXPECT_EQ(storedOf(41), QStringLiteral("0|X|79 mm"));
  // Request 42 does not take over 41's stored positions: it saves -1 for both lists and an empty
  // R007.
  EXPECT_EQ(storedOf(42), QStringLiteral("-1|-1|"));
}

TEST_F(ObstetricForm, EveryOpeningStartsFromTheDesign) {
  openObstetrics(QStringLiteral("41"), [this](ResultForm& f) {
    // List, box and page are all changed before the window is cancelled.
    f.cboResult[0]->setCurrentIndex(2);
    box(f, 3)->setText(QStringLiteral("G3P2"));
    f.tabResult->setCurrentIndex(1);
    script->answer(QMessageBox::Yes);
    f.cmdCancel->click();
  });
  // A blank opening must show the designed defaults, not what the last opening left behind.
  openObstetrics(QString(), [](ResultForm& f) {
    EXPECT_TRUE(f.txtSname->text().isEmpty());
    EXPECT_TRUE(box(f, 3)->text().isEmpty());
    EXPECT_EQ(f.cboResult[0]->currentIndex(), -1);
    EXPECT_EQ(f.tabResult->currentIndex(), 0);
    EXPECT_TRUE(f.optSex[0]->isChecked());
    EXPECT_TRUE(f.optCivil[1]->isChecked());
  });
}

TEST_F(ObstetricForm, TheFormTypePOpensTheSameForm) {
  // Both globals are set to P before the opening.
  Globals::gstrFormType = QStringLiteral("P");
  Globals::gstrSelectedFormType = QStringLiteral("P");
  openObstetrics(QStringLiteral("41"), [](ResultForm& f) { f.cmdSave->click(); });
  const auto loads = sent(QStringLiteral("spRadio_LoadRequest")), saves = sent(QStringLiteral("SaveResultWomens_OB"));
  ASSERT_EQ(loads.size(), 1);
  ASSERT_EQ(saves.size(), 1);
  // P is bound first in both the load and the save, and it is stamped on the request.
  EXPECT_EQ(loads[0].value(0), QVariant(QStringLiteral("P")));
  EXPECT_EQ(saves[0].value(0), QVariant(QStringLiteral("P")));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT FormType FROM RADIOLOGY..tbOBULRequest WHERE RequestNum = 41")),
            QStringLiteral("P"));
}

}  // namespace

namespace {

// The demo database: its saved obstetric result and a result typed as free text both open
// in the obstetric form.
class DemoResults : public testing_support::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The demo rows are loaded before the sign-in and before any window opens.
    db->loadDemo();
    // Signs in as user 1003 before anything opens.
    signIn(QStringLiteral("1003"), QStringLiteral("JMD"));
    // Gives the user the verification right, as the obstetric fixture's default state does.
    rf_test::holdTheVerificationRight();
    Globals::gstrFormType = QStringLiteral("O");
    resultforms::registerObstetricOpeners();
    // The films openers are registered as well, next to the obstetric ones.
    films::registerOpeners();
  }
  void openObstetrics(const QString& number, const std::function<void(ResultForm&)>& fn,
                      std::source_location where = std::source_location::current()) {
    // Opens through openResultForm with this fixture's script rather than through the result-form
    // fixture's helper.
    openResultForm(*script, kObstetrics, number, fn, where);
  }
};

TEST_F(DemoResults, TheSavedObstetricResultAndAFreeTextResultOpen) {
  // Request 1 holds a saved obstetric result, read back into the lists, the boxes and the
  // interpretation.
  openObstetrics(QStringLiteral("1"), [](ResultForm& f) {
    EXPECT_EQ(f.txtSname->text(), QStringLiteral("AQUINO"));
    EXPECT_EQ(f.txtXrayNo->text(), QStringLiteral("OB-0001"));
    EXPECT_EQ(f.cboResult[0]->currentText(), QStringLiteral("SINGLE"));
    EXPECT_EQ(f.cboResult[1]->currentText(), QStringLiteral("CEPHALIC"));
    EXPECT_EQ(f.resultText(4), QStringLiteral("79 mm"));
    EXPECT_EQ(f.resultText(45), QStringLiteral("NO GROSS FETAL ANOMALY SEEN."));
    EXPECT_TRUE(f.rtfDiagnosis->MainText().startsWith(QStringLiteral("SINGLE LIVE INTRAUTERINE PREGNANCY")));
  });
  // Request 35001 holds its result as free text only: the text lands in the interpretation, the
  // boxes stay empty and the sonologist is still filled.
  openObstetrics(QStringLiteral("35001"), [](ResultForm& f) {
    EXPECT_TRUE(f.rtfDiagnosis->MainText().startsWith(QStringLiteral("SINGLE LIVE INTRAUTERINE PREGNANCY, CEPHALIC,")));
    EXPECT_EQ(f.txtRadioID->text(), QStringLiteral("D002"));
    EXPECT_TRUE(f.resultText(4).isEmpty());
  });
}

}  // namespace
