// Load on the game server, 127.0.0.1 only, bounded in requests and time: "/update" requests
// per second and their latency (median, p99) at rising numbers of concurrent players
// (closed loop: each connection sends its next request when the answer is in), with the
// SQLite store and with PostgreSQL (one, two and four server processes sharing it; the
// generator spreads its connections over the processes as a load balancer would); one process
// on PostgreSQL behind nginx with 1,000 active players while 10,000 idle kept-alive
// connections stay open; and the content file and a picture served per second, directly and
// by nginx. The server processes are the real executable (or another one, --server-bin, to
// compare); PostgreSQL and nginx are private ones from scripts/pg_temp.sh and
// scripts/nginx_temp.sh.
//
//   build/bin/server_load [--quick] [--seconds S] [--levels 1,4,16,...] [--server-bin PATH]
//                         [--only sqlite,files,processes,nginx,idle,goal]
//                         [--setup T/IO/DB/NGINX_WORKERS/UPSTREAM_KEEPALIVE[/nolog][/async][/durable][/prio]]...
//                         [--loops N] [--rate R] [--thread-generator] [--direct]
#include <fcntl.h>
#include <httplib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include "bench/server/event_load.h"
#include "engine/json/json.h"
#include "tests/engine_services/loopback.h"
#include "tests/server/raw_client.h"
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double g_seconds = 3.0;                  // per measurement
std::string g_serverBin = WF_SERVER_BIN;
// The bound is shared by all connections of one Measure call, not given to each. Requests under
// way when it is reached still finish and count, so a result can show slightly more.
const long kMaxRequestsPerLevel = 200000;  // bound per measurement
const int kUsers = 20000;

// The two vectors run in parallel: ports[i] is the port that process pids[i] listens on.
struct Server {
  std::vector<pid_t> pids;
  std::vector<int> ports;
};

