// The rows a request save posts besides its examinations: each lands on the connection the
// caller gives, inside the caller's transaction, and nothing goes through the program's own.
#include <gtest/gtest.h>

#include "requests/RequestCommon.h"
#include "shell/Globals.h"
#include "tests/support/ShellFixture.h"

using namespace testing_support;

namespace {

// Fixture for the posting helpers: demo data loaded and a user signed in, then the record of the
// program's own connection is emptied.
class Posting : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db->loadDemo();
    signIn();
    // Loading and signing in issue statements of their own, so the record is cleared here; an
    // empty record later shows the posting calls never touched this connection.
    db->rec->clear();
  }
};

TEST_F(Posting, EveryRowGoesOnTheGivenConnectionAndNoneThroughTheProgramsOwn) {
  // A second connection on the same files, as a caller with a transaction of its own has.
  auto other = std::make_shared<db::RecordingConnection>(db->conn);
  const requests::RequestOnlyLine fee{.hospNum = QStringLiteral("100001"),
                                      .idNum = QStringLiteral("2600101"),
                                      .itemCode = QStringLiteral("D002"),
                                      .doctorID = QStringLiteral("D001"),
                                      .quantity = QStringLiteral("1"),
                                      .amount = QStringLiteral("500.00"),
                                      .roomNum = QStringLiteral("201"),
                                      .slip = QStringLiteral("C9001W"),
                                      .deptCode = QStringLiteral("SN")};
  const requests::StockCardLine supply{.inventoryCode = QStringLiteral("CS"),
                                       .hospNum = QStringLiteral("100001"),
                                       .idNum = QStringLiteral("2600101"),
                                       .itemCode = QStringLiteral("1002"),
                                       .slip = QStringLiteral("C9001W"),
                                       .quantity = 2,
                                       .amount = 90,
                                       .location = QStringLiteral("188"),
                                       .roomNum = QStringLiteral("201")};
  {
    // The transaction is opened on the second connection over the three databases the procedures
    // write to. Every post below is handed that same connection, so its rows become part of this
    // transaction.
    db::Transaction t(*other, {QStringLiteral("RADIOLOGY"), QStringLiteral("BILLING"), QStringLiteral("BUILD_FILE")});
    requests::postDoctorFee(*other, QStringLiteral("I"), fee.slip, fee.idNum, fee.itemCode, fee.amount);
    requests::postRequestOnly(*other, fee);
    requests::postStockCard(*other, supply);
    requests::postNursingUpdate(*other, fee.hospNum, fee.idNum, fee.itemCode);
    t.commit();
  }
  // Checked after the scope has closed, so the commit has run too; the program's connection must
  // still have recorded nothing.
  EXPECT_TRUE(db->rec->statements().isEmpty()) << "the program's connection was used";
  // Each of the four posting calls must produce exactly one call to its procedure on the given
  // connection; none and two both fail.
  for (const char* name : {"spOB_DoctorCharge", "spOB_SaveRequestOnly", "spMorvane_AppendStockCard",
                           "spRadio_InNurseUpdate"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(other->matching(QString::fromLatin1(name)).size(), 1);
  }
  // The named fields reach the procedure in its order.
  const QList<db::Statement> request = other->matching(QStringLiteral("spOB_SaveRequestOnly"));
  ASSERT_EQ(request.size(), 1);
  // The first value is "WC", not the line's own department "SN", which comes later. The list ends
  // with the signed-in employee's code, which the line struct does not carry.
  EXPECT_EQ(request[0].values(),
            (QVariantList{QStringLiteral("WC"), QStringLiteral("100001"), QStringLiteral("2600101"),
                          QStringLiteral("D002"), QStringLiteral("D001"), QStringLiteral("1"), QStringLiteral("500.00"),
                          QStringLiteral("201"), QStringLiteral("C9001W"), QStringLiteral("SN"),
                          Globals::employeeCode()}));
}

}  // namespace
