// The database tool as a person runs it: `sonavel-db create [--demo]` makes a database whole
// or not at all and never ends quietly on a broken one; `set-password` does not show the
// password typed on a terminal.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/db/DatabaseSetup.h"
#include "tests/support/OtherFiles.h"
#include "tests/support/SecretStrings.h"
#include "tests/support/SettingsLines.h"

namespace {

QString tool() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("sonavel-db")); }

struct ToolRun {
  int exitCode = -1;
  QString out, err;
};

// Starts the tool on `data`; the demo password is set unless `password` is null.
void start(QProcess& p, const QString& data, const QStringList& args, const QString& password = QStringLiteral("demo")) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("SONAVEL_DATA"), data);
  env.insert(QStringLiteral("SONAVEL_DEFINITIONS"), db::definitionsDir());
  if (password.isNull()) env.remove(QStringLiteral("SONAVEL_DEMO_PASSWORD"));
  else env.insert(QStringLiteral("SONAVEL_DEMO_PASSWORD"), password);
  p.setProcessEnvironment(env);
  p.start(tool(), args);
}

// Waits for the tool started as `p` to end, and gives what it did.
ToolRun finish(QProcess& p) {
  ToolRun r;
  if (!p.waitForFinished(300000)) {
    ADD_FAILURE() << "the tool did not end";
    p.kill();
    p.waitForFinished();
    return r;
  }
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// Runs the tool to its end; `input` (when given) is its standard input.
ToolRun run(const QString& data, const QStringList& args, const QString& password = QStringLiteral("demo"),
            const QByteArray& input = {}) {
  QProcess p;
  start(p, data, args, password);
  if (!input.isNull() && p.waitForStarted()) {
    p.write(input);
    p.closeWriteChannel();
  }
  return finish(p);
}

// How many users of the data folder can log in (a user name and a password); -1 when the
// folder holds no readable user table.
int usersWhoCanLogIn(const QString& data) {
  sqlite3* h = nullptr;
  int n = -1;
  if (sqlite3_open_v2(QFile::encodeName(QDir(data).filePath(QStringLiteral("PASSWORD.db"))).constData(), &h,
                      SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT count(*) FROM tbPasswordMain WHERE UserName IS NOT NULL AND PasswordHash IS NOT NULL",
                           -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close_v2(h);
  return n;
}

TEST(DatabaseTool, ADemoWithoutItsPasswordMakesNothing) {
  QTemporaryDir root;
  const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
  const ToolRun r = run(data, {QStringLiteral("create"), QStringLiteral("--demo")}, QString());
  EXPECT_NE(r.exitCode, 0);
  EXPECT_TRUE(r.err.contains(QStringLiteral("SONAVEL_DEMO_PASSWORD"))) << r.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(data));
  EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList())
      << "nothing left beside it either";
}

// Killed at any moment, the tool leaves either no database or a whole one, and the next run
// ends the work and says so.
TEST(DatabaseTool, ACreationKilledAtAnyMomentIsFinishedByTheNextRun) {
  QTemporaryDir root;
  int killedHalfway = 0;
  for (int delayMs : {0, 15, 40, 80, 150, 250, 400, 600}) {
    SCOPED_TRACE(delayMs);
    const QString data = QDir(root.path()).filePath(QStringLiteral("data%1").arg(delayMs));
    QProcess p;
    start(p, data, {QStringLiteral("create"), QStringLiteral("--demo")});
    ASSERT_TRUE(p.waitForStarted());
    QThread::msleep(delayMs);
    const bool ended = p.state() == QProcess::NotRunning;
    p.kill();
    p.waitForFinished();
    if (!ended && !QFileInfo::exists(data)) ++killedHalfway;
    // Either nothing or a database someone can log in to.
    if (QFileInfo::exists(data)) {
      EXPECT_GT(usersWhoCanLogIn(data), 0) << "a half-made database was left";
    }

    const ToolRun again = run(data, {QStringLiteral("create"), QStringLiteral("--demo")});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_FALSE(again.out.trimmed().isEmpty()) << "the run says what it did";
    EXPECT_GT(usersWhoCanLogIn(data), 0);
    for (const QString& entry : QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
      EXPECT_FALSE(entry.contains(QStringLiteral(".creating-"))) << "left behind: " << entry.toStdString();
  }
  EXPECT_GT(killedHalfway, 0) << "no run was cut short: the test proved nothing";
}

// What runs that died left beside the data folder goes at the next run, whatever their locks
// show: a lock a run left empty, killed before it could write in it, shows no live owner
// either. What a live run holds stays.
TEST(DatabaseTool, WhatDeadRunsLeftGoesAndWhatALiveRunHoldsStays) {
  QTemporaryDir root;
  const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
  const QString partial = QDir(root.path()).filePath(QStringLiteral(".data.creating-"));
  const auto folder = [](const QString& path) {
    QDir().mkpath(path);
    QFile f(QDir(path).filePath(QStringLiteral("RADIOLOGY.db")));
    f.open(QIODevice::WriteOnly);
    f.write("half made");
  };
  const auto emptyFile = [](const QString& path) { QFile(path).open(QIODevice::WriteOnly); };
  folder(partial + QStringLiteral("killed"));
  emptyFile(partial + QStringLiteral("killed.lock"));  // killed between making its lock and writing in it
  emptyFile(partial + QStringLiteral("moved.lock"));   // the same, its folder moved into place
  folder(partial + QStringLiteral("live"));
  QLockFile live(partial + QStringLiteral("live.lock"));
  ASSERT_TRUE(live.tryLock(0));

  ASSERT_TRUE(db::createDatabase(data));

  EXPECT_EQ(QDir(root.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)
                .join(QLatin1Char(' '))
                .toStdString(),
            ".data.creating-live .data.creating-live.lock data");
}

// Another program's file in the data folder: every command of the tool names it as another
// program's, ends with an error status and leaves it as it was, byte for byte.
TEST(DatabaseTool, EveryCommandRefusesAnotherProgramsFileAndLeavesItAsItWas) {
  QTemporaryDir root;
  const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
  ASSERT_TRUE(db::ensureDatabase(data));
  const QString reports = QDir(data).filePath(QStringLiteral("REPORTS.db"));
  ASSERT_TRUE(QFile::remove(reports));
  {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(reports).constData(), &h), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(h,
                           "create table tbChargeSlip(UserID text, note text); insert into tbChargeSlip "
                           "values('u1','other program note'); pragma user_version=7;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(h);
  }
  const auto contents = [&] {
    QFile f(reports);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  };
  const QByteArray before = contents();
  const auto permissions = QFileInfo(reports).permissions();
  const QList<QStringList> commands{{QStringLiteral("create")},
                                    {QStringLiteral("create"), QStringLiteral("--demo")},
                                    {QStringLiteral("set-password"), QStringLiteral("clerk")}};
  for (const QStringList& args : commands) {
    SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
    const ToolRun r = run(data, args, QStringLiteral("demo"), "Secret1\n");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains(QDir::toNativeSeparators(reports) + QStringLiteral(" is another program's")))
        << r.err.toStdString();
    EXPECT_EQ(contents(), before) << "the file was changed";
    EXPECT_EQ(QFileInfo(reports).permissions(), permissions);
  }
}

// What is not the program's file of its name in the data folder: another program's file as the
// writers' queue or the main file, a department file under another database's name, a file
// that lacks a table its definitions declare. Every command names it, ends with an error status
// and never says that nothing was changed; every file stays as it was, bytes and mode. Nor is a
// new database made beside another program's file, or moved in around it.
TEST(DatabaseTool, EveryCommandRefusesWhatIsNotTheProgramsFileOfItsName) {
  using namespace testing_support;
  const struct {
    const char* what;
    bool onlyThat;  // the folder holds nothing else
    std::function<void(const QString& data)> put;
    QString named;
  } cases[] = {
      {"a GeoPackage as sonavel.turns", false,
       [](const QString& data) { putSqlite(QDir(data).filePath(QStringLiteral("sonavel.turns")), kGeoPackage); },
       QStringLiteral("sonavel.turns is another program's")},
      {"text as sonavel.turns", false,
       [](const QString& data) { putBytes(QDir(data).filePath(QStringLiteral("sonavel.turns")), "3 waiting\n"); },
       QStringLiteral("sonavel.turns is another program's")},
      {"a GeoPackage as sonavel.db", false,
       [](const QString& data) { putSqlite(QDir(data).filePath(QStringLiteral("sonavel.db")), kGeoPackage); },
       QStringLiteral("sonavel.db is another program's")},
      {"a file of user_version 7 as sonavel.db", false,
       [](const QString& data) { putSqlite(QDir(data).filePath(QStringLiteral("sonavel.db")), kVersion7); },
       QStringLiteral("sonavel.db is another program's")},
      {"REPORTS.db as RADIOLOGY.db", false,
       [](const QString& data) {
         putCopy(QDir(data).filePath(QStringLiteral("RADIOLOGY.db")), QDir(data).filePath(QStringLiteral("REPORTS.db")));
       },
       QStringLiteral("RADIOLOGY.db is not the RADIOLOGY database")},
      {"RADIOLOGY.db without tbRadioDischargeNotice", false,
       [](const QString& data) {
         dropTable(QDir(data).filePath(QStringLiteral("RADIOLOGY.db")), "tbRadioDischargeNotice");
       },
       QStringLiteral("RADIOLOGY.db lacks the table tbRadioDischargeNotice")},
      {"only a GeoPackage as sonavel.turns", true,
       [](const QString& data) { putSqlite(QDir(data).filePath(QStringLiteral("sonavel.turns")), kGeoPackage); },
       QStringLiteral("sonavel.turns is another program's")},
      {"only a GeoPackage as sonavel.db", true,
       [](const QString& data) { putSqlite(QDir(data).filePath(QStringLiteral("sonavel.db")), kGeoPackage); },
       QStringLiteral("sonavel.db is another program's")},
  };
  const QList<QStringList> commands{{QStringLiteral("create")},
                                    {QStringLiteral("create"), QStringLiteral("--demo")},
                                    {QStringLiteral("set-password"), QStringLiteral("clerk")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir root;
    const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    if (c.onlyThat) {
      QDir().mkpath(data);
      setMode(data, 0755);
    } else {
      ASSERT_TRUE(db::ensureDatabase(data));
    }
    c.put(data);
    const QString before = snapshot(data);
    for (const QStringList& args : commands) {
      SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
      const ToolRun r = run(data, args, QStringLiteral("demo"), "Secret1\n");
      EXPECT_NE(r.exitCode, 0);
      // With no database there, the password has no user to go to; whatever is named first.
      if (!(c.onlyThat && args[0] == QLatin1String("set-password"))) {
        EXPECT_TRUE(r.err.contains(c.named)) << r.err.toStdString();
      }
      EXPECT_FALSE((r.out + r.err).contains(QStringLiteral("nothing was changed"))) << r.out.toStdString();
      EXPECT_EQ(snapshot(data), before);
      EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                QStringList{QStringLiteral("data")});
    }
  }
}

// A new database takes its place beside the program's own files of the folder's other names,
// which stay as they are: the main file (empty, as the program leaves it) and the writers'
// queue with its counts.
TEST(DatabaseTool, ANewDatabaseTakesItsPlaceBesideTheProgramsOwnFiles) {
  using namespace testing_support;
  QTemporaryDir root;
  const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
  QDir().mkpath(data);
  putBytes(QDir(data).filePath(QStringLiteral("sonavel.db")), {});
  const qint64 counts[] = {41, 0, 0, 7};
  putBytes(QDir(data).filePath(QStringLiteral("sonavel.turns")), QByteArray(reinterpret_cast<const char*>(counts), sizeof counts));
  const QString before = snapshot(data);
  const ToolRun r = run(data, {QStringLiteral("create"), QStringLiteral("--demo")});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.startsWith(QStringLiteral("Demo database created"))) << r.out.toStdString();
  EXPECT_GT(usersWhoCanLogIn(data), 0);
  QStringList kept;
  for (const QString& line : snapshot(data).split(QLatin1Char('\n')))
    if (line.startsWith(QLatin1String("sonavel."))) kept << line.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + line.section(QLatin1Char(' '), 3);
  QStringList was;
  for (const QString& line : before.split(QLatin1Char('\n')))
    if (line.startsWith(QLatin1String("sonavel."))) was << line.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + line.section(QLatin1Char(' '), 3);
  EXPECT_EQ(kept, was) << "their bytes";
}

