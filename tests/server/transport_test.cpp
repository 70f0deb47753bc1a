// How the server holds its connections against clients that do not play fair: slow or many
// connections, odd framing, ranges, bodies, paths; and what an operator relies on: one
// server per port, settings in range, /healthz, /metrics, the access log, a graceful stop.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "engine/json/json.h"
#include "tests/engine_services/test_dir.h"
#include "tests/server/live_server.h"
#include "tests/server/raw_client.h"
#include "tools/server/http.h"
#include "tools/server/server.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using wf_test::RawConnection;
using wf_test::StatusOf;

fs::path TransportScratch() { return wf_test::TestDir("transport-"); }

// A running server on a folder and SQLite file of its own, with one static file ready. It is a
// plain struct and not a gtest fixture, so a test can start several servers, each with its own
// settings.
struct Served {
  explicit Served(wfs::ServerConfig config = {}, wfs::GameServer::Clock clock = {}) {
    dir = TransportScratch();
    config.root = (dir / "root").string();
    fs::create_directories(dir / "root/game_data");
    fs::create_directories(dir / "root/statics/countries/X/finals");
    // 100,000 times the same letter: the size is checked against Content-Length, and a run of
    // "pppp" in an answer shows that file content got out.
    std::ofstream(dir / "root/statics/countries/X/finals/a.jpg") << std::string(100000, 'p');
    // A thread count of 16 is replaced by 4, so a test cannot ask for exactly 16 through this
    // struct.
    if (config.threads == 16) config.threads = 4;
    server = std::make_unique<wf_test::InProcessServer>(
        config, wfs::OpenStore("sqlite:" + (dir / "s.sqlite").string()), std::move(clock));
  }
  int port() const { return server->port(); }
  // Members are destroyed in reverse order, so the server, declared last, stops before dir goes
  // away.
  fs::path dir;
  std::unique_ptr<wf_test::InProcessServer> server;
};

// A raw request and its answer on a connection of its own.
std::string Exchange(int port, const std::string& request, double seconds = 5) {
  // The connection closes when the function returns, so calls share no state. An answer that never
  // comes gives an empty string, which a test may expect.
  RawConnection c(port);
  EXPECT_TRUE(c.ok());
  c.Send(request);
  return c.ReadAnswer(seconds);
}

TEST(ServerTransport, ManyRangesGetTheWholeFileOnce) {
  Served s;
  // The header grows by three characters a round and stops near 7,800, below the size at which a
  // head is refused with 431. Served one by one, the ranges would add up to about 260 MB.
  std::string ranges = "bytes=0-";
  while (ranges.size() < 7800) ranges += ",0-";  // about 2,600 overlapping ranges
  std::string answer = Exchange(s.port(), "GET /countries/X/finals/a.jpg HTTP/1.1\r\nHost: x\r\nRange: " +
                                              ranges + "\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(StatusOf(answer), 200) << answer.substr(0, 200);
  EXPECT_NE(answer.find("Content-Length: 100000\r\n"), std::string::npos) << answer.substr(0, 300);
  // The length of the head, four bytes for the blank line that ends it, then the body.
  EXPECT_EQ(answer.size(), answer.find("\r\n\r\n") + 4 + 100000) << "the file once, not once a range";
}

// A file goes out in pieces: every byte arrives, in order, whatever its size against the piece.
TEST(ServerTransport, FilesArriveWholeAcrossTheirPieces) {
  for (int pieceKb : {4, 64}) {
    wfs::ServerConfig config;
    config.fileReadKb = pieceKb;
    Served s(config);
    const std::size_t piece = static_cast<std::size_t>(pieceKb) * 1024;
    // The sizes sit on both sides of a piece boundary. For 4 KB pieces they are 0, 1, 4095, 4096,
    // 4097 and 12305 bytes, the last being three full pieces and a short one.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, piece - 1, piece, piece + 1, 3 * piece + 17}) {
      SCOPED_TRACE(std::to_string(pieceKb) + " KB pieces, " + std::to_string(size) + " bytes");
      std::string bytes(size, '\0');
      // i * 131 alone repeats every 256 bytes, so all pieces would look alike. Adding i / 977
      // shifts the pattern as the file goes on, and a swapped or repeated piece no longer matches.
      for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 977) & 0xff);
      std::ofstream(s.dir / "root/statics/countries/X/finals/b.jpg", std::ios::binary) << bytes;
      std::string answer = Exchange(s.port(), "GET /countries/X/finals/b.jpg HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
      ASSERT_EQ(StatusOf(answer), 200) << answer.substr(0, 200);
      const auto head = answer.find("\r\n\r\n");
      EXPECT_NE(answer.find("Content-Length: " + std::to_string(size) + "\r\n"), std::string::npos);
      // npos compares everything behind the head, so surplus bytes fail as well as missing ones.
      // Testing for 0 keeps a failure from printing up to 196,625 bytes of binary.
      EXPECT_TRUE(answer.compare(head + 4, std::string::npos, bytes) == 0) << "the bytes as on disk";
    }
  }
}

