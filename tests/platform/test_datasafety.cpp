// What the data folder and the database files are protected from: a start-up on a broken
// folder, schema writes at every start, saves held up by readers of files they do not
// write, and writes that skip the disk.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <unistd.h>

#include "platform/db/DatabaseSetup.h"
#include "platform/db/SqliteConnection.h"
#include "tests/support/TestDb.h"

using db::Statement;
using testing_support::TestDb;

namespace {

// Name, size and contents of every file in a folder (or "(none)" when it does not exist).
QString snapshot(const QString& dir) {
  if (!QFileInfo::exists(dir)) return QStringLiteral("(none)");
  QString out;
  for (const QFileInfo& f : QDir(dir).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
    QFile file(f.absoluteFilePath());
    file.open(QIODevice::ReadOnly);
    out += f.fileName() + QLatin1Char(' ') + QString::number(f.size()) + QLatin1Char(' ') +
           QString::fromLatin1(file.readAll().toHex().left(64)) + QLatin1Char('\n');
  }
  return out;
}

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

struct BrokenFolder {
  const char* what;
  std::function<void(const QString& data, const QString& defs)> breakIt;
  QString named;  // what the message must name
  bool newForTheTool = false;  // the database tool makes a new folder there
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
      }
      EXPECT_EQ(snapshot(data), before) << "nothing created or changed";
    }
  }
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
  // A folder or main file made readable by others is closed again at the next start.
  QFile::setPermissions(data, QFile::permissions(data) | QFile::ReadOther | QFile::ExeOther);
  QFile::setPermissions(mainFile, QFile::permissions(mainFile) | QFile::ReadOther);
  EXPECT_FALSE(db::ensureDatabase(data));
  db::openDatabase(data);
  EXPECT_FALSE(QFileInfo(data).permissions() & others);
  EXPECT_FALSE(QFileInfo(mainFile).permissions() & others);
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
  EXPECT_THROW(save({}), db::DbError) << "a save locking every file waits for the reader";
  EXPECT_EQ(rows("BILLING..tbCharges"), 2) << "the failed save left nothing";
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
