/*
 * Runs HTTP requests through libcurl's multi interface and provides URL escaping helpers. Get()
 * and Post() meet in Start(), which creates a shared HttpRequest, configures a curl handle and
 * files the transfer in a table keyed by that handle. Transfers advance only inside Pump(), which
 * ends aborted requests, lets curl work and hands finished handles to Impl::Finish() to publish
 * the result and free the handle. Response bytes reach the request's body through OnBody() during
 * a pump, so requests make no progress unless someone keeps pumping.
 */
#include "engine/services/http.h"

#include <curl/curl.h>

#include <cstdio>
#include <map>

#include "engine/core/log.h"

namespace eng {

// Gives OnBody() pointers into the request. They stay valid because the Transfer holds a
// shared_ptr to it, even when the caller has dropped its own. A `max` of 0 means no limit.
struct HttpRequestBody {
  std::string* body;
  std::size_t max;
  bool* tooLarge;
};

namespace {

void GlobalInit() {
  // The initializer of a function-local static runs once, so further clients do not initialize
  // curl again.
  static bool done = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
  }();
  (void)done;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* r = static_cast<HttpRequestBody*>(user);
  size_t n = size * count;
  // Counts bytes as they arrive, after curl has decoded them, so the cap also holds for a response
  // without an announced length. With a cap of 100 and 90 bytes stored, a chunk of 20 is refused
  // whole.
  if (r->max && r->body->size() + n > r->max) {
    *r->tooLarge = true;
    return 0;  // curl ends the transfer with a write error
  }
  r->body->append(data, n);
  return n;
}

// Letters, digits and "-._~" never need escaping.
bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// Appends `c` as %XX (upper-case hex).
void AppendEscaped(std::string& out, unsigned char c) {
  static const char hex[] = "0123456789ABCDEF";
  out.push_back('%');
  // The high four bits pick the first digit and the low four the second: a space, 0x20, becomes
  // %20.
  out.push_back(hex[c >> 4]);
  out.push_back(hex[c & 15]);
}

}  // namespace

struct HttpClient::Impl {
  HttpOptions options;
  CURLM* multi = nullptr;
  // Owns the memory curl points into while the transfer runs. The table holds it by unique_ptr, so
  // those addresses stay put after Start() has given them to curl.
  struct Transfer {
    std::shared_ptr<HttpRequest> request;
    HttpRequestBody sink{};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string upload;  // a POST's body, kept until the transfer ends
    curl_slist* headers = nullptr;
    ~Transfer() { curl_slist_free_all(headers); }
  };
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;

  // Brings a request to its final state and releases its handle. The handle leaves the multi
  // before it is cleaned up, and the Transfer is erased last because the handle refers to its
  // buffers until then. An unknown handle is ignored.
  void Finish(CURL* easy, CURLcode result) {
    auto it = transfers.find(easy);
    if (it == transfers.end()) return;
    HttpRequest& r = *it->second->request;
    // CURLE_OK means a response came in, whatever its status: a 404 ends here with networkError_
    // false.
    if (result == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      r.status_ = status;
      r.networkError_ = false;
    } else {
      r.networkError_ = true;
      const char* detail = it->second->errorBuffer;
      // The cap shows up in two ways: OnBody() refused a chunk, or curl saw an announced length
      // above the limit.
      if (r.tooLarge_ || result == CURLE_FILESIZE_EXCEEDED)
        r.error_ = "response body larger than " + std::to_string(r.maxBody_) + " bytes";
      else
        r.error_ = *detail ? detail : curl_easy_strerror(result);
      // A failed request exposes no partial body.
      r.body_.clear();
      r.body_.shrink_to_fit();
    }
    r.done_ = true;
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    transfers.erase(it);
  }
};

HttpClient::HttpClient(HttpOptions options) : impl_(std::make_unique<Impl>()) {
  GlobalInit();
  impl_->options = std::move(options);
  impl_->multi = curl_multi_init();
}

// Callers may still hold requests, so each open one is marked done with an error and nobody waits
// for it in vain. The easy handles are removed before the multi they belong to is cleaned up.
HttpClient::~HttpClient() {
  for (auto& [easy, transfer] : impl_->transfers) {
    HttpRequest& r = *transfer->request;
    r.done_ = true;
    r.networkError_ = true;
    r.error_ = "aborted";
    curl_multi_remove_handle(impl_->multi, easy);
    curl_easy_cleanup(easy);
  }
  impl_->transfers.clear();
  curl_multi_cleanup(impl_->multi);
}

void HttpClient::SetOptions(HttpOptions options) { impl_->options = std::move(options); }
const HttpOptions& HttpClient::Options() const { return impl_->options; }
std::size_t HttpClient::ActiveCount() const { return impl_->transfers.size(); }

std::string HttpClient::Resolve(std::string_view url) const {
  // A leading slash means an address under the base. Trailing slashes of the base are dropped, so
  // "base/" and "/a" join as "base/a".
  if (!url.empty() && url.front() == '/') {
    std::string base = impl_->options.baseUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + std::string(url);
  }
  return std::string(url);
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string_view url) { return Get(url, 0); }

std::shared_ptr<HttpRequest> HttpClient::Get(std::string_view url, std::size_t maxBodyBytes) {
  return Start("GET", url, maxBodyBytes, nullptr, {});
}

std::shared_ptr<HttpRequest> HttpClient::Post(std::string_view url, std::string body, std::string_view contentType,
                                              std::size_t maxBodyBytes) {
  return Start("POST", url, maxBodyBytes, &body, contentType);
}

