#pragma once
#include <QString>

namespace db {
struct LockWait;
}

namespace ui {

// The hourglass pointer over the program while a step runs: set when the object is made,
// taken away when it goes. release() takes it away early (before a message box, or where the
// window goes on without it); resume() sets it again after a release. Each object sets the
// pointer at most once at a time, so nested steps stack and unwind in order.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

  void release();
  void resume();
  bool isOn() const { return on_; }

 private:
  bool on_ = false;
};

// While a statement or a log-on waits for a lock or for the server, the program says what it
// waits for: the active window's title ends in the note of lockWaitNote (kLockWaitNote while
// another workstation's save holds it up), the pointer is the hourglass, and after a moment
// (kWaitWindowMs) a small waiting window (frmLockWait) says it as a sentence. That window is
// modal: the user's input goes to it alone, and its button (cmdStop) stops the wait
// (db::endWait). It goes when the wait is over. Set once at start-up.
inline constexpr const char* kLockWaitNote = " - waiting for another workstation's save...";
inline constexpr int kWaitWindowMs = 200;
QString lockWaitNote(const db::LockWait& what);
void showLockWaits();

}  // namespace ui
