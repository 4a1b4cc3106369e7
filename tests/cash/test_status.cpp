/*
 * Drives the assessment-status window, which lists assessments newest first and lets Revoke
 * (button, Enter or double-click) and Reprint act on the current row. The fixture helpers
 * status(), choose() and listed() all read grid column 5, the assessment number, and skip grid row
 * 0, the header. Each test seeds or changes tbCashAssessment rows, acts on the window, then checks
 * the scripted message texts, the recorded stored-procedure calls, the rows left in the table and
 * any print previews.
 */
#include <gtest/gtest.h>

#include <QAction>

#include "cash/assessment/frmAssessStatus.h"
#include "shell/UserRights.h"
#include "shell/frmMain.h"
#include "tests/cash/AssessmentFixture.h"
#include "ui_frmAssessStatus.h"

using namespace testing_support;
using cash::assessment::frmAssessStatus;

namespace {

// Each helper goes through frmAssessStatus::instance(), so within one test they all act on the
// same window, including its search text and current row.
class AssessmentStatus : public AssessmentTest {
 protected:
  // Loads the window before showing it, so the grid is already filled when a test reads it.
  frmAssessStatus& status() {
    auto& w = frmAssessStatus::instance();
    w.ensureLoaded();
    showActive(&w);
    return w;
  }
  // Makes the row of assessment `number` current, as a click on it does.
  static void choose(frmAssessStatus& w, const QString& number) {
    ui::FlexGrid* g = w.ui->grdTable;
    // Grid row 0 is the header, but clickCell counts data rows from 0, hence r - 1: a number found
    // in grid row 3 clicks data row 2, column 1.
    for (int r = 1; r < g->rows(); ++r)
      if (g->textMatrix(r, 5) == number) {
        clickCell(g, r - 1, 1);
        return;
      }
    // Reached only when no data row carries the number; the test is marked failed but goes on, so
    // later checks act on whatever row was already current.
    ADD_FAILURE() << number.toStdString() << " is not listed";
  }
  // Numbers in display order with the header row skipped; an empty grid gives an empty list.
  QStringList listed(frmAssessStatus& w) {
    QStringList out;
    for (int r = 1; r < w.ui->grdTable->rows(); ++r) out << w.ui->grdTable->textMatrix(r, 5);
    return out;
  }
};

// Opens the window from the mnuReportAssess menu action, which is enabled first because Qt ignores
// trigger() on a disabled action.
TEST_F(AssessmentStatus, ListsFromTheMenuAndRevokesOnlyWhatIsNotPaid) {
  frmMain& m = frmMain::instance();
  auto* menu = qobject_cast<QAction*>(UserRights::command(m, QStringLiteral("mnuReportAssess")));
  ASSERT_NE(menu, nullptr);
  menu->setEnabled(true);
  // drive() runs the trigger lambda and then the callback once frmAssessStatus is shown; its
  // result is kept as `opened` and asserted after the callback's checks.
  const bool opened = script->drive(
      QStringLiteral("frmAssessStatus"), shownActive<frmAssessStatus>([&](frmAssessStatus& w) {
        ui::FlexGrid* g = w.ui->grdTable;
        EXPECT_EQ(listed(w), (QStringList{"WC43", "WC42", "WC56", "WC41", "WC55"})) << "newest first";
        EXPECT_EQ(g->colWidth(1), 0);
        EXPECT_EQ(g->colWidth(2), ui::tw(4000) * 15);
        EXPECT_EQ(g->textMatrix(1, 7), QStringLiteral("12/12/2026"));

        // A paid assessment: nothing happens and nothing is said.
        choose(w, QStringLiteral("WC56"));
        // Revoke stays enabled for a paid assessment; the refusal happens inside the click, which
        // asks no question and leaves both of its rows.
        ASSERT_TRUE(w.ui->cmdRevoke->isEnabled());
        w.ui->cmdRevoke->click();
        EXPECT_TRUE(script->messages.isEmpty());
        EXPECT_EQ(assessmentRows(QStringLiteral("WC56")), 2);

        // An unpaid one, after the question.
        choose(w, QStringLiteral("WC55"));
        // answer() sets the reply for the next message box; after No, neither row is deleted and
        // no revoke call is sent, which is why spAssess_Revoke is recorded only once below.
        script->answer(QMessageBox::No);
        w.ui->cmdRevoke->click();
        EXPECT_EQ(assessmentRows(QStringLiteral("WC55")), 2) << "No sends nothing";
        // Filtering by name and choosing again shows that a row picked in a filtered list is the
        // one revoked.
        typeInto(w.ui->txtSearch, QStringLiteral("OCAMPO"));
        choose(w, QStringLiteral("WC55"));
        script->answer(QMessageBox::Yes);
        QTest::keyClick(g, Qt::Key_Return);  // Enter in the list revokes too
        EXPECT_EQ(assessmentRows(QStringLiteral("WC55")), 0);
        EXPECT_EQ(listed(w), (QStringList{"WC43", "WC42", "WC56", "WC41"})) << "the whole list again, whatever was searched";
        EXPECT_EQ(w.ui->txtSearch->text(), QStringLiteral("OCAMPO"));
        w.ui->cmdClose->click();
      }),
      [&] { menu->trigger(); });
  ASSERT_TRUE(opened);
  // Three texts: the question on each of the two attempts on the unpaid assessment, then one
  // confirmation after Yes; the paid one raised none.
  EXPECT_EQ(script->texts(), (QStringList{QStringLiteral("Are you sure to revoke the assessment entry?"),
                                          QStringLiteral("Are you sure to revoke the assessment entry?"),
                                          QStringLiteral("Assessment has been revoked.")}));
  const auto revoke = calls(QStringLiteral("spAssess_Revoke"));
  ASSERT_EQ(revoke.size(), 1);
  // The single revoke carries the assessment's HospNum, its number and its RevenueID, in that
  // order.
  EXPECT_EQ(texts(revoke[0]), (QStringList{"W1002", "WC55", "WC"}));
}

// The first line looks unpaid, but the assessment has a paid line: the revoke itself refuses,
// and says that nothing was saved.
TEST_F(AssessmentStatus, ARevokeThatFindsNothingToRevokeSavesNothing) {
  const QString notSaved = QStringLiteral(
      "Nothing was saved: this record was deleted or changed since it was loaded, perhaps at another workstation.");
  // Two lines of one assessment: the first has a NULL ORNumber and the second has one, so the list
  // row reads as unpaid while the assessment as a whole is not.
  db->sql(QStringLiteral(
      "INSERT INTO BILLING..tbCashAssessment (RefNum, PatientName, TransDate, HospNum, RevenueID, ItemID, Amount, ORNumber) "
      "VALUES ('WC60', 'RAMOS, ANA', '2026-12-12', 'W1001', 'WC', 'WC001', 1200, NULL), "
      "('WC60', 'RAMOS, ANA', '2026-12-12', 'W1001', 'WC', 'WC002', 1500, 'OR104600')"));
  frmAssessStatus& w = status();
  choose(w, QStringLiteral("WC60"));
  script->answer(QMessageBox::Yes);
  w.ui->cmdRevoke->click();
  EXPECT_EQ(script->texts(), (QStringList{QStringLiteral("Are you sure to revoke the assessment entry?"), notSaved}))
      << "not reported as revoked";
  // Both lines remain, matching the not-saved message.
  EXPECT_EQ(assessmentRows(QStringLiteral("WC60")), 2);
}

TEST_F(AssessmentStatus, ReprintRebuildsTheSlipFromTheStoredLines) {
  // A third line for WC55 with quantity 0 and amount 40 joins the fixture's two, so the reprint
  // dumps three lines.
  db->sql(QStringLiteral("INSERT INTO BILLING..tbCashAssessment (RefNum, PatientName, TransDate, DeptCode, HospNum, IDNum, "
                         "RevenueID, ItemID, Quantity, Amount) VALUES ('WC55', 'OCAMPO, GRACE SANTOS', '2026-12-11', 'CS', "
                         "'W1002', 'CASH', 'WC', '1002', 0, 40)"));
  frmAssessStatus& w = status();
  choose(w, QStringLiteral("WC55"));
  w.ui->cmdReprint->click();
  EXPECT_TRUE(script->messages.isEmpty()) << script->texts().join(QLatin1Char('\n')).toStdString();
  const auto dumps = calls(QStringLiteral("spGlobal_DumpChargeSlip"));
  ASSERT_EQ(dumps.size(), 3);
  // Each dump lists code, description, quantity, unit price and amount, then two further values
  // that are the same on every line here.
  EXPECT_EQ(texts(dumps[0]), (QStringList{"WC001", "OB ULTRASOUND (PELVIC)", "1", "1200", "1200", "9001", ""}));
  EXPECT_EQ(texts(dumps[1]), (QStringList{"1001", "ULTRASOUND GEL 250ML", "1", "102", "102", "9001", ""}));
  EXPECT_EQ(texts(dumps[2]), (QStringList{"1002", "PROBE COVER, STERILE", "0", "", "40", "9001", ""}))
      << "a line without a quantity has no unit price";
  ASSERT_EQ(previews.size(), 1);
  // The slip total 1,342.00 is the three amounts added: 1200 + 102 + 40.
  for (const QString& part : {QStringLiteral("WC55"), QStringLiteral("CASH"), QStringLiteral("OCAMPO, GRACE SANTOS"),
                              QStringLiteral("OB ULTRASOUND (PELVIC)"), QStringLiteral("1,342.00")})
    EXPECT_TRUE(previews[0].pdf.contains(part)) << qPrintable(part) << "\n" << qPrintable(previews[0].pdf);

  // A halved amount: the price is the amount divided by the quantity, in plain digits.
  db->rec->clear();
  db->sql(QStringLiteral("UPDATE BILLING..tbCashAssessment SET Quantity = 2, Amount = 300 WHERE RefNum = 'WC55' AND ItemID = 'WC001'"));
  w.ui->cmdReprint->click();
  // calls() sees only the second reprint's dumps because the recorder was cleared before the
  // UPDATE; mid(2, 3) takes quantity, unit price and amount.
  const auto again = calls(QStringLiteral("spGlobal_DumpChargeSlip"));
  ASSERT_FALSE(again.isEmpty());
  EXPECT_EQ(texts(again[0]).mid(2, 3), (QStringList{"2", "150", "300"}));
}

// The list worked from the keyboard: Down and Up move its current row, and Reprint and Enter
// (revoke) act on the row shown current.
TEST_F(AssessmentStatus, TheArrowKeysMoveThroughTheListAndTheButtonsTakeTheRowShown) {
  frmAssessStatus& w = status();
  ui::FlexGrid* g = w.ui->grdTable;
  ASSERT_EQ(listed(w), (QStringList{"WC43", "WC42", "WC56", "WC41", "WC55"}));
  g->setFocus(Qt::TabFocusReason);
  // The current row starts at the first listed row; three Downs and one Up are a net two rows
  // down, from grid row 1 (WC43) to row 3 (WC56).
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) QTest::keyClick(g, key);
  EXPECT_EQ(g->textMatrix(g->row(), 5), QStringLiteral("WC56"));
  w.ui->cmdReprint->click();
  ASSERT_EQ(previews.size(), 1);
  EXPECT_TRUE(previews[0].pdf.contains(QStringLiteral("WC56"))) << qPrintable(previews[0].pdf);

