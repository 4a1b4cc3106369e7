// What the data folder and the database files are protected from: a start-up on a broken
// folder, schema writes at every start, saves held up by readers of files they do not
// write, and writes that skip the disk.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include "platform/db/DatabaseSetup.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqliteConnection.h"
#include "tests/support/OtherFiles.h"
#include "tests/support/TestDb.h"

using db::Statement;
using testing_support::TestDb;
using testing_support::kGeoPackage, testing_support::kPlainTables, testing_support::kVersion7;
using testing_support::mode, testing_support::setMode, testing_support::snapshot;
using testing_support::putBytes, testing_support::putCopy, testing_support::putSqlite;

namespace db {
void PrintTo(const LockWait& w, std::ostream* os) { *os << "{" << int(w.kind) << ", " << w.file.toStdString() << "}"; }
}  // namespace db

namespace {

// A second, raw connection to one database file: another workstation, a backup, a shell.
struct Outsider {
  sqlite3* h = nullptr;
  explicit Outsider(const QString& file) { sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr); }
  ~Outsider() { sqlite3_close_v2(h); }
  bool run(const char* sql) { return sqlite3_exec(h, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  // Holds a read lock until end().
  bool read(const char* table) {
    return run("BEGIN") && run((QByteArray("SELECT COUNT(*) FROM ") + table).constData());
  }
  void end() { run("COMMIT"); }
};

QString file(const TestDb& t, const char* name) { return QDir(t.dir()).filePath(QLatin1String(name) + QStringLiteral(".db")); }

// Puts another program's file, made with `sql`, in the place of REPORTS.db (with the mode
// files are made with, which the refusal leaves as it is).
std::function<void(const QString&, const QString&)> otherReports(const char* sql) {
  return [sql](const QString& data, const QString&) {
    const QByteArray file = QFile::encodeName(QDir(data).filePath(QStringLiteral("REPORTS.db")));
    QFile::remove(QFile::decodeName(file));
    sqlite3* h = nullptr;
    sqlite3_open(file.constData(), &h);
    EXPECT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(h);
  };
}

// The header's application_id of a file the program made; one more is the mark of a program
// of the next version.
qint32 markOf(const QString& file) {
  Outsider f(file);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(f.h, "PRAGMA application_id", -1, &st, nullptr);
  const qint32 id = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
  sqlite3_finalize(st);
  return id;
}

// A breaking of the data folder that puts `put` at the file `name` of it.
std::function<void(const QString&, const QString&)> at(const char* name, std::function<void(const QString&)> put) {
  return [name, put](const QString& data, const QString&) { put(QDir(data).filePath(QLatin1String(name))); };
}
std::function<void(const QString&)> sqliteOf(const char* sql) {
  return [sql](const QString& path) { putSqlite(path, sql); };
}
std::function<void(const QString&)> bytesOf(const QByteArray& bytes) {
  return [bytes](const QString& path) { putBytes(path, bytes); };
}
// A copy of the folder's own database file `name`.
std::function<void(const QString&, const QString&)> copyAt(const char* name, const char* from) {
  return [name, from](const QString& data, const QString&) {
    putCopy(QDir(data).filePath(QLatin1String(name)), QDir(data).filePath(QLatin1String(from)));
  };
}

struct BrokenFolder {
  const char* what;
  std::function<void(const QString& data, const QString& defs)> breakIt;
  QString named;  // what the message must name
  bool newForTheTool = false;  // the database tool makes a new folder there
  QString alsoNamed = {};
};

TEST(StartUpChecks, ABrokenDataFolderStopsEverythingAndChangesNothing) {
  const QList<BrokenFolder> cases{
      {"emptied RADIOLOGY.db",
       [](const QString& data, const QString&) { QFile(QDir(data).filePath(QStringLiteral("RADIOLOGY.db"))).resize(0); },
       QStringLiteral("RADIOLOGY.db")},
      {"missing PASSWORD.db",
       [](const QString& data, const QString&) { QFile::remove(QDir(data).filePath(QStringLiteral("PASSWORD.db"))); },
       QStringLiteral("PASSWORD.db")},
      {"emptied PATIENT_DATA.db",
       [](const QString& data, const QString&) { QFile(QDir(data).filePath(QStringLiteral("PATIENT_DATA.db"))).resize(0); },
       QStringLiteral("PATIENT_DATA.db")},
      {"no data folder", [](const QString& data, const QString&) { QDir(data).removeRecursively(); },
       QStringLiteral("does not exist"), true},
      {"missing schema file",
       [](const QString&, const QString& defs) { QFile::remove(QDir(defs).filePath(QStringLiteral("schema/BILLING.sql"))); },
       QStringLiteral("BILLING.sql")},
      // A mode that forbids writing is kept, even for the super-user, who could write anyway.
      {"read-only RADIOLOGY.db (0444)",
       [](const QString& data, const QString&) { setMode(QDir(data).filePath(QStringLiteral("RADIOLOGY.db")), 0444); },
       QStringLiteral("RADIOLOGY.db")},
      {"read-only data folder (0500)", [](const QString& data, const QString&) { setMode(data, 0500); },
       QStringLiteral("data")},
      {"damaged sonavel.db",
       [](const QString& data, const QString&) {
         QFile f(QDir(data).filePath(QStringLiteral("sonavel.db")));
         f.open(QIODevice::WriteOnly);
         f.write(QByteArray(8192, 'x'));
         f.close();
         f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
       },
       QStringLiteral("sonavel.db")},
      // Another program's files under a department database's name. A table named as one of
      // the department's (which the schema would make again as the department's), and no
      // stamp of the program:
      {"REPORTS.db of another program",
       otherReports("CREATE TABLE tbChargeSlip (RowID INTEGER, Note TEXT)"),
       QStringLiteral("another program's: it holds tables (tbChargeSlip) but no stamp")},
      // a number of its own where the program keeps the stamp of its schema;
      {"REPORTS.db of another program that sets user_version",
       otherReports("create table tbChargeSlip(UserID text, note text); insert into tbChargeSlip values('u1','other "
                    "program note'); pragma user_version=7;"),
       QStringLiteral("another program's: it holds tables (tbChargeSlip) under a stamp (user version 7)")},
      // an earlier program's stamp, but a column the definitions never declared;
      {"REPORTS.db with a stamp of the department's and a column of another program",
       otherReports("CREATE TABLE tbChargeSlip (UserID TEXT, Note TEXT); PRAGMA user_version = 520546149"),
       QStringLiteral("another program's: it holds tables or columns that the department's definitions do not declare "
                      "(tbChargeSlip.Note)")},
      {"REPORTS.db of another program with tables of its own and user_version",
       otherReports("CREATE TABLE notes (x); PRAGMA user_version = 3"),
       QStringLiteral("under a stamp (user version 3) that no program of the department wrote")},
      // even when all it holds has the names the department's definitions give;
      {"REPORTS.db of another program with a table of the department's name and user_version",
       otherReports("CREATE TABLE tbChargeSlip (UserID TEXT); INSERT INTO tbChargeSlip VALUES ('u1'); "
                    "PRAGMA user_version = 7"),
       QStringLiteral("another program's: it holds tables (tbChargeSlip) under a stamp (user version 7) that no "
                      "program of the department wrote")},
      // its own mark in the header, even with no table at all.
      {"REPORTS.db marked by another program",
       otherReports("PRAGMA application_id = 1196444487"),
       QStringLiteral("another program's: it carries another program's mark (application id 1196444487)")},
      // A file that a program of newer definitions brought up to date.
      {"RADIOLOGY.db of a newer version",
       [](const QString& data, const QString&) {
         const QString radiology = QDir(data).filePath(QStringLiteral("RADIOLOGY.db"));
         Outsider(radiology).run(QByteArray("PRAGMA application_id = ") + QByteArray::number(markOf(radiology) + 1));
       },
       QStringLiteral("needs a program of database version %1 or later").arg(db::kDefinitionsVersion + 1)},
      // Another program's file under the name of the writers' queue or of the main file; a
      // file of the program's under a name not its own.
      {"sonavel.turns of a GeoPackage", at("sonavel.turns", sqliteOf(kGeoPackage)),
       QStringLiteral("sonavel.turns is another program's: it is ")},
      {"sonavel.turns of text", at("sonavel.turns", bytesOf("3 waiting\n")), QStringLiteral("sonavel.turns is another program's")},
      {"sonavel.turns of eight letters", at("sonavel.turns", bytesOf("abcdefgh")),
       QStringLiteral("sonavel.turns is another program's: its bytes 0 to 7 hold no count")},
      {"sonavel.turns that is a database file", copyAt("sonavel.turns", "RADIOLOGY.db"),
       QStringLiteral("sonavel.turns is another program's")},
      {"sonavel.db of a GeoPackage", at("sonavel.db", sqliteOf(kGeoPackage)),
       QStringLiteral("sonavel.db is another program's: it holds tables or other things of a database (gpkg_contents, "
                      "gpkg_spatial_ref_sys")},
      {"sonavel.db of another program that sets user_version", at("sonavel.db", sqliteOf(kVersion7)),
       QStringLiteral("sonavel.db is another program's: it holds tables or other things of a database (notes)")},
      {"sonavel.db with a user_version only", at("sonavel.db", sqliteOf("PRAGMA user_version = 7")),
       QStringLiteral("sonavel.db is another program's: it carries another program's number (user version 7)")},
      {"sonavel.db marked by another program", at("sonavel.db", sqliteOf("PRAGMA application_id = 1196444487")),
       QStringLiteral("sonavel.db is another program's: it carries another program's mark (application id 1196444487)")},
      {"sonavel.db of plain tables", at("sonavel.db", sqliteOf(kPlainTables)),
       QStringLiteral("sonavel.db is another program's: it holds tables or other things of a database (tbChargeSlip)")},
      {"sonavel.db that is a database file", copyAt("sonavel.db", "REPORTS.db"),
       QStringLiteral("sonavel.db is another program's")},
      {"sonavel.db of text", at("sonavel.db", bytesOf(QByteArray("not a database\n").repeated(40))),
       QStringLiteral("sonavel.db is damaged")},
      // A backup put back under another database's name: of this version, and of before the mark.
      {"REPORTS.db as RADIOLOGY.db", copyAt("RADIOLOGY.db", "REPORTS.db"),
       QStringLiteral("RADIOLOGY.db is not the RADIOLOGY database: it holds the REPORTS database's tables (tbChargeSlip)")},
      {"RADIOLOGY.db as BILLING.db, both of before the mark",
       [](const QString& data, const QString&) {
         putCopy(QDir(data).filePath(QStringLiteral("BILLING.db")), QDir(data).filePath(QStringLiteral("RADIOLOGY.db")));
         Outsider(QDir(data).filePath(QStringLiteral("BILLING.db"))).run("PRAGMA application_id = 0; PRAGMA user_version = 2069971605");
         Outsider(QDir(data).filePath(QStringLiteral("RADIOLOGY.db"))).run("PRAGMA application_id = 1; PRAGMA user_version = 2069971605");
       },
       QStringLiteral("BILLING.db is not the BILLING database: it holds the RADIOLOGY database's tables")},
      // Tables the definitions declare, which the program reads only through its procedures.
      {"RADIOLOGY.db without tbRadioDischargeNotice",
       [](const QString& data, const QString&) {
         Outsider(QDir(data).filePath(QStringLiteral("RADIOLOGY.db"))).run("DROP TABLE tbRadioDischargeNotice");
       },
       QStringLiteral("RADIOLOGY.db lacks the table tbRadioDischargeNotice, which the program reads. Restore the file "
                      "from the last backup: close the program on every workstation, put the backup copy of "
                      "RADIOLOGY.db in its place")},
      {"a view missing from RADIOLOGY.db and a table from PASSWORD.db",
       [](const QString& data, const QString&) {
         Outsider(QDir(data).filePath(QStringLiteral("RADIOLOGY.db"))).run("DROP VIEW tbRadioFormFormats");
         Outsider(QDir(data).filePath(QStringLiteral("PASSWORD.db"))).run("DROP TABLE tbPasswordRights");
       },
       QStringLiteral("RADIOLOGY.db lacks the table tbRadioFormFormats"), false,
       QStringLiteral("PASSWORD.db lacks the table tbPasswordRights")},
      // Files at different versions: the one checked first, which this program would bring up
      // to date, stays as it is when a later one is refused.
      {"RADIOLOGY.db of an older schema, LABORATORY.db of a newer version",
       [](const QString& data, const QString&) {
         Outsider(QDir(data).filePath(QStringLiteral("RADIOLOGY.db"))).run("PRAGMA user_version = 5");
         const QString laboratory = QDir(data).filePath(QStringLiteral("LABORATORY.db"));
         Outsider(laboratory).run(QByteArray("PRAGMA application_id = ") + QByteArray::number(markOf(laboratory) + 1));
       },
       QStringLiteral("LABORATORY.db needs a program of database version %1 or later").arg(db::kDefinitionsVersion + 1)},
  };
  for (const BrokenFolder& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir defs;
    for (const QString& sub : {QStringLiteral("schema"), QStringLiteral("procedures")}) QDir(defs.path()).mkpath(sub);
    for (const QString& name : db::databaseNames())
      QFile::copy(QDir(db::definitionsDir()).filePath(QStringLiteral("schema/") + name + QStringLiteral(".sql")),
                  QDir(defs.path()).filePath(QStringLiteral("schema/") + name + QStringLiteral(".sql")));
    QTemporaryDir root;
    const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    ASSERT_TRUE(db::ensureDatabase(data, defs.path()));
    c.breakIt(data, defs.path());
    const QString before = snapshot(data);
    // The program's open, the program's check and the database tool alike.
    const std::function<void()> opens[] = {[&] { db::openDatabase(data, defs.path()); },
                                           [&] { db::checkDatabase(data, defs.path()); },
                                           [&] { db::ensureDatabase(data, defs.path()); }};
    for (const auto& open : opens) {
      if (&open == &opens[2] && c.newForTheTool) break;
      try {
        open();
        ADD_FAILURE() << "opened";
      } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains(c.named)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(c.alsoNamed)) << e.message().toStdString();
      }
      EXPECT_EQ(snapshot(data), before) << "nothing created or changed";
    }
    setMode(data, 0700);
  }
}

