/*
 * Catches database errors and standard exceptions thrown while any event is delivered, shows their
 * message in a box and lets the program go on.
 */
#include "platform/ui/Application.h"

#include <exception>

#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"

namespace ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const db::DbError& e) {
    showError(e.message());
  } catch (const std::exception& e) {
    showError(QString::fromUtf8(e.what()));
  }
  // The failed event reports as not handled.
  return false;
}

}  // namespace ui
