#include <gtest/gtest.h>

#include <QCheckBox>

#include "cash/assessment/AssessmentPolicy.h"
#include "requests/SurchargePanel.h"
#include "shell/Globals.h"
#include "tests/requests/GridFixture.h"

using namespace testing_support;
using cash::assessment::AssessmentPolicy;
using requests::Col;

namespace {

// Adds two helpers to the grid fixture: one opens the walk-in grid, one reads a line's visible
// cells.
class AssessmentGrid : public GridTest {
 protected:
  // Returns the host that open made, so a test can reach its controls, such as the holiday box.
  requests::ChargeGridHost& walkIn() {
    // The database update runs after open and before any code is typed, so supply 1001 is priced
    // at 102 when WalkInLinesOfEachKind looks it up.
    auto& h = open(std::make_unique<AssessmentPolicy>());
    // The demo's supplies sell to walk-ins at their out price.
    db->sql(QStringLiteral("UPDATE BUILD_FILE..tbInvItem SET SellingPriceOut = 102 WHERE ItemID = '1001'"));
    focusGrid();
    return h;
  }
  // Gives the six visible cells in grid order, Department to Amount, so a test can compare a whole
  // line with one six-item list.
  QStringList line(int r) {
    return {at(r, Col::Department), at(r, Col::Code), at(r, Col::Name), at(r, Col::Price), at(r, Col::Quantity),
            at(r, Col::Amount)};
  }
};

TEST_F(AssessmentGrid, TwelveColumnsWithTheirLocks) {
  walkIn();
  // Column 0 and column 11 have empty headings; the loops start at 1, so column 0 is never
  // checked.
  ASSERT_EQ(grid()->cols(), 12);
  const QStringList headings{"", "Department", "Code", "Particular", "Price", "Quantity", "Amount", "Regular Price",
                             "Portable Price", "Classification", "FixedPrice", ""};
  for (int c = 1; c < 12; ++c) EXPECT_EQ(grid()->textMatrix(0, c), headings[c]) << c;
  // Columns 7 to 11 (Regular Price to the last, untitled one) are kept but hidden by a width of 0.
  for (int c = 7; c < 12; ++c) EXPECT_EQ(grid()->colWidth(c), 0) << "column " << c << " is hidden";
  // Indexed by column. Only Department (1), Code (2) and Quantity (5) start unlocked. Amount (6)
  // starts locked, yet later tests show the editor reaching it for a fee or an open rate.
  const QVector<bool> locked{false, false, false, true, true, false, true, true, true, true, true, true};
  for (int c = 1; c < 12; ++c) EXPECT_EQ(charges().ColumnLocked[c], locked[c]) << c;
  // One header row plus one empty line.
  EXPECT_EQ(grid()->rows(), 2) << "one empty charge line";
  EXPECT_EQ(editorAt(), QStringLiteral("1,1")) << "the grid taking the focus opens its editor";
  EXPECT_EQ(at(1, Col::Department), QStringLiteral("WC"));
}

TEST_F(AssessmentGrid, ExaminationRateByPatientTypeAndRoomClass) {
  clsQuillon::OtherRevenue exam;
  // Rates 1 to 8 stand for letters A to H, so the number returned shows which rate was picked.
  exam.RateA = 1, exam.RateB = 2, exam.RateC = 3, exam.RateD = 4, exam.RateE = 5, exam.RateF = 6, exam.RateG = 7,
  exam.RateH = 8;
  const struct {
    bool confined;
    const char* roomClass;
    double rate;
  } cases[] = {{false, "C", 1}, {false, "", 1}, {true, "A", 1}, {true, "C", 3}, {true, "H", 8},
               {true, "G", 7},  {true, "", 7},  {true, "c", 7}, {true, "Z", 7}};
  for (const auto& c : cases)
    EXPECT_EQ(AssessmentPolicy::rate(exam, c.confined, QString::fromLatin1(c.roomClass)), c.rate)
        << (c.confined ? "confined, class " : "walk-in, class ") << c.roomClass;
}

TEST_F(AssessmentGrid, WalkInLinesOfEachKind) {
  walkIn();
  // An examination at rate A: Enter on the department's default, the code, a quantity.
  enter();
  // Looking up WC001 fills the line. EditFlag "Y" marks a fixed rate, Portable keeps 1300.00, and
  // Price gets 1200.00. The editor then skips the locked Price and lands on Quantity (1,5).
  typeEnter(QStringLiteral("WC001"));
  EXPECT_EQ(at(1, Col::EditFlag), QStringLiteral("Y")) << "a fixed-rate examination";
  EXPECT_EQ(at(1, Col::Portable), QStringLiteral("1300.00"));
  EXPECT_EQ(editorAt(), QStringLiteral("1,5"));
  // 2 x 1200.00 gives the 2400.00 amount.
  typeEnter(QStringLiteral("2"));
  EXPECT_EQ(line(1), (QStringList{"WC", "WC001", "OB ULTRASOUND (PELVIC)", "1200.00", "2", "2400.00"}));

  // A supply at its price out; Enter on an empty quantity takes 1.
  EXPECT_EQ(editorAt(), QStringLiteral("2,1"));
  typeEnter(QStringLiteral("CS"));
  typeEnter(QStringLiteral("1001"));
  // Enter on an empty quantity takes 1, so Amount is 1 x 102.00.
  enter();
  EXPECT_EQ(line(2), (QStringList{"CS", "1001", "ULTRASOUND GEL 250ML", "102.00", "1", "102.00"}));

  // A doctor's fee: no price, quantity 1, the fee typed into Amount.
  typeEnter(QStringLiteral("SN"));
  // For a fee the editor skips Price and Quantity and opens Amount (3,6) at once.
  typeEnter(QStringLiteral("D002"));
  EXPECT_EQ(editorAt(), QStringLiteral("3,6"));
  typeEnter(QStringLiteral("500"));
  EXPECT_EQ(line(3), (QStringList{"SN", "D002", "PROF. FEE: DR. MENDOZA, CARLOS", "", "1", "500.00"}));
  EXPECT_EQ(editorAt(), QStringLiteral("4,1"));
  // 2400.00 + 102.00 + 500.00 = 3002.00.
  EXPECT_EQ(total(), QStringLiteral("3002.00"));
  // The recorder logged no call to sp_Check_CurrentCharges for these walk-in lines.
  EXPECT_TRUE(db->rec->matching(QStringLiteral("sp_Check_CurrentCharges")).isEmpty()) << "no already-charged warning";
}

TEST_F(AssessmentGrid, ConfinedPatientsPayTheirClassAndThePriceIn) {
  walkIn();
  // Patient type and room class are set before any code is typed, because the price is chosen when
  // the code is looked up.
  charges().patient().confined = true;
  Globals::gstrRoomClassID = QStringLiteral("C");
  enter();
  typeEnter(QStringLiteral("WC001"));
  enter();
  typeEnter(QStringLiteral("CS"));
  typeEnter(QStringLiteral("1001"));
  enter();
  EXPECT_EQ(at(1, Col::Price), QStringLiteral("1300.00")) << "rate C";
  EXPECT_EQ(at(2, Col::Price), QStringLiteral("85.00")) << "the price in";
}

TEST_F(AssessmentGrid, AnOpenRateOpensAmountAndTheQuantityIsPositive) {
  walkIn();
  enter();
  // WC006 carries EditFlag "N", an open rate, so Amount is opened after Quantity.
  typeEnter(QStringLiteral("WC006"));  // Fixrate "N"
  EXPECT_EQ(at(1, Col::EditFlag), QStringLiteral("N"));
  EXPECT_EQ(editorAt(), QStringLiteral("1,5"));
  // The editor drops the typed "-", so a quantity can't be negative.
  type(QStringLiteral("-2"));
  EXPECT_EQ(editor()->text(), QStringLiteral("2")) << "the minus sign is not taken";
  enter();
  // 2 x 1400.00 = 2800.00 is filled in first; the user may then type over it.
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("2800.00"));
  EXPECT_EQ(editorAt(), QStringLiteral("1,6")) << "moving past an open rate opened Amount";
  // A typed amount replaces the computed 2800.00, and the editor moves on to a new line.
  typeEnter(QStringLiteral("2500"));
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("2500.00"));
  EXPECT_EQ(editorAt(), QStringLiteral("2,1"));
}

