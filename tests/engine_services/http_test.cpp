/*
 * Drives the HTTP client against real servers on the loopback address and checks how each transfer
 * ends: as a success, as an HTTP error with a status, or as a network error with a reason and no
 * body. Requests are handles that move when their client is pumped, so a test creates one, pumps,
 * and then reads its flags. The fixture's tests share one TestServer that runs on its own thread;
 * tests outside the fixture start their own or need none. Escaping and address rules are checked
 * as plain string functions, without a network.
 */
#include "engine/services/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "loopback.h"
#include "test_dir.h"

namespace {
namespace fs = std::filesystem;
using eng::HttpClient;
using eng::HttpOptions;

// The size is 8 MiB plus 17 bytes, so the end of the body does not fall on a round buffer
// boundary. The xorshift sequence is the same on each run, and its varied bytes make a lost,
// repeated or swapped block show up in a comparison.
std::string LargeBody() {
  std::string body(8 * 1024 * 1024 + 17, '\0');
  // The state must not start at zero, because shifts and exclusive-ors would keep it there.
  std::uint32_t x = 2463534242u;
  for (char& c : body) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x);
  }
  return body;
}

// A real HTTP server on 127.0.0.1 on a free port, running on its own thread.
class TestServer {
 public:
  TestServer() {
    server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello", "text/plain");
    });
    server_.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      // 204 has no body by definition.
      if (res.status != 204) res.set_content("status " + std::string(req.matches[1]), "text/plain");
    });
    server_.Get("/large", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(large_, "application/octet-stream");
    });
    server_.Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
      res.status = 302;
      res.set_header("Location", "/ok");
      res.set_content("moved", "text/plain");
    });
    server_.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
      // The target is the request line's text before decoding, which lets a test compare the
      // escapes themselves.
      res.set_content(req.target, "text/plain");
    });
    server_.Get("/params", [](const httplib::Request& req, httplib::Response& res) {
      // get_param_value hands back decoded values, so this route shows what a server understands,
      // where /echo shows what was sent.
      std::string out;
      for (const char* k : {"model", "os", "name", "pct"})
        out += std::string(k) + "=" + req.get_param_value(k) + "|";
      res.set_content(out, "text/plain");
    });
    // Five pieces, 40 ms apart.
    server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      // Chunked transfer announces no length, so a client learns the size as the pieces come in.
      // The whole body is 5 x 7 = 35 bytes and takes about 200 ms.
      res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        for (int i = 0; i < 5; ++i) {
          std::string piece = "piece" + std::to_string(i) + ";";
          sink.write(piece.data(), piece.size());
          std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
        sink.done();
        return true;
      });
    });
    // Sends a little, then stalls until the test ends.
    server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
        sink.write("start", 5);
        // Waits at most 500 x 10 ms = 5 seconds, and leaves sooner once the destructor sets
        // stopping_.
        for (int i = 0; i < 500 && !stopping_; ++i)
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Returning false breaks the response off, so it does not count as a complete body.
        return false;
      });
    });
    // Answers with what arrived: the method, the content type and the body's bytes.
    server_.Post("/upload", [](const httplib::Request& req, httplib::Response& res) {
      // The Expect header is echoed too, so that a test can see whether the client sent one.
      res.set_content(req.method + "|" + req.get_header_value("Content-Type") + "|" +
                          req.get_header_value("Expect") + "|" + req.body,
                      "application/octet-stream");
    });
    // Binding comes before the thread starts, so the port is known here and no other thread
    // touches port_ while it is written. The loop below then holds the constructor back until the
    // server accepts connections.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~TestServer() {
    // Set before the server stops: a handler still inside /stall must see it, or the join below
    // would wait for the rest of its five seconds.
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  const std::string& Large() const { return large_; }

 private:
  httplib::Server server_;
  // Member initialisers run before the constructor's body, so the body is complete before the
  // server thread can serve it. It does not change afterwards, which lets both threads read it
  // without a lock.
  std::string large_ = LargeBody();
  // Atomic because the test's thread writes it while a handler's thread reads it.
  std::atomic<bool> stopping_{false};
  int port_ = 0;
  std::thread thread_;
};

