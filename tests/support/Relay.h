#pragma once
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QProcess>
#include <QString>
#include <QThread>
#include <atomic>
#include <csignal>
#include <thread>

#include "platform/db/PgConnection.h"

namespace testing_support {

// The test's own relay between a connection and the test server (pg_relay): stopped, it takes
// what the connection sends and answers nothing, as a server whose host hangs; armed, it holds
// back or drops what passes at the COMMIT of the next save.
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
  // after `connectTimeout` seconds: a test waits that long for a log-on the stopped relay
  // never answers, and a log-on after it goes on again has no longer than that, on a server
  // that other test programs keep busy.
  QString through(const QString& conninfo, int connectTimeout = 5) const {
    // The messages go in the clear: the relay reads them.
    return conninfo + QStringLiteral(" host=127.0.0.1 port=") + port_ +
           QStringLiteral(" connect_timeout=%1 sslmode=disable gssencmode=disable").arg(connectTimeout);
  }
  // What the relay does at the COMMIT of the next save, on any connection through it (pg_relay:
  // "hold", "drop-after", "drop-before", "pass"); false when it did not take it.
  bool arm(const char* mode) {
    heard_.clear();
    p_.write(QByteArray(mode) + '\n');
    for (int i = 0; i < 30 && !heard(QStringLiteral("ok")); ++i) p_.waitForReadyRead(1000);
    return heard(QStringLiteral("ok"));
  }
  // Whether the relay said `event` ("held": it holds the server's answer to COMMIT; "dropped":
  // it dropped the link) since it was armed, from what it printed so far; waits for nothing.
  bool heard(const QString& event) {
    while (p_.canReadLine()) heard_ << QString::fromUtf8(p_.readLine().trimmed());
    return heard_.contains(event);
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
  // Lets the relay go on, and waits until it passes connections on again: it has taken those
  // made while it was stopped by then, and the next log-on through it meets a relay at work.
  void resume() {
    const bool stopped = stopped_.exchange(false);
    if (watchdog_.joinable()) watchdog_.join();
    if (stopped && !answers()) ADD_FAILURE() << "the relay passes nothing on after it was let go on";
  }
  // Whether a connection through the relay gets the server's answer to the first message of a
  // log-on (the request for an encrypted link, answered with one letter) within 30 seconds.
  bool answers() const {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    at.sin_port = htons(port_.toUShort());
    const unsigned char request[] = {0, 0, 0, 8, 0x04, 0xd2, 0x16, 0x2f};
    char answer = 0;
    pollfd readable{fd, POLLIN, 0};
    const bool answered = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 &&
                          ::send(fd, request, sizeof request, MSG_NOSIGNAL) == ssize_t(sizeof request) &&
                          ::poll(&readable, 1, 30000) == 1 && ::recv(fd, &answer, 1, 0) == 1;
    if (fd >= 0) ::close(fd);
    return answered;
  }

 private:
  QProcess p_;
  QString port_;
  QStringList heard_;
  std::atomic<bool> stopped_{false};
  std::thread watchdog_;
};

}  // namespace testing_support
