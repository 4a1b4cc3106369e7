/*
 * Exercises the StoredProcs helpers against the fixture database, each test signed in as employee
 * E5 with its own seeded rows. The tests cover server date formatting, the default radiologist's
 * code and name, the pending request count, charge slip numbering and display, clearing the user's
 * charge slip rows, account names, the already-charged warning, and special HMO lookups.
 */
#include <gtest/gtest.h>

#include "shell/Globals.h"
#include "shell/StoredProcs.h"
#include "shell/frmMain.h"
#include "ui_frmMain.h"
#include "tests/support/ShellFixture.h"

using namespace testing_support;

namespace {

class StoredProcsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Signing in as E5 matters to ClearChargeSlipBuffer, which is expected to delete only rows
    // whose UserID is E5.
    signIn(QStringLiteral("E5"));
  }
};

TEST_F(StoredProcsTest, ServerDate) {
  // The clock reads February 3rd at 23:59, and the result keeps only the date as month/day/year:
  // 02/03/2026.
  db::setServerClock([] { return QDateTime(QDate(2026, 2, 3), QTime(23, 59)); });
  EXPECT_EQ(StoredProcs::GetServerDate(), QStringLiteral("02/03/2026"));
}

TEST_F(StoredProcsTest, DefaultRadiologistKeepsBothBlanks) {
  db->sql(QStringLiteral("INSERT INTO RADIOLOGY..tbULDefaultRadiologist VALUES ('R1', 'LIM', 'ROSA', NULL)"));
  StoredProcs::LoadDefaultRadiologist();
  EXPECT_EQ(Globals::gstrDefaultRadCode, QStringLiteral("R1"));
  // The fourth column is NULL, yet both separating spaces stay, so ROSA and LIM end up two spaces
  // apart.
  EXPECT_EQ(Globals::gstrDefaultRadName, QStringLiteral("ROSA  LIM"));
}

TEST_F(StoredProcsTest, PendingCountIsForTheDepartment) {
  // Only the two WC rows with status P make up the expected 2; the WC row with status R and the XR
  // pending row are not counted, even with gstrRevenueID set to XR.
  db->sql(QStringLiteral("INSERT INTO RADIOLOGY..tbOBULRequest (RevenueID, Status) VALUES ('WC','P'),('WC','P'),('WC','R'),('XR','P')"));
  Globals::gstrRevenueID = QStringLiteral("XR");
  db::Recordset rs = Globals::conn().open(StoredProcs::PendingCountSql());
  EXPECT_EQ(rs.field(QStringLiteral("TotalPending")).toInt(), 2);
}

TEST_F(StoredProcsTest, ChargeSlipNumbers) {
  // Each pass seeds the counter, then takes a slip: 815 gives "C815W" and leaves 816 stored, and 9
  // gives "C9W" and leaves 10.
  for (auto [counter, expected] : {std::pair{815, "C815W"}, std::pair{9, "C9W"}}) {
    db->sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULOPD SET CSlip = %1").arg(counter));
    EXPECT_EQ(StoredProcs::TakeNextChargeSlipNo(), QString::fromLatin1(expected));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT CSlip FROM RADIOLOGY..tbOBULOPD")), QString::number(counter + 1));
  }
  // After the loop the stored counter is 10, and the label shows it bare, without the C and W
  // around it.
  StoredProcs::ShowNextChargeSlipNo();
  EXPECT_EQ(frmMain::instance().ui->lblChargeslip->text(), QStringLiteral("10"));
}

TEST_F(StoredProcsTest, ClearChargeSlipBufferTouchesOnlyTheUsersRows) {
  db->sql(QStringLiteral("INSERT INTO REPORTS..tbChargeSlip (UserID) VALUES ('E5'), ('E5'), ('X9')"));
  StoredProcs::ClearChargeSlipBuffer();
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT group_concat(UserID) FROM REPORTS..tbChargeSlip")), QStringLiteral("X9"));
  // The recorded statements touching tbChargeSlip must be a single one that carries E5 as its only
  // bound value.
  const auto sent = db->rec->matching(QStringLiteral("tbChargeSlip"));
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].values(), QVariantList{QStringLiteral("E5")});
}

