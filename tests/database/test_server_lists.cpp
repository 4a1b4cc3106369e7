// Long lists read from the server as a window shows them: the first rows at once, the rest in
// batches, with the same values as a whole read, and nothing left open on the server however the
// read ends. Run when SONAVEL_TEST_SERVER names a test server.
#include <gtest/gtest.h>

#include <libpq-fe.h>

#include "bench/WaitedProcedures.h"
#include "platform/db/PgConnection.h"
#include "tests/support/TestDb.h"

namespace {

using db::Statement;
using testing_support::TestDb;

class ServerLists : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TestDb::onServer()) GTEST_SKIP() << "no test server (SONAVEL_TEST_SERVER)";
    t = std::make_unique<TestDb>();
    pg = dynamic_cast<db::PgConnection*>(t->conn.get());
    ASSERT_TRUE(pg);
  }
  // `rows` rows: a number, a name, an amount, a date; a NULL in each of the last three in turn.
  void makeRows(int rows) {
    t->sql(QStringLiteral("CREATE TABLE RADIOLOGY..tbListRows (Num INTEGER, Name varchar(20), Amount REAL, "
                          "Taken varchar(20))"));
    t->conn->execute(Statement::sql(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                       "INSERT INTO RADIOLOGY..tbListRows SELECT i, CASE WHEN i % 7 = 1 THEN NULL ELSE 'N' || i END, "
                       "CASE WHEN i % 7 = 2 THEN NULL ELSE i * 12.5 END, "
                       "CASE WHEN i % 7 = 3 THEN NULL ELSE '2024-03-0' || (1 + i % 9) || ' 08:30:00' END FROM n"),
        {rows}));
  }
  std::shared_ptr<db::RecordsetStream> list(int first) {
    return t->conn->openStream(
        Statement::sql(QStringLiteral("SELECT Num, Name, Amount, Taken FROM RADIOLOGY..tbListRows ORDER BY Num")), first);
  }
  // Whether the session holds a read open on the server.
  bool readOpen() const { return PQtransactionStatus(pg->handle()) != PQTRANS_IDLE; }
  qlonglong count(const QString& sql) { return t->conn->open(Statement::sql(sql)).field(0).toInt(); }

  std::unique_ptr<TestDb> t;
  db::PgConnection* pg = nullptr;
};

// Columns, values, their types and their text forms as the whole read gives them, whatever the
// batches: the demo's long lists and a list of numbers, names, amounts, dates and NULLs.
TEST_F(ServerLists, AListReadAsItComesGivesWhatTheWholeReadGives) {
  t->loadDemo();
  makeRows(1200);
  std::vector<Statement> calls = {
      Statement::sql(QStringLiteral("SELECT Num, Name, Amount, Taken, convert(varchar, Taken, 101) AS Shown "
                                    "FROM RADIOLOGY..tbListRows ORDER BY Num"))};
  for (const bench::WaitedCall& c : bench::waitedCalls()) {
    bool fixed = true;
    for (const QVariant& v : c.args) fixed = fixed && !v.toString().startsWith(QLatin1Char('$'));
    if (fixed && bench::streamedLists().contains(QLatin1String(c.procedure), Qt::CaseInsensitive))
      calls.push_back(Statement::proc(QLatin1String(c.procedure), c.args));
  }
  int compared = 0;
  for (const Statement& st : calls) {
    SCOPED_TRACE(st.display().toStdString());
    const db::Recordset whole = t->conn->open(st);
    const auto stream = t->conn->openStream(st, 3);
    compared += !stream->done();
    stream->fetchAll();
    EXPECT_TRUE(stream->error().isEmpty()) << stream->error().toStdString();
    ASSERT_EQ(stream->columns(), whole.columns());
    ASSERT_EQ(stream->rowCount(), whole.recordCount());
    for (int r = 0; r < whole.recordCount(); ++r)
      for (int c = 0; c < whole.fieldCount(); ++c) {
        const QVariant a = whole.at(r, c), b = stream->at(r, c);
        ASSERT_EQ(a.typeId(), b.typeId()) << r << "," << c;
        ASSERT_EQ(a, b) << r << "," << c;
        ASSERT_EQ(db::Field(a).text(), db::Field(b).text()) << r << "," << c;
      }
    EXPECT_FALSE(readOpen());
  }
  EXPECT_GE(compared, 3) << "lists read in parts";
  // The fixture's own forms: an amount, a NULL, a date shown as the list shows it.
  const db::Recordset rows = t->conn->open(calls.front());
  EXPECT_EQ(db::Field(rows.at(4, 2)).text(), QStringLiteral("50"));
  EXPECT_TRUE(rows.at(2, 2).isNull());
  EXPECT_EQ(db::Field(rows.at(4, 4)).text(), QStringLiteral("03/05/2024"));
}

