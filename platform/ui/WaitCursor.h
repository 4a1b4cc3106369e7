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

// While a statement waits for a lock or for the server, the active window says what it waits
// for: its title ends in the note of lockWaitNote (kLockWaitNote while another workstation's
// save holds it up) and the pointer is the hourglass. With no window active (between the
// log-in and the main window), a window of the wait's own says it, and goes when the wait is
// over. Set once at start-up.
inline constexpr const char* kLockWaitNote = " - waiting for another workstation's save...";
QString lockWaitNote(const db::LockWait& what);
void showLockWaits();

}  // namespace ui