TEST(DatabaseTool, AnExistingDatabaseIsCheckedAndToldOf) {
  QTemporaryDir root;
  const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
  // Seven files and no one to log in, as an interrupted creation of before left them.
  ASSERT_TRUE(db::ensureDatabase(data));
  ToolRun r = run(data, {QStringLiteral("create"), QStringLiteral("--demo")});
  EXPECT_NE(r.exitCode, 0) << "a demo no one can log in to is refused";
  EXPECT_TRUE(r.err.contains(QStringLiteral("no user who can log in"))) << r.err.toStdString();
  // A file open to others is closed to them by the check: not told as unchanged.
  const QString radiology = QDir(data).filePath(QStringLiteral("RADIOLOGY.db"));
  testing_support::setMode(radiology, 0644);
  r = run(data, {QStringLiteral("create")});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.out.contains(QStringLiteral("already there"))) << r.out.toStdString();
  EXPECT_EQ(testing_support::mode(radiology), QStringLiteral("600"));
  EXPECT_FALSE(r.out.contains(QStringLiteral("nothing was changed"))) << r.out.toStdString();

  // A damaged main file is named.
  {
    QFile f(QDir(data).filePath(QStringLiteral("sonavel.db")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
  }
  for (const QStringList& args : {QStringList{QStringLiteral("create")}, QStringList{QStringLiteral("create"), QStringLiteral("--demo")}}) {
    r = run(data, args);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains(QStringLiteral("sonavel.db")) && r.err.contains(QStringLiteral("damaged"))) << r.err.toStdString();
  }
  QFile::remove(QDir(data).filePath(QStringLiteral("sonavel.db")));

  // A whole demo: told of, unchanged.
  const QString demo = QDir(root.path()).filePath(QStringLiteral("demo"));
  ASSERT_EQ(run(demo, {QStringLiteral("create"), QStringLiteral("--demo")}).exitCode, 0);
  r = run(demo, {QStringLiteral("create"), QStringLiteral("--demo")});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains(QStringLiteral("already there"))) << r.out.toStdString();
}