// Returns what the command prints, without trailing newlines. An empty string means the command
// could not be started, ended with a non-zero status or printed nothing; main takes it as a failed
// database start.
std::string Run(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) out += buf;
  if (pclose(p) != 0) return {};
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// `settings`: more members of the settings file ("\"io_threads\": 4, ...").
Server StartServers(const std::string& store, const std::string& root, int processes, int threads,
                    const fs::path& work, const std::string& settings = "") {
  Server s;
  for (int i = 0; i < processes; ++i) {
    fs::path portFile = work / ("port" + std::to_string(i));
    fs::remove(portFile);
    // The generator's connections all come from 127.0.0.x: no bound per address here.
    const std::string config = (work / "server.json").string();
    std::ofstream(config) << R"({"connections_per_address": 100000, "max_connections": 100000)"
                          << (settings.empty() ? "" : ", " + settings) << "}";
    const bool ours = g_serverBin == WF_SERVER_BIN;
    pid_t pid = fork();
    if (pid == 0) {
      std::string th = std::to_string(threads);
      std::string pf = portFile.string();
      freopen((work / ("server" + std::to_string(i) + ".log")).c_str(), "w", stderr);
      if (ours)
        execl(g_serverBin.c_str(), g_serverBin.c_str(), "--config", config.c_str(), "--store", store.c_str(), "--root",
              root.c_str(), "serve", "--port", "0", "--threads", th.c_str(), "--port-file", pf.c_str(), (char*)nullptr);
      else
        execl(g_serverBin.c_str(), g_serverBin.c_str(), "--store", store.c_str(), "--root", root.c_str(), "serve",
              "--port", "0", "--threads", th.c_str(), "--port-file", pf.c_str(), (char*)nullptr);
      _exit(127);
    }
    s.pids.push_back(pid);
    for (int k = 0; k < 500 && !fs::exists(portFile); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(portFile);
    int port = 0;
    in >> port;
    if (port <= 0) {
      std::fprintf(stderr, "server %d did not start (see %s)\n", i, (work / "server0.log").c_str());
      std::exit(1);
    }
    s.ports.push_back(port);
  }
  return s;
}

void StopServers(Server& s) {
  // Every process gets its signal before the first wait, so they shut down side by side. Once the
  // waits return, the processes are gone and their files can be reused or deleted.
  for (pid_t p : s.pids) kill(p, SIGTERM);
  for (pid_t p : s.pids) waitpid(p, nullptr, 0);
  s.pids.clear();
}

// Sixteen threads share the registrations through one counter. A failed request leaves its slot
// empty and the slot is dropped at the end, so the result can be shorter than `count`. With a
// count of 0 no request is sent and the list is empty.
std::vector<std::string> RegisterUsers(const Server& s, int count) {
  std::vector<std::string> ids(static_cast<std::size_t>(count));
  std::atomic<int> next{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 16; ++t)
    threads.emplace_back([&, t] {
      httplib::Client c("127.0.0.1", s.ports[static_cast<std::size_t>(t) % s.ports.size()]);
      c.set_keep_alive(true);
      // Each index is handed out once, so the threads write to different elements of `ids` and
      // need no lock.
      for (int i = next++; i < count; i = next++) {
        auto r = c.Get("/register?app_id=com.wordfarer.game&deviceModel=Pixel%207&os=Android%2014&lang=en");
        if (r && r->status == 200) ids[static_cast<std::size_t>(i)] = nlohmann::json::parse(r->body).value("user_id", "");
      }
    });
  for (auto& t : threads) t.join();
  ids.erase(std::remove(ids.begin(), ids.end(), std::string()), ids.end());
  return ids;
}

struct Result {
  int connections = 0;
  double perSecond = 0, p50 = 0, p99 = 0, max = 0;
  long requests = 0, errors = 0;
};

// `connections` closed-loop clients for g_seconds (or until the request bound).
// With `perConnection` > 0 each connection sends at that rate (requests per second, open loop,
// as phones do); the latency then counts from the moment a request was due, so a server that
// falls behind shows it.
template <class MakeTarget>
Result Measure(const Server& s, int connections, MakeTarget makeTarget, bool discardBody = false,
               double perConnection = 0) {
  std::atomic<bool> stop{false};
  std::atomic<long> total{0};
  std::vector<std::vector<float>> lat(static_cast<std::size_t>(connections));
  std::vector<long> errors(static_cast<std::size_t>(connections), 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < connections; ++t)
    threads.emplace_back([&, t] {
      httplib::Client c("127.0.0.1", s.ports[static_cast<std::size_t>(t) % s.ports.size()]);
      c.set_keep_alive(true);
      c.set_tcp_nodelay(true);
      c.set_read_timeout(10, 0);
      std::mt19937 rng(static_cast<unsigned>(t) * 7919u + 1);
      auto& mine = lat[static_cast<std::size_t>(t)];
      mine.reserve(static_cast<std::size_t>(std::min<long>(200000, kMaxRequestsPerLevel / connections + 1000)));
      const auto interval = std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(perConnection > 0 ? 1.0 / perConnection : 0));
      // Spread the connections' first requests over one interval.
      auto due = Clock::now() + interval * (t % 997) / 997;
      while (!stop.load(std::memory_order_relaxed)) {
        std::string target = makeTarget(rng);
        if (perConnection > 0) {
          std::this_thread::sleep_until(due);
          if (stop.load(std::memory_order_relaxed)) break;
        }
        auto t0 = perConnection > 0 ? due : Clock::now();
        due += interval;
        bool ok = false;
        if (discardBody) {
          auto r = c.Get(target.c_str(), [](const char*, size_t) { return true; });
          ok = r && r->status == 200;
        } else {
          auto r = c.Get(target.c_str());
          ok = r && r->status == 200;
        }
        auto t1 = Clock::now();
        if (!ok) ++errors[static_cast<std::size_t>(t)];
        mine.push_back(std::chrono::duration<float, std::milli>(t1 - t0).count());
        if (total.fetch_add(1, std::memory_order_relaxed) + 1 >= kMaxRequestsPerLevel) stop = true;
      }
    });
  auto start = Clock::now();
  while (!stop && std::chrono::duration<double>(Clock::now() - start).count() < g_seconds)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  stop = true;
  for (auto& t : threads) t.join();
  double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  std::vector<float> all;
  Result r;
  r.connections = connections;
  for (std::size_t i = 0; i < lat.size(); ++i) {
    all.insert(all.end(), lat[i].begin(), lat[i].end());
    r.errors += errors[i];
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

double LoadAverage();

void Print(const char* what, const Result& r) {
  std::printf("%-34s conn %3d  %9.0f req/s  p50 %6.2f ms  p99 %7.2f ms  max %7.1f ms  (%ld requests, %ld errors)  load %.1f\n",
              what, r.connections, r.perSecond, r.p50, r.p99, r.max, r.requests, r.errors, LoadAverage());
  std::fflush(stdout);
}

void UpdateCurve(const char* what, const Server& s, const std::vector<std::string>& ids, const std::vector<int>& levels,
                 double perConnection = 0) {
  auto target = [&ids](std::mt19937& rng) {
    const std::string& id = ids[std::uniform_int_distribution<std::size_t>(0, ids.size() - 1)(rng)];
    int coins = std::uniform_int_distribution<int>(0, 5000)(rng);
    int level = std::uniform_int_distribution<int>(1, 2000)(rng);
    return "/update?user_id=" + id + "&coins=" + std::to_string(coins) + "&max_level=" + std::to_string(level) +
           "&focusValue=1&app_version=0.1.0&deviceModel=Pixel%207&os=Android%2014&lang=en";
  };
  for (int c : levels) Print(what, Measure(s, c, target, false, perConnection));
}

// `count` idle kept-alive connections: each asks once, gets its answer, and stays open.
std::vector<std::unique_ptr<wf_test::RawConnection>> OpenIdle(int port, int count) {
  std::vector<std::unique_ptr<wf_test::RawConnection>> idle;
  for (int i = 0; i < count; ++i) {
    // Spread over 127.0.0.2..9, as many phones would be (and as a bound per address allows).
    std::string from = "127.0.0." + std::to_string(2 + i % 8);
    auto c = std::make_unique<wf_test::RawConnection>(port, from.c_str());
    if (!c->ok() || !c->Send("GET /healthz HTTP/1.1\r\nHost: game\r\n\r\n") ||
        wf_test::StatusOf(c->ReadAnswer(10)) != 200)
      break;
    idle.push_back(std::move(c));
  }
  return idle;
}

// How many of them the other side still holds open.
std::size_t StillOpen(std::vector<std::unique_ptr<wf_test::RawConnection>>& idle) {
  std::size_t open = 0;
  for (auto& c : idle) {
    bool closed = false;
    c->ReadUntilClosed(0.0005, &closed);
    if (!closed) ++open;
  }
  return open;
}

std::string StartNginx(const fs::path& dir, int port, int backend, const std::string& root, int workers = 4,
                       int upstreamKeepalive = 0) {
  // The generator is one address: no bound per address here.
  std::string env = "NGINX_WORKERS=" + std::to_string(workers) + " NGINX_PER_ADDRESS=60000 ";
  if (upstreamKeepalive > 0) env += "NGINX_UPSTREAM_KEEPALIVE=" + std::to_string(upstreamKeepalive) + " ";
  return Run(env + "'" WF_SOURCE_DIR "/scripts/nginx_temp.sh' start '" + dir.string() + "' " + std::to_string(port) +
             " " + std::to_string(backend) + " '" + root + "'");
}
void StopNginx(const fs::path& dir) { Run("'" WF_SOURCE_DIR "/scripts/nginx_temp.sh' stop '" + dir.string() + "'"); }

int FreePort() { return wf_test::ClosedPort(); }

// The machine's load average over the last minute (it is shared: say how busy it was).
double LoadAverage() {
  double one = -1;
  std::ifstream("/proc/loadavg") >> one;
  return one;
}

void Print(const char* what, const wf_bench::LoadResult& r) {
  std::printf("%-34s conn %4d  %9.0f req/s  p50 %6.2f ms  p99 %7.2f ms  max %7.1f ms  (%ld requests, %ld errors)  load %.1f\n",
              what, r.connections, r.perSecond, r.p50, r.p99, r.max, r.requests, r.errors, LoadAverage());
  std::fflush(stdout);
}

// CPU time (seconds) used so far by a process and its direct children (nginx's master and
// workers, PostgreSQL's postmaster and backends); 0 for one that is gone.
double CpuSeconds(pid_t root) {
  auto ticks = [](const std::string& statPath, pid_t* parent) -> double {
    // A process may end while it is read: plain reads, no stream that throws.
    const int fd = ::open(statPath.c_str(), O_RDONLY);
    if (fd < 0) return -1;
    char buf[1024];
    const ssize_t n = ::read(fd, buf, sizeof buf - 1);
    ::close(fd);
    if (n <= 0) return -1;
    const std::string text(buf, static_cast<std::size_t>(n));
    const auto close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(text.substr(close + 2));
    std::string state;
    long ppid = 0, skip = 0;
    unsigned long long utime = 0, stime = 0;
    rest >> state >> ppid;
    for (int i = 0; i < 9; ++i) rest >> skip;
    rest >> utime >> stime;
    if (parent) *parent = static_cast<pid_t>(ppid);
    return static_cast<double>(utime + stime);
  };
  double total = 0;
  for (const auto& e : fs::directory_iterator("/proc")) {
    const std::string name = e.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    pid_t parent = 0;
    const double t = ticks(e.path().string() + "/stat", &parent);
    if (t < 0) continue;
    if (std::atoi(name.c_str()) == root || parent == root) total += t;
  }
  return total / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Sets the nice value of a process, every thread of it, and its direct children (and theirs).
void Renice(pid_t root, int value) {
  auto threadsOf = [value](const std::string& pid) {
    std::error_code ec;
    for (const auto& t : fs::directory_iterator("/proc/" + pid + "/task", ec))
      setpriority(PRIO_PROCESS, static_cast<id_t>(std::atoi(t.path().filename().c_str())), value);
  };
  threadsOf(std::to_string(root));
  for (const auto& e : fs::directory_iterator("/proc")) {
    const std::string name = e.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(e.path() / "stat");
    std::string text;
    std::getline(in, text);
    const auto close = text.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(text.substr(close + 2));
    std::string state;
    long ppid = 0;
    rest >> state >> ppid;
    if (ppid == root) threadsOf(name);
  }
}

pid_t PidFromFile(const fs::path& file) {
  std::ifstream in(file);
  long pid = 0;
  in >> pid;
  return static_cast<pid_t>(pid);
}

// Where the cores went during one measurement: the generator (this process), nginx, the
// server and PostgreSQL, in cores (CPU seconds per second).
struct CpuShare {
  pid_t nginx = 0, server = 0, postgres = 0;
  double at = 0, self = 0, ngx = 0, srv = 0, pg = 0;
  void Start() {
    at = Seconds();
    self = CpuSeconds(getpid());
    ngx = CpuSeconds(nginx);
    srv = CpuSeconds(server);
    pg = CpuSeconds(postgres);
  }
  void Print() const {
    const double span = Seconds() - at;
    std::printf("    cores: generator %.1f, nginx %.1f, server %.1f, postgresql %.1f\n",
                (CpuSeconds(getpid()) - self) / span, (CpuSeconds(nginx) - ngx) / span,
                (CpuSeconds(server) - srv) / span, (CpuSeconds(postgres) - pg) / span);
    std::fflush(stdout);
  }
  static double Seconds() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }
};

// How late a thread that asks to wake every millisecond wakes, while a measurement runs: the
// wait for a free core that every hand-off of a request (generator, nginx, server, PostgreSQL
// and back) may meet on a shared machine.
class WakeProbe {
 public:
  WakeProbe() : thread_([this] {
    while (!stop_) {
      const auto due = Clock::now() + std::chrono::milliseconds(1);
      std::this_thread::sleep_until(due);
      late_.push_back(std::chrono::duration<float, std::milli>(Clock::now() - due).count());
    }
  }) {}
  void Print() {
    stop_ = true;
    thread_.join();
    std::sort(late_.begin(), late_.end());
    if (late_.empty()) return;
    std::printf("    wake-ups 1 ms apart came late by: p50 %.2f ms, p99 %.2f ms, max %.1f ms\n", late_[late_.size() / 2],
                late_[late_.size() * 99 / 100], late_.back());
  }

 private:
  std::atomic<bool> stop_{false};
  std::vector<float> late_;
  std::thread thread_;
};

// The server's own duration histogram (/metrics: first byte to answer written), cumulative
// counts by upper bound in ms.
std::vector<std::pair<double, double>> ServerHistogram(int port) {
  std::vector<std::pair<double, double>> out;
  httplib::Client c("127.0.0.1", port);
  auto r = c.Get("/metrics");
  if (!r) return out;
  std::istringstream in(r->body);
  const std::string key = "wordfarer_request_duration_seconds_bucket{le=\"";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(key, 0) != 0) continue;
    const std::string le = line.substr(key.size(), line.find('"', key.size()) - key.size());
    const double bound = le == "+Inf" ? 1e9 : std::atof(le.c_str()) * 1000;
    out.emplace_back(bound, std::atof(line.substr(line.rfind(' ') + 1).c_str()));
  }
  return out;
}

