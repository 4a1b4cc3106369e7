#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QToolButton>

#include "platform/conv/Conv.h"
#include "requests/Rates.h"
#include "shell/Globals.h"
#include "tests/requests/GridFixture.h"
#include "tests/requests/SurchargePick.h"

using namespace testing_support;
using requests::Col;

namespace {

// Fixture on top of the grid fixture that adds one exam, TX1 under department WC, whose rates
// differ for every class.
class PricingTest : public GridTest {
 protected:
  void SetUp() override {
    // The exam has Fixrate 'Y' and rates 1000 to 8000 in steps of 1000 for classes A to H, so each
    // expected price names the class that was used.
    GridTest::SetUp();
    // Rates that tell the classes apart.
    db->sql(QStringLiteral(
        "INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherRevenueID, RevenueID, OtherRevenue, Fixrate, RateA, RateB, "
        "RateC, RateD, RateE, RateF, RateG, RateH) VALUES ('TX1', 'WC', 'TEST EXAMINATION', 'Y', 1000, 2000, 3000, "
        "4000, 5000, 6000, 7000, 8000)"));
  }

  // Looks TX1 up on line 1 as Enter on its Code does; gives Regular, Portable, Price and
  // Can Edit? of the line.
  QStringList priced() {
    // The line's department is set to the exam's revenue department before the lookup.
    charges().setCell(1, Col::Department, QStringLiteral("WC"));
    grid()->setCurrent(1, 2);
    EXPECT_TRUE(charges().LookupExam(QStringLiteral("TX1")));
    // The order matches prices(): Regular, Portable, Price, then the edit flag.
    return {at(1, Col::Regular), at(1, Col::Portable), at(1, Col::Price), at(1, Col::EditFlag)};
  }
  // Builds the expected four cells. Price equals the portable figure only when portablePrice is
  // set, and the flag is 'N' because the test exam's Fixrate is 'Y'.
  static QStringList prices(const char* regular, const char* portable, bool portablePrice = false) {
    const QString r = QString::fromLatin1(regular), p = QString::fromLatin1(portable);
    return {r, p, portablePrice ? p : r, QStringLiteral("N")};
  }
  // Counts the statements the program's connection recorded whose text matches the name.
  int statementsTo(const QString& name) { return db->rec->matching(name).size(); }
};

// The room class is matched without regard to case ('b' gives rate B). Empty, unknown or
// two-letter classes give 0.00. In every case here Portable is Regular plus 100; for example,
// class C gives 3000.00 and 3100.00.
TEST_F(PricingTest, InPatientByRoomClass) {
  inPatient();
  const struct {
    const char* roomClass;
    const char* regular;
    const char* portable;
  } cases[] = {{"A", "1000.00", "1100.00"}, {"B", "2000.00", "2100.00"}, {"C", "3000.00", "3100.00"},
               {"D", "4000.00", "4100.00"}, {"E", "5000.00", "5100.00"}, {"F", "6000.00", "6100.00"},
               {"G", "7000.00", "7100.00"}, {"H", "8000.00", "8100.00"}, {"b", "2000.00", "2100.00"},
               {"h", "8000.00", "8100.00"}, {"", "0.00", "100.00"},      {"Z", "0.00", "100.00"},
               {"AB", "0.00", "100.00"}};
  for (const auto& c : cases) {
    // The room class is changed on the same window between lookups; each priced() call looks the
    // exam up again.
    charges().patient().roomClass = QString::fromLatin1(c.roomClass);
    EXPECT_EQ(priced(), prices(c.regular, c.portable)) << "room class " << c.roomClass;
  }
}

TEST_F(PricingTest, SponsoredInPatientTakesItsOwnRate) {
  inPatient();
  charges().patient().roomClass = QStringLiteral("A");
  // Patient 2600102 has admission type QV in the demo data, and with it the sponsored rate, RateF
  // at 6000, replaces RateA. Blanks around the number check that the lookup trims it.
  charges().patient().patientNumber = QStringLiteral(" 2600102 ");  // admission type QV
  EXPECT_EQ(priced(), prices("6000.00", "6100.00")) << "the sponsored rate, not RateA";
  charges().patient().patientNumber = QStringLiteral("2600103");
  EXPECT_EQ(priced(), prices("1000.00", "1100.00"));
  // Each statement against the patient table must have been given the number without blanks.
  for (const db::Statement& st : db->rec->matching(QStringLiteral("tbPatient2")))
    EXPECT_FALSE(st.value(0).toString().contains(QLatin1Char(' '))) << "the number is trimmed";

  // A window may answer the category itself.
  QString asked;
  // With an isSponsored callback set, the window's answer decides. The callback receives the
  // trimmed number, as the check below shows.
  charges().patient().isSponsored = [&asked](const QString& n) {
    asked = n;
    return true;
  };
  charges().patient().patientNumber = QStringLiteral("2600101 ");
  EXPECT_EQ(priced(), prices("6000.00", "6100.00"));
  EXPECT_EQ(asked, QStringLiteral("2600101"));
}

// An out-patient gets RateH (8000) when the HMO test answers yes and RateA (1000) otherwise.
// Unlike the sponsored test, the HMO callback gets the number untrimmed.
TEST_F(PricingTest, OutPatientRateAOrH) {
  outPatient();
  QString asked;
  for (const bool hmo : {true, false}) {
    charges().patient().patientNumber = QStringLiteral("O2600501 ");
    charges().patient().isHmo = [&asked, hmo](const QString& n) {
      asked = n;
      return hmo;
    };
    EXPECT_EQ(priced(), hmo ? prices("8000.00", "8100.00") : prices("1000.00", "1100.00"));
    EXPECT_EQ(asked, QStringLiteral("O2600501 ")) << "the HMO test gets the number as shown";
  }
  // With no callback the out-patient is priced as not HMO, at rate A.
  charges().patient().isHmo = nullptr;
  EXPECT_EQ(priced(), prices("1000.00", "1100.00")) << "without an HMO test: rate A";
  // This test leaves the client name unset, and no statement reaches the special HMO rate table.
  EXPECT_EQ(statementsTo(QStringLiteral("SpecialHMO")), 0) << "no special rates for another client";
}

TEST_F(PricingTest, SpecialHmoRatesOfTheClient) {
  // Special HMO rates are looked up only for this client name. The insert that follows gives TX1
  // under WC a special rate of 750 for the HMO the first patient belongs to.
  Globals::gstrClientName = QStringLiteral("ZEPRA");
  db->sql(QStringLiteral("INSERT INTO RADIOLOGY..tbRadioSpecialHMORates VALUES ('TX1', 'WC', 'PCARE', 750)"));
  outPatient();
  const struct {
    const char* patient;  // O2600503 is under the special HMO "PCARE"
    bool hmo;
    const char* regular;
  } cases[] = {{"O2600503", false, "750.00"}, {" O2600503", true, "750.00"}, {"O2600501", false, "1000.00"},
               {"O2600501", true, "8000.00"}};
  // The special patient gets 750.00 whether or not the HMO test answers yes, even with a leading
  // blank in the number. The other patient falls back to RateA or RateH.
  for (const auto& c : cases) {
    charges().patient().patientNumber = QString::fromLatin1(c.patient);
    charges().patient().isHmo = [hmo = c.hmo](const QString&) { return hmo; };
    const QStringList p = priced();
    EXPECT_EQ(p[0], QString::fromLatin1(c.regular)) << c.patient;
    // Portable follows whichever regular price was chosen, plus 100; for example, the special 750
    // gives 850.
    EXPECT_EQ(conv::leadingNumber(p[1]), conv::leadingNumber(p[0]) + 100);
  }
  // A special rate of 0 leaves the ordinary rate.
  db->sql(QStringLiteral("UPDATE RADIOLOGY..tbRadioSpecialHMORates SET Rate = 0 WHERE ItemID = 'TX1'"));
  charges().patient().patientNumber = QStringLiteral("O2600503");
  charges().patient().isHmo = [](const QString&) { return true; };
  // With the special rate set to 0, the HMO patient is priced at RateH again.
  EXPECT_EQ(priced()[0], QStringLiteral("8000.00"));
}

// With portable set, Price takes the portable 1100.00. The loop then shows that only an uppercase
// 'N' in Fixrate makes the line editable ('Y'); 'n', 'Y', empty and NULL all give 'N'.
TEST_F(PricingTest, PortablePriceAndFixedRates) {
  inPatient();
  charges().patient().portable = true;
  EXPECT_EQ(priced(), prices("1000.00", "1100.00", true));
  charges().patient().portable = false;
  const struct {
    const char* fixrate;  // nullptr: NULL
    const char* canEdit;
  } cases[] = {{"N", "Y"}, {"n", "N"}, {"Y", "N"}, {"", "N"}, {nullptr, "N"}};
  for (const auto& c : cases) {
    // Fixrate is bound as a parameter so that a null QVariant writes SQL NULL.
    db->conn->execute(db::Statement::sql(QStringLiteral("UPDATE BUILD_FILE..tbCoOtherRevenue SET Fixrate = ? WHERE OtherRevenueID = 'TX1'"),
                                         {c.fixrate ? QVariant(QString::fromLatin1(c.fixrate)) : QVariant()}));
    EXPECT_EQ(priced()[3], QString::fromLatin1(c.canEdit)) << (c.fixrate ? c.fixrate : "NULL");
  }
}

// The portable box reprices the lines already in the grid and recomputes the total.
TEST_F(PricingTest, PortableBoxRepricesExaminationLines) {
  auto& w = inPatient();
  charges().setCell(1, Col::Code, QStringLiteral("WC001"));
  charges().setCell(1, Col::Regular, QStringLiteral("1000.00"));
  charges().setCell(1, Col::Portable, QStringLiteral("1100.00"));
  charges().setCell(1, Col::Price, QStringLiteral("1000.00"));
  charges().setCell(1, Col::Quantity, QStringLiteral("2"));
  grid()->setRows(3);
  charges().setCell(2, Col::Code, QStringLiteral("1002"));
  charges().setCell(2, Col::Price, QStringLiteral("10.00"));
  charges().setCell(2, Col::Quantity, QStringLiteral("3"));
  charges().setCell(2, Col::Amount, QStringLiteral("30.00"));
  w.chkPortable->click();
  EXPECT_EQ(at(1, Col::Price), QStringLiteral("1100.00"));
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("2200.00"));
  EXPECT_EQ(at(2, Col::Price), QStringLiteral("10.00")) << "a line without a regular price is left alone";
  EXPECT_EQ(total(), QStringLiteral("2230.00"));
  w.chkPortable->click();
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("2000.00"));
  EXPECT_EQ(total(), QStringLiteral("2030.00"));
  EXPECT_TRUE(charges().patient().portable == false);
}