// Under the name of each database: another program's database, a text, and the file of the
// next database of the department (a backup put back under the wrong name). Each is refused
// with the file named, by the program's check and the database tool's, and the folder stays as
// it was.
TEST(StartUpChecks, EveryDatabaseFileIsRefusedWhenItIsNotThatDatabasesFile) {
  QTemporaryDir root;
  const QString good = QDir(root.path()).filePath(QStringLiteral("good"));
  ASSERT_TRUE(db::ensureDatabase(good));
  const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
  const QStringList names = db::databaseNames();
  for (int i = 0; i < names.size(); ++i) {
    const QString next = names[(i + 1) % names.size()];
    const QString file = QDir(data).filePath(names[i] + QStringLiteral(".db"));
    const struct {
      const char* what;
      std::function<void()> put;
      QString named;
    } cases[] = {
        {"a GeoPackage", [&] { putSqlite(file, kGeoPackage); }, QStringLiteral(" is another program's")},
        {"a text", [&] { putBytes(file, QByteArray("not a database\n").repeated(64)); }, QStringLiteral(" is damaged")},
        {"the next database's file", [&] { putCopy(file, QDir(good).filePath(next + QStringLiteral(".db"))); },
         QStringLiteral(" is not the %1 database: it holds the %2 database's tables").arg(names[i], next)},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(names[i].toStdString() + ": " + c.what);
      QDir(data).removeRecursively();
      QDir().mkpath(data);
      for (const QString& name : names)
        QFile::copy(QDir(good).filePath(name + QStringLiteral(".db")), QDir(data).filePath(name + QStringLiteral(".db")));
      c.put();
      const QString before = snapshot(data);
      for (const auto& check : {std::function<void()>([&] { db::checkDatabase(data); }),
                                std::function<void()>([&] { db::ensureDatabase(data); })}) {
        try {
          check();
          ADD_FAILURE() << "taken";
        } catch (const db::DbError& e) {
          EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(file) + c.named)) << e.message().toStdString();
        }
        EXPECT_EQ(snapshot(data), before);
      }
    }
  }
}

