#include "app/Registration.h"
#include "platform/ui/Application.h"
#include "platform/ui/Ui.h"
#include "shell/frmMain.h"

int main(int argc, char** argv) {
  ui::Application app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Sonavel"));
  QApplication::setOrganizationName(QStringLiteral("Sonavel"));
  ui::setAppTitle(QStringLiteral("Sonavel"));
  app::registerSubsystems();

  frmMain& main = frmMain::instance();
  if (!main.startUp()) return 0;
  main.show();
  return QApplication::exec();
}
