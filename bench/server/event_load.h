#pragma once
// A load generator on event loops: a few threads drive many kept-alive HTTP/1.1 connections
// with epoll, so the generator's own threads do not crowd the cores the server needs (a
// thread per connection, 1,000 of them, does). Each connection sends its next GET when it is
// due (open loop at `perConnection` requests a second, as phones do; the latency counts from
// the moment the request was due, so a server that falls behind shows it) or, with a rate of
// 0, as soon as the answer to the last one is in (closed loop).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <functional>
#include <queue>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace wf_bench {

struct LoadResult {
  int connections = 0;
  double perSecond = 0, p50 = 0, p99 = 0, max = 0;
  long requests = 0, errors = 0;
};

struct EventLoad {
  std::vector<int> ports;          // connection i goes to ports[i % size]
  int connections = 1;
  double perConnection = 0;        // requests a second per connection; 0: closed loop
  int loops = 2;                   // generator threads
  double seconds = 3;
  // First the connections open and the first requests go out, not counted: a thousand
  // connections opened at once to nginx wait for their accepts, which no player meets twice.
  double warmupSeconds = 1;
  long maxRequests = 2'000'000;
  std::function<std::string(std::mt19937&)> target;  // path and query
};

namespace detail {

using Clock = std::chrono::steady_clock;

inline int Connect(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  int one = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 && errno != EINPROGRESS) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The length of the first whole answer in `in` and its status, or 0 while it is not whole.
inline std::size_t WholeAnswer(const std::string& in, int& status) {
  const auto head = in.find("\r\n\r\n");
  if (head == std::string::npos) return 0;
  status = in.size() > 12 ? std::atoi(in.c_str() + 9) : 0;
  std::size_t length = 0;
  for (std::size_t at = in.find("\r\n"); at < head; at = in.find("\r\n", at + 2)) {
    static const char kName[] = "content-length:";
    if (at + 2 + sizeof kName - 1 > in.size()) break;
    if (strncasecmp(in.c_str() + at + 2, kName, sizeof kName - 1) == 0) {
      length = std::strtoull(in.c_str() + at + 2 + sizeof kName - 1, nullptr, 10);
      break;
    }
  }
  return in.size() >= head + 4 + length ? head + 4 + length : 0;
}

struct Conn {
  int fd = -1, port = 0;
  bool busy = false;  // a request is out
  Clock::time_point due, started;
  std::string in, out;
  std::mt19937 rng;
};

struct Loop {
  std::vector<Conn> conns;
  std::vector<float> latencies;  // ms
  long errors = 0;
};

inline void RunLoop(const EventLoad& load, Loop& loop, Clock::time_point start, Clock::time_point counted,
                    Clock::time_point end, std::atomic<long>& total) {
  const int ep = ::epoll_create1(0);
  const auto interval = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(load.perConnection > 0 ? 1.0 / load.perConnection : 0));
  using Due = std::pair<Clock::time_point, std::size_t>;
  std::priority_queue<Due, std::vector<Due>, std::greater<>> dues;
  auto open = [&](std::size_t i) {
    Conn& c = loop.conns[i];
    if (c.fd >= 0) {
      ::epoll_ctl(ep, EPOLL_CTL_DEL, c.fd, nullptr);
      ::close(c.fd);
    }
    c.fd = Connect(c.port);
    c.in.clear();
    c.out.clear();
    c.busy = false;
    if (c.fd < 0) return;
    epoll_event e{};
    e.events = EPOLLIN;
    e.data.u64 = i;
    ::epoll_ctl(ep, EPOLL_CTL_ADD, c.fd, &e);
  };
  auto send = [&](std::size_t i) {
    Conn& c = loop.conns[i];
    if (c.fd < 0) open(i);
    if (c.fd < 0) {
      ++loop.errors;
      return;
    }
    c.out = "GET " + load.target(c.rng) + " HTTP/1.1\r\nHost: game\r\n\r\n";
    c.started = load.perConnection > 0 ? c.due : Clock::now();
    c.busy = true;
    ssize_t n = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
    if (n > 0) c.out.erase(0, static_cast<std::size_t>(n));
    if (!c.out.empty()) {  // the rest when the socket takes it (or the connection is still opening)
      epoll_event e{};
      e.events = EPOLLIN | EPOLLOUT;
      e.data.u64 = i;
      ::epoll_ctl(ep, EPOLL_CTL_MOD, c.fd, &e);
    }
  };
  for (std::size_t i = 0; i < loop.conns.size(); ++i) {
    open(i);
    // The first requests spread over one interval.
    loop.conns[i].due = start + interval * static_cast<long>(i % 997) / 997;
    if (load.perConnection > 0) dues.push({loop.conns[i].due, i});
    else send(i);
  }
  std::vector<epoll_event> events(256);
  char buf[65536];
  while (Clock::now() < end && total.load(std::memory_order_relaxed) < load.maxRequests) {
    auto now = Clock::now();
    while (!dues.empty() && dues.top().first <= now) {
      const std::size_t i = dues.top().second;
      dues.pop();
      send(i);
    }
    auto wake = dues.empty() ? now + std::chrono::milliseconds(50) : dues.top().first;
    wake = std::min(wake, end);
    const auto wait = std::max<Clock::duration>(Clock::duration::zero(), wake - now);
    timespec ts{static_cast<time_t>(std::chrono::duration_cast<std::chrono::seconds>(wait).count()),
                static_cast<long>((wait % std::chrono::seconds(1)) / std::chrono::nanoseconds(1))};
    const int n = ::epoll_pwait2(ep, events.data(), static_cast<int>(events.size()), &ts, nullptr);
    for (int k = 0; k < n; ++k) {
      const std::size_t i = events[static_cast<std::size_t>(k)].data.u64;
      Conn& c = loop.conns[i];
      if (events[static_cast<std::size_t>(k)].events & EPOLLOUT) {
        if (!c.out.empty()) {
          ssize_t w = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
          if (w > 0) c.out.erase(0, static_cast<std::size_t>(w));
        }
        if (c.out.empty()) {
          epoll_event e{};
          e.events = EPOLLIN;
          e.data.u64 = i;
          ::epoll_ctl(ep, EPOLL_CTL_MOD, c.fd, &e);
        }
      }
      if (!(events[static_cast<std::size_t>(k)].events & (EPOLLIN | EPOLLHUP | EPOLLERR))) continue;
      bool closed = false;
      for (;;) {
        ssize_t r = ::recv(c.fd, buf, sizeof buf, 0);
        if (r > 0) {
          c.in.append(buf, static_cast<std::size_t>(r));
          continue;
        }
        if (r == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) closed = true;
        break;
      }
      int status = 0;
      if (std::size_t whole = WholeAnswer(c.in, status); whole > 0 && c.busy) {
        c.in.erase(0, whole);
        c.busy = false;
        const auto t1 = Clock::now();
        if (c.started >= counted) {
          loop.latencies.push_back(std::chrono::duration<float, std::milli>(t1 - c.started).count());
          if (status != 200) ++loop.errors;
          total.fetch_add(1, std::memory_order_relaxed);
        }
        if (load.perConnection > 0) {
          c.due += interval;
          dues.push({c.due, i});
        } else {
          send(i);
        }
      }
      if (closed) {
        if (c.busy) {  // an answer cut off counts as an error, and the request as late
          if (c.started >= counted) {
            ++loop.errors;
            loop.latencies.push_back(std::chrono::duration<float, std::milli>(Clock::now() - c.started).count());
            total.fetch_add(1, std::memory_order_relaxed);
          }
          c.due += interval;
        }
        open(i);
        if (load.perConnection > 0) dues.push({std::max(c.due, Clock::now()), i});
        else send(i);
      }
    }
  }
  for (auto& c : loop.conns)
    if (c.fd >= 0) ::close(c.fd);
  ::close(ep);
}

}  // namespace detail