// A null `body` makes a GET; otherwise the string it points to is moved from. Failures found here
// come back as a request that is already done and carries an error, so callers handle them like a
// failed transfer.
std::shared_ptr<HttpRequest> HttpClient::Start(std::string_view method, std::string_view url,
                                               std::size_t maxBodyBytes, std::string* body,
                                               std::string_view contentType) {
  auto request = std::make_shared<HttpRequest>();
  // Zero from the caller selects the client's limit; if that is zero too, the body is unlimited.
  request->maxBody_ = maxBodyBytes ? maxBodyBytes : impl_->options.maxBodyBytes;
  request->url_ = EscapeUrl(Resolve(url));
  auto fail = [&](const std::string& why) {
    request->done_ = true;
    request->networkError_ = true;
    request->error_ = why;
    log::Warning("http: " + std::string(method) + " " + request->url_ + " failed: " + why);
    return request;
  };
  if (request->url_.find("://") == std::string::npos)
    return fail("not an absolute address (no base address set?)");
  CURL* easy = curl_easy_init();
  if (!easy) return fail("cannot create a transfer");
  auto transfer = std::make_unique<Impl::Transfer>();
  transfer->request = request;
  // The options go into the handle here, so a later SetOptions() affects only requests started
  // after it.
  const HttpOptions& o = impl_->options;
  curl_easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
  if (body) {
    // CURLOPT_POSTFIELDS does not copy the data, so the body first moves into the Transfer, which
    // lives as long as the handle needs it. The explicit size lets a body contain NUL bytes.
    transfer->upload = std::move(*body);
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->upload.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->upload.size()));
    // No "Expect: 100-continue": the body goes out with the request, without a round trip first.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    transfer->headers = curl_slist_append(transfer->headers, ("Content-Type: " + std::string(contentType)).c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    // A redirect of a POST is not followed with a GET of the same address.
    curl_easy_setopt(easy, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
  } else {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  // Only the web protocols, also after a redirect.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!o.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, o.caFile.c_str());
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, o.connectTimeoutMs);
  if (o.timeoutMs > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, o.timeoutMs);
  // Ends a stalled transfer, one that stays below 1 byte per second for this long, even when no
  // total time limit is set.
  if (o.lowSpeedSeconds > 0) {
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, o.lowSpeedSeconds);
  }
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  transfer->sink = {&request->body_, request->maxBody_, &request->tooLarge_};
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->sink);
  if (request->maxBody_)  // refused at once when the server announces a larger body
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request->maxBody_));
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  if (curl_multi_add_handle(impl_->multi, easy) != CURLM_OK) {
    // The handle goes first, since it refers to `transfer`, which is destroyed on return.
    curl_easy_cleanup(easy);
    return fail("cannot start the transfer");
  }
  impl_->transfers.emplace(easy, std::move(transfer));
  return request;
}

void HttpClient::Pump() {
  // Aborted requests end first.
  for (auto it = impl_->transfers.begin(); it != impl_->transfers.end();) {
    // Finish() erases the current entry, so the next position has to be taken beforehand.
    auto next = std::next(it);
    if (it->second->request->abortRequested_) {
      // Finish() prefers the buffer over curl's own text for the result code, so the request
      // reports "aborted".
      std::snprintf(it->second->errorBuffer, CURL_ERROR_SIZE, "aborted");
      impl_->Finish(it->first, CURLE_ABORTED_BY_CALLBACK);
    }
    it = next;
  }
  if (impl_->transfers.empty()) return;
  int running = 0;
  curl_multi_perform(impl_->multi, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CURL* easy = msg->easy_handle;
    // Copied out before Finish(), because removing the handle from the multi invalidates `msg`.
    CURLcode result = msg->data.result;
    impl_->Finish(easy, result);
  }
}

// Pumps all transfers, not just this one. It may return with the request unfinished once the
// rounds are used up, so check IsDone() afterwards. The poll returns early on network activity, so
// 10 rounds of 100 ms wait about a second at most.
void HttpClient::PumpUntilDone(const HttpRequest& request, int maxWaitMs, int maxRounds) {
  for (int i = 0; i < maxRounds && !request.IsDone(); ++i) {
    Pump();
    if (request.IsDone()) break;
    int fds = 0;
    curl_multi_poll(impl_->multi, nullptr, 0, maxWaitMs, &fds);
  }
}

std::string HttpClient::Escape(std::string_view value) {
  std::string out;
  // In the worst case each byte becomes three characters.
  out.reserve(value.size() * 3);
  for (unsigned char c : value) {
    if (IsUnreserved(c))
      out.push_back(static_cast<char>(c));
    else
      AppendEscaped(out, c);
  }
  return out;
}

std::string HttpClient::EscapeUrl(std::string_view url) {
  auto isHex = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
  };
  std::string out;
  out.reserve(url.size());
  for (size_t i = 0; i < url.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(url[i]);
    bool keep = IsUnreserved(c) ||
                std::string_view(":/?[]@!$&'()*+,;=").find(static_cast<char>(c)) !=
                    std::string_view::npos;
    // An escape already present is kept, so "%20" does not turn into "%2520". A stray percent
    // sign, as in "50%", becomes "%25".
    if (c == '%' && i + 2 < url.size() && isHex(url[i + 1]) && isHex(url[i + 2])) keep = true;
    if (keep)
      out.push_back(static_cast<char>(c));
    else
      AppendEscaped(out, c);
  }
  return out;
}

// Keeps the given order and repeated keys, and adds no leading '?'. The pairs q, "a b" and n, "1"
// give "q=a%20b&n=1".
std::string HttpClient::EncodeQuery(
    const std::vector<std::pair<std::string, std::string>>& params) {
  std::string out;
  for (const auto& [k, v] : params) {
    if (!out.empty()) out.push_back('&');
    out += Escape(k);
    out.push_back('=');
    out += Escape(v);
  }
  return out;
}

HttpClient& Http() {
  static HttpClient client;
  return client;
}

}  // namespace eng