// A file that a newer program brings up to date while the check waits for its write lock: the
// stamp read again under the lock refuses it, and the newer stamp stays.
TEST(StartUpChecks, AFileANewerProgramStampsWhileTheCheckWaitsIsRefused) {
  QTemporaryDir root;
  const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
  ASSERT_TRUE(db::ensureDatabase(data));
  const QString radiology = QDir(data).filePath(QStringLiteral("RADIOLOGY.db"));
  const qint32 newer = markOf(radiology) + 1;
  Outsider other(radiology);
  ASSERT_TRUE(other.run("PRAGMA user_version = 5"));  // an older schema text: the check applies it
  ASSERT_TRUE(other.run("BEGIN IMMEDIATE"));
  db::setLockWaitNotifier([&](bool waiting) {
    if (!waiting) return;
    other.run(QByteArray("PRAGMA application_id = " + QByteArray::number(newer)).constData());
    other.end();
  });
  try {
    db::checkDatabase(data);
    ADD_FAILURE() << "the schema was applied over a newer program's";
  } catch (const db::DbError& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("needs a program of database version %1 or later")
                                         .arg(db::kDefinitionsVersion + 1)))
        << e.message().toStdString();
  }
  db::setLockWaitNotifier(nullptr);
  EXPECT_EQ(markOf(radiology), newer);
}

// A table that a database file lacks, where its definitions declare it, is named with the
// file, which is to be restored, whether the program calls it or not; a procedure the
// definitions lack is told as theirs.
TEST(StartUpChecks, ATableMissingFromItsFileIsNamedWithTheFileToRestore) {
  QTemporaryDir root;
  const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
  ASSERT_TRUE(db::ensureDatabase(data));
  ASSERT_TRUE(Outsider(QDir(data).filePath(QStringLiteral("REPORTS.db"))).run("DROP TABLE tbChargeSlip"));
  const auto refusal = [&](const QStringList& called) {
    db::setCalledNames(called);
    QString message;
    try {
      db::openDatabase(data);
    } catch (const db::DbError& e) {
      message = e.message();
    }
    db::setCalledNames({});
    return message;
  };
  const QString reports = QDir::toNativeSeparators(QDir(data).filePath(QStringLiteral("REPORTS.db")));
  for (const QStringList& called : {QStringList{}, QStringList{QStringLiteral("REPORTS..tbChargeSlip"),
                                                               QStringLiteral("RADIOLOGY..spRadio_NoSuchThing")}}) {
    const QString message = refusal(called);
    EXPECT_TRUE(message.contains(QStringLiteral("The database file %1 lacks the table tbChargeSlip").arg(reports)))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("put the backup copy of REPORTS.db in its place"))) << message.toStdString();
  }
  ASSERT_TRUE(Outsider(QDir(data).filePath(QStringLiteral("REPORTS.db")))
                  .run("CREATE TABLE tbChargeSlip (UserID TEXT)"));
  const QString message = refusal({QStringLiteral("REPORTS..tbChargeSlip"), QStringLiteral("RADIOLOGY..tbOBULRequest"),
                                   QStringLiteral("RADIOLOGY..spRadio_NoSuchThing")});
  const QString definitions = message.section(QStringLiteral("missing from its database definitions"), 1);
  EXPECT_TRUE(definitions.contains(QStringLiteral("RADIOLOGY..spRadio_NoSuchThing"))) << message.toStdString();
  EXPECT_FALSE(message.contains(QStringLiteral("tbChargeSlip"))) << message.toStdString();
  EXPECT_FALSE(message.contains(QStringLiteral("tbOBULRequest"))) << "what is there is not named";
}

TEST(StartUpChecks, TheToolMakesANewFolderOwnerOnlyAndTheProgramNeverMakesOne) {
  QTemporaryDir root;
  const QString data = QDir(root.path()).filePath(QStringLiteral("new"));
  EXPECT_THROW(db::openDatabase(data), db::DbError);
  EXPECT_FALSE(QFileInfo::exists(data));
  EXPECT_TRUE(db::ensureDatabase(data));
  const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                      QFile::ExeOther;
  EXPECT_FALSE(QFileInfo(data).permissions() & others);
  for (const QString& name : db::databaseNames())
    EXPECT_FALSE(QFileInfo(QDir(data).filePath(name + QStringLiteral(".db"))).permissions() & others) << name.toStdString();
  // The main file the program opens them through is the owner's alone as well.
  const QString mainFile = QDir(data).filePath(QStringLiteral("sonavel.db"));
  db::openDatabase(data);
  ASSERT_TRUE(QFileInfo::exists(mainFile));
  EXPECT_FALSE(QFileInfo(mainFile).permissions() & others);
  // A folder or file made readable by others is closed again at the next start; what its
  // owner may do stays.
  setMode(data, 0755);
  setMode(mainFile, 0644);
  setMode(QDir(data).filePath(QStringLiteral("BILLING.db")), 0640);
  EXPECT_FALSE(db::ensureDatabase(data));
  db::openDatabase(data);
  EXPECT_EQ(mode(data), QStringLiteral("700"));
  EXPECT_EQ(mode(mainFile), QStringLiteral("600"));
  EXPECT_EQ(mode(QDir(data).filePath(QStringLiteral("BILLING.db"))), QStringLiteral("600"));
}

