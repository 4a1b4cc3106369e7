#include "platform/db/DatabaseSetup.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QLockFile>
#include <QStandardPaths>
#include <QRandomGenerator>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <list>
#include <vector>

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

// The lock-wait notifier that setLockWaitNotifier sets (SqliteConnection.cpp).
LockWaitNotifier& waitNotifier();

namespace {
int g_schemaWaitMs = kSchemaBusyMs;
}  // namespace

int schemaWaitMs() { return g_schemaWaitMs; }

void setSchemaWaitMs(int ms) { g_schemaWaitMs = ms; }

QString newerDatabaseMessage(const QString& where, int version) {
  return QStringLiteral("The database %1 needs a program of database version %2 or later: a newer program has brought "
                        "it up to date. This program is of database version %3 and never takes a database back to older "
                        "definitions. Install the newer program on this workstation and start it again.")
      .arg(where)
      .arg(version)
      .arg(kDefinitionsVersion);
}

namespace {
QString readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

struct ColumnInfo {
  QString name;
  bool key = false;
};

QList<ColumnInfo> columnsOf(sqlite3* h, const QString& table) {
  QList<ColumnInfo> out;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(h, "SELECT name, pk FROM pragma_table_info(?)", -1, &st, nullptr) != SQLITE_OK) return out;
  const QByteArray t = table.toUtf8();
  sqlite3_bind_text(st, 1, t.constData(), t.size(), SQLITE_TRANSIENT);
  while (sqlite3_step(st) == SQLITE_ROW)
    out << ColumnInfo{QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))),
                      sqlite3_column_int(st, 1) != 0};
  sqlite3_finalize(st);
  return out;
}

QString quoted(const QString& name) { return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

// Runs one statement on a schema handle; throws its message.
void run(sqlite3* h, const QString& sql) {
  char* err = nullptr;
  if (sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
    const QString msg = QString::fromUtf8(err ? err : sqlite3_errmsg(h));
    sqlite3_free(err);
    throw DbError(msg, sql);
  }
}

qint64 sequenceOf(sqlite3* h, const QString& table, bool* found) {
  *found = false;
  sqlite3_stmt* st = nullptr;
  qint64 v = 0;
  if (sqlite3_prepare_v2(h, "SELECT seq FROM sqlite_sequence WHERE name = ?", -1, &st, nullptr) != SQLITE_OK) return 0;
  const QByteArray t = table.toUtf8();
  sqlite3_bind_text(st, 1, t.constData(), t.size(), SQLITE_TRANSIENT);
  if (sqlite3_step(st) == SQLITE_ROW) {
    *found = true;
    v = sqlite3_column_int64(st, 0);
  }
  sqlite3_finalize(st);
  return v;
}

// A table whose new columns cannot simply be added (a key, a unique column, NOT NULL without
// a default) is made again from its declaration and its rows copied into it; its indexes
// come back with the index statements that follow. Rows that break a new column's rule stop
// the upgrade with the table and the columns named.
void rebuildTable(sqlite3* h, const QString& table, const QString& createSql, const QStringList& added) {
  bool hadSequence = false;
  const qint64 sequence = sequenceOf(h, table, &hadSequence);
  const QString old = table + QStringLiteral("__before_upgrade");
  // The views that read the table keep reading it under its own name.
  run(h, QStringLiteral("PRAGMA legacy_alter_table = ON"));
  run(h, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(table), quoted(old)));
  run(h, QStringLiteral("PRAGMA legacy_alter_table = OFF"));
  run(h, createSql);
  QSet<QString> kept;
  for (const ColumnInfo& c : columnsOf(h, old)) kept.insert(c.name.toUpper());
  QStringList common;
  for (const ColumnInfo& c : columnsOf(h, table))
    if (kept.contains(c.name.toUpper())) common << quoted(c.name);
  try {
    run(h, QStringLiteral("INSERT INTO %1 (%3) SELECT %3 FROM %2").arg(quoted(table), quoted(old), common.join(QStringLiteral(", "))));
  } catch (const DbError& e) {
    throw DbError(QStringLiteral("the table %1 cannot take its new columns %2 with the rows it holds (%3); the schema must "
                                 "give a new column a default its rows can take")
                      .arg(table, added.join(QStringLiteral(", ")), e.message()));
  }
  run(h, QStringLiteral("DROP TABLE %1").arg(quoted(old)));
  if (hadSequence) {
    // The running numbers go on from where they were, even past rows deleted since.
    bool hasNow = false;
    const qint64 now = sequenceOf(h, table, &hasNow);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h,
                       hasNow ? "UPDATE sqlite_sequence SET seq = ? WHERE name = ?"
                              : "INSERT INTO sqlite_sequence (seq, name) VALUES (?, ?)",
                       -1, &st, nullptr);
    const QByteArray t = table.toUtf8();
    sqlite3_bind_int64(st, 1, qMax(now, sequence));
    sqlite3_bind_text(st, 2, t.constData(), t.size(), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) throw DbError(QString::fromUtf8(sqlite3_errmsg(h)));
  }
}

