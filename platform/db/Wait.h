#pragma once
#include <QString>
#include <QVector>
#include <atomic>

#include "platform/db/DbError.h"

namespace db {

// A descriptor that a wait watches, and what it waits for on it (poll's POLLIN, POLLOUT).
struct WaitFd {
  int fd = -1;
  short events = 0;
};

// How a wait ended.
enum class Waited { Ready, TimeUp, Ended };

// Waits until one of `fds` is ready, `ms` milliseconds have passed, or the user ended the wait
// (endWait). On the thread of the application's event loop, once the wait has lasted a moment
// (an answer that comes at once is taken without it; a nap runs it throughout), the loop runs
// meanwhile: the windows paint and the timers tick, and what the user types or clicks waits
// until a window takes it (setWaitTakesInput). There a wait may also come back early with
// nothing ready (Ready): the caller looks for itself and waits again. On any other thread the
// thread sleeps (behind the windows, no longer than its work lasts: BackgroundWaits), and so
// does the loop's once the application is told to quit.
Waited waitFor(const QVector<WaitFd>& fds, qint64 ms);
inline Waited nap(qint64 ms) { return waitFor({}, ms); }

// The waits of a thread that works behind the windows (the main window's checks, on a
// connection of their own): they tell no lock-wait notifier and hold up nothing of the
// windows' thread. Made by the thread that owns the work; the working thread marks itself with
// a Scope while it runs. end(), from any thread, ends the wait going on there and every later
// one: they give Ended at once (at shut-down, or when another user logs in).
class BackgroundWaits {
 public:
  BackgroundWaits();
  ~BackgroundWaits();
  BackgroundWaits(const BackgroundWaits&) = delete;
  BackgroundWaits& operator=(const BackgroundWaits&) = delete;
  void end();
  bool ended() const { return ended_; }
  // What a wait watches besides its own descriptors: readable once end() was called.
  int fd() const { return fds_[0]; }

  // Makes the calling thread's waits, while it lives, those of `waits`.
  class Scope {
   public:
    explicit Scope(BackgroundWaits& waits);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    BackgroundWaits* outer_;
  };

 private:
  int fds_[2] = {-1, -1};
  std::atomic<bool> ended_{false};
};
// Whether the calling thread works behind the windows (a BackgroundWaits::Scope stands on it).
bool behindTheWindows();

// Whether the event loop runs inside a wait now: nothing that runs in it may start a
// statement, as the connection that waits is in the middle of one.
bool waitGoingOn();
// Refuses a statement begun while a wait goes on (by a timer or another event of the wait's
// loop): it throws Busy, and nothing reaches the connection that waits.
void refuseWhileWaiting(const QString& shown);
// Ends the wait going on: it gives Ended (the waiting window's button).
void endWait();
// Whether a window takes the user's input while a wait goes on (the waiting window, modal over
// the others): until one does, input waits for the wait to end.
void setWaitTakesInput(bool taken);

// A statement begun while another one waited: it was not run.
class Busy : public DbError {
 public:
  explicit Busy(const QString& statement = {})
      : DbError(QStringLiteral("The database is still busy with a statement that waits: nothing was done. Try again once "
                               "it is over."),
                statement) {}
};

// A statement whose wait the user ended: it was not finished, and a save it belonged to is
// rolled back whole.
class WaitEnded : public DbError {
 public:
  explicit WaitEnded(bool inSave, const QString& statement = {}) : DbError(text(inSave), statement) {}
  static QString text(bool inSave) {
    return inSave ? QStringLiteral("The wait was stopped. The whole save was rolled back: nothing of it was kept. Do it "
                                   "again when the database answers.")
                  : QStringLiteral("The wait was stopped: what was being done was not finished. Do it again when the "
                                   "database answers.");
  }
};

}  // namespace db
