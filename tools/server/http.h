#pragma once
// The server's HTTP layer: an event-driven server on Boost.Beast (Asio). A few I/O threads hold
// every connection (an idle kept-alive one costs a socket and a small buffer, never a thread);
// the route handlers, which may wait on the store, run on a pool of worker threads. Static
// files are streamed from disk, so no answer is built whole in memory.
//
// Adding a route:
//
//   http.Get("/stats", [this](const Request& req, Response& res) {
//     res.set_content(R"({"result":"ok"})", "application/json");
//   });
//   http.Post("/backup", handler, 64 * 1024);  // a body of at most 64 KB
//
// A request with a body is refused (400) on a route that takes none, and a body over a route's
// limit is refused (413) before any of it is read.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace wfs::http {

struct Request {
  std::string method;       // "GET", "POST", ...
  std::string target;       // path and query, as sent
  std::string path;         // the target up to "?", not decoded
  std::string remote_addr;  // the peer's address
  std::string route;        // what answered: a route's path, "static" or "none" (for counting)
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  // The first value of a header (names compare without case), "" when absent.
  std::string get_header_value(const std::string& name) const;
  bool has_header(const std::string& name) const;
};

struct Response {
  int status = 200;
  std::string body;
  std::string content_type = "application/json";
  std::vector<std::pair<std::string, std::string>> headers;
  void set_content(std::string content, std::string type) {
    body = std::move(content);
    content_type = std::move(type);
  }
  void set_header(std::string name, std::string value) { headers.emplace_back(std::move(name), std::move(value)); }
};

using Handler = std::function<void(const Request&, Response&)>;

struct Limits {
  std::size_t headerBytes = 8192;         // request line and headers
  std::size_t maxConnections = 16384;     // open at once; more are closed at once
  std::size_t connectionsPerAddress = 64;  // per peer address (trusted proxies: no bound)
  std::size_t maxQueued = 4096;           // requests waiting for a worker; more get 503
  int keepAliveSeconds = 60;              // an idle connection is closed after this
  int requestSeconds = 10;                // to send a request once its first byte is in
  int writeSeconds = 30;                  // to take an answer
  int drainSeconds = 10;                  // on stop: for the requests in flight
  std::size_t filePieceBytes = 64 * 1024;  // a static file is read and sent in pieces of this
};

// What the server counts, for /metrics.
struct Counters {
  static constexpr int kBuckets = 12;
  static constexpr double kBucketMs[kBuckets] = {0.5, 1, 2.5, 5, 10, 25, 50, 100, 250, 500, 1000, 5000};
  std::atomic<std::uint64_t> openConnections{0}, acceptedConnections{0}, refusedConnections{0};
  std::atomic<std::uint64_t> busyWorkers{0}, queued{0};
};

class Server {
 public:
  struct Options {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: a free port
    int ioThreads = 2;
    int workers = 16;
    std::string certFile, keyFile;  // both set: HTTPS only
    Limits limits;
    std::vector<std::string> unboundedAddresses;  // e.g. the reverse proxy
  };
  explicit Server(Options options);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  void Get(std::string path, Handler handler);
  void Post(std::string path, Handler handler, std::size_t maxBodyBytes);
  // Files under `folder` answer GET and HEAD of `prefix` + "/" + their relative path. Looked up
  // at each request, so files published later are served without a restart. Range requests
  // get the whole file (Range is not honoured).
  void Mount(std::string prefix, std::string folder);
  // Every sub-folder of `folder` (but those named in `except`) under its own name:
  // "/<name>/..." is folder/<name>/...
  void MountEach(std::string folder, std::vector<std::string> except);
  // Called on a worker before the route; true when it has answered the request itself.
  void SetPreRouting(std::function<bool(const Request&, Response&)> handler);
  // An exception of a handler; the default answers 500.
  void SetExceptionHandler(std::function<void(const Request&, Response&, std::exception_ptr)> handler);
  // Every answer, once written: the request, its status and how long it took.
  using AnswerHook = std::function<void(const Request&, int status, std::chrono::nanoseconds took)>;
  void SetAnswerHook(AnswerHook hook);
  // The body of an answer that has none (404, 405, 400 ...).
  void SetErrorBody(std::function<std::string(int status, const std::string& why)> body);

  // SIGINT and SIGTERM stop the server gracefully (call before Run()).
  void StopOnSignals();
  // Binds and listens (no SO_REUSEPORT: a port in use is an error). Returns the port.
  // Throws std::runtime_error.
  int Bind();
  // Serves until Stop(); returns when every connection is closed.
  void Run();
  // Graceful: stop accepting, close idle connections, let the requests in flight finish (at
  // most drainSeconds), then return from Run(). Safe from any thread and from Run()'s own.
  void Stop();

  const Counters& counters() const;

  struct Impl;  // http.cpp's own

 private:
  std::unique_ptr<Impl> impl_;
};

// "/a/b%20c" decoded into segments; false for a path that is not a plain relative file name
// (empty or dot segments, a NUL, a slash or backslash inside a segment, a broken escape).
bool SplitFilePath(const std::string& path, std::vector<std::string>& segments);

}  // namespace wfs::http
