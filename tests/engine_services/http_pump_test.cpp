/*
 * Runs a routine that awaits an HTTP request while the engine's frame loop moves the transfer
 * along. A local server answers on its own thread, and the test thread steps frames until the
 * routine sets its flag. Engine, settings and the shared HTTP client are global, so the test
 * resets them before it ends.
 */
#include "engine/services/http_pump.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/services/settings.h"

namespace {
using namespace eng;

class Fetcher : public Component {
 public:
  std::string body;
  bool done = false;
  bool failed = false;
  // The address is taken by value so that the coroutine keeps its own copy across the await; the
  // caller's string is a temporary.
  Routine Fetch(std::string url) {
    auto req = Http().Get(url);
    co_await WaitForHttp(req);
    body = req->Text();
    failed = !req->Succeeded();
    done = true;
  }
};

// Steps frames (with a little real time between them for the server thread) until `done`.
bool StepUntil(const bool& done, int maxFrames = 3000) {
  // `done` is a reference, so it is read afresh after each step. At the limit, 3000 frames with 1
  // ms of sleep each give the server at least three seconds.
  for (int i = 0; i < maxFrames && !done; ++i) {
    Engine::Step(1.0f / 60);
    if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done;
}

TEST(HttpFramePump, RoutinesAwaitRequestsPumpedByTheMainLoop) {
  httplib::Server server;
  server.Get("/register", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content("hello " + req.get_param_value("uid"), "text/plain");
  });
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  Engine::Reset();
  Settings::Set("server_base_url", "http://127.0.0.1:" + std::to_string(port));
  Settings::Set("http.connect_timeout_ms", 2000);
  ConfigureHttpFromSettings();
  EXPECT_EQ(Http().Options().connectTimeoutMs, 2000);
  InstallHttpPump();
  InstallHttpPump();  // a second call does nothing

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    auto* fetcher = GameObject::Create("fetcher")->AddComponent<Fetcher>();
    fetcher->StartRoutine(fetcher->Fetch("/register?uid=" + std::to_string(round)));
    EXPECT_FALSE(fetcher->done);
    ASSERT_TRUE(StepUntil(fetcher->done));
    EXPECT_FALSE(fetcher->failed);
    EXPECT_EQ(fetcher->body, "hello " + std::to_string(round));
    // The pump is a frame hook; it must come back after a reset.
    Engine::Reset();
  }
  Http().SetOptions({});
  Settings::Clear();
  server.stop();
  thread.join();
}

}  // namespace