// The first rows come before the rest are read; the read ends with its last row. Other reads
// between the batches leave the list where it was, a failed one too.
TEST_F(ServerLists, TheFirstRowsComeFirstAndOtherReadsMayRunBetweenTheBatches) {
  makeRows(20000);
  const auto rows = list(100);
  EXPECT_EQ(rows->rowCount(), 100);
  EXPECT_FALSE(rows->done());
  EXPECT_TRUE(readOpen());
  EXPECT_EQ(rows->fetch(50), 50);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbListRows")), 20000);
  EXPECT_THROW(t->conn->open(Statement::sql(QStringLiteral("SELECT NoSuchColumn FROM RADIOLOGY..tbListRows"))), db::DbError);
  // A second list read alongside, and let go half-way.
  auto other = list(10);
  EXPECT_EQ(other->fetch(1000), 1000);
  other.reset();
  rows->fetchAll();
  EXPECT_TRUE(rows->done());
  EXPECT_TRUE(rows->error().isEmpty()) << rows->error().toStdString();
  ASSERT_EQ(rows->rowCount(), 20000);
  EXPECT_EQ(rows->at(19999, 0).toLongLong(), 19999);
  EXPECT_EQ(rows->at(12345, 1).toString(), QStringLiteral("N12345"));
  EXPECT_FALSE(readOpen()) << "the read ends with its last row";
}

// A list opened again is declared by the statement prepared at its first opening; two lists of
// one statement open at once each have a cursor and a declaration of their own.
TEST_F(ServerLists, AListOpenedAgainIsNotPreparedAgain) {
  makeRows(500);
  const auto prepared = [this] {
    PGresult* r = PQexec(pg->handle(), "SELECT count(*) FROM pg_prepared_statements");
    const int n = QByteArray(PQgetvalue(r, 0, 0)).toInt();
    PQclear(r);
    return n;
  };
  list(10)->fetchAll();
  const int one = prepared();
  for (int i = 0; i < 3; ++i) list(10)->fetch(5);
  EXPECT_EQ(prepared(), one);
  for (int i = 0; i < 2; ++i) {
    const auto a = list(10), b = list(20);
    a->fetchAll();
    b->fetchAll();
    EXPECT_EQ(a->rowCount(), 500);
    EXPECT_EQ(b->rowCount(), 500);
    EXPECT_TRUE(a->error().isEmpty() && b->error().isEmpty()) << a->error().toStdString() << b->error().toStdString();
    EXPECT_EQ(prepared(), one + 1);
  }
  EXPECT_FALSE(readOpen());
}

