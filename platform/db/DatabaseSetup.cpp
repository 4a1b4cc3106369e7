#include "platform/db/DatabaseSetup.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include "platform/db/SqlDialect.h"

#ifndef SONAVEL_SOURCE_DIR
#define SONAVEL_SOURCE_DIR "."
#endif

namespace db {

QString definitionsDir() {
  const QString env = qEnvironmentVariable("SONAVEL_DEFINITIONS");
  if (!env.isEmpty()) return env;
  if (QCoreApplication::instance()) {
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("database"));
    if (QDir(beside).exists()) return beside;
  }
  return QDir(QStringLiteral(SONAVEL_SOURCE_DIR)).filePath(QStringLiteral("database"));
}

QString defaultDataDir() {
  const QString env = qEnvironmentVariable("SONAVEL_DATA");
  if (!env.isEmpty()) return env;
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (base.isEmpty()) base = QDir::homePath();
  return QDir(base).filePath(QStringLiteral("sonavel"));
}

namespace {
QString readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

struct ColumnInfo {
  QString name, type, defaultValue;
  bool notNull = false, key = false;
};

QList<ColumnInfo> columnsOf(sqlite3* h, const QString& table) {
  QList<ColumnInfo> out;
  sqlite3_stmt* st = nullptr;
  const QByteArray sql = QStringLiteral("PRAGMA table_info(\"%1\")").arg(table).toUtf8();
  if (sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr) != SQLITE_OK) return out;
  auto text = [&](int c) {
    const unsigned char* t = sqlite3_column_text(st, c);
    return t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
  };
  while (sqlite3_step(st) == SQLITE_ROW)
    out << ColumnInfo{text(1), text(2), text(4), sqlite3_column_int(st, 3) != 0, sqlite3_column_int(st, 5) != 0};
  sqlite3_finalize(st);
  return out;
}

// A table that a newer schema declares with more columns than an existing data file holds
// gets the missing columns added (keys cannot be added and are left alone), so a database
// made by an earlier version keeps working.
void addMissingColumns(sqlite3* h, const QStringList& statements) {
  static const QRegularExpression createRe(
      QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?[\"\\[]?(\\w+)"),
      QRegularExpression::CaseInsensitiveOption);
  sqlite3* scratch = nullptr;
  sqlite3_open(":memory:", &scratch);
  for (const QString& st : statements) {
    const auto m = createRe.match(st);
    if (!m.hasMatch()) continue;
    const QString table = m.captured(1);
    if (sqlite3_exec(scratch, translateSql(st).toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) continue;
    QSet<QString> have;
    for (const ColumnInfo& c : columnsOf(h, table)) have.insert(c.name.toUpper());
    for (const ColumnInfo& c : columnsOf(scratch, table)) {
      if (have.contains(c.name.toUpper()) || c.key) continue;
      QString add = QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN \"%2\" %3").arg(table, c.name, c.type);
      if (!c.defaultValue.isEmpty()) {
        if (c.notNull) add += QStringLiteral(" NOT NULL");
        add += QStringLiteral(" DEFAULT ") + c.defaultValue;
      }
      char* err = nullptr;
      if (sqlite3_exec(h, add.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : "");
        sqlite3_free(err);
        sqlite3_close_v2(scratch);
        throw DbError(msg, add);
      }
    }
  }
  sqlite3_close_v2(scratch);
}

void applyScript(const QString& file, const QString& script) {
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    const QString msg = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QString();
    sqlite3_close_v2(h);
    throw DbError(QStringLiteral("Cannot create %1: %2").arg(file, msg));
  }
  sqlite3_busy_timeout(h, 60000);
  auto fail = [&](char* err) {
    const QString msg = QString::fromUtf8(err ? err : sqlite3_errmsg(h));
    sqlite3_free(err);
    sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(h);
    throw DbError(QStringLiteral("Schema of %1: %2").arg(file, msg));
  };
  char* err = nullptr;
  if (sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, &err) != SQLITE_OK) fail(err);
  const QStringList statements = splitStatements(script);
  for (const QString& st : statements) {
    if (sqlite3_exec(h, translateSql(st).toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) fail(err);
  }
  try {
    addMissingColumns(h, statements);
  } catch (const DbError& e) {
    QByteArray m = e.message().toUtf8();
    fail(sqlite3_mprintf("%s", m.constData()));
  }
  if (sqlite3_exec(h, "COMMIT", nullptr, nullptr, &err) != SQLITE_OK) fail(err);
  sqlite3_close_v2(h);
}
}  // namespace

bool ensureDatabase(const QString& dataDir, const QString& defsDir) {
  if (!QDir().mkpath(dataDir)) throw DbError(QStringLiteral("Cannot create the data folder %1").arg(dataDir));
  bool created = false;
  for (const QString& name : databaseNames()) {
    const QString file = QDir(dataDir).filePath(name + QStringLiteral(".db"));
    if (!QFile::exists(file)) created = true;
    applyScript(file, readFile(QDir(defsDir).filePath(QStringLiteral("schema/") + name + QStringLiteral(".sql"))));
  }
  return created;
}

std::shared_ptr<const ProcedureCatalogue> catalogueFor(const QString& defsDir) {
  static QHash<QString, std::shared_ptr<const ProcedureCatalogue>> cache;
  const QString key = QDir(defsDir).absolutePath();
  auto it = cache.constFind(key);
  if (it != cache.constEnd()) return it.value();
  auto cat = ProcedureCatalogue::load(QDir(defsDir).filePath(QStringLiteral("procedures")));
  cache.insert(key, cat);
  return cat;
}

std::shared_ptr<SqliteConnection> openDatabase(const QString& dataDir, const QString& defsDir) {
  ensureDatabase(dataDir, defsDir);
  return std::make_shared<SqliteConnection>(dataDir, catalogueFor(defsDir));
}

void loadDemoData(SqliteConnection& conn, const QString& defsDir) {
  QDir demo(QDir(defsDir).filePath(QStringLiteral("demo")));
  Transaction t(conn);
  for (const QString& file : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
    conn.executeScript(readFile(demo.filePath(file)));
  t.commit();
}

}  // namespace db
