#pragma once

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

// While a statement waits for another workstation's lock on the database, the active
// window says so: its title ends in kLockWaitNote and the pointer is the hourglass. Set
// once at start-up.
inline constexpr const char* kLockWaitNote = " - waiting for another workstation's save...";
void showLockWaits();

}  // namespace ui