// The amount is price x quantity x (1 + percent). For example, 12.5% on 333.33 x 3 = 999.99 gives
// 1124.98875, shown as 1124.99. In these cases CS and SN lines gain 30% whether 25 or 10 is
// applied.
TEST_F(PricingTest, SurchargeOfOneLine) {
  inPatient();
  const struct {
    double percent;
    const char* department;
    const char* price;
    const char* quantity;
    const char* on;   // amount with the surcharge
    const char* off;  // amount once it is taken off
  } cases[] = {
      {25, "WC", "1000.00", "1", "1250.00", "1000.00"}, {25, "WC", "1000.00", "2", "2500.00", "2000.00"},
      {10, "WC", "1000.00", "1", "1100.00", "1000.00"}, {25, "CS", "10.00", "3", "39.00", "30.00"},
      {10, "SN", "500.00", "1", "650.00", "500.00"},    {0, "WC", "1200.00", "1.5", "1800.00", "1800.00"},
      {25, "", "", "", "0.00", "0.00"},                 {25, "SN", "", "", "0.00", "0.00"},
      {12.5, "WC", "333.33", "3", "1124.99", "999.99"},
  };
  charges().setCell(1, Col::Code, QStringLiteral("X1"));
  for (const auto& c : cases) {
    charges().setCell(1, Col::Department, QString::fromLatin1(c.department));
    charges().setCell(1, Col::Price, QString::fromLatin1(c.price));
    charges().setCell(1, Col::Quantity, QString::fromLatin1(c.quantity));
    // The amount is seeded with 700.00 each time, so the results show it is recomputed from price
    // and quantity, not scaled from the cell. An empty price or quantity gives 0.00.
    charges().setCell(1, Col::Amount, QStringLiteral("700.00"));
    charges().ApplySurcharge(c.percent);
    EXPECT_EQ(at(1, Col::Amount), QString::fromLatin1(c.on)) << c.department << " " << c.percent;
    EXPECT_EQ(total(), QString::fromLatin1(c.on));
    // Removal recomputes the amount with no surcharge; at 0% the on and off figures are the same
    // 1800.00.
    charges().RemoveSurcharge();
    EXPECT_EQ(at(1, Col::Amount), QString::fromLatin1(c.off)) << c.department;
  }
}

