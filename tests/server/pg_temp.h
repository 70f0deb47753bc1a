#pragma once
// One private PostgreSQL for a test program, started on first use through
// scripts/pg_temp.sh (Debian's package, a temporary folder, a Unix socket) and stopped at
// exit. Tests that need it skip with the reason when it cannot start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "tests/engine_services/required_part.h"
#include "tools/server/store.h"

namespace wf_test {

class TempPostgres {
 public:
  static TempPostgres& Get() {
    static TempPostgres pg;
    return pg;
  }
  bool ok() const { return !url_.empty(); }
  const std::string& url() const { return url_; }
  const std::string& why() const { return why_; }

  // Restarts the server: every connection open to it breaks.
  bool Restart() {
    std::string cmd = std::string(WF_SOURCE_DIR) + "/scripts/pg_temp.sh restart '" + dir_ + "'";
    return std::system(cmd.c_str()) == 0;
  }

  // A fresh, empty database for one test; its URL.
  std::string FreshDatabase() {
    auto admin = wfs::OpenStore(url_, 1);  // makes sure the server answers
    (void)admin;
    std::string name = "t" + std::to_string(++counter_);
    std::string cmd = "psql -q '" + url_ + "' -c 'DROP DATABASE IF EXISTS " + name +
                      "' -c 'CREATE DATABASE " + name + "' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return {};
    std::string u = url_;
    u.replace(u.find("/postgres?"), 10, "/" + name + "?");
    return u;
  }

 private:
  TempPostgres() {
    char tmpl[] = "/tmp/wf-pg-XXXXXX";
    if (!mkdtemp(tmpl)) {
      why_ = "no temporary folder";
      return;
    }
    dir_ = tmpl;
    std::string script = std::string(WF_SOURCE_DIR) + "/scripts/pg_temp.sh";
    std::string cmd = "PG_OPTS='-c fsync=off' '" + script + "' start '" + dir_ + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 512> buf;
    while (p && fgets(buf.data(), buf.size(), p.get())) out += buf.data();
    int rc = p ? pclose(p.release()) : -1;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    if (rc == 0 && out.rfind("postgresql://", 0) == 0) {
      url_ = out;
    } else {
      why_ = "PostgreSQL could not start: " + out;
    }
  }
  ~TempPostgres() {
    if (dir_.empty()) return;
    std::string cmd = std::string(WF_SOURCE_DIR) + "/scripts/pg_temp.sh stop '" + dir_ + "'";
    if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "could not stop %s\n", dir_.c_str());
  }
  std::string dir_, url_, why_;
  int counter_ = 0;
};

// The store URL for a parameter "sqlite" or "postgresql"; skips the test when the second
// cannot start. `dir` holds the SQLite file.
inline std::string StoreUrl(const std::string& kind, const std::string& dir) {
  if (kind == "sqlite") return "sqlite:" + dir + "/store.sqlite";
  auto& pg = TempPostgres::Get();
  if (!pg.ok()) return {};
  return pg.FreshDatabase();
}

}  // namespace wf_test

#define WF_STORE_URL_OR_SKIP(var, kind, dir)      \
  std::string var = wf_test::StoreUrl(kind, dir); \
  if (var.empty()) WF_SKIP_MISSING_PART(wf_test::TempPostgres::Get().why());
