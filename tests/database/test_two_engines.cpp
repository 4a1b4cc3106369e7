// The two engines behind one connection: the procedure files have one source, the server runs
// them translated. Every procedure exists for both engines (a server variant only beside an
// embedded procedure of the same name and parameters), every procedure and function prepares on
// the server, and the built-ins the bodies use give on the server what the embedded engine
// gives. The server cases run when SONAVEL_TEST_SERVER names a test server.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "platform/db/DatabaseSetup.h"
#include "platform/db/PgSetup.h"
#include "tests/support/TestDb.h"

namespace {

using testing_support::TestDb;

TEST(TwoEngines, EveryServerVariantStandsBesideAnEmbeddedProcedureWithItsParameters) {
  const auto embedded = db::catalogueFor(db::definitionsDir());
  const QString variants = QDir(db::definitionsDir()).filePath(QStringLiteral("server/procedures"));
  int seen = 0;
  for (QDirIterator it(variants, {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
    const QFileInfo f(it.next());
    if (f.dir().dirName() == QLatin1String("shared")) continue;
    ++seen;
    const QString name = f.dir().dirName() + QStringLiteral("..") + f.completeBaseName();
    SCOPED_TRACE(name.toStdString());
    const db::Procedure* mine = embedded->find(name);
    const db::Procedure* server = db::serverVariantsFor(db::definitionsDir())->find(name);
    ASSERT_NE(server, nullptr);
    EXPECT_NE(mine, nullptr) << "a server variant of a procedure the embedded engine does not have";
    if (mine) {
      EXPECT_EQ(server->parameters, mine->parameters);
    }
  }
  EXPECT_EQ(seen, db::serverVariantsFor(db::definitionsDir())->size());
}

class OnServer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TestDb::onServer()) GTEST_SKIP() << "no test server (SONAVEL_TEST_SERVER)";
    server = std::make_unique<TestDb>();
    pg = std::dynamic_pointer_cast<db::PgConnection>(server->conn);
    ASSERT_TRUE(pg);
  }
  std::unique_ptr<TestDb> server;
  std::shared_ptr<db::PgConnection> pg;
};

TEST_F(OnServer, EveryProcedureAndFunctionPreparesOnTheServer) {
  const auto cat = db::catalogueFor(db::definitionsDir());
  int checked = 0;
  for (const QString& dbName : db::databaseNames()) {
    const QDir dir(QDir(db::definitionsDir()).filePath(QStringLiteral("procedures/") + dbName));
    for (const QString& file : dir.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
      const QString name = dbName + QStringLiteral("..") + QFileInfo(file).completeBaseName();
      SCOPED_TRACE(name.toStdString());
      ASSERT_NE(cat->find(name), nullptr);
      db::Transaction t(*pg);
      EXPECT_NO_THROW({
        try {
          pg->prepareOnly(db::Statement::proc(name));
        } catch (const db::DbError& e) {
          ADD_FAILURE() << e.message().toStdString() << "\n" << e.statement().toStdString();
        }
      });
      ++checked;
    }
  }
  EXPECT_EQ(checked, cat->size());
}