  // Two more Downs reach row 5, WC55, the last row; Enter then revokes it once Yes is answered.
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down}) QTest::keyClick(g, key);
  script->answer(QMessageBox::Yes);
  QTest::keyClick(g, Qt::Key_Return);
  EXPECT_EQ(texts(calls(QStringLiteral("spAssess_Revoke")).value(0)), (QStringList{"W1002", "WC55", "WC"}));
}

TEST_F(AssessmentStatus, SearchingAndAnEmptyList) {
  frmAssessStatus& w = status();
  db->rec->clear();
  typeInto(w.ui->txtSearch, QStringLiteral("cas"));
  // typeInto sends one key per character and each key reruns the search, so three letters make
  // three calls; the recorder was cleared just before, so no earlier search is counted.
  EXPECT_EQ(calls(QStringLiteral("spMRI_AssessmentStatus_Search")).size(), 3) << "one search per key";
  EXPECT_EQ(listed(w), QStringList{"WC56"}) << "the name is matched as typed, in any case";
  w.ui->txtSearch->clear();
  // Clearing the box searches once more, with an empty second parameter, which brings back all
  // five rows.
  EXPECT_EQ(calls(QStringLiteral("spMRI_AssessmentStatus_Search")).last().value(1).toString(), QString());
  EXPECT_EQ(listed(w).size(), 5);

  typeInto(w.ui->txtSearch, QStringLiteral("ZZ"));
  ASSERT_TRUE(listed(w).isEmpty());
  // Cleared after the ZZ search so that any statement sent by the two clicks on the empty list
  // would show up.
  db->rec->clear();
  w.ui->cmdRevoke->click();
  w.ui->cmdReprint->click();
  EXPECT_TRUE(script->messages.isEmpty());
  EXPECT_TRUE(db->rec->statements().isEmpty()) << "an empty list offers nothing to revoke or reprint";
  EXPECT_TRUE(previews.isEmpty());
}