class HttpClientTest : public ::testing::Test {
 protected:
  // One server serves the whole suite, which saves making the large body and starting a thread for
  // each test.
  static void SetUpTestSuite() { server_ = new TestServer(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  HttpClient Client(long timeoutMs = 0) {
    HttpOptions o;
    o.baseUrl = server_->Base();
    o.timeoutMs = timeoutMs;
    // Returned as a temporary, so the client is built straight in the caller's variable.
    return HttpClient(o);
  }
  static TestServer* server_;
};
TestServer* HttpClientTest::server_ = nullptr;

TEST_F(HttpClientTest, StatusCodesSetTheRightFlags) {
  struct Case {
    std::string path;
    long status;
    bool httpError;
    std::string body;
  };
  // 399 and 400 stand on either side of the border where a status becomes an error. The redirect
  // is followed, so its 302 is not seen and the answer is that of /ok. An empty body here means
  // that the text is not compared.
  const Case cases[] = {
      {"/ok", 200, false, "hello"},
      {"/status/204", 204, false, ""},
      {"/redirect", 200, false, "hello"},
      {"/status/399", 399, false, "status 399"},
      {"/status/400", 400, true, "status 400"},
      {"/status/404", 404, true, "status 404"},
      {"/status/500", 500, true, "status 500"},
      {"/status/503", 503, true, "status 503"},
      {"/no-such-route", 404, true, ""},
  };
  HttpClient http = Client();
  for (const Case& c : cases) {
    auto req = http.Get(c.path);
    http.PumpUntilDone(*req);
    ASSERT_TRUE(req->IsDone()) << c.path;
    // A status such as 404 is an answer from the server, so it must not count as a network failure
    // as well.
    EXPECT_FALSE(req->IsNetworkError()) << c.path << ": " << req->Error();
    EXPECT_EQ(req->Status(), c.status) << c.path;
    EXPECT_EQ(req->IsHttpError(), c.httpError) << c.path;
    EXPECT_EQ(req->Succeeded(), !c.httpError) << c.path;
    if (!c.body.empty()) {
      EXPECT_EQ(req->Text(), c.body) << c.path;
    }
  }
  // Finished requests leave the client even while the caller still holds their handles.
  EXPECT_EQ(http.ActiveCount(), 0u);
}

TEST_F(HttpClientTest, RequestsOnlyMoveWhenPumpedAndRunSideBySide) {
  HttpClient http = Client();
  auto a = http.Get("/slow");
  auto b = http.Get("/ok");
  // A full address is used as it is, without the base address in front.
  auto c = http.Get(server_->Base() + "/status/404");
  // Nothing has pumped yet, so not even the quick request can be done.
  EXPECT_FALSE(a->IsDone());
  EXPECT_FALSE(b->IsDone());
  EXPECT_EQ(http.ActiveCount(), 3u);
  http.PumpUntilDone(*a);
  http.PumpUntilDone(*b);
  http.PumpUntilDone(*c);
  EXPECT_EQ(a->Text(), "piece0;piece1;piece2;piece3;piece4;");
  EXPECT_EQ(b->Text(), "hello");
  EXPECT_TRUE(c->IsHttpError());
}

TEST_F(HttpClientTest, LargeBodyArrivesWhole) {
  HttpClient http = Client();
  auto req = http.Get("/large");
  http.PumpUntilDone(*req, 100, 10000);
  ASSERT_TRUE(req->Succeeded()) << req->Error();
  ASSERT_EQ(req->Text().size(), server_->Large().size());
  // Compared inside EXPECT_TRUE, because EXPECT_EQ would put both 8 MiB strings into the failure
  // message.
  EXPECT_TRUE(req->Text() == server_->Large());
  auto bytes = req->Bytes();
  EXPECT_EQ(bytes.size(), server_->Large().size());
  // The cast is needed because char may be signed: a byte such as 0x90 would compare as -112
  // against 144.
  EXPECT_EQ(bytes[100], static_cast<std::uint8_t>(server_->Large()[100]));
}

TEST_F(HttpClientTest, BodyOverItsCapIsRefusedAndDropped) {
  HttpClient http = Client();
  const std::size_t size = server_->Large().size();
  struct Case {
    const char* path;  // /large announces its length; /slow is chunked (35 bytes, no length)
    std::size_t cap;
    bool ok;
  };
  // The cap is inclusive: a body of exactly the cap passes and one byte more fails. With a cap of
  // 20, /slow goes over it at its third piece (3 x 7 = 21), so the limit has to hold while data
  // arrives and not just against an announced length.
  const Case cases[] = {
      {"/large", size, true}, {"/large", size - 1, false}, {"/large", 1000, false},
      {"/slow", 35, true},    {"/slow", 20, false},
  };
  for (const Case& c : cases) {
    auto req = http.Get(c.path, c.cap);
    http.PumpUntilDone(*req, 100, 10000);
    ASSERT_TRUE(req->IsDone());
    EXPECT_EQ(req->Succeeded(), c.ok) << c.path << " cap " << c.cap << ": " << req->Error();
    if (!c.ok) {
      EXPECT_TRUE(req->IsNetworkError());
      EXPECT_EQ(req->Error(), "response body larger than " + std::to_string(c.cap) + " bytes");
      // Pieces that came in before the cap was passed are not handed out.
      EXPECT_TRUE(req->Text().empty());
    }
  }
  // The client's own default cap applies to requests that name none.
  HttpOptions o = http.Options();
  o.maxBodyBytes = 100;
  // Options were copied out above, so the change takes effect when they are set again.
  http.SetOptions(o);
  auto req = http.Get("/large");
  http.PumpUntilDone(*req, 100, 10000);
  EXPECT_TRUE(req->IsNetworkError());
  EXPECT_EQ(req->Error(), "response body larger than 100 bytes");
}

TEST_F(HttpClientTest, StalledBodyEndsAsANetworkErrorAtTheTimeout) {
  // 300 ms is far below the five seconds for which /stall can hold on, so the client's own timeout
  // ends the transfer.
  HttpClient http = Client(/*timeoutMs=*/300);
  auto req = http.Get("/stall");
  http.PumpUntilDone(*req, 50, 200);
  ASSERT_TRUE(req->IsDone());
  EXPECT_TRUE(req->IsNetworkError());
  EXPECT_FALSE(req->IsHttpError());
  EXPECT_FALSE(req->Error().empty());
  EXPECT_TRUE(req->Text().empty()) << "a failed transfer has no half body";
}

// A body with every byte value (and larger than curl's threshold for "Expect: 100-continue")
// arrives whole, at once, with its content type.
TEST_F(HttpClientTest, PostSendsItsBodyAsItIs) {
  HttpClient http = Client(5000);
  std::string body;
  // 7 has no factor in common with 256, so each run of 256 steps goes through all byte values
  // once, NUL included.
  for (int i = 0; i < 40000; ++i) body.push_back(static_cast<char>(i * 7));
  auto req = http.Post("/upload?x=1", body, "application/octet-stream");
  http.PumpUntilDone(*req);
  ASSERT_TRUE(req->Succeeded()) << req->Error();
  // The empty field between the two bars is the Expect header: the client must not send one, since
  // it could hold the body back while waiting for the server's go-ahead.
  EXPECT_EQ(req->Text(), "POST|application/octet-stream||" + body);
  auto missing = http.Post("/ok", "x", "text/plain");
  http.PumpUntilDone(*missing);
  EXPECT_TRUE(missing->IsHttpError()) << "no POST route there";
}

TEST_F(HttpClientTest, AbortEndsARequest) {
  HttpClient http = Client();
  auto req = http.Get("/stall");
  // Starts the transfer first, so that the abort meets a request already under way.
  http.Pump();
  req->Abort();
  http.Pump();
  EXPECT_TRUE(req->IsNetworkError());
  EXPECT_EQ(req->Error(), "aborted");
  EXPECT_EQ(http.ActiveCount(), 0u);
}

TEST(HttpClient, TransportFailuresAreNetworkErrors) {
  const std::string refused = "http://127.0.0.1:" + std::to_string(wf_test::ClosedPort()) + "/x";
  struct Case {
    const char* name;
    std::string url;
  };
  const Case cases[] = {
      {"refused", refused},
      {"no base address", "/relative/path"},
      {"not a web protocol", "file:///etc/hostname"},
      {"garbage", "::::"},
  };
  HttpClient http;
  // The file address names something that often exists on Linux, so a client that accepted that
  // scheme could return its text as a success. The relative path fails because this client was
  // given no base address.
  for (const Case& c : cases) {
    auto req = http.Get(c.url);
    http.PumpUntilDone(*req);
    ASSERT_TRUE(req->IsDone()) << c.name;
    EXPECT_TRUE(req->IsNetworkError()) << c.name;
    EXPECT_FALSE(req->IsHttpError()) << c.name;
    EXPECT_FALSE(req->Error().empty()) << c.name;
    EXPECT_TRUE(req->Text().empty()) << c.name;
  }
}

TEST_F(HttpClientTest, EncodedQueryReachesTheServerAsWritten) {
  HttpClient http = Client();
  std::string query = HttpClient::EncodeQuery(
      {{"word", "çay ve şeker"}, {"a&b", "1=2+3"}, {"fa", "سلام"}, {"safe", "A-z0_9.~"}});
  auto req = http.Get("/echo?" + query);
  http.PumpUntilDone(*req);
  ASSERT_TRUE(req->Succeeded()) << req->Error();
  // Escaping an already encoded query a second time would turn %C3 into %25C3, and the echoed
  // target would differ.
  EXPECT_EQ(req->Text(), "/echo?" + query);
}

TEST_F(HttpClientTest, RawValuesInAQueryStillMakeAValidRequest) {
  HttpClient http = Client();
  // Left raw, the '#' would begin a fragment, which is not sent to a server, and the space would
  // break the request line. The '%' at the end has no digits after it and must travel as %25.
  auto req = http.Get("/params?model=Pixel 7 Pro&os=Android 14 (API 34)&name=Zoë \"#1\"&pct=50%");
  http.PumpUntilDone(*req);
  ASSERT_TRUE(req->Succeeded()) << req->Error();
  EXPECT_EQ(req->Text(), "model=Pixel 7 Pro|os=Android 14 (API 34)|name=Zoë \"#1\"|pct=50%|");
}

TEST(HttpClient, UrlEscapingKeepsSeparatorsAndEscapes) {
  struct Case {
    std::string in, out;
  };
  // A '%' followed by two hex digits is taken as an existing escape and kept; otherwise it becomes
  // %25, as in "50%&", "%zz" and a "%4" cut off by the end of the text. The length of 6 in the
  // last case keeps the NUL in the string.
  const Case cases[] = {
      {"https://h.example/a/b?x=1&y=2", "https://h.example/a/b?x=1&y=2"},
      {"/submit_extra_words?app_id%3D1%26lang%3Den", "/submit_extra_words?app_id%3D1%26lang%3Den"},
      {"/r?model=Pixel 7", "/r?model=Pixel%207"},
      {"/r?n=Zoë", "/r?n=Zo%C3%AB"},
      {"/r?q=\"a\"<b>{c}|d^e`f\\g", "/r?q=%22a%22%3Cb%3E%7Bc%7D%7Cd%5Ee%60f%5Cg"},
      {"/r?p=50%&q=%zz&r=%4", "/r?p=50%25&q=%25zz&r=%254"},
      {"/r?tag=#1", "/r?tag=%231"},
      {std::string("/r?\n\t\0", 6), "/r?%0A%09%00"},
  };
  for (const Case& c : cases) EXPECT_EQ(HttpClient::EscapeUrl(c.in), c.out) << c.in;
}

TEST(HttpClient, PercentEncoding) {
  struct Case {
    std::string in, out;
  };
  // Escape treats its input as one value, so separators such as '/' and '&' are encoded too,
  // unlike in EscapeUrl. Other letters are encoded byte by byte from UTF-8: "ç" is C3 A7 and gives
  // %C3%A7.
  const Case cases[] = {
      {"abcXYZ019-._~", "abcXYZ019-._~"},
      {"a b", "a%20b"},
      {"a+b=c&d", "a%2Bb%3Dc%26d"},
      {"/?#[]@!$'()*,;:", "%2F%3F%23%5B%5D%40%21%24%27%28%29%2A%2C%3B%3A"},
      {"ç", "%C3%A7"},
      {"ş", "%C5%9F"},
      {"سلام", "%D8%B3%D9%84%D8%A7%D9%85"},
      {std::string("\0\n%", 3), "%00%0A%25"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HttpClient::Escape(c.in), c.out) << c.in;
  // Pairs keep their given order, and a space becomes %20 and not '+'.
  EXPECT_EQ(HttpClient::EncodeQuery({{"uid", "7"}, {"lang", "pt br"}}), "uid=7&lang=pt%20br");
  EXPECT_EQ(HttpClient::EncodeQuery({}), "");
}

TEST(HttpClient, BaseAddressIsPrefixedToPathsOnly) {
  HttpOptions o;
  o.baseUrl = "https://game.example.com/";
  HttpClient http(o);
  // The base ends in a slash and the path begins with one, but the joined address has a single
  // slash there.
  EXPECT_EQ(http.Resolve("/register?x=1"), "https://game.example.com/register?x=1");
  EXPECT_EQ(http.Resolve("http://other/x"), "http://other/x");
}

TEST(HttpClient, TlsPeersAreVerified) {
  // A client pointed at a CA file that does not exist refuses to talk TLS at all (here to a
  // plain HTTP server, which could not complete a handshake anyway).
  TestServer server;
  HttpOptions o;
  o.caFile = "/nonexistent/ca.pem";
  HttpClient http(o);
  std::string url = server.Base();
  // Swaps the first four letters, "http", for "https" and leaves the host and port.
  url.replace(0, 4, "https");
  auto req = http.Get(url + "/ok");
  http.PumpUntilDone(*req);
  EXPECT_TRUE(req->IsNetworkError());
  // Refused for want of the CA file, before any handshake: with peer verification off the CA
  // file would not be read and the request would fail only at the handshake.
  EXPECT_NE(req->Error().find("certificate file: /nonexistent/ca.pem"), std::string::npos) << req->Error();
}

TEST(HttpClient, DroppedRequestIsStillCompletedSafely) {
  TestServer server;
  HttpClient http;
  // The returned handle dies at the end of this statement, so the client itself must keep the
  // request alive until the transfer is over.
  http.Get(server.Base() + "/slow");  // nobody keeps the handle
  // Gives up after 400 x 5 ms, about two seconds, while /slow needs about 200 ms.
  for (int i = 0; i < 400 && http.ActiveCount() > 0; ++i) {
    http.Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(http.ActiveCount(), 0u);
}

}  // namespace

namespace {
namespace fs = std::filesystem;
using eng::HttpClient;
using eng::HttpOptions;

// A TLS server on 127.0.0.1 with a freshly made self-signed certificate.
TEST(HttpClientTls, SelfSignedPeerIsRefusedUnlessItsCaIsConfigured) {
  fs::path dir = wf_test::FreshDir();
  // The alternative name carries the IP address that the client connects to, so the host check can
  // succeed once the certificate is accepted.
  std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1"
                    " -addext subjectAltName=IP:127.0.0.1 -keyout '" + (dir / "key.pem").string() +
                    "' -out '" + (dir / "cert.pem").string() + "' >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "openssl is not available";
  httplib::SSLServer server((dir / "cert.pem").c_str(), (dir / "key.pem").c_str());
  // Comes before the thread starts, so returning early here leaves no running thread behind.
  ASSERT_TRUE(server.is_valid());
  server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("secure hello", "text/plain");
  });
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const std::string url = "https://127.0.0.1:" + std::to_string(port) + "/ok";

  {
    HttpClient http;  // the system's CA bundle does not know this certificate
    auto req = http.Get(url);
    http.PumpUntilDone(*req);
    EXPECT_TRUE(req->IsNetworkError());
    EXPECT_NE(req->Error().find("certificate"), std::string::npos) << req->Error();
    EXPECT_TRUE(req->Text().empty());
  }
  {
    HttpOptions o;
    // A self-signed certificate is its own issuer, so the same file can serve as the CA file.
    o.caFile = (dir / "cert.pem").string();
    HttpClient http(o);
    auto req = http.Get(url);
    http.PumpUntilDone(*req);
    EXPECT_TRUE(req->Succeeded()) << req->Error();
    EXPECT_EQ(req->Text(), "secure hello");
  }
  // The checks since the thread started are EXPECTs, which do not return from the test. An ASSERT
  // there could skip the join, and destroying a thread that is still joinable ends the process.
  server.stop();
  thread.join();
}

}  // namespace