TEST_F(PricingTest, HolidayPanelPicksAndTakesOffTheSurcharge) {
  // Adds two surcharge rows, one with no percentage; the panel later shows six surcharges under
  // its heading.
  db->sql(QStringLiteral("INSERT INTO BUILD_FILE..tbcoMarkup VALUES ('TEN', 10, 'TEN PERCENT'), ('BAD', NULL, 'NO PERCENTAGE')"));
  auto& w = inPatient();
  grid()->setRows(5);
  // The fourth line has only an amount and no price or quantity, so any repricing turns it to
  // 0.00.
  const char* lines[][4] = {{"WC", "1000.00", "1", ""}, {"CS", "10.00", "3", ""}, {"SN", "500.00", "1", ""},
                            {"SN", "", "", "700.00"}};
  for (int r = 0; r < 4; ++r) {
    charges().setCell(r + 1, Col::Code, QStringLiteral("X%1").arg(r + 1));
    charges().setCell(r + 1, Col::Department, QString::fromLatin1(lines[r][0]));
    charges().setCell(r + 1, Col::Price, QString::fromLatin1(lines[r][1]));
    charges().setCell(r + 1, Col::Quantity, QString::fromLatin1(lines[r][2]));
    charges().setCell(r + 1, Col::Amount, QString::fromLatin1(lines[r][3]));
  }
  auto amounts = [this] {
    QStringList a;
    for (int r = 1; r < grid()->rows(); ++r) a << at(r, Col::Amount);
    return a;
  };
  ui::FlexGrid* markup = w.pctMarkup->grdMarkup;
  // Picks the panel row whose percentage matches; an empty string picks the row without a
  // percentage.
  auto pick = [&](const QString& percent) { pickSurcharge(*w.pctMarkup, percent); };

  EXPECT_FALSE(w.pctMarkup->isVisible());
  // Ticking only shows the panel; amounts stay as they were until a percentage is picked.
  w.chkHoliday->click();
  EXPECT_TRUE(w.pctMarkup->isVisible());
  EXPECT_EQ(markup->rows(), 7) << "the heading and six surcharges";
  EXPECT_TRUE(markup->isColumnHidden(0)) << "the code is not shown";
  EXPECT_EQ(amounts(), (QStringList{QString(), QString(), QString(), QStringLiteral("700.00")})) << "a tick alone changes nothing";

  // Picking 25 gives WC 1250.00, CS 39.00, SN 650.00 and 0.00 for the line without a price, a
  // total of 1939.00. The panel hides and the box stays ticked.
  pick(QStringLiteral("25"));
  EXPECT_EQ(amounts(), (QStringList{QStringLiteral("1250.00"), QStringLiteral("39.00"), QStringLiteral("650.00"),
                                    QStringLiteral("0.00")}));
  EXPECT_EQ(total(), QStringLiteral("1939.00"));
  EXPECT_FALSE(w.pctMarkup->isVisible());
  EXPECT_TRUE(w.chkHoliday->isChecked());
  EXPECT_EQ(w.pctMarkup->percentage(), 25);

  // Unticking takes the surcharge off by recomputing from price and quantity, so the fourth line
  // stays 0.00 rather than going back to 700.00.
  w.chkHoliday->click();
  EXPECT_EQ(amounts(), (QStringList{QStringLiteral("1000.00"), QStringLiteral("30.00"), QStringLiteral("500.00"),
                                    QStringLiteral("0.00")}));
  EXPECT_EQ(total(), QStringLiteral("1530.00"));
  EXPECT_EQ(w.pctMarkup->percentage(), 25) << "unticking keeps the percentage";

  w.chkHoliday->click();
  // The 10 applies to the base amounts, not on top of the 25: WC becomes 1100.00.
  pick(QStringLiteral("10"));
  EXPECT_EQ(amounts(), (QStringList{QStringLiteral("1100.00"), QStringLiteral("39.00"), QStringLiteral("650.00"),
                                    QStringLiteral("0.00")}))
      << "picks do not compound";

  // A row without a percentage picks nothing; the close button only hides the panel.
  w.chkHoliday->click();
  // Unticking and ticking again takes the surcharge off and reopens the panel. The row without a
  // percentage then leaves the panel open and keeps 10 as the last pick.
  w.chkHoliday->click();
  pick(QString());
  EXPECT_TRUE(w.pctMarkup->isVisible());
  EXPECT_EQ(w.pctMarkup->percentage(), 10);
  w.pctMarkup->ToolbarButton1->click();
  EXPECT_FALSE(w.pctMarkup->isVisible());
  EXPECT_TRUE(w.chkHoliday->isChecked());
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("1000.00"));

  // While the box stays ticked, Enter on a Quantity prices the line without the surcharge.
  w.chkHoliday->click();
  w.chkHoliday->click();
  pick(QStringLiteral("25"));
  // The quantity editor is opened directly; opening it leaves the surcharged 1250.00 in place.
  charges().EditCell(1, 5);
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("1250.00")) << "the quantity editor opening on the line's 1";
  typeEnter(QStringLiteral("2"));
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("2000.00"));
  EXPECT_EQ(total(), QStringLiteral("2689.00"));
}

