#pragma once
// HTTP client on libcurl's multi interface. Nothing blocks: Get() (or Post()) starts a request and
// Pump(), called once per frame by the main loop (or by a test), moves every transfer on.
// A routine awaits a request with `co_await eng::WaitUntil{[&] { return req->IsDone(); }}`.
//
// TLS peers and host names are always verified. The CA file, the connect time-out, the total
// time-out and the base address (prefixed to URLs that start with "/") are options.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

struct HttpOptions {
  std::string baseUrl;            // e.g. "https://game.example.com"; used for "/path" URLs
  std::string caFile;             // empty: the system's CA bundle
  long connectTimeoutMs = 10000;  // time to establish the connection
  long timeoutMs = 0;             // whole transfer; 0 = no limit
  long lowSpeedSeconds = 30;      // give up when under 1 byte/s for this long (0 = never)
  // Largest response body a request accepts unless it names its own limit (0 = no limit).
  // A larger body ends the request as a network error and keeps none of it.
  std::size_t maxBodyBytes = 64u << 20;
};

class HttpRequest {
 public:
  const std::string& Url() const { return url_; }
  bool IsDone() const { return done_; }
  // The transfer failed: no answer (refused, DNS, TLS, time-out, broken connection).
  bool IsNetworkError() const { return done_ && networkError_; }
  // An answer came with status 400 or above.
  bool IsHttpError() const { return done_ && !networkError_ && status_ >= 400; }
  bool Succeeded() const { return done_ && !networkError_ && status_ < 400; }
  long Status() const { return status_; }
  const std::string& Error() const { return error_; }  // the transport error text
  const std::string& Text() const { return body_; }
  std::vector<std::uint8_t> Bytes() const { return {body_.begin(), body_.end()}; }
  // Stops the transfer; the request ends as a network error "aborted".
  void Abort() { abortRequested_ = true; }

 private:
  friend class HttpClient;
  std::string url_;
  std::string body_;
  std::string error_;
  long status_ = 0;
  bool done_ = false;
  bool networkError_ = false;
  bool abortRequested_ = false;
  std::size_t maxBody_ = 0;  // 0: no limit
  bool tooLarge_ = false;
};

class HttpClient {
 public:
  explicit HttpClient(HttpOptions options = {});
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void SetOptions(HttpOptions options);
  const HttpOptions& Options() const;

  // Starts a GET. The request stays valid (and is completed by Pump) while anyone holds it.
  std::shared_ptr<HttpRequest> Get(std::string_view url);
  // The same with its own cap on the body (0: the option's maxBodyBytes). A body over it
  // (announced or received) ends the request as a network error "response body larger than
  // N bytes", and the body is dropped.
  std::shared_ptr<HttpRequest> Get(std::string_view url, std::size_t maxBodyBytes);
  // A POST of `body` (sent as it is, with that content type), otherwise as Get: the same
  // options, time-outs and cap on the answer's body.
  std::shared_ptr<HttpRequest> Post(std::string_view url, std::string body, std::string_view contentType,
                                    std::size_t maxBodyBytes = 0);
  // Moves every transfer on without waiting; completes finished requests.
  void Pump();
  // Pumps (waiting for the sockets up to `maxWaitMs` per round) until `request` is done or
  // the rounds are used up. For tools and tests; the game uses Pump().
  void PumpUntilDone(const HttpRequest& request, int maxWaitMs = 100, int maxRounds = 1000);
  std::size_t ActiveCount() const;

  // The absolute URL a request for `url` goes to.
  std::string Resolve(std::string_view url) const;

  // Percent-encodes every byte outside RFC 3986's unreserved set (A-Z a-z 0-9 - . _ ~).
  static std::string Escape(std::string_view value);
  // Percent-encodes what a URL cannot hold (spaces, quotes, control bytes, '#', non-ASCII,
  // a '%' that does not start an escape) and keeps everything else, separators and existing
  // escapes included. Get() applies it to every URL, so values inserted into a query as they
  // are ("model=Pixel 7") still make a valid request.
  static std::string EscapeUrl(std::string_view url);
  // "k1=v1&k2=v2" with every name and value escaped.
  static std::string EncodeQuery(const std::vector<std::pair<std::string, std::string>>& params);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::shared_ptr<HttpRequest> Start(std::string_view method, std::string_view url, std::size_t maxBodyBytes,
                                     std::string* body, std::string_view contentType);
};

// The process-wide client, pumped by the main loop.
HttpClient& Http();

}  // namespace eng