// A database that a program of newer definitions brought up to date: the tool names the
// version the database needs and ends with an error status, as the program does.
TEST(DatabaseTool, ADatabaseOfANewerVersionEndsTheToolWithAnError) {
  QTemporaryDir root;
  const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
  ASSERT_TRUE(db::ensureDatabase(data));
  for (const QString& name : db::databaseNames()) {
    sqlite3* h = nullptr;
    sqlite3_open_v2(QFile::encodeName(QDir(data).filePath(name + QStringLiteral(".db"))).constData(), &h,
                    SQLITE_OPEN_READWRITE, nullptr);
    // The mark of the program's files, with the next version.
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "PRAGMA application_id", -1, &st, nullptr);
    const qint64 mark = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : 0;
    sqlite3_finalize(st);
    const QByteArray newer = "PRAGMA application_id = " + QByteArray::number(mark + 1);
    EXPECT_EQ(sqlite3_exec(h, newer.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close_v2(h);
  }
  const ToolRun r = run(data, {QStringLiteral("create")});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_TRUE(r.err.contains(QStringLiteral("database version %1 or later").arg(db::kDefinitionsVersion + 1)))
      << r.err.toStdString();
}

// A connection string that holds a password, in whatever form and with whatever characters:
// every command of the tool ends with an error status that says what is wrong in the program's
// own words, and prints nothing of the password.
TEST(DatabaseTool, NoCommandPrintsAPasswordOfTheConnectionString) {
  QTemporaryDir root;
  const QList<QStringList> commands{{QStringLiteral("create")},
                                    {QStringLiteral("create"), QStringLiteral("--demo")},
                                    {QStringLiteral("set-password"), QStringLiteral("clerk")}};
  struct Run {
    const testing_support::SecretString* string;
    QStringList args;
    std::unique_ptr<QProcess> process;
  };
  std::vector<Run> runs;
  const QList<testing_support::SecretString> strings = testing_support::secretStrings();
  // Every string through the first command; the others read it the same way, and take every
  // fourth (which comes to each form in turn).
  for (int i = 0; i < strings.size(); ++i)
    for (int c = 0; c < commands.size(); ++c)
      if (c == 0 || i % 4 == c) runs.push_back(Run{&strings[i], commands[c], nullptr});
  // A few at a time: each ends before it sends anything anywhere.
  constexpr size_t kAtOnce = 8;
  for (size_t first = 0; first < runs.size(); first += kAtOnce) {
    const size_t last = std::min(runs.size(), first + kAtOnce);
    for (size_t i = first; i < last; ++i) {
      Run& r = runs[i];
      r.process = std::make_unique<QProcess>();
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert(QStringLiteral("SONAVEL_DATA"), root.path());
      env.insert(QStringLiteral("SONAVEL_DEFINITIONS"), db::definitionsDir());
      env.insert(QStringLiteral("SONAVEL_DEMO_PASSWORD"), QStringLiteral("demo"));
      env.insert(QStringLiteral("SONAVEL_DATABASE"), r.string->conninfo);
      r.process->setProcessEnvironment(env);
      r.process->start(tool(), r.args);
      if (r.process->waitForStarted()) {
        r.process->write("Secret1\n");
        r.process->closeWriteChannel();
      }
    }
    for (size_t i = first; i < last; ++i) {
      Run& r = runs[i];
      SCOPED_TRACE(r.args.join(QLatin1Char(' ')).toStdString() + " on " + r.string->conninfo.toStdString());
      if (!r.process->waitForFinished(120000)) {
        ADD_FAILURE() << "the tool did not end";
        r.process->kill();
        r.process->waitForFinished();
        continue;
      }
      const QString out = QString::fromUtf8(r.process->readAllStandardOutput());
      const QString err = QString::fromUtf8(r.process->readAllStandardError());
      EXPECT_EQ(r.process->exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(r.process->exitCode(), 1) << err.toStdString();
      EXPECT_TRUE(err.contains(QStringLiteral("SONAVEL_DATABASE"))) << err.toStdString();
      // Refused before a connection is tried, the string is named with where it is.
      if (!err.contains(QStringLiteral("Cannot reach the database server"))) {
        EXPECT_TRUE(err.contains(QStringLiteral("SONAVEL_DATABASE in the environment"))) << err.toStdString();
      }
      EXPECT_EQ(testing_support::shownPiece(out, *r.string), "") << out.toStdString();
      EXPECT_EQ(testing_support::shownPiece(err, *r.string), "") << err.toStdString();
    }
  }
  EXPECT_TRUE(QDir(root.path()).isEmpty()) << "nothing was made";
}

// Runs `create` on the data folder `data` with the settings files under `config` (the user's
// configuration folder), SONAVEL_DATABASE unset in the environment.
ToolRun createWithSettings(const QString& config, const QString& data) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("SONAVEL_DATA"), data);
  env.insert(QStringLiteral("SONAVEL_DEFINITIONS"), db::definitionsDir());
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
  env.remove(QStringLiteral("SONAVEL_DATABASE"));
  p.setProcessEnvironment(env);
  p.start(tool(), {QStringLiteral("create")});
  return finish(p);
}

