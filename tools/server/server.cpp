/*
 * Answers a word game's HTTP requests: sign-up, progress and grants, word reports, backups,
 * transfers between installs, static content and metrics. The constructor checks the settings,
 * builds the HTTP server and registers the routes, so an object that exists is ready to bind and
 * run. A request meets the size bound and the rate limit first; then a handler reads its query,
 * calls the store with the time from one clock and replies in JSON. Anything thrown on the way
 * becomes a 500 or 503 without details. Handlers share the limiter's buckets and the metrics,
 * which mutexes and atomics guard.
 */
#include "tools/server/server.h"

#include <arpa/inet.h>
#include <openssl/evp.h>
#include <sys/random.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <unordered_map>

#include "content/backup/snapshot.h"
#include "content/backup/transfer_code.h"
#include "content/spelling.h"
#include "engine/json/json.h"
#include "tools/server/geo.h"
#include "tools/server/http.h"

namespace wfs {

namespace {

using json = nlohmann::json;
using http::Request;
using http::Response;

// The line is an argument to a fixed format, so a percent sign in a path or an error text is
// printed as it stands.
void Log(const std::string& line) {
  std::fprintf(stderr, "wordfarer-server: %s\n", line.c_str());
}

// Whole unix seconds, used when the constructor is given no clock. The rate limiter and the store
// calls all count in this unit, so two requests within one second see the same time.
std::int64_t WallClock() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void Reply(Response& res, int status, json body) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}

void Bad(Response& res, const std::string& why) {
  Reply(res, 400, {{"result", "bad request: " + why}});
}

// Gives 0 to 15, or -1 for a character that is no hex digit. Callers must test for the -1 before
// they combine digits. Both letter cases pass here; Params::UserId narrows that to lower case
// itself.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent-decoding; "+" stays "+" (the game escapes spaces as %20). False on a broken escape.
bool Decode(std::string_view in, std::string& out) {
  // On a false return `out` holds whatever was decoded before the broken escape, so callers must
  // drop it.
  out.clear();
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '%') {
      out.push_back(in[i]);
      continue;
    }
    // Two digits must follow the percent sign. For "%4" the size is 2 and i + 2 is 2, so it is
    // refused; for "%41" the size is 3, and the digits give 4 * 16 + 1 = 65, the letter A.
    if (i + 2 >= in.size()) return false;
    int hi = HexValue(in[i + 1]), lo = HexValue(in[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<char>(hi * 16 + lo));
    i += 2;
  }
  return true;
}

// The raw query of a request target ("" when there is none).
std::string RawQuery(const Request& req) {
  auto q = req.target.find('?');
  return q == std::string::npos ? std::string() : req.target.substr(q + 1);
}

// Splits a query into decoded pairs; false on a malformed one or a repeated name.
bool SplitQuery(const std::string& raw, std::map<std::string, std::string>& out,
                std::string& why) {
  out.clear();
  if (raw.empty()) return true;
  std::size_t start = 0;
  // The bound is <= so that the end of the string closes the last part. "a=1&" has size 4: the
  // first turn takes "a=1", the second starts at 4 and finds an empty part, which is skipped, and
  // start = 5 ends the loop.
  while (start <= raw.size()) {
    std::size_t end = raw.find('&', start);
    if (end == std::string::npos) end = raw.size();
    std::string_view part(raw.data() + start, end - start);
    if (!part.empty()) {
      // The raw text is cut before it is decoded, so an escaped & or = stays inside its value.
      // Only the first = separates: "k=a=b" gives k the value "a=b", and a bare "k" gets an empty
      // value.
      auto eq = part.find('=');
      std::string name, value;
      if (!Decode(part.substr(0, eq), name) ||
          !Decode(eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1), value)) {
        why = "broken percent escape";
        return false;
      }
      // emplace leaves an existing entry alone and reports it, which is how a repeat is found.
      // Names are compared after decoding, so "a=1&%61=2" counts as a repeat of a.
      if (!out.emplace(name, value).second) {
        why = "repeated parameter " + name;
        return false;
      }
    }
    start = end + 1;
  }
  return true;
}

