/*
 * Tests the database connection layer: procedures from a catalogue bound by each one's declared
 * parameter order, procedures sharing one body, changed-row counts and keyed saves, transactions
 * and nesting, counters taken inside transactions and from several processes, statement display,
 * closed connections, work on a connection thread of its own, and schema upgrades. ProcDb and
 * SharedBodyFolder build catalogues of test procedures, and TestDb supplies the database. When a
 * test needs another catalogue, TestDb's own connection is closed before the same data is reopened
 * with that catalogue. Most tests build a database of their own.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QFile>
#include <QFileInfo>

#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <thread>

#include "platform/db/ConnectionThread.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/db/NullConnection.h"
#include "platform/db/RecordingConnection.h"
#include "platform/db/SqliteConnection.h"
#include "tests/support/OtherFiles.h"
#include "tests/support/Processes.h"
#include "tests/support/TestDb.h"

using db::Statement;
using testing_support::TestDb;

namespace {

// A database with a few procedures of the tests' own beside the real ones.
struct ProcDb {
  // Owns the database; its own connection is closed in the constructor, and conn is used in its
  // place.
  TestDb t;
  // The connection opened with the extended catalogue; the tests use it rather than t.conn.
  std::shared_ptr<db::Connection> conn;
  ProcDb() {
    // Copy-constructs the real catalogue, so the test procedures added below do not change the
    // catalogue that catalogueFor() returns.
    auto cat = std::make_shared<db::ProcedureCatalogue>(*db::catalogueFor());
    // The leading "-- @Name" lines declare the parameters in order, and arguments bind to them by
    // position.
    cat->add(db::ProcedureCatalogue::parse(QStringLiteral("REPORTS"), QStringLiteral("spTest_Echo"),
                                           QStringLiteral("-- @A\n-- @B\n-- @C\nSELECT @A AS A, @B AS B, @C AS C;")));
    // Two inserts and then a count, so the count's result set must be the one returned, and each
    // row written is counted once.
    cat->add(db::ProcedureCatalogue::parse(
        QStringLiteral("REPORTS"), QStringLiteral("spTest_AddTwo"),
        QStringLiteral("-- @UserID\n-- @Desc\n"
                       "INSERT INTO REPORTS..tbChargeSlip (UserID, Description) VALUES (@UserID, @Desc);\n"
                       "INSERT INTO REPORTS..tbChargeSlip (UserID, Description) VALUES (@UserID, @Desc || '-2');\n"
                       "SELECT COUNT(*) AS N FROM REPORTS..tbChargeSlip WHERE UserID = @UserID;")));
    // The second insert names a table that does not exist, so the call fails after the first
    // insert has already run.
    cat->add(db::ProcedureCatalogue::parse(QStringLiteral("REPORTS"), QStringLiteral("spTest_FailSecond"),
                                           QStringLiteral("-- @UserID\n"
                                                          "INSERT INTO REPORTS..tbChargeSlip (UserID) VALUES (@UserID);\n"
                                                          "INSERT INTO REPORTS..nosuchtable VALUES (1);")));
    // A keyed change followed by a query of what it changed.
    cat->add(db::ProcedureCatalogue::parse(
        QStringLiteral("REPORTS"), QStringLiteral("spTest_Rename"),
        QStringLiteral("-- @UserID\n-- @Desc\n"
                       "UPDATE REPORTS..tbChargeSlip SET Description = @Desc WHERE UserID = @UserID;\n"
                       "SELECT COUNT(*) AS N FROM REPORTS..tbChargeSlip;")));
    // The same statement text as spTest_Echo, its parameters declared in another order.
    cat->add(db::ProcedureCatalogue::parse(QStringLiteral("REPORTS"), QStringLiteral("spTest_EchoSwapped"),
                                           QStringLiteral("-- @C\n-- @B\n-- @A\nSELECT @A AS A, @B AS B, @C AS C;")));
    // Closed first so that the same data folder can be reopened with the extended catalogue.
    t.conn->close();
    conn = t.openWith(cat);
  }
  // Counts through conn, the same connection the procedures ran on.
  int slipRows() { return int(conn->open(Statement::sql(QStringLiteral("SELECT COUNT(*) FROM REPORTS..tbChargeSlip"))).field(0).toInt()); }
};

// Quotes, comment markers, a statement separator, backticks and a 10,000-character value each come
// back as given, and none of them writes a row.
TEST(Connection, ValuesRoundTripUnchangedThroughAProcedure) {
  ProcDb d;
  const QString long10k(10000, QChar('x'));
  for (const QString& v : {QStringLiteral("O'Neil"), QStringLiteral("''"), QStringLiteral("a -- b"),
                           QStringLiteral("x; DROP TABLE tbChargeSlip"), QStringLiteral("`tick`"), long10k}) {
    // Two arguments for three parameters, so C is left unbound.
    db::Recordset rs = d.conn->open(Statement::proc(QStringLiteral("REPORTS..spTest_Echo"), {v, v}));
    EXPECT_EQ(rs.text(QStringLiteral("A")), v);
    EXPECT_EQ(rs.text(QStringLiteral("b")), v);  // names are case-insensitive
    EXPECT_TRUE(rs.field(QStringLiteral("C")).isNull()) << "missing trailing arguments are NULL";
  }
  EXPECT_EQ(d.slipRows(), 0);
}

// With {1, 2, 3}, spTest_Echo binds A=1 and C=3, giving "13". spTest_EchoSwapped declares C, B, A,
// so C=1 and A=3, giving "31".
TEST(Connection, TheSameTextInTwoProceduresBindsEachOnesOrder) {
  ProcDb d;
  db::Recordset a = d.conn->open(Statement::proc(QStringLiteral("REPORTS..spTest_Echo"), {1, 2, 3}));
  db::Recordset b = d.conn->open(Statement::proc(QStringLiteral("REPORTS..spTest_EchoSwapped"), {1, 2, 3}));
  EXPECT_EQ(a.text(QStringLiteral("A")) + a.text(QStringLiteral("C")), QStringLiteral("13"));
  EXPECT_EQ(b.text(QStringLiteral("A")) + b.text(QStringLiteral("C")), QStringLiteral("31"));
  // Calling the first procedure again checks that the second one's order did not stay attached to
  // their shared statement text.
  db::Recordset again = d.conn->open(Statement::proc(QStringLiteral("REPORTS..spTest_Echo"), {1, 2, 3}));
  EXPECT_EQ(again.text(QStringLiteral("A")), QStringLiteral("1"));
}

// A procedure folder of the tests' own whose procedures share one body.
struct SharedBodyFolder {
  // Removed with its files when the folder object goes out of scope.
  QTemporaryDir dir;
  SharedBodyFolder() {
    // The shared body declares A, Kind and B; the procedure files name it by file name alone.
    write(QStringLiteral("RADIOLOGY/shared/Echo.sql"), "-- @A\n-- @Kind\n-- @B\nSELECT @A AS A, @Kind AS Kind, @B AS B;\n");
    // spOne declares only A and fixes Kind to a quoted value with a doubled quote, which reads
    // back with one quote; B is neither declared nor fixed.
    write(QStringLiteral("RADIOLOGY/spOne.sql"), "-- The first.\n-- @A\n-- body: Echo.sql @Kind = 'it''s'\n");
    // B is declared before A, so the first argument of spTwo binds B.
    write(QStringLiteral("RADIOLOGY/spTwo.sql"), "-- @B\n-- @A\n-- body: Echo.sql @Kind = 'T'\n");
    // A procedure of another database that takes its definition from RADIOLOGY..spOne.
    write(QStringLiteral("REPORTS/spOne.sql"), "-- same as: RADIOLOGY..spOne\n");
  }
  // Creates any missing parent folders and overwrites an existing file. ASSERT_TRUE here returns
  // from write only, not from the calling test.
  void write(const QString& path, const QByteArray& text) {
    const QString file = QDir(dir.path()).filePath(path);
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
  }
};

TEST(Connection, ProceduresSharingABodyKeepTheirOwnParametersAndFixedValues) {
  SharedBodyFolder folder;
  TestDb t;
  t.conn->close();
  // The catalogue is kept so that its parsed parameter lists can be checked directly below.
  const auto catalogue = db::ProcedureCatalogue::load(folder.dir.path());
  const auto opened = t.openWith(catalogue);
  db::Connection& conn = *opened;
  auto row = [&](const QString& name, const QVariantList& values) {
    db::Recordset rs = conn.open(Statement::proc(name, values));
    return (QStringList{rs.text(QStringLiteral("A")), rs.text(QStringLiteral("Kind")),
                        rs.field(QStringLiteral("B")).isNull() ? QStringLiteral("NULL") : rs.text(QStringLiteral("B"))})
        .join(QLatin1Char('|'))
        .toStdString();
  };
  // Each in its own order; the body's parameter a file neither declares nor fixes is NULL.
  EXPECT_EQ(row(QStringLiteral("RADIOLOGY..spOne"), {1}), "1|it's|NULL");
  // {2, 1} binds B=2 and A=1, giving "1|T|2".
  EXPECT_EQ(row(QStringLiteral("RADIOLOGY..spTwo"), {2, 1}), "1|T|2");
  // With no arguments, A reads as empty text and B as NULL, while the fixed Kind still applies.
  EXPECT_EQ(row(QStringLiteral("RADIOLOGY..spTwo"), {}), "|T|NULL");
  // The REPORTS twin binds its own argument and keeps spOne's fixed value.
  EXPECT_EQ(row(QStringLiteral("REPORTS..spOne"), {"a"}), "a|it's|NULL");
  // A fixed value is no argument of the call.
  EXPECT_EQ(catalogue->find(QStringLiteral("RADIOLOGY..spOne"))->parameters, QStringList{QStringLiteral("A")});
  // Only A is a parameter, so a second argument is one too many.
  EXPECT_THROW(conn.open(Statement::proc(QStringLiteral("RADIOLOGY..spOne"), {1, 2})), db::DbError);
}

// Each case adds one bad file to a folder that otherwise loads; the first block proves that the
// folder loads on its own.
TEST(ProcedureCatalogue, AFileWithASharedBodyThatCannotServeStopsTheLoad) {
  const struct {
    const char* why;
    QByteArray text;
  } cases[] = {
      {"a path instead of a file name", "-- @A\n-- body: ../shared/Echo.sql\n"},
      {"a body that is not there", "-- @A\n-- body: Missing.sql\n"},
      {"a fixed value of no parameter", "-- @A\n-- body: Echo.sql @Nope = 'x'\n"},
      {"a declared parameter fixed as well", "-- @A\n-- body: Echo.sql @A = 'x'\n"},
      {"a parameter the body does not take", "-- @C\n-- body: Echo.sql\n"},
      {"statements of its own beside the body", "-- @A\n-- body: Echo.sql\nSELECT 1;\n"},
      {"a value without quotes", "-- @A\n-- body: Echo.sql @Kind = T\n"},
  };
  {
    SharedBodyFolder folder;
    EXPECT_NO_THROW(db::ProcedureCatalogue::load(folder.dir.path()));
  }
  // A fresh folder for each case, so each throw comes from that case's spBad.sql alone.
  for (const auto& c : cases) {
    SharedBodyFolder folder;
    folder.write(QStringLiteral("RADIOLOGY/spBad.sql"), c.text);
    EXPECT_THROW(db::ProcedureCatalogue::load(folder.dir.path()), db::DbError) << c.why;
  }
}

// Four arguments for three declared parameters are refused, and the error for an unknown procedure
// names it.
TEST(Connection, ProcedureArgumentErrors) {
  ProcDb d;
  EXPECT_THROW(d.conn->open(Statement::proc(QStringLiteral("REPORTS..spTest_Echo"), {1, 2, 3, 4})), db::DbError);
  try {
    d.conn->execute(Statement::proc(QStringLiteral("RADIOLOGY..spNoSuch")));
    // Reached only if execute did not throw.
    FAIL();
  } catch (const db::DbError& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("spNoSuch")));
  }
}

TEST(Connection, SeveralStatementsLandTogetherOrNotAtAll) {
  ProcDb d;
  db::Recordset rs = d.conn->open(Statement::proc(QStringLiteral("REPORTS..spTest_AddTwo"), {QStringLiteral("u1"), QStringLiteral("d")}));
  EXPECT_EQ(rs.field(QStringLiteral("N")).toInt(), 2) << "the last result set is the procedure's result";
  // The first insert of spTest_FailSecond had run when the second failed. The row count staying at
  // 2 shows that it was undone, and depth 0 shows that no transaction was left open.
  EXPECT_THROW(d.conn->execute(Statement::proc(QStringLiteral("REPORTS..spTest_FailSecond"), {QStringLiteral("u2")})), db::DbError);
  EXPECT_EQ(d.slipRows(), 2);
  EXPECT_EQ(d.conn->transactionDepth(), 0);
}

// What a statement changed is the rows it changed in the databases, alike on both engines: a
// query changes none, and a procedure of several statements counts each row it wrote once,
// whatever it reads after. A keyed save that changed no row is refused as not saved, and so is
// the update of a record set whose row is gone.
TEST(Connection, TheCountIsTheRowsChangedAndAKeyedSaveOfNoRowIsNotSaved) {
  ProcDb d;
  const QString notSaved = QStringLiteral(
      "Nothing was saved: this record was deleted or changed since it was loaded, perhaps at another workstation.");
  // Builds a call of a REPORTS procedure with the given user and a fixed description.
  auto proc = [](const char* name, const char* user) {
    return Statement::proc(QStringLiteral("REPORTS..") + QLatin1String(name), {QLatin1String(user), QStringLiteral("d")});
  };
  // A plain keyed update of every row of one user.
  const auto rename = [](const char* user) {
    return Statement::sql(QStringLiteral("UPDATE REPORTS..tbChargeSlip SET Description = 'x' WHERE UserID = ?"),
                          {QLatin1String(user)});
  };
  // The cases run in order on one database, so each count depends on the rows left by the cases
  // before it. changed is the count expected from both execute and executeKeyed.
  const struct {
    const char* what;
    Statement st;
    int changed;
  } cases[] = {
      // Run twice (by execute and executeKeyed): four rows of u1.
      {"two inserts and a query", proc("spTest_AddTwo", "u1"), 2},
      {"a query", Statement::sql(QStringLiteral("SELECT * FROM REPORTS..tbChargeSlip")), 0},
      {"an update of four rows", rename("u1"), 4},
      {"an update of none", rename("nobody"), 0},
      {"a query after an update of four", proc("spTest_Rename", "u1"), 4},
      {"a query after an update of none", proc("spTest_Rename", "nobody"), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(d.conn->execute(c.st), c.changed);
    // Only the plain query skips the keyed save.
    if (c.st.text().startsWith(QLatin1String("SELECT"))) continue;
    // executeKeyed must throw NotSaved exactly when changed is 0; the checks in the try and the
    // catch each fail in the opposite case.
    try {
      EXPECT_EQ(d.conn->executeKeyed(c.st), c.changed);
      EXPECT_GT(c.changed, 0) << "a keyed save of no row went on";
    } catch (const db::NotSaved& e) {
      EXPECT_EQ(c.changed, 0) << "refused, having changed rows";
      EXPECT_EQ(e.message(), notSaved);
      EXPECT_TRUE(e.statement().contains(QStringLiteral("nobody"))) << "the statement that found nothing is named";
    }
  }

  // A record set's row deleted since it was read: nothing is written and the update says so.
  db::Recordset rs = d.conn->openForUpdate(QStringLiteral("REPORTS..tbChargeSlip"), QStringLiteral("UserID = ?"),
                                           {QStringLiteral("u1")});
  // The u1 rows renamed by the cases above are still present here.
  ASSERT_FALSE(rs.eof());
  // Deletes the row under the open record set, through the same connection.
  d.conn->execute(Statement::sql(QStringLiteral("DELETE FROM REPORTS..tbChargeSlip")));
  rs.setValue(QStringLiteral("Description"), QStringLiteral("y"));
  // The update finds no row to write, so it is refused like a keyed save of no row.
  EXPECT_THROW(rs.update(), db::NotSaved);
  EXPECT_EQ(d.slipRows(), 0);
  EXPECT_EQ(d.conn->transactionDepth(), 0);
}

TEST(Connection, FailingStatementInATransactionLeavesNoRow) {
  TestDb t;
  // Wraps the test connection and records each statement sent through it.
  db::RecordingConnection rec(t.conn);
  // Makes the third statement fail with this message.
  rec.failAt(3, QStringLiteral("disk on fire"));
  try {
    db::Transaction tx(rec);
    for (int i = 0; i < 5; ++i)
      rec.execute(Statement::sql(QStringLiteral("INSERT INTO REPORTS..tbChargeSlip (UserID, Description) VALUES (?, ?)"),
                                 {QStringLiteral("u"), i}));
    tx.commit();
    // Reached only if none of the five inserts threw.
    FAIL() << "the third insert should have failed";
  } catch (const db::DbError& e) {
    EXPECT_EQ(e.message(), QStringLiteral("disk on fire"));
  }
  // The two inserts that had succeeded were rolled back with the transaction.
  EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM REPORTS..tbChargeSlip")), QStringLiteral("0"));
  EXPECT_EQ(rec.transactionsRolledBack(), 1);
  // Only the statements up to the failing one were recorded.
  ASSERT_EQ(rec.statements().size(), 3);
  // The second recorded insert carries i = 1, so records keep their order and their arguments.
  EXPECT_EQ(rec.statements()[1].value(1), QVariant(1));
}

// The inner transaction has no commit, so leaving its scope undoes "b" only; the outer commit
// keeps "a", and group_concat yields just "a".
TEST(Connection, NestedTransactionRollsBackOnlyItsPart) {
  TestDb t;
  auto ins = [&](const QString& u) {
    t.conn->execute(Statement::sql(QStringLiteral("INSERT INTO REPORTS..tbChargeSlip (UserID) VALUES (?)"), {u}));
  };
  {
    db::Transaction outer(*t.conn);
    ins(QStringLiteral("a"));
    {
      db::Transaction inner(*t.conn);
      ins(QStringLiteral("b"));
    }
    outer.commit();
  }
  EXPECT_EQ(t.scalar(QStringLiteral("SELECT group_concat(UserID) FROM REPORTS..tbChargeSlip")), QStringLiteral("a"));
}

TEST(Connection, RecordsetReadsNoRowValuesAndUpdates) {
  TestDb t;
  // An empty table: at eof, text reads as empty and a number reads as 0.
  db::Recordset none = t.query(QStringLiteral("SELECT * FROM RADIOLOGY..tbULDefaultRadiologist"));
  EXPECT_TRUE(none.eof());
  EXPECT_EQ(none.text(QStringLiteral("Code")), QString());
  EXPECT_EQ(none.field(QStringLiteral("Code")).toDouble(), 0.0);

  // With no filter, the record set covers the table, which holds at least one row.
  db::Recordset rs = t.conn->openForUpdate(QStringLiteral("RADIOLOGY..tbOBULOPD"));
  ASSERT_FALSE(rs.eof());
  rs.setValue(QStringLiteral("CSlip"), 815);
  // Writes the changed field back, as the scalar read below confirms.
  rs.update();
  EXPECT_EQ(t.scalar(QStringLiteral("SELECT CSlip FROM RADIOLOGY..tbOBULOPD")), QStringLiteral("815"));
}

TEST(Connection, CounterIsTakenInsideTheTransaction) {
  TestDb t;
  // Sets the counter so that the number taken is known.
  t.sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULOPD SET CSlip = 9"));
  {
    db::Transaction tx(*t.conn);
    // takeCounter returns the stored value, 9, and advances it inside the transaction.
    EXPECT_EQ(t.conn->takeCounter(QStringLiteral("RADIOLOGY..tbOBULOPD"), QStringLiteral("CSlip")), 9);
  }  // rolled back: the number is not spent
  EXPECT_EQ(t.conn->takeCounter(QStringLiteral("RADIOLOGY..tbOBULOPD"), QStringLiteral("CSlip")), 9);
  // The second take had no enclosing transaction, so its advance to 10 stayed.
  EXPECT_EQ(t.scalar(QStringLiteral("SELECT CSlip FROM RADIOLOGY..tbOBULOPD")), QStringLiteral("10"));
}

TEST(Connection, CounterTakenByEightProcessesIsDistinctAndConsecutive) {
  TestDb t;
  t.sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULOPD SET CSlip = 1"));
  // Closed so that this process holds no connection while the others take numbers.
  t.conn->close();
  QList<qint64> all;
  // Eight counter_taker processes take 200 numbers each, 1600 lines in all.
  for (const QString& line : testing_support::runAtOnce(QStringLiteral("counter_taker"), {t.dir(), QStringLiteral("200")}, 8))
    all << line.toLongLong();
  ASSERT_EQ(all.size(), 1600);
  std::sort(all.begin(), all.end());
  // Starting from the set value 1, the sorted numbers must be exactly 1 to 1600, with none
  // repeated or skipped.
  for (int i = 0; i < all.size(); ++i) ASSERT_EQ(all[i], i + 1) << "numbers must be distinct and consecutive";
}

TEST(Connection, ServerIdiomsAndClock) {
  TestDb t;
  // getdate() reads the clock set here; convert style 101 gives month/day/year with leading zeros.
  db::setServerClock([] { return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)); });
  EXPECT_EQ(t.scalar(QStringLiteral("Select convert(varchar(10),getdate(),101) as DateToday")), QStringLiteral("03/05/2026"));
  // Clears the clock set above.
  db::setServerClock(nullptr);
  // The server function, given this argument, yields empty text.
  EXPECT_EQ(t.scalar(QStringLiteral("select Radiology.dbo.fn_Radio_CheckIfSpecialHMO (?) as HMO"), {QStringLiteral("none")}), QString());
}

// display quotes every value, doubles any quote inside one and writes NULL bare. Only a ? outside
// quotes takes a value, so '?' stays as written.
TEST(Connection, StatementDisplayQuotesValues) {
  EXPECT_EQ(Statement::proc(QStringLiteral("RADIOLOGY..spX"), {QStringLiteral("O'Neil"), 5, QVariant()}).display(),
            QStringLiteral("RADIOLOGY..spX 'O''Neil','5',NULL"));
  EXPECT_EQ(Statement::sql(QStringLiteral("select * from t where a = ? and b = '?'"), {QStringLiteral("x")}).display(),
            QStringLiteral("select * from t where a = 'x' and b = '?'"));
}

// A NullConnection and a closed SQLite connection both report Closed and refuse to open a
// statement.
TEST(Connection, ClosedConnectionsRefuse) {
  db::NullConnection none;
  EXPECT_EQ(none.state(), db::Connection::Closed);
  EXPECT_THROW(none.open(Statement::sql(QStringLiteral("select 1"))), db::DbError);
  TestDb t;
  t.conn->close();
  EXPECT_EQ(t.conn->state(), db::Connection::Closed);
  EXPECT_THROW(t.conn->open(Statement::sql(QStringLiteral("select 1"))), db::DbError);
}

}  // namespace

namespace {

// Work behind the windows, on a connection and a thread of its own: its wait for a file that
// another program holds tells no lock-wait notifier, and ending the work ends that wait at once
// and closes the connection.
TEST(ConnectionThread, AWaitBehindTheWindowsTellsNoOneAndEndsWithTheWork) {
  // Skipped on a server, because the test holds a file in the data folder.
  if (TestDb::onServer()) GTEST_SKIP() << "a file of the data folder that another program holds";
  TestDb t;
  int told = 0;
  // Counts each notification whose waiting flag is true; it must stay 0.
  db::setLockWaitNotifier([&](bool waiting) { told += waiting; });
  const Statement read = Statement::sql(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBULRequest"));
  // Keeps the connection the thread opened, so that its state can be checked after the thread has
  // ended.
  std::shared_ptr<db::Connection> used;
  // The other program's hold on the file; resetting it lets the file go.
  std::shared_ptr<sqlite3> held;
  // Released once by each posted job, whether it succeeded, failed or had its wait ended.
  QSemaphore done;
  QString failed;
  bool ended = false;
  // A watch that lets the file go after a minute, so that a wait never ended fails the test.
  std::atomic<bool> over{false}, letGoByWatch{false};
  // Polls over every 100 ms for up to 600 rounds, about a minute. If the test has not finished by
  // then, it lets the file go and notes that it did.
  std::thread watch([&] {
    for (int i = 0; i < 600 && !over; ++i) QThread::msleep(100);
    if (!over) {
      letGoByWatch = true;
      held.reset();
    }
  });
  // Its destructor runs on every exit, including a failed ASSERT: it stops and joins the watch,
  // then clears the notifier.
  struct Join {
    std::atomic<bool>& over;
    std::thread& t;
    ~Join() {
      over = true;
      t.join();
      db::setLockWaitNotifier(nullptr);
    }
  } join{over, watch};
  {
    // The thread opens its own connection with the test database's opener and stores it in used.
    db::ConnectionThread work([&, open = t.conn->opener()] { return used = open(); });
    const auto run = [&](const std::function<void(db::Connection&)>& fn) {
      // Each job is given a function that returns the thread's connection. WaitEnded marks a wait
      // ended by the work's end, any other DbError records its message, and done is released in
      // every case.
      work.post([&, fn](const std::function<db::Connection&()>& connection) {
        try {
          fn(connection());
        } catch (const db::WaitEnded&) {
          ended = true;
        } catch (const db::DbError& e) {
          failed = e.message();
        }
        done.release();
      });
    };
    // A first read, with no file held, checks that the thread's connection works.
    run([&](db::Connection& c) { c.open(read); });
    ASSERT_TRUE(done.tryAcquire(1, 60000));
    ASSERT_EQ(failed, QString());
    // Takes an exclusive hold on RADIOLOGY.db as another program would.
    held = testing_support::holdAsAnotherProgram(QDir(t.dir()).filePath(QStringLiteral("RADIOLOGY.db")),
                                                 "BEGIN EXCLUSIVE");
    // Its limit over, the wait fails as it does on the windows' thread; no one was told of it.
    run([&](db::Connection& c) {
      // A one-second limit, so the read gives up quickly while the file is held.
      c.setCommandTimeout(1);
      c.open(read);
    });
    ASSERT_TRUE(done.tryAcquire(1, 60000));
    EXPECT_TRUE(failed.contains(QStringLiteral("RADIOLOGY.db is in use by another program"))) << qPrintable(failed);
    EXPECT_EQ(told, 0);
    // A wait of an hour, which the work's end ends.
    QSemaphore began;
    run([&](db::Connection& c) {
      c.setCommandTimeout(3600);
      // Released just before the read begins to wait, so the block below ends the work only once
      // the wait is under way.
      began.release();
      c.open(read);
    });
    ASSERT_TRUE(began.tryAcquire(1, 60000));
  }
  // Leaving the block destroyed work; done already being released shows that the hour's wait ended
  // with the work.
  EXPECT_TRUE(done.tryAcquire(1, 0)) << "the work ended before its wait did";
  // Set only if the watch had to let the file go itself.
  EXPECT_FALSE(letGoByWatch) << "the wait went on after its work ended";
  EXPECT_TRUE(ended);
  EXPECT_EQ(told, 0);
  ASSERT_TRUE(used);
  EXPECT_EQ(used->state(), db::Connection::Closed);
}

TEST(DatabaseSetup, ANewerSchemaAddsItsColumnsToExistingData) {
  QTemporaryDir defs, data;
  // Writes an empty schema file for each database except RADIOLOGY, which gets the given text, and
  // creates an empty procedures folder.
  auto writeSchema = [&](const QString& radiology) {
    QDir(defs.path()).mkpath(QStringLiteral("schema"));
    QDir(defs.path()).mkpath(QStringLiteral("procedures"));
    for (const QString& name : db::databaseNames()) {
      QFile f(QDir(defs.path()).filePath(QStringLiteral("schema/") + name + QStringLiteral(".sql")));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      if (name == QLatin1String("RADIOLOGY")) f.write(radiology.toUtf8());
    }
  };
  writeSchema(QStringLiteral("CREATE TABLE IF NOT EXISTS tbX (ID INTEGER PRIMARY KEY, A TEXT);"));
  // true when the data is created; the second call below, on existing data, returns false.
  EXPECT_TRUE(db::ensureDatabase(data.path(), defs.path()));
  {
    // An empty catalogue is enough for plain SQL. The scope closes this connection before the
    // upgrade.
    db::SqliteConnection c(data.path(), std::make_shared<db::ProcedureCatalogue>());
    c.execute(Statement::sql(QStringLiteral("INSERT INTO RADIOLOGY..tbX (A) VALUES ('kept')")));
  }
  // The newer table adds B with a default and C without one.
  writeSchema(QStringLiteral("CREATE TABLE IF NOT EXISTS tbX (ID INTEGER PRIMARY KEY, A TEXT,\n"
                             "  B TEXT NOT NULL DEFAULT 'none', C REAL);"));
  // The existing row keeps A, takes B's default and leaves C NULL.
  EXPECT_FALSE(db::ensureDatabase(data.path(), defs.path()));
  db::SqliteConnection c(data.path(), std::make_shared<db::ProcedureCatalogue>());
  db::Recordset rs = c.open(Statement::sql(QStringLiteral("SELECT A, B, C FROM RADIOLOGY..tbX")));
  EXPECT_EQ(rs.text(QStringLiteral("A")), QStringLiteral("kept"));
  EXPECT_EQ(rs.text(QStringLiteral("B")), QStringLiteral("none"));
  EXPECT_TRUE(rs.field(QStringLiteral("C")).isNull());
}

}  // namespace