// A connection string from the settings file, not the environment: the tool names that file,
// and nothing of the password.
TEST(DatabaseTool, AStringFromTheSettingsFileIsNamedByThatFile) {
  QTemporaryDir root;
  const QString config = QDir(root.path()).filePath(QStringLiteral("config"));
  const QString file = QDir(config).filePath(QStringLiteral("Sonavel/Sonavel.conf"));
  const QList<testing_support::SecretString> strings = testing_support::secretStrings();
  // Each password in the first form (a URI), which is refused before a connection is tried.
  for (int i = 0; i < strings.size(); i += 7) {
    const testing_support::SecretString& c = strings[i];
    SCOPED_TRACE(c.conninfo.toStdString());
    {
      QSettings settings(file, QSettings::IniFormat);
      settings.setValue(QStringLiteral("SONAVEL_DATABASE"), c.conninfo);
    }
    const ToolRun r = createWithSettings(config, QDir(root.path()).filePath(QStringLiteral("data")));
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("SONAVEL_DATABASE in the settings file ") + file)) << r.err.toStdString();
    EXPECT_EQ(testing_support::shownPiece(r.out, c), "") << r.out.toStdString();
    EXPECT_EQ(testing_support::shownPiece(r.err, c), "") << r.err.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(QDir(root.path()).filePath(QStringLiteral("data")))) << "nothing was made";
}

