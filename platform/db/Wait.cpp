#include "platform/db/Wait.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <utility>
#include <vector>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

namespace db {
namespace {

// How long a wait keeps the event loop still before it lets it run.
constexpr qint64 kQuietMs = 50;

// The waits of the application's thread (only that one runs an event loop in its waits).
struct Waits {
  int depth = 0;
  QEventLoop* loop = nullptr;  // the innermost wait's
  bool ended = false;
  bool inputTaken = false;
};
Waits& waits() {
  static Waits w;
  return w;
}

// The background waits of the calling thread, when it works behind the windows.
thread_local BackgroundWaits* background = nullptr;

bool onLoopThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread() && QAbstractEventDispatcher::instance();
}

Waited sleepFor(const QVector<WaitFd>& fds, qint64 ms) {
  BackgroundWaits* const bg = background;
  if (bg && bg->ended()) return Waited::Ended;
  std::vector<pollfd> p;
  for (const WaitFd& f : fds)
    if (f.fd >= 0) p.push_back(pollfd{f.fd, f.events, 0});
  // A wait behind the windows also watches for its end.
  if (bg) p.push_back(pollfd{bg->fd(), POLLIN, 0});
  const int rc = ::poll(p.data(), p.size(), int(qBound<qint64>(0, ms, qint64(1) << 30)));
  if (bg && bg->ended()) return Waited::Ended;
  if (rc < 0 && errno == EINTR) return Waited::Ready;
  return rc == 0 ? Waited::TimeUp : Waited::Ready;
}

}  // namespace

Waited waitFor(const QVector<WaitFd>& fds, qint64 ms) {
  if (!onLoopThread()) return sleepFor(fds, ms);
  // An answer that comes at once (nearly every one) is taken without running the event loop:
  // nothing else runs in the middle of a statement that did not wait. (A nap is a lock's wait
  // already: it lets the loop run throughout.)
  if (!fds.isEmpty()) {
    const qint64 quiet = qMin(ms, kQuietMs);
    const Waited first = sleepFor(fds, quiet);
    if (first != Waited::TimeUp || ms <= quiet) return first;
    ms -= quiet;
  }
  Waits& w = waits();
  QEventLoop loop;
  bool ready = false, timeUp = false;
  std::vector<std::unique_ptr<QSocketNotifier>> notifiers;
  const auto watch = [&](int fd, QSocketNotifier::Type type) {
    auto n = std::make_unique<QSocketNotifier>(qintptr(fd), type);
    QObject::connect(n.get(), &QSocketNotifier::activated, &loop, [&] {
      ready = true;
      loop.quit();
    });
    notifiers.push_back(std::move(n));
  };
  for (const WaitFd& f : fds) {
    if (f.fd < 0) continue;
    if (f.events & POLLIN) watch(f.fd, QSocketNotifier::Read);
    if (f.events & POLLOUT) watch(f.fd, QSocketNotifier::Write);
  }
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
    timeUp = true;
    loop.quit();
  });
  timer.start(int(qBound<qint64>(0, ms, qint64(1) << 30)));
  QEventLoop* outer = std::exchange(w.loop, &loop);
  ++w.depth;
  // Until a window takes it, what the user types or clicks waits: it must not start anything
  // on the connection that waits.
  const int ran = loop.exec(w.inputTaken ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  --w.depth;
  w.loop = outer;
  // Once the application is told to quit, no event loop runs any more (each ends at once): the
  // wait sleeps then, as on another thread, rather than come back at once to be waited again.
  if (ran < 0) return sleepFor(fds, ms);
  if (std::exchange(w.ended, false)) return Waited::Ended;
  if (timeUp && !ready) return Waited::TimeUp;
  return Waited::Ready;
}

BackgroundWaits::BackgroundWaits() {
  if (::pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
  for (int fd : fds_)
    if (fd >= 0) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

BackgroundWaits::~BackgroundWaits() {
  for (int fd : fds_)
    if (fd >= 0) ::close(fd);
}

void BackgroundWaits::end() {
  if (ended_.exchange(true)) return;
  // Wakes the wait going on; the byte stays, so every later one wakes at once too.
  if (fds_[1] >= 0) {
    const char byte = 1;
    while (::write(fds_[1], &byte, 1) < 0 && errno == EINTR) {
    }
  }
}

BackgroundWaits::Scope::Scope(BackgroundWaits& waits) : outer_(std::exchange(background, &waits)) {}

BackgroundWaits::Scope::~Scope() { background = outer_; }

bool behindTheWindows() { return background != nullptr; }

bool waitGoingOn() { return onLoopThread() && waits().depth > 0; }

void refuseWhileWaiting(const QString& shown) {
  if (waitGoingOn()) throw Busy(shown);
}

void endWait() {
  Waits& w = waits();
  if (!w.loop) return;
  w.ended = true;
  w.loop->quit();
}

void setWaitTakesInput(bool taken) {
  Waits& w = waits();
  if (w.inputTaken == taken) return;
  w.inputTaken = taken;
  // The wait going on looks again, taking input or not from now on.
  if (w.loop) w.loop->quit();
}

}  // namespace db