// A table that the schema declares with more columns than an existing data file holds gets
// the missing ones, each with its whole declaration (type, NOT NULL, default, collation,
// check), so a database made by an earlier version keeps working and keeps every rule.
void addMissingColumns(sqlite3* h, const QString& table, const QString& createSql) {
  const QList<ColumnInfo> existing = columnsOf(h, table);
  QSet<QString> have;
  for (const ColumnInfo& c : existing) have.insert(c.name.toUpper());
  QList<ColumnDeclaration> missing;
  for (const ColumnDeclaration& c : declaredColumns(createSql))
    if (!have.contains(c.name.toUpper())) missing << c;
  if (missing.isEmpty()) return;
  QStringList names;
  for (const ColumnDeclaration& c : missing) names << c.name;
  for (const ColumnDeclaration& c : missing) {
    try {
      run(h, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(table), c.declaration));
    } catch (const DbError&) {
      // What ALTER TABLE cannot add, a new table can hold.
      rebuildTable(h, table, createSql, names);
      return;
    }
  }
}

// The stamp of a schema text kept in the file's user_version: a schema is applied again only
// when its text changed since it was last applied.
int schemaStamp(const QString& script) {
  const QByteArray h = QCryptographicHash::hash(script.toUtf8(), QCryptographicHash::Sha256);
  quint32 v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | quint8(h[i]);
  return int(v & 0x7fffffffu) | 1;
}

// Only the owner may read or write the data folder and its files.
constexpr QFile::Permissions kOwnerFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kOwnerFolder = kOwnerFile | QFile::ExeOwner;

// Takes away what the group and others may do with a file or folder; what its owner may do
// stays as it is (a write bit is never added).
void closeToOthers(const QString& path) {
  struct stat st {};
  const QByteArray p = QFile::encodeName(path);
  if (::stat(p.constData(), &st) != 0) return;
  const mode_t mode = st.st_mode & 07777;
  if (mode & 077) ::chmod(p.constData(), mode & ~mode_t(077));
}

// The mode bits as chmod writes them ("0444").
QString modeText(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return QStringLiteral("?");
  return QStringLiteral("0%1").arg(st.st_mode & 0777, 3, 8, QLatin1Char('0'));
}

// Whether the owner may do all of `bits` (S_IRUSR, ...) by the mode alone: the super-user
// may write a file whose mode forbids it, but that mode says the file is not to be written.
bool ownerMay(const QString& path, mode_t bits) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 && (st.st_mode & bits) == bits;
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

const QString kCreateHint = QStringLiteral("Restore it from a backup. The program never makes a database file "
                                           "again by itself, because the data it held would be lost without a word.");

QString mainFile(const QString& dataDir) { return QDir(dataDir).filePath(QStringLiteral("sonavel.db")); }

// What a database file's header says of it. The program's own files carry its mark in the
// header's application_id: the three bytes of kFileMark, then the version of the definitions
// applied to the file. The stamp of the schema text last applied is kept in its user_version
// (0 in a file no schema was ever applied to). Files of before the mark hold the version bare
// in application_id (0 or kLastUnmarkedVersion); any other number there is another program's.
constexpr quint32 kFileMark = 0x536E7600;  // "Snv", then the version
constexpr quint32 kFileMarkMask = 0xFFFFFF00;
constexpr quint32 kLastUnmarkedVersion = 1;
static_assert(kDefinitionsVersion > 0 && quint32(kDefinitionsVersion) <= ~kFileMarkMask,
              "the version must fit beside the mark");

// The stamps of the schema texts that programs of before the mark left in user_version, by
// database: a file without the mark is the program's only with one of them, a number another
// program's file does not hold by chance. The list is closed: files made since carry the mark.
const QHash<QString, QSet<qint32>>& unmarkedSchemaStamps() {
  static const QHash<QString, QSet<qint32>> stamps{
      {QStringLiteral("RADIOLOGY"),
       {115866485, 144798767, 222378629, 281883091, 440734371, 542998395, 627666927, 762075027, 797399833,
        842613385, 1093898517, 1158948573, 1230488313, 1401779217, 1596777073, 1670311949, 1705333553,
        1723113017, 1760601209, 1767962395, 1784398571, 1915734985, 1944304189, 2044219969, 2045711043,
        2066377155, 2069971605, 2101702127, 2119786937}},
      {QStringLiteral("PATIENT_DATA"),
       {100609441, 257910383, 620792935, 652825109, 673107715, 768117715, 1049000215, 1093168019, 1604446667,
        1819557355, 1957725865}},
      {QStringLiteral("BUILD_FILE"),
       {474488669, 1072458257, 1321493947, 1364980943}},
      {QStringLiteral("BILLING"),
       {477350905, 793755671, 980304967, 1353905015, 1498056355, 1724795341, 1961471211}},
      {QStringLiteral("REPORTS"),
       {520546149}},
      {QStringLiteral("PASSWORD"),
       {1049753421}},
      {QStringLiteral("LABORATORY"),
       {400526651}},
  };
  return stamps;
}

struct FileStamp {
  qint32 id = 0;    // application_id
  qint32 text = 0;  // user_version
  bool operator==(const FileStamp&) const = default;
  bool marked() const { return (quint32(id) & kFileMarkMask) == kFileMark; }
  int version() const { return int(quint32(id) & ~kFileMarkMask); }
};

// The tables a schema declares, each with its columns (upper case), and the views; `names`
// holds both as the schema spells them, in its order.
struct Declared {
  QHash<QString, QSet<QString>> tables;
  QSet<QString> views;
  QStringList names;
  bool declares(const QString& name) const {
    return tables.contains(name.toUpper()) || views.contains(name.toUpper());
  }
};

