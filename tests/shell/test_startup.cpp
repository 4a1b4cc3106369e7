#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <thread>

#include "platform/db/DatabaseSetup.h"
#include "platform/db/Wait.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WaitCursor.h"
#include "shell/Globals.h"
#include "shell/frmMain.h"
#include "tests/support/OtherFiles.h"
#include "tests/support/SecretStrings.h"
#include "tests/support/SettingsLines.h"
#include "tests/support/ShellFixture.h"
#include "ui_frmMain.h"

using namespace testing_support;

namespace {

class StartUp : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db->loadDemo();
    db->addUser(QStringLiteral("E7"), QStringLiteral("nina"), QStringLiteral("pw7"), QStringLiteral("NV"));
    clsCurrentUser::setConnectionFactory([this] { return std::shared_ptr<db::Connection>(db->rec); });
  }
  void logInAs(const QString& name, const QString& password) {
    script->onModal(QStringLiteral("frmLogin"), [=](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(name);
      d->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(password);
      d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
      return d->result();
    });
  }
};

TEST_F(StartUp, ALogInReachesTheMainWindow) {
  logInAs(QStringLiteral("nina"), QStringLiteral("pw7"));
  frmMain& m = frmMain::instance();
  ASSERT_TRUE(m.startUp());
  EXPECT_EQ(m.windowTitle(), QStringLiteral("Visual Karvex - Sonavel: SAN ISIDRO MEDICAL CENTER"));
  EXPECT_EQ(m.lblUser->text(), QStringLiteral(" User : NV"));
  EXPECT_TRUE(m.lblDate->text().startsWith(QStringLiteral(" Today is ")));
  EXPECT_EQ(Globals::gstrRevenueID, QStringLiteral("WC"));
  EXPECT_EQ(Globals::gstrAddress, QStringLiteral("1200 Rizal Avenue, Dalvoro City"));
  EXPECT_EQ(Globals::gstrClientName, QStringLiteral("SIMC"));
  EXPECT_TRUE(Globals::gblnIncludeDoctorFee);
  EXPECT_EQ(Globals::gstrFromNurseRequest, QStringLiteral("0"));
  EXPECT_EQ(Globals::gstrDefaultRadCode, QStringLiteral("D002"));
  EXPECT_EQ(Globals::gstrDefaultRadName, QStringLiteral("CARLOS AQUINO MENDOZA"));
  EXPECT_EQ(db->rec->commandTimeout(), 120);
  EXPECT_EQ(db->rec->cursorLocation(), int(db::Connection::ClientSide));
  EXPECT_TRUE(m.tmrTimer->isActive());
  EXPECT_TRUE(m.tmrNotice->isActive());
  EXPECT_TRUE(m.ui->pctPending->isVisibleTo(&m));  // the demo has pending requests
  EXPECT_EQ(m.ui->pctReports->height(), 309);
  ASSERT_TRUE(Globals::gobjQuillon && Globals::gobjTarnel && Globals::gobjSelvik && Globals::gobjMorvane && Globals::gobjBrisko);
  EXPECT_EQ(Globals::gobjTarnel->RevenueID, QStringLiteral("WC"));
  EXPECT_EQ(Globals::gobjQuillon->CompanyName, QStringLiteral("SAN ISIDRO MEDICAL CENTER"));
  EXPECT_TRUE(Globals::gobjQuillon->SearchMode);
}

TEST_F(StartUp, AFailedLogInEndsTheProgramWithoutATouchOfTheDatabase) {
  frmMain& m = frmMain::instance();  // no handler: the dialog is cancelled
  EXPECT_FALSE(m.startUp());
  EXPECT_TRUE(m.ended());
  EXPECT_EQ(m.exitCode(), 0);
  EXPECT_EQ(Globals::gobjUser, nullptr);
  EXPECT_TRUE(db->rec->statements().isEmpty());
  // The program ended has told the application to quit, and no event loop runs any more: a
  // wait sleeps its time, and does not come back at once to be waited again.
  EXPECT_EQ(db::nap(20), db::Waited::TimeUp);
}

