// The server backend as a department's workstations meet it: several sessions on one
// database, a connection lost in the middle of a save, and a start-up that tells what is wrong
// with the server or its database. Run when SONAVEL_TEST_SERVER names a test server.
#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

#include "platform/db/DatabaseSetup.h"
#include "platform/db/PgSetup.h"
#include "tests/support/Relay.h"
#include "tests/support/TestDb.h"

namespace db {
void PrintTo(const LockWait& w, std::ostream* os) { *os << "{" << int(w.kind) << ", " << w.file.toStdString() << "}"; }
}  // namespace db

namespace {

using db::Statement;
using testing_support::Relay;
using testing_support::TestDb;

class Server : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TestDb::onServer()) GTEST_SKIP() << "no test server (SONAVEL_TEST_SERVER)";
    t = std::make_unique<TestDb>();
  }
  QString admin() const { return qEnvironmentVariable("SONAVEL_TEST_SERVER"); }
  // A database of its own on the test server, dropped at the end of the test.
  QString freshDatabase(const QString& suffix, const QString& options = QStringLiteral("TEMPLATE template0 LOCALE 'C'")) {
    const QString name = QStringLiteral("sonavel_x%1_%2").arg(QCoreApplication::applicationPid()).arg(suffix);
    auto a = db::connectServer(admin(), db::definitionsDir());
    a->executeServerSql(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    a->executeServerSql(QStringLiteral("CREATE DATABASE %1 %2").arg(name, options));
    made << name;
    return admin() + QStringLiteral(" dbname=") + name;
  }
  void TearDown() override {
    if (made.isEmpty()) return;
    auto a = db::connectServer(admin(), db::definitionsDir());
    for (const QString& name : made) a->executeServerSql(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
  }
  qlonglong count(db::Connection& c, const QString& sql) { return c.open(Statement::sql(sql)).field(0).toInt(); }

  std::unique_ptr<TestDb> t;
  QStringList made;
};

// Two workstations each read the charge-slip number and write it back one higher inside their
// saves; the second waits for the first and reads what it committed, so no number is lost.
TEST_F(Server, SavesThatReadThenWriteTheSameDatabaseNeverInterleave) {
  const auto other = t->openAnother();
  db::Transaction first(*t->conn, {QStringLiteral("RADIOLOGY")});
  const qlonglong seen = count(*t->conn, QStringLiteral("SELECT CSlip FROM RADIOLOGY..tbOBULOPD"));
  std::atomic<bool> secondDone{false};
  qlonglong secondSaw = -1;
  std::thread second([&] {
    db::Transaction tx(*other, {QStringLiteral("RADIOLOGY")});
    secondSaw = count(*other, QStringLiteral("SELECT CSlip FROM RADIOLOGY..tbOBULOPD"));
    other->execute(Statement::sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULOPD SET CSlip = ?"), {secondSaw + 1}));
    tx.commit();
    secondDone = true;
  });
  QThread::msleep(300);
  EXPECT_FALSE(secondDone) << "the second save went on while the first held the database";
  t->conn->execute(Statement::sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULOPD SET CSlip = ?"), {seen + 1}));
  first.commit();
  second.join();
  EXPECT_EQ(secondSaw, seen + 1);
  EXPECT_EQ(count(*t->conn, QStringLiteral("SELECT CSlip FROM RADIOLOGY..tbOBULOPD")), seen + 2);
}

// A save that writes another database does not wait, and a reader never waits.
TEST_F(Server, SavesOfOtherDatabasesAndReadersDoNotWait) {
  const auto other = t->openAnother();
  db::Transaction first(*t->conn, {QStringLiteral("RADIOLOGY")});
  t->conn->execute(Statement::sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULOPD SET CSlip = CSlip + 1")));
  std::atomic<bool> done{false};
  std::thread reader([&] {
    db::Transaction tx(*other, {QStringLiteral("BILLING")});
    other->execute(Statement::sql(QStringLiteral("UPDATE BILLING..tbAssessmentNum SET AssessmentNum = AssessmentNum + 1")));
    count(*other, QStringLiteral("SELECT CSlip FROM RADIOLOGY..tbOBULOPD"));
    tx.commit();
    done = true;
  });
  for (int i = 0; i < 100 && !done; ++i) QThread::msleep(50);
  EXPECT_TRUE(done);
  first.commit();
  reader.join();
}

// The server ends the session in the middle of a save: the save is rolled back whole and says
// so, and the next action connects again by itself.
TEST_F(Server, AConnectionLostInASaveRollsItBackAndTheNextActionReconnects) {
  const auto other = t->openAnother();
  auto* pg = dynamic_cast<db::PgConnection*>(t->conn.get());
  ASSERT_TRUE(pg);
  const int pid = PQbackendPID(pg->handle());
  const qlonglong before = count(*t->conn, QStringLiteral("SELECT CSlip FROM RADIOLOGY..tbOBULOPD"));
  QString message;
  try {
    db::Transaction tx(*t->conn, {QStringLiteral("RADIOLOGY"), QStringLiteral("REPORTS")});
    t->conn->execute(Statement::sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULOPD SET CSlip = CSlip + 1")));
    other->execute(Statement::sql(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid}));
    t->conn->execute(Statement::sql(QStringLiteral("INSERT INTO REPORTS..tbChargeSlip (UserID) VALUES ('LOST')")));
    tx.commit();
    ADD_FAILURE() << "the save went on without its connection";
  } catch (const db::DbError& e) {
    message = e.message();
  }
  EXPECT_TRUE(message.contains(QStringLiteral("was lost"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("rolled back"))) << message.toStdString();
  EXPECT_TRUE(message.contains(t->conn->serverName())) << message.toStdString();
  EXPECT_EQ(t->conn->transactionDepth(), 0);
  // The next action reconnects; nothing of the save landed.
  EXPECT_EQ(count(*t->conn, QStringLiteral("SELECT CSlip FROM RADIOLOGY..tbOBULOPD")), before);
  EXPECT_EQ(count(*t->conn, QStringLiteral("SELECT COUNT(*) FROM REPORTS..tbChargeSlip WHERE UserID = 'LOST'")), 0);
  EXPECT_NE(PQbackendPID(pg->handle()), pid);
}

// The commands that open and end transactions and savepoints go with the statement after them:
// savepoints rolled back or released before, after or without a statement keep their meaning,
// and the session is ready for the next action afterwards.
TEST_F(Server, NestedTransactionsKeepTheirMeaningWhateverRunsInThem) {
  db::Connection& c = *t->conn;
  const auto add = [&c](int n) {
    c.execute(Statement::sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULOPD SET CSlip = CSlip + ?"), {n}));
  };
  const auto slip = [&] { return count(c, QStringLiteral("SELECT CSlip FROM RADIOLOGY..tbOBULOPD")); };
  const qlonglong start = slip();
  {
    db::Transaction outer(c, {QStringLiteral("RADIOLOGY")});
    { db::Transaction emptyRolledBack(c, {QStringLiteral("RADIOLOGY")}); }
    add(1);
    {
      db::Transaction kept(c, {QStringLiteral("RADIOLOGY")});
      add(10);
      { db::Transaction emptyKept(c, {QStringLiteral("RADIOLOGY")}); emptyKept.commit(); }
      kept.commit();
    }
    {
      db::Transaction undone(c, {QStringLiteral("RADIOLOGY")});
      add(100);
      db::Transaction inner(c, {QStringLiteral("RADIOLOGY")});
      add(1000);
      inner.commit();
    }
    add(10000);
    outer.commit();
  }
  EXPECT_EQ(slip() - start, 10011);
  {
    db::Transaction nothing(c, {QStringLiteral("RADIOLOGY")});
    db::Transaction inner(c, {QStringLiteral("RADIOLOGY")});
    inner.commit();
  }
  { db::Transaction emptyCommitted(c, {QStringLiteral("RADIOLOGY")}); emptyCommitted.commit(); }
  EXPECT_EQ(c.transactionDepth(), 0);
  add(100000);
  EXPECT_EQ(slip() - start, 110011);
  // A statement that fails inside a savepoint leaves the rest of the save to go on.
  {
    db::Transaction outer(c, {QStringLiteral("RADIOLOGY")});
    add(1);
    {
      db::Transaction failing(c, {QStringLiteral("RADIOLOGY")});
      EXPECT_THROW(c.execute(Statement::sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULOPD SET CSlip = CSlip / 0"))),
                   db::DbError);
    }
    add(2);
    outer.commit();
  }
  EXPECT_EQ(slip() - start, 110014);
}

// A function of the procedure files that reads no table is worked out once where a search
// calls it with its values (so a name search reads its index range at once); one that reads a
// table is worked out afresh on every call.
TEST_F(Server, FunctionsThatReadNoTableAreWorkedOutOnce) {
  const auto volatility = [&](const QString& function) {
    return t->conn->open(Statement::sql(QStringLiteral("SELECT provolatile FROM pg_proc p JOIN pg_namespace n ON n.oid = "
                                                       "p.pronamespace WHERE n.nspname = 'radiology' AND p.proname = ?"),
                                        {function}))
        .field(0)
        .text();
  };
  EXPECT_EQ(volatility(QStringLiteral("fn_likelow")), QStringLiteral("i"));
  EXPECT_EQ(volatility(QStringLiteral("fn_likehigh")), QStringLiteral("i")) << "it calls fn_likelow, which reads none";
  EXPECT_EQ(volatility(QStringLiteral("fn_radio_checkifspecialhmo")), QStringLiteral("s"));
}

TEST_F(Server, TheCommandTimeOutEndsAStatementThatWaitsTooLong) {
  const auto other = t->openAnother();
  db::Transaction holder(*other, {QStringLiteral("RADIOLOGY")});
  // The locks go to the server with the transaction's first statement.
  other->open(Statement::sql(QStringLiteral("SELECT CSlip FROM RADIOLOGY..tbOBULOPD")));
  t->conn->setCommandTimeout(1);
  EXPECT_THROW(t->conn->execute(Statement::sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULOPD SET CSlip = CSlip + 1"))),
               db::DbError);
  EXPECT_EQ(t->conn->transactionDepth(), 0);
  holder.commit();
  t->conn->setCommandTimeout(30);
  EXPECT_EQ(t->conn->execute(Statement::sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULOPD SET CSlip = CSlip + 1"))), 1);
}

// The server's host hangs in the middle of a save: the command ends at the time-out, told as a
// lost connection, and nothing of the save is kept; the next action connects again, also when
// the host is still hung (it gives up then, and tries again at the action after). A commit the
// host never answered, while no link comes back to ask the server whether it kept the save, is
// told as one whose outcome this workstation cannot know; once the host is back the server
// tells it, as the data stands.
TEST_F(Server, AServerThatGivesNoAnswerEndsTheCommandAtTheTimeOutAndTheNextActionReconnects) {
  auto* direct = dynamic_cast<db::PgConnection*>(t->conn.get());
  ASSERT_TRUE(direct);
  Relay relay(*direct);
  ASSERT_TRUE(relay.started());
  auto conn = db::connectServer(relay.through(t->dir()), db::definitionsDir());
  conn->setCommandTimeout(1);
  const QString slip = QStringLiteral("SELECT CSlip FROM RADIOLOGY..tbOBULOPD");
  const qlonglong before = count(*t->conn, slip);
  const auto failure = [](const std::function<void()>& action) {
    try {
      action();
    } catch (const db::DbError& e) {
      return e.message();
    }
    return QStringLiteral("(went on)");
  };

  QString message = failure([&] {
    db::Transaction tx(*conn, {QStringLiteral("RADIOLOGY"), QStringLiteral("REPORTS")});
    conn->execute(Statement::sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULOPD SET CSlip = CSlip + 1")));
    relay.stop();
    conn->execute(Statement::sql(QStringLiteral("INSERT INTO REPORTS..tbChargeSlip (UserID) VALUES ('HUNG')")));
    tx.commit();
  });
  EXPECT_TRUE(message.contains(QStringLiteral("was lost (the server gave no answer"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("rolled back"))) << message.toStdString();
  EXPECT_EQ(conn->transactionDepth(), 0);
  // Still hung: the next action tries to connect again, and gives up after connect_timeout.
  message = failure([&] { count(*conn, slip); });
  EXPECT_TRUE(message.startsWith(QStringLiteral("Cannot reach the database server"))) << message.toStdString();
  relay.resume();
  // The host is back: the next action connects again; nothing of the save was kept.
  conn->setCommandTimeout(30);
  EXPECT_EQ(count(*conn, slip), before);
  EXPECT_EQ(count(*conn, QStringLiteral("SELECT COUNT(*) FROM REPORTS..tbChargeSlip WHERE UserID = 'HUNG'")), 0);
  EXPECT_EQ(conn->execute(Statement::sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULOPD SET CSlip = CSlip + 1"))), 1);

  conn->setCommandTimeout(1);
  const qlonglong beforeCommit = count(*t->conn, slip);
  std::optional<db::CommitInDoubt> doubt;
  try {
    db::Transaction tx(*conn, {QStringLiteral("RADIOLOGY")});
    conn->execute(Statement::sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULOPD SET CSlip = CSlip + 1")));
    relay.stop();
    tx.commit();
  } catch (const db::CommitInDoubt& e) {
    doubt = e;
  }
  ASSERT_TRUE(doubt) << "the commit was told as done, or as not kept";
  message = doubt->message();
  EXPECT_TRUE(message.contains(QStringLiteral("was lost (the server gave no answer"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("this workstation cannot tell whether it was kept"))) << message.toStdString();
  // Still hung: the server cannot be asked.
  EXPECT_EQ(conn->outcome(*doubt), db::Connection::Outcome::Unknown);
  relay.resume();
  // The host passes on what it held (COMMIT among it) as it goes on: whichever came first, the
  // server's answer is what the data shows.
  conn->setCommandTimeout(30);
  const db::Connection::Outcome outcome = conn->outcome(*doubt);
  EXPECT_NE(outcome, db::Connection::Outcome::Unknown);
  EXPECT_EQ(count(*t->conn, slip), beforeCommit + (outcome == db::Connection::Outcome::Kept ? 1 : 0));
  EXPECT_EQ(conn->outcome(*doubt), outcome) << "asked again, the server says the same";
}

// A check that runs by itself never waits to connect again. After a lost link each call
// answers at once while the log-on goes on behind the event loop; a log-on the host never
// answers is told once, at its limit, and the next call begins another. Once the host is back,
// the event loop alone takes that attempt through to a session ready for statements.
TEST_F(Server, AfterALostLinkACheckNeverWaitsToConnectAgain) {
  auto* direct = dynamic_cast<db::PgConnection*>(t->conn.get());
  ASSERT_TRUE(direct);
  Relay relay(*direct);
  ASSERT_TRUE(relay.started());
  auto conn = db::connectServer(relay.through(t->dir()), db::definitionsDir());
  conn->setCommandTimeout(1);
  const QString slip = QStringLiteral("SELECT CSlip FROM RADIOLOGY..tbOBULOPD");
  const qlonglong before = count(*t->conn, slip);
  EXPECT_TRUE(conn->readyWithoutWaiting());
  relay.stop();
  EXPECT_THROW(count(*conn, slip), db::DbError);

  // The calls of the 5 seconds the log-on is given, 10 ms apart: a call that waited for it
  // would be the only one.
  int answered = 0;
  QString told;
  while (told.isEmpty() && answered < 3000) {
    try {
      EXPECT_FALSE(conn->readyWithoutWaiting());
      ++answered;
      QTest::qWait(10);
    } catch (const db::DbError& e) {
      told = e.message();
    }
  }
  EXPECT_GE(answered, 10);
  EXPECT_TRUE(told.startsWith(QStringLiteral("Cannot reach the database server"))) << told.toStdString();
  EXPECT_TRUE(told.contains(QStringLiteral("the server gave no answer in time"))) << told.toStdString();
  // Told once: the next call begins another attempt.
  EXPECT_FALSE(conn->readyWithoutWaiting());

  relay.resume();
  pg_conn* link = dynamic_cast<db::PgConnection&>(*conn).handle();
  // Logged on with its session's settings read back: nothing runs on the link any more.
  EXPECT_TRUE(QTest::qWaitFor([&] { return PQtransactionStatus(link) == PQTRANS_IDLE; }, 30000));
  EXPECT_TRUE(conn->readyWithoutWaiting());
  EXPECT_EQ(count(*conn, slip), before);
  EXPECT_EQ(count(*conn, QStringLiteral("SELECT COUNT(*) FROM pg_settings WHERE name = 'DateStyle' AND setting = 'ISO, YMD'")), 1);
}

// The connection asks for keepalives (a dead link is found while nothing is sent) and gives up
// a log-on the server does not answer; what the connection string sets for them stands.
TEST_F(Server, KeepalivesAndTheLogOnTimeOutHoldUnlessTheStringSetsThem) {
  // The connection's settings for them, as "keyword=value".
  const auto options = [](db::Connection& c) {
    QStringList out;
    PQconninfoOption* all = PQconninfo(dynamic_cast<db::PgConnection&>(c).handle());
    for (PQconninfoOption* o = all; o && o->keyword; ++o)
      if (QByteArray(o->keyword).startsWith("keepalives") || QByteArray(o->keyword) == "connect_timeout")
        out << QStringLiteral("%1=%2").arg(QString::fromUtf8(o->keyword), QString::fromUtf8(o->val ? o->val : ""));
    PQconninfoFree(all);
    out.sort();
    return out.join(QLatin1Char(' ')).toStdString();
  };
  const struct {
    const char* set;
    const char* expected;
  } cases[] = {
      {"", "connect_timeout=10 keepalives=1 keepalives_count=3 keepalives_idle=30 keepalives_interval=10"},
      {" keepalives_idle=7 connect_timeout=4",
       "connect_timeout=4 keepalives=1 keepalives_count=3 keepalives_idle=7 keepalives_interval=10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    EXPECT_EQ(options(*db::connectServer(t->dir() + QLatin1String(c.set), db::definitionsDir())), c.expected);
  }
}

TEST_F(Server, TheServerNameNamesHostPortAndDatabase) {
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^.+:\\d+/sonavel_t\\d+_\\d+$")).match(t->conn->serverName()).hasMatch())
      << t->conn->serverName().toStdString();
}

// Each start-up failure says which server and what to do, and never shows a password.
TEST_F(Server, StartUpFailuresNameTheServerAndWhatToDo) {
  auto failure = [&](const QString& conninfo) {
    try {
      db::openServerDatabase(conninfo, db::definitionsDir());
    } catch (const db::DbError& e) {
      return e.message();
    }
    return QStringLiteral("(opened)");
  };
  // Nothing listens on the port.
  const QString unreachable = failure(QStringLiteral("host=127.0.0.1 port=1 dbname=nowhere connect_timeout=3"));
  EXPECT_TRUE(unreachable.startsWith(QStringLiteral("Cannot reach the database server 127.0.0.1:1/nowhere")))
      << unreachable.toStdString();
  EXPECT_TRUE(unreachable.contains(QStringLiteral("SONAVEL_DATABASE"))) << unreachable.toStdString();
  // A host name no one knows.
  const QString unknown = failure(QStringLiteral("host=sonavel-no-such-host.invalid port=5432 dbname=nowhere connect_timeout=3"));
  EXPECT_TRUE(unknown.startsWith(QStringLiteral("Cannot reach the database server sonavel-no-such-host.invalid:5432/nowhere "
                                                "(no address is known for the host name)")))
      << unknown.toStdString();
  // A database that does not exist, and one without the department's tables.
  const QString missing = failure(admin() + QStringLiteral(" dbname=sonavel_no_such_database"));
  EXPECT_TRUE(missing.contains(QStringLiteral(" has no database sonavel_no_such_database. Create it (createdb)")))
      << missing.toStdString();
  // Said in the program's words: nothing of what the library or the server says, which quotes the string.
  for (const QString& m : {unreachable, unknown, missing})
    for (const char* theirs : {"FATAL", "failed:", "could not", "does not exist"})
      EXPECT_FALSE(m.contains(QLatin1String(theirs))) << m.toStdString();
  const QString empty = failure(freshDatabase(QStringLiteral("empty")));
  EXPECT_TRUE(empty.contains(QStringLiteral("holds none of the department's tables"))) << empty.toStdString();
  EXPECT_TRUE(empty.contains(QStringLiteral("sonavel-db create"))) << empty.toStdString();
  // A password in the connection string is refused before anything is sent, and not shown.
  const QString withPassword = failure(admin() + QStringLiteral(" password=Secret123"));
  EXPECT_TRUE(withPassword.contains(QStringLiteral("password file"))) << withPassword.toStdString();
  EXPECT_FALSE(withPassword.contains(QStringLiteral("Secret123")));
}

TEST_F(Server, AWrongPasswordIsToldAsSuch) {
  // A log-in of its own with a password, tried through the network with another password.
  auto a = db::connectServer(admin(), db::definitionsDir());
  const QString role = QStringLiteral("sonavel_pw%1").arg(QCoreApplication::applicationPid());
  a->executeServerSql(QStringLiteral("DROP ROLE IF EXISTS %1; CREATE ROLE %1 LOGIN PASSWORD 'right-one'").arg(role));
  const QString hba = a->open(Statement::sql(QStringLiteral(
                                  "SELECT count(*) FROM pg_hba_file_rules WHERE auth_method IN ('md5', 'scram-sha-256') "
                                  "AND type = 'host'")))
                          .field(0)
                          .text();
  QString message;
  const QByteArray saved = qgetenv("PGPASSWORD");
  qputenv("PGPASSWORD", "wrong-one");
  try {
    db::connectServer(QStringLiteral("host=127.0.0.1 port=%1 dbname=postgres user=%2")
                          .arg(QString::fromUtf8(PQport(dynamic_cast<db::PgConnection&>(*a).handle())), role),
                      db::definitionsDir());
  } catch (const db::DbError& e) {
    message = e.message();
  }
  qputenv("PGPASSWORD", saved);
  a->executeServerSql(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
  if (hba == QLatin1String("0")) GTEST_SKIP() << "the test server asks no password";
  EXPECT_TRUE(message.contains(QStringLiteral("refused the log-in of user ") + role)) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("password file"))) << message.toStdString();
  EXPECT_FALSE(message.contains(QStringLiteral("wrong-one")));
}

// A database made by an earlier version: a column and an index it lacks are added at the start,
// and its data stays.
TEST_F(Server, AnOlderSchemaIsBroughtUpToDateAtTheStart) {
  const QString where = t->dir();
  t->conn->execute(Statement::sql(QStringLiteral("INSERT INTO RADIOLOGY..tbOBULRequest (HospNum, RevenueID) VALUES ('OLD', 'WC')")));
  auto* pg = dynamic_cast<db::PgConnection*>(t->conn.get());
  pg->executeServerSql(QStringLiteral("ALTER TABLE radiology.tbobulrequest DROP COLUMN nurseamount; "
                                      "DROP INDEX radiology.ixrequestdeptdate; COMMENT ON SCHEMA sonavel IS 'sonavel old'"));
  t->conn->close();
  auto reopened = db::openServerDatabase(where, db::definitionsDir());
  EXPECT_EQ(count(*reopened, QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBULRequest WHERE HospNum = 'OLD' "
                                            "AND NurseAmount IS NULL")),
            1);
  EXPECT_EQ(count(*reopened, QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE indexname = 'ixrequestdeptdate'")), 1);
}

// A workstation never takes the database back to older definitions: an older program that
// meets a database a newer one brought up to date names the version the database needs and
// changes nothing. A newer program brings an older database up to its own.
TEST_F(Server, AnOlderProgramRefusesANewerDatabaseAndANewerOneUpgradesAnOlder) {
  const QString where = t->dir();
  auto* pg = dynamic_cast<db::PgConnection*>(t->conn.get());
  ASSERT_TRUE(pg);
  const QString newer = QStringLiteral("sonavel %1 of-a-newer-program").arg(db::kDefinitionsVersion + 1);
  pg->executeServerSql(QStringLiteral("DROP INDEX radiology.ixrequestdeptdate; COMMENT ON SCHEMA sonavel IS '%1'").arg(newer));
  const auto stamp = [&](db::Connection& c) {
    return c.open(Statement::sql(QStringLiteral("SELECT obj_description(CAST('sonavel' AS regnamespace), 'pg_namespace')")))
        .field(0)
        .text()
        .toStdString();
  };
  const auto indexes = [&](db::Connection& c) {
    return count(c, QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE indexname = 'ixrequestdeptdate'"));
  };
  const std::function<void()> starts[] = {[&] { db::openServerDatabase(where, db::definitionsDir()); },
                                          [&] { db::ensureServerDatabase(*db::connectServer(where, db::definitionsDir()), db::definitionsDir()); }};
  for (const auto& start : starts) {
    try {
      start();
      ADD_FAILURE() << "an older program took a newer database";
    } catch (const db::DbError& e) {
      EXPECT_TRUE(e.message().contains(QStringLiteral("needs a program of database version %1 or later")
                                           .arg(db::kDefinitionsVersion + 1)))
          << e.message().toStdString();
    }
    EXPECT_EQ(stamp(*t->conn), newer.toStdString());
    EXPECT_EQ(indexes(*t->conn), 0) << "nothing applied";
  }

  pg->executeServerSql(QStringLiteral("COMMENT ON SCHEMA sonavel IS 'sonavel %1 of-an-older-program'").arg(db::kDefinitionsVersion - 1));
  auto upgraded = db::openServerDatabase(where, db::definitionsDir());
  EXPECT_EQ(stamp(*upgraded), db::serverDefinitionsStamp(db::definitionsDir()).toStdString());
  EXPECT_EQ(indexes(*upgraded), 1);
}

// A table the program reaches only through its procedures is checked with every other the
// definitions make: one the database lacks is named before anyone logs in, by the program and
// by the database tool alike, and nothing is made in its place.
TEST_F(Server, ATableTheDatabaseLacksIsNamedBeforeTheLogIn) {
  const QString where = t->dir();
  auto* pg = dynamic_cast<db::PgConnection*>(t->conn.get());
  ASSERT_TRUE(pg);
  const struct {
    const char* dropped;
    const char* drop;
    const char* told;
  } cases[] = {
      {"radiology.tbradiodischargenotice", "DROP TABLE radiology.tbradiodischargenotice",
       "lacks the table RADIOLOGY.tbRadioDischargeNotice, which the program reads"},
      // The first stays dropped: both are named.
      {"reports.tbchargeslip", "DROP TABLE reports.tbchargeslip",
       "lacks the tables RADIOLOGY.tbRadioDischargeNotice, REPORTS.tbChargeSlip, which the program"},
  };
  const std::function<void()> starts[] = {[&] { db::openServerDatabase(where, db::definitionsDir()); },
                                          [&] { db::ensureServerDatabase(*db::connectServer(where, db::definitionsDir()), db::definitionsDir()); }};
  const auto exists = [&](const char* table) {
    return t->conn->open(Statement::sql(QStringLiteral("SELECT COUNT(*) FROM pg_class WHERE oid = to_regclass(?)"),
                                        {QString::fromLatin1(table)}))
        .field(0)
        .toInt();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dropped);
    pg->executeServerSql(QLatin1String(c.drop));
    for (const auto& start : starts) {
      try {
        start();
        ADD_FAILURE() << "a database without one of its tables was taken";
      } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String(c.told))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("restore it from the last backup"))) << e.message().toStdString();
      }
      EXPECT_EQ(exists(c.dropped), 0) << "nothing made in its place";
    }
  }
}

// The stamp is read again under the locks the upgrade takes: a newer program that brought the
// database up to date while this one waited for them is not undone.
TEST_F(Server, ADatabaseANewerProgramStampsWhileTheCheckWaitsIsRefused) {
  const QString where = t->dir();
  auto* pg = dynamic_cast<db::PgConnection*>(t->conn.get());
  ASSERT_TRUE(pg);
  // Definitions of this version as an older text of them made them: the check applies its own.
  pg->executeServerSql(QStringLiteral("COMMENT ON SCHEMA sonavel IS 'sonavel %1 of-an-older-text'").arg(db::kDefinitionsVersion));
  const QString newer = QStringLiteral("sonavel %1 of-a-newer-program").arg(db::kDefinitionsVersion + 1);
  // Another workstation saves in every database; as the check waits for it, a newer program
  // brings the database up to date in that save.
  db::Transaction other(*t->conn);
  ASSERT_EQ(count(*t->conn, QStringLiteral("SELECT 1")), 1);
  db::setLockWaitNotifier([&](bool waiting) {
    if (!waiting) return;
    pg->executeServerSql(QStringLiteral("COMMENT ON SCHEMA sonavel IS '%1'").arg(newer));
    other.commit();
  });
  try {
    db::openServerDatabase(where, db::definitionsDir());
    ADD_FAILURE() << "the definitions were applied over a newer program's";
  } catch (const db::DbError& e) {
    EXPECT_TRUE(e.message().contains(
        QStringLiteral("needs a program of database version %1 or later").arg(db::kDefinitionsVersion + 1)))
        << e.message().toStdString();
  }
  db::setLockWaitNotifier(nullptr);
  EXPECT_EQ(t->conn->open(Statement::sql(QStringLiteral("SELECT obj_description(CAST('sonavel' AS regnamespace), 'pg_namespace')")))
                .field(0)
                .text(),
            newer);
}

// The database tool takes no database that holds a table the department's definitions did not
// make, whatever the schema it stands in, and changes no such table: not one of another program
// in a schema named like a department database or like the program's own, nor one of another
// program in place of a department table of the program's database.
TEST_F(Server, CreatingRefusesTablesTheDefinitionsDidNotMakeAndChangesNone) {
  struct Case {
    const char* what;
    QString database;  // the connection string
    QString table;
  };
  const QString theirs = QStringLiteral("(id integer, note text); INSERT INTO %1 VALUES (1, 'theirs')");
  QList<Case> cases;
  for (const QString& table : {QStringLiteral("reports.tbchargeslip"), QStringLiteral("sonavel.key_numbers")}) {
    const QString where = freshDatabase(table.section(QLatin1Char('.'), 0, 0));
    db::connectServer(where, db::definitionsDir())
        ->executeServerSql(QStringLiteral("CREATE SCHEMA %1; CREATE TABLE %2 ").arg(table.section(QLatin1Char('.'), 0, 0), table) +
                           theirs.arg(table));
    cases << Case{"another program's database", where, table};
  }
  // The program's own database, where another program put its table in place of one of the
  // department's; the definitions changed since they were applied.
  auto* pg = dynamic_cast<db::PgConnection*>(t->conn.get());
  ASSERT_TRUE(pg);
  pg->executeServerSql(QStringLiteral("DROP TABLE reports.tbchargeslip; CREATE TABLE reports.tbchargeslip ") +
                       theirs.arg(QStringLiteral("reports.tbchargeslip")) +
                       QStringLiteral("; COMMENT ON SCHEMA sonavel IS 'sonavel %1 changed'").arg(db::kDefinitionsVersion));
  cases << Case{"the program's database", t->dir(), QStringLiteral("reports.tbchargeslip")};

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what + (QStringLiteral(": ") + c.table).toStdString());
    auto conn = db::connectServer(c.database, db::definitionsDir());
    const QString shape = QStringLiteral(
        "SELECT string_agg(a.attname, ',' ORDER BY a.attnum) || ' ' || (SELECT COUNT(*) FROM pg_trigger g WHERE "
        "g.tgrelid = c.oid) || ' ' || (SELECT COUNT(*) FROM pg_index i WHERE i.indrelid = c.oid) FROM pg_class c JOIN "
        "pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped WHERE c.oid = CAST(? AS regclass) "
        "GROUP BY c.oid");
    const auto shapeNow = [&] { return conn->open(Statement::sql(shape, {c.table})).field(0).text().toStdString(); };
    EXPECT_EQ(shapeNow(), "id,note 0 0");
    const std::function<void()> starts[] = {[&] { db::ensureServerDatabase(*conn, db::definitionsDir()); },
                                            [&] { db::checkServerDatabase(*conn, db::definitionsDir()); }};
    for (const auto& start : starts) {
      try {
        start();
        ADD_FAILURE() << "taken";
      } catch (const db::DbError& e) {
        if (&start == &starts[0] || c.database == t->dir()) {
          EXPECT_TRUE(e.message().contains(c.table)) << e.message().toStdString();
        }
      }
      EXPECT_EQ(shapeNow(), "id,note 0 0") << "their table was changed";
      EXPECT_EQ(count(*conn, QStringLiteral("SELECT COUNT(*) FROM ") + c.table), 1);
    }
  }
}

// The database tool makes the department's tables only in an empty database.
TEST_F(Server, CreatingRefusesADatabaseThatHoldsOtherTablesAndMakesAnEmptyOne) {
  auto taken = db::connectServer(freshDatabase(QStringLiteral("taken")), db::definitionsDir());
  taken->executeServerSql(QStringLiteral("CREATE TABLE public.payroll (id int)"));
  try {
    db::ensureServerDatabase(*taken, db::definitionsDir());
    ADD_FAILURE() << "a database of other tables was taken";
  } catch (const db::DbError& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("public.payroll"))) << e.message().toStdString();
  }
  EXPECT_EQ(count(*taken, QStringLiteral("SELECT COUNT(*) FROM pg_namespace WHERE nspname = 'radiology'")), 0);

  auto fresh = db::connectServer(freshDatabase(QStringLiteral("fresh")), db::definitionsDir());
  EXPECT_TRUE(db::ensureServerDatabase(*fresh, db::definitionsDir()));
  EXPECT_FALSE(db::ensureServerDatabase(*fresh, db::definitionsDir()));
  EXPECT_EQ(count(*fresh, QStringLiteral("SELECT CSlip FROM RADIOLOGY..tbOBULOPD")), 1);

  // A database that sorts by a language's rules would not give the embedded lists' order.
  const QString collated = freshDatabase(QStringLiteral("collated"), QStringLiteral("TEMPLATE template0 LOCALE 'C.UTF-8'"));
  auto other = db::connectServer(collated, db::definitionsDir());
  try {
    db::ensureServerDatabase(*other, db::definitionsDir());
    ADD_FAILURE() << "a database of another order was taken";
  } catch (const db::DbError& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("--locale=C"))) << e.message().toStdString();
  }
}

// A save's wait is told as what it waits for: the locks that another workstation's save holds,
// or the answer of a server that gives none; then its end.
TEST_F(Server, AWaitIsToldAsWhatItWaitsFor) {
  auto* direct = dynamic_cast<db::PgConnection*>(t->conn.get());
  ASSERT_TRUE(direct);
  using W = db::LockWait;
  QList<std::pair<bool, W>> told;
  std::function<void()> letGo;
  db::setLockWaitNotifier([&](bool waiting, const W& what) {
    told << std::make_pair(waiting, what);
    if (waiting && letGo) std::exchange(letGo, {})();
  });
  {
    const auto other = t->openAnother();
    db::Transaction holder(*other, {QStringLiteral("RADIOLOGY")});
    // The locks go to the server with the transaction's first statement.
    other->open(Statement::sql(QStringLiteral("SELECT CSlip FROM RADIOLOGY..tbOBULOPD")));
    letGo = [&] { holder.commit(); };
    EXPECT_EQ(t->conn->execute(Statement::sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULOPD SET CSlip = CSlip + 1"))), 1);
  }
  EXPECT_EQ(told, (QList<std::pair<bool, W>>{{true, W{}}, {false, W{}}}));

  told.clear();
  Relay relay(*direct);
  ASSERT_TRUE(relay.started());
  auto conn = db::connectServer(relay.through(t->dir()), db::definitionsDir());
  conn->setCommandTimeout(30);
  const QString slip = QStringLiteral("SELECT CSlip FROM RADIOLOGY..tbOBULOPD");
  const qlonglong now = count(*conn, slip);
  relay.stop();
  letGo = [&] { relay.resume(); };
  EXPECT_EQ(conn->execute(Statement::sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULOPD SET CSlip = CSlip + 1"))), 1);
  db::setLockWaitNotifier(nullptr);
  EXPECT_EQ(count(*conn, slip), now + 1);
  EXPECT_EQ(told, (QList<std::pair<bool, W>>{{true, W{W::Server, {}}}, {false, W{}}}));
}

}  // namespace
