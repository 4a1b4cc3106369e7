#include "platform/ui/WaitCursor.h"

#include <QCursor>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include "platform/db/SqliteConnection.h"

namespace ui {

WaitCursor::WaitCursor() { resume(); }

WaitCursor::~WaitCursor() { release(); }

void showLockWaits() {
  static QPointer<QWidget> window;
  static QString title;
  db::setLockWaitNotifier([](bool waiting) {
    if (waiting) {
      window = QApplication::activeWindow();
      if (window) {
        title = window->windowTitle();
        window->setWindowTitle(title + QLatin1String(kLockWaitNote));
      }
      QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
      // Sent to the display now: the wait holds the event loop up, and no event may run
      // here (a timer's query on the waiting connection).
      QGuiApplication::sync();
      return;
    }
    QGuiApplication::restoreOverrideCursor();
    if (window) window->setWindowTitle(title);
    window = nullptr;
  });
}

void WaitCursor::release() {
  if (!on_) return;
  QGuiApplication::restoreOverrideCursor();
  on_ = false;
}

void WaitCursor::resume() {
  if (on_) return;
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  on_ = true;
}

}  // namespace ui