Declared declaredIn(const QString& script) {
  static const QRegularExpression view(QStringLiteral("^\\s*CREATE\\s+VIEW\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?[\"\\[`]?(\\w+)"),
                                       QRegularExpression::CaseInsensitiveOption);
  Declared out;
  for (const QString& st : splitStatements(script)) {
    const QString table = createdTable(st);
    if (!table.isEmpty()) {
      if (!out.tables.contains(table.toUpper())) out.names << table;
      QSet<QString>& columns = out.tables[table.toUpper()];
      for (const ColumnDeclaration& c : declaredColumns(st)) columns.insert(c.name.toUpper());
    } else if (const auto m = view.match(st); m.hasMatch()) {
      if (!out.views.contains(m.captured(1).toUpper())) out.names << m.captured(1);
      out.views.insert(m.captured(1).toUpper());
    }
  }
  return out;
}

// What the definitions declare, by database.
QHash<QString, Declared> declarationsOf(const QHash<QString, QString>& schemas) {
  QHash<QString, Declared> out;
  for (auto it = schemas.constBegin(); it != schemas.constEnd(); ++it) out.insert(it.key(), declaredIn(it.value()));
  return out;
}

// What is told of a database file that lacks tables or views its definitions declare: the
// file, what it lacks, and that it is to be restored.
QString lacksMessage(const QString& file, const QStringList& names) {
  return QStringLiteral("The database file %1 lacks the %2 %3, which the program reads. Restore the file from the last "
                        "backup: close the program on every workstation, put the backup copy of %4 in its place, and "
                        "start the program again.")
      .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()),
           names.size() == 1 ? QStringLiteral("table") : QStringLiteral("tables"), names.join(QStringLiteral(", ")),
           QFileInfo(file).fileName());
}

// The wait of a data folder's check for other programs that hold its files: one wait of
// schemaWaitMs() for the whole check, whichever files are held and however often, told once
// on standard error and to the lock-wait notifier; the event loop runs meanwhile, and the user
// may stop it. A file still held when it is over is refused (held).
class FolderWait {
 public:
  FolderWait() = default;
  FolderWait(const FolderWait&) = delete;
  FolderWait& operator=(const FolderWait&) = delete;
  ~FolderWait() { end(); }

  // Lets the handle of `file` wait, as part of this wait, for the program that holds it.
  void watch(sqlite3* h, const QString& file) {
    watched_.push_back(Watched{this, file});
    sqlite3_busy_handler(h, &FolderWait::onBusy, &watched_.back());
  }

  static int seconds() { return (schemaWaitMs() + 999) / 1000; }

  // Refuses a file still held when the wait is over (or the user stopped it).
  [[noreturn]] void refuseHeld(const QString& file, const QString& detail) const {
    if (stopped_) throw WaitEnded(false);
    throw DbError(heldMessage(file, detail));
  }
  static QString heldMessage(const QString& file, const QString& detail) {
    return QStringLiteral("The database file %1 is in use by another program, which still held it when the %2 s the "
                          "program waits for the files of its data folder were over (%3). Close that program or let it "
                          "finish, then start again.")
        .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()))
        .arg(seconds())
        .arg(detail);
  }

 private:
  struct Watched {
    FolderWait* wait;
    QString file;
  };

  static int onBusy(void* p, int count) {
    const auto* w = static_cast<Watched*>(p);
    return w->wait->busy(w->file, count);
  }

  int busy(const QString& file, int count) {
    if (!since_.isValid()) {
      since_.start();
      waiting_ = true;
      tellWaitForOtherProgram(file, schemaWaitMs());
    }
    // The notifier is told of each file the wait goes on for.
    if (waiting_ && file != toldFile_) {
      toldFile_ = file;
      if (waitNotifier()) waitNotifier()(true, LockWait{LockWait::OtherProgram, file});
    }
    const qint64 left = schemaWaitMs() - since_.elapsed();
    if (left <= 0 || stopped_) {
      end();
      return 0;
    }
    if (nap(qMin<qint64>(left, count < 10 ? 10 : 100)) == Waited::Ended) {
      stopped_ = true;
      end();
      return 0;
    }
    return 1;
  }

  void end() {
    if (waiting_ && !toldFile_.isEmpty() && waitNotifier()) waitNotifier()(false, {});
    waiting_ = false;
  }

  std::list<Watched> watched_;  // where the busy handlers point
  QElapsedTimer since_;
  bool waiting_ = false;
  bool stopped_ = false;  // by the user
  QString toldFile_;
};

