// The main of every test program: an offscreen application, test settings, GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "platform/ui/Ui.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("SonavelTests"));
  QApplication::setOrganizationName(QStringLiteral("SonavelTests"));
  ui::setAppTitle(QStringLiteral("Sonavel"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
