#include "platform/db/DatabaseSetup.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include "platform/db/PgSetup.h"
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

// The stamp of a schema text kept in the file's user_version: a schema is applied again only
// when its text changed since it was last applied.
int schemaStamp(const QString& script) {
  const QByteArray h = QCryptographicHash::hash(script.toUtf8(), QCryptographicHash::Sha256);
  quint32 v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | quint8(h[i]);
  return int(v & 0x7fffffffu) | 1;
}

int userVersion(sqlite3* h) {
  sqlite3_stmt* st = nullptr;
  int v = -1;
  if (sqlite3_prepare_v2(h, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    v = sqlite3_column_int(st, 0);
  sqlite3_finalize(st);
  return v;
}

// Only the owner may read or write the data folder and its files.
constexpr QFile::Permissions kOwnerFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kOwnerFolder = kOwnerFile | QFile::ExeOwner;

void applyScript(const QString& file, const QString& script, bool create) {
  sqlite3* h = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  if (sqlite3_open_v2(file.toUtf8().constData(), &h, flags, nullptr) != SQLITE_OK) {
    const QString msg = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QString();
    sqlite3_close_v2(h);
    throw DbError(QStringLiteral("Cannot open %1: %2").arg(file, msg));
  }
  if (create) QFile::setPermissions(file, kOwnerFile);
  sqlite3_busy_timeout(h, kSchemaBusyMs);
  const int stamp = schemaStamp(script);
  // Reading the stamp takes no write lock: a reader elsewhere never holds the start-up up.
  if (userVersion(h) == stamp) {
    sqlite3_close_v2(h);
    return;
  }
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
  const QByteArray setStamp = QByteArray("PRAGMA user_version = ") + QByteArray::number(stamp);
  if (sqlite3_exec(h, setStamp.constData(), nullptr, nullptr, &err) != SQLITE_OK) fail(err);
  if (sqlite3_exec(h, "COMMIT", nullptr, nullptr, &err) != SQLITE_OK) fail(err);
  sqlite3_close_v2(h);
}

QString databaseFile(const QString& dataDir, const QString& name) {
  return QDir(dataDir).filePath(name + QStringLiteral(".db"));
}

// The schema of every database, read before anything is opened: a definitions folder
// without one of them stops everything.
QHash<QString, QString> readSchemas(const QString& defsDir) {
  QHash<QString, QString> out;
  for (const QString& name : databaseNames()) {
    const QString path = QDir(defsDir).filePath(QStringLiteral("schema/") + name + QStringLiteral(".sql"));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
      throw DbError(QStringLiteral("The schema file %1 is missing or cannot be read. The program's database "
                                   "definitions are incomplete: install the program again.")
                        .arg(QDir::toNativeSeparators(path)));
    out.insert(name, QString::fromUtf8(f.readAll()));
  }
  return out;
}

// True when the folder holds none of the database files (or does not exist).
bool isNewDataFolder(const QString& dataDir) {
  if (!QFileInfo(dataDir).exists()) return true;
  for (const QString& name : databaseNames())
    if (QFileInfo::exists(databaseFile(dataDir, name))) return false;
  return true;
}

const QString kCreateHint = QStringLiteral("Restore it from a backup. The program never makes a database file "
                                           "again by itself, because the data it held would be lost without a word.");

// Every database file must be there, hold data and be readable and writable.
void checkFiles(const QString& dataDir) {
  const QFileInfo folder(dataDir);
  const QString shown = QDir::toNativeSeparators(folder.absoluteFilePath());
  if (!folder.exists())
    throw DbError(QStringLiteral("The data folder %1 does not exist. Create the database with \"sonavel-db create\" "
                                 "(\"make run\" does it), or set SONAVEL_DATA to the folder that holds the data.")
                      .arg(shown));
  if (!folder.isDir() || !folder.isReadable() || !folder.isWritable() || !folder.isExecutable())
    throw DbError(QStringLiteral("The data folder %1 cannot be read or written by this user. Check that it "
                                 "belongs to the user who runs the program.")
                      .arg(shown));
  for (const QString& name : databaseNames()) {
    const QFileInfo f(databaseFile(dataDir, name));
    const QString file = QDir::toNativeSeparators(f.absoluteFilePath());
    if (!f.exists()) throw DbError(QStringLiteral("The database file %1 is missing. %2").arg(file, kCreateHint));
    if (!f.isFile() || !f.isReadable() || !f.isWritable())
      throw DbError(QStringLiteral("The database file %1 cannot be read or written by this user. Check that it "
                                   "belongs to the user who runs the program.")
                        .arg(file));
    if (f.size() == 0) throw DbError(QStringLiteral("The database file %1 is empty. %2").arg(file, kCreateHint));
  }
}

void keepToOwner(const QString& dataDir) {
  QFile::setPermissions(dataDir, kOwnerFolder);
  for (const QString& name : databaseNames()) QFile::setPermissions(databaseFile(dataDir, name), kOwnerFile);
  // The main file the connection attaches them to (made at the first opening).
  const QString mainFile = QDir(dataDir).filePath(QStringLiteral("sonavel.db"));
  if (QFileInfo::exists(mainFile)) QFile::setPermissions(mainFile, kOwnerFile);
}
}  // namespace

bool ensureDatabase(const QString& dataDir, const QString& defsDir) {
  const QHash<QString, QString> schemas = readSchemas(defsDir);
  const bool create = isNewDataFolder(dataDir);
  if (create) {
    if (!QDir().mkpath(dataDir))
      throw DbError(QStringLiteral("Cannot create the data folder %1").arg(QDir::toNativeSeparators(dataDir)));
    QFile::setPermissions(dataDir, kOwnerFolder);
  } else {
    checkFiles(dataDir);
    keepToOwner(dataDir);
  }
  for (const QString& name : databaseNames()) applyScript(databaseFile(dataDir, name), schemas.value(name), create);
  return create;
}

void checkDatabase(const QString& dataDir, const QString& defsDir) {
  const QHash<QString, QString> schemas = readSchemas(defsDir);
  checkFiles(dataDir);
  keepToOwner(dataDir);
  for (const QString& name : databaseNames()) applyScript(databaseFile(dataDir, name), schemas.value(name), false);
}

int removeStaleSuperJournals(const QString& dataDir, const QDateTime& olderThan) {
  // A super-journal ties the journals of one commit across several files together. SQLite
  // deletes it itself when it rolls back the last journal that names it; one whose journals
  // are all gone (a crash before they named it) is left behind and may be deleted.
  static const QRegularExpression nameRe(QStringLiteral("^sonavel\\.db-mj[0-9A-Fa-f]+$"));
  const QDir dir(dataDir);
  int removed = 0;
  for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::Hidden)) {
    if (!nameRe.match(fi.fileName()).hasMatch() || fi.lastModified() > olderThan) continue;
    QFile f(fi.absoluteFilePath());
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QList<QByteArray> children = f.readAll().split('\0');
    f.close();
    // As SQLite itself judges it: the super-journal is still needed while a journal it lists
    // exists and names it.
    const QByteArray self = fi.absoluteFilePath().toLocal8Bit();
    bool referenced = false;
    for (const QByteArray& child : children) {
      if (child.isEmpty()) continue;
      QFile journal(QString::fromLocal8Bit(child));
      if (!journal.exists()) continue;
      if (!journal.open(QIODevice::ReadOnly) || journal.readAll().contains(self)) referenced = true;
      if (referenced) break;
    }
    if (!referenced && QFile::remove(fi.absoluteFilePath())) ++removed;
  }
  return removed;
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
  checkDatabase(dataDir, defsDir);
  auto conn = std::make_shared<SqliteConnection>(dataDir, catalogueFor(defsDir));
  // The schema check above has read every file, which rolls back what a crash left half
  // written; a super-journal of such a commit that nothing names any more goes now.
  removeStaleSuperJournals(dataDir, QDateTime::currentDateTime().addSecs(-kStaleSuperJournalSecs));
  return conn;
}

std::shared_ptr<Connection> openConfiguredDatabase(const QString& defsDir) {
  const QString server = serverLocation();
  if (!server.isEmpty()) return openServerDatabase(server, defsDir);
  return openDatabase(defaultDataDir(), defsDir);
}

void loadDemoData(Connection& conn, const QString& defsDir) {
  QDir demo(QDir(defsDir).filePath(QStringLiteral("demo")));
  Transaction t(conn);
  for (const QString& file : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
    conn.executeScript(readFile(demo.filePath(file)));
  t.commit();
}

}  // namespace db