// Reads the named parameters of a plain query, each present, short and valid UTF-8.
class Params {
 public:
  // A query that does not split is answered with 400 right here, and every later read then returns
  // an empty value. The object keeps a reference to the response, so it must not outlive the
  // handler's call.
  Params(const Request& req, Response& res) : res_(res) {
    std::string why;
    if (!SplitQuery(RawQuery(req), values_, why)) Fail(why);
  }
  bool ok() const { return ok_; }
  // Once a read has failed, later ones return empty at once. A handler can therefore read all its
  // parameters in a row and test ok() a single time, but it must do so before using any of them.
  std::string Text(const std::string& name, std::size_t maxBytes = kMaxValueBytes) {
    if (!ok_) return {};
    auto it = values_.find(name);
    if (it == values_.end()) return Fail("missing " + name), std::string();
    if (it->second.size() > maxBytes) return Fail(name + " too long"), std::string();
    if (!IsText(it->second))
      return Fail(name + " is not text"), std::string();
    return it->second;
  }
  // Twenty bytes hold the longest 64-bit number, a minus sign and 19 digits. from_chars takes no
  // leading blank or plus sign, and the pointer test refuses trailing text, so "12x" fails
  // although 12 was read. Both bounds are inclusive.
  std::int64_t Int(const std::string& name, std::int64_t lo, std::int64_t hi) {
    std::string t = Text(name, 20);
    if (!ok_) return 0;
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size() || t.empty() || v < lo || v > hi)
      return Fail(name + " is not a number in range"), 0;
    return v;
  }
  // The form NewUserId makes: 16 bytes as 32 lower-case hex digits. Upper case is refused rather
  // than folded, so one id has one spelling in the store.
  std::string UserId(const std::string& name = "user_id") {
    std::string id = Text(name, 64);
    if (!ok_) return {};
    if (id.size() != 32) return Fail("malformed " + name), std::string();
    for (char c : id)
      if (HexValue(c) < 0 || (c >= 'A' && c <= 'F')) return Fail("malformed " + name), std::string();
    return id;
  }
  // Tells only that the name was sent, even with an empty value, and records no failure. It lets a
  // handler treat a parameter as optional before reading it with a method that insists on it.
  bool Has(const std::string& name) const { return values_.count(name) > 0; }
  // "12,40,41": at most `most` positive ids, in a list without repeats.
  std::vector<std::int64_t> IdList(const std::string& name, std::size_t most) {
    // A positive 64-bit number has at most 19 digits, 20 with its comma, so 24 bytes an id leaves
    // room for `most` of them while bounding the text to be scanned.
    std::string t = Text(name, 24 * most);
    std::vector<std::int64_t> ids;
    if (!ok_) return ids;
    std::size_t start = 0;
    while (start <= t.size()) {
      std::size_t end = t.find(',', start);
      if (end == std::string::npos) end = t.size();
      std::int64_t v = 0;
      auto [ptr, ec] = std::from_chars(t.data() + start, t.data() + end, v);
      // A single bad entry refuses the whole list. An empty entry fails through end == start, so
      // "12,,40", "12," and an empty value are all malformed. The size is tested before the push,
      // so the list never grows past `most`.
      if (ec != std::errc() || ptr != t.data() + end || end == start || v <= 0 ||
          std::find(ids.begin(), ids.end(), v) != ids.end() || ids.size() == most)
        return Fail("malformed " + name), std::vector<std::int64_t>();
      ids.push_back(v);
      start = end + 1;
    }
    return ids;
  }
  // Two to eight lower-case ASCII letters; the upper bound comes from the limit passed to Text.
  // The submission routes repeat the same rule by hand because they do not read through Params, so
  // change both together.
  std::string Lang(const std::string& name = "lang") {
    std::string l = Text(name, 8);
    if (!ok_) return {};
    if (l.size() < 2) return Fail("malformed " + name), std::string();
    for (char c : l)
      if (c < 'a' || c > 'z') return Fail("malformed " + name), std::string();
    return l;
  }

 private:
  // Only the first fault writes an answer; ok_ goes false with it, so a later fault cannot replace
  // the reason the client is told.
  void Fail(const std::string& why) {
    if (ok_) Bad(res_, why);
    ok_ = false;
  }
  Response& res_;
  std::map<std::string, std::string> values_;
  bool ok_ = true;
};

// Sixteen bytes hold the larger of the two results, an IPv6 address; only the verdict is used. An
// empty string is no address, which ClientAddress relies on for empty hops.
bool IsAddress(const std::string& s) {
  unsigned char buf[16];
  return inet_pton(AF_INET, s.c_str(), buf) == 1 || inet_pton(AF_INET6, s.c_str(), buf) == 1;
}

std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return s.substr(i);
}

}  // namespace

// Walks the bytes one character at a time: the first byte fixes n, the number of bytes that must
// follow, and the range lo to hi allowed for the first of them. E2 82 AC passes with n = 2, while
// E0 80 80 fails because E0 raises lo to A0. A zero byte is refused although it is valid UTF-8; an
// empty string passes.
bool IsText(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == 0) return false;
    if (c < 0x80) {
      ++i;
      continue;
    }
    // The shortest form only (no overlong C0, C1, E0 80-9F, F0 80-8F), no surrogates
    // (ED A0-BF), nothing above U+10FFFF (F4 90-BF, F5 and up).
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) n = 1;
    else if (c >= 0xE0 && c <= 0xEF) {
      n = 2;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 3;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    // Refuses a character cut off by the end of the string, and so keeps the reads up to s[i + n]
    // below within bounds.
    if (i + n >= s.size()) return false;
    const auto c1 = static_cast<unsigned char>(s[i + 1]);
    if (c1 < lo || c1 > hi) return false;
    // Only the first following byte can have a narrowed range; the others need just the top bits
    // 10, that is 80 to BF.
    for (std::size_t k = 2; k <= n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n + 1;
  }
  return true;
}

// Makes text printable on a terminal or in a one-line report. Control characters become visible
// escapes, and letters beyond ASCII pass unchanged so that words stay readable.
std::string ForReport(std::string_view s) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // C1 controls (U+0080-U+009F, C2 80-9F) steer terminals as ESC does.
    if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) <= 0x9F &&
        static_cast<unsigned char>(s[i + 1]) >= 0x80) {
      out += "\\u00";
      out += hex[static_cast<unsigned char>(s[i + 1]) >> 4];
      out += hex[static_cast<unsigned char>(s[i + 1]) & 15];
      ++i;
    } else if (c < 0x20 || c == 0x7F || c == '\\') {
      // A backslash is doubled so that a typed backslash followed by n cannot be mistaken for an
      // escaped line break. Controls without a short name add nothing here and get the \x form
      // below: byte 1B becomes \x1b.
      out += c == '\\' ? "\\\\" : c == '\t' ? "\\t" : c == '\n' ? "\\n" : c == '\r' ? "\\r" : "";
      if (c != '\\' && c != '\t' && c != '\n' && c != '\r') {
        out += "\\x";
        out += hex[c >> 4];
        out += hex[c & 15];
      }
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// The key must come from this one function both when a report is stored and when it is looked up,
// or spellings of one word fall into separate groups. Note the swapped order: the language comes
// first here, the word first in the call.
std::string WordKey(const std::string& lang, const std::string& word) {
  return wf::Spelling::WheelFormUtf8(word, lang);
}

namespace {
// Fills the whole buffer or throws; it never returns with part of it unset. `what` only completes
// the error text.
void RandomBytes(unsigned char* bytes, std::size_t size, const char* what) {
  std::size_t got = 0;
  while (got < size) {
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop asks
    // for the remainder and tries again on EINTR. With flags 0 it waits until the system's random
    // source is ready.
    ssize_t n = getrandom(bytes + got, size - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("no randomness for ") + what);
    }
    got += static_cast<std::size_t>(n);
  }
}

// Two lower-case digits a byte, leading zero kept, so 0F gives "0f" and the length is always twice
// the size. Params::UserId depends on both the case and the length.
std::string Hex(const unsigned char* bytes, std::size_t size) {
  static const char hex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < size; ++i) {
    out.push_back(hex[bytes[i] >> 4]);
    out.push_back(hex[bytes[i] & 15]);
  }
  return out;
}
}  // namespace

