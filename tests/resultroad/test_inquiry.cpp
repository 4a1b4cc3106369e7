/*
 * Drives the patient picker (frmResultMaster) and the results list (frmResultsFile) through
 * shell::open and checks the map each one hands back. Each test first registers a script with
 * modal, which acts on the dialog once it is shown and returns its result code, and then makes the
 * call that shows it. The fixture records the statements sent to the database, so a test can
 * compare the search arguments as well as the choice. Later tests chain both pickers through
 * ModFunc::PickResult and RetrieveResult, and check that each choice sets the global form-type
 * values and opens the right result window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/ui/LazyRows.h"
#include "platform/ui/ListGrid.h"
#include "results/road/frmResultMaster.h"
#include "results/road/frmResultsFile.h"
#include "shell/ModFunc.h"
#include "tests/resultroad/RoadFixture.h"
#include "tests/support/ReadToEnd.h"
#include "ui_frmResultMaster.h"
#include "ui_frmResultsFile.h"

using namespace road_test;

namespace {

// Helpers that open the two pickers and drive their widgets; the database and script state come
// from RoadTest.
class Inquiry : public RoadTest {
 protected:
  // Opens the picker with no arguments; the map it returns holds Valid, ResultCode and RecordName.
  static QVariantMap pickPatient() { return shell::open(QStringLiteral("frmResultMaster")).toMap(); }
  // The passed name is what the list shows in lblName, and HospNum selects whose results are
  // listed.
  static QVariantMap pickResult(const QString& hospNum, const QString& name = QStringLiteral("A PATIENT")) {
    return shell::open(QStringLiteral("frmResultsFile"), {{"HospNum", hospNum}, {"PatientName", name}}).toMap();
  }
  // In the patient picker: types `text` into the search box and presses Enter.
  static void searchFor(frmResultMaster* w, const QString& text) {
    // The box is cleared first so that keyClicks types into an empty box; otherwise a second
    // search would send the earlier text with the new text appended.
    w->ui->txtSearch->clear();
    QTest::keyClicks(w->ui->txtSearch, text);
    QTest::keyClick(w->ui->txtSearch, Qt::Key_Return);
  }
  // Enter on the grid acts as Select does.
  static void enterOnList(QTableWidget* grid) { QTest::keyClick(grid, Qt::Key_Return); }
  // Returns the argument list of each recorded spOB_ResultMaster call, in the order sent, for
  // example {"1", "WC", "AQU"}.
  QList<QVariantList> searchesSent() const {
    QList<QVariantList> out;
    // matching filters the recorder by procedure name.
    for (const auto& st : db->rec->matching(QStringLiteral("spOB_ResultMaster"))) out << st.values();
    return out;
  }
};

// ---- The patient picker ----

TEST_F(Inquiry, PatientSearchSendsTheTrimmedUpperCasedTextAndHandsBackThePatient) {
  modal(QStringLiteral("frmResultMaster"), [this](QDialog* d) {
    auto* w = static_cast<frmResultMaster*>(d);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Result Inquiry"));
    EXPECT_EQ(w->ui->lblTitle->text(), QStringLiteral("Result Master File    "));
    EXPECT_EQ(w->ui->cmbSearch->currentText(), QStringLiteral("Last Name"));
    EXPECT_FALSE(w->ui->cmdSelect->isEnabled());
    searchFor(w, QStringLiteral("  aqu "));
    // The box shows the text upper-cased but untrimmed; the trimming shows only in the sent
    // argument "AQU" checked below.
    EXPECT_EQ(w->ui->txtSearch->text(), QStringLiteral("  AQU "));
    // Column 2 holds the last names; column 1 holds the number handed back as ResultCode.
    EXPECT_EQ(columnTexts(w->ui->grdTable, 2), (QStringList{"AQUILINO", "AQUINO"}));
    EXPECT_TRUE(w->ui->cmdSelect->isEnabled());
    // A second search that finds nobody leaves the patients listed and selectable.
    searchFor(w, QStringLiteral("zz"));
    EXPECT_EQ(columnTexts(w->ui->grdTable, 2), (QStringList{"AQUILINO", "AQUINO"}));
    EXPECT_TRUE(w->ui->cmdSelect->isEnabled());
    // The row is found by its column-1 number, so the check does not depend on the order of the
    // rows.
    w->ui->grdTable->setCurrentCell(rowWith(w->ui->grdTable, 1, QStringLiteral("100002")), 2);
    enterOnList(w->ui->grdTable);
    EXPECT_FALSE(w->isLoaded()) << "Select closes the picker";
    return int(QDialog::Accepted);
  });
  const QVariantMap got = pickPatient();
  // The first argument is the search mode: "1" for the default Last Name. Index 0 sends "0", as
  // the next test shows.
  EXPECT_EQ(searchesSent(), (QList<QVariantList>{{"1", "WC", "AQU"}, {"1", "WC", "ZZ"}}));
  // No middle name: no trailing blank.
  EXPECT_EQ(got, (QVariantMap{{"Valid", true}, {"ResultCode", "100002"}, {"RecordName", "AQUILINO, ROSA"}}));
}

TEST_F(Inquiry, AdmissionNumberModeAndAFullName) {
  modal(QStringLiteral("frmResultMaster"), [](QDialog* d) {
    auto* w = static_cast<frmResultMaster*>(d);
    // Index 0 searches by admission number.
    w->ui->cmbSearch->setCurrentIndex(0);
    searchFor(w, QStringLiteral("2600101"));
    EXPECT_EQ(columnTexts(w->ui->grdTable, 1), QStringList{"100001"});
    // The signal is emitted directly, so the double-click path on row 0 selects without a real
    // mouse event.
    emit w->ui->grdTable->cellDoubleClicked(0, 2);
    return int(QDialog::Accepted);
  });
  EXPECT_EQ(pickPatient(), (QVariantMap{{"Valid", true}, {"ResultCode", "100001"}, {"RecordName", "AQUINO, LORNA DIAZ"}}));
  EXPECT_EQ(searchesSent(), (QList<QVariantList>{{"0", "WC", "2600101"}}));
}

TEST_F(Inquiry, EachShowingStartsEmptyAndOnlyItsOwnChoiceCounts) {
  // A first showing picks a patient.
  modal(QStringLiteral("frmResultMaster"), [](QDialog* d) {
    auto* w = static_cast<frmResultMaster*>(d);
    searchFor(w, QStringLiteral("AQUINO"));
    w->ui->cmdSelect->click();
    return int(QDialog::Accepted);
  });
  // ASSERT stops the test here, because the second showing only means something after a valid
  // first choice.
  ASSERT_TRUE(pickPatient().value("Valid").toBool());

  // The next one opens empty; Down, Enter and double-click on the empty list do nothing,
  // and Esc closes it without a choice.
  modal(QStringLiteral("frmResultMaster"), [](QDialog* d) {
    auto* w = static_cast<frmResultMaster*>(d);
    EXPECT_EQ(w->ui->txtSearch->text(), QString());
    EXPECT_EQ(ui::listgrid::dataRows(w->ui->grdTable), 0);
    EXPECT_FALSE(w->ui->cmdSelect->isEnabled());
    EXPECT_EQ(w->ui->cmbSearch->currentText(), QStringLiteral("Last Name"));
    // With no rows, Down, Enter and a direct call of the Select slot must all leave the dialog
    // open.
    QTest::keyClick(w->ui->txtSearch, Qt::Key_Down);
    enterOnList(w->ui->grdTable);
    w->cmdSelect_Click();
    EXPECT_TRUE(w->isLoaded());
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isLoaded());
    return int(QDialog::Rejected);
  });
  // A rejected showing gives Valid false and empty strings, not the patient chosen in the first
  // showing.
  EXPECT_EQ(pickPatient(), (QVariantMap{{"Valid", false}, {"ResultCode", ""}, {"RecordName", ""}}));
}

// A common surname matches thousands of patients: the first screen shows at once and the rest
// is read while the window answers, every patient there to scroll to in the end.
TEST_F(Inquiry, ALongListShowsItsFirstScreenAtOnceAndEveryPatientOnceRead) {
  // Adds 1000 SANTOS patients with numbers 'X' || (10000 + i) for i from 1 to 1000, that is X10001
  // to X11000, each with a WC request, so one search matches all of them.
  db->sql(QStringLiteral(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
      "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) SELECT 'X' || (10000 + i), 'SANTOS', 'N' || (10000 + i) FROM n;"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
      "INSERT INTO RADIOLOGY..tbOBULRequest (HospNum, IDNum, RevenueID, ItemID, Status) "
      "SELECT 'X' || (10000 + i), 'O' || i, 'WC', 'WC001', 'P' FROM n;"));
  modal(QStringLiteral("frmResultMaster"), [](QDialog* d) {
    auto* w = static_cast<frmResultMaster*>(d);
    QTableWidget* grid = w->ui->grdTable;
    searchFor(w, QStringLiteral("santos"));
    // Right after Enter only kFirstRows rows are in the grid; the remaining ones arrive later.
    EXPECT_EQ(ui::listgrid::dataRows(grid), ui::LazyRows::kFirstRows) << "the first screen, before the rest is read";
    EXPECT_TRUE(w->ui->cmdSelect->isEnabled());
    // The count below is taken only after readToEnd, so it covers every row and not just the first
    // screen.
    testing_support::readToEnd(grid);
    const QStringList numbers = columnTexts(grid, 1);
    EXPECT_EQ(numbers.size(), 1000);
    // The first and last numbers confirm the rows come in hospital-number order, with none missing
    // at either end.
    EXPECT_EQ(numbers.value(0), QStringLiteral("X10001"));
    EXPECT_EQ(numbers.value(999), QStringLiteral("X11000"));
    return int(QDialog::Rejected);
  });
  // The call shows the picker so that the script runs; its result is not needed.
  pickPatient();
}

// ---- The results list ----

TEST_F(Inquiry, TheResultsListHandsBackTheRequestAndItsStoredFormType) {
  // Registers one script for the results list that selects the row of requestNum. It must run
  // before the pickResult that shows the list.
  auto choose = [this](const QString& requestNum) {
    modal(QStringLiteral("frmResultsFile"), [requestNum](QDialog* d) {
      auto* w = static_cast<frmResultsFile*>(d);
      EXPECT_EQ(w->ui->lblName->text(), QStringLiteral("AQUINO, LORNA DIAZ"));
      EXPECT_EQ(w->ui->lblTitle->text(), QStringLiteral("Patient's Results File    "));
      // The patient's results of this department only; the request number is hidden.
      EXPECT_EQ(columnTexts(w->ui->grdTable, 1), (QStringList{"35002", "35001"}));
      EXPECT_TRUE(w->ui->grdTable->isColumnHidden(1));
      // Column 9 is where the handed-back FormType is read from.
      EXPECT_EQ(w->ui->grdTable->horizontalHeaderItem(9)->text(), QStringLiteral("FormType"));
      EXPECT_TRUE(w->ui->cmdSelect->isEnabled());
      w->ui->grdTable->setCurrentCell(rowWith(w->ui->grdTable, 1, requestNum), 2);
      w->ui->cmdSelect->click();
      return int(QDialog::Accepted);
    });
  };
  choose(QStringLiteral("35001"));
  EXPECT_EQ(pickResult("100001", "AQUINO, LORNA DIAZ"), (QVariantMap{{"Valid", true}, {"ResultCode", "35001"}, {"FormType", "O"}}));
  // Selecting also sets the global gstrSelectedFormType to the same value.
  EXPECT_EQ(Globals::gstrSelectedFormType, QStringLiteral("O"));
  // The results search receives the hospital number and the department code "WC".
  EXPECT_EQ(db->rec->matching(QStringLiteral("spOB_ResultFile")).value(0).values(), (QVariantList{"100001", "WC"}));

  // A result stored without a form type gives an empty one.
  choose(QStringLiteral("35002"));
  EXPECT_EQ(pickResult("100001", "AQUINO, LORNA DIAZ"), (QVariantMap{{"Valid", true}, {"ResultCode", "35002"}, {"FormType", ""}}));
  EXPECT_EQ(Globals::gstrSelectedFormType, QString());
}

TEST_F(Inquiry, APatientWithoutResultsCanOnlyClose) {
  // The global is seeded so that the handed-back FormType can be seen to keep its earlier value
  // when nothing is chosen.
  Globals::gstrSelectedFormType = QStringLiteral("PREV");
  modal(QStringLiteral("frmResultsFile"), [](QDialog* d) {
    auto* w = static_cast<frmResultsFile*>(d);
    EXPECT_EQ(ui::listgrid::dataRows(w->ui->grdTable), 0);
    EXPECT_FALSE(w->ui->cmdSelect->isEnabled());
    // A double-click on a row that does not exist must select nothing.
    emit w->ui->grdTable->cellDoubleClicked(0, 1);
    enterOnList(w->ui->grdTable);
    w->cmdSelect_Click();
    EXPECT_TRUE(w->isLoaded());
    w->ui->cmdClose->click();
    return int(QDialog::Rejected);
  });
  // FormType is "PREV", the seeded global, while ResultCode is empty.
  EXPECT_EQ(pickResult("100003"), (QVariantMap{{"Valid", false}, {"ResultCode", ""}, {"FormType", "PREV"}}));
}

// ---- The two chained, and the whole inquiry ----

TEST_F(Inquiry, PickResultChainsThePickersAndAClosedSecondShowingGivesNothing) {
  // PickResult shows the picker and then the results list, so both scripts are queued in that
  // order.
  modal(QStringLiteral("frmResultMaster"), [](QDialog* d) {
    auto* w = static_cast<frmResultMaster*>(d);
    searchFor(w, QStringLiteral("aquino"));
    w->ui->cmdSelect->click();
    return int(QDialog::Accepted);
  });
  modal(QStringLiteral("frmResultsFile"), [](QDialog* d) {
    auto* w = static_cast<frmResultsFile*>(d);
    EXPECT_EQ(w->ui->lblName->text(), QStringLiteral("AQUINO, LORNA DIAZ"));
    w->ui->grdTable->setCurrentCell(rowWith(w->ui->grdTable, 1, QStringLiteral("35001")), 2);
    w->ui->cmdSelect->click();
    return int(QDialog::Accepted);
  });
  // PickResult returns the chosen request number.
  EXPECT_EQ(ModFunc::PickResult(), QStringLiteral("35001"));

  // Again, closing the results list this time: an earlier choice is not handed back.
  modal(QStringLiteral("frmResultsFile"), [](QDialog* d) {
    // Escape rejects the results list.
    QTest::keyClick(d, Qt::Key_Escape);
    return int(QDialog::Rejected);
  });
  // The earlier choice of 35001 is not returned again.
  EXPECT_EQ(ModFunc::PickResult(), QString());
}

TEST_F(Inquiry, TheInquiryOpensTheResultWindowOfThePickedResult) {
  QList<QVariantMap> obstetrics, transvaginal;
  // Registers result windows by form type: frmObstetrics for O and P, and frmTVS for T. Each one
  // appends the arguments it was opened with.
  fake().addResultWindow(QStringLiteral("frmObstetrics"), {QStringLiteral("O"), QStringLiteral("P")},
                         [&](const QVariantMap& a) { obstetrics << a; });
  fake().addResultWindow(QStringLiteral("frmTVS"), {QStringLiteral("T")},
                         [&](const QVariantMap& a) { transvaginal << a; });
  // Gives examination WC005 the format T. That is how request 35002, stored with no form type,
  // reaches frmTVS.
  db->sql(QStringLiteral("INSERT INTO RADIOLOGY..tbRadioExamFormFormats VALUES ('WC', 'WC005', 'T');"));
  // Queues one full pick, the patient first and then the request.
  auto pick = [this](const QString& requestNum) {
    modal(QStringLiteral("frmResultMaster"), [](QDialog* d) {
      auto* w = static_cast<frmResultMaster*>(d);
      searchFor(w, QStringLiteral("AQUINO"));
      w->ui->cmdSelect->click();
      return int(QDialog::Accepted);
    });
    modal(QStringLiteral("frmResultsFile"), [requestNum](QDialog* d) {
      auto* w = static_cast<frmResultsFile*>(d);
      w->ui->grdTable->setCurrentCell(rowWith(w->ui->grdTable, 1, requestNum), 2);
      w->ui->cmdSelect->click();
      return int(QDialog::Accepted);
    });
  };
  pick(QStringLiteral("35001"));
  // RetrieveResult opens the window that matches the picked result's form type, passing
  // ResultRequestNum.
  shell::open(QStringLiteral("RetrieveResult"));
  EXPECT_EQ(obstetrics, (QList<QVariantMap>{{{"ResultRequestNum", "35001"}}}));
  // Stored without a form type: the examination's format decides.
  pick(QStringLiteral("35002"));
  shell::open(QStringLiteral("RetrieveResult"));
  EXPECT_EQ(transvaginal, (QList<QVariantMap>{{{"ResultRequestNum", "35002"}}}));
  // When the form type comes from the examination's format, gstrFormType is left empty.
  EXPECT_EQ(Globals::gstrFormType, QString());
}

// ---- The doctor list of the code search component, as the result windows use it ----

TEST_F(Inquiry, TheDoctorListHandsBackTheChosenDoctorOrNothing) {
  clsQuillon& q = *Globals::gobjQuillon;
  // A stored code is taken at once.
  ASSERT_TRUE(q.SearchListing(QStringLiteral("D002"), clsQuillon::Doctors));
  EXPECT_EQ(q.DoctorRecord.ResultCode, QStringLiteral("D002"));
  EXPECT_EQ(q.DoctorRecord.FirstName + ' ' + q.DoctorRecord.MiddleName + ' ' + q.DoctorRecord.LastName,
            QStringLiteral("CARLOS AQUINO MENDOZA"));
  // An empty criterion opens the list; leaving it changes nothing.
  modal(QStringLiteral("frmPickList"), [](QDialog*) { return int(QDialog::Rejected); });
  // An empty criterion shows frmPickList. When it is rejected the call returns false and
  // DoctorRecord keeps D002.
  EXPECT_FALSE(q.SearchListing(QString(), clsQuillon::Doctors));
  EXPECT_EQ(q.DoctorRecord.ResultCode, QStringLiteral("D002"));
  EXPECT_EQ(script->modalsShown, QStringList{"frmPickList"});
}

}  // namespace