// One database file under the schema check: whose it is and whether its schema is current are
// judged before anything is written (upToDate); the schema is applied under the file's write
// lock, where the stamp is read and judged again (apply).
class SchemaFile {
 public:
  SchemaFile(const QString& file, const QString& script, const QHash<QString, Declared>& declared, bool create,
             FolderWait& wait)
      : file_(file),
        shown_(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())),
        database_(QFileInfo(file).completeBaseName().toUpper()),
        script_(script),
        declared_(declared),
        wanted_{qint32(kFileMark | quint32(kDefinitionsVersion)), schemaStamp(script)},
        handle_(nullptr, sqlite3_close_v2),
        wait_(wait) {
    sqlite3* h = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(file.toUtf8().constData(), &h, flags, nullptr) != SQLITE_OK) {
      const QString msg = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QString();
      sqlite3_close_v2(h);
      throw DbError(QStringLiteral("Cannot open %1: %2").arg(file, msg));
    }
    // Closing the handle rolls back what was not committed.
    handle_.reset(h);
    if (create) QFile::setPermissions(file, kOwnerFile);
    wait.watch(h, file);
  }

  // Whether the file holds the schema of the program's definitions as they are; refuses a file
  // the program may not take. Takes no write lock: a reader elsewhere never holds it up.
  bool upToDate() {
    const FileStamp first = read();
    if (first == wanted_) return true;
    refuseOthers(first);
    return false;
  }

  // The tables and views its definitions declare that the file lacks, as they spell them.
  QStringList lacking() {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(handle_.get(), "SELECT name FROM sqlite_master WHERE type IN ('table', 'view')", -1, &st,
                                nullptr);
    QSet<QString> held;
    if (rc == SQLITE_OK)
      while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        held.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))).toUpper());
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) fail(nullptr);
    QStringList out;
    const auto own = declared_.constFind(database_);
    if (own == declared_.constEnd()) return out;
    for (const QString& name : own->names)
      if (!held.contains(name.toUpper())) out << name;
    return out;
  }

  // Applies the schema under the file's write lock. Each table is brought to its declaration
  // (new columns added) before the statements after it run: an index on a new column finds it
  // there.
  void apply() {
    sqlite3* h = handle_.get();
    char* err = nullptr;
    if (sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, &err) != SQLITE_OK) fail(err);
    // Another workstation may have applied it meanwhile, or a newer program.
    const FileStamp held = read();
    if (held == wanted_) {
      sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
      return;
    }
    refuseOthers(held);
    for (const QString& st : splitStatements(script_)) {
      const QString sql = translateSql(st);
      if (sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) fail(err);
      const QString table = createdTable(sql);
      if (table.isEmpty()) continue;
      try {
        addMissingColumns(h, table, sql);
      } catch (const DbError& e) {
        const QByteArray m = e.message().toUtf8();
        fail(sqlite3_mprintf("%s", m.constData()));
      }
    }
    const QByteArray setStamp = QByteArray("PRAGMA application_id = ") + QByteArray::number(wanted_.id) +
                                QByteArray("; PRAGMA user_version = ") + QByteArray::number(wanted_.text);
    if (sqlite3_exec(h, setStamp.constData(), nullptr, nullptr, &err) != SQLITE_OK) fail(err);
    if (sqlite3_exec(h, "COMMIT", nullptr, nullptr, &err) != SQLITE_OK) fail(err);
  }

 private:
  [[noreturn]] void fail(char* err) {
    sqlite3* h = handle_.get();
    const QString msg = QString::fromUtf8(err ? err : sqlite3_errmsg(h));
    const int code = sqlite3_errcode(h);
    sqlite3_free(err);
    if (isDamage(code)) throw DbError(damagedFileMessage(file_, msg));
    if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED) wait_.refuseHeld(file_, msg);
    throw DbError(QStringLiteral("Schema of %1: %2").arg(file_, msg));
  }

  // The stamp as the file holds it; a read that fails stops the check: it says nothing of
  // what the file holds.
  FileStamp read() {
    sqlite3_stmt* st = nullptr;
    FileStamp s;
    int rc = sqlite3_prepare_v2(handle_.get(),
                                "SELECT application_id, user_version FROM pragma_application_id, pragma_user_version", -1,
                                &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) s = FileStamp{sqlite3_column_int(st, 0), sqlite3_column_int(st, 1)};
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) fail(nullptr);
    return s;
  }

  // Refuses, before anything is written, a file of a newer version and one that is not the
  // program's file of its database: a file is the program's by its mark, or, made before the
  // mark, by its stamp and by holding nothing that the definitions do not declare; either way
  // it holds no table that only another database's definitions declare (such a file is that
  // database's, under a name not its own). A file that holds no table is nobody's data and is
  // taken, unless another program marked it as its own.
  void refuseOthers(const FileStamp& held) {
    if (held.marked() && held.version() > kDefinitionsVersion) throw DbError(newerDatabaseMessage(shown_, held.version()));
    if (!held.marked() && quint32(held.id) > kLastUnmarkedVersion)
      refuseAsOthers(QStringLiteral("it carries another program's mark (application id %1)").arg(held.id));
    // The engine's own tables (sqlite_...) aside; each table with its columns (a view's are
    // not read: one over a table the file lacks cannot be).
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(handle_.get(),
                                "SELECT m.type, m.name, c.name FROM sqlite_master m LEFT JOIN "
                                "pragma_table_info(CASE WHEN m.type = 'table' THEN m.name END) c "
                                "WHERE m.type IN ('table', 'view') AND m.name NOT LIKE ? ESCAPE '!' ORDER BY m.name, c.cid",
                                -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_bind_text(st, 1, "sqlite!_%", -1, SQLITE_STATIC);
    static const Declared none;
    const auto own = declared_.constFind(database_);
    const Declared& declared = own == declared_.constEnd() ? none : *own;
    QStringList tables, undeclared;
    const auto text = [&](int column) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column))); };
    while (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
      const bool view = text(0) == QLatin1String("view");
      const QString name = text(1);
      if (tables.value(tables.size() - 1) != name) {
        tables << name;
        if (view ? !declared.views.contains(name.toUpper()) : !declared.tables.contains(name.toUpper())) undeclared << name;
      }
      const QString column = text(2);
      if (!view && !column.isEmpty() && declared.tables.contains(name.toUpper()) &&
          !declared.tables.value(name.toUpper()).contains(column.toUpper()))
        undeclared << name + QLatin1Char('.') + column;
    }
    const int finalized = sqlite3_finalize(st);
    if (rc == SQLITE_OK) rc = finalized;
    if (rc != SQLITE_OK) fail(nullptr);
    refuseOtherDatabases(tables);
    if (held.marked() || tables.isEmpty()) return;
    if (held.text == 0)
      refuseAsOthers(QStringLiteral("it holds tables (%1) but no stamp of the department's program")
                         .arg(tables.mid(0, 5).join(QStringLiteral(", "))));
    if (!unmarkedSchemaStamps().value(database_).contains(held.text))
      refuseAsOthers(QStringLiteral("it holds tables (%1) under a stamp (user version %2) that no program of the "
                                    "department wrote")
                         .arg(tables.mid(0, 5).join(QStringLiteral(", ")))
                         .arg(held.text));
    if (!undeclared.isEmpty())
      refuseAsOthers(QStringLiteral("it holds tables or columns that the department's definitions do not declare (%1)")
                         .arg(undeclared.mid(0, 5).join(QStringLiteral(", "))));
  }

  // Refuses the file of another of the department's databases: one that holds tables that
  // only that database's definitions declare (a backup put back under another name).
  void refuseOtherDatabases(const QStringList& tables) const {
    const auto own = declared_.constFind(database_);
    QString other;
    QStringList theirs;
    for (auto it = declared_.constBegin(); it != declared_.constEnd(); ++it) {
      if (it.key() == database_) continue;
      QStringList found;
      for (const QString& t : tables)
        if (it->declares(t) && (own == declared_.constEnd() || !own->declares(t))) found << t;
      if (found.size() > theirs.size() || (found.size() == theirs.size() && !found.isEmpty() && it.key() < other)) {
        other = it.key();
        theirs = found;
      }
    }
    if (other.isEmpty()) return;
    throw DbError(QStringLiteral("The database file %1 is not the %2 database: it holds the %3 database's tables (%4), "
                                 "so it is a file of %3.db put in its place. The program changes nothing in it: put the "
                                 "backup copy of %5 in its place, then start the program again.")
                      .arg(shown_, database_, other, theirs.mid(0, 5).join(QStringLiteral(", ")),
                           QFileInfo(file_).fileName()));
  }

  [[noreturn]] void refuseAsOthers(const QString& why) const {
    throw DbError(QStringLiteral("The database file %1 is another program's: %2. The program changes no file of another "
                                 "program: put the department's own file in its place, or set SONAVEL_DATA to the folder "
                                 "that holds the department's data.")
                      .arg(shown_, why));
  }

  QString file_, shown_, database_, script_;
  const QHash<QString, Declared>& declared_;  // by database
  FileStamp wanted_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
  const FolderWait& wait_;
};

