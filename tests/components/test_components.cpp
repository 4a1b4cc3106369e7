/*
 * Tests the shared components against a TestDb with a recording connection: password hashing and
 * credential checks, the log-in and administrator dialogs, the record searches, and the supply
 * classes. The Components fixture adds one user, routes clsCurrentUser's connections to the
 * recording connection through a factory set in SetUp and cleared in TearDown, and hands other
 * components the same connection through recording(). Dialogs are answered by UiScript handlers
 * registered with onModal before the call that shows them, and the recorded statements let tests
 * check what reached the database.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "components/deptuser/clsMain.h"
#include "components/search/PickList.h"
#include "components/search/clsQuillon.h"
#include "components/search/clsTarnel.h"
#include "components/supplies/clsDrug.h"
#include "components/supplies/clsSelvik.h"
#include "components/user/Password.h"
#include "components/user/clsCurrentUser.h"
#include <QLineEdit>
#include <QPushButton>
#include "tests/support/TestDb.h"
#include "tests/support/UiScript.h"

using testing_support::TestDb;
using testing_support::UiScript;

namespace {

// Types a user name and password into the log-in dialog and presses OK, `times` times.
std::function<int(QDialog*)> typeLogIn(const QString& name, const QString& password, int times = 1) {
  // Fills both fields and clicks OK up to `times` times, stopping once the dialog accepts; the
  // final result is what the code that showed the dialog receives.
  return [=](QDialog* d) {
        for (int i = 0; i < times && d->result() != QDialog::Accepted; ++i) {
      d->findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(name);
      d->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(password);
      d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
      if (d->result() == QDialog::Accepted) break;
    }
    return d->result();
  };
}

class Components : public ::testing::Test {
 protected:
  // User E1 is added before each test, and every connection clsCurrentUser asks for is the
  // recording one, so the statements a log-in runs are recorded.
  void SetUp() override {
    t.addUser(QStringLiteral("E1"), QStringLiteral("ana"), QStringLiteral("s3cret!"), QStringLiteral("AC"));
    clsCurrentUser::setConnectionFactory([this] { return std::shared_ptr<db::Connection>(t.rec); });
  }
  // The factory captures `this`, so it is cleared here to keep it from outliving the fixture.
  void TearDown() override { clsCurrentUser::setConnectionFactory(nullptr); }
  // The recording connection, as a component asks for its connection.
  std::function<db::Connection&()> recording() {
    // Each call returns the same recording connection by reference.
    return [this]() -> db::Connection& { return *t.rec; };
  }
  TestDb t;
  UiScript s;
};

TEST(Password, HashesAreSaltedAndVerify) {
  // A blank never occurs in a hash string, so the password cannot show in it by chance.
  const QString pw = QStringLiteral("my pw");
  // Minimal cost keeps the test quick; two hashes of one password differ because each has its own
  // salt.
  const QString h1 = user::hashPassword(pw, user::HashCost::Minimal);
  const QString h2 = user::hashPassword(pw, user::HashCost::Minimal);
  EXPECT_NE(h1, h2);
  EXPECT_FALSE(h1.contains(pw));
  EXPECT_TRUE(user::verifyPassword(h1, pw));
  // Verification is case-sensitive, and an empty hash verifies no password.
  EXPECT_FALSE(user::verifyPassword(h1, QStringLiteral("MY PW")));
  EXPECT_FALSE(user::verifyPassword(QString(), pw));
}

// Every log-in attempt, the process's first among them, runs the password hashing exactly
// once: a known user's check against the user's hash, and a stranger's (an unknown name, a
// user without a password) against a stand-in of the same cost, so that the time an attempt
// takes does not tell which user names exist.
TEST_F(Components, EveryLogInAttemptHashesOnce) {
  // A user row with no PasswordHash, for a known name that has no password.
  t.sql(QStringLiteral("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, UserName, DeptCode) "
                       "VALUES ('E2', 'NOHASH', 'nohash', 'WC')"));
  const struct {
    const char* user;
    const char* password;
    bool accepted;
  } attempts[] = {{"nobody", "s3cret!", false}, {"ana", "wrong", false}, {"", "", false},
                  {"nohash", "x", false},       {"ana", "s3cret!", true}};
  for (const auto& a : attempts) {
    // Counts hashes around each attempt: every attempt, accepted or not and the empty name
    // included, must add exactly one.
    const int before = user::passwordHashes();
    EXPECT_EQ(user::checkCredentials(*t.rec, QLatin1String(a.user), QLatin1String(a.password)).has_value(), a.accepted)
        << a.user;
    EXPECT_EQ(user::passwordHashes(), before + 1) << a.user;
  }
  // The stand-in has the form and cost of a user's hash, and no password matches it.
  EXPECT_TRUE(user::standInHash().startsWith(user::hashPassword(QStringLiteral("x")).section(QLatin1Char('$'), 0, 3) +
                                             QLatin1Char('$')));
  EXPECT_FALSE(user::verifyPassword(user::standInHash(), QString()));
}

TEST_F(Components, EachUserGetsAHashOfItsOwn) {
  t.sql(QStringLiteral("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, UserName, DeptCode) VALUES "
                       "('E2', 'ONE', 'one', 'WC'), ('E3', 'TWO', 'two', 'WC'), ('E4', 'NONAME', NULL, 'WC')"));
  // Of the three new rows, the one with a NULL UserName is skipped, so only two hashes are set; E1
  // already has a hash and keeps it.
  EXPECT_EQ(user::setUnsetPasswords(*t.rec, QStringLiteral("demo")), 2);
  db::Recordset rs = t.query(QStringLiteral("SELECT PasswordHash FROM PASSWORD..tbPasswordMain WHERE UserName IN ('one', 'two')"));
  ASSERT_EQ(rs.recordCount(), 2);
  const QString first = rs.text(QStringLiteral("PasswordHash"));
  rs.moveNext();
  EXPECT_NE(first, rs.text(QStringLiteral("PasswordHash"))) << "one salt each";
  EXPECT_TRUE(user::verifyPassword(first, QStringLiteral("demo")));
  EXPECT_TRUE(user::checkCredentials(*t.rec, QStringLiteral("ana"), QStringLiteral("s3cret!"))) << "a set password stays";
}

TEST_F(Components, LogInSucceedsWithTheRightPassword) {
  // The name is typed in upper case and still accepted, so user names match regardless of case
  // while passwords do not.
  s.onModal(QStringLiteral("frmLogin"), typeLogIn(QStringLiteral("ANA"), QStringLiteral("s3cret!")));
  clsCurrentUser u;
  u.showmain();
  EXPECT_TRUE(u.Connected());
  EXPECT_EQ(u.employeecode(), QStringLiteral("E1"));
  EXPECT_EQ(u.Initial(), QStringLiteral("AC"));
  EXPECT_EQ(u.serverpassword(), QString());
  EXPECT_EQ(u.SQLConnection().state(), db::Connection::Open);
  // Every value bound to every recorded statement is checked, so the typed password may appear in
  // none of them.
  for (const db::Statement& st : t.rec->statements())
    for (const QVariant& v : st.values()) EXPECT_NE(v.toString(), QStringLiteral("s3cret!")) << "the password never reaches the database";
}

TEST_F(Components, ThreeWrongTriesOrCancelLeaveItDisconnected) {
  // Three wrong tries leave the dialog unaccepted; each failure counts once and raises one
  // message, hence three of each.
  s.onModal(QStringLiteral("frmLogin"), typeLogIn(QStringLiteral("ana"), QStringLiteral("wrong"), 3));
  clsCurrentUser u;
  u.showmain();
  EXPECT_FALSE(u.Connected());
  EXPECT_EQ(u.failedTries(), 3);
  EXPECT_EQ(u.SQLConnection().state(), db::Connection::Closed);
  EXPECT_EQ(s.messages.size(), 3);

  clsCurrentUser cancelled;
  cancelled.showmain();  // no handler: the dialog is closed as by Cancel
  EXPECT_FALSE(cancelled.Connected());
}

TEST_F(Components, AdministratorCheckNeedsTheRight) {
  t.addUser(QStringLiteral("E2"), QStringLiteral("boss"), QStringLiteral("pw2"));
  t.sql(QStringLiteral("INSERT INTO PASSWORD..tbPasswordRights VALUES ('E2', '00', '1')"));
  // clsMain gets a function returning the connection, not the connection itself.
  clsMain brisko([this]() -> db::Connection& { return *t.rec; });
  // The right checked is department 00, code 1, the row inserted for E2 just above.
  brisko.PasswordDeptcode = QStringLiteral("00");
  brisko.PasswordRightCode = QStringLiteral("1");
  EXPECT_TRUE(brisko.check(QStringLiteral("boss"), QStringLiteral("pw2")));
  EXPECT_FALSE(brisko.check(QStringLiteral("boss"), QStringLiteral("nope")));
  EXPECT_FALSE(brisko.check(QStringLiteral("ana"), QStringLiteral("s3cret!"))) << "a valid user without the right";
  s.onModal(QStringLiteral("frmAdminCheck"), [](QDialog* d) {
    d->findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(QStringLiteral("boss"));
    d->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(QStringLiteral("pw2"));
    d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    return d->result();
  });
  // showmain() opens frmAdminCheck and sets Valid from the credentials the handler typed.
  brisko.showmain();
  EXPECT_TRUE(brisko.Valid);
  brisko.showmain();  // the handler stays: the same user again
  EXPECT_TRUE(brisko.Valid);
}

TEST_F(Components, SearchComponentsPickRecords) {
  t.loadDemo();
  clsQuillon q;
  q.setConnection(recording());
  // An exact code is taken without a list.
  ASSERT_TRUE(q.SearchListing(QStringLiteral("D002"), clsQuillon::Doctors));
  EXPECT_EQ(q.DoctorRecord.LastName, QStringLiteral("MENDOZA"));
  EXPECT_TRUE(s.modalsShown.isEmpty());
  // A partial text opens the list; the user picks the first row.
  s.onModal(QStringLiteral("frmPickList"), [](QDialog* d) {
    auto* p = static_cast<components::PickList*>(d);
    EXPECT_GT(p->rowCount(), 0);
    p->pick(0);
    return d->result();
  });
  q.OtherSectionID = QStringLiteral("WC");
  ASSERT_TRUE(q.SearchListing(QStringLiteral("ULTRA"), clsQuillon::Items));
  EXPECT_FALSE(q.OtherRevenueRecord.ResultCode.isEmpty());
  EXPECT_GT(q.OtherRevenueRecord.RateA, 0.0);

  clsTarnel tarnel;
  tarnel.InitConnection(recording());
  ASSERT_TRUE(tarnel.PatientListing(QStringLiteral("AQUINO"), clsTarnel::InPatients));
  EXPECT_EQ(tarnel.Inpatient().IdNumber, QStringLiteral("2600101"));
  EXPECT_EQ(tarnel.Inpatient().RoomClassID, QStringLiteral("A"));
  // The pick-list handler registered above stays in place, so if the empty out-patient search
  // opens the list, the first row is taken again.
  ASSERT_TRUE(tarnel.PatientListing(QString(), clsTarnel::OutPatients));
  EXPECT_FALSE(tarnel.Outpatient().HospitalNumber.isEmpty());
}

TEST_F(Components, SuppliesLoadAndRefuseAnUnreadableDatabase) {
  t.loadDemo();
  clsSelvik selvik;
  clsDrug drug;
  ASSERT_TRUE(selvik.InitConnection(recording()));
  ASSERT_TRUE(drug.InitConnect(recording()));
  // Item 1001 at location 188, read through the connection given above.
  QString code = QStringLiteral("1001"), loc = QStringLiteral("188");
  ASSERT_TRUE(drug.Drug().SearchDrug(code, loc));
  EXPECT_EQ(drug.Drug().DrugName, QStringLiteral("ULTRASOUND GEL 250ML"));
  EXPECT_DOUBLE_EQ(drug.Drug().Invent.SellingPriceIn, 85.0);
  QString missing = QStringLiteral("9999");
  EXPECT_FALSE(drug.Drug().SearchDrug(missing, loc));

  // Twenty-two positional values in AppendStockCard's order; afterwards OnHand reads 118, and the
  // stock card's TransDate is stored with seconds added to the typed time.
  QVariantList args{QStringLiteral("100001"), QStringLiteral("2600101"), QStringLiteral("1001"),
                    QStringLiteral("12/12/2026 10:30"), QStringLiteral("C5W"), 2.0, 0, 170.0, QStringLiteral("E1"),
                    QStringLiteral("PRN"), QString(), QStringLiteral("188"), QString(), QStringLiteral("301"), 0,
                    QStringLiteral("CS"), QStringLiteral("CS"), QString(), QVariant(), QVariant(), QVariant(), QStringLiteral("O")};
  drug.Drug().AppendStockCard(args);
  EXPECT_EQ(t.scalar(QStringLiteral("SELECT OnHand FROM BUILD_FILE..tbInvItem WHERE ItemID='1001' AND LocationID='188'")),
            QStringLiteral("118"));
  EXPECT_EQ(t.scalar(QStringLiteral("SELECT TransDate FROM BUILD_FILE..tbInvStockCard WHERE RefNum = 'C5W'")),
            QStringLiteral("2026-12-12 10:30:00"));

  // With tbInvLocation dropped, a fresh clsSelvik's InitConnection returns false.
  t.sql(QStringLiteral("DROP TABLE BUILD_FILE..tbInvLocation"));
  clsSelvik broken;
  EXPECT_FALSE(broken.InitConnection(recording()));
}

}  // namespace
