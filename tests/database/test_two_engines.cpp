// The two engines behind one connection: the procedure files have one source, the server runs
// them translated. Every procedure exists for both engines (a server variant only beside an
// embedded procedure of the same name and parameters), every procedure and function prepares on
// the server, and the built-ins the bodies use give on the server what the embedded engine
// gives. The server cases run when SONAVEL_TEST_SERVER names a test server.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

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
  // A database of the embedded engine beside the server's.
  static std::unique_ptr<TestDb> embeddedTwin() {
    const QByteArray saved = qgetenv("SONAVEL_TEST_SERVER");
    qunsetenv("SONAVEL_TEST_SERVER");
    auto embedded = std::make_unique<TestDb>();
    qputenv("SONAVEL_TEST_SERVER", saved);
    return embedded;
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
  const std::unique_ptr<TestDb> twin = embeddedTwin();
  TestDb& embedded = *twin;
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
      "SELECT '12a' NOT GLOB '*[^0-9]*', '123' NOT GLOB '*[^0-9]*', 'abc' NOT GLOB 'a?c'",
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
  // Patterns bound as values.
  compare(QStringLiteral("SELECT 'C12W' GLOB ?, 'C12W' NOT GLOB ?, 'C1.2' NOT GLOB ?"),
          {QStringLiteral("C[0-9]*W"), QStringLiteral("*[^0-9W]*"), QStringLiteral("C?.?")});
  // A stored text read as a moment: out of range, of another form, a day or a time written
  // past what the calendar has, with blanks, with a time zone, past the year 9999.
  for (const char* text : {"25:00", "24:60", "24:00", "24:59:59", "10:30", "10:30:00.75", "2026-02-30", "2026-02-31 10:00",
                           "12/20/2026", "", "10:30 PM", "2026-12-20", "2026-12-20 10:30:00", "2026-12-20 24:00",
                           "2026-12-20T10:30", "2026-12-20 ", " 10:30", "10:30 ", "10:30Z", "2026-12-20 10:30+02:00",
                           "2026-12-20 10:30+15:00", "9999-12-31 24:00", "2461000.5", "-1", "MORNING"}) {
    const QString t = QString::fromUtf8(text);
    compare(QStringLiteral("SELECT time(?), date(?), datetime(?), date(?, '+1 day'), time(?, '+1 hour')"), {t, t, t, t, t});
  }

}

// What one call of a procedure gave: its refusal, or its rows and what the tables it writes
// hold afterwards, each cell as text, one row a line.
struct Outcome {
  bool refused = false;
  QString why;
  std::string rows;
  std::string written;
};

QStringList cellTexts(const db::Recordset& rs) {
  QStringList rows;
  for (int r = 0; r < rs.recordCount(); ++r) {
    QStringList row;
    for (int c = 0; c < rs.fieldCount(); ++c) row << rs.at(r, c).toString();
    rows << row.join(QStringLiteral(" | "));
  }
  return rows;
}

// The department tables a procedure's statements name, in the order named, and those it
// inserts into, updates or deletes from.
QStringList tablesNamed(const db::Procedure& proc, bool writtenOnly) {
  static const QRegularExpression named(QStringLiteral("\\b(\\w+)\\.(\\w+)\\b"));
  static const QRegularExpression written(
      QStringLiteral("\\b(?:INSERT(?:\\s+OR\\s+\\w+)?\\s+INTO|REPLACE\\s+INTO|UPDATE(?:\\s+OR\\s+\\w+)?|DELETE\\s+FROM)\\s+"
                     "(\\w+)\\.(\\w+)"),
      QRegularExpression::CaseInsensitiveOption);
  QStringList out;
  for (const QString& st : proc.statements)
    for (auto it = (writtenOnly ? written : named).globalMatch(st); it.hasNext();) {
      const auto m = it.next();
      if (!db::databaseNames().contains(m.captured(1), Qt::CaseInsensitive)) continue;  // a temporary table, an alias
      const QString table = m.captured(1).toUpper() + QStringLiteral("..") + m.captured(2);
      if (!out.contains(table, Qt::CaseInsensitive)) out << table;
    }
  return out;
}