// Opens every database file of `dir` for the schema check and judges them all before anything
// changes: one file the program may not take refuses the folder. Gives those whose schema is
// to be applied.
std::vector<std::unique_ptr<SchemaFile>> filesToApply(const QString& dir, const QHash<QString, QString>& schemas,
                                                      const QHash<QString, Declared>& declared, bool create,
                                                      FolderWait& wait) {
  std::vector<std::unique_ptr<SchemaFile>> out;
  // A file whose schema is current holds every table its definitions declare: one it lacks is
  // lost, and is not made again empty.
  QStringList lacks;
  for (const QString& name : databaseNames()) {
    auto f = std::make_unique<SchemaFile>(databaseFile(dir, name), schemas.value(name), declared, create, wait);
    if (!f->upToDate()) out.push_back(std::move(f));
    else if (const QStringList lacking = f->lacking(); !lacking.isEmpty())
      lacks << lacksMessage(databaseFile(dir, name), lacking);
  }
  if (!lacks.isEmpty()) throw DbError(lacks.join(QLatin1Char('\n')));
  return out;
}

// The main file the program opens the database files through (sonavel.db), when there is one,
// must be a database and the program's: it holds nothing of its own (no table, no mark, no
// stamp), so another program's database under its name is refused and left as it is. One
// that another program holds is waited for as the database files are.
void checkMainFile(const QString& dataDir, FolderWait& wait) {
  const QString main = mainFile(dataDir);
  if (!QFileInfo::exists(main)) return;
  const QString shownMain = QDir::toNativeSeparators(QFileInfo(main).absoluteFilePath());
  if (!QFileInfo(main).isFile() || !QFileInfo(main).isReadable() || !ownerMay(main, S_IRUSR | S_IWUSR))
    throw DbError(QStringLiteral("The file %1 cannot be read or written (mode %2). It holds no data of its own: delete "
                                 "it and start the program again, which makes it anew.")
                      .arg(shownMain, modeText(main)));
  sqlite3* h = nullptr;
  QString problem, others;
  int code = SQLITE_OK;
  if (sqlite3_open_v2(QFile::encodeName(main).constData(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    wait.watch(h, main);
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(h,
                                "SELECT application_id, user_version, (SELECT group_concat(name, ', ') FROM (SELECT name "
                                "FROM sqlite_master ORDER BY type <> 'table', name LIMIT 5)) FROM pragma_application_id, "
                                "pragma_user_version",
                                -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      const qint64 id = sqlite3_column_int64(st, 0), version = sqlite3_column_int64(st, 1);
      const char* names = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
      if (names) others = QStringLiteral("it holds tables or other things of a database (%1)").arg(QString::fromUtf8(names));
      else if (id != 0) others = QStringLiteral("it carries another program's mark (application id %1)").arg(id);
      else if (version != 0) others = QStringLiteral("it carries another program's number (user version %1)").arg(version);
    } else {
      code = sqlite3_errcode(h);
    }
    sqlite3_finalize(st);
  } else {
    code = h ? sqlite3_errcode(h) : SQLITE_NOMEM;
  }
  if (code != SQLITE_OK) problem = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("out of memory");
  sqlite3_close_v2(h);
  if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED) wait.refuseHeld(main, problem);
  if (!problem.isEmpty())
    throw DbError(QStringLiteral("The file %1 is damaged (%2). It holds no data of its own: delete it and start the "
                                 "program again, which makes it anew.")
                      .arg(shownMain, problem));
  if (!others.isEmpty()) throw DbError(othersFileMessage(main, others));
}

// The writers' queue (sonavel.turns), when there is one, must be the program's: another
// program's file under its name is refused and left as it is (turnsFileProblem).
void checkTurnsFile(const QString& dataDir) {
  const QString turns = QDir(dataDir).filePath(QStringLiteral("sonavel.turns"));
  const int fd = ::open(QFile::encodeName(turns).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  // None yet: the first save makes it. One that cannot be opened is not written either.
  if (fd < 0) return;
  const QString why = turnsFileProblem(fd);
  ::close(fd);
  if (!why.isEmpty()) throw DbError(othersFileMessage(turns, why));
}

// Every database file must be there, hold data and be readable and writable by its owner; the
// main file and the writers' queue, when they are there, must be the program's.
void checkFiles(const QString& dataDir, FolderWait& wait) {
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
  if (!ownerMay(dataDir, S_IRWXU))
    throw DbError(QStringLiteral("The data folder %1 is read-only (mode %2): the program writes nothing there. If the "
                                 "data is to be worked on, let its owner write the folder again (chmod 700).")
                      .arg(shown, modeText(dataDir)));
  for (const QString& name : databaseNames()) {
    const QFileInfo f(databaseFile(dataDir, name));
    const QString file = QDir::toNativeSeparators(f.absoluteFilePath());
    if (!f.exists()) throw DbError(QStringLiteral("The database file %1 is missing. %2").arg(file, kCreateHint));
    if (!f.isFile() || !f.isReadable() || !f.isWritable())
      throw DbError(QStringLiteral("The database file %1 cannot be read or written by this user. Check that it "
                                   "belongs to the user who runs the program.")
                        .arg(file));
    if (!ownerMay(f.absoluteFilePath(), S_IRUSR | S_IWUSR))
      throw DbError(QStringLiteral("The database file %1 is read-only (mode %2): the program writes nothing to it. If "
                                   "it is to be worked on, let its owner write it again (chmod 600).")
                        .arg(file, modeText(f.absoluteFilePath())));
    if (f.size() == 0) throw DbError(QStringLiteral("The database file %1 is empty. %2").arg(file, kCreateHint));
  }
  checkMainFile(dataDir, wait);
  checkTurnsFile(dataDir);
}

void keepToOwner(const QString& dataDir) {
  closeToOthers(dataDir);
  for (const QString& name : databaseNames()) closeToOthers(databaseFile(dataDir, name));
  // The main file the connection attaches them to (made at the first opening).
  if (QFileInfo::exists(mainFile(dataDir))) closeToOthers(mainFile(dataDir));
}

// A folder of our own beside the data folder, where a new database is made before it takes
// the data folder's place; its lock file tells a run still making it from one that died.
const QString kPartialMark = QStringLiteral(".creating-");

// The folder where a run makes a new database. Its lock is taken before the folder is made
// and held until the folder is gone or in the data folder's place, so a folder whose lock no
// live run holds is a dead run's. What is left of the folder goes with the object.
class PartialFolder {
 public:
  explicit PartialFolder(const QString& prefix) {
    QString why = QStringLiteral("no free name");
    for (int tries = 0; tries < 100 && path_.isEmpty(); ++tries) {
      const QString path = prefix + QString::number(QRandomGenerator::global()->generate(), 36);
      auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
      if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::LockFailedError) continue;  // the name is another run's
        why = QStringLiteral("the folder cannot be written");
        break;
      }
      if (!QDir().mkdir(path, kOwnerFolder)) {
        why = QString::fromLocal8Bit(std::strerror(errno));
        continue;
      }
      lock_ = std::move(lock);
      path_ = path;
    }
    if (path_.isEmpty())
      throw DbError(QStringLiteral("Cannot create a folder in %1: %2")
                        .arg(QDir::toNativeSeparators(QFileInfo(prefix).absolutePath()), why));
  }
  PartialFolder(const PartialFolder&) = delete;
  PartialFolder& operator=(const PartialFolder&) = delete;
  ~PartialFolder() {
    QDir(path_).removeRecursively();
    lock_->unlock();
  }
  const QString& path() const { return path_; }

 private:
  QString path_;
  std::unique_ptr<QLockFile> lock_;
};

