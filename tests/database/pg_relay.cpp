// Passes each connection made to it on to a database server, byte for byte:
//   pg_relay HOST PORT
// Prints the port it listens on (on 127.0.0.1), then relays until it is killed. A test stops it
// (kill -STOP) to give its client a server that takes what is sent and answers nothing, as
// when the server's host hangs, and lets it go on (kill -CONT) as when the host comes back.
// Connections made while it is stopped wait in its queue (as many as the system lets a queue
// hold); when it goes on it takes them all at once and passes on those whose client still
// waits: one that gave up would only have the server start a session for nobody, ahead of the
// client that is there.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace {

// One side's bytes on their way to the other; a side that ended its sending has the other's
// sending ended in turn, and the pair goes when both have.
struct Pair {
  int fd[2];
  bool ended[2] = {false, false};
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

bool sendAll(int fd, const char* data, ssize_t n) {
  while (n > 0) {
    const ssize_t sent = send(fd, data, size_t(n), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    data += sent;
    n -= sent;
  }
  return true;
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
  for (;;) {
    fds.assign(1, pollfd{listener, POLLIN, 0});
    for (const Pair& p : pairs)
      for (int side = 0; side < 2; ++side) fds.push_back(pollfd{p.fd[side], short(p.ended[side] ? 0 : POLLIN), 0});
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      std::perror("pg_relay");
      return 1;
    }
    for (size_t i = 0; i < pairs.size(); ++i) {
      Pair& p = pairs[i];
      for (int side = 0; side < 2; ++side) {
        if (p.ended[side] || !(fds[1 + 2 * i + size_t(side)].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        const ssize_t n = recv(p.fd[side], buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n > 0 && sendAll(p.fd[1 - side], buffer, n)) continue;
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