// Sixteen random bytes make the 32 digits that UserId accepts. The id is not looked up for a
// clash; 128 random bits make one negligible.
std::string NewUserId() {
  unsigned char bytes[16];
  RandomBytes(bytes, sizeof bytes, "a user id");
  return Hex(bytes, sizeof bytes);
}

std::string NewTransferCode() {
  // CodeFromRandomBytes is handed no size, so the array must keep the length kCodeLength.
  unsigned char bytes[wf::backup::kCodeLength];
  RandomBytes(bytes, sizeof bytes, "a transfer code");
  return wf::backup::CodeFromRandomBytes(bytes);
}

// SHA-256 as 64 hex digits, over the exact bytes given. Issuing hashes the ungrouped code, so a
// lookup must hash the normalised form of what was typed; a single different separator or letter
// case would give another hash.
std::string CodeHash(const std::string& code) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(code.data(), code.size(), md, &size, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("cannot hash a transfer code");
  return Hex(md, size);
}

// Cuts the query at the fixed names in their fixed order instead of at every &, because the words'
// text may itself contain & or =. Decoding the whole string first means raw and escaped separators
// are treated alike. A missing or reordered parameter fails.
bool ParseSubmissionQuery(const std::string& rawQuery, SubmissionQuery& out, std::string& why) {
  std::string q;
  if (!Decode(rawQuery, q)) {
    why = "broken percent escape";
    return false;
  }
  // app_id={0}&lang={1}&text={2}&levelOrdinal={3}&user_id={4}
  auto take = [&](std::string_view key, std::size_t& pos, std::string_view until, bool last,
                  std::string& value) {
    // `pos` must stand exactly on the key. It is left on the start of the next key, since each
    // `until` is the name that the following call expects.
    if (q.compare(pos, key.size(), key) != 0) return false;
    pos += key.size();
    // With `last` set the search runs from the end, so a text that contains "&levelOrdinal=" still
    // ends at the real parameter, the last one. A match that lies before pos means the names are
    // out of order and is refused below.
    std::size_t end = until.empty() ? q.size() : (last ? q.rfind(until) : q.find(until, pos));
    if (end == std::string::npos || end < pos) return false;
    value = q.substr(pos, end - pos);
    pos = end;
    return true;
  };
  std::size_t pos = 0;
  if (!take("app_id=", pos, "&lang=", false, out.appId) ||
      !take("&lang=", pos, "&text=", false, out.lang) ||
      !take("&text=", pos, "&levelOrdinal=", true, out.text) ||
      !take("&levelOrdinal=", pos, "&user_id=", true, out.levelOrdinal) ||
      !take("&user_id=", pos, "", false, out.userId)) {
    why = "expected app_id, lang, text, levelOrdinal and user_id";
    return false;
  }
  return true;
}

// Expects a JSON array of strings such as ["cat","dog"], kept in the order sent with repeats
// included. One bad entry fails the whole list, and `words` may then still hold the entries before
// it.
bool ParseSubmissionWords(const std::string& text, std::vector<std::string>& words,
                          std::string& why) {
  words.clear();
  if (text.size() > kMaxSubmissionBytes) {
    why = "text too long";
    return false;
  }
  // The false argument turns off exceptions: broken JSON comes back as a discarded value, so a
  // client's bad text ends in a 400 rather than in the exception handler.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_array()) {
    why = "text is not a JSON array";
    return false;
  }
  if (doc.size() == 0 || doc.size() > kMaxSubmissionWords) {
    why = "expected 1 to " + std::to_string(kMaxSubmissionWords) + " words";
    return false;
  }
  for (const auto& w : doc) {
    if (!w.is_string()) {
      why = "text holds something other than words";
      return false;
    }
    const auto& s = w.get_ref<const std::string&>();
    if (s.empty() || s.size() > kMaxWordBytes) {
      why = "a word is empty or too long";
      return false;
    }
    // "\u0000" and the like: what one store would keep and the other cut is refused here.
    if (!IsText(s)) {
      why = "a word is not text";
      return false;
    }
    words.push_back(s);
  }
  return true;
}

