#pragma once
// The game server: the requests the game sends, the content files and landmark pictures,
// and the limits that keep outside input small.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/server/store.h"

namespace wfs {
namespace http {
class Server;
struct Request;
}  // namespace http

class GeoIp;

inline constexpr int kThanksDiamonds = 10;

struct ServerConfig {
  std::string store = "sqlite:wordfarer-server.sqlite";
  std::string host = "127.0.0.1";
  int port = 8080;  // 0: any free port (see GameServer::Bind)
  // The folder with game_data/<code>.txt and statics/ (what `publish` fills).
  std::string root = "server-root";
  // TLS: both set, the server speaks HTTPS only.
  std::string certFile, keyFile;
  // Addresses of reverse proxies whose X-Forwarded-For is believed.
  std::vector<std::string> trustedProxies;
  // Requests per minute and address; 0: no limit.
  int rateLimitPerMinute = 0;
  // Worker threads: they run the requests (and wait on the store); the connections
  // themselves are held by `ioThreads` event loops, however many there are.
  int threads = 16;
  int ioThreads = 2;
  int keepAliveSeconds = 60;  // an idle kept-alive connection is closed after this
  int requestSeconds = 10;    // a request must arrive whole within this of its first byte
  int maxConnections = 16384;
  int connectionsPerAddress = 64;  // trusted proxies are not bounded
  int dbConnections = 0;    // PostgreSQL connections; 0: as many as threads
  int fileReadKb = 64;      // a static file served by the server itself goes out in pieces of this
  // Transfer codes: tries (looking a code up or redeeming it) per hour, counted per client
  // address and per install; codes an install may ask for per day.
  int transferTriesPerHour = 20;
  int transferCodesPerDay = 5;
  std::string geoipV4 = "/usr/share/GeoIP/GeoIP.dat";
  std::string geoipV6 = "/usr/share/GeoIP/GeoIPv6.dat";
  bool logRequests = true;  // the access log, a line per answer on standard error
  // PostgreSQL: progress reports wait for the disk at their commit too (see OpenStore).
  bool durableProgress = false;
  // The diamonds a player gets with the thank-you for a missing word that made it into the
  // content (granted once per player and word by `publish`).
  int thanksDiamonds = kThanksDiamonds;
};

// Reads a JSON settings file into `config` (members named as in the README). Throws
// std::runtime_error naming the file on a malformed one or a value out of range.
void LoadConfigFile(const std::string& path, ServerConfig& config);
// Throws std::invalid_argument naming the first setting out of its range.
void ValidateConfig(const ServerConfig& config);

// Request limits.
inline constexpr std::size_t kMaxTargetBytes = 4096;   // path and query
inline constexpr std::size_t kMaxValueBytes = 256;     // one query value (device, os, ...)
inline constexpr std::size_t kMaxSubmissionBytes = 2048;
inline constexpr std::size_t kMaxSubmissionWords = 50;
inline constexpr std::size_t kMaxWordBytes = 64;
// A transfer code is valid this long.
inline constexpr std::int64_t kTransferCodeSeconds = 24 * 3600;

// The hash under which a (normalised) transfer code is stored: SHA-256, hex.
std::string CodeHash(const std::string& code);
// A new transfer code from the system's randomness, normalised (10 characters).
std::string NewTransferCode();
// The record the store keeps of a packed backup (summary read from `snapshot`).
struct BackupRecord;

// Valid UTF-8 in its shortest form, without surrogates, code points above U+10FFFF or NUL:
// what both stores keep alike.
bool IsText(std::string_view s);
// `s` made safe to print on an operator's terminal or into a tab-separated report: control
// characters (tab, newline, ESC, C1) and backslashes escaped.
std::string ForReport(std::string_view s);

// A word as the language's wheel spells it, the way the content builder reads its word lists
// (the shared Spelling::WheelForm): the key of a reported word. Empty when the language's
// alphabet cannot spell it (or the language is not one of the game's).
std::string WordKey(const std::string& lang, const std::string& word);

// A new random 128-bit id, as 32 lower-case hex digits.
std::string NewUserId();

// "a=1&b=2" split and decoded; false for a malformed one. The query of a submission arrives
// percent-encoded as a whole and is decoded before it is split; `text` may itself contain
// "&" and "=", so it runs up to the last "&levelOrdinal=".
struct SubmissionQuery {
  std::string appId, lang, text, levelOrdinal, userId;
};
bool ParseSubmissionQuery(const std::string& rawQuery, SubmissionQuery& out, std::string& why);
// The words of a submission's text: a JSON array of strings within the limits above.
bool ParseSubmissionWords(const std::string& text, std::vector<std::string>& words,
                          std::string& why);

class GameServer {
 public:
  using Clock = std::function<std::int64_t()>;  // unix seconds
  GameServer(ServerConfig config, std::unique_ptr<Store> store, Clock clock = {});
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Binds the address; returns the port (the chosen one when the setting is 0). Throws
  // std::runtime_error when the address cannot be bound or TLS files cannot be read.
  int Bind();
  // Serves until Stop(). Call after Bind().
  // Serves until Stop() (or a signal, see StopOnSignals); returns when the requests in
  // flight are answered.
  void Run();
  // Graceful: stops accepting, finishes what is in flight. Safe from any thread.
  void Stop();
  void StopOnSignals();  // SIGINT and SIGTERM call Stop(); before Run()
  Store& store() { return *store_; }
  const ServerConfig& config() const { return config_; }

  // The address a request comes from: the peer, or the forwarded one when the peer is a
  // trusted proxy.
  std::string ClientAddress(const std::string& peer, const std::string& forwardedFor) const;

 private:
  void Routes();
  void BackupRoutes();
  bool RateLimited(const std::string& address);
  void Count(const http::Request& req, int status, std::chrono::nanoseconds took);
  std::string MetricsText();

  ServerConfig config_;
  std::unique_ptr<Store> store_;
  Clock clock_;
  std::unique_ptr<GeoIp> geo_;
  struct Limiter;
  std::unique_ptr<Limiter> limiter_;
  struct Metrics;
  std::unique_ptr<Metrics> metrics_;
  std::unique_ptr<http::Server> http_;
};

// Publishes a content folder (the builder's output or its server/ folder) into `root`:
// every changed game_data/<code>.txt gets the next version of its language, written into the file,
// and statics/ is copied. With `photosDir`, an operator's photographs of landmarks (see
// photos.h) are served in place of their painted pictures, now and after later publishes
// (root/photos.json lists them; remove an entry to have the painted one back). Either folder
// may be empty. Lines of what was done go to `log`. Throws std::runtime_error; a bad
// photograph stops the publish before anything is written.
// A language whose content is the same as served (but for the version field) keeps its
// version. Accepted word decisions that the served content carries are marked published, and
// the players who sent those missing words thanked with `thanksDiamonds` each (see review.h).
void PublishContent(const std::string& contentDir, const std::string& root, Store& store,
                    const std::function<void(const std::string&)>& log,
                    const std::string& photosDir = {}, std::int64_t thanksDiamonds = kThanksDiamonds);
// Records the version of every served content file whose language has none yet.
void AdoptServedContent(const std::string& root, Store& store);

// The operator's command line (argv without the program name); returns the exit status.
int RunCommand(const std::vector<std::string>& args);

}  // namespace wfs
