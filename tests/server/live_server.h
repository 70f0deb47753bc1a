#pragma once
// The real game server in the test's own process: on a free port of 127.0.0.1, serving on a
// thread of its own until the object goes.
#include <memory>
#include <string>
#include <thread>

#include "tools/server/server.h"

namespace wf_test {

class InProcessServer {
 public:
  static inline bool logRequests = false;  // the access log, for a test that reads it
  // Serves `store` with `config`, whose host and port are set here (127.0.0.1, a free port).
  InProcessServer(wfs::ServerConfig config, std::unique_ptr<wfs::Store> store, wfs::GameServer::Clock clock = {}) {
    config.host = "127.0.0.1";
    config.port = 0;
    config.logRequests = logRequests;
    server_ = std::make_unique<wfs::GameServer>(config, std::move(store), std::move(clock));
    port_ = server_->Bind();
    thread_ = std::thread([this] { server_->Run(); });
  }
  ~InProcessServer() {
    server_->Stop();
    thread_.join();
  }
  InProcessServer(const InProcessServer&) = delete;
  InProcessServer& operator=(const InProcessServer&) = delete;

  int port() const { return port_; }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  wfs::GameServer& server() { return *server_; }
  wfs::Store& store() { return server_->store(); }

 private:
  std::unique_ptr<wfs::GameServer> server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace wf_test