TEST(StartUpChecks, AnUnchangedSchemaIsNotWrittenAgain) {
  TestDb t;
  t.conn->close();
  // Another workstation holds the write lock of every file: applying the schema would wait.
  std::vector<std::unique_ptr<Outsider>> writers;
  for (const QString& name : db::databaseNames()) {
    writers.push_back(std::make_unique<Outsider>(QDir(t.dir()).filePath(name + QStringLiteral(".db"))));
    ASSERT_TRUE(writers.back()->run("BEGIN IMMEDIATE"));
  }
  EXPECT_NO_THROW(db::checkDatabase(t.dir()));
}

TEST(StartUpChecks, OnlySuperJournalsThatNothingNamesAreRemoved) {
  QTemporaryDir data;
  const QDir dir(data.path());
  const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
  auto write = [&](const QString& name, const QByteArray& bytes, const QDateTime& when) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.setFileTime(when, QFileDevice::FileModificationTime);
  };
  const QByteArray gone = dir.filePath(QStringLiteral("RADIOLOGY.db-journal")).toLocal8Bit();
  const QByteArray alive = dir.filePath(QStringLiteral("BILLING.db-journal")).toLocal8Bit();
  write(QStringLiteral("sonavel.db-mj0A1B2C3D4"), gone + '\0', old);                  // its journal is gone
  write(QStringLiteral("sonavel.db-mj0A1B2C3D5"), alive + '\0', old);                 // a journal still names it
  write(QStringLiteral("BILLING.db-journal"), QByteArray("...") + dir.filePath(QStringLiteral("sonavel.db-mj0A1B2C3D5")).toLocal8Bit(), old);
  write(QStringLiteral("sonavel.db-mj0A1B2C3D6"), gone + '\0', QDateTime::currentDateTime());  // a commit under way
  write(QStringLiteral("RADIOLOGY.db-mj0A1B2C3D7"), gone + '\0', old);                // not ours
  EXPECT_EQ(db::removeStaleSuperJournals(data.path(), QDateTime::currentDateTime().addSecs(-60)), 1);
  EXPECT_FALSE(dir.exists(QStringLiteral("sonavel.db-mj0A1B2C3D4")));
  for (const char* kept : {"sonavel.db-mj0A1B2C3D5", "sonavel.db-mj0A1B2C3D6", "RADIOLOGY.db-mj0A1B2C3D7"})
    EXPECT_TRUE(dir.exists(QLatin1String(kept))) << kept;
}

TEST(Durability, TheProgramWritesThroughToTheDiskWhateverItsEnvironment) {
  TestDb t;
  qputenv("SONAVEL_SQLITE_SYNC", "off");
  db::SqliteConnection c(t.dir(), db::catalogueFor());
  qunsetenv("SONAVEL_SQLITE_SYNC");
  for (const QString& name : db::databaseNames())
    EXPECT_EQ(c.open(Statement::sql(QStringLiteral("PRAGMA %1.synchronous").arg(name))).field(0).toInt(), 2)
        << name.toStdString() << " must be FULL";
  c.skipDiskSyncs();
  EXPECT_EQ(c.open(Statement::sql(QStringLiteral("PRAGMA RADIOLOGY.synchronous"))).field(0).toInt(), 0);
}

// --- Locks -----------------------------------------------------------------------------

class Locks : public ::testing::Test {
 protected:
  void SetUp() override { t.conn->setCommandTimeout(2); }
  void TearDown() override { db::setLockWaitNotifier(nullptr); }
  // A save of a charge: one request row and one charge row.
  void save(const QStringList& writes) {
    db::Transaction tr(*t.conn, writes);
    t.conn->execute(Statement::sql(QStringLiteral("INSERT INTO RADIOLOGY..tbOBULRequest (IDNum) VALUES (?)"),
                                   {QStringLiteral("O1")}));
    t.conn->execute(Statement::sql(QStringLiteral("INSERT INTO BILLING..tbCharges (IDNum, RevenueID, ItemID, DateCharge, "
                                                  "Amount) VALUES (?, 'WC', 'US01', getdate(), ?)"),
                                   {QStringLiteral("O1"), 1500.0}));
    tr.commit();
  }
  int rows(const char* table) { return t.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(); }
  TestDb t;
};

