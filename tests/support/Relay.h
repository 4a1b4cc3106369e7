#pragma once
#include <libpq-fe.h>

#include <QProcess>
#include <QString>
#include <QThread>
#include <atomic>
#include <csignal>
#include <thread>

#include "platform/db/PgConnection.h"

namespace testing_support {

// The test's own relay between a connection and the test server (pg_relay): stopped, it takes
// what the connection sends and answers nothing, as a server whose host hangs.
class Relay {
 public:
  explicit Relay(db::PgConnection& to) {
    p_.start(QStringLiteral(SONAVEL_TEST_BIN_DIR "/pg_relay"),
             {QString::fromUtf8(PQhost(to.handle())), QString::fromUtf8(PQport(to.handle()))});
    if (p_.waitForReadyRead(30000)) port_ = QString::fromUtf8(p_.readLine().trimmed());
  }
  ~Relay() {
    resume();
    p_.kill();
    p_.waitForFinished();
  }
  bool started() const { return !port_.isEmpty(); }
  // A connection string to the test database through the relay, whose log-on is given up
  // after `connectTimeout` seconds.
  QString through(const QString& conninfo, int connectTimeout = 2) const {
    return conninfo + QStringLiteral(" host=127.0.0.1 port=") + port_ +
           QStringLiteral(" connect_timeout=%1").arg(connectTimeout);
  }
  // Stops the relay; a minute later it goes on by itself, so that a client that would wait for
  // ever fails the test instead of holding it up.
  void stop() {
    ::kill(pid_t(p_.processId()), SIGSTOP);
    stopped_ = true;
    watchdog_ = std::thread([this] {
      for (int i = 0; i < 600 && stopped_; ++i) QThread::msleep(100);
      ::kill(pid_t(p_.processId()), SIGCONT);
    });
  }
  void resume() {
    stopped_ = false;
    if (watchdog_.joinable()) watchdog_.join();
  }

 private:
  QProcess p_;
  QString port_;
  std::atomic<bool> stopped_{false};
  std::thread watchdog_;
};

}  // namespace testing_support
