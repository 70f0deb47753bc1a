#pragma once
// A TCP proxy on 127.0.0.1 in front of the temporary PostgreSQL's Unix socket that can lose one
// answer: armed with a marker, it passes on the first bytes from a client that hold the marker
// (a statement's parameters), then drops what the database answers and closes both sides. The
// statement ran and may have committed; the store only sees its connection break.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wf_test {

class CuttingProxy {
 public:
  explicit CuttingProxy(std::string unixSocket) : target_(std::move(unixSocket)) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_, 16) != 0) return;
    socklen_t len = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    accepter_ = std::thread([this] { Accept(); });
  }
  ~CuttingProxy() {
    stop_ = true;
    ::shutdown(listen_, SHUT_RDWR);
    if (accepter_.joinable()) accepter_.join();
    ::close(listen_);
    for (auto& t : pipes_) t.join();
  }
  int port() const { return port_; }
  // The next client bytes holding `marker` get no answer: the connection is cut instead.
  void CutAfter(std::string marker) {
    std::lock_guard lock(mu_);
    marker_ = std::move(marker);
  }
  int cuts() const { return cuts_; }

 private:
  void Accept() {
    for (;;) {
      int client = ::accept(listen_, nullptr, nullptr);
      if (client < 0 || stop_) {
        if (client >= 0) ::close(client);
        return;
      }
      int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un addr{};
      addr.sun_family = AF_UNIX;
      target_.copy(addr.sun_path, sizeof addr.sun_path - 1);
      if (::connect(server, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(server);
        ::close(client);
        continue;
      }
      pipes_.emplace_back([this, client, server] { Pipe(client, server); });
    }
  }
  // Both directions of one connection, until either side closes or the cut.
  void Pipe(int client, int server) {
    bool cutNext = false;
    char buf[65536];
    while (!stop_) {
      pollfd p[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
      if (::poll(p, 2, 100) < 0) break;
      if (p[0].revents) {
        ssize_t n = ::read(client, buf, sizeof buf);
        if (n <= 0) break;
        {
          std::lock_guard lock(mu_);
          if (!marker_.empty() && std::string(buf, static_cast<std::size_t>(n)).find(marker_) != std::string::npos) {
            marker_.clear();
            cutNext = true;
          }
        }
        if (::send(server, buf, static_cast<std::size_t>(n), MSG_NOSIGNAL) != n) break;
      }
      if (p[1].revents) {
        ssize_t n = ::read(server, buf, sizeof buf);
        if (n <= 0) break;
        if (cutNext) {
          ++cuts_;
          break;  // the answer is lost
        }
        if (::send(client, buf, static_cast<std::size_t>(n), MSG_NOSIGNAL) != n) break;
      }
    }
    ::close(client);
    ::close(server);
  }

  std::string target_;
  int listen_ = -1, port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> cuts_{0};
  std::mutex mu_;
  std::string marker_;
  std::thread accepter_;
  std::vector<std::thread> pipes_;  // touched by the accepting thread only, then by the destructor
};

}  // namespace wf_test