// The built-ins and idioms the bodies use: the server answers what the embedded engine answers.
TEST_F(OnServer, BuiltInsGiveWhatTheEmbeddedEngineGives) {
  const QByteArray saved = qgetenv("SONAVEL_TEST_SERVER");
  qunsetenv("SONAVEL_TEST_SERVER");
  TestDb embedded;
  qputenv("SONAVEL_TEST_SERVER", saved);
  ASSERT_FALSE(std::dynamic_pointer_cast<db::PgConnection>(embedded.conn));
  const char* const cases[] = {
      "SELECT 'Abc' LIKE 'aB%'",
      "SELECT 'a\\b' LIKE 'a\\b', 'a_b' LIKE 'a_b', 'axb' LIKE 'a_b'",
      "SELECT 'ABC' = 'abc', 'ABC' = 'abc' COLLATE NOCASE, 'abc' COLLATE NOCASE < 'ABD'",
      "SELECT 'Ab' || NULL, ifnull(NULL, 'x'), coalesce(NULL, NULL, 3), nullif('a', 'a')",
      "SELECT 'x ' || CAST(2400 AS REAL), (CAST(0.1 AS REAL) + CAST(0.2 AS REAL)) || '', CAST(-12.5 AS REAL) || '|'",
      "SELECT substr('abcdef', 2), substr('abcdef', 2, 3), substr('abcdef', -2), substr('abcdef', -3, 2), substr('abc', 0, 2)",
      "SELECT instr('banana', 'na'), instr('banana', 'x'), length('héllo'), length(12345), unicode('A'), char(72, 105)",
      "SELECT upper('abc'), lower('ÀBC'), trim('  x  '), trim('xxaxx', 'x'), replace('a.b.c', '.', '-')",
      "SELECT printf('%.2f', 2.675), printf('%.2f', 1200), printf('%04d', 7), printf('%03d', 123), printf('%8s', 'ab'), "
      "printf('%-4s|', 'ab')",
      "SELECT CAST('12abc' AS INTEGER), CAST('' AS INTEGER), CAST(12.7 AS INTEGER), CAST(-12.7 AS INTEGER), "
      "CAST('3.5x' AS REAL), CAST(5 AS TEXT)",
      "SELECT round(2.5), round(-2.5), round(2.675, 2), round(1234.5678, 1), abs(-3)",
      "SELECT max(1, 5, 3), min(4, 2), 7 / 2, 7 % 3, 7.0 / 2",
      "SELECT date('2024-01-31', '+1 month'), date('2024-03-15', 'start of month', '-1 day'), "
      "date('2024-02-29', '+1 year'), datetime('2024-01-01 10:20:30', '+90 minutes')",
      "SELECT date('2024-05-15', '+1 day', 'weekday 0', '-7 days'), date('2024-05-' || '01', '+1 month', '-1 day'), "
      "strftime('%Y', '2024-05-06'), strftime('%m-%d', '2024-05-06 11:00:00'), strftime('%m/%d/%Y', '2024-05-06')",
      "SELECT date('not a date'), date(NULL), strftime('%Y', ''), date('2024-13-01'), time('2024-05-06 07:08:09')",
      "SELECT convert(varchar(10), '2024-05-06 13:45:00', 101), convert(varchar(10), '05/06/2024', 112), "
      "convert(datetime, '5/6/2024'), convert(varchar(10), 'junk', 101)",
      "SELECT 'C123W' GLOB 'C[0-9]*W', '12a' GLOB '*[^0-9]*', '123' GLOB '*[^0-9]*', 'a.c' GLOB 'a?c'",
      "SELECT NULL IS NULL, 1 IS NOT NULL, 'a' IS 'a', 'a' IS NOT 'b', NULL IS NOT 'b'",
      "SELECT x FROM (SELECT 1 AS x UNION ALL SELECT 2) ORDER BY x DESC LIMIT 1",
      "SELECT total(v), sum(v), count(*), group_concat(v) FROM (SELECT 1 AS v UNION ALL SELECT 2 UNION ALL SELECT 4)",
      "SELECT total(v), sum(v), max(v) FROM (SELECT 1 AS v) WHERE v > 5",
      "SELECT CASE WHEN 'B' BETWEEN 'A' AND 'C' THEN 'in' ELSE 'out' END, 'x' IN ('x', 'y'), 3 > 2",
  };
  // One statement on both engines, its values bound: every cell alike.
  const auto compare = [&](const QString& text, const QVariantList& values) {
    SCOPED_TRACE(text.toStdString());
    db::Recordset want, got;
    try {
      want = embedded.query(text, values);
      got = server->query(text, values);
    } catch (const db::DbError& e) {
      ADD_FAILURE() << e.message().toStdString() << "\n" << pg->serverText(text).toStdString();
      return;
    }
    ASSERT_EQ(got.fieldCount(), want.fieldCount());
    ASSERT_EQ(got.recordCount(), want.recordCount());
    for (int r = 0; r < want.recordCount(); ++r)
      for (int c = 0; c < want.fieldCount(); ++c)
        EXPECT_EQ(got.at(r, c).toString().toStdString(), want.at(r, c).toString().toStdString())
            << "row " << r << ", column " << c << "\n" << pg->serverText(text).toStdString();
  };
  for (const char* text : cases) compare(QString::fromUtf8(text), {});
  // Texts joined to numbers and to a null number.
  compare(QStringLiteral("SELECT ? || 5 || ?, 7 || ?, ? || CAST(NULL AS REAL)"),
          {QStringLiteral("C"), QStringLiteral("W"), QStringLiteral("x"), QStringLiteral("a")});

}

}  // namespace