// Settings the file does not name keep the value they had in `c`. Values are written as they are
// read, so after a throw `c` may be partly changed and should not be used.
void LoadConfigFile(const std::string& path, ServerConfig& c) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot read the settings file");
  json doc;
  try {
    doc = json::parse(in);
  } catch (const std::exception& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
  if (!doc.is_object()) throw std::runtime_error(path + ": expected a JSON object");
  try {
    // An unknown name is an error, so a misspelt setting stops the load instead of being ignored.
    // This and a value of the wrong type are thrown inside the try, and the handler below puts the
    // file's path before the message.
    for (auto& [key, v] : doc.items()) {
      if (key == "store") c.store = v.get<std::string>();
      else if (key == "host") c.host = v.get<std::string>();
      else if (key == "port") c.port = v.get<int>();
      else if (key == "root") c.root = v.get<std::string>();
      else if (key == "tls_certificate") c.certFile = v.get<std::string>();
      else if (key == "tls_key") c.keyFile = v.get<std::string>();
      else if (key == "trusted_proxies") c.trustedProxies = v.get<std::vector<std::string>>();
      else if (key == "rate_limit_per_minute") c.rateLimitPerMinute = v.get<int>();
      else if (key == "threads") c.threads = v.get<int>();
      else if (key == "io_threads") c.ioThreads = v.get<int>();
      else if (key == "keep_alive_seconds") c.keepAliveSeconds = v.get<int>();
      else if (key == "request_seconds") c.requestSeconds = v.get<int>();
      else if (key == "max_connections") c.maxConnections = v.get<int>();
      else if (key == "connections_per_address") c.connectionsPerAddress = v.get<int>();
      else if (key == "db_connections") c.dbConnections = v.get<int>();
      else if (key == "file_read_kb") c.fileReadKb = v.get<int>();
      else if (key == "transfer_tries_per_hour") c.transferTriesPerHour = v.get<int>();
      else if (key == "transfer_codes_per_day") c.transferCodesPerDay = v.get<int>();
      else if (key == "geoip_v4") c.geoipV4 = v.get<std::string>();
      else if (key == "geoip_v6") c.geoipV6 = v.get<std::string>();
      else if (key == "log_requests") c.logRequests = v.get<bool>();
      else if (key == "durable_progress") c.durableProgress = v.get<bool>();
      else if (key == "thanks_diamonds") c.thanksDiamonds = v.get<int>();
      else throw std::runtime_error("unknown setting \"" + key + "\"");
    }
    // Checks the complete settings, including those that came from before this file, so a fault
    // outside the file is reported under its path as well.
    ValidateConfig(c);
  } catch (const std::exception& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
}

// Throws on the first value outside its inclusive range. The lower bounds matter to later code:
// the constructor casts several of these to unsigned sizes, where a negative number would become a
// huge limit. A rate_limit_per_minute of 0 is allowed and turns the limiter off.
void ValidateConfig(const ServerConfig& c) {
  auto check = [](const char* name, long long v, long long lo, long long hi) {
    if (v < lo || v > hi)
      throw std::invalid_argument(std::string(name) + " must be from " + std::to_string(lo) + " to " +
                                  std::to_string(hi) + ", not " + std::to_string(v));
  };
  check("port", c.port, 0, 65535);
  check("threads", c.threads, 1, 1024);
  check("io_threads", c.ioThreads, 1, 64);
  check("keep_alive_seconds", c.keepAliveSeconds, 1, 3600);
  check("request_seconds", c.requestSeconds, 1, 600);
  check("max_connections", c.maxConnections, 1, 1000000);
  check("connections_per_address", c.connectionsPerAddress, 1, 1000000);
  check("db_connections", c.dbConnections, 0, 1024);
  check("file_read_kb", c.fileReadKb, 4, 1024);
  check("rate_limit_per_minute", c.rateLimitPerMinute, 0, 1000000000);
  check("transfer_tries_per_hour", c.transferTriesPerHour, 1, 1000000);
  check("transfer_codes_per_day", c.transferCodesPerDay, 1, 1000);
  check("thanks_diamonds", c.thanksDiamonds, 0, 1000);
}

struct GameServer::Limiter {
  struct Bucket {
    // Requests the address may still make at once. It is fractional because the refill per second
    // often is: a limit of 90 a minute adds 1.5 each second.
    double tokens;
    std::int64_t at;  // the server's clock, unix seconds
  };
  std::mutex mu;
  std::unordered_map<std::string, Bucket> buckets;
};

// What /metrics tells: answers by route and status, their latency, the connections.
struct GameServer::Metrics {
  std::mutex mu;
  std::map<std::pair<std::string, int>, std::uint64_t> answers;  // (route, status) -> count
  // Each slot counts only its own answers; MetricsText adds them up. The one extra slot at the end
  // takes answers slower than the last bound. The atomics are updated without mu, which guards
  // only the map above.
  std::atomic<std::uint64_t> buckets[http::Counters::kBuckets + 1] = {};
  std::atomic<std::uint64_t> count{0}, errors{0};
  std::atomic<std::uint64_t> microsTotal{0};
};

// The initialisers read config_ and not the parameter, which has been moved from by then; config_
// must therefore stay declared before geo_. An empty clock is replaced by WallClock, so clock_ can
// be called without a test.
GameServer::GameServer(ServerConfig config, std::unique_ptr<Store> store, Clock clock)
    : config_(std::move(config)),
      store_(std::move(store)),
      clock_(clock ? std::move(clock) : Clock(WallClock)),
      geo_(std::make_unique<GeoIp>(config_.geoipV4, config_.geoipV6)),
      limiter_(std::make_unique<Limiter>()),
      metrics_(std::make_unique<Metrics>()) {
  // Has to come before the options are filled in, since the casts to std::size_t below rely on the
  // ranges checked here.
  ValidateConfig(config_);
  http::Server::Options o;
  o.host = config_.host;
  o.port = config_.port;
  o.ioThreads = config_.ioThreads;
  o.workers = config_.threads;
  o.certFile = config_.certFile;
  o.keyFile = config_.keyFile;
  o.limits.keepAliveSeconds = config_.keepAliveSeconds;
  o.limits.requestSeconds = config_.requestSeconds;
  o.limits.maxConnections = static_cast<std::size_t>(config_.maxConnections);
  o.limits.connectionsPerAddress = static_cast<std::size_t>(config_.connectionsPerAddress);
  o.limits.filePieceBytes = static_cast<std::size_t>(config_.fileReadKb) * 1024;
  o.unboundedAddresses = config_.trustedProxies;
  http_ = std::make_unique<http::Server>(o);
  if (!geo_->HasDatabase())
    Log("no GeoIP database at " + config_.geoipV4 + ": /detect_ip_language answers no language");
  Routes();
}

// Defined here because Limiter and Metrics are complete types only in this file, and destroying
// the unique_ptrs that hold them needs the full definitions.
GameServer::~GameServer() = default;

// The forwarded header is believed only when the connection itself comes from a listed proxy;
// otherwise any client could choose its own address. Proxies are matched as text, so an address
// must be listed in the same spelling the server sees.
std::string GameServer::ClientAddress(const std::string& peer,
                                      const std::string& forwardedFor) const {
  auto trusted = [&](const std::string& a) {
    for (const auto& t : config_.trustedProxies)
      if (t == a) return true;
    return false;
  };
  if (forwardedFor.empty() || !trusted(peer)) return peer;
  // The right-most address that is not one of our proxies is the client as our first proxy
  // saw it; anything left of it was written by the client and is not believed.
  std::vector<std::string> hops;
  std::size_t start = 0;
  while (start <= forwardedFor.size()) {
    std::size_t end = forwardedFor.find(',', start);
    if (end == std::string::npos) end = forwardedFor.size();
    hops.push_back(Trim(forwardedFor.substr(start, end - start)));
    start = end + 1;
  }
  // Example with proxies P and Q: peer P sends "A, B, Q". Q is skipped, B is returned and A is
  // never looked at. An entry that is no address, an empty one included, ends the search with the
  // peer, as does a list made up of proxies alone.
  for (auto it = hops.rbegin(); it != hops.rend(); ++it) {
    if (!IsAddress(*it)) return peer;
    if (!trusted(*it)) return *it;
  }
  return peer;
}

// A token bucket for each address. With a limit of 120 a new address may send 120 requests at once
// and then regains 2 tokens a second: after 3 quiet seconds an empty bucket holds 6. True means
// refuse, and a refused request takes no token.
bool GameServer::RateLimited(const std::string& address) {
  if (config_.rateLimitPerMinute <= 0) return false;
  const double capacity = config_.rateLimitPerMinute;
  const double perSecond = capacity / 60.0;
  const std::int64_t now = clock_();
  std::lock_guard lock(limiter_->mu);
  auto& b = limiter_->buckets;
  if (b.size() > 100000) {  // forget addresses that have been quiet for a minute
    // Forgetting these loses nothing: 60 seconds of refill bring any bucket back to capacity,
    // which is also what a new one starts with. The sweep runs before the lookup, so the reference
    // taken afterwards stays valid.
    for (auto it = b.begin(); it != b.end();)
      it = now - it->second.at > 60 ? b.erase(it) : std::next(it);
  }
  auto [it, fresh] = b.try_emplace(address, Limiter::Bucket{capacity, now});
  auto& bucket = it->second;
  if (!fresh) {
    // If the clock was set back, the difference counts as zero instead of taking tokens away. The
    // bucket's time still moves to the new clock, so refilling goes on from there.
    const double elapsed = static_cast<double>(std::max<std::int64_t>(0, now - bucket.at));
    bucket.tokens = std::min(capacity, bucket.tokens + elapsed * perSecond);
    bucket.at = now;
  }
  if (bucket.tokens < 1.0) return true;
  bucket.tokens -= 1.0;
  return false;
}

// Runs from the server's answer hook and records one answer in the counters and, if set, in the
// request log.
void GameServer::Count(const Request& req, int status, std::chrono::nanoseconds took) {
  auto& m = *metrics_;
  const double ms = std::chrono::duration<double, std::milli>(took).count();
  // Finds the first bound that is not below the time taken, so an answer exactly on a bound
  // belongs to that bucket. If all bounds are smaller, b ends at kBuckets, the extra slot.
  int b = 0;
  while (b < http::Counters::kBuckets && ms > http::Counters::kBucketMs[b]) ++b;
  ++m.buckets[b];
  ++m.count;
  m.microsTotal += static_cast<std::uint64_t>(ms * 1000);
  if (status >= 500) ++m.errors;
  {
    // The lock is held only for the map and is released before the log line is formatted and
    // written, so slow log output does not hold up other answers.
    std::lock_guard lock(m.mu);
    ++m.answers[{req.route, status}];
  }
  if (config_.logRequests) {
    // The path only: queries carry user ids, which stay out of the log.
    char when[32];
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &tm);
    // A route name stands for the request where there is one. Otherwise the path itself is logged,
    // cut to 200 bytes to bound the line.
    std::string path = req.route == "none" || req.route == "static" ? req.path.substr(0, 200) : req.route;
    // Control characters would let a request break the log line or add one of its own, so each
    // becomes a question mark.
    for (auto& c : path)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    std::fprintf(stderr, "%s %s %s %d %.2fms\n", when, req.method.empty() ? "-" : req.method.c_str(),
                 path.empty() ? "-" : path.c_str(), status, ms);
  }
}