// The program on a data folder that lost a file: the message names the file, the program
// ends with an error status, and nothing in the folder is made or changed.
TEST_F(StartUp, ABrokenDataFolderIsNamedAndEndsTheProgramWithAnError) {
  QTemporaryDir root;
  const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
  ASSERT_TRUE(db::ensureDatabase(data));
  ASSERT_TRUE(QFile(QDir(data).filePath(QStringLiteral("RADIOLOGY.db"))).resize(0));
  ASSERT_TRUE(QFile::remove(QDir(data).filePath(QStringLiteral("PASSWORD.db"))));
  const QStringList before = QDir(data).entryList(QDir::Files, QDir::Name);
  clsCurrentUser::setConnectionFactory({});
  qputenv("SONAVEL_DATA", data.toUtf8());
  frmMain& m = frmMain::instance();
  const bool started = m.startUp();
  qunsetenv("SONAVEL_DATA");
  EXPECT_FALSE(started);
  EXPECT_EQ(m.exitCode(), 1);
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_TRUE(script->messages[0].text.contains(QDir::toNativeSeparators(QDir(data).filePath(QStringLiteral("RADIOLOGY.db")))))
      << script->messages[0].text.toStdString();
  EXPECT_TRUE(script->messages[0].text.contains(QStringLiteral("is empty")));
  EXPECT_EQ(QDir(data).entryList(QDir::Files, QDir::Name), before) << "nothing made";
  EXPECT_EQ(QFileInfo(QDir(data).filePath(QStringLiteral("RADIOLOGY.db"))).size(), 0) << "nothing changed";
}

// What is not the program's file of its name in the data folder (another program's file as the
// writers' queue or the main file, a department file under another database's name, a file
// that lacks a table the program reaches only through its procedures) is named before anyone
// logs in, and the program ends with an error status; every file stays as it was.
TEST_F(StartUp, WhatIsNotTheProgramsFileOfItsNameIsNamedBeforeTheLogIn) {
  const struct {
    const char* what;
    std::function<void(const QString& data)> put;
    QString named;
  } cases[] = {
      {"a GeoPackage as sonavel.turns",
       [](const QString& data) { putSqlite(QDir(data).filePath(QStringLiteral("sonavel.turns")), kGeoPackage); },
       QStringLiteral("sonavel.turns is another program's")},
      {"a GeoPackage as sonavel.db",
       [](const QString& data) { putSqlite(QDir(data).filePath(QStringLiteral("sonavel.db")), kGeoPackage); },
       QStringLiteral("sonavel.db is another program's")},
      {"REPORTS.db as RADIOLOGY.db",
       [](const QString& data) {
         putCopy(QDir(data).filePath(QStringLiteral("RADIOLOGY.db")), QDir(data).filePath(QStringLiteral("REPORTS.db")));
       },
       QStringLiteral("RADIOLOGY.db is not the RADIOLOGY database")},
      {"RADIOLOGY.db without tbRadioDischargeNotice",
       [](const QString& data) {
         dropTable(QDir(data).filePath(QStringLiteral("RADIOLOGY.db")), "tbRadioDischargeNotice");
       },
       QStringLiteral("RADIOLOGY.db lacks the table tbRadioDischargeNotice")},
  };
  clsCurrentUser::setConnectionFactory({});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir root;
    const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    ASSERT_TRUE(db::ensureDatabase(data));
    c.put(data);
    const QString before = snapshot(data);
    script->messages.clear();
    script->modalsShown.clear();
    qputenv("SONAVEL_DATA", data.toUtf8());
    frmMain& m = frmMain::instance();
    testing::internal::CaptureStderr();
    const bool started = m.startUp();
    testing::internal::GetCapturedStderr();
    qunsetenv("SONAVEL_DATA");
    EXPECT_FALSE(started);
    EXPECT_EQ(m.exitCode(), 1);
    ASSERT_EQ(script->messages.size(), 1);
    EXPECT_TRUE(script->messages[0].text.contains(c.named)) << script->messages[0].text.toStdString();
    EXPECT_TRUE(script->modalsShown.isEmpty()) << "no log-in was offered";
    EXPECT_EQ(snapshot(data), before);
  }
}

// Files of the data folder that other programs hold locked at the start, the main file the
// others are opened through among them: the program waits once, for all of them together,
// saying so on standard error, then shows the file still held and ends with an error status.
// A failed read is no changed schema and a held main file no damaged one: the check goes no
// further, even when the others let go right after the wait. Let go during the wait, the
// files are taken and the log-in comes.
enum class LetGo { AfterTheWait, OneWhenTheWaitBegins, AllWhenTheWaitBegins };
struct HeldFiles {
  const char* what;
  QStringList files;
  LetGo letGo;
  QString refused;  // the file named at the end, none when the start-up goes on
};