TEST_F(Locks, AReaderOfAFileTheSaveDoesNotWriteHoldsNothingUp) {
  Outsider reader(file(t, "LABORATORY"));
  Outsider report(file(t, "PATIENT_DATA"));
  ASSERT_TRUE(reader.read("sqlite_master"));
  ASSERT_TRUE(report.read("sqlite_master"));
  EXPECT_NO_THROW(save({QStringLiteral("RADIOLOGY"), QStringLiteral("BILLING")}));
  EXPECT_EQ(rows("RADIOLOGY..tbOBULRequest"), 1);
  EXPECT_EQ(rows("BILLING..tbCharges"), 1);
  // A procedure of several statements locks only what it writes, too.
  EXPECT_NO_THROW(t.conn->execute(Statement::proc(QStringLiteral("RADIOLOGY..spOB_SaveOutCharge"),
                                                  {QStringLiteral("O1"), QStringLiteral("US01"), 1, 100.0})));
  // A save that writes the file a reader holds waits for it: the lock is real.
  EXPECT_THROW(db::inTransaction(*t.conn, {QStringLiteral("PATIENT_DATA")},
                                 [&] {
                                   t.conn->execute(Statement::sql(
                                       QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum) VALUES ('X1')")));
                                 }),
               db::DbError);
  EXPECT_EQ(rows("PATIENT_DATA..tbMaster"), 0) << "the failed save left nothing";
}

TEST_F(Locks, ASaveWritesOnlyWhatItNamed) {
  db::Transaction tr(*t.conn, {QStringLiteral("BILLING")});
  EXPECT_THROW(t.conn->execute(Statement::sql(QStringLiteral("INSERT INTO RADIOLOGY..tbOBULRequest (IDNum) VALUES ('X')"))),
               db::DbError);
  EXPECT_NO_THROW(t.conn->open(Statement::sql(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBULRequest"))));
  EXPECT_THROW(db::Transaction(*t.conn, {QStringLiteral("NOSUCHDB")}), db::DbError);
}

TEST_F(Locks, AWaitingSaveSaysSoAndGoesOnWhenTheLockIsFree) {
  Outsider other(file(t, "RADIOLOGY"));
  ASSERT_TRUE(other.run("BEGIN IMMEDIATE"));
  QList<bool> told;
  db::setLockWaitNotifier([&](bool waiting) {
    told << waiting;
    if (waiting) other.end();  // the other workstation's save ends while this one waits
  });
  EXPECT_NO_THROW(save({QStringLiteral("RADIOLOGY"), QStringLiteral("BILLING")}));
  EXPECT_EQ(told, (QList<bool>{true, false}));
  EXPECT_EQ(rows("RADIOLOGY..tbOBULRequest"), 1);
}

}  // namespace

// --- Upgrades ------------------------------------------------------------------------------

namespace upgrade {

// The stamp (user_version) that programs of before the mark left on each file: that of the
// first schema text they stamped.
int earlyStamp(const QString& database) {
  static const QHash<QString, int> stamps{
      {QStringLiteral("RADIOLOGY"), 2069971605}, {QStringLiteral("PATIENT_DATA"), 1819557355},
      {QStringLiteral("BUILD_FILE"), 1364980943}, {QStringLiteral("BILLING"), 793755671},
      {QStringLiteral("REPORTS"), 520546149},     {QStringLiteral("PASSWORD"), 1049753421},
      {QStringLiteral("LABORATORY"), 400526651}};
  return stamps.value(database);
}

QString schemaText(const QString& defs, const QString& name) {
  QFile f(QDir(defs).filePath(QStringLiteral("schema/") + name + QStringLiteral(".sql")));
  f.open(QIODevice::ReadOnly);
  return QString::fromUtf8(f.readAll());
}

struct Raw {
  sqlite3* h = nullptr;
  explicit Raw(const QString& file) { sqlite3_open(QFile::encodeName(file).constData(), &h); }
  ~Raw() { sqlite3_close_v2(h); }
  bool run(const QString& sql) { return sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK; }
  QStringList rows(const QString& sql, const QStringList& values = {}) {
    QStringList out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) return {QStringLiteral("?")};
    for (int i = 0; i < values.size(); ++i)
      sqlite3_bind_text(st, i + 1, values[i].toUtf8().constData(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW) {
      QStringList cells;
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        const unsigned char* t = sqlite3_column_text(st, c);
        cells << (t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QStringLiteral("NULL"));
      }
      out << cells.join(QLatin1Char('|'));
    }
    sqlite3_finalize(st);
    return out;
  }
  // Each column with what it is: type, NOT NULL, default, key, collation; sorted by name.
  QStringList columns(const QString& table) {
    QStringList out;
    for (const QString& row : rows(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info('%1')").arg(table))) {
      const QString name = row.section(QLatin1Char('|'), 0, 0);
      const char* collation = nullptr;
      sqlite3_table_column_metadata(h, "main", table.toUtf8().constData(), name.toUtf8().constData(), nullptr,
                                    &collation, nullptr, nullptr, nullptr);
      out << row + QLatin1Char('|') + QString::fromLatin1(collation ? collation : "");
    }
    out.sort();
    return out;
  }
};

// The files an early version would have made from today's schema: every table with only the
// columns that no version can add (its keys and unique columns, else its first column), no
// index, no view, no row of the one-row tables.
void makeEarlyDatabase(const QString& defs, const QString& data) {
  static const QRegularExpression key(QStringLiteral("\\b(PRIMARY\\s+KEY|UNIQUE)\\b"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression tableKey(QStringLiteral("PRIMARY\\s+KEY\\s*\\(([^)]*)\\)"), QRegularExpression::CaseInsensitiveOption);
  QDir().mkpath(data);
  for (const QString& name : db::databaseNames()) {
    Raw file(QDir(data).filePath(name + QStringLiteral(".db")));
    for (const QString& st : db::splitStatements(schemaText(defs, name))) {
      const QString table = db::createdTable(st);
      if (table.isEmpty()) continue;
      QStringList keyColumns;
      QString constraint;
      if (const auto m = tableKey.match(st); m.hasMatch() && !key.match(st.left(int(m.capturedStart()))).hasMatch()) {
        constraint = m.captured(0);
        for (const QString& c : m.captured(1).split(QLatin1Char(','))) keyColumns << c.trimmed().toUpper();
      }
      static const QRegularExpression notNull(QStringLiteral("\\bNOT\\s+NULL\\b"), QRegularExpression::CaseInsensitiveOption);
      static const QRegularExpression withDefault(QStringLiteral("\\bDEFAULT\\b"), QRegularExpression::CaseInsensitiveOption);
      QStringList kept;
      bool rowsTakeThem = true;  // no column added later is NOT NULL without a default
      const QList<db::ColumnDeclaration> columns = db::declaredColumns(st);
      for (const db::ColumnDeclaration& c : columns) {
        if (key.match(c.declaration).hasMatch() || keyColumns.contains(c.name.toUpper()) ||
            (kept.isEmpty() && &c == &columns.last()))
          kept << c.declaration;
        else if (notNull.match(c.declaration).hasMatch() && !withDefault.match(c.declaration).hasMatch())
          rowsTakeThem = false;
      }
      if (!constraint.isEmpty()) kept << constraint;
      ASSERT_TRUE(file.run(QStringLiteral("CREATE TABLE %1 (%2)").arg(table, kept.join(QStringLiteral(", ")))))
          << qPrintable(table) << ": " << sqlite3_errmsg(file.h);
      // A row, where the columns added later can take one: they must.
      if (rowsTakeThem) file.run(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table));
    }
    // The stamp of an early schema text, as a program of before the mark left it.
    ASSERT_TRUE(file.run(QStringLiteral("PRAGMA user_version = %1").arg(earlyStamp(name))));
  }
}

}  // namespace upgrade

// A database made before any column was added: every column comes with its whole rule (type,
// NOT NULL, default, collation, key), the rows stay, and the indexes on the new columns are
// made after them.
TEST(Upgrades, ADatabaseWithoutEveryAddedColumnOpensWithTodaysSchema) {
  QTemporaryDir root;
  const QString data = QDir(root.path()).filePath(QStringLiteral("early"));
  const QString fresh = QDir(root.path()).filePath(QStringLiteral("fresh"));
  upgrade::makeEarlyDatabase(db::definitionsDir(), data);
  ASSERT_TRUE(db::ensureDatabase(fresh));
  QHash<QString, QStringList> rowsBefore;
  for (const QString& name : db::databaseNames()) {
    upgrade::Raw early(QDir(data).filePath(name + QStringLiteral(".db")));
    for (const QString& table : early.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'")))
      rowsBefore[name + QLatin1Char('.') + table] = early.rows(QStringLiteral("SELECT rowid FROM \"%1\"").arg(table));
  }

  ASSERT_NO_THROW(db::checkDatabase(data)) << "the upgrade";

  int tables = 0;
  for (const QString& name : db::databaseNames()) {
    SCOPED_TRACE(name.toStdString());
    upgrade::Raw got(QDir(data).filePath(name + QStringLiteral(".db")));
    upgrade::Raw want(QDir(fresh).filePath(name + QStringLiteral(".db")));
    const QString objects = QStringLiteral("SELECT type, name, tbl_name FROM sqlite_master WHERE name NOT LIKE 'sqlite%' ORDER BY name");
    EXPECT_EQ(got.rows(objects), want.rows(objects)) << "tables, views and indexes";
    for (const QString& table : want.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"))) {
      SCOPED_TRACE(table.toStdString());
      EXPECT_EQ(got.columns(table), want.columns(table));
      const QStringList after = got.rows(QStringLiteral("SELECT rowid FROM \"%1\"").arg(table));
      for (const QString& row : rowsBefore.value(name + QLatin1Char('.') + table))
        EXPECT_TRUE(after.contains(row)) << "row " << row.toStdString() << " is gone";
      ++tables;
    }
  }
  EXPECT_GT(tables, 50);
  int rows = 0;
  for (const QStringList& r : std::as_const(rowsBefore)) rows += int(r.size());
  EXPECT_GT(rows, 20) << "the early tables held rows";
}

// A program of newer definitions brings a data folder of older ones up to its own, and marks
// it with its version (an older program refuses it then: StartUpChecks above). Files that
// programs of before the mark stamped (the version bare, 0 or 1, and the stamp of a schema
// text) are the program's too: they hold nothing the definitions do not declare.
TEST(Upgrades, ANewerProgramBringsAnOlderDatabaseUpToItsVersion) {
  QTemporaryDir root;
  const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
  ASSERT_TRUE(db::ensureDatabase(data));
  const QString radiology = QDir(data).filePath(QStringLiteral("RADIOLOGY.db"));
  QStringList stamps;
  for (int i = 0; i < db::databaseNames().size(); ++i) {
    upgrade::Raw file(QDir(data).filePath(db::databaseNames()[i] + QStringLiteral(".db")));
    stamps << file.rows(QStringLiteral("SELECT * FROM pragma_application_id, pragma_user_version"));
    // The version bare, as before the mark, or the mark of the version before.
    const qint64 mark = file.rows(QStringLiteral("PRAGMA application_id")).value(0).toLongLong();
    const qint64 older[] = {0, 1, mark - 1};
    ASSERT_TRUE(file.run(QStringLiteral("PRAGMA application_id = %1; PRAGMA user_version = %2")
                             .arg(older[i % 3])
                             .arg(upgrade::earlyStamp(db::databaseNames()[i]))));
  }
  ASSERT_TRUE(upgrade::Raw(radiology).run(QStringLiteral("DROP INDEX ixRequestDeptDate")));

  ASSERT_NO_THROW(db::checkDatabase(data));

  QStringList now;
  for (const QString& name : db::databaseNames())
    now << upgrade::Raw(QDir(data).filePath(name + QStringLiteral(".db")))
               .rows(QStringLiteral("SELECT * FROM pragma_application_id, pragma_user_version"));
  EXPECT_EQ(now, stamps);
  EXPECT_EQ(upgrade::Raw(radiology).rows(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'ixRequestDeptDate'")),
            QStringList{QStringLiteral("1")});
}

// A new column that ALTER TABLE cannot add (NOT NULL without a default, UNIQUE) comes with its
// rule through a new table; rows it cannot hold stop the upgrade with the column named.
TEST(Upgrades, ANewColumnThatNeedsARebuildKeepsItsRuleOrIsRefused) {
  QTemporaryDir root;
  QTemporaryDir defs;
  QDir(defs.path()).mkpath(QStringLiteral("schema"));
  for (const QString& name : db::databaseNames()) {
    QString text = upgrade::schemaText(db::definitionsDir(), name);
    if (name == QLatin1String("BILLING")) {
      text.replace(QStringLiteral("RequestFlag TEXT NOT NULL DEFAULT ''     -- \"Y\" once a request was saved for the paid line"),
                   QStringLiteral("RequestFlag TEXT NOT NULL DEFAULT '',\n  Extra TEXT NOT NULL,\n  Code TEXT UNIQUE COLLATE NOCASE"));
      text += QStringLiteral("\nCREATE INDEX IF NOT EXISTS ixCashAssessmentExtra ON tbCashAssessment (Extra);\n");
    }
    QFile f(QDir(defs.path()).filePath(QStringLiteral("schema/") + name + QStringLiteral(".sql")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
  }
  ASSERT_TRUE(upgrade::schemaText(defs.path(), QStringLiteral("BILLING")).contains(QStringLiteral("Extra TEXT NOT NULL,")));
  const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
  ASSERT_TRUE(db::ensureDatabase(data));
  const QString billing = QDir(data).filePath(QStringLiteral("BILLING.db"));
  {
    upgrade::Raw b(billing);
    ASSERT_TRUE(b.run(QStringLiteral("INSERT INTO tbCashAssessment (RefNum) VALUES ('WC1'), ('WC2')")));
  }
  const QString before = snapshot(data);
  try {
    db::checkDatabase(data, defs.path());
    ADD_FAILURE() << "rows without a value for a NOT NULL column were taken";
  } catch (const db::DbError& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("tbCashAssessment")) && e.message().contains(QStringLiteral("Extra")))
        << e.message().toStdString();
  }
  EXPECT_EQ(snapshot(data), before) << "nothing changed";

  // Emptied, the table takes both columns with their rules; its running number goes on.
  {
    upgrade::Raw b(billing);
    ASSERT_TRUE(b.run(QStringLiteral("DELETE FROM tbCashAssessment")));
  }
  ASSERT_NO_THROW(db::checkDatabase(data, defs.path()));
  upgrade::Raw b(billing);
  EXPECT_FALSE(b.run(QStringLiteral("INSERT INTO tbCashAssessment (RefNum) VALUES ('WC3')"))) << "Extra is NOT NULL";
  EXPECT_TRUE(b.run(QStringLiteral("INSERT INTO tbCashAssessment (RefNum, Extra, Code) VALUES ('WC3', 'x', 'a')")));
  EXPECT_FALSE(b.run(QStringLiteral("INSERT INTO tbCashAssessment (RefNum, Extra, Code) VALUES ('WC4', 'x', 'A')")))
      << "Code is unique without regard to case";
  EXPECT_EQ(b.rows(QStringLiteral("SELECT LineID FROM tbCashAssessment")), QStringList{QStringLiteral("3")});
  EXPECT_EQ(b.rows(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN (?, ?, ?)"),
                   {QStringLiteral("ixCashAssessmentExtra"), QStringLiteral("ixCashAssessmentToRequest"),
                    QStringLiteral("ixCashAssessmentRef")}),
            QStringList{QStringLiteral("3")});
}

// --- Damage met while reading ----------------------------------------------------------------

TEST(Damage, ADamagedPageMetWhileReadingNamesTheFileAndHowToRestoreIt) {
  QTemporaryDir root;
  const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
  ASSERT_TRUE(db::ensureDatabase(data));
  {
    auto conn = db::openDatabase(data);
    db::Transaction t(*conn, {QStringLiteral("RADIOLOGY")});
    for (int i = 0; i < 400; ++i)
      conn->execute(Statement::sql(QStringLiteral("INSERT INTO RADIOLOGY..tbOBULRequest (IDNum, HospNum) VALUES (?, ?)"),
                                   {QStringLiteral("ID%1").arg(i), QString(300, QLatin1Char('x'))}));
    t.commit();
  }
  // The last pages of the file hold the rows just written: they are overwritten.
  const QString radiology = QDir(data).filePath(QStringLiteral("RADIOLOGY.db"));
  {
    QFile f(radiology);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_GT(f.size(), 20 * 4096);
    f.seek(f.size() - 8 * 4096);
    f.write(QByteArray(6 * 4096, char(0xA5)));
  }
  auto conn = db::openDatabase(data);  // the start-up reads no row of it
  try {
    conn->open(Statement::sql(QStringLiteral("SELECT count(*), max(HospNum) FROM RADIOLOGY..tbOBULRequest")));
    ADD_FAILURE() << "the damaged rows were read without a word";
  } catch (const db::DbError& e) {
    EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(radiology))) << e.message().toStdString();
    EXPECT_TRUE(e.message().contains(QStringLiteral("is damaged"))) << e.message().toStdString();
    EXPECT_TRUE(e.message().contains(QStringLiteral("backup copy of RADIOLOGY.db"))) << e.message().toStdString();
    EXPECT_FALSE(e.message().contains(QStringLiteral("BILLING"))) << "only the damaged file is named";
  }
  // The files that are whole are still read.
  EXPECT_NO_THROW(conn->open(Statement::sql(QStringLiteral("SELECT count(*) FROM BILLING..tbCharges"))));
}

// --- Files beside the databases ------------------------------------------------------------

// The super-journal of a commit across several files is its owner's alone, like the journals.
TEST(Durability, TheCommitJournalsAreTheOwnersAlone) {
  TestDb t;
  const auto embedded = std::dynamic_pointer_cast<db::SqliteConnection>(t.conn);
  ASSERT_TRUE(embedded);
  // The files of the connection are opened through the program's own file layer.
  char* vfsName = nullptr;
  ASSERT_EQ(sqlite3_file_control(embedded->handle(), "main", SQLITE_FCNTL_VFSNAME, &vfsName), SQLITE_OK);
  const QString used = QString::fromUtf8(vfsName);
  sqlite3_free(vfsName);
  EXPECT_EQ(used, QStringLiteral("sonavel-owner-only"));
  sqlite3_vfs* vfs = sqlite3_vfs_find("sonavel-owner-only");
  ASSERT_NE(vfs, nullptr);
  const mode_t old = ::umask(022);
  const QString path = QDir(t.dir()).filePath(QStringLiteral("sonavel.db-mj0A1B2C3D"));
  std::vector<char> buffer(size_t(vfs->szOsFile));
  auto* file = reinterpret_cast<sqlite3_file*>(buffer.data());
  int out = 0;
  const QByteArray name = QFile::encodeName(path);
  ASSERT_EQ(vfs->xOpen(vfs, name.constData(), file,
                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE | SQLITE_OPEN_SUPER_JOURNAL, &out),
            SQLITE_OK);
  EXPECT_EQ(mode(path), QStringLiteral("600"));
  file->pMethods->xClose(file);
  ::umask(old);
  // A multi-file commit goes through it.
  EXPECT_NO_THROW(db::inTransaction(*t.conn, {QStringLiteral("RADIOLOGY"), QStringLiteral("BILLING")}, [&] {
    t.conn->execute(Statement::sql(QStringLiteral("INSERT INTO RADIOLOGY..tbOBULRequest (IDNum) VALUES ('X')")));
    t.conn->execute(Statement::sql(QStringLiteral("INSERT INTO BILLING..tbCharges (IDNum, RevenueID, ItemID, DateCharge) "
                                                  "VALUES ('X', 'WC', 'US01', getdate())")));
  }));
}

// --- Turns ---------------------------------------------------------------------------------

// Saves that wait for the same database go in the order they asked, whatever the moment the
// lock comes free: each waits for the one before it, not for a lucky retry.
TEST(Turns, WaitingSavesGoInTheOrderTheyAsked) {
  TestDb t;
  t.conn->close();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    auto first = db::openDatabase(t.dir());
    QSemaphore waiting;
    db::setLockWaitNotifier([&](bool on) {
      if (on) waiting.release();
    });
    QMutex mutex;
    QStringList order;
    std::vector<std::unique_ptr<QThread>> savers;
    {
      db::Transaction held(*first, {QStringLiteral("RADIOLOGY")});
      for (const QString& who : {QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}) {
        savers.emplace_back(QThread::create([&, who] {
          db::SqliteConnection c(t.dir(), db::catalogueFor());
          c.setCommandTimeout(60);
          db::Transaction tr(c, {QStringLiteral("RADIOLOGY"), QStringLiteral("BILLING")});
          {
            QMutexLocker lock(&mutex);
            order << who;
          }
          c.execute(Statement::sql(QStringLiteral("INSERT INTO RADIOLOGY..tbOBULRequest (IDNum) VALUES (?)"), {who}));
          tr.commit();
        }));
        savers.back()->start();
        // The next one asks only once this one waits.
        ASSERT_TRUE(waiting.tryAcquire(1, 30000)) << qPrintable(who) << " never waited";
      }
      held.commit();
    }
    for (auto& s : savers) s->wait();
    db::setLockWaitNotifier(nullptr);
    EXPECT_EQ(order, (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
  }
}

// Another program's record lock on the writers' queue (sonavel.turns) holds a save up no longer
// than its deadline: the save ends as one on a database file another program holds does, with
// the file named, standard error names it too, and nothing is written. Once the lock is gone,
// saves go on.
TEST(Turns, AnotherProgramsLockOnTheQueueEndsTheSaveAtItsDeadline) {
  TestDb t;
  t.conn->setCommandTimeout(1);
  const auto save = [&]() -> QString {
    try {
      db::inTransaction(*t.conn, {QStringLiteral("RADIOLOGY")}, [&] {
        t.conn->execute(Statement::sql(QStringLiteral("INSERT INTO RADIOLOGY..tbOBULRequest (IDNum) VALUES ('Q1')")));
      });
    } catch (const db::DbError& e) {
      return e.message();
    }
    return {};
  };
  // What a save is told when another program holds the database file all the while.
  QString held, read;
  {
    Outsider other(file(t, "RADIOLOGY"));
    ASSERT_TRUE(other.run("BEGIN EXCLUSIVE"));
    held = save();
    try {
      t.conn->open(Statement::sql(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBULRequest")));
    } catch (const db::DbError& e) {
      read = e.message();
    }
  }
  ASSERT_FALSE(held.isEmpty());

  const QString turns = QDir(t.dir()).filePath(QStringLiteral("sonavel.turns"));
  const int fd = testing_support::lockAsAnotherProgram(turns);
  ASSERT_GE(fd, 0);
  QList<bool> told;
  db::setLockWaitNotifier([&](bool waiting) { told << waiting; });
  testing::internal::CaptureStderr();
  // A save that would wait on for ever is let go after a minute (the lock goes), and fails the test.
  std::atomic<bool> done{false};
  QString message;
  std::thread saver([&] {
    message = save();
    done = true;
  });
  for (int i = 0; i < 600 && !done; ++i) QThread::msleep(100);
  EXPECT_TRUE(done) << "the save waited on past its deadline";
  ::close(fd);
  saver.join();
  const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
  db::setLockWaitNotifier(nullptr);
  const QString inUse = QStringLiteral(" is in use by another program, which held it for all of the 1 seconds");
  for (const QString& m : {held, read})
    EXPECT_TRUE(m.startsWith(QStringLiteral("database is locked: ") + QDir::toNativeSeparators(file(t, "RADIOLOGY")) + inUse))
        << m.toStdString();
  EXPECT_TRUE(message.startsWith(QStringLiteral("database is locked: ") + QDir::toNativeSeparators(turns) + inUse))
      << message.toStdString();
  EXPECT_EQ(told, (QList<bool>{true, false}));
  EXPECT_TRUE(err.contains(QDir::toNativeSeparators(turns) + QStringLiteral(" is in use by another program; waiting up to 1 s")))
      << err.toStdString();
  EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBULRequest")), QStringLiteral("0"));
  EXPECT_EQ(save(), QString());
  EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY..tbOBULRequest")), QStringLiteral("1"));
}

// A file of another program under the queue's name, put there after the program started, is
// never written: each save is refused with the file named, and the folder stays as it was. Once
// it is gone, saves make the queue again.
TEST(Turns, AnotherProgramsFileUnderTheQueuesNameIsNeverWritten) {
  TestDb t;
  t.conn->close();
  const QString turns = QDir(t.dir()).filePath(QStringLiteral("sonavel.turns"));
  const struct {
    const char* what;
    std::function<void(const QString&)> put;
  } files[] = {{"a GeoPackage", sqliteOf(kGeoPackage)},
               {"text", bytesOf("3 waiting\n")},
               {"eight letters", bytesOf("abcdefgh")}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.what);
    QFile::remove(turns);
    f.put(turns);
    const QString before = snapshot(t.dir());
    // A connection opened as the program's is, past the start-up's check.
    db::SqliteConnection c(t.dir(), db::catalogueFor());
    for (int save = 0; save < 2; ++save) {
      try {
        db::inTransaction(c, {QStringLiteral("RADIOLOGY"), QStringLiteral("BILLING")}, [&] {
          c.execute(Statement::sql(QStringLiteral("INSERT INTO RADIOLOGY..tbOBULRequest (IDNum) VALUES ('T1')")));
        });
        ADD_FAILURE() << "saved";
      } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("The file %1 is another program's").arg(QDir::toNativeSeparators(turns))))
            << e.message().toStdString();
      }
    }
    c.close();
    EXPECT_EQ(snapshot(t.dir()), before);
  }
  QFile::remove(turns);
  db::SqliteConnection c(t.dir(), db::catalogueFor());
  EXPECT_NO_THROW(db::inTransaction(c, {QStringLiteral("RADIOLOGY")}, [&] {
    c.execute(Statement::sql(QStringLiteral("INSERT INTO RADIOLOGY..tbOBULRequest (IDNum) VALUES ('T1')")));
  }));
  EXPECT_EQ(QFileInfo(turns).size(), 8);
}

// A new database is never made beside another program's file under the name of the main file
// or the writers' queue: the folder stays as it was, and nothing is left beside it. The
// program's own files of those names (an empty main file, an empty queue, a queue of counts)
// stay, and a save takes its turn from the queue's count.
TEST(StartUpChecks, ANewDatabaseIsMadeBesideTheProgramsOwnFilesOnly) {
  const struct {
    const char* file;
    std::function<void(const QString&)> put;
  } theirs[] = {{"sonavel.turns", sqliteOf(kGeoPackage)},
                {"sonavel.turns", bytesOf("3 waiting\n")},
                {"sonavel.db", sqliteOf(kGeoPackage)},
                {"sonavel.db", sqliteOf(kVersion7)}};
  for (const auto& c : theirs) {
    SCOPED_TRACE(c.file);
    QTemporaryDir root;
    const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    QDir().mkpath(data);
    setMode(data, 0755);
    c.put(QDir(data).filePath(QLatin1String(c.file)));
    const QString before = snapshot(data);
    try {
      db::ensureDatabase(data);
      ADD_FAILURE() << "a database was made beside it";
    } catch (const db::DbError& e) {
      EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(QDir(data).filePath(QLatin1String(c.file))) +
                                       QStringLiteral(" is another program's")))
          << e.message().toStdString();
    }
    EXPECT_EQ(snapshot(data), before);
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("data")});
  }

  QTemporaryDir root;
  const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
  QDir().mkpath(data);
  const QString turns = QDir(data).filePath(QStringLiteral("sonavel.turns"));
  const QString mainFile = QDir(data).filePath(QStringLiteral("sonavel.db"));
  putBytes(mainFile, {});
  putBytes(turns, {});
  ASSERT_TRUE(db::ensureDatabase(data));
  ASSERT_NO_THROW(db::openDatabase(data)) << "empty, as the program leaves them";
  const qint64 counts[] = {41, 0, 0, 7};  // RADIOLOGY's count, and BILLING's
  putBytes(turns, QByteArray(reinterpret_cast<const char*>(counts), sizeof counts));
  auto conn = db::openDatabase(data);
  db::inTransaction(*conn, {QStringLiteral("RADIOLOGY")}, [&] {
    conn->execute(Statement::sql(QStringLiteral("INSERT INTO RADIOLOGY..tbOBULRequest (IDNum) VALUES ('T1')")));
  });
  QFile f(turns);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const qint64 taken[] = {42, 0, 0, 7};
  EXPECT_EQ(f.readAll(), QByteArray(reinterpret_cast<const char*>(taken), sizeof taken)) << "the queue's count goes on";
}