// What share of the answers of a measurement the server itself took at most 1, 5, 10, 25 ms
// over, and the bound its p99 lies under.
void PrintServerShare(const std::vector<std::pair<double, double>>& before,
                      const std::vector<std::pair<double, double>>& after) {
  if (before.size() != after.size() || after.empty()) return;
  const double total = after.back().second - before.back().second;
  if (total <= 0) return;
  std::string text;
  double p99 = 0;
  for (std::size_t i = 0; i < after.size(); ++i) {
    const double share = (after[i].second - before[i].second) / total;
    if (p99 == 0 && share >= 0.99) p99 = after[i].first;
    const double b = after[i].first;
    if (b == 1 || b == 5 || b == 10 || b == 25)
      text += " " + std::to_string(static_cast<int>(share * 1000) / 10.0).substr(0, 4) + "% <= " +
              std::to_string(static_cast<int>(b)) + " ms,";
  }
  std::printf("    the server's own time:%s p99 <= %g ms\n", text.c_str(), p99);
}

// One arrangement of the goal's measurement: the server's worker threads, event loops and
// PostgreSQL connections, nginx's workers and kept-alive upstream connections (per worker),
// whether the access log is on and whether PostgreSQL waits for the disk at each commit.
struct Setup {
  int threads = 64, io = 2, db = 0, nginxWorkers = 4, upstreamKeepalive = 64;
  bool accessLog = true, syncCommit = true, durableProgress = false, priority = false;
  std::string Name() const {
    return "t" + std::to_string(threads) + " io" + std::to_string(io) + " db" + std::to_string(db ? db : threads) +
           " ngx" + std::to_string(nginxWorkers) + "x" + std::to_string(upstreamKeepalive) + (accessLog ? "" : " nolog") +
           (syncCommit ? "" : " async") + (durableProgress ? " durable" : "") + (priority ? " prio" : "");
  }
};

