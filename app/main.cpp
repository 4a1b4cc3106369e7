#include "app/CalledNames.h"
#include "app/Registration.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/ui/Application.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WaitCursor.h"
#include "shell/frmMain.h"

int main(int argc, char** argv) {
  ui::Application app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Sonavel"));
  QApplication::setOrganizationName(QStringLiteral("Sonavel"));
  ui::setAppTitle(QStringLiteral("Sonavel"));
  app::registerSubsystems();
  // The database is refused at the log-in when something the program calls is missing.
  db::setCalledNames(app::calledNames());
  ui::showLockWaits();

  frmMain& main = frmMain::instance();
  if (!main.startUp()) return main.exitCode();
  main.show();
  return QApplication::exec();
}