TEST(ServerTransport, SlowClientsHoldUpNobodyAndAreCutOff) {
  wfs::ServerConfig config;
  config.threads = 4;
  config.requestSeconds = 1;
  config.connectionsPerAddress = 1000;
  Served s(config);
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int i = 0; i < 40; ++i) {  // ten times the workers, each stuck inside its request head
    slow.push_back(std::make_unique<RawConnection>(s.port()));
    // The text breaks off inside a header name, so the head never ends and the server has no
    // request to answer.
    ASSERT_TRUE(slow.back()->Send("GET /healthz HTTP/1.1\r\nHo"));
  }
  httplib::Client client("127.0.0.1", s.port());
  // If each slow client held a worker for its full second, 40 clients on 4 workers would take 10
  // seconds. A limit of 3 fails that case.
  client.set_read_timeout(3, 0);
  auto r = client.Get("/healthz");
  ASSERT_TRUE(r) << "a request behind 40 slow clients got no answer";
  EXPECT_EQ(r->status, 200);
  for (auto& c : slow) {
    bool closed = false;
    c->ReadUntilClosed(4, &closed);
    EXPECT_TRUE(closed) << "a request head that does not arrive in time closes its connection";
  }
}

TEST(ServerTransport, ConnectionsPerAddressAreBoundedButNotForTheProxy) {
  for (bool proxy : {false, true}) {
    wfs::ServerConfig config;
    config.connectionsPerAddress = 3;
    if (proxy) config.trustedProxies = {"127.0.0.1"};
    Served s(config);
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 3; ++i) {
      held.push_back(std::make_unique<RawConnection>(s.port()));
      ASSERT_TRUE(held.back()->Send("GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n"));
      // Reading the answer proves that the server has taken this connection in. None asks to be
      // closed, so all three stay open and count when the fourth arrives.
      ASSERT_EQ(StatusOf(held.back()->ReadAnswer(3)), 200);
    }
    std::string fourth = Exchange(s.port(), "GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n", 2);
    if (proxy) {
      EXPECT_EQ(StatusOf(fourth), 200) << "the proxy carries everybody's connections";
    } else {
      EXPECT_EQ(fourth, "") << "a fourth connection of one address is closed at once";
    }
  }
}

TEST(ServerTransport, RequestsThatAreNotPlainGetsAreRefused) {
  Served s;
  struct Case {
    const char* what;
    std::string request;
    int status;
  };
  // Host and Connection close the head of every case, so each case spells out only what is odd
  // about it. Closing the connection also ends the read without a wait.
  const std::string end = "Host: x\r\nConnection: close\r\n\r\n";
  // Malformed requests and paths get 400, a method the route does not take 405, an oversized head
  // 431. In the paths, %00 stands for a NUL and %2F for a slash, so looking at the raw text alone
  // would miss them.
  const std::vector<Case> cases = {
      {"a GET with a body", "GET /healthz HTTP/1.1\r\nContent-Length: 5\r\n" + end + "hello", 400},
      {"a chunked GET", "GET /healthz HTTP/1.1\r\nTransfer-Encoding: chunked\r\n" + end + "5\r\nhello\r\n0\r\n\r\n", 400},
      {"two lengths", "GET /healthz HTTP/1.1\r\nContent-Length: 0\r\nContent-Length: 7\r\n" + end, 400},
      {"a NUL in a static path", "GET /countries/X/finals/a.jpg%00.txt HTTP/1.1\r\n" + end, 400},
      {"a slash hidden in a segment", "GET /countries/X%2Ffinals/a.jpg HTTP/1.1\r\n" + end, 400},
      {"a dot segment", "GET /countries/X/../X/finals/a.jpg HTTP/1.1\r\n" + end, 400},
      {"a POST of a route that takes none", "POST /register HTTP/1.1\r\nContent-Length: 2\r\n" + end + "{}", 405},
      {"an unknown method", "BREW /healthz HTTP/1.1\r\n" + end, 405},
      {"a head over the limit", "GET /healthz HTTP/1.1\r\nX-Pad: " + std::string(9000, 'a') + "\r\n" + end, 431},
      {"not HTTP", "hello there\r\n\r\n", 400},
  };
  for (const auto& c : cases) {
    std::string answer = Exchange(s.port(), c.request);
    EXPECT_EQ(StatusOf(answer), c.status) << c.what << ": " << answer.substr(0, 120);
    // The letters come from the body of a.jpg, which several of these paths try to reach. A
    // refusal must not carry any of it.
    EXPECT_EQ(answer.find("pppp"), std::string::npos) << c.what;
  }
  // The server lives on.
  EXPECT_EQ(StatusOf(Exchange(s.port(), "GET /countries/X/finals/a.jpg HTTP/1.1\r\n" + end)), 200);
}

