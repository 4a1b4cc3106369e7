// Passes each connection made to it on to a database server, message by message:
//   pg_relay HOST PORT
// Prints the port it listens on (on 127.0.0.1), then relays until it is killed. A test stops it
// (kill -STOP) to give its client a server that takes what is sent and answers nothing, as
// when the server's host hangs, and lets it go on (kill -CONT) as when the host comes back.
// Connections made while it is stopped wait in its queue (as many as the system lets a queue
// hold); when it goes on it takes them all at once and passes on those whose client still
// waits: one that gave up would only have the server start a session for nobody, ahead of the
// client that is there.
//
// A line on its input sets what becomes of the next COMMIT that ends a save (a transaction that
// asked for the department's locks), on whichever connection it comes; the relay answers "ok":
//   hold         COMMIT goes on to the server; nothing the server sends after it reaches the
//                client ("held" is printed when the server's answer came)
//   drop-after   COMMIT goes on; when the server's answer comes, the link is dropped on both
//                sides without passing it on ("dropped")
//   drop-before  COMMIT and what follows it are not passed on; the client's link is dropped,
//                and the server's stays open, as a link that died between the two without the
//                server noticing ("dropped")
//   pass         the next COMMIT goes on as any message does
// Each applies once; after it the relay passes every COMMIT on again.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

enum class Mode { Pass, Hold, DropAfter, DropBefore };

// One side's bytes on their way to the other; a side that ended its sending has the other's
// sending ended in turn, and the pair goes when both have.
struct Pair {
  int fd[2];  // the client's, the server's
  bool ended[2] = {false, false};
  // What the client sent and was not yet passed on: a message goes once it is whole.
  std::string fromClient;
  bool started = false;  // past the start-up message: each message begins with its type letter
  bool inSave = false;   // a save's locks were asked for since the last COMMIT or ROLLBACK
  Mode after = Mode::Pass;  // what becomes of what the server sends after a save's COMMIT
  bool clientGone = false;  // the client's link was dropped
};

int connectTo(const char* host, const char* port) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host, port, &hints, &found) != 0) return -1;
  int fd = -1;
  for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
    fd = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
    if (fd >= 0 && connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
      close(fd);
      fd = -1;
    }
  }
  freeaddrinfo(found);
  return fd;
}

