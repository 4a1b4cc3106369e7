/*
 * Runs posted jobs one at a time on a thread that owns its own connection: post() queues a job
 * under the mutex and wakes the thread, run() takes jobs from the front and hands each a getter
 * that opens the connection lazily, and the destructor sets quit, drops queued jobs, ends any
 * database wait and joins the thread.
 */
#include "platform/db/ConnectionThread.h"

#include <QThread>

namespace db {

ConnectionThread::ConnectionThread(Connection::Opener open) : open_(std::move(open)) {
  thread_.reset(QThread::create([this] { run(); }));
  thread_->setObjectName(QStringLiteral("ConnectionThread"));
  thread_->start();
}

ConnectionThread::~ConnectionThread() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
    jobs_.clear();
  }
  // Ending the wait before the join lets a job stuck waiting on the database return, so wait()
  // does not hang.
  waits_.end();
  wake_.notify_all();
  thread_->wait();
}

void ConnectionThread::post(Job job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (quit_) return;
    jobs_.push_back(std::move(job));
  }
  wake_.notify_all();
}

Connection& ConnectionThread::connection() {
  // A closed connection is dropped and reopened; if open_ throws, conn_ stays empty and the next
  // job tries again.
  if (!conn_ || conn_->state() == Connection::Closed) {
    conn_.reset();
    if (!open_) throw DbError(QStringLiteral("Not connected to the database"));
    conn_ = open_();
  }
  return *conn_;
}

void ConnectionThread::run() {
  const BackgroundWaits::Scope behind(waits_);
  const std::function<Connection&()> connection = [this]() -> Connection& { return this->connection(); };
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Quit wins over queued jobs, which the destructor has already cleared.
      wake_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
      if (quit_) break;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // A job tells its own failures; one that escapes it leaves the thread working on.
    try {
      job(connection);
    } catch (...) {
    }
  }
  // The connection is closed by the thread that used it.
  if (conn_) {
    try {
      conn_->close();
    } catch (...) {
    }
    conn_.reset();
  }
}

}  // namespace db