// Builds the Prometheus text format. The counters are read one after another while requests go on,
// so totals in one answer may differ slightly from each other.
std::string GameServer::MetricsText() {
  auto& m = *metrics_;
  const auto& c = http_->counters();
  std::string out;
  auto line = [&](const std::string& s) { out += s + "\n"; };
  line("# HELP wordfarer_requests_total Answers by route and status.");
  line("# TYPE wordfarer_requests_total counter");
  {
    std::lock_guard lock(m.mu);
    for (const auto& [key, n] : m.answers)
      line("wordfarer_requests_total{route=\"" + key.first + "\",status=\"" + std::to_string(key.second) +
           "\"} " + std::to_string(n));
  }
  line("# HELP wordfarer_errors_total Answers with a status of 500 or above.");
  line("# TYPE wordfarer_errors_total counter");
  line("wordfarer_errors_total " + std::to_string(m.errors.load()));
  line("# HELP wordfarer_request_duration_seconds From a request's first byte to its answer written.");
  line("# TYPE wordfarer_request_duration_seconds histogram");
  // The format wants each bucket to include all the faster ones, while Count fills them
  // separately. Slots of 5, 3 and 2 are written as 5, 8 and 10. Bounds are kept in milliseconds
  // and written in seconds.
  std::uint64_t cumulative = 0;
  for (int b = 0; b < http::Counters::kBuckets; ++b) {
    cumulative += m.buckets[b].load();
    char le[32];
    std::snprintf(le, sizeof le, "%g", http::Counters::kBucketMs[b] / 1000.0);
    line(std::string("wordfarer_request_duration_seconds_bucket{le=\"") + le + "\"} " + std::to_string(cumulative));
  }
  // The extra slot makes the +Inf bucket cover every counted answer.
  cumulative += m.buckets[http::Counters::kBuckets].load();
  line("wordfarer_request_duration_seconds_bucket{le=\"+Inf\"} " + std::to_string(cumulative));
  char sum[64];
  std::snprintf(sum, sizeof sum, "%.6f", static_cast<double>(m.microsTotal.load()) / 1e6);
  line(std::string("wordfarer_request_duration_seconds_sum ") + sum);
  line("wordfarer_request_duration_seconds_count " + std::to_string(m.count.load()));
  line("# HELP wordfarer_open_connections Client connections open now.");
  line("# TYPE wordfarer_open_connections gauge");
  line("wordfarer_open_connections " + std::to_string(c.openConnections.load()));
  line("# HELP wordfarer_refused_connections_total Connections closed at once (over a bound).");
  line("# TYPE wordfarer_refused_connections_total counter");
  line("wordfarer_refused_connections_total " + std::to_string(c.refusedConnections.load()));
  line("# HELP wordfarer_busy_workers Worker threads answering a request now.");
  line("# TYPE wordfarer_busy_workers gauge");
  line("wordfarer_busy_workers " + std::to_string(c.busyWorkers.load()));
  line("# HELP wordfarer_queued_requests Requests waiting for a worker.");
  line("# TYPE wordfarer_queued_requests gauge");
  line("wordfarer_queued_requests " + std::to_string(c.queued.load()));
  PoolUse pool = store_->Pool();
  line("# HELP wordfarer_store_connections Store connections, in use and in all.");
  line("# TYPE wordfarer_store_connections gauge");
  line("wordfarer_store_connections{state=\"in_use\"} " + std::to_string(pool.inUse));
  line("wordfarer_store_connections{state=\"all\"} " + std::to_string(pool.size));
  return out;
}