// A save, a counter taken or a script on the list's own connection reads the list to its end
// first; the list keeps every row and the save lands.
TEST_F(ServerLists, ASaveOnTheSameConnectionReadsTheListToItsEndFirst) {
  makeRows(5000);
  const qlonglong slip = count(QStringLiteral("SELECT CSlip FROM RADIOLOGY..tbOBULOPD"));
  const std::function<void()> saves[] = {
      [&] {
        db::inTransaction(*t->conn, {QStringLiteral("RADIOLOGY")}, [&] {
          t->conn->execute(Statement::sql(QStringLiteral("INSERT INTO RADIOLOGY..tbListRows (Num) VALUES (?)"), {-1}));
        });
      },
      [&] { t->conn->execute(Statement::sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULOPD SET CSlip = CSlip + 1"))); },
      [&] { t->conn->takeCounter(QStringLiteral("RADIOLOGY..tbOBULOPD"), QStringLiteral("CSlip")); },
      [&] { t->sql(QStringLiteral("UPDATE RADIOLOGY..tbOBULOPD SET CSlip = CSlip + 1")); },
  };
  for (const auto& save : saves) {
    const auto rows = list(10);
    const int before = int(count(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbListRows")));
    ASSERT_FALSE(rows->done());
    save();
    EXPECT_TRUE(rows->done());
    EXPECT_EQ(rows->rowCount(), before);
    EXPECT_TRUE(rows->error().isEmpty()) << rows->error().toStdString();
    EXPECT_FALSE(readOpen());
  }
  EXPECT_EQ(count(QStringLiteral("SELECT CSlip FROM RADIOLOGY..tbOBULOPD")), slip + 3);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbListRows WHERE Num = -1")), 1);
}

// A list let go half-way (a closed window, a new search) leaves nothing open, and the next
// statement runs as ever.
TEST_F(ServerLists, AListLetGoHalfWayLeavesNothingOpen) {
  makeRows(5000);
  const std::function<void(std::shared_ptr<db::RecordsetStream>&)> leave[] = {
      [](std::shared_ptr<db::RecordsetStream>& s) { s.reset(); },
      [](std::shared_ptr<db::RecordsetStream>& s) { s->close(); },
      [this](std::shared_ptr<db::RecordsetStream>& s) { s = list(10); s.reset(); },
  };
  for (const auto& how : leave) {
    auto rows = list(10);
    rows->fetch(700);
    ASSERT_TRUE(readOpen());
    how(rows);
    EXPECT_FALSE(readOpen());
    if (rows) {
      EXPECT_EQ(rows->rowCount(), 710) << "the rows read stay";
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbListRows")), 5000);
  }
  // A list that outlives its connection keeps its rows and reads no more.
  auto rows = list(10);
  t->conn->close();
  EXPECT_EQ(rows->fetch(100), 0);
  EXPECT_TRUE(rows->done());
  EXPECT_EQ(rows->rowCount(), 10);
}

// A read that fails half-way tells why after the rows it read; a list read beside it goes on.
TEST_F(ServerLists, AReadThatFailsHalfWayKeepsItsRowsAndTellsWhy) {
  makeRows(5000);
  const auto beside = list(10);
  // Read in the order the rows were written: the row that fails comes after 3,000 others.
  const auto failing = t->conn->openStream(
      Statement::sql(QStringLiteral("SELECT Num, 100 / (Num - 3000) AS Share FROM RADIOLOGY..tbListRows")), 10);
  EXPECT_EQ(failing->rowCount(), 10);
  failing->fetchAll();
  EXPECT_TRUE(failing->done());
  EXPECT_FALSE(failing->error().isEmpty());
  EXPECT_GE(failing->rowCount(), 10);
  EXPECT_LE(failing->rowCount(), 3000);
  for (int r = 0; r < failing->rowCount(); ++r) ASSERT_EQ(failing->at(r, 0).toLongLong(), r);
  beside->fetchAll();
  EXPECT_TRUE(beside->error().isEmpty()) << beside->error().toStdString();
  EXPECT_EQ(beside->rowCount(), 5000);
  EXPECT_FALSE(readOpen());
  // A failure before the first rows is told at once.
  EXPECT_THROW(t->conn->openStream(Statement::sql(QStringLiteral("SELECT 1 / (Num - 3) FROM RADIOLOGY..tbListRows "
                                                                 "ORDER BY Num")),
                                   10),
               db::DbError);
  EXPECT_FALSE(readOpen());
}

// The server ends the session in the middle of a list: the list keeps what it read and tells
// the loss; the next action connects again.
TEST_F(ServerLists, AConnectionLostHalfWayIsToldAndTheNextActionReconnects) {
  makeRows(20000);
  const auto rows = list(100);
  const int pid = PQbackendPID(pg->handle());
  t->openAnother()->execute(Statement::sql(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid}));
  rows->fetchAll();
  EXPECT_TRUE(rows->done());
  EXPECT_TRUE(rows->error().contains(QStringLiteral("was lost"))) << rows->error().toStdString();
  EXPECT_GE(rows->rowCount(), 100);
  EXPECT_LT(rows->rowCount(), 20000);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbListRows")), 20000);
  EXPECT_NE(PQbackendPID(pg->handle()), pid);
  const auto again = list(100);
  again->fetchAll();
  EXPECT_EQ(again->rowCount(), 20000);
}

}  // namespace