// The temporary table that holds a copy of the fixture rows of `table` ("DB..name").
QString fixtureCopy(const QString& table) { return QStringLiteral("fixture_") + QString(table).replace(QStringLiteral(".."), QStringLiteral("_")); }

// Calls `name` with `values` inside a transaction that is rolled back, so that every call
// starts from the fixture rows.
Outcome call(db::Connection& conn, const db::Procedure& proc, const QVariantList& values, const QStringList& written) {
  Outcome o;
  db::Transaction t(conn);
  try {
    const db::Recordset rs = conn.open(db::Statement::proc(proc.database + QStringLiteral("..") + proc.name, values));
    QStringList lines = cellTexts(rs);
    // A function's value is its first cell, whatever its column is called.
    if (!proc.isFunction) {
      QStringList columns;
      for (int c = 0; c < rs.fieldCount(); ++c) columns << rs.fieldName(c).toLower();
      lines.prepend(columns.join(QStringLiteral(" | ")));
    }
    o.rows = lines.join('\n').toStdString();
    // The rows the call wrote, and those it took away or changed: each table against its
    // copy of the fixture rows.
    QStringList tables;
    for (const QString& table : written) {
      const QString copy = fixtureCopy(table);
      QStringList added = cellTexts(
          conn.open(db::Statement::sql(QStringLiteral("SELECT * FROM %1 EXCEPT SELECT * FROM temp.%2").arg(table, copy))));
      QStringList gone = cellTexts(
          conn.open(db::Statement::sql(QStringLiteral("SELECT * FROM temp.%2 EXCEPT SELECT * FROM %1").arg(table, copy))));
      std::sort(added.begin(), added.end());
      std::sort(gone.begin(), gone.end());
      tables << table;
      for (const QString& row : added) tables << QStringLiteral("+ ") + row;
      for (const QString& row : gone) tables << QStringLiteral("- ") + row;
    }
    o.written = tables.join('\n').toStdString();
  } catch (const db::DbError& e) {
    o.refused = true;
    o.why = e.message();
  }
  return o;
}

// The kinds of value a window sends: a grid's numbers, whole or with a fraction, and a box's
// texts; empty, or no value at all.
struct Kind {
  const char* name;
  QVariant value;
};
const std::vector<Kind> kRealKinds = {{"a fraction", 2.75},
                                      {"a small fraction", 0.005},
                                      {"a whole amount", 3.0},
                                      {"a whole number", 7},
                                      {"a fraction as typed", QStringLiteral("2.75")},
                                      {"an empty text", QStringLiteral("")},
                                      {"no value", QVariant()}};
const std::vector<Kind> kWholeKinds = {{"a whole number", 7},
                                       {"a whole number as typed", QStringLiteral("7")},
                                       {"an empty text", QStringLiteral("")},
                                       {"a text with quotes", QStringLiteral("De`Leon \"Jr\" O'Hara")}};
const std::vector<Kind> kTextKinds = {{"an empty text", QStringLiteral("")},
                                      {"a text with quotes", QStringLiteral("De`Leon \"Jr\" O'Hara")},
                                      {"a date as typed", QStringLiteral("05/06/2024")},
                                      {"a fraction as typed", QStringLiteral("2.75")}};

