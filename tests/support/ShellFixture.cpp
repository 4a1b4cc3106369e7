#include "tests/support/ShellFixture.h"

#include <QSignalSpy>
#include <QTest>

#include "platform/db/SqliteConnection.h"
#include "platform/ui/Form.h"
#include "shell/Globals.h"
#include "shell/NoticeService.h"
#include "shell/frmMain.h"
#include "shell/UserRights.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QTimer>

namespace testing_support {

void ShellTest::SetUp() {
  db = std::make_unique<TestDb>();
  script = std::make_unique<UiScript>();
  Globals::reset();
}

void ShellTest::TearDown() {
  // A program that the test ended (its main window unloaded) told the application to quit,
  // which Qt keeps for the thread: every event loop begun after it ends at once, so that a later
  // test's waits would run no timer and show no waiting window. The application's own loop
  // takes the request once the test is over.
  const bool ended = frmMain::exists() && frmMain::instance().ended();
  ui::resetInstances();
  Globals::reset();
  UserRights::setHeld({});
  clsCurrentUser::setConnectionFactory(nullptr);
  shell::NoticeService::setConnectionFactory(nullptr);
  db::setServerClock(nullptr);
  script.reset();
  db.reset();
  if (ended) {
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
  }
}

bool ShellTest::checked(const std::function<void()>& tick) {
  QSignalSpy back(&frmMain::instance().notices(), &shell::NoticeService::checkCameBack);
  tick();
  // A guard only: a check that waits gives up after its own limit. (The events are let in
  // here rather than by an event loop of its own: one that an ended program asked to quit
  // would not wait at all.)
  return QTest::qWaitFor([&] { return !back.isEmpty(); }, 120000);
}

void ShellTest::signIn(const QString& code, const QString& initial) {
  Globals::gobjUser = std::make_unique<clsCurrentUser>();
  Globals::gobjUser->signIn(db->rec, user::Employee{QStringLiteral("tester"), code, QStringLiteral("TINA TESTER"), initial});
  Globals::gstrRevenueID = QStringLiteral("WC");
  Globals::gstrFromNurseRequest = QStringLiteral("0");
  Globals::gobjTarnel = std::make_unique<clsTarnel>();
  Globals::gobjTarnel->Initialize_Classes();
  Globals::gobjTarnel->InitConnection(Globals::conn);
  Globals::gobjQuillon = std::make_unique<clsQuillon>();
  Globals::gobjQuillon->Initialize_Classes();
  Globals::gobjQuillon->setConnection(Globals::conn);
  Globals::gobjSelvik = std::make_unique<clsSelvik>();
  Globals::gobjSelvik->InitConnection(Globals::conn);
  Globals::gobjMorvane = std::make_unique<clsDrug>();
  Globals::gobjMorvane->InitConnect(Globals::conn);
  // The user holds every right, so that a test may work a window through the main window's
  // command (which checks its right when it runs); the rights' own tests load them.
  QStringList rights;
  for (int id = 1; id <= 23; ++id) rights << QString::number(id);
  UserRights::setHeld(rights);
}

}  // namespace testing_support
