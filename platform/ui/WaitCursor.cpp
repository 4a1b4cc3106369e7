#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/db/SqliteConnection.h"
#include "platform/ui/Ui.h"

namespace ui {

WaitCursor::WaitCursor() { resume(); }

WaitCursor::~WaitCursor() { release(); }

QString lockWaitNote(const db::LockWait& what) {
  switch (what.kind) {
    case db::LockWait::OtherProgram:
      return QStringLiteral(" - waiting for %1, which another program holds...").arg(QFileInfo(what.file).fileName());
    case db::LockWait::Server:
      return QStringLiteral(" - waiting for the database server's answer...");
    case db::LockWait::OtherSave:
      break;
  }
  return QLatin1String(kLockWaitNote);
}

void showLockWaits() {
  static bool on = false;
  static QPointer<QWidget> window;  // the active window when the wait began
  static QString title;             // its title before
  static QPointer<QWidget> own;     // the wait's own window, when none was active
  db::setLockWaitNotifier([](bool waiting, const db::LockWait& what) {
    if (waiting) {
      if (!on) {
        on = true;
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        window = QApplication::activeWindow();
        if (window) {
          title = window->windowTitle();
        } else {
          own = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
          own->setObjectName(QStringLiteral("frmLockWait"));
          own->setAttribute(Qt::WA_ShowWithoutActivating);
          auto* text = new QLabel(own);
          text->setObjectName(QStringLiteral("lblWaiting"));
          text->setMargin(16);
          auto* layout = new QVBoxLayout(own);
          layout->setContentsMargins(0, 0, 0, 0);
          layout->addWidget(text);
          title = appTitle();
        }
      }
      const QString note = lockWaitNote(what);
      if (window) window->setWindowTitle(title + note);
      if (own) {
        own->setWindowTitle(title + note);
        // The note without its dash, as a sentence.
        QString sentence = note.mid(3);
        sentence[0] = sentence[0].toUpper();
        own->findChild<QLabel*>(QStringLiteral("lblWaiting"))->setText(sentence);
        own->adjustSize();
        if (!own->isVisible()) own->show();
        own->repaint();
      }
      // Sent to the display now: the wait holds the event loop up, and no event may run
      // here (a timer's query on the waiting connection).
      QGuiApplication::sync();
      return;
    }
    if (!on) return;
    on = false;
    QGuiApplication::restoreOverrideCursor();
    if (window) window->setWindowTitle(title);
    window = nullptr;
    delete own;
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