TEST_F(AssessmentGrid, ALineKeepsItsDepartmentUnlessTheUserChangesIt) {
  walkIn();
  typeEnter(QStringLiteral("SN"));
  typeEnter(QStringLiteral("D002"));
  typeEnter(QStringLiteral("500"));
  const QStringList fee{"SN", "D002", "PROF. FEE: DR. MENDOZA, CARLOS", "", "1", "500.00"};

  // Back on the fee's department: it stays "SN", and Enter confirms the line as it was.
  charges().EditCell(1, 1);
  EXPECT_EQ(editor()->text(), QStringLiteral("SN"));
  EXPECT_EQ(at(1, Col::Department), QStringLiteral("SN"));
  enter();
  EXPECT_EQ(line(1), fee);
  EXPECT_EQ(editorAt(), QStringLiteral("1,2"));

  // Leaving the department unchanged with Escape keeps it too.
  charges().EditCell(1, 1);
  // Escape on an unchanged department leaves the whole line as it was.
  key(Qt::Key_Escape);
  EXPECT_EQ(line(1), fee);

  // Another department: the doctor's fee goes with the old department.
  charges().EditCell(1, 1);
  // Selects all first, so "WC" replaces "SN" instead of being added to it.
  editor()->selectAll();
  typeEnter(QStringLiteral("WC"));
  // A new department empties code, price, quantity and amount. Name shows the department's own
  // title, and the fee drops out of the total.
  EXPECT_EQ(line(1), (QStringList{"WC", "", "Womens Care Ultrasound", "", "", ""}));
  EXPECT_EQ(total(), QStringLiteral("0.00"));

  // A supply whose department is typed over and left with Escape keeps nothing either.
  charges().EditCell(2, 1);
  editor()->selectAll();
  typeEnter(QStringLiteral("CS"));
  typeEnter(QStringLiteral("1001"));
  enter();
  charges().EditCell(2, 1);
  editor()->selectAll();
  type(QStringLiteral("PH"));
  key(Qt::Key_Escape);
  // Typing a department and leaving with Escape clears the line down to that department.
  // LocationID stays empty because PH was never looked up.
  EXPECT_EQ(line(2), (QStringList{"PH", "", "", "", "", ""}));
  EXPECT_EQ(at(2, Col::LocationID), QString()) << "no stock location of a department not looked up";
}