inline LoadResult Measure(const EventLoad& load) {
  using detail::Clock;
  const int loops = std::max(1, std::min(load.loops, load.connections));
  std::vector<detail::Loop> parts(static_cast<std::size_t>(loops));
  for (int i = 0; i < load.connections; ++i) {
    detail::Conn c;
    c.port = load.ports[static_cast<std::size_t>(i) % load.ports.size()];
    c.rng.seed(static_cast<unsigned>(i) * 7919u + 1);
    parts[static_cast<std::size_t>(i % loops)].conns.push_back(std::move(c));
  }
  std::atomic<long> total{0};
  auto span = [](double s) { return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s)); };
  const auto start = Clock::now();
  const auto counted = start + span(load.warmupSeconds);
  const auto end = counted + span(load.seconds);
  std::vector<std::thread> threads;
  for (auto& p : parts) threads.emplace_back([&, pp = &p] { detail::RunLoop(load, *pp, start, counted, end, total); });
  for (auto& t : threads) t.join();
  const double elapsed = std::chrono::duration<double>(Clock::now() - counted).count();
  std::vector<float> all;
  LoadResult r;
  r.connections = load.connections;
  for (auto& p : parts) {
    all.insert(all.end(), p.latencies.begin(), p.latencies.end());
    r.errors += p.errors;
  }
  std::sort(all.begin(), all.end());
  r.requests = static_cast<long>(all.size());
  r.perSecond = static_cast<double>(all.size()) / elapsed;
  if (!all.empty()) {
    r.p50 = all[all.size() / 2];
    r.p99 = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    r.max = all.back();
  }
  return r;
}

}  // namespace wf_bench
