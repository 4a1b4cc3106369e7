// The main of every test program: an offscreen application, test settings, GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "platform/ui/Ui.h"

namespace {
// The cases registered to run on a database server only skip when there is no test server.
class NeedsServer : public ::testing::Environment {
 public:
  void SetUp() override { GTEST_SKIP() << "no test server (SONAVEL_TEST_SERVER)"; }
};
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("SonavelTests"));
  QApplication::setOrganizationName(QStringLiteral("SonavelTests"));
  ui::setAppTitle(QStringLiteral("Sonavel"));
  ::testing::InitGoogleTest(&argc, argv);
  if (!qEnvironmentVariableIsEmpty("SONAVEL_TEST_SERVER_ONLY") && qEnvironmentVariableIsEmpty("SONAVEL_TEST_SERVER"))
    ::testing::AddGlobalTestEnvironment(new NeedsServer);
  return RUN_ALL_TESTS();
}