// "threads/io/db/nginx workers/upstream keep-alive[/nolog][/async][/durable][/prio]", e.g. "64/2/64/4/64".
// async: the whole database commits without waiting for the disk; durable: the server's
// progress reports wait for it too (by default they do not).
bool ParseSetup(const std::string& text, Setup& s) {
  std::vector<std::string> parts;
  std::stringstream ss(text);
  for (std::string x; std::getline(ss, x, '/');) parts.push_back(x);
  if (parts.size() < 5) return false;
  s.threads = std::clamp(std::atoi(parts[0].c_str()), 1, 1024);
  s.io = std::clamp(std::atoi(parts[1].c_str()), 1, 64);
  s.db = std::clamp(std::atoi(parts[2].c_str()), 0, 1024);
  s.nginxWorkers = std::clamp(std::atoi(parts[3].c_str()), 1, 64);
  s.upstreamKeepalive = std::clamp(std::atoi(parts[4].c_str()), 1, 100000);
  for (std::size_t i = 5; i < parts.size(); ++i) {
    if (parts[i] == "nolog") s.accessLog = false;
    else if (parts[i] == "async") s.syncCommit = false;
    else if (parts[i] == "durable") s.durableProgress = true;
    else if (parts[i] == "prio") s.priority = true;
    else return false;
  }
  return true;
}