TEST(ServerTransport, ABodyOverItsLimitIsRefusedBeforeItIsRead) {
  wfs::http::Server::Options o;
  o.workers = 2;
  wfs::http::Server http(o);
  std::string got;
  http.Post("/small", [&](const wfs::http::Request& req, wfs::http::Response& res) {
    got = req.body;
    res.set_content("{\"result\":\"ok\"}", "application/json");
  }, 16);
  // Bind already returns the real port, so clients can be given it before the thread reaches Run.
  const int port = http.Bind();
  std::thread running([&] { http.Run(); });
  RawConnection big(port);
  // Only the head goes out, so the limit of 16 bytes has to be judged by Content-Length alone.
  big.Send("POST /small HTTP/1.1\r\nHost: x\r\nContent-Length: 100000000\r\n\r\n");
  // No byte of the 100 MB is sent: the answer must not wait for them.
  EXPECT_EQ(StatusOf(big.ReadAnswer(2)), 413);
  std::string fits = Exchange(port, "POST /small HTTP/1.1\r\nHost: x\r\nContent-Length: 7\r\n\r\n[\"CAT\"]");
  EXPECT_EQ(StatusOf(fits), 200);
  // The handler sets got before its answer is sent, so it can be read once the answer is here. The
  // refused request never reached the handler.
  EXPECT_EQ(got, "[\"CAT\"]");
  // Run returns only after Stop, so joining first would wait forever.
  http.Stop();
  running.join();
}

TEST(ServerTransport, StaticsAreLookedUpAtEachRequestButGameDataOnlyFromItsOwnFolder) {
  Served s;
  std::ofstream(s.dir / "root/game_data/en.txt") << "served content";
  fs::create_directories(s.dir / "root/statics/game_data");
  std::ofstream(s.dir / "root/statics/game_data/en.txt") << "a stray copy";
  // en.txt exists in both folders with different text, which shows the one that wins. This file
  // exists only under statics, so its 404 shows that there is no fallback to that folder.
  std::ofstream(s.dir / "root/statics/game_data/only-here.txt") << "a stray copy";
  httplib::Client client("127.0.0.1", s.port());
  auto content = client.Get("/game_data/en.txt");
  ASSERT_TRUE(content);
  EXPECT_EQ(content->body, "served content");
  auto stray = client.Get("/game_data/only-here.txt");
  ASSERT_TRUE(stray);
  EXPECT_EQ(stray->status, 404) << "statics/game_data is not served";
  EXPECT_EQ(client.Get("/statics/countries/X/finals/a.jpg")->status, 404) << "no statics/ prefix";
  // A folder published while the server runs is served at once.
  fs::create_directories(s.dir / "root/statics/extras/Y");
  std::ofstream(s.dir / "root/statics/extras/Y/b.png") << "new picture";
  auto fresh = client.Get("/extras/Y/b.png");
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->status, 200);
  EXPECT_EQ(fresh->body, "new picture");
  EXPECT_EQ(fresh->get_header_value("Content-Type"), "image/png");
  EXPECT_EQ(client.Get("/extras/Y")->status, 404) << "a folder is no file";
}

TEST(ServerTransport, ASecondServerOnAPortInUseDoesNotStart) {
  Served first;
  wfs::ServerConfig config;
  config.host = "127.0.0.1";
  config.port = first.port();
  config.root = (first.dir / "root").string();
  // The second server gets a database file of its own, so the port is the only thing the two
  // compete for.
  wfs::GameServer second(config, wfs::OpenStore("sqlite:" + (first.dir / "t.sqlite").string()));
  EXPECT_THROW(second.Bind(), std::runtime_error);
}