class HeldAtStartUp : public StartUp, public ::testing::WithParamInterface<HeldFiles> {};

TEST_P(HeldAtStartUp, IsWaitedForOnceForAllTheFiles) {
  const HeldFiles& c = GetParam();
  QTemporaryDir root;
  const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
  ASSERT_TRUE(db::ensureDatabase(data));
  db::openDatabase(data);  // makes the main file
  QList<sqlite3*> others;
  for (const QString& name : c.files) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(QDir(data).filePath(name)).constData(), &other, SQLITE_OPEN_READWRITE,
                              nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK) << name.toStdString();
    others << other;
  }
  int held = int(others.size());
  const auto letGo = [&](int n) {
    for (; n > 0 && held > 0; --n, --held) sqlite3_exec(others[others.size() - held], "COMMIT", nullptr, nullptr, nullptr);
  };
  QList<bool> told;
  db::setLockWaitNotifier([&](bool waiting) {
    told << waiting;
    if (!waiting || c.letGo == LetGo::AllWhenTheWaitBegins) letGo(held);
    else if (c.letGo == LetGo::OneWhenTheWaitBegins) letGo(1);
  });
  const int waitMs = c.refused.isEmpty() ? db::kSchemaBusyMs : 300;
  db::setSchemaWaitMs(waitMs);
  clsCurrentUser::setConnectionFactory({});
  qputenv("SONAVEL_DATA", data.toUtf8());
  frmMain& m = frmMain::instance();
  testing::internal::CaptureStderr();
  const bool started = m.startUp();
  const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
  qunsetenv("SONAVEL_DATA");
  db::setSchemaWaitMs(db::kSchemaBusyMs);
  db::setLockWaitNotifier(nullptr);
  for (sqlite3* other : others) sqlite3_close_v2(other);
  EXPECT_FALSE(started);
  EXPECT_EQ(told, (QList<bool>{true, false})) << "one wait";
  EXPECT_EQ(err.count(QStringLiteral("waiting up to")), 1) << err.toStdString();
  const QString first = QDir::toNativeSeparators(QDir(data).filePath(c.files.first()));
  EXPECT_TRUE(err.contains(first + QStringLiteral(" is in use by another program; waiting up to %1 s").arg((waitMs + 999) / 1000)))
      << err.toStdString();
  if (c.refused.isEmpty()) {
    EXPECT_EQ(m.exitCode(), 0);
    EXPECT_TRUE(script->messages.isEmpty()) << script->messages.value(0).text.toStdString();
    EXPECT_TRUE(script->modalsShown.contains(QStringLiteral("frmLogin"))) << "the log-in came";
    return;
  }
  EXPECT_EQ(m.exitCode(), 1);
  ASSERT_EQ(script->messages.size(), 1);
  const QString shown = script->messages[0].text;
  EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(QDir(data).filePath(c.refused)) +
                             QStringLiteral(" is in use by another program")))
      << shown.toStdString();
  EXPECT_FALSE(shown.contains(QStringLiteral("damaged"))) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, HeldAtStartUp,
    ::testing::Values(HeldFiles{"one file held past the wait", {QStringLiteral("BILLING.db")}, LetGo::AfterTheWait,
                                QStringLiteral("BILLING.db")},
                      HeldFiles{"files let go one at a time",
                                {QStringLiteral("sonavel.db"), QStringLiteral("RADIOLOGY.db"), QStringLiteral("BILLING.db")},
                                LetGo::OneWhenTheWaitBegins, QStringLiteral("RADIOLOGY.db")},
                      HeldFiles{"files let go while the program waits",
                                {QStringLiteral("sonavel.db"), QStringLiteral("RADIOLOGY.db"), QStringLiteral("BILLING.db")},
                                LetGo::AllWhenTheWaitBegins, QString()}),
    [](const ::testing::TestParamInfo<HeldFiles>& i) {
      QString name = QString::fromLatin1(i.param.what);
      name.replace(QLatin1Char(' '), QLatin1Char('_'));
      return name.toStdString();
    });