// A wait is told as what it waits for: another workstation's save, or the file another program
// holds, with the database file or the queue named; each is told once, and the end of the wait.
TEST_F(Locks, AWaitIsToldAsWhatItWaitsFor) {
  t.conn->setCommandTimeout(30);
  const QString radiology = file(t, "RADIOLOGY");
  const QString turns = QDir(t.dir()).filePath(QStringLiteral("sonavel.turns"));
  const auto save = [&] {
    db::inTransaction(*t.conn, {QStringLiteral("RADIOLOGY")}, [&] {
      t.conn->execute(Statement::sql(QStringLiteral("INSERT INTO RADIOLOGY..tbOBULRequest (IDNum) VALUES ('W1')")));
    });
  };
  save();  // the queue's file is there
  using W = db::LockWait;
  const struct {
    const char* what;
    // Holds what the save waits for; gives what lets it go.
    std::function<std::function<void()>()> hold;
    W told;
  } cases[] = {
      {"another workstation's save",
       [&]() -> std::function<void()> {
         auto other = std::make_shared<db::SqliteConnection>(t.dir(), db::catalogueFor());
         auto tx = std::make_shared<db::Transaction>(*other, QStringList{QStringLiteral("RADIOLOGY")});
         return [other, tx]() mutable {
           tx->commit();
           tx.reset();
         };
       },
       W{}},
      {"another program writing the database file",
       [&]() -> std::function<void()> {
         auto other = std::make_shared<Outsider>(radiology);
         EXPECT_TRUE(other->run("BEGIN IMMEDIATE"));
         return [other] { other->end(); };
       },
       W{W::OtherProgram, radiology}},
      {"another program's lock on the queue",
       [&]() -> std::function<void()> {
         const int fd = testing_support::lockAsAnotherProgram(turns);
         EXPECT_GE(fd, 0);
         return [fd] { ::close(fd); };
       },
       W{W::OtherProgram, turns}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::function<void()> letGo = c.hold();
    QList<std::pair<bool, W>> told;
    db::setLockWaitNotifier([&](bool waiting, const W& what) {
      told << std::make_pair(waiting, what);
      if (waiting && letGo) std::exchange(letGo, {})();
    });
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(save());
    testing::internal::GetCapturedStderr();
    db::setLockWaitNotifier(nullptr);
    if (letGo) letGo();
    EXPECT_EQ(told, (QList<std::pair<bool, W>>{{true, c.told}, {false, W{}}}));
  }
}
