// The server as operators run it: Debian's nginx in front (scripts/nginx_temp.sh, the settings
// of deploy/nginx), the server believing X-Forwarded-For from it alone, nginx serving the
// content files and pictures from the server's root folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/json/json.h"
#include "tests/engine_services/required_part.h"
#include "tests/engine_services/test_dir.h"
#include "tests/server/live_server.h"
#include "tests/server/nginx_temp.h"
#include "tests/server/raw_client.h"
#include "tools/server/server.h"

namespace {

namespace fs = std::filesystem;

// One request from `from` through the proxy, on a connection of its own.
std::string ProxiedGet(int port, const char* from, const std::string& target, const std::string& headers = "") {
  // Binding to `from` gives nginx a distinct peer address, so one machine can stand in for several
  // clients.
  wf_test::RawConnection c(port, from);
  EXPECT_TRUE(c.ok());
  // `headers` goes in verbatim before the closing blank line, so each header passed must end in
  // its own \r\n.
  c.Send("GET " + target + " HTTP/1.1\r\nHost: game\r\n" + headers + "Connection: close\r\n\r\n");
  // ReadAnswer stops once the Content-Length is filled, or after five seconds with whatever has
  // arrived, so a stalled proxy shows up as a failed check and not as a hang.
  return c.ReadAnswer(5);
}

// An answer cut off before the blank line gives an empty body.
std::string BodyOf(const std::string& answer) {
  auto at = answer.find("\r\n\r\n");
  return at == std::string::npos ? "" : answer.substr(at + 4);
}

// Fixture holding the folder, clock, server and proxy of one test. Each test calls Start itself,
// since the server's settings differ, and then checks nginx->ok() before using the proxy. Members
// are destroyed in reverse order: nginx goes before the server it forwards to, and the server
// before the clock its callback reads.
struct Proxied : ::testing::Test {
  // Root, trusted proxies and thread count are overwritten here; other settings of `config` pass
  // through as the test set them.
  void Start(wfs::ServerConfig config) {
    dir = wf_test::TestDir("proxy-");
    config.root = (dir / "root").string();
    config.trustedProxies = {"127.0.0.1"};
    config.threads = 4;
    fs::create_directories(dir / "root/game_data");
    fs::create_directories(dir / "root/statics/countries/X/finals");
    fs::create_directories(dir / "root/statics/game_data");
    std::ofstream(dir / "root/game_data/en.txt") << "content bytes";
    // Lies under statics/game_data only, so a request for /game_data/only-here.txt finds it only
    // if nginx looks in the wrong folder.
    std::ofstream(dir / "root/statics/game_data/only-here.txt") << "a stray copy";
    std::ofstream(dir / "root/statics/countries/X/finals/a.jpg") << std::string(50000, 'p');
    server = std::make_unique<wf_test::InProcessServer>(
        config, wfs::OpenStore("sqlite:" + (dir / "s.sqlite").string()), [this] { return now.load(); });
    // Comes after the server because nginx needs the port it listens on.
    nginx = std::make_unique<wf_test::TempNginx>(server->port(), (dir / "root").string());
  }
  // Atomic because the test moves it forward while the server may be reading it through the
  // callback.
  std::atomic<std::int64_t> now{1'700'000'000};
  fs::path dir;
  std::unique_ptr<wf_test::InProcessServer> server;
  std::unique_ptr<wf_test::TempNginx> nginx;
};

TEST_F(Proxied, TheGamesRequestsAndTheClientsOwnAddress) {
  wfs::ServerConfig config;
  config.rateLimitPerMinute = 3;
  Start(config);
  if (!nginx->ok()) WF_SKIP_MISSING_PART(nginx->why());
  const int port = nginx->port();
  // Registering spends one of the three requests: the two data requests below use up the rest, and
  // the fourth gets 429.
  auto reg = ProxiedGet(port, "127.0.0.2", "/register?app_id=a&deviceModel=Pixel%207&os=Android%2014&lang=en");
  ASSERT_EQ(wf_test::StatusOf(reg), 200) << reg;
  // With exceptions off, bad JSON yields a discarded value, which the is_object check turns into a
  // plain failure.
  auto body = nlohmann::json::parse(BodyOf(reg), nullptr, false);
  ASSERT_TRUE(body.is_object()) << reg;
  EXPECT_EQ(body["result"], "ok");
  EXPECT_EQ(body["user_id"].get<std::string>().size(), 32u);

  // The rate limit counts each client, not the proxy; what a client writes into
  // X-Forwarded-For itself does not move it to another bucket.
  const std::string q = "/data_latest_version?app_id=a&levelOrdinal=1&lang=en&version=1";
  for (int i = 0; i < 2; ++i) EXPECT_EQ(wf_test::StatusOf(ProxiedGet(port, "127.0.0.2", q)), 200);
  EXPECT_EQ(wf_test::StatusOf(ProxiedGet(port, "127.0.0.2", q)), 429);
  EXPECT_EQ(wf_test::StatusOf(ProxiedGet(port, "127.0.0.2", q, "X-Forwarded-For: 10.9.9.9\r\n")), 429);
  EXPECT_EQ(wf_test::StatusOf(ProxiedGet(port, "127.0.0.3", q)), 200) << "another client";
  // The limit runs on the fixture's clock, so a minute passes without sleeping.
  now += 60;
  EXPECT_EQ(wf_test::StatusOf(ProxiedGet(port, "127.0.0.2", q)), 200) << "refilled";
}

TEST_F(Proxied, NginxServesTheFilesOfTheRootFolder) {
  Start({});
  if (!nginx->ok()) WF_SKIP_MISSING_PART(nginx->why());
  const int port = nginx->port();
  auto content = ProxiedGet(port, "127.0.0.2", "/game_data/en.txt");
  EXPECT_EQ(wf_test::StatusOf(content), 200);
  EXPECT_EQ(BodyOf(content), "content bytes");
  EXPECT_EQ(wf_test::StatusOf(ProxiedGet(port, "127.0.0.2", "/game_data/only-here.txt")), 404);
  // Builds 2001 ranges, each asking for the first byte; honouring them would answer 206 instead of
  // 200.
  std::string ranges = "bytes=0-0";
  for (int i = 0; i < 2000; ++i) ranges += ",0-0";
  auto picture = ProxiedGet(port, "127.0.0.2", "/countries/X/finals/a.jpg", "Range: " + ranges + "\r\n");
  EXPECT_EQ(wf_test::StatusOf(picture), 200) << "several ranges get the whole file";
  EXPECT_EQ(BodyOf(picture).size(), 50000u);
  // The first `..` cancels /countries and the second climbs above the root, where the store's file
  // lies.
  EXPECT_EQ(wf_test::StatusOf(ProxiedGet(port, "127.0.0.2", "/countries/../../s.sqlite")), 400);
}

TEST_F(Proxied, HundredsOfIdleKeptAliveClientsStarveNobody) {
  Start({});
  if (!nginx->ok()) WF_SKIP_MISSING_PART(nginx->why());
  const int port = nginx->port();
  // Owns the connections, which keeps them open until the test ends.
  std::vector<std::unique_ptr<wf_test::RawConnection>> idle;
  for (int i = 0; i < 300; ++i) {  // far more than the server's 4 workers
    auto c = std::make_unique<wf_test::RawConnection>(port, "127.0.0.4");
    // Without "Connection: close", HTTP/1.1 keeps the connection open after the answer.
    ASSERT_TRUE(c->Send("GET /healthz HTTP/1.1\r\nHost: game\r\n\r\n"));
    ASSERT_EQ(wf_test::StatusOf(c->ReadAnswer(5)), 200) << i;
    idle.push_back(std::move(c));
  }
  EXPECT_EQ(wf_test::StatusOf(ProxiedGet(port, "127.0.0.2", "/healthz")), 200);
  // Status 0 here means that no bytes came within 0.1 seconds; the request that follows shows the
  // connection still works.
  EXPECT_EQ(wf_test::StatusOf(idle.front()->ReadAnswer(0.1)), 0) << "the first is still open, idle";
  ASSERT_TRUE(idle.front()->Send("GET /healthz HTTP/1.1\r\nHost: game\r\n\r\n"));
  EXPECT_EQ(wf_test::StatusOf(idle.front()->ReadAnswer(5)), 200) << "and still answered";
}

}  // namespace