// SONAVEL_DATABASE written by hand in the settings file, in each form a person writes it: the
// tool goes to the server it names, or refuses it naming the file; only a value that names no
// server makes the database in the data folder.
TEST(DatabaseTool, AServerNamedInTheSettingsFileIsNeverDropped) {
  for (const testing_support::SettingsLine& line : testing_support::settingsLines()) {
    SCOPED_TRACE(line.what);
    QTemporaryDir root;
    const QString config = QDir(root.path()).filePath(QStringLiteral("config"));
    const QString file = QDir(config).filePath(QStringLiteral("Sonavel/Sonavel.conf"));
    const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    ASSERT_TRUE(testing_support::writeSettingsLine(file, line.value));
    const ToolRun r = createWithSettings(config, data);
    const QString& err = r.err;
    switch (line.end) {
      case testing_support::SettingsLine::Server:
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(err.contains(QStringLiteral("Cannot reach the database server"))) << err.toStdString();
        break;
      case testing_support::SettingsLine::Refused:
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(err.contains(QStringLiteral("SONAVEL_DATABASE in the settings file ") + file + line.said))
            << err.toStdString();
        EXPECT_FALSE(err.contains(QStringLiteral("Zx9Pw"))) << err.toStdString();
        break;
      case testing_support::SettingsLine::DataFolder:
        EXPECT_EQ(r.exitCode, 0) << err.toStdString();
        break;
    }
    EXPECT_EQ(QFileInfo::exists(QDir(data).filePath(QStringLiteral("RADIOLOGY.db"))),
              line.end == testing_support::SettingsLine::DataFolder);
  }
}