bool Wanted(const std::vector<std::string>& only, const char* what) {
  return only.empty() || std::find(only.begin(), only.end(), what) != only.end();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> levels = {1, 4, 8, 16, 32, 64, 128};
  std::vector<std::string> only;
  std::vector<Setup> setups;
  int loops = 2;
  bool threadGenerator = false, direct = false;
  double rate = 10;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--setup" && i + 1 < argc) {
      Setup setup;
      if (!ParseSetup(argv[++i], setup)) {
        std::fprintf(stderr, "--setup threads/io/db/nginx-workers/upstream-keepalive[/nolog][/async][/durable][/prio]\n");
        return 2;
      }
      setups.push_back(setup);
      continue;
    }
    if (a == "--loops" && i + 1 < argc) {
      loops = std::clamp(std::atoi(argv[++i]), 1, 64);
      continue;
    }
    if (a == "--rate" && i + 1 < argc) {
      rate = std::clamp(std::atof(argv[++i]), 0.1, 1000.0);
      continue;
    }
    if (a == "--thread-generator") {
      threadGenerator = true;
      continue;
    }
    if (a == "--direct") {
      direct = true;
      continue;
    }
    if (a == "--quick") {
      g_seconds = 1.0;
      levels = {1, 16, 64};
    } else if (a == "--seconds" && i + 1 < argc) {
      g_seconds = std::clamp(std::atof(argv[++i]), 0.2, 20.0);
    } else if (a == "--levels" && i + 1 < argc) {
      levels.clear();
      std::stringstream ss(argv[++i]);
      for (std::string x; std::getline(ss, x, ',');) levels.push_back(std::clamp(std::atoi(x.c_str()), 1, 1000));
    } else if (a == "--server-bin" && i + 1 < argc) {
      g_serverBin = argv[++i];
    } else if (a == "--only" && i + 1 < argc) {
      std::stringstream ss(argv[++i]);
      for (std::string x; std::getline(ss, x, ',');) only.push_back(x);
    } else {
      std::fprintf(stderr,
                   "usage: server_load [--quick] [--seconds S] [--levels 1,4,16] [--server-bin PATH]\n"
                   "                   [--only sqlite,files,processes,nginx,idle,goal]\n"
                   "                   [--setup T/IO/DB/NGINX_WORKERS/UPSTREAM_KEEPALIVE[/nolog][/async][/durable][/prio]]...\n"
                   "                   [--loops N] [--rate R] [--thread-generator] [--direct]\n");
      return 2;
    }
  }
  signal(SIGPIPE, SIG_IGN);
  // 1,000 active and 10,000 idle connections, on both ends of 127.0.0.1.
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  const int idleCount = std::min<int>(10000, static_cast<int>(files.rlim_cur) - 3000);
  const int threads = 32;
  char tmpl[] = "/tmp/wf-load-XXXXXX";
  if (!mkdtemp(tmpl)) return 1;
  fs::path work = tmpl;
  fs::permissions(work, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  const std::string root = (fs::path(WF_CONTENT_OUT) / "server").string();
  std::printf("machine: %u hardware threads; %.1f s per point, at most %ld requests per point; server %s\n",
              std::thread::hardware_concurrency(), g_seconds, kMaxRequestsPerLevel, g_serverBin.c_str());
  auto file = [](std::mt19937&) { return std::string("/game_data/en.txt"); };
  auto pic = [](std::mt19937&) { return std::string("/countries/USA/finals/grand_canyon.jpg"); };

  if (Wanted(only, "sqlite")) {
    Server s = StartServers("sqlite:" + (work / "load.sqlite").string(), root, 1, threads, work);
    auto ids = RegisterUsers(s, kUsers);
    std::printf("sqlite: %zu users registered\n", ids.size());
    UpdateCurve("/update sqlite, 1 process", s, ids, levels);
    for (int c : {1, 8}) Print("/game_data/en.txt (400 KB)", Measure(s, c, file, true));
    Print("/countries/... picture", Measure(s, 8, pic, true));
    if (Wanted(only, "idle")) {
      // The model itself: idle kept-alive connections straight to the server, then players.
      auto idle = OpenIdle(s.ports[0], idleCount);
      std::printf("idle: %zu kept-alive connections opened straight to the server\n", idle.size());
      UpdateCurve("/update sqlite, beside the idle ones", s, ids, {64});
      std::printf("idle: %zu of them still open\n", StillOpen(idle));
    }
    StopServers(s);
  }
  if (Wanted(only, "files")) {
    // Files served by the server itself, by the size of the pieces it reads and sends them in
    // (4 KB: what Beast's own file body does), side by side.
    for (int kb : {4, 64, 256}) {
      Server s = StartServers("sqlite:" + (work / "files.sqlite").string(), root, 1, threads, work,
                              "\"file_read_kb\": " + std::to_string(kb) + ", \"log_requests\": false");
      const std::string what = std::to_string(kb) + " KB pieces: ";
      for (int c : {1, 8}) Print((what + "/game_data/en.txt").c_str(), Measure(s, c, file, true));
      Print((what + "picture").c_str(), Measure(s, 8, pic, true));
      StopServers(s);
    }
  }
  fs::path pgDir = work / "pg";
  std::string url;
  if (Wanted(only, "processes") || Wanted(only, "nginx") || Wanted(only, "goal")) {
    url = Run("PG_OPTS='-c shared_buffers=256MB' '" WF_SOURCE_DIR "/scripts/pg_temp.sh' start '" + pgDir.string() + "'");
    if (url.empty()) std::printf("postgresql: could not start, skipped\n");
  }
  std::vector<std::string> pgIds;
  if (!url.empty()) {
    Server s = StartServers(url, root, 1, threads, work);
    pgIds = RegisterUsers(s, kUsers);
    std::printf("postgresql: %zu users registered\n", pgIds.size());
    StopServers(s);
  }
  if (!url.empty() && Wanted(only, "processes")) {
    for (int processes : {1, 2, 4}) {
      Server s = StartServers(url, root, processes, threads, work);
      std::string what = "/update postgresql, " + std::to_string(processes) + " process" + (processes > 1 ? "es" : "");
      UpdateCurve(what.c_str(), s, pgIds, levels);
      StopServers(s);
    }
  }
  if (!url.empty() && Wanted(only, "nginx")) {
    Server s = StartServers(url, root, 1, 64, work);
    fs::path ngDir = work / "nginx";
    const int port = FreePort();
    if (StartNginx(ngDir, port, s.ports[0], root).empty()) {
      std::printf("nginx: could not start, skipped\n");
    } else {
      Server viaNginx{{}, {port}};
      for (int c : {1, 8}) Print("/game_data/en.txt by nginx", Measure(viaNginx, c, file, true));
      Print("/countries/... picture by nginx", Measure(viaNginx, 8, pic, true));
      UpdateCurve("/update pg behind nginx", viaNginx, pgIds, {64});
      auto idle = OpenIdle(port, idleCount);
      std::printf("nginx: %zu idle kept-alive connections open\n", idle.size());
      UpdateCurve("/update pg behind nginx, idle open", viaNginx, pgIds, {1000});
      // Players as they are: 1,000 connections sending 10 updates a second each, 10,000 a second.
      UpdateCurve("/update pg nginx, 10/s x 1000, idle open", viaNginx, pgIds, {1000}, 10.0);
      UpdateCurve("/update pg nginx, 12/s x 1000, idle open", viaNginx, pgIds, {1000}, 12.0);
      std::printf("nginx: %zu idle connections still open after the measurement\n", StillOpen(idle));
      idle.clear();
      StopNginx(ngDir);
    }
    StopServers(s);
  }
  if (!url.empty() && Wanted(only, "goal")) {
    // The goal: one process on PostgreSQL behind nginx, 1,000 players sending `rate` updates a
    // second each while 10,000 idle kept-alive connections stay open; the arrangements side by
    // side, the generator on event loops (and, asked for, the thread per connection).
    if (setups.empty()) {
      setups.push_back(Setup{});  // as the nginx part above
    }
    auto updates = [&](std::mt19937& rng) {
      const std::string& id = pgIds[std::uniform_int_distribution<std::size_t>(0, pgIds.size() - 1)(rng)];
      return "/update?user_id=" + id + "&coins=" + std::to_string(std::uniform_int_distribution<int>(0, 5000)(rng)) +
             "&max_level=" + std::to_string(std::uniform_int_distribution<int>(1, 2000)(rng)) +
             "&focusValue=1&app_version=0.1.0&deviceModel=Pixel%207&os=Android%2014&lang=en";
    };
    auto psql = [&](const std::string& sql) { Run("psql -q '" + url + "' -c \"" + sql + "\" -c 'SELECT pg_reload_conf()' >/dev/null"); };
    for (const Setup& setup : setups) {
      psql(std::string("ALTER SYSTEM SET synchronous_commit = ") + (setup.syncCommit ? "on" : "off"));
      std::string settings = "\"io_threads\": " + std::to_string(setup.io) +
                             ", \"db_connections\": " + std::to_string(setup.db) +
                             ", \"log_requests\": " + (setup.accessLog ? "true" : "false") +
                             ", \"durable_progress\": " + (setup.durableProgress ? "true" : "false");
      Server s = StartServers(url, root, 1, setup.threads, work, settings);
      fs::path ngDir = work / "nginx-goal";
      const int port = FreePort();
      if (StartNginx(ngDir, port, s.ports[0], root, setup.nginxWorkers, setup.upstreamKeepalive).empty()) {
        std::printf("nginx: could not start, skipped\n");
        StopServers(s);
        break;
      }
      auto idle = OpenIdle(port, idleCount);
      const std::string name = setup.Name();
      wf_bench::EventLoad load;
      load.ports = {port};
      load.connections = 1000;
      load.loops = loops;
      load.seconds = g_seconds;
      load.target = updates;
      load.perConnection = rate;
      std::printf("%s: %zu idle connections open\n", name.c_str(), idle.size());
      CpuShare cpu;
      cpu.nginx = PidFromFile(ngDir / "nginx.pid");
      cpu.server = s.pids[0];
      cpu.postgres = PidFromFile(pgDir / "data/postmaster.pid");
      // prio: the generator, nginx, the server and PostgreSQL ahead of the machine's other work
      // (other builds), as on a machine of their own.
      const int nice = setup.priority ? -10 : 0;
      for (pid_t p : {cpu.nginx, cpu.server, cpu.postgres}) Renice(p, nice);
      setpriority(PRIO_PROCESS, 0, nice);  // this thread: the generator's threads start from it
      cpu.Start();
      auto histogram = ServerHistogram(s.ports[0]);
      {
        WakeProbe probe;
        Print((name + ", " + std::to_string(static_cast<int>(rate)) + "/s x 1000").c_str(), wf_bench::Measure(load));
        cpu.Print();
        probe.Print();
      }
      PrintServerShare(histogram, ServerHistogram(s.ports[0]));
      if (direct) {
        // The same players straight to the server: what nginx adds.
        wf_bench::EventLoad straight = load;
        straight.ports = {s.ports[0]};
        cpu.Start();
        auto before = ServerHistogram(s.ports[0]);
        Print((name + ", no nginx").c_str(), wf_bench::Measure(straight));
        cpu.Print();
        PrintServerShare(before, ServerHistogram(s.ports[0]));
      }
      load.perConnection = 0;
      cpu.Start();
      Print((name + ", closed loop").c_str(), wf_bench::Measure(load));
      cpu.Print();
      if (threadGenerator) {
        Server viaNginx{{}, {port}};
        cpu.Start();
        UpdateCurve((name + ", thread generator").c_str(), viaNginx, pgIds, {1000}, rate);
        cpu.Print();
      }
      std::printf("%s: %zu idle connections still open\n", name.c_str(), StillOpen(idle));
      idle.clear();
      StopNginx(ngDir);
      StopServers(s);
    }
    psql("ALTER SYSTEM RESET synchronous_commit");
  }
  if (!url.empty()) Run("'" WF_SOURCE_DIR "/scripts/pg_temp.sh' stop '" + pgDir.string() + "'");
  fs::remove_all(work);
  return 0;
}