// Called once, at the end of the constructor, after http_ exists. The handlers capture `this`, so
// the object must stay where it is while the server runs.
void GameServer::Routes() {
  auto& s = *http_;
  s.Mount("/game_data", config_.root + "/game_data");
  // The game asks for a picture as "/" + its landmark url ("countries/<Country>/finals/..."):
  // every folder of statics/ is served under its own name, looked up at each request. A
  // statics/game_data folder is not: /game_data/ is the content files' alone.
  s.MountEach(config_.root + "/statics", {"game_data"});
  if (!std::filesystem::is_directory(config_.root + "/game_data"))
    Log("no folder " + config_.root + "/game_data: no content files are served yet");

  // Returning true means the answer is already written and no route should run. The length is
  // tested first, so an overlong request costs its sender no token, and it is refused before any
  // handler parses it.
  s.SetPreRouting([this](const Request& req, Response& res) {
    if (req.target.size() > kMaxTargetBytes) {
      Bad(res, "request too long");
      return true;
    }
    std::string client = ClientAddress(req.remote_addr, req.get_header_value("X-Forwarded-For"));
    if (RateLimited(client)) {
      Reply(res, 429, {{"result", "too many requests"}});
      return true;
    }
    return false;
  });
  // StoreError is caught ahead of the general case so that a store failure answers 503 and not
  // 500. The real reason goes only to the log; the client gets the same plain text either way.
  s.SetExceptionHandler([](const Request& req, Response& res, std::exception_ptr ep) {
    std::string why = "unknown";
    int status = 500;
    try {
      std::rethrow_exception(ep);
    } catch (const StoreError& e) {
      why = e.what();
      status = 503;
    } catch (const std::exception& e) {
      why = e.what();
    } catch (...) {
    }
    Log(req.path + ": " + why);
    Reply(res, status, {{"result", "server error"}});
  });
  // Gives errors raised by the HTTP layer the same {"result": ...} shape as the handlers' own
  // answers. A reason, when there is one, wins over the text derived from the status.
  s.SetErrorBody([](int status, const std::string& why) {
    std::string result = !why.empty() ? why : status == 404 ? "not found" : "error";
    return json({{"result", result}}).dump();
  });
  s.SetAnswerHook([this](const Request& req, int status, std::chrono::nanoseconds took) { Count(req, status, took); });

  // Any store call would do as a probe; the version read is dropped. Exceptions are caught here so
  // that every kind gives 503, where the general handler would answer 500 for those that are not a
  // StoreError.
  s.Get("/healthz", [this](const Request&, Response& res) {
    try {
      store_->SchemaVersion();
    } catch (const std::exception& e) {
      Log(std::string("/healthz: ") + e.what());
      return Reply(res, 503, {{"result", "store does not answer"}});
    }
    Reply(res, 200, {{"result", "ok"}});
  });
  s.Get("/metrics", [this](const Request&, Response& res) {
    res.set_content(MetricsText(), "text/plain; version=0.0.4");
  });
  s.Get("/register", [this](const Request& req, Response& res) {
    Params p(req, res);
    // Members in braces are evaluated from left to right, so the first faulty parameter in this
    // order is the one reported. The user is stored only after the ok() test.
    Device d{p.Text("app_id"), p.Text("deviceModel"), p.Text("os"), p.Lang()};
    if (!p.ok()) return;
    std::string id = NewUserId();
    store_->AddUser(id, d, clock_());
    Reply(res, 200, {{"result", "ok"}, {"user_id", id}});
  });
  s.Get("/update", [this](const Request& req, Response& res) {
    Params p(req, res);
    std::string id = p.UserId();
    ProgressReport r;
    r.coins = p.Int("coins", 0, INT32_MAX);
    r.maxLevel = p.Int("max_level", 0, INT32_MAX);
    r.focus = static_cast<int>(p.Int("focusValue", 0, 1));
    r.appVersion = p.Text("app_version", 64);
    r.deviceModel = p.Text("deviceModel");
    r.os = p.Text("os");
    r.lang = p.Lang();
    if (!p.ok()) return;
    std::vector<GrantOffer> offered;
    // An empty result means the store does not know the id. Zero coins to add is a value of its
    // own and still answers ok.
    auto sum = store_->Update(id, r, clock_(), &offered);
    if (!sum) return Reply(res, 400, {{"result", "unknown user"}});
    // "add_coins" for every game; "grants" names them, so that a game claims exactly what it
    // paid (a grant stays offered until then).
    json grants = json::array();
    for (const auto& g : offered) {
      json grant = {{"id", g.id}, {"diamonds", g.diamonds}};
      // A thank-you for a word the player sent, to be shown once the game has the content
      // version that carries it.
      if (!g.word.empty()) grant.update({{"word", g.word}, {"lang", g.lang}, {"version", g.version}});
      grants.push_back(std::move(grant));
    }
    Reply(res, 200, {{"result", "ok"}, {"add_coins", *sum}, {"grants", std::move(grants)}});
  });
  s.Get("/coins_claimed", [this](const Request& req, Response& res) {
    Params p(req, res);
    std::string id = p.UserId();
    // An absent list and a sent one take different paths: without "grants" CoinsClaimed is called
    // for the user as a whole, with it only the ids named are passed on. A "grants" that is sent
    // but empty is malformed and does not fall back to the first path.
    std::optional<std::vector<std::int64_t>> grants;
    if (p.Has("grants")) grants = p.IdList("grants", kMaxGrantsOffered);
    if (!p.ok()) return;
    if (!grants) {
      if (!store_->CoinsClaimed(id, clock_())) return Reply(res, 400, {{"result", "unknown user"}});
      return Reply(res, 200, {{"result", "ok"}});
    }
    auto claimed = store_->ClaimGrants(id, *grants, clock_());
    if (!claimed) return Reply(res, 400, {{"result", "unknown user"}});
    Reply(res, 200, {{"result", "ok"}, {"claimed", *claimed}});
  });
  s.Get("/detect_ip_language", [this](const Request& req, Response& res) {
    Params p(req, res);
    // These three values are read only for their checks; a request that lacks one is still refused
    // with 400. The answer depends on the address alone.
    p.Text("app_id");
    p.Int("levelOrdinal", 0, INT32_MAX);
    p.Lang();
    if (!p.ok()) return;
    std::string client = ClientAddress(req.remote_addr, req.get_header_value("X-Forwarded-For"));
    std::string country = geo_->Country(client);
    Reply(res, 200, {{"result", "ok"}, {"lang", LanguageForCountry(country)}, {"country", country}});
  });
  s.Get("/prefer", [this](const Request& req, Response& res) {
    Params p(req, res);
    std::string app = p.Text("app_id");
    std::int64_t level = p.Int("levelOrdinal", 0, INT32_MAX);
    std::string id = p.UserId();
    std::string value = p.Text("value", 16);
    if (!p.ok()) return;
    if (value != "like" && value != "dislike") return Bad(res, "value must be like or dislike");
    store_->AddPrefer(app, level, id, value, clock_());
    Reply(res, 200, {{"result", "ok"}});
  });
  s.Get("/data_latest_version", [this](const Request& req, Response& res) {
    Params p(req, res);
    p.Text("app_id");
    p.Int("levelOrdinal", 0, INT32_MAX);
    std::string lang = p.Lang();
    p.Int("version", INT32_MIN, INT32_MAX);
    if (!p.ok()) return;
    std::int64_t v = store_->ContentVersion(lang);
    if (v <= 0) return Reply(res, 200, {{"result", "no content for " + lang}});
    Reply(res, 200, {{"result", "ok"}, {"version", v}});
  });
  // Builds one handler for each kind of report. `kind` and `this` are captured by value because
  // the handler is called long after submit has returned; the pointer stays valid as it names a
  // string literal.
  auto submit = [this](const char* kind) {
    return [this, kind](const Request& req, Response& res) {
      SubmissionQuery q;
      std::string why;
      // The words' text may hold separators, so this route uses its own parser and not Params, and
      // has to repeat the checks on app, language and user below.
      if (!ParseSubmissionQuery(RawQuery(req), q, why)) return Bad(res, why);
      Submission sub;
      sub.kind = kind;
      sub.appId = q.appId;
      sub.lang = q.lang;
      sub.userId = q.userId;
      sub.text = q.text;
      if (q.appId.empty() || q.appId.size() > kMaxValueBytes || !IsText(q.appId))
        return Bad(res, "malformed app_id");
      if (q.lang.size() < 2 || q.lang.size() > 8 ||
          q.lang.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
        return Bad(res, "malformed lang");
      // The number is read straight into the submission, then refused if text is left over or if
      // it lies outside 0 to INT32_MAX, the same range the other routes allow for a level.
      auto [p, ec] = std::from_chars(q.levelOrdinal.data(),
                                     q.levelOrdinal.data() + q.levelOrdinal.size(), sub.levelOrdinal);
      if (ec != std::errc() || p != q.levelOrdinal.data() + q.levelOrdinal.size() ||
          q.levelOrdinal.empty() || sub.levelOrdinal < 0 || sub.levelOrdinal > INT32_MAX)
        return Bad(res, "malformed levelOrdinal");
      // A player who never registered still may send words; the id is kept as it came when
      // it has the form of one.
      if (!q.userId.empty() &&
          (q.userId.size() != 32 || q.userId.find_first_not_of("0123456789abcdef") != std::string::npos))
        return Bad(res, "malformed user_id");
      // Checks the JSON text as a whole; ParseSubmissionWords checks each word again after
      // unescaping, because an escape can produce a zero byte that is not visible here.
      if (!IsText(q.text)) return Bad(res, "text is not UTF-8");
      if (!ParseSubmissionWords(q.text, sub.words, why)) return Bad(res, why);
      // Each report is kept as sent and under the key the review groups it by.
      for (const auto& w : sub.words) sub.keys.push_back(WordKey(sub.lang, w));
      // Reached only when every word passed, so a report is stored whole or not at all. keys[i]
      // belongs to words[i]; the two lists must keep the same order and length.
      store_->AddSubmission(sub, clock_());
      Reply(res, 200, {{"result", "ok"}});
    };
  };
  s.Get("/submit_difficult_words", submit("difficult"));
  s.Get("/submit_extra_words", submit("extra"));
  BackupRoutes();
}

namespace {

json MovedJson(const MovedTotals& m) {
  return {{"count", m.count}, {"balance", m.balance}, {"extra_words", m.extraWords}};
}

json SummaryJson(const wf::backup::Summary& s) {
  // Started as an object so that a snapshot without levels gives {} and not null.
  json levels = json::object();
  for (const auto& [code, level] : s.levels) levels[code] = level;
  return {{"levels", levels}, {"balance", s.balance}, {"extra_words", s.extraWords}};
}

// The summary the store keeps, as an answer's members (a summary that does not read gives none).
json StoredSummary(const std::string& text) {
  // Text that does not parse yields a discarded value, which is not an object either, so one test
  // covers both. The caller adds members by name, which needs an object to work on.
  json doc = json::parse(text, nullptr, false);
  if (!doc.is_object()) return json::object();
  return doc;
}

}  // namespace

// The routes that keep a player's backup and hand it to another install by a code. A backup has to
// be stored first: /transfer_code answers "no backup" without one, and a code that is found brings
// back the stored record.
void GameServer::BackupRoutes() {
  auto& s = *http_;
  // A backup: the packed snapshot as the body, its CRC-32 in the query.
  s.Post("/backup", [this](const Request& req, Response& res) {
    Params p(req, res);
    std::string id = p.UserId();
    std::string checksum = p.Text("checksum", 16);
    if (!p.ok()) return;
    if (req.body.empty()) return Bad(res, "no backup");
    // The checksum is taken over the packed bytes as received, before they are unpacked, so a body
    // damaged on the way is refused without being read. The comparison is of text, so the game
    // must write the number exactly as Checksum does.
    if (wf::backup::Checksum(req.body) != checksum) return Bad(res, "checksum does not match the backup");
    std::string why;
    auto snapshot = wf::backup::Unpack(req.body, &why);
    if (!snapshot) return Bad(res, why);
    const wf::backup::Summary summary = wf::backup::Summarise(*snapshot);
    BackupRecord b;
    b.userId = id;
    b.version = snapshot->version;
    b.checksum = checksum;
    // The body is stored as it came, not packed again, so the checksum beside it still fits when
    // /transfer_redeem returns both.
    b.body = req.body;
    b.summary = SummaryJson(summary).dump();
    b.balance = snapshot->balance;
    b.extraWords = snapshot->extraWords;
    b.movesAcked = snapshot->moved.count;
    // The store decides what becomes of the backup. Each result has its own answer in the switch,
    // which has no default: a result added later needs a case here, or the handler would end
    // without replying.
    BackupSaved saved = store_->SaveBackup(b, clock_());
    switch (saved.result) {
      case BackupSaved::UnknownUser: return Reply(res, 400, {{"result", "unknown user"}});
      case BackupSaved::Older:
        return Reply(res, 409, {{"result", "older"}, {"version", saved.storedVersion}});
      case BackupSaved::Moved: return Reply(res, 200, {{"result", "moved"}, {"moved", MovedJson(saved.moved)}});
      case BackupSaved::Stored: return Reply(res, 200, {{"result", "ok"}, {"version", b.version}});
    }
  }, wf::backup::kMaxPackedBytes);
  s.Get("/transfer_code", [this](const Request& req, Response& res) {
    Params p(req, res);
    std::string id = p.UserId();
    if (!p.ok()) return;
    const std::int64_t now = clock_();
    // Counted before the user or the backup is looked at, so requests that end in "unknown user"
    // or "no backup" use up the day's allowance too. The window is 86400 seconds, one day.
    if (!store_->CountTry("issue:" + id, now, 86400, config_.transferCodesPerDay))
      return Reply(res, 429, {{"result", "too many codes"}});
    const std::string code = NewTransferCode();
    // The store receives just the hash, while the readable code goes out in the answer below. It
    // cannot be recovered from the store, so a player who loses it needs a new one. `now` is read
    // once so that the stored expiry and the one told to the game agree.
    CodeIssued issued = store_->IssueCode(id, CodeHash(code), now, now + kTransferCodeSeconds);
    switch (issued.result) {
      case CodeIssued::UnknownUser: return Reply(res, 400, {{"result", "unknown user"}});
      case CodeIssued::NoBackup: return Reply(res, 200, {{"result", "no backup"}});
      case CodeIssued::Moved: return Reply(res, 200, {{"result", "moved"}, {"moved", MovedJson(issued.moved)}});
      case CodeIssued::Issued:
        return Reply(res, 200, {{"result", "ok"}, {"code", wf::backup::GroupCode(code)},
                                {"expires_at", now + kTransferCodeSeconds}});
    }
  });
  // Looking a code up and redeeming it count as tries, per address and per install; a wrong,
  // an expired and a used code get the same answer.
  auto codeRoute = [this](bool redeem) {
    return [this, redeem](const Request& req, Response& res) {
      Params p(req, res);
      std::string id = p.UserId();
      std::string typed = p.Text("code", 32);
      if (!p.ok()) return;
      const std::int64_t now = clock_();
      const std::string client = ClientAddress(req.remote_addr, req.get_header_value("X-Forwarded-For"));
      // Both counts are taken before either is judged. Joining the calls in one && would skip the
      // second after a refusal by the first, and the install's tries would go uncounted. The
      // prefixes keep addresses, installs and issued codes apart among the counters.
      const bool addressOk = store_->CountTry("address:" + client, now, 3600, config_.transferTriesPerHour);
      const bool installOk = store_->CountTry("install:" + id, now, 3600, config_.transferTriesPerHour);
      if (!addressOk || !installOk) return Reply(res, 429, {{"result", "too many tries"}});
      if (!store_->GetUser(id)) return Reply(res, 400, {{"result", "unknown user"}});
      auto code = wf::backup::NormaliseCode(typed);
      const std::string hash = CodeHash(code ? *code : typed);
      // Text that cannot be normalised is not sent to the store at all. Otherwise the lookup uses
      // the hash of the normalised code, the form /transfer_code stored.
      CodeLookup found = !code ? CodeLookup{}
                         : redeem ? store_->Redeem(hash, id, now)
                                  : store_->PeekCode(hash, id, now);
      if (found.result == CodeLookup::OwnCode) return Reply(res, 200, {{"result", "own code"}});
      if (found.result != CodeLookup::Found) return Reply(res, 200, {{"result", "invalid code"}});
      // Begins with the members of the stored summary and sets the answer's own afterwards, so a
      // summary member with the same name cannot replace "result" or the transfer's fields.
      json answer = StoredSummary(found.backup.summary);
      answer["result"] = "ok";
      if (redeem) {
        answer["transfer"] = found.transferId;
        answer["checksum"] = found.backup.checksum;
        // The packed backup is binary and JSON strings hold text, hence Base64, which makes it
        // about a third longer. The checksum sent with it is that of the bytes after decoding.
        answer["backup"] = wf::backup::ToBase64(found.backup.body);
      }
      Reply(res, 200, std::move(answer));
    };
  };
  s.Get("/transfer_preview", codeRoute(false));
  s.Get("/transfer_redeem", codeRoute(true));
}

int GameServer::Bind() { return http_->Bind(); }

void GameServer::Run() { http_->Run(); }

void GameServer::Stop() {
  if (http_) http_->Stop();
}

void GameServer::StopOnSignals() { http_->StopOnSignals(); }

}  // namespace wfs