// Asked for its usage, the tool prints it on standard output and ends well; a command it does
// not know is refused with the usage on standard error and an error status. Neither makes
// anything.
TEST(DatabaseTool, HelpIsPrintedAndAWrongCommandRefused) {
  QTemporaryDir root;
  const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
  const QString usage = QStringLiteral("usage: sonavel-db create [--demo] | sonavel-db set-password USER\n");
  const ToolRun help = run(data, {QStringLiteral("--help")});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out, usage);
  EXPECT_EQ(help.err, QString());
  for (const QStringList& wrong : QList<QStringList>{{},
                                                     {QStringLiteral("help")},
                                                     {QStringLiteral("--hlep")},
                                                     {QStringLiteral("--help"), QStringLiteral("create")},
                                                     {QStringLiteral("create"), QStringLiteral("--dmeo")},
                                                     {QStringLiteral("set-password")}}) {
    SCOPED_TRACE(wrong.join(QLatin1Char(' ')).toStdString());
    const ToolRun r = run(data, wrong);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, QString());
    EXPECT_EQ(r.err, QStringLiteral("sonavel-db: ") + usage);
  }
  EXPECT_FALSE(QFileInfo::exists(data)) << "nothing was made";
}

// On a terminal the password typed is not shown; from a pipe it is read as before.
TEST(DatabaseTool, SetPasswordDoesNotShowWhatIsTyped) {
  QTemporaryDir root;
  const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
  ASSERT_EQ(run(data, {QStringLiteral("create"), QStringLiteral("--demo")}).exitCode, 0);
  const QByteArray user = "clerk";
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    qputenv("SONAVEL_DATA", data.toUtf8());
    qputenv("SONAVEL_DEFINITIONS", db::definitionsDir().toUtf8());
    const QByteArray program = QFile::encodeName(tool());
    execl(program.constData(), program.constData(), "set-password", user.constData(), static_cast<char*>(nullptr));
    _exit(127);
  }
  QByteArray screen;
  auto readFor = [&](int ms) {
    pollfd fd{master, POLLIN, 0};
    char buf[512];
    while (poll(&fd, 1, ms) > 0) {
      const ssize_t n = read(master, buf, sizeof buf);
      if (n <= 0) break;
      screen.append(buf, int(n));
    }
  };
  readFor(3000);  // the question
  EXPECT_TRUE(screen.contains("Password")) << screen.constData();
  const QByteArray secret = "Tr0ub4dor&3";
  ASSERT_EQ(write(master, secret.constData(), size_t(secret.size())), secret.size());
  ASSERT_EQ(write(master, "\n", 1), 1);
  readFor(10000);
  int status = 0;
  waitpid(pid, &status, 0);
  close(master);
  EXPECT_FALSE(screen.contains(secret)) << "the password was shown: " << screen.constData();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << screen.constData();
}

}  // namespace