// A click on the table's heading picks the current row's percentage, which it keeps.
TEST_F(PricingTest, AClickOnTheSurchargeHeadingPicksTheCurrentRow) {
  auto& w = inPatient();
  charges().setCell(1, Col::Department, QStringLiteral("WC"));
  charges().setCell(1, Col::Price, QStringLiteral("1000.00"));
  charges().setCell(1, Col::Quantity, QStringLiteral("1"));
  w.chkHoliday->click();
  ui::FlexGrid* markup = w.pctMarkup->grdMarkup;
  // Looks for the row whose percentage column reads 20. It must lie below the first data row, so a
  // pick that only ever took the first row could not pass.
  int row = -1;
  for (int r = 1; r < markup->rows() && row < 0; ++r)
    if (markup->textMatrix(r, 2) == QLatin1String("20")) row = r;
  ASSERT_GT(row, 1) << "a surcharge of 20 below the first row";
  markup->setRow(row);
  QHeaderView* heading = markup->horizontalHeader();
  ASSERT_TRUE(heading->isVisible());
  // Clicks the middle of the percentage column's heading section.
  QTest::mouseClick(heading->viewport(), Qt::LeftButton, {},
                    QPoint(heading->sectionViewportPosition(2) + heading->sectionSize(2) / 2, heading->height() / 2));
  EXPECT_EQ(w.pctMarkup->percentage(), 20);
  // 1000.00 x 1 with 20% gives 1200.00.
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("1200.00"));
  EXPECT_FALSE(w.pctMarkup->isVisible());
  // The chosen row stays current after the pick.
  EXPECT_EQ(markup->row(), row);
}