// Every procedure of the catalogue, with each kind of value that a window sends in each of its
// parameters in turn, the others holding what the fixture rows hold in a column of the
// parameter's name: the server gives the rows and leaves the written tables as the embedded
// engine does, or refuses where it refuses. A parameter whose namesake column keeps a real
// number takes a grid's numbers, one that keeps a whole number whole numbers, the others a
// box's texts.
TEST_F(OnServer, EveryProcedureAnswersAsTheEmbeddedEngineDoesForEveryKindOfValue) {
  const std::unique_ptr<TestDb> twin = embeddedTwin();
  TestDb& embedded = *twin;
  ASSERT_FALSE(std::dynamic_pointer_cast<db::PgConnection>(embedded.conn));
  // One clock for both, so that what a procedure stamps with the time is alike.
  db::setServerClock([] { return QDateTime(QDate(2024, 5, 6), QTime(10, 20, 30)); });
  struct ClockBack {
    ~ClockBack() { db::setServerClock(nullptr); }
  } clockBack;

  // The demo data on the embedded engine, copied row by row to the server, so that both hold
  // the same rows under the same numbers.
  embedded.loadDemo();
  QHash<QString, db::Recordset> fixture;  // each table's rows, by "DB..table" in upper case
  QStringList tables;
  for (const QString& dbName : db::databaseNames()) {
    const db::Recordset names = embedded.query(
        QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name")
            .arg(dbName));
    for (int t = 0; t < names.recordCount(); ++t) tables << dbName + QStringLiteral("..") + names.at(t, 0).toString();
  }
  {
    db::Transaction copy(*server->conn);
    for (const QString& table : tables) {
      const db::Recordset rows = embedded.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
      fixture.insert(table.toUpper(), rows);
      server->conn->execute(db::Statement::sql(QStringLiteral("DELETE FROM ") + table));
      QStringList columns;
      for (int c = 0; c < rows.fieldCount(); ++c) columns << rows.fieldName(c);
      std::vector<QVariantList> values;
      for (int r = 0; r < rows.recordCount(); ++r) {
        QVariantList row;
        for (int c = 0; c < rows.fieldCount(); ++c) row << rows.at(r, c);
        values.push_back(row);
      }
      server->insert(table, columns, values);
    }
    copy.commit();
  }
  // Each engine keeps a copy of the tables the procedures write, to tell what a call changed.
  for (db::Connection* conn : {embedded.conn.get(), server->conn.get()})
    for (const QString& table : tables)
      conn->execute(db::Statement::sql(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT * FROM %2").arg(fixtureCopy(table), table)));
  // The first value not empty of a column named `name`, in the tables given first.
  const auto fixtureValue = [&](const QString& name, const QStringList& first) {
    for (const QString& table : first + tables) {
      const db::Recordset& rows = fixture[table.toUpper()];
      for (int c = 0; c < rows.fieldCount(); ++c) {
        if (rows.fieldName(c).compare(name, Qt::CaseInsensitive) != 0) continue;
        for (int r = 0; r < rows.recordCount(); ++r)
          if (!rows.at(r, c).toString().isEmpty()) return rows.at(r, c);
      }
    }
    return QVariant();
  };

  const auto cat = db::catalogueFor(db::definitionsDir());
  QStringList names;
  for (const QString& dbName : db::databaseNames()) {
    const QDir dir(QDir(db::definitionsDir()).filePath(QStringLiteral("procedures/") + dbName));
    for (const QString& file : dir.entryList({QStringLiteral("*.sql")}, QDir::Files))
      names << dbName + QStringLiteral("..") + QFileInfo(file).completeBaseName();
  }
  int calls = 0;
  for (const QString& name : names) {
    const db::Procedure* proc = cat->find(name);
    ASSERT_NE(proc, nullptr) << name.toStdString();
    const QStringList named = tablesNamed(*proc, false);
    const QStringList written = tablesNamed(*proc, true);
    QVariantList plain;
    for (const QString& p : proc->parameters) plain << fixtureValue(p, named);
    for (int p = 0; p < proc->parameters.size(); ++p) {
      const int type = plain[p].typeId();
      const std::vector<Kind>& kinds = type == QMetaType::Double                                  ? kRealKinds
                                       : type == QMetaType::LongLong || type == QMetaType::Int ? kWholeKinds
                                                                                                 : kTextKinds;
      for (const Kind& kind : kinds) {
        SCOPED_TRACE(QStringLiteral("%1 with %2 in @%3").arg(name, QString::fromUtf8(kind.name), proc->parameters[p]).toStdString());
        QVariantList values = plain;
        values[p] = kind.value;
        const Outcome want = call(*embedded.conn, *proc, values, written);
        const Outcome got = call(*server->conn, *proc, values, written);
        ++calls;
        EXPECT_EQ(got.refused, want.refused) << "embedded: " << want.why.toStdString() << "\nserver: " << got.why.toStdString();
        if (got.refused || want.refused) continue;
        EXPECT_EQ(got.rows, want.rows);
        EXPECT_EQ(got.written, want.written);
      }
    }
  }
  EXPECT_GT(calls, 0);
}

}  // namespace
