// Backups taken by the game server, 127.0.0.1 only, bounded in time: POST /backup requests per
// second and their latency (median, p99) from concurrent players (closed loop: each connection
// sends its next backup when the answer is in, each backup newer than the install's last), for
// two sizes of journey (a player at level 150 in one language, and one at level 2,000 in three
// languages, shaped as the real content's levels are), on PostgreSQL and, side by side, on the
// SQLite store. The server is the real executable; PostgreSQL a private one from
// scripts/pg_temp.sh.
//
//   build/bin/backup_load [--seconds S] [--connections 4,16,64] [--only postgresql|sqlite]
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "content/backup/snapshot.h"
#include "engine/json/json.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double g_seconds = 4.0;
std::vector<int> g_connections = {4, 16, 64};
const int kInstalls = 2048;
const int kVersions = 64;  // backups packed ahead per size: versions 1 to 64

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

struct Server {
  pid_t pid = -1;
  int port = 0;
};

Server Start(const std::string& store, const fs::path& work) {
  Server s;
  const fs::path portFile = work / "port";
  fs::remove(portFile);
  const std::string config = (work / "server.json").string();
  std::ofstream(config) << R"({"connections_per_address": 100000, "max_connections": 100000, "log_requests": false})";
  s.pid = fork();
  if (s.pid == 0) {
    freopen((work / "server.log").c_str(), "w", stderr);
    const std::string root = (work / "root").string();
    execl(WF_SERVER_BIN, WF_SERVER_BIN, "--config", config.c_str(), "--store", store.c_str(), "--root", root.c_str(),
          "serve", "--port", "0", "--threads", "16", "--port-file", portFile.c_str(), (char*)nullptr);
    _exit(127);
  }
  for (int k = 0; k < 500 && !fs::exists(portFile); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream(portFile) >> s.port;
  if (s.port <= 0) {
    std::fprintf(stderr, "the server did not start (see %s)\n", (work / "server.log").c_str());
    std::exit(1);
  }
  return s;
}

void Stop(Server& s) {
  if (s.pid <= 0) return;
  kill(s.pid, SIGTERM);
  waitpid(s.pid, nullptr, 0);
  s.pid = -1;
}

// A journey shaped as the real content's: levels of five to eight answers of three to seven
// letters and 40 to 140 extra words, half of them found and paid.
wf::backup::Snapshot Journey(const std::vector<std::string>& langs, int level) {
  std::mt19937 dice(static_cast<unsigned>(level));
  wf::backup::Snapshot s;
  s.balance = 4321;
  for (const auto& lang : langs) {
    auto& j = s.langs[lang];
    j.unlocked = level;
    j.xp = 10 + 30 * level;
    for (int n = 1; n < level; ++n) j.rewardedLevels.push_back(n);
    for (int c = 1; c < level / 11; ++c) j.rewardedChapters.push_back(c);
    for (int n = 1; n <= level; ++n) {
      wf::backup::LevelMarks m;
      m.index = n - 1;
      const int extras = 40 + static_cast<int>(dice() % 101);
      for (int e = 0; e < extras; ++e) m.extraSolved.push_back(dice() % 2 == 0);
      m.paid = m.extraSolved;
      const int answers = 5 + static_cast<int>(dice() % 4);
      for (int a = 0; a < answers; ++a) m.shown.emplace_back(3 + dice() % 5, false);
      j.levels.push_back(std::move(m));
    }
  }
  return s;
}

std::vector<std::string> Register(const Server& s) {
  std::vector<std::string> ids;
  httplib::Client c("127.0.0.1", s.port);
  c.set_keep_alive(true);
  for (int i = 0; i < kInstalls; ++i) {
    auto r = c.Get("/register?app_id=com.wordfarer.game&deviceModel=Pixel%207&os=Android%2014&lang=en");
    if (r && r->status == 200) ids.push_back(nlohmann::json::parse(r->body).value("user_id", ""));
  }
  return ids;
}

struct Result {
  double perSecond = 0, p50 = 0, p99 = 0;
  long requests = 0, errors = 0;
};

// Each connection backs up installs in turn, each backup of an install one version newer than
// its last (the bodies of versions 1 to kVersions are packed ahead, the same for every install).
Result Measure(const Server& s, const std::vector<std::string>& ids, const std::vector<std::string>& bodies,
               int connections, std::vector<std::atomic<int>>& next) {
  std::atomic<bool> stop{false};
  std::vector<std::vector<float>> lat(static_cast<std::size_t>(connections));
  std::vector<long> errors(static_cast<std::size_t>(connections), 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < connections; ++t)
    threads.emplace_back([&, t] {
      httplib::Client c("127.0.0.1", s.port);
      c.set_keep_alive(true);
      c.set_tcp_nodelay(true);
      c.set_read_timeout(30, 0);
      auto& mine = lat[static_cast<std::size_t>(t)];
      std::size_t k = static_cast<std::size_t>(t);
      int spent = 0;
      while (!stop.load(std::memory_order_relaxed)) {
        k = (k + static_cast<std::size_t>(connections)) % ids.size();
        const int v = next[k]++;
        if (v >= static_cast<int>(bodies.size())) {
          if (++spent > static_cast<int>(ids.size())) break;  // every install has had all its versions
          continue;
        }
        const std::string& body = bodies[static_cast<std::size_t>(v)];
        const std::string target = "/backup?user_id=" + ids[k] + "&checksum=" + wf::backup::Checksum(body);
        const auto t0 = Clock::now();
        auto r = c.Post(target.c_str(), body, "application/octet-stream");
        const auto t1 = Clock::now();
        if (!r || r->status != 200) ++errors[static_cast<std::size_t>(t)];
        mine.push_back(std::chrono::duration<float, std::milli>(t1 - t0).count());
      }
    });
  const auto start = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(g_seconds));
  stop = true;
  for (auto& th : threads) th.join();
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  std::vector<float> all;
  Result r;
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
  }
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  std::string only;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--seconds" && i + 1 < argc) {
      g_seconds = std::stod(argv[++i]);
    } else if (a == "--connections" && i + 1 < argc) {
      g_connections.clear();
      std::stringstream list(argv[++i]);
      for (std::string n; std::getline(list, n, ',');) g_connections.push_back(std::stoi(n));
    } else if (a == "--only" && i + 1 < argc) {
      only = argv[++i];
    } else {
      std::fprintf(stderr, "usage: backup_load [--seconds S] [--connections 4,16,64] [--only postgresql|sqlite]\n");
      return 2;
    }
  }
  signal(SIGPIPE, SIG_IGN);
  const fs::path work = fs::temp_directory_path() / ("wf-backup-load-" + std::to_string(getpid()));
  fs::create_directories(work / "root");

  // Versions 1, 2, ... are packed ahead: the generator spends no time packing while it measures.
  struct Size {
    const char* name;
    std::vector<std::string> langs;
    int level;
  } const sizes[] = {{"level 150, one language", {"en"}, 150}, {"level 2,000, three languages", {"en", "es", "tr"}, 2000}};
  std::vector<std::vector<std::string>> bodies;
  for (const Size& size : sizes) {
    wf::backup::Snapshot s = Journey(size.langs, size.level);
    std::vector<std::string> packed;
    for (int v = 1; v <= kVersions; ++v) {
      s.version = v;
      packed.push_back(wf::backup::Pack(s));
    }
    std::printf("%-30s %8zu bytes packed (%zu as JSON)\n", size.name, packed.front().size(), wf::backup::ToJson(s).size());
    bodies.push_back(std::move(packed));
  }

  std::vector<std::pair<std::string, std::string>> stores;
  std::string pgDir;
  if (only.empty() || only == "postgresql") {
    pgDir = (work / "pg").string();
    const std::string url = Run("PG_OPTS='-c fsync=off' '" WF_SOURCE_DIR "/scripts/pg_temp.sh' start '" + pgDir + "'");
    if (url.rfind("postgresql://", 0) == 0)
      stores.emplace_back("postgresql", url);
    else
      std::fprintf(stderr, "PostgreSQL did not start: skipped\n");
  }
  if (only.empty() || only == "sqlite") stores.emplace_back("sqlite", "sqlite:" + (work / "s.sqlite").string());

  for (const auto& [name, url] : stores) {
    Server server = Start(url, work);
    for (std::size_t k = 0; k < std::size(sizes); ++k) {
      // Installs of their own for each size; their versions grow over the runs.
      const std::vector<std::string> ids = Register(server);
      std::vector<std::atomic<int>> next(ids.size());
      for (int connections : g_connections) {
        const Result r = Measure(server, ids, bodies[k], connections, next);
        std::printf("%-10s %-30s conn %3d  %7.0f backups/s  p50 %7.2f ms  p99 %7.2f ms  (%ld, %ld errors)\n",
                    name.c_str(), sizes[k].name, connections, r.perSecond, r.p50, r.p99, r.requests, r.errors);
      }
    }
    Stop(server);
  }
  if (!pgDir.empty()) Run("'" WF_SOURCE_DIR "/scripts/pg_temp.sh' stop '" + pgDir + "' >/dev/null 2>&1; true");
  fs::remove_all(work);
  return 0;
}