TEST_F(PricingTest, AnEmptySurchargeTablePicksNothing) {
  db->sql(QStringLiteral("DELETE FROM BUILD_FILE..tbcoMarkup"));
  auto& w = inPatient();
  charges().setCell(1, Col::Department, QStringLiteral("WC"));
  charges().setCell(1, Col::Price, QStringLiteral("100.00"));
  charges().setCell(1, Col::Quantity, QStringLiteral("1"));
  w.chkHoliday->click();
  ui::FlexGrid* markup = w.pctMarkup->grdMarkup;
  // With no data rows, the click lands on row 0. Nothing is picked, the percentage stays 0, and
  // the line's amount is left empty.
  QTest::mouseClick(markup->viewport(), Qt::LeftButton, {}, markup->visualRect(markup->model()->index(0, 1)).center());
  EXPECT_EQ(at(1, Col::Amount), QString());
  EXPECT_EQ(w.pctMarkup->percentage(), 0);
}

TEST_F(PricingTest, SpecializedRatesPass) {
  outPatient();
  grid()->setRows(4);
  const char* lines[][2] = {{"WC001", "2"}, {"WC005", ""}, {"D001", "1"}};
  for (int r = 0; r < 3; ++r) {
    charges().setCell(r + 1, Col::Code, QString::fromLatin1(lines[r][0]));
    charges().setCell(r + 1, Col::Quantity, QString::fromLatin1(lines[r][1]));
    charges().setCell(r + 1, Col::Price, QStringLiteral("1.00"));
  }
  // With the client name not set, the pass changes no line.
  charges().InitSpecializedRates(QStringLiteral("O2600503"));
  EXPECT_EQ(at(1, Col::Price), QStringLiteral("1.00")) << "only for the client ZEPRA";

  Globals::gstrClientName = QStringLiteral("ZEPRA");
  charges().InitSpecializedRates(QStringLiteral(" O2600503 "));
  EXPECT_EQ(at(1, Col::Price), QStringLiteral("950"));
  EXPECT_EQ(at(1, Col::Amount), QStringLiteral("1900"));
  EXPECT_EQ(at(2, Col::Price), QStringLiteral("1250"));
  EXPECT_EQ(at(2, Col::Amount), QStringLiteral("0"));
  EXPECT_EQ(at(3, Col::Price), QStringLiteral("1.00")) << "no special rate: the line stays";
  // The pass writes line cells only; the total box is left as it was, empty here.
  EXPECT_EQ(total(), QString()) << "the pass leaves the total";
}

TEST(Rates, RuleFunctions) {
  clsQuillon::OtherRevenue exam;
  exam.RateA = 1;
  exam.RateH = 8;
  // A lowercase class letter selects the same rate; a letter outside A to H gives 0.
  EXPECT_EQ(requests::roomClassRate(exam, QStringLiteral("a")), 1);
  EXPECT_EQ(requests::roomClassRate(exam, QStringLiteral("H")), 8);
  EXPECT_EQ(requests::roomClassRate(exam, QStringLiteral("I")), 0);
  // An HMO out-patient gets RateH, and any other out-patient gets RateA.
  EXPECT_EQ(requests::outPatientRate(exam, true), 8);
  EXPECT_EQ(requests::outPatientRate(exam, false), 1);
  // The portable price is the regular price plus 100.
  EXPECT_EQ(requests::portablePrice(1500), 1600);
  // Only an uppercase 'N' in Fixrate makes the line editable.
  EXPECT_EQ(requests::canEditFlag(QStringLiteral("N")), QStringLiteral("Y"));
  EXPECT_EQ(requests::canEditFlag(QStringLiteral("n")), QStringLiteral("N"));
}

}  // namespace
