#pragma once
#include <QDialog>
#include <QList>
#include <QMap>
#include <QMessageBox>
#include <QQueue>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <source_location>

#include "platform/ui/Ui.h"

namespace testing_support {

// Scripts the program's message boxes and modal windows for one test: answers are given
// in order, everything shown is recorded, nothing blocks.
//
// A window the test scripts must open: a handler given to onModal() or setModal() that never
// ran fails the test at the line that gave it (when the handler is replaced, or when the
// script ends), and drive() fails at its caller's line when the action it runs never showed
// the window. So a test whose assertions sit in a window's handler cannot pass because the
// window never came.
class UiScript {
 public:
  using Handler = std::function<int(QDialog*)>;

  UiScript();
  ~UiScript();

  // The answer to the next message box (in order). Without one: Ok, else No, else Cancel.
  void answer(QMessageBox::StandardButton b) { answers_.enqueue(b); }
  // Runs for every message box, while it is shown (to see what else stands at that moment).
  void onMessage(std::function<void(const ui::Message&)> fn) { onMessage_ = std::move(fn); }

  // What the next modal window called `objectName` does when shown; handlers for one name
  // run in order, the last one stays. Without a handler the window is closed at once.
  // Each handler must run at least once.
  void onModal(const QString& objectName, Handler fn, std::source_location where = std::source_location::current());
  // What the window `objectName` does from now on, in place of every handler given before
  // (each of which must have run by now). This one must run at least once too.
  void setModal(const QString& objectName, Handler fn, std::source_location where = std::source_location::current());
  // What the window `objectName` does when shown while no handler is scripted for it: for a
  // fixture that serves the tests that open the window and those that do not.
  void allowModal(const QString& objectName, Handler fn);

  // Runs `action` with `fn` working the window `objectName` each time it shows (in place of
  // what is scripted for it, which comes back afterwards). Fails the test at the caller's line
  // when `action` never showed the window; gives whether it did.
  bool drive(const QString& objectName, Handler fn, const std::function<void()>& action,
             std::source_location where = std::source_location::current());

  // From now on message boxes come up for real, each answered as a user answers it once it is
  // the active window: the next answer() given is clicked, else Enter presses Ok, else No, else
  // Cancel is clicked. The window it was shown over is then made active again, later, as the
  // desktop does when a box closes, unless a window has the activation by then. Each box is
  // recorded in `messages` as before.
  void showBoxes();
  // Whether the desktop hands the activation back to the window beneath a box that closed (as
  // showBoxes() says); a desktop without a window manager never does.
  void desktopHandsBack(bool on) { handsBack_ = on; }

  QList<ui::Message> messages;
  QStringList modalsShown;
  // The texts of the messages shown.
  QStringList texts() const;
  bool shown(const QString& text) const { return texts().contains(text); }

 private:
  struct Scripted {
    Handler fn;
    std::source_location where;
    int runs = 0;
  };
  void dropUnused(const QString& objectName, const QList<Scripted>& handlers) const;

  QMessageBox::StandardButton nextAnswer(QMessageBox::StandardButtons buttons);
  void answerShownBox();

  QQueue<QMessageBox::StandardButton> answers_;
  std::unique_ptr<QTimer> boxWatch_;
  int boxWaits_ = 0;
  bool handsBack_ = true;
  std::function<void(const ui::Message&)> onMessage_;
  QMap<QString, QList<Scripted>> modal_;
  QMap<QString, Handler> fallback_;
};

}  // namespace testing_support