TEST_F(AssessmentStatus, ARowWithoutADateCannotBeRevoked) {
  // An assessment whose TransDate is NULL.
  db->sql(QStringLiteral("INSERT INTO BILLING..tbCashAssessment (RefNum, PatientName, TransDate, HospNum, RevenueID, ItemID) "
                         "VALUES ('WC61', 'UNDATED', NULL, 'W1003', 'WC', 'WC001')"));
  frmAssessStatus& w = status();
  choose(w, QStringLiteral("WC61"));
  EXPECT_FALSE(w.ui->cmdRevoke->isEnabled());
  EXPECT_TRUE(w.ui->cmdReprint->isEnabled());
  db->rec->clear();
  // The double-click aims at the centre of the current item, the undated row chosen above.
  QTest::mouseDClick(w.ui->grdTable->viewport(), Qt::LeftButton, {},
                     w.ui->grdTable->visualItemRect(w.ui->grdTable->currentItem()).center());
  EXPECT_TRUE(calls(QStringLiteral("tbcashassessment")).isEmpty()) << "a double-click revokes only while Revoke works";
  // Choosing a dated row enables Revoke again, so its state follows the current row.
  choose(w, QStringLiteral("WC55"));
  EXPECT_TRUE(w.ui->cmdRevoke->isEnabled());
}

}  // namespace
