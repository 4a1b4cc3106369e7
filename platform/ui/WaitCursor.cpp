#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/db/SqliteConnection.h"
#include "platform/db/Wait.h"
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
    case db::LockWait::OtherSession:
      return QStringLiteral(" - waiting for a lock that another session of the database server holds...");
    case db::LockWait::OtherSave:
      break;
  }
  return QLatin1String(kLockWaitNote);
}

void showLockWaits() {
  static bool on = false;
  static QPointer<QWidget> window;  // the active window when the wait began
  static QString title;             // its title before
  static QPointer<QWidget> box;     // the waiting window
  db::setLockWaitNotifier([](bool waiting, const db::LockWait& what) {
    // Only the windows' own thread shows anything.
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) return;
    if (waiting) {
      if (!on) {
        on = true;
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        window = QApplication::activeWindow();
        if (window) title = window->windowTitle();
        // The waiting window takes the input while it stands: nothing the user does can start
        // anything on the connection that waits. It comes after a moment, so that a short
        // wait shows nothing; until then input waits (db::waitFor).
        box = new QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        box->setObjectName(QStringLiteral("frmLockWait"));
        box->setAttribute(Qt::WA_ShowWithoutActivating);
        box->setWindowModality(Qt::ApplicationModal);
        auto* text = new QLabel(box);
        text->setObjectName(QStringLiteral("lblWaiting"));
        auto* stop = new QPushButton(QStringLiteral("Stop waiting"), box);
        stop->setObjectName(QStringLiteral("cmdStop"));
        QObject::connect(stop, &QPushButton::clicked, [] { db::endWait(); });
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->addWidget(text);
        layout->addWidget(stop, 0, Qt::AlignHCenter);
        QTimer::singleShot(kWaitWindowMs, box, [] {
          box->adjustSize();
          if (window) box->move(window->geometry().center() - box->rect().center());
          box->show();
          db::setWaitTakesInput(true);
        });
      }
      const QString note = lockWaitNote(what);
      if (window) window->setWindowTitle(title + note);
      box->setWindowTitle(appTitle() + note);
      // The note without its dash, as a sentence.
      QString sentence = note.mid(3);
      sentence[0] = sentence[0].toUpper();
      box->findChild<QLabel*>(QStringLiteral("lblWaiting"))->setText(sentence);
      if (box->isVisible()) box->adjustSize();
      return;
    }
    if (!on) return;
    on = false;
    db::setWaitTakesInput(false);
    QGuiApplication::restoreOverrideCursor();
    if (window) window->setWindowTitle(title);
    window = nullptr;
    delete box;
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