bool sendAll(int fd, const char* data, size_t n) {
  while (n > 0) {
    const ssize_t sent = send(fd, data, n, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    data += sent;
    n -= size_t(sent);
  }
  return true;
}

uint32_t bigEndian(const std::string& b, size_t at) {
  return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
         uint32_t(uint8_t(b[at + 3]));
}

void say(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

// The SQL text a message of the client carries: a simple query's, or a statement's to parse.
std::string queryOf(const std::string& m) {
  const char type = m[0];
  size_t at = 5;
  if (type == 'P') at = m.find('\0', at) + 1;  // past the statement's name
  else if (type != 'Q') return {};
  if (at == 0 || at >= m.size()) return {};
  const size_t end = m.find('\0', at);
  std::string q = m.substr(at, end == std::string::npos ? std::string::npos : end - at);
  while (!q.empty() && std::isspace(uint8_t(q.back()))) q.pop_back();
  size_t first = 0;
  while (first < q.size() && std::isspace(uint8_t(q[first]))) ++first;
  q.erase(0, first);
  for (char& c : q) c = char(std::toupper(uint8_t(c)));
  return q;
}

// Drops the client's link: it reads its end at once.
void dropClient(Pair& p) {
  shutdown(p.fd[0], SHUT_RDWR);
  p.ended[0] = true;
  p.clientGone = true;
}

// Passes on the client's whole messages, doing with a save's COMMIT what `armed` says.
// False when the server's side broke.
bool passMessages(Pair& p, Mode& armed) {
  std::string& b = p.fromClient;
  size_t done = 0;
  bool ok = true;
  while (ok && !p.clientGone) {
    size_t length = 0;
    if (!p.started) {
      // Start-up: a length and a code, no type letter (an encryption request, a cancellation,
      // then the start-up message of protocol 3).
      if (b.size() - done < 8) break;
      length = bigEndian(b, done);
      if (b.size() - done < length) break;
      if (bigEndian(b, done + 4) >> 16 == 3) p.started = true;
    } else {
      if (b.size() - done < 5) break;
      length = 1 + size_t(bigEndian(b, done + 1));
      if (b.size() - done < length) break;
      const std::string query = queryOf(b.substr(done, length));
      if (query.find("PG_ADVISORY_XACT_LOCK(") != std::string::npos) p.inSave = true;
      const bool commit = query == "COMMIT";
      if (commit && p.inSave && armed != Mode::Pass) {
        const Mode mode = armed;
        armed = Mode::Pass;
        if (mode == Mode::DropBefore) {
          dropClient(p);
          say("dropped");
          break;
        }
        p.after = mode;
      }
      if (commit || query.rfind("ROLLBACK", 0) == 0) p.inSave = false;
    }
    ok = sendAll(p.fd[1], b.data() + done, length);
    done += length;
  }
  b.erase(0, p.clientGone ? b.size() : done);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pg_relay HOST PORT\n");
    return 2;
  }
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof at;
  if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || listen(listener, SOMAXCONN) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&at), &len) != 0) {
    std::perror("pg_relay");
    return 1;
  }
  fcntl(listener, F_SETFL, fcntl(listener, F_GETFL) | O_NONBLOCK);
  std::printf("%d\n", ntohs(at.sin_port));
  std::fflush(stdout);

  std::vector<Pair> pairs;
  std::vector<pollfd> fds;
  char buffer[65536];
  Mode armed = Mode::Pass;
  bool input = true;  // the input is still open
  std::string line;
  for (;;) {
    fds.assign(1, pollfd{listener, POLLIN, 0});
    fds.push_back(pollfd{input ? 0 : -1, POLLIN, 0});
    for (const Pair& p : pairs)
      for (int side = 0; side < 2; ++side) fds.push_back(pollfd{p.fd[side], short(p.ended[side] ? 0 : POLLIN), 0});
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      std::perror("pg_relay");
      return 1;
    }
    if (fds[1].revents & (POLLIN | POLLHUP)) {
      const ssize_t n = read(0, buffer, sizeof buffer);
      if (n <= 0 && !(n < 0 && errno == EINTR)) input = false;
      for (ssize_t i = 0; i < n; ++i) {
        if (buffer[i] != '\n') {
          line += buffer[i];
          continue;
        }
        if (line == "hold") armed = Mode::Hold;
        else if (line == "drop-after") armed = Mode::DropAfter;
        else if (line == "drop-before") armed = Mode::DropBefore;
        else armed = Mode::Pass;
        line.clear();
        say("ok");
      }
    }
    for (size_t i = 0; i < pairs.size(); ++i) {
      Pair& p = pairs[i];
      for (int side = 0; side < 2; ++side) {
        if (p.ended[side] || !(fds[2 + 2 * i + size_t(side)].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        const ssize_t n = recv(p.fd[side], buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n > 0 && side == 0) {
          p.fromClient.append(buffer, size_t(n));
          if (passMessages(p, armed)) continue;
        } else if (n > 0 && (p.clientGone || p.after == Mode::Hold)) {
          // Held, or for a client that is gone.
          if (p.after == Mode::Hold) {
            p.after = Mode::Pass;
            p.clientGone = true;  // nothing more reaches it
            say("held");
          }
          continue;
        } else if (n > 0 && p.after == Mode::DropAfter) {
          // The server answered COMMIT: the link dies before the answer reaches the client.
          p.after = Mode::Pass;
          dropClient(p);
          shutdown(p.fd[1], SHUT_WR);
          say("dropped");
          continue;
        } else if (n > 0 && sendAll(p.fd[0], buffer, size_t(n))) {
          continue;
        }
        // This side is done sending (or the pair broke): the other side hears the end of it.
        p.ended[side] = true;
        shutdown(p.fd[1 - side], SHUT_WR);
        if (n < 0) p.ended[0] = p.ended[1] = true;
      }
    }
    for (size_t i = pairs.size(); i-- > 0;)
      if (pairs[i].ended[0] && pairs[i].ended[1]) {
        close(pairs[i].fd[0]);
        close(pairs[i].fd[1]);
        pairs.erase(pairs.begin() + long(i));
      }
    if (!(fds[0].revents & POLLIN)) continue;
    for (;;) {
      const int client = accept(listener, nullptr, nullptr);
      if (client < 0) break;  // none left waiting
      pollfd gone{client, POLLRDHUP, 0};
      if (poll(&gone, 1, 0) > 0) {
        close(client);
        continue;
      }
      const int server = connectTo(argv[1], argv[2]);
      if (server < 0) {
        close(client);
        continue;
      }
      pairs.push_back(Pair{{client, server}});
    }
  }
}