TEST_F(AssessmentGrid, SurchargeFollowsTheQuantity) {
  auto& w = walkIn();
  enter();
  typeEnter(QStringLiteral("WC001"));
  typeEnter(QStringLiteral("2"));
  typeEnter(QStringLiteral("CS"));
  typeEnter(QStringLiteral("1001"));
  typeEnter(QStringLiteral("3"));
  // The holiday box has to be checked before ApplySurcharge(25) changes the amounts.
  w.chkHoliday->click();
  charges().ApplySurcharge(25);
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("3000.00"));
  // The supply line rises from 3 x 102.00 = 306.00 to 397.80, 1.3 times its amount. The
  // examination rises by 1.25, from 2400.00 to 3000.00.
  EXPECT_EQ(at(2, Col::Amount), QStringLiteral("397.80"));
  EXPECT_EQ(total(), QStringLiteral("3397.80"));
  // A second call gives 3000.00 again, so each surcharge is worked out from the plain amount, not
  // the surcharged one.
  charges().ApplySurcharge(25);
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("3000.00")) << "a second pick does not compound";
  // Unchecking the box puts back the plain amounts 2400.00 and 306.00.
  w.chkHoliday->click();
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("2400.00"));
  EXPECT_EQ(at(2, Col::Amount), QStringLiteral("306.00"));
  EXPECT_EQ(total(), QStringLiteral("2706.00"));
}

TEST_F(AssessmentGrid, UpAndDownMoveOneLineAndNeverAddOne) {
  walkIn();
  enter();
  typeEnter(QStringLiteral("WC001"));
  enter();
  EXPECT_EQ(editorAt(), QStringLiteral("2,1"));
  // Down on the last line doesn't move or add a line; the row count stays 3.
  key(Qt::Key_Down);
  EXPECT_EQ(editorAt(), QStringLiteral("2,1")) << "Down on the last line";
  EXPECT_EQ(grid()->rows(), 3);
  key(Qt::Key_Up);
  EXPECT_EQ(editorAt(), QStringLiteral("1,1"));
  key(Qt::Key_Up);
  EXPECT_EQ(editorAt(), QStringLiteral("1,1")) << "Up on the first line";
  key(Qt::Key_Down);
  EXPECT_EQ(editorAt(), QStringLiteral("2,1"));
}

}  // namespace