TEST(ServerRateLimit, BucketsRefillOnTheServersClock) {
  // The test thread moves the clock while server threads read it, hence the atomic. It is declared
  // before the server that refers to it and so outlives it.
  std::atomic<std::int64_t> now{1'700'000'000};
  wfs::ServerConfig config;
  config.rateLimitPerMinute = 5;
  Served s(config, [&] { return now.load(); });
  httplib::Client client("127.0.0.1", s.port());
  auto status = [&] { return client.Get("/healthz")->status; };
  for (int i = 0; i < 5; ++i) EXPECT_EQ(status(), 200);
  EXPECT_EQ(status(), 429);
  // 5 requests a minute for 12 seconds: 5 * 12 / 60 = 1.
  now += 12;  // a fifth of a minute: one request more
  EXPECT_EQ(status(), 200);
  EXPECT_EQ(status(), 429);
  // Ten minutes would earn 50 requests, but the bucket holds 5, so the sixth is refused again.
  now += 600;  // a full bucket, never more
  for (int i = 0; i < 5; ++i) EXPECT_EQ(status(), 200) << i;
  EXPECT_EQ(status(), 429);
}

TEST(ServerSettings, PortThreadsAndTheOtherNumbersAreRangeChecked) {
  fs::path dir = TransportScratch();
  const std::vector<std::string> bad = {
      R"({"port": 99999})", R"({"port": -1})", R"({"threads": 100000})", R"({"threads": 0})",
      R"({"keep_alive_seconds": 0})", R"({"db_connections": 5000})", R"({"max_connections": 0})",
      R"({"file_read_kb": 2})", R"({"file_read_kb": 4096})",
  };
  for (const auto& text : bad) {
    // Opening the stream empties the file, so each round sees its one bad setting alone.
    std::ofstream(dir / "c.json") << text;
    wfs::ServerConfig c;
    EXPECT_THROW(wfs::LoadConfigFile((dir / "c.json").string(), c), std::runtime_error) << text;
  }
  std::ofstream(dir / "c.json")
      << R"({"port": 8443, "threads": 64, "io_threads": 4, "file_read_kb": 256, "durable_progress": true})";
  wfs::ServerConfig c;
  EXPECT_FALSE(c.durableProgress) << "progress reports do not wait for the disk by default";
  wfs::LoadConfigFile((dir / "c.json").string(), c);
  EXPECT_EQ(c.port, 8443);
  EXPECT_EQ(c.threads, 64);
  EXPECT_EQ(c.fileReadKb, 256);
  EXPECT_TRUE(c.durableProgress);
  // The refused option prints to stderr, and the capture keeps that out of the test output. Exit
  // code 2 shows that the command line is range checked like the file; otherwise the call would
  // start serving.
  testing::internal::CaptureStderr();
  EXPECT_EQ(wfs::RunCommand({"--store", "sqlite:" + (dir / "s.sqlite").string(), "serve", "--threads", "100000"}), 2);
  testing::internal::GetCapturedStderr();
}

TEST(ServerOperations, HealthMetricsAndAnAccessLogWithoutUserIds) {
  // The switch is static, so it is turned on before the server is built and off again right after,
  // or the servers of later tests would log too.
  wf_test::InProcessServer::logRequests = true;
  testing::internal::CaptureStderr();
  std::string log;
  {
    // The inner scope stops the server before the captured log is read, so its last lines are in
    // it.
    Served s;
    wf_test::InProcessServer::logRequests = false;
    httplib::Client client("127.0.0.1", s.port());
    client.set_keep_alive(true);  // one connection: each answer is counted before the next request
    auto health = client.Get("/healthz");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(json::parse(health->body)["result"], "ok");
    const std::string id = "0123456789abcdef0123456789abcdef";
    // This user was never registered, so the answer is 400. The request still counts under its
    // route, without the query that holds the id.
    client.Get(("/update?user_id=" + id + "&coins=1&max_level=1&focusValue=1&app_version=1&deviceModel=m"
                "&os=o&lang=en").c_str());
    client.Get("/countries/X/finals/a.jpg");
    client.Get("/no/such/file.jpg");
    auto metrics = client.Get("/metrics");
    ASSERT_TRUE(metrics);
    EXPECT_EQ(metrics->status, 200);
    const std::string& m = metrics->body;
    // Four requests came before: /healthz, /update, the picture and the missing file. /metrics is
    // not yet counted in its own answer, and the +Inf bucket holds every request, so it equals the
    // count.
    for (const char* want : {"wordfarer_requests_total{route=\"/healthz\",status=\"200\"} 1",
                             "wordfarer_requests_total{route=\"/update\",status=\"400\"} 1",
                             "wordfarer_requests_total{route=\"static\",status=\"200\"} 1",
                             "wordfarer_request_duration_seconds_bucket{le=\"+Inf\"} 4",
                             "wordfarer_request_duration_seconds_count 4", "wordfarer_open_connections 1",
                             "wordfarer_store_connections{state=\"all\"} 1", "# TYPE wordfarer_errors_total counter"})
      EXPECT_NE(m.find(want), std::string::npos) << want << "\n" << m;
    EXPECT_EQ(m.find(id), std::string::npos);
  }
  log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find(" GET /update 400 "), std::string::npos) << log;
  EXPECT_NE(log.find(" GET /countries/X/finals/a.jpg 200 "), std::string::npos) << log;
  EXPECT_EQ(log.find("0123456789abcdef"), std::string::npos) << "no user id in the log";
}

