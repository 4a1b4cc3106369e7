#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/db/Connection.h"
#include "platform/db/Wait.h"

class QThread;

namespace db {

// Work that runs behind the windows on a connection of its own, on a thread of its own: the
// jobs run there one after the other, and wait there while the database does not answer
// (BackgroundWaits: no lock-wait notifier is told), so that the windows and the user's own
// statements go on untouched. The connection is opened by `open` on that thread when a job
// first asks for it, and again after it could not be opened. Going, the object ends the wait
// going on, drops the jobs not yet begun, closes the connection and ends the thread.
class ConnectionThread {
 public:
  // A job asks for the connection through `connection`, which opens it when needed and throws
  // the DbError of a failed opening.
  using Job = std::function<void(const std::function<Connection&()>& connection)>;
  explicit ConnectionThread(Connection::Opener open);
  ~ConnectionThread();
  ConnectionThread(const ConnectionThread&) = delete;
  ConnectionThread& operator=(const ConnectionThread&) = delete;

  // Runs `job` on the thread after the jobs posted before it.
  void post(Job job);

 private:
  void run();
  Connection& connection();

  Connection::Opener open_;
  BackgroundWaits waits_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool quit_ = false;
  // Only the thread touches the connection.
  std::shared_ptr<Connection> conn_;
  std::unique_ptr<QThread> thread_;
};

}  // namespace db
