/*
 * Drives the request windows' charge grid with keystrokes and clicks, then checks the cells, the
 * running total, where the floating editor sits and which messages were shown. Each test opens the
 * in-patient or out-patient window through the GridTest fixture and types department and item
 * codes into the editor. It reads cells back with at() and the editor's place with editorAt(),
 * which gives "row,col" or "hidden". Modal dialogs are answered by handlers registered on script
 * before the keystroke that opens them. Statements are counted, or made to fail, through db->rec.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "components/search/PickList.h"
#include "requests/RequestCommon.h"
#include "requests/frmPF.h"
#include "shell/Globals.h"
#include "shell/Openers.h"
#include "tests/requests/GridFixture.h"

using namespace testing_support;
using requests::Col;

namespace {

// Adds helpers for answering the fee prompt, counting database statements and replacing the
// editor's text.
class ChargeGridTest : public GridTest {
 protected:
  // The fee prompt answers with `fees` in order.
  void feePrompt(QStringList fees) {
    // Register this before the keystroke that opens frmPF. The handler types each fee and presses
    // Return, and it stops as soon as the prompt unloads, so later fees are never typed. For
    // example, {"15OO", "1500"} first gives a value with letter O's, which the prompt refuses
    // while staying open, and then a valid 1500, which closes it.
    script->onModal(QStringLiteral("frmPF"), [fees](QDialog* d) mutable {
      auto& pf = static_cast<requests::frmPF&>(*d);
      for (const QString& fee : fees) {
        pf.ui->Text1->setText(fee);
        QTest::keyClick(pf.ui->Text1, Qt::Key_Return);
        // isLoaded() turning false means the prompt took the fee and closed.
        if (!pf.isLoaded()) break;
      }
      // The dialog's result becomes the outcome of the modal call.
      return d->result();
    });
  }
  // Counts the recorded statements whose text matches name, so a test can show whether a step ran
  // at all.
  int statementsTo(const QString& name) { return db->rec->matching(name).size(); }
  // Selects what the editor holds (Ctrl+A) and types over it.
  void retype(const QString& text) {
    // Without selecting first, the typed text would be appended to what the editor already holds.
    QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier);
    typeEnter(text);
  }
};

TEST_F(ChargeGridTest, SetUpShowsOneEmptyLineAndTheLegend) {
  // Deactivates every revenue code except SN, so the department legend has a single visible label.
  db->sql(QStringLiteral("UPDATE BUILD_FILE..tbCoRevenueCode SET OBActive = 'N' WHERE RevenueID <> 'SN'"));
  auto& w = inPatient();
  EXPECT_EQ(grid()->rows(), 2);
  EXPECT_EQ(grid()->cols(), 21);
  EXPECT_EQ(grid()->textMatrix(0, 3), QStringLiteral("Exam"));
  EXPECT_EQ(grid()->textMatrix(0, 20), QStringLiteral("inventory code"));
  // The index is zero-based, so 9 - 1 is the ninth column.
  EXPECT_TRUE(grid()->isColumnHidden(9 - 1)) << "Can Edit? is hidden";
  EXPECT_EQ(w.lblDept[0]->text(), QStringLiteral("SN-Readers Fee"));
  EXPECT_TRUE(w.lblDept[0]->isVisible());
  EXPECT_FALSE(w.lblDept[1]->isVisible());
  EXPECT_FALSE(w.lblDept[2]->isVisible());
  // The editor stays hidden until a cell is entered.
  EXPECT_EQ(editorAt(), QStringLiteral("hidden"));

  // Entering the Code cell of the empty line fills its Department.
  click(1, 2);
  EXPECT_EQ(editorAt(), QStringLiteral("1,2"));
  EXPECT_EQ(at(1, Col::Department), QStringLiteral("WC"));
  // The editor lies over the cell and has the focus.
  const QRect cell = grid()->cellRect();
  // The editor is a child of Frame2, so the cell's rectangle is mapped from grid coordinates into
  // Frame2 before comparing.
  EXPECT_EQ(editor()->geometry(), QRect(grid()->mapTo(w.Frame2, cell.topLeft()), cell.size()));
  EXPECT_TRUE(editor()->hasFocus());

  // Out-patient headings and a second set-up that cuts back to one line.
  auto& o = outPatient();
  EXPECT_EQ(grid()->textMatrix(0, 7), QStringLiteral("Classifiction"));
  // The out-patient grid leaves column 12's heading empty.
  EXPECT_EQ(grid()->textMatrix(0, 12), QString());
  EXPECT_EQ(o.lblDept.size(), 2);
  grid()->setRows(5);
  grid()->setTextMatrix(1, 2, QStringLiteral("KEPT"));
  charges().InitChargeGrid();
  // Two rows are the heading row and one line.
  EXPECT_EQ(grid()->rows(), 2);
  EXPECT_EQ(grid()->textMatrix(1, 2), QStringLiteral("KEPT"));
}

TEST_F(ChargeGridTest, InPatientTypesAnExaminationLine) {
  inPatient();
  focusGrid();
  EXPECT_EQ(editorAt(), QStringLiteral("1,1")) << "the grid taking the focus opens the editor";
  EXPECT_EQ(editor()->text(), QStringLiteral("WC"));

  typeEnter(QStringLiteral("wc"));
  EXPECT_EQ(at(1, Col::Department), QStringLiteral("WC"));
  EXPECT_EQ(at(1, Col::Name), QStringLiteral("Womens Care Ultrasound"));
  EXPECT_EQ(editorAt(), QStringLiteral("1,2"));

  // type() sends keys without Enter, so this checks the cell while typing is still going on.
  type(QStringLiteral("wc001"));
  EXPECT_EQ(at(1, Col::Code), QStringLiteral("WC001")) << "typed letters are upper-cased into the cell";
  enter();
  EXPECT_EQ(at(1, Col::Name), QStringLiteral("OB ULTRASOUND (PELVIC)"));
  EXPECT_EQ(at(1, Col::Price), QStringLiteral("1200.00"));
  EXPECT_EQ(at(1, Col::Regular), QStringLiteral("1200.00"));
  EXPECT_EQ(at(1, Col::Portable), QStringLiteral("1300.00"));
  EXPECT_EQ(at(1, Col::EditFlag), QStringLiteral("N"));
  // After a valid item the editor skips Price (column 4) and lands on Quantity (column 5), which
  // is already 1, so the line is priced at once: 1 × 1200.00.
  EXPECT_EQ(editorAt(), QStringLiteral("1,5"));
  EXPECT_EQ(at(1, Col::Quantity), QStringLiteral("1"));
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("1200.00")) << "the quantity the editor opens on prices the line";
  EXPECT_EQ(total(), QStringLiteral("1200.00"));

  // 2 × 1200.00 = 2400.00. Enter on the last line's Quantity goes on past Amount because Can Edit?
  // is N.
  typeEnter(QStringLiteral("2"));
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("2400.00"));
  EXPECT_EQ(total(), QStringLiteral("2400.00"));
  EXPECT_EQ(grid()->rows(), 3) << "moving past the last line appends one";
  EXPECT_EQ(editorAt(), QStringLiteral("2,1"));
  EXPECT_EQ(at(2, Col::Department), QStringLiteral("WC"));

  // The same examination on the next line is refused, without the already-charged check.
  typeEnter(QStringLiteral("WC"));
  // Taken before the duplicate code so the check at the end can prove no already-charged check ran
  // for it.
  const int checks = statementsTo(QStringLiteral("sp_Check_CurrentCharges"));
  script->messages.clear();  // the demo's admission was charged WC001 before: line 1 was told so
  typeEnter(QStringLiteral("WC001"));
  // A duplicate examination gives two messages in order, the duplicate notice and then "Invalid
  // Code", and the Code cell is emptied.
  ASSERT_EQ(script->texts(), (QStringList{QStringLiteral("Exam already selected."), QStringLiteral("Invalid Code")}));
  EXPECT_EQ(script->messages[0].title, QStringLiteral("Assessment"));
  EXPECT_EQ(script->messages[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(at(2, Col::Code), QString());
  EXPECT_EQ(editorAt(), QStringLiteral("2,2"));
  EXPECT_EQ(editor()->text(), QString());
  EXPECT_EQ(statementsTo(QStringLiteral("sp_Check_CurrentCharges")), checks);
  EXPECT_EQ(total(), QStringLiteral("2400.00"));

  // An unknown code: the item list finds nothing to choose, and the line stays as it was.
  script->messages.clear();
  // No pick-list handler is registered, so the list opens and nothing is chosen.
  typeEnter(QStringLiteral("zzz"));
  EXPECT_TRUE(script->modalsShown.contains(QStringLiteral("frmPickList")));
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Invalid Code")});
  // The unknown code stays upper-cased in the cell, and the line keeps the department's name with
  // no price.
  EXPECT_EQ(at(2, Col::Code), QStringLiteral("ZZZ"));
  EXPECT_EQ(at(2, Col::Name), QStringLiteral("Womens Care Ultrasound"));
  EXPECT_EQ(at(2, Col::Price), QString());
  EXPECT_EQ(editorAt(), QStringLiteral("2,2"));

  // A second examination, quantity left at 1.
  retype(QStringLiteral("WC005"));
  EXPECT_EQ(editorAt(), QStringLiteral("2,5"));
  enter();
  // WC005 at quantity 1 gives 1600.00, and 2400.00 + 1600.00 = 4000.00.
  EXPECT_EQ(at(2, Col::Amount), QStringLiteral("1600.00"));
  EXPECT_EQ(total(), QStringLiteral("4000.00"));
  EXPECT_EQ(editorAt(), QStringLiteral("3,1"));
}

TEST_F(ChargeGridTest, InPatientDoctorsFeeIsAskedInThePrompt) {
  inPatient();
  focusGrid();
  typeEnter(QStringLiteral("sn"));
  EXPECT_EQ(at(1, Col::Name), QStringLiteral("Readers Fee"));
  // The fee prompt must be armed before D001 is entered, because entering D001 opens it.
  feePrompt({QStringLiteral("15OO"), QStringLiteral("1500")});
  typeEnter(QStringLiteral("d001"));
  // The only message comes from the refused first fee, which has letter O's, and it is shown
  // without an icon.
  ASSERT_EQ(script->texts(), QStringList{QStringLiteral("EnterNumeric Value")});
  EXPECT_EQ(script->messages[0].icon, ui::Icon::None);
  EXPECT_EQ(at(1, Col::Code), QStringLiteral("D001"));
  EXPECT_EQ(at(1, Col::Name), QStringLiteral("DR. SANTIAGO, ELENA"));
  EXPECT_EQ(at(1, Col::Quantity), QStringLiteral("1"));
  EXPECT_EQ(at(1, Col::Price), QStringLiteral("1500.00"));
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("1500.00"));
  EXPECT_EQ(total(), QStringLiteral("1500.00"));
  // The line goes straight to the next line's Department instead of stopping on Amount.
  EXPECT_EQ(editorAt(), QStringLiteral("2,1")) << "the fee line does not stop on its Amount";
  // Price (4) and Amount (6) are locked again and Quantity (5) is open, as before the prompt.
  EXPECT_TRUE(charges().ColumnLocked[4]);
  EXPECT_FALSE(charges().ColumnLocked[5]);
  EXPECT_TRUE(charges().ColumnLocked[6]) << "the locks are back as they were";
}

TEST_F(ChargeGridTest, TheFeePromptIsLeftOnlyWithAFee) {
  inPatient();
  focusGrid();
  typeEnter(QStringLiteral("SN"));
  bool asked = false;
  // Captures asked by reference so the test can tell afterwards whether the prompt was shown. The
  // checks inside run while the prompt is still modal.
  script->onModal(QStringLiteral("frmPF"), [&](QDialog* d) {
    auto& pf = static_cast<requests::frmPF&>(*d);
    asked = true;
    // The line shows its doctor while the fee is asked.
    EXPECT_EQ(at(1, Col::Code), QStringLiteral("D001"));
    EXPECT_EQ(at(1, Col::Name), QStringLiteral("DR. SANTIAGO, ELENA"));
    EXPECT_EQ(at(1, Col::Quantity), QStringLiteral("1"));
    EXPECT_EQ(at(1, Col::Price), QString());
    EXPECT_EQ(pf.findChildren<QPushButton*>(), QList<QPushButton*>{pf.ui->cmdOK}) << "OK is the only button";
    EXPECT_TRUE(pf.windowFlags() & Qt::FramelessWindowHint) << "no title bar, so no close box";
    // Escape, the window-manager close, close() and reject() are each tried, and the prompt must
    // stay loaded and visible after all of them.
    QTest::keyClick(pf.ui->Text1, Qt::Key_Escape);
    EXPECT_TRUE(pf.isLoaded()) << "Escape does not leave the prompt";
    // Nor does the window manager's close (what Alt+F4 sends).
    showActive(&pf);
    // A QCloseEvent sent straight to the dialog is what a window-manager close delivers, and the
    // prompt must ignore it.
    QCloseEvent close;
    QApplication::sendEvent(&pf, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_FALSE(pf.close());
    pf.reject();
    EXPECT_TRUE(pf.isLoaded());
    EXPECT_TRUE(pf.isVisible());
    // Only a numeric fee followed by Return unloads the prompt.
    pf.ui->Text1->setText(QStringLiteral("750"));
    QTest::keyClick(pf.ui->Text1, Qt::Key_Return);
    EXPECT_FALSE(pf.isLoaded());
    return d->result();
  });
  typeEnter(QStringLiteral("D001"));
  EXPECT_TRUE(asked);
  // A valid fee on the first try shows no message.
  EXPECT_TRUE(script->messages.isEmpty());
  EXPECT_EQ(at(1, Col::Price), QStringLiteral("750.00"));
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("750.00"));
  EXPECT_EQ(total(), QStringLiteral("750.00"));
  EXPECT_EQ(editorAt(), QStringLiteral("2,1"));

  // A doctor that is not found is an invalid code, and no fee is asked.
  asked = false;
  typeEnter(QStringLiteral("SN"));
  typeEnter(QStringLiteral("NOBODY"));
  EXPECT_FALSE(asked);
  ASSERT_EQ(script->texts(), QStringList{QStringLiteral("Invalid Code.")});
  EXPECT_EQ(script->messages[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(editorAt(), QStringLiteral("2,2"));
}

TEST_F(ChargeGridTest, SupplyLines) {
  // Gives CS a known upper-case name so the pick list's mixed-case title can be checked.
  db->sql(QStringLiteral("UPDATE BUILD_FILE..tbCoRevenueCode SET ItemName = 'CENTRAL SUPPLY ROOM' WHERE RevenueID = 'CS'"));
  inPatient();
  focusGrid();
  typeEnter(QStringLiteral("cs"));
  EXPECT_EQ(at(1, Col::Department), QStringLiteral("CS"));
  EXPECT_EQ(at(1, Col::Name), QStringLiteral("CENTRAL SUPPLY ROOM"));
  // Choosing a supply department fills the stock location and the inventory code from that
  // department.
  EXPECT_EQ(at(1, Col::LocationID), QStringLiteral("188"));
  EXPECT_EQ(at(1, Col::InventoryCode), QStringLiteral("CS"));

  // Digits go straight to the drug component.
  typeEnter(QStringLiteral("1001"));
  EXPECT_FALSE(script->modalsShown.contains(QStringLiteral("frmPickList")));
  EXPECT_EQ(at(1, Col::Name), QStringLiteral("ULTRASOUND GEL 250ML"));
  EXPECT_EQ(at(1, Col::Price), QStringLiteral("85.00"));
  EXPECT_EQ(editorAt(), QStringLiteral("1,5"));
  // 3 × 85.00 = 255.00.
  typeEnter(QStringLiteral("3"));
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("255.00"));
  EXPECT_EQ(total(), QStringLiteral("255.00"));

  // A name opens the supplies list, titled with the department's name in mixed case.
  typeEnter(QStringLiteral("CS"));
  QString title;
  // Records the list's title and picks its first row.
  script->onModal(QStringLiteral("frmPickList"), [&title](QDialog* d) {
    title = d->windowTitle();
    static_cast<components::PickList*>(d)->pick(0);
    return d->result();
  });
  // The first row for "gloves" is code 1003 at 12.00, and 10 × 12.00 = 120.00 is added to 255.00,
  // making 375.00.
  typeEnter(QStringLiteral("gloves"));
  EXPECT_EQ(title, QStringLiteral("Central Supply Room"));
  EXPECT_EQ(at(2, Col::Code), QStringLiteral("1003"));
  EXPECT_EQ(at(2, Col::Price), QStringLiteral("12.00"));
  typeEnter(QStringLiteral("10"));
  EXPECT_EQ(total(), QStringLiteral("375.00"));

  // The same supply again is taken; an unknown one is not.
  typeEnter(QStringLiteral("CS"));
  // A supply already on the grid is accepted again with no message, unlike a repeated examination.
  typeEnter(QStringLiteral("1001"));
  EXPECT_EQ(at(3, Col::Code), QStringLiteral("1001"));
  EXPECT_TRUE(script->messages.isEmpty());
  enter();
  typeEnter(QStringLiteral("CS"));
  typeEnter(QStringLiteral("9999"));
  // An unknown supply number is reported with an Information icon, and the editor stays on Code.
  ASSERT_EQ(script->texts(), QStringList{QStringLiteral("Supply not found on file.")});
  EXPECT_EQ(script->messages[0].icon, ui::Icon::Information);
  EXPECT_EQ(editorAt(), QStringLiteral("4,2"));

  // A department without a stock location: Enter on its Code does nothing at all.
  script->messages.clear();
  click(4, 1);
  typeEnter(QStringLiteral("XR"));
  EXPECT_EQ(at(4, Col::Name), QStringLiteral("X-Ray"));
  // XR has no stock location, so Enter on its Code shows nothing and the editor does not move.
  typeEnter(QStringLiteral("ANY"));
  EXPECT_TRUE(script->messages.isEmpty());
  EXPECT_EQ(editorAt(), QStringLiteral("4,2"));
}

TEST_F(ChargeGridTest, DepartmentLookUpKeepsTheItemAndRefusesUnknownCodes) {
  inPatient();
  focusGrid();
  typeEnter(QStringLiteral("WC"));
  typeEnter(QStringLiteral("WC003"));
  enter();
  click(1, 1);
  EXPECT_EQ(editor()->text(), QStringLiteral("WC"));
  // Changing the department after an item keeps the item's code, price and amount but takes the
  // new department's name and location.
  typeEnter(QStringLiteral("PH"));
  EXPECT_EQ(at(1, Col::Name), QStringLiteral("Pharmacy"));
  EXPECT_EQ(at(1, Col::Code), QStringLiteral("WC003"));
  EXPECT_EQ(at(1, Col::Price), QStringLiteral("1800.00"));
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("1800.00"));
  EXPECT_EQ(at(1, Col::LocationID), QStringLiteral("200"));

  // Clears the warning from the earlier charge so only the next message is checked.
  script->messages.clear();  // the demo's admission was charged WC003 before: the look-up said so
  click(1, 1);
  typeEnter(QStringLiteral("QQ"));
  // An unknown department keeps the typed text, writes no other cell and leaves the editor on
  // Department.
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Item does not exists.")});
  EXPECT_EQ(at(1, Col::Department), QStringLiteral("QQ"));
  EXPECT_EQ(at(1, Col::Name), QStringLiteral("Pharmacy")) << "the look-up wrote nothing";
  EXPECT_EQ(editorAt(), QStringLiteral("1,1"));
}

TEST_F(ChargeGridTest, KeyRulesOfTheColumns) {
  inPatient();
  focusGrid();
  typeEnter(QStringLiteral("WC"));
  typeEnter(QStringLiteral("wc006"));  // an examination whose price may be changed
  EXPECT_EQ(at(1, Col::EditFlag), QStringLiteral("Y"));
  // Keys other than digits, the point and the plus sign are dropped as they are typed: "a1b.5+c"
  // becomes "1.5+".
  type(QStringLiteral("a1b.5+c"));
  EXPECT_EQ(at(1, Col::Quantity), QStringLiteral("1.5+")) << "Quantity takes digits, the point and the plus sign";
  // Backspace removes the '+', and a space is accepted, leaving "1.5 ".
  key(Qt::Key_Backspace);
  type(QStringLiteral(" "));
  EXPECT_EQ(at(1, Col::Quantity), QStringLiteral("1.5 "));
  enter();
  // The quantity counts as 1.5 despite the trailing space.
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("2100.00"));
  // Can Edit? "Y": the editor stops on Amount, which takes any character.
  EXPECT_EQ(editorAt(), QStringLiteral("1,6"));
  // Amount accepts any text, the total follows the amount that was typed, and the leading number
  // 12.5 is shown as 12.50.
  typeEnter(QStringLiteral("12.5 pesos"));
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("12.50"));
  EXPECT_EQ(total(), QStringLiteral("12.50"));
  EXPECT_EQ(editorAt(), QStringLiteral("2,1"));

  // The rate is open, so its Price opens for typing; a fixed rate's Price does not.
  click(1, 4);
  EXPECT_EQ(editorAt(), QStringLiteral("1,4"));
  // Price drops the letter and keeps the digit.
  type(QStringLiteral("x9"));
  EXPECT_EQ(at(1, Col::Price), QStringLiteral("9"));
  click(2, 1);
  typeEnter(QStringLiteral("WC"));
  typeEnter(QStringLiteral("WC001"));
  // WC001 is a fixed rate, so clicking its Price leaves the editor hidden.
  click(2, 4);
  EXPECT_EQ(editorAt(), QStringLiteral("hidden"));
}

TEST_F(ChargeGridTest, AmountOpensForEveryLineAfterAnOpenRate) {
  // An examination whose price may be changed, then one at a fixed rate.
  auto openRateThenFixed = [this] {
    click(1, 1);
    typeEnter(QStringLiteral("WC"));
    typeEnter(QStringLiteral("WC006"));
    enter();
    EXPECT_EQ(editorAt(), QStringLiteral("1,6")) << "Can Edit? Y stops on Amount";
    enter();
    typeEnter(QStringLiteral("WC"));
    typeEnter(QStringLiteral("WC001"));
    enter();
    EXPECT_EQ(editorAt(), QStringLiteral("3,1")) << "a fixed rate goes on from Amount at once";
  };
  inPatient();
  openRateThenFixed();
  typeEnter(QStringLiteral("CS"));
  typeEnter(QStringLiteral("1002"));
  enter();
  EXPECT_EQ(editorAt(), QStringLiteral("4,1")) << "in-patient: only Can Edit? Y stops on Amount";

  outPatient();
  openRateThenFixed();
  typeEnter(QStringLiteral("SN"));
  typeEnter(QStringLiteral("D001"));
  // Out-patient, the doctor's fee is typed into Price, and Enter then leaves Quantity at 1.
  typeEnter(QStringLiteral("300"));
  enter();
  EXPECT_EQ(editorAt(), QStringLiteral("3,6")) << "out-patient: only Can Edit? N goes on";
  // The typed amount replaces the 300 that came from the fee.
  typeEnter(QStringLiteral("350"));
  EXPECT_EQ(at(3, Col::Amount), QStringLiteral("350.00"));
  EXPECT_EQ(editorAt(), QStringLiteral("4,1"));
}

TEST_F(ChargeGridTest, QuantityAndEscapeDifferBetweenTheWindows) {
  // In-patient: a quantity of 0 becomes 1; re-entering Quantity proposes 1 again, which the line takes.
  inPatient();
  focusGrid();
  typeEnter(QStringLiteral("WC"));
  typeEnter(QStringLiteral("WC002"));
  // In-patient, a quantity of 0 becomes 1, giving 1 × 1500.00.
  typeEnter(QStringLiteral("0"));
  EXPECT_EQ(at(1, Col::Quantity), QStringLiteral("1"));
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("1500.00"));
  click(1, 5);
  // 3 × 1500.00 = 4500.00.
  typeEnter(QStringLiteral("3"));
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("4500.00"));
  // Re-entering Quantity puts 1 back in the editor, and the line is repriced to that 1 without
  // Enter.
  click(1, 5);
  EXPECT_EQ(at(1, Col::Quantity), QStringLiteral("1"));
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("1500.00")) << "the line follows the 1 proposed at once";
  EXPECT_EQ(total(), QStringLiteral("1500.00"));
  // Escape keeps what was typed, and the editor opens again on the same cell.
  click(2, 2);
  type(QStringLiteral("WC00"));
  // In-patient, Escape keeps the typed text and leaves the editor open on the same cell.
  key(Qt::Key_Escape);
  EXPECT_EQ(at(2, Col::Code), QStringLiteral("WC00"));
  EXPECT_EQ(editorAt(), QStringLiteral("2,2"));
  EXPECT_EQ(editor()->text(), QStringLiteral("WC00"));

  // Out-patient: no zero rule, 0 stays and gives 0.00 and Enter moves on; Escape hides the editor.
  outPatient();
  click(1, 1);
  typeEnter(QStringLiteral("WC"));
  typeEnter(QStringLiteral("WC002"));
  EXPECT_EQ(editor()->text(), QStringLiteral("1"));
  script->messages.clear();
  // Out-patient, 0 is accepted silently and prices the line at 0.00.
  typeEnter(QStringLiteral("0"));
  EXPECT_TRUE(script->messages.isEmpty());
  EXPECT_EQ(at(1, Col::Quantity), QStringLiteral("0"));
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("0.00"));
  EXPECT_EQ(total(), QStringLiteral("0.00"));
  EXPECT_EQ(editorAt(), QStringLiteral("2,1"));
  click(1, 5);
  EXPECT_EQ(editor()->text(), QStringLiteral("0")) << "a quantity is kept when the cell is entered again";
  type(QStringLiteral("2"));
  // Out-patient, Escape hides the editor but keeps the quantity: 2 × 1500.00 = 3000.00.
  key(Qt::Key_Escape);
  EXPECT_EQ(editorAt(), QStringLiteral("hidden"));
  EXPECT_EQ(at(1, Col::Quantity), QStringLiteral("2"));
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("3000.00")) << "the line follows the quantity left with Escape";
  // With the editor hidden the arrows move in the grid, and the editor follows.
  QTest::keyClick(grid(), Qt::Key_Down);
  EXPECT_EQ(editorAt(), QStringLiteral("2,5"));
  EXPECT_EQ(editor()->text(), QStringLiteral("1"));
  key(Qt::Key_Escape);
  QTest::keyClick(grid(), Qt::Key_Up);
  EXPECT_EQ(editorAt(), QStringLiteral("1,5"));
  // Enter on a line that is not the last moves to the next line without appending one.
  enter();
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("3000.00"));
  EXPECT_EQ(editorAt(), QStringLiteral("2,1")) << "an earlier line goes on to the next line";
  EXPECT_EQ(grid()->rows(), 3) << "without appending";
}

TEST_F(ChargeGridTest, TheEditorFollowsItsCellInALongGrid) {
  auto& w = inPatient();
  // 201 rows are the heading row and 200 lines, each given a code and an amount of 1.00.
  grid()->setRows(201);
  for (int r = 1; r <= 200; ++r) {
    charges().setCell(r, Col::Code, QStringLiteral("X%1").arg(r));
    charges().setCell(r, Col::Amount, QStringLiteral("1.00"));
  }
  charges().EditCell(200, 5);
  EXPECT_EQ(editorAt(), QStringLiteral("200,5")) << "the last line is scrolled into sight";
  // True when the editor exactly covers the current cell, mapped into Frame2 as in set-up.
  auto over = [&] {
    const QRect cell = grid()->cellRect();
    return editor()->geometry() == QRect(grid()->mapTo(w.Frame2, cell.topLeft()), cell.size());
  };
  EXPECT_TRUE(over());
  typeEnter(QStringLiteral("4"));
  EXPECT_EQ(total(), QStringLiteral("199.00")) << "199 lines of 1.00 and a line without a price";
  EXPECT_EQ(editorAt(), QStringLiteral("201,1"));
  EXPECT_TRUE(over());

  // Scrolled out of sight the editor hides; back in sight it is over its cell again.
  grid()->setTopRow(1);
  EXPECT_FALSE(editor()->isVisible());
  grid()->scrollToBottom();
  EXPECT_TRUE(editor()->isVisible());
  EXPECT_TRUE(over());
  EXPECT_TRUE(editor()->hasFocus());
  type(QStringLiteral("sn"));
  // The new line's Department already held WC, and the typed letters are added to it.
  EXPECT_EQ(at(201, Col::Department), QStringLiteral("WCSN")) << "typing lands in the cell under the editor";
}

TEST_F(ChargeGridTest, TotalLeavesOutLinesWhoseCodeWasEmptied) {
  inPatient();
  focusGrid();
  typeEnter(QStringLiteral("WC"));
  typeEnter(QStringLiteral("WC001"));
  enter();
  typeEnter(QStringLiteral("WC"));
  typeEnter(QStringLiteral("WC003"));
  enter();
  EXPECT_EQ(total(), QStringLiteral("3000.00"));
  click(1, 2);
  key(Qt::Key_Backspace);
  EXPECT_EQ(at(1, Col::Code), QString());
  EXPECT_EQ(total(), QStringLiteral("1800.00")) << "the save writes no line without a code";
}

TEST_F(ChargeGridTest, OutPatientTakesOnlyItsDepartmentAndDoctors) {
  outPatient();
  click(1, 1);
  EXPECT_EQ(at(1, Col::Department), QStringLiteral("WC"));
  // Out-patient refuses any department but its own, and the cell goes back to WC.
  typeEnter(QStringLiteral("CS"));
  ASSERT_EQ(script->texts(), QStringList{QStringLiteral("Invalid Department Code")});
  EXPECT_EQ(script->messages[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(editorAt(), QStringLiteral("1,1"));
  EXPECT_EQ(at(1, Col::Department), QStringLiteral("WC")) << "entering Department writes the revenue ID";
  // The refusal comes before any revenue-code search is run.
  EXPECT_EQ(statementsTo(QStringLiteral("spRadio_SearchRevenueCodes")), 0);

  // A doctor's line: the fee goes into Price, then Quantity makes the amount.
  script->messages.clear();
  typeEnter(QStringLiteral("sn"));
  typeEnter(QStringLiteral("D002"));
  // Out-patient, a doctor's line moves the editor to Price, with Price and Quantity still empty.
  EXPECT_EQ(at(1, Col::Name), QStringLiteral("PROF. FEE: DR. MENDOZA, CARLOS"));
  EXPECT_EQ(at(1, Col::Price), QString());
  EXPECT_EQ(at(1, Col::Quantity), QString());
  EXPECT_EQ(editorAt(), QStringLiteral("1,4"));
  // Price stays locked; it is opened only for this one move of the editor.
  EXPECT_TRUE(charges().ColumnLocked[4]) << "Price was opened for that one move";
  // The 500 fee goes into Price, then Quantity proposes 1, so Enter gives 1 × 500.00.
  typeEnter(QStringLiteral("500"));
  EXPECT_EQ(editorAt(), QStringLiteral("1,5"));
  EXPECT_EQ(editor()->text(), QStringLiteral("1"));
  enter();
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("500.00"));
  EXPECT_EQ(total(), QStringLiteral("500.00"));
  EXPECT_TRUE(script->messages.isEmpty());

  // A doctor who is not found: one look-up, the message, the editor back on Code.
  typeEnter(QStringLiteral("SN"));
  typeEnter(QStringLiteral("NOBODY"));
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Invalid Doctor Code.")});
  // The unknown doctor is searched once, with one pick list, one message and the editor back on
  // Code.
  EXPECT_EQ(script->modalsShown.count(QStringLiteral("frmPickList")), 1);
  EXPECT_EQ(editorAt(), QStringLiteral("2,2"));
}

TEST_F(ChargeGridTest, AlreadyChargedExaminationWarnsAndGoesOn) {
  // Records an earlier charge of WC004 for the admission so the already-charged check finds it.
  db->sql(QStringLiteral("INSERT INTO BILLING..tbCharges (IDNum, RevenueID, ItemID, Amount, DateCharge) "
                         "VALUES ('2600101', 'WC', 'WC004', 2800, '2026-12-10 09:00:00')"));
  inPatient();
  focusGrid();
  typeEnter(QStringLiteral("WC"));
  typeEnter(QStringLiteral("WC004"));
  // The warning names the code, the item and when it was charged. The line is still priced, and
  // the editor goes on to Quantity.
  EXPECT_EQ(script->texts(), QStringList{QStringLiteral("Patient was already charged with (WC004) BPS WITH DOPPLER at "
                                                        "2026-12-10 09:00:00")});
  EXPECT_EQ(at(1, Col::Price), QStringLiteral("2800.00"));
  EXPECT_EQ(editorAt(), QStringLiteral("1,5"));
}

TEST_F(ChargeGridTest, NoCurrentRecordIsRetriedOnceThenFails) {
  inPatient();
  focusGrid();
  typeEnter(QStringLiteral("WC"));
  // The sponsored-category read of the rate step keeps failing.
  db->rec->failWhen([](const db::Statement& st) { return st.text().contains(QStringLiteral("tbPatient2")); },
                    QStringLiteral("No current record."));
  typeEnter(QStringLiteral("WC001"));
  // The failing read runs twice, once plus one retry, and then gives up with the error and
  // "Invalid Code".
  EXPECT_EQ(statementsTo(QStringLiteral("tbPatient2")), 2) << "one more try, no endless loop";
  EXPECT_EQ(script->texts(), (QStringList{QStringLiteral("No current record."), QStringLiteral("Invalid Code")}));
  EXPECT_EQ(editorAt(), QStringLiteral("1,2"));
  EXPECT_EQ(at(1, Col::Price), QString());

  // The item search failing once: it runs again with the text emptied, which lists every
  // examination of the department.
  int failures = 1;
  db->rec->clearFailures();
  db->rec->failWhen(
      [&failures](const db::Statement& st) {
        // failures-- > 0 fails only the first matching statement: 1 > 0 is true and failures drops
        // to 0, then every later 0 > 0 is false.
        return st.text().contains(QStringLiteral("spQuillon_Items")) && failures-- > 0;
      },
      QStringLiteral("No current record."));
  script->messages.clear();
  const int examinations = db->scalar(QStringLiteral(
      "SELECT COUNT(*) FROM BUILD_FILE..tbCoOtherRevenue WHERE RevenueID = 'WC' AND Status = 'A'")).toInt();
  // More than one examination is needed so that a full list can be told apart from a single match.
  ASSERT_GT(examinations, 1);
  script->onModal(QStringLiteral("frmPickList"), [examinations](QDialog* d) {
    auto* list = static_cast<components::PickList*>(d);
    EXPECT_EQ(list->txtSearch->text(), QString());
    EXPECT_EQ(list->rowCount(), examinations);  // the demo's examinations of the department
    list->pick(0);
    return d->result();
  });
  // The search is retried with empty text, so the list shows every active examination of the
  // department, and its first row is taken.
  enter();
  // No failure is shown; only that the demo's admission was charged WC003 before.
  for (const QString& t : script->texts()) EXPECT_TRUE(t.startsWith(QLatin1String("Patient was already charged"))) << t.toStdString();
  EXPECT_EQ(at(1, Col::Code), QStringLiteral("WC003"));
  EXPECT_EQ(at(1, Col::Name), QStringLiteral("BIOPHYSICAL PROFILE"));
  EXPECT_EQ(editorAt(), QStringLiteral("1,5"));
}

TEST_F(ChargeGridTest, OtherErrorsInTheExaminationLookUpShowTheirMessage) {
  outPatient();
  click(1, 1);
  typeEnter(QStringLiteral("WC"));
  db->rec->failWhen([](const db::Statement& st) { return st.text().contains(QStringLiteral("sp_Check_CurrentCharges")); },
                    QStringLiteral("Deadlock victim"));
  // An error other than "No current record." is not retried. It is shown with a Critical icon and
  // followed by "Invalid Code".
  typeEnter(QStringLiteral("WC001"));
  ASSERT_EQ(script->texts(), (QStringList{QStringLiteral("Deadlock victim"), QStringLiteral("Invalid Code")}));
  EXPECT_EQ(script->messages[0].icon, ui::Icon::Critical);
  // The name written before the failing check stays, but no price is set.
  EXPECT_EQ(at(1, Col::Name), QStringLiteral("OB ULTRASOUND (PELVIC)")) << "what was written before the error stays";
  EXPECT_EQ(at(1, Col::Price), QString());
  EXPECT_EQ(editorAt(), QStringLiteral("1,2"));
}

}  // namespace

namespace {

TEST_F(ChargeGridTest, TheFilmButtonHandsTheDialogTheLinesCountsAndTakesThemBack) {
  // The counts are read as the dialog reads its own cells: blanks ignored, halves to even.
  QVariantMap handedIn;
  // Stands in for the films dialog: it records the counts it is handed and returns Film1 to Film7,
  // all 0 except Film2, which is -1.
  shell::registerOpener(QStringLiteral("frmFilms"), [&](const QVariantMap& args) -> QVariant {
    handedIn = args;
    QVariantMap back;
    for (int s = 1; s <= 7; ++s) back.insert(QStringLiteral("Film%1").arg(s), s == 2 ? -1 : 0);
    return back;
  });
  outPatient();
  requests::ChargeGrid& g = charges();
  // The out-patient grid must have a Film1 column; the seven film cells follow it.
  const int first = g.column(Col::Film1);
  ASSERT_GE(first, 0);
  const QStringList cells{QStringLiteral("1 2"), QStringLiteral("2.5"), QStringLiteral("3.5"), QStringLiteral("3 sheets"),
                          QStringLiteral("abc"), QString(), QStringLiteral("-1")};
  // Each cell shows one parsing rule: "1 2" → 12 because blanks are ignored, "2.5" → 2 and "3.5" →
  // 4 because halves round to even, "3 sheets" → 3, "abc" and an empty cell → 0, and "-1" stays
  // -1.
  for (int i = 0; i < 7; ++i) g.setCellAt(1, first + i, cells[i]);
  ASSERT_EQ(g.row(), 1);
  requests::editFilms(g);
  const int expected[] = {12, 2, 4, 3, 0, 0, -1};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(handedIn.value(QStringLiteral("Film%1").arg(i + 1)).toInt(), expected[i]) << cells[i].toStdString();
    EXPECT_EQ(g.cellAt(1, first + i), i == 1 ? QStringLiteral("-1") : QStringLiteral("0"));
  }
  // Removes the opener so later tests do not reach this one.
  shell::unregisterOpener(QStringLiteral("frmFilms"));
}

}  // namespace