// A log-in that waits for a database file another program is writing says so on standard error,
// naming the file, as the start-up's wait does, and goes on once the file is free.
TEST_F(StartUp, ALogInThatWaitsForAFileAnotherProgramWritesSaysSoOnStandardError) {
  if (TestDb::onServer()) GTEST_SKIP() << "the files of the embedded engine";
  const QString passwords = QDir(db->dir()).filePath(QStringLiteral("PASSWORD.db"));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(passwords).constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  QList<bool> told;
  db::setLockWaitNotifier([&](bool waiting) {
    told << waiting;
    if (waiting) sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  logInAs(QStringLiteral("nina"), QStringLiteral("pw7"));
  frmMain& m = frmMain::instance();
  testing::internal::CaptureStderr();
  const bool started = m.startUp();
  const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
  db::setLockWaitNotifier(nullptr);
  sqlite3_close_v2(other);
  EXPECT_TRUE(started);
  EXPECT_EQ(told, (QList<bool>{true, false}));
  EXPECT_EQ(err.count(QStringLiteral(" is in use by another program")), 1) << err.toStdString();
  EXPECT_TRUE(err.contains(QStringLiteral("sonavel: ") + QDir::toNativeSeparators(passwords) +
                           QStringLiteral(" is in use by another program; waiting up to 30 s for it")))
      << err.toStdString();
}

// A log-in held up by another program's lock on the writers' queue (sonavel.turns) says what
// it waits for, by the file's name: on the screen, where no window of the program is up yet,
// and on standard error. Once the lock is gone the log-in goes on.
TEST_F(StartUp, ALogInHeldUpByAnotherProgramsLockOnTheQueueSaysWhatItWaitsFor) {
  if (TestDb::onServer()) GTEST_SKIP() << "the files of the embedded engine";
  const QString turns = QDir(db->dir()).filePath(QStringLiteral("sonavel.turns"));
  const int fd = testing_support::lockAsAnotherProgram(turns);
  ASSERT_GE(fd, 0);
  // What the screen shows while the log-in runs; the other program lets go when it shows that
  // the log-in waits.
  struct Shown : QObject {
    QStringList seen;
    std::promise<void> waiting;
    bool eventFilter(QObject* o, QEvent* e) override {
      auto* w = qobject_cast<QWidget*>(o);
      if (!w || !w->isWindow() || e->type() != QEvent::Show || w->objectName() != QLatin1String("frmLockWait")) return false;
      const auto* text = w->findChild<QLabel*>(QStringLiteral("lblWaiting"));
      if (seen.isEmpty()) waiting.set_value();
      seen << w->windowTitle() << (text ? text->text() : QString());
      return false;
    }
  } shown;
  std::thread other([&, shownWaiting = shown.waiting.get_future()] {
    // A guard only, within the log-in's 120 s: a window that never comes fails the test.
    shownWaiting.wait_for(std::chrono::seconds(100));
    ::close(fd);
  });
  ui::showLockWaits();
  qApp->installEventFilter(&shown);
  logInAs(QStringLiteral("nina"), QStringLiteral("pw7"));
  frmMain& m = frmMain::instance();
  testing::internal::CaptureStderr();
  const bool started = m.startUp();
  const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
  qApp->removeEventFilter(&shown);
  db::setLockWaitNotifier(nullptr);
  other.join();
  EXPECT_TRUE(started);
  EXPECT_EQ(shown.seen, (QStringList{ui::appTitle() + QStringLiteral(" - waiting for sonavel.turns, which another program holds..."),
                                     QStringLiteral("Waiting for sonavel.turns, which another program holds...")}));
  EXPECT_TRUE(err.contains(QStringLiteral("sonavel: ") + QDir::toNativeSeparators(turns) +
                           QStringLiteral(" is in use by another program; waiting up to 120 s for it")))
      << err.toStdString();
}

// A connection string that holds a password, in whatever form and with whatever characters:
// the program tells what is wrong with it in its own words, on the screen and on standard
// error, and shows nothing of the password nor anything the database library quotes of the
// string; from the environment or from the settings file, which the message names.
TEST_F(StartUp, APasswordInTheConnectionStringReachesNoMessage) {
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  clsCurrentUser::setConnectionFactory({});
  const QByteArray environment = qgetenv("SONAVEL_DATABASE");
  // The library's own words, which quote the string.
  const QStringList libraryWords = {QStringLiteral("invalid"), QStringLiteral("connection info string"),
                                    QStringLiteral("URI query parameter"), QStringLiteral("percent-encoded token"),
                                    QStringLiteral("matching \"]\""), QStringLiteral("connection option")};
  const QList<SecretString> strings = secretStrings();
  for (int i = 0; i < strings.size(); ++i)
    for (const bool fromSettings : {false, true}) {
      if (fromSettings && i % 7 != 0) continue;  // the settings file for a few: it is read the same way
      const SecretString& c = strings[i];
      SCOPED_TRACE(c.conninfo.toStdString() + (fromSettings ? " (settings)" : " (environment)"));
      QSettings(QStringLiteral("Sonavel"), QStringLiteral("Sonavel"))
          .setValue(QStringLiteral("SONAVEL_DATABASE"), fromSettings ? c.conninfo : QString());
      if (fromSettings) qunsetenv("SONAVEL_DATABASE");
      else qputenv("SONAVEL_DATABASE", c.conninfo.toUtf8());
      script->messages.clear();
      clsCurrentUser user;
      testing::internal::CaptureStderr();
      user.showmain();
      const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
      EXPECT_FALSE(user.Connected());
      ASSERT_EQ(script->messages.size(), 1);
      const QString shown = script->messages[0].text;
      EXPECT_TRUE(shown.contains(QStringLiteral("SONAVEL_DATABASE"))) << shown.toStdString();
      const QString origin =
          fromSettings ? QStringLiteral("SONAVEL_DATABASE in the settings file ") +
                             QSettings(QStringLiteral("Sonavel"), QStringLiteral("Sonavel")).fileName()
                       : QStringLiteral("SONAVEL_DATABASE in the environment");
      // Refused before a connection is tried, the string is named with where it is.
      if (!shown.contains(QStringLiteral("Cannot reach the database server"))) {
        EXPECT_TRUE(shown.contains(origin)) << shown.toStdString();
      }
      EXPECT_TRUE(err.contains(shown)) << err.toStdString();
      EXPECT_EQ(shownPiece(shown, c), "") << shown.toStdString();
      EXPECT_EQ(shownPiece(err, c), "") << err.toStdString();
      for (const QString& words : libraryWords) EXPECT_FALSE(shown.contains(words)) << shown.toStdString();
    }
  if (environment.isEmpty()) qunsetenv("SONAVEL_DATABASE");
  else qputenv("SONAVEL_DATABASE", environment);
}

// SONAVEL_DATABASE written by hand in the settings file, in each form a person writes it: the
// program goes to the server it names, or refuses it naming the file; only a value that names
// no server opens the data folder, whose log-in then comes up.
TEST_F(StartUp, AServerNamedInTheSettingsFileIsNeverDropped) {
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  const QString file = QSettings(QStringLiteral("Sonavel"), QStringLiteral("Sonavel")).fileName();
  clsCurrentUser::setConnectionFactory({});
  const QByteArray environment = qgetenv("SONAVEL_DATABASE");
  qunsetenv("SONAVEL_DATABASE");
  qputenv("SONAVEL_DATA", db->dir().toUtf8());
  for (const SettingsLine& line : settingsLines()) {
    SCOPED_TRACE(line.what);
    ASSERT_TRUE(writeSettingsLine(file, line.value));
    script->messages.clear();
    script->modalsShown.clear();
    clsCurrentUser user;  // the log-in, when it comes, is cancelled
    testing::internal::CaptureStderr();
    user.showmain();
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(user.Connected());
    const QStringList shown = script->texts();
    const QString said = shown.value(0);
    EXPECT_EQ(shown.size(), line.end == SettingsLine::DataFolder ? 0 : 1)
        << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(script->modalsShown.contains(QStringLiteral("frmLogin")), line.end == SettingsLine::DataFolder)
        << "the data folder was opened";
    if (line.end == SettingsLine::Server) {
      EXPECT_TRUE(said.contains(QStringLiteral("Cannot reach the database server"))) << said.toStdString();
    }
    if (line.end == SettingsLine::Refused) {
      EXPECT_TRUE(said.contains(QStringLiteral("SONAVEL_DATABASE in the settings file ") + file + line.said))
          << said.toStdString();
      EXPECT_FALSE(said.contains(QStringLiteral("Zx9Pw"))) << said.toStdString();
    }
  }
  qunsetenv("SONAVEL_DATA");
  if (environment.isEmpty())
    qunsetenv("SONAVEL_DATABASE");
  else
    qputenv("SONAVEL_DATABASE", environment);
}

// A server that cannot be reached is named by what the string gives, and why is said in the
// program's words.
TEST_F(StartUp, AServerThatCannotBeReachedIsNamedWithTheReasonInTheProgramsWords) {
  clsCurrentUser::setConnectionFactory({});
  const QByteArray environment = qgetenv("SONAVEL_DATABASE");
  for (const char* conninfo : {"host=127.0.0.1 port=1 dbname=sonavel user=radio connect_timeout=5",
                               "postgresql://radio@127.0.0.1:1/sonavel?connect_timeout=5"}) {
    SCOPED_TRACE(conninfo);
    qputenv("SONAVEL_DATABASE", conninfo);
    script->messages.clear();
    clsCurrentUser user;
    testing::internal::CaptureStderr();
    user.showmain();
    const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
    ASSERT_EQ(script->messages.size(), 1);
    EXPECT_EQ(script->messages[0].text.toStdString(),
              std::string("Cannot open the database: Cannot reach the database server 127.0.0.1:1/sonavel (nothing "
                             "answers there: the server is not running, or not at that address and port). Check that "
                             "the server is running and reachable from this workstation, and that SONAVEL_DATABASE "
                             "names it."));
    EXPECT_TRUE(err.contains(script->messages[0].text)) << err.toStdString();
  }
  if (environment.isEmpty()) qunsetenv("SONAVEL_DATABASE");
  else qputenv("SONAVEL_DATABASE", environment);
}

// A procedure file the installation lost: the program names it before anyone logs in, on the
// screen and on standard error, and ends with an error status. What is there passes.
TEST_F(StartUp, AMissingProcedureIsNamedAndEndsTheProgram) {
  QTemporaryDir defs;
  for (QDirIterator it(db::definitionsDir(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
    const QString from = it.next();
    const QString to = QDir(defs.path()).filePath(QDir(db::definitionsDir()).relativeFilePath(from));
    QDir().mkpath(QFileInfo(to).absolutePath());
    ASSERT_TRUE(QFile::copy(from, to));
  }
  ASSERT_TRUE(QFile::remove(QDir(defs.path()).filePath(QStringLiteral("procedures/PASSWORD/spPass_GetLogin.sql"))));
  QTemporaryDir root;
  const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
  ASSERT_TRUE(db::ensureDatabase(data, defs.path()));
  clsCurrentUser::setConnectionFactory({});
  const QByteArray definitions = qgetenv("SONAVEL_DEFINITIONS");
  qputenv("SONAVEL_DATA", data.toUtf8());
  qputenv("SONAVEL_DEFINITIONS", defs.path().toUtf8());
  db::setCalledNames({QStringLiteral("RADIOLOGY..spOB_SearchRequest"), QStringLiteral("PASSWORD..spPass_GetLogin"),
                      QStringLiteral("Radiology.dbo.tbOBULRequest"), QStringLiteral("RADIOLOGY..spRadio_NoSuchThing")});
  frmMain& m = frmMain::instance();
  testing::internal::CaptureStderr();
  const bool started = m.startUp();
  const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
  db::setCalledNames({});
  if (definitions.isEmpty()) qunsetenv("SONAVEL_DEFINITIONS");
  else qputenv("SONAVEL_DEFINITIONS", definitions);
  qunsetenv("SONAVEL_DATA");
  EXPECT_FALSE(started);
  EXPECT_EQ(m.exitCode(), 1);
  ASSERT_EQ(script->messages.size(), 1);
  const QString shown = script->messages[0].text;
  EXPECT_TRUE(shown.contains(QStringLiteral("PASSWORD..spPass_GetLogin, RADIOLOGY..spRadio_NoSuchThing"))) << shown.toStdString();
  EXPECT_FALSE(shown.contains(QStringLiteral("spOB_SearchRequest"))) << "what is there is not named";
  EXPECT_FALSE(shown.contains(QStringLiteral("tbOBULRequest"))) << "a table is no missing procedure";
  EXPECT_TRUE(err.contains(shown)) << err.toStdString();
  EXPECT_TRUE(script->modalsShown.isEmpty()) << "no log-in was offered";
}

TEST_F(StartUp, MissingRowsTakeTheirNoRowValues) {
  db->sql(QStringLiteral("DELETE FROM PATIENT_DATA..tbHospitalInfo; DELETE FROM RADIOLOGY..tbRadioOptions;"
                         "DELETE FROM RADIOLOGY..tbULDefaultRadiologist;"));
  logInAs(QStringLiteral("nina"), QStringLiteral("pw7"));
  frmMain& m = frmMain::instance();
  ASSERT_TRUE(m.startUp());
  EXPECT_EQ(m.windowTitle(), QStringLiteral("Visual Karvex - Sonavel: "));
  EXPECT_FALSE(Globals::gblnIncludeDoctorFee);
  EXPECT_EQ(Globals::gstrDefaultRadName, QStringLiteral("  "));
  EXPECT_TRUE(script->messages.isEmpty());
}

TEST_F(StartUp, SuppliesThatCannotLoadEndTheProgram) {
  db->sql(QStringLiteral("DROP TABLE BUILD_FILE..tbInvLocation"));
  logInAs(QStringLiteral("nina"), QStringLiteral("pw7"));
  frmMain& m = frmMain::instance();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(m.startUp());
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Cannot load supplies list."), std::string::npos) << "for the start script's log: " << err;
  EXPECT_EQ(m.exitCode(), 1);
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_EQ(script->messages[0].text, QStringLiteral("Cannot load supplies list."));
  EXPECT_EQ(script->messages[0].icon, ui::Icon::Critical);
  EXPECT_TRUE(db->rec->matching(QStringLiteral("tbULDefaultRadiologist")).isEmpty()) << "nothing after the refusal";
}

TEST_F(StartUp, DrugComponentRefusalHasItsOwnMessage) {
  logInAs(QStringLiteral("nina"), QStringLiteral("pw7"));
  // The supplies list reads first; make only the second read fail.
  int reads = 0;
  db->rec->failWhen([&reads](const db::Statement& st) { return st.text().contains(QStringLiteral("tbInvLocation")) && ++reads == 2; });
  frmMain& m = frmMain::instance();
  EXPECT_FALSE(m.startUp());
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_EQ(script->messages[0].text, QStringLiteral("Cannot load supplies information."));
}

// A statement of the start-up that fails is shown, on the screen and on standard error, and
// the program ends with an error status: nothing after it reaches the database, and no timer
// runs on a half-made state.
class FailingStartUpStatement : public StartUp, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailingStartUpStatement, IsShownAndEndsTheProgram) {
  const QString failing = QLatin1String(GetParam());
  logInAs(QStringLiteral("nina"), QStringLiteral("pw7"));
  db->rec->failWhen([&](const db::Statement& st) { return st.text().contains(failing); }, QStringLiteral("Cannot read it"));
  frmMain& m = frmMain::instance();
  testing::internal::CaptureStderr();
  const bool started = m.startUp();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(started);
  EXPECT_TRUE(m.ended());
  EXPECT_EQ(m.exitCode(), 1);
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_EQ(script->messages[0].text, QStringLiteral("Cannot read it"));
  EXPECT_EQ(script->messages[0].icon, ui::Icon::Critical);
  EXPECT_NE(err.find("Cannot read it"), std::string::npos) << "for the start script's log: " << err;
  ASSERT_FALSE(db->rec->statements().isEmpty());
  EXPECT_TRUE(db->rec->statements().last().text().contains(failing)) << "nothing after the failure";
  EXPECT_FALSE(m.tmrTimer->isActive());
  EXPECT_FALSE(m.tmrNotice->isActive());
}

INSTANTIATE_TEST_SUITE_P(StartUp, FailingStartUpStatement,
                         ::testing::Values("tbHospitalInfo", "tbRadioOptions", "tbULDefaultRadiologist",
                                           "spRadio_CheckPending", "spRadio_LoadDischargeNoticeCount"));

TEST_F(StartUp, ExitAsksFirst) {
  logInAs(QStringLiteral("nina"), QStringLiteral("pw7"));
  frmMain& m = frmMain::instance();
  ASSERT_TRUE(m.startUp());
  m.command6_Click();  // unscripted: No
  EXPECT_FALSE(m.ended());
  ASSERT_EQ(script->messages.size(), 1);
  EXPECT_EQ(script->messages[0].text, QStringLiteral("Want to Exit Program ?"));
  EXPECT_EQ(script->messages[0].title, QStringLiteral("Message"));
  script->answer(QMessageBox::Yes);
  m.command6_Click();
  EXPECT_TRUE(m.ended());
  EXPECT_EQ(db->rec->state(), db::Connection::Closed);
  EXPECT_EQ(Globals::gobjUser, nullptr);
}

}  // namespace
