#pragma once
// A private nginx (Debian's package) as the reverse proxy in front of a server on 127.0.0.1,
// started through scripts/nginx_temp.sh in a temporary folder and stopped with the object.
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "tests/engine_services/loopback.h"

namespace wf_test {

class TempNginx {
 public:
  // `root`: the server's root folder, whose content files and pictures nginx then serves.
  explicit TempNginx(int backendPort, const std::string& root = "") {
    char tmpl[] = "/tmp/wf-nginx-XXXXXX";
    if (!mkdtemp(tmpl)) {
      why_ = "no temporary folder";
      return;
    }
    dir_ = tmpl;
    port_ = ClosedPort();
    std::string cmd = "'" + std::string(WF_SOURCE_DIR) + "/scripts/nginx_temp.sh' start '" + dir_ + "' " +
                      std::to_string(port_) + " " + std::to_string(backendPort) +
                      (root.empty() ? "" : " '" + root + "'") + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 512> buf;
    while (p && fgets(buf.data(), buf.size(), p.get())) out += buf.data();
    int rc = p ? pclose(p.release()) : -1;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    if (rc != 0 || out.rfind("http://", 0) != 0) {
      why_ = "nginx could not start: " + out;
      port_ = 0;
    }
  }
  ~TempNginx() {
    if (dir_.empty()) return;
    std::string cmd = "'" + std::string(WF_SOURCE_DIR) + "/scripts/nginx_temp.sh' stop '" + dir_ + "'";
    if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "could not stop nginx in %s\n", dir_.c_str());
  }
  TempNginx(const TempNginx&) = delete;
  TempNginx& operator=(const TempNginx&) = delete;

  bool ok() const { return port_ > 0; }
  int port() const { return port_; }
  const std::string& why() const { return why_; }

 private:
  std::string dir_, why_;
  int port_ = 0;
};

}  // namespace wf_test