QString partialPrefix(const QString& dataDir) {
  const QFileInfo fi(QDir::cleanPath(QDir(dataDir).absolutePath()));
  return QDir(fi.absolutePath()).filePath(QLatin1Char('.') + fi.fileName() + kPartialMark);
}

// Removes what runs that died while making a database for `dataDir` left beside it.
void removeDeadPartials(const QString& dataDir) {
  const QFileInfo prefix(partialPrefix(dataDir));
  const QDir parent(prefix.absolutePath());
  for (const QFileInfo& fi : parent.entryInfoList({prefix.fileName() + QLatin1Char('*')},
                                                  QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
    // A folder with its lock file beside it, or a lock file whose folder was moved into place.
    const bool lockFile = fi.isFile() && fi.fileName().endsWith(QLatin1String(".lock"));
    if (!fi.isDir() && !lockFile) continue;
    const QString folder = lockFile ? fi.absoluteFilePath().chopped(5) : fi.absoluteFilePath();
    if (lockFile && QFileInfo::exists(folder)) continue;  // seen with its folder
    // A run still at work holds its lock however long it takes, so age says nothing; a lock
    // that no live run holds is stale, the one of a run killed before it wrote its name in it
    // too.
    QLockFile lock(folder + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0) && !(lock.removeStaleLockFile() && lock.tryLock(0))) continue;
    QDir(folder).removeRecursively();
    lock.unlock();
  }
}