TEST(ServerOperations, StopFinishesTheRequestsInFlight) {
  wfs::http::Server::Options o;
  o.workers = 2;
  wfs::http::Server http(o);
  std::promise<void> entered;
  http.Get("/slow", [&](const wfs::http::Request&, wfs::http::Response& res) {
    // The signal comes from inside the handler, so Stop is called while the request is truly
    // running. The sleep then keeps it running well past that call.
    entered.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    res.set_content("{\"result\":\"ok\"}", "application/json");
  });
  const int port = http.Bind();
  std::thread running([&] { http.Run(); });
  RawConnection idle(port);  // kept alive, with nothing asked
  // The request runs on another thread because this one has to call Stop while the answer is still
  // outstanding.
  auto inFlight = std::async(std::launch::async, [&] {
    return Exchange(port, "GET /slow HTTP/1.1\r\nHost: x\r\n\r\n", 5);
  });
  entered.get_future().wait();
  http.Stop();
  std::string answer = inFlight.get();
  EXPECT_EQ(StatusOf(answer), 200) << "the request in flight is answered";
  // The client did not ask to close; the server announces it so that no further request is sent on
  // this connection.
  EXPECT_NE(answer.find("Connection: close"), std::string::npos);
  bool closed = false;
  idle.ReadUntilClosed(3, &closed);
  EXPECT_TRUE(closed) << "an idle connection is closed";
  running.join();  // Run() returns once all is answered
  RawConnection late(port);
  EXPECT_FALSE(late.ok()) << "nothing listens after the stop";
}

TEST(ServerOperations, SigtermStopsTheServeCommand) {
  fs::path dir = TransportScratch();
  fs::create_directories(dir / "root");
  const std::string portFile = (dir / "port").string();
  pid_t pid = fork();
  if (pid == 0) {
    // The redirected stderr survives execl, so the server writes its log into this file, which the
    // test reads at the end.
    std::freopen((dir / "err.log").c_str(), "w", stderr);
    execl(WF_SERVER_BIN, WF_SERVER_BIN, "--store", ("sqlite:" + (dir / "s.sqlite").string()).c_str(), "--root",
          (dir / "root").string().c_str(), "serve", "--port", "0", "--port-file", portFile.c_str(), (char*)nullptr);
    // Reached only if execl fails. _exit leaves without running the exit handlers and buffers
    // copied from the test program.
    _exit(127);
  }
  // Port 0 lets the system pick a free port, and the server makes it known through this file. The
  // wait is at most 500 * 10 ms = 5 seconds.
  for (int i = 0; i < 500 && !fs::exists(portFile); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  int port = 0;
  std::ifstream(portFile) >> port;
  // A failed ASSERT leaves the test at once, so the child is killed first and does not outlive it.
  if (port <= 0) kill(pid, SIGKILL);
  ASSERT_GT(port, 0);
  EXPECT_EQ(StatusOf(Exchange(port, "GET /healthz HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")), 200);
  kill(pid, SIGTERM);
  int status = 0;
  // WNOHANG makes waitpid return 0 while the child still runs, so the loop polls and does not
  // block on a server that hangs.
  for (int i = 0; i < 500 && waitpid(pid, &status, WNOHANG) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(WIFEXITED(status)) << "still running 5 s after SIGTERM";
  // Exit code 0 shows that the server handled the signal and left by itself; a process killed by
  // SIGTERM would not count as exited.
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(dir / "err.log");
  std::string err((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(err.find("wordfarer-server: stopped"), std::string::npos) << err;
}

}  // namespace