TEST_F(StoredProcsTest, AccountName) {
  db->sql(QStringLiteral("INSERT INTO BUILD_FILE..tbCoAccount VALUES ('A1', 'ACME HMO')"));
  // A known code comes back as "code - name", and an unknown code gives an empty string.
  EXPECT_EQ(StoredProcs::GetAccountName(QStringLiteral("A1")), QStringLiteral("A1 - ACME HMO"));
  EXPECT_EQ(StoredProcs::GetAccountName(QStringLiteral("nope")), QString());
}

// With no charge rows, no message appears; then two rows whose newest has amount 0 stay silent
// despite the older 500; then a newer 750 row draws the warning with its own date.
TEST_F(StoredProcsTest, AlreadyChargedWarningLooksAtTheFirstRowOnly) {
  StoredProcs::WarnIfAlreadyCharged(QStringLiteral("ID1"), QStringLiteral("WC"), QStringLiteral("WC001"), QStringLiteral("OB US"));
  EXPECT_TRUE(script->messages.isEmpty());
  db->sql(QStringLiteral("INSERT INTO BILLING..tbCharges (IDNum, RevenueID, ItemID, Amount, DateCharge) VALUES "
                         "('ID1','WC','WC001',500,'2026-12-01 09:00:00'), ('ID1','WC','WC001',0,'2026-12-05 09:00:00')"));
  StoredProcs::WarnIfAlreadyCharged(QStringLiteral("ID1"), QStringLiteral("WC"), QStringLiteral("WC001"), QStringLiteral("OB US"));
  EXPECT_TRUE(script->messages.isEmpty()) << "the newest row has an amount of 0";
  db->sql(QStringLiteral("INSERT INTO BILLING..tbCharges (IDNum, RevenueID, ItemID, Amount, DateCharge) VALUES "
                         "('ID1','WC','WC001',750,'2026-12-07 10:00:00')"));
  StoredProcs::WarnIfAlreadyCharged(QStringLiteral("ID1"), QStringLiteral("WC"), QStringLiteral("WC001"), QStringLiteral("OB US"));
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_EQ(script->messages[0].title, QStringLiteral("WARNING!"));
  EXPECT_EQ(script->messages[0].icon, ui::Icon::Information);
  EXPECT_EQ(script->messages[0].text, QStringLiteral("Patient was already charged with (WC001) OB US at 2026-12-07 10:00:00"));
}

TEST_F(StoredProcsTest, SpecialHmoAndRates) {
  db->sql(QStringLiteral(
      "INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AccountNum) VALUES ('O1', 'H1', 'A9'), ('O2', 'H2', '');"
      "INSERT INTO RADIOLOGY..tbRadioSpecialHMO VALUES ('A9', 'ZHMO');"
      "INSERT INTO RADIOLOGY..tbRadioSpecialHMORates VALUES ('WC001', 'WC', 'ZHMO', 980.5);"));
  // The padded " O1 " still finds O1's account A9 and its HMO; O2 has an empty account number, so
  // it gets an empty result.
  EXPECT_EQ(StoredProcs::GetSpecialHmo(QStringLiteral(" O1 ")), QStringLiteral("ZHMO"));
  EXPECT_EQ(StoredProcs::GetSpecialHmo(QStringLiteral("O2")), QString());
  EXPECT_DOUBLE_EQ(StoredProcs::GetSpecialHmoRate(QStringLiteral("WC001"), QStringLiteral("ZHMO")), 980.5);
  // An item with no rate row for the HMO gives 0.0.
  EXPECT_DOUBLE_EQ(StoredProcs::GetSpecialHmoRate(QStringLiteral("WC002"), QStringLiteral("ZHMO")), 0.0);
}

}  // namespace