// Moves the made files into the data folder: the whole folder at once where it can (no data
// folder, or an empty one), else file by file: the database files, then the main file and the
// writers' queue where the folder has none (the folder's own were judged the program's before).
// Gives false when it moved no database file (another run made the database meanwhile, or the
// first cannot be moved); throws when it cannot move the rest after the first.
bool moveIntoPlace(const QString& partial, const QString& dataDir) {
  QDir().mkpath(QFileInfo(QDir::cleanPath(QDir(dataDir).absolutePath())).absolutePath());
  const QByteArray to = QFile::encodeName(QDir::cleanPath(QDir(dataDir).absolutePath()));
  if (::rename(QFile::encodeName(partial).constData(), to.constData()) == 0) return true;
  if (!QFileInfo(dataDir).isDir() || !isNewDataFolder(dataDir)) return false;
  const QDir from(partial);
  QStringList moved;
  for (const QString& name : databaseNames()) {
    const QString f = name + QStringLiteral(".db");
    if (QFile::rename(from.filePath(f), QDir(dataDir).filePath(f))) {
      moved << f;
      continue;
    }
    // Every run moves the files in the one order: another run that was first took the first.
    if (moved.isEmpty()) return false;
    throw DbError(QStringLiteral("Cannot move the new database file %1 into %2, where %3 already are. Move the "
                                 "database files out of that folder and run the tool again.")
                      .arg(f, QDir::toNativeSeparators(dataDir), moved.join(QStringLiteral(", "))));
  }
  // No file of these names is ever replaced: a main file or queue of the folder stays.
  for (const QString& f : from.entryList(QDir::Files | QDir::Hidden))
    if (!QFileInfo::exists(QDir(dataDir).filePath(f))) QFile::rename(from.filePath(f), QDir(dataDir).filePath(f));
  return true;
}
}  // namespace

bool isNewDataFolder(const QString& dataDir) {
  if (!QFileInfo(dataDir).exists()) return true;
  for (const QString& name : databaseNames())
    if (QFileInfo::exists(databaseFile(dataDir, name))) return false;
  return true;
}

bool createDatabase(const QString& dataDir, const QString& defsDir, const std::function<void(SqliteConnection&)>& fill) {
  const QString prefix = partialPrefix(dataDir);
  if (QFileInfo(QFileInfo(prefix).absolutePath()).isDir()) removeDeadPartials(dataDir);
  if (!isNewDataFolder(dataDir)) return false;
  const QHash<QString, QString> schemas = readSchemas(defsDir);
  const QHash<QString, Declared> declared = declarationsOf(schemas);
  if (QFileInfo(dataDir).isDir()) {
    // The files of the program's own names the folder holds already stay beside the new
    // database: another program's among them refuses it, before anything is made.
    FolderWait wait;
    checkMainFile(dataDir, wait);
    checkTurnsFile(dataDir);
  }
  if (!QDir().mkpath(QFileInfo(prefix).absolutePath()))
    throw DbError(QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(QFileInfo(prefix).absolutePath())));
  const PartialFolder partial(prefix);
  {
    FolderWait wait;
    for (const auto& f : filesToApply(partial.path(), schemas, declared, true, wait)) f->apply();
  }
  if (fill) {
    auto conn = std::make_shared<SqliteConnection>(partial.path(), catalogueFor(defsDir));
    fill(*conn);
    conn->close();
  }
  if (!moveIntoPlace(partial.path(), dataDir)) {
    // Another run made the database meanwhile: this one is not needed.
    if (!isNewDataFolder(dataDir)) return false;
    throw DbError(QStringLiteral("Cannot move the new database into %1").arg(QDir::toNativeSeparators(dataDir)));
  }
  closeToOthers(dataDir);
  return true;
}

bool ensureDatabase(const QString& dataDir, const QString& defsDir) {
  if (createDatabase(dataDir, defsDir, {})) return true;
  checkDatabase(dataDir, defsDir);
  return false;
}

void checkDatabase(const QString& dataDir, const QString& defsDir) {
  const QHash<QString, QString> schemas = readSchemas(defsDir);
  const QHash<QString, Declared> declared = declarationsOf(schemas);
  FolderWait wait;
  checkFiles(dataDir, wait);
  // Every file is judged before any is changed.
  const auto pending = filesToApply(dataDir, schemas, declared, false, wait);
  keepToOwner(dataDir);
  for (const auto& f : pending) f->apply();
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

namespace {
QStringList& calledNames() {
  static QStringList names;
  return names;
}
}  // namespace

void setCalledNames(const QStringList& names) { calledNames() = names; }

namespace {
// A name qualified by its database ("RADIOLOGY..tbX", "Radiology.dbo.tbX"): the database is
// captured first, the name second.
QRegularExpressionMatch qualifiedName(const QString& name) {
  static const QRegularExpression qualified(QStringLiteral("^(\\w+)(?:\\.\\.|\\.dbo\\.|\\.)(\\w+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
  return qualified.match(name);
}

// What is told of the names the program calls that are missing (missingNames): a table or view
// that the definitions declare is missing from its database file, which is to be restored; the
// rest are missing from the definitions.
QString missingNamesMessage(const QString& dataDir, const QString& defsDir, const QStringList& missing) {
  const QHash<QString, QString> schemas = readSchemas(defsDir);
  QMap<QString, QStringList> lacking;  // by database
  QHash<QString, Declared> declaredBy;  // each schema read once
  QStringList undefined;
  for (const QString& name : missing) {
    const auto m = qualifiedName(name);
    const QString database = m.captured(1).toUpper();
    if (m.hasMatch() && schemas.contains(database)) {
      if (!declaredBy.contains(database)) declaredBy.insert(database, declaredIn(schemas.value(database)));
      const Declared& declared = declaredBy[database];
      const QString table = m.captured(2).toUpper();
      if (declared.tables.contains(table) || declared.views.contains(table)) {
        lacking[database] << m.captured(2);
        continue;
      }
    }
    undefined << name;
  }
  QStringList told;
  for (auto it = lacking.constBegin(); it != lacking.constEnd(); ++it)
    told << lacksMessage(databaseFile(dataDir, it.key()), it.value());
  if (!undefined.isEmpty())
    told << QStringLiteral("The program calls %1 that %2 missing from its database definitions in %3: %4. "
                           "The definitions are incomplete: install the program again.")
                .arg(undefined.size() == 1 ? QStringLiteral("a procedure") : QStringLiteral("procedures"),
                     undefined.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"),
                     QDir::toNativeSeparators(QDir(defsDir).absolutePath()), undefined.join(QStringLiteral(", ")));
  return told.join(QLatin1Char('\n'));
}
}  // namespace

QStringList missingNames(SqliteConnection& conn, const QStringList& names) {
  QStringList missing;
  for (const QString& name : names) {
    if (conn.catalogue().find(name)) continue;
    const auto m = qualifiedName(name);
    const QString database = m.captured(1).toUpper();
    if (m.hasMatch() && databaseNames().contains(database)) {
      const Recordset rs = conn.open(Statement::sql(
          QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master WHERE type IN ('table', 'view') AND name = ? "
                         "COLLATE NOCASE")
              .arg(database),
          {m.captured(2)}));
      if (rs.field(0).toInt() > 0) continue;
    }
    missing << name;
  }
  return missing;
}

std::shared_ptr<SqliteConnection> openDatabase(const QString& dataDir, const QString& defsDir) {
  checkDatabase(dataDir, defsDir);
  auto conn = std::make_shared<SqliteConnection>(dataDir, catalogueFor(defsDir));
  if (!calledNames().isEmpty()) {
    const QStringList missing = missingNames(*conn, calledNames());
    if (!missing.isEmpty()) throw DbError(missingNamesMessage(dataDir, defsDir, missing));
  }
  // The schema check above has read every file, which rolls back what a crash left half
  // written; a super-journal of such a commit that nothing names any more goes now.
  removeStaleSuperJournals(dataDir, QDateTime::currentDateTime().addSecs(-kStaleSuperJournalSecs));
  return conn;
}

std::shared_ptr<Connection> openConfiguredDatabase(const QString& defsDir) {
  const QString server = serverLocation();
  if (!server.isEmpty()) return openServerDatabase(server, defsDir, serverLocationOrigin());
  return openDatabase(defaultDataDir(), defsDir);
}

void loadDemoData(Connection& conn, const QString& defsDir) {
  QDir demo(QDir(defsDir).filePath(QStringLiteral("demo")));
  // The demo fills every database.
  Transaction t(conn, databaseNames());
  for (const QString& file : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
    conn.executeScript(readFile(demo.filePath(file)));
  t.commit();
}

}  // namespace db
