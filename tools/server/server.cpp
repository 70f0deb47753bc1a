/*
 * Answers the game's HTTP requests: registration, progress updates, word submissions, content
 * versions and static files. Each request first passes the pre-routing handler, which checks its
 * size and the rate limit of its client address; then a file is sent or a route handler reads the
 * query, calls the store and replies in JSON. Most routes read their query through Params, while
 * the two submission routes use a parser of their own. Handlers run on several worker threads, so
 * shared state such as the rate limiter's needs its lock. Callers construct the server, then call
 * Bind, then Run, which lasts until Stop.
 */
#include "tools/server/server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <sys/random.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <mutex>
#include <unordered_map>

#include "engine/json/json.h"
#include "tools/server/geo.h"

namespace wfs {

namespace {

using json = nlohmann::json;

// One fprintf call writes the whole line, so lines from different worker threads do not get mixed.
void Log(const std::string& line) {
  std::fprintf(stderr, "wordfarer-server: %s\n", line.c_str());
}

std::int64_t WallClock() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void Reply(httplib::Response& res, int status, json body) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}

void Bad(httplib::Response& res, const std::string& why) {
  Reply(res, 400, {{"result", "bad request: " + why}});
}

// Returns 0 to 15, or -1 for a character that is no hex digit. Params::UserId also uses it to
// check ids.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent-decoding; "+" stays "+" (the game escapes spaces as %20). False on a broken escape.
bool Decode(std::string_view in, std::string& out) {
  out.clear();
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '%') {
      out.push_back(in[i]);
      continue;
    }
    // Two digits must follow the percent sign: "%4" at the end fails, while "%41" gives 4 * 16 + 1
    // = 65, the letter A.
    if (i + 2 >= in.size()) return false;
    int hi = HexValue(in[i + 1]), lo = HexValue(in[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<char>(hi * 16 + lo));
    i += 2;
  }
  return true;
}

// The raw query of a request target ("" when there is none).
std::string RawQuery(const httplib::Request& req) {
  auto q = req.target.find('?');
  return q == std::string::npos ? std::string() : req.target.substr(q + 1);
}

// Splits a query into decoded pairs; false on a malformed one or a repeated name.
bool SplitQuery(const std::string& raw, std::map<std::string, std::string>& out,
                std::string& why) {
  out.clear();
  if (raw.empty()) return true;
  std::size_t start = 0;
  // The last part ends at raw.size(), which puts start one past it and ends the loop. Empty parts,
  // as in "a=1&&b=2", are skipped.
  while (start <= raw.size()) {
    std::size_t end = raw.find('&', start);
    if (end == std::string::npos) end = raw.size();
    std::string_view part(raw.data() + start, end - start);
    if (!part.empty()) {
      // The query is split before decoding, so an escaped & or = stays part of its value. A part
      // without "=" becomes a name with an empty value.
      auto eq = part.find('=');
      std::string name, value;
      if (!Decode(part.substr(0, eq), name) ||
          !Decode(eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1), value)) {
        why = "broken percent escape";
        return false;
      }
      // emplace does not replace an existing entry, so a second use of a name shows up as a failed
      // insertion.
      if (!out.emplace(name, value).second) {
        why = "repeated parameter " + name;
        return false;
      }
    }
    start = end + 1;
  }
  return true;
}

// Walks the string by lead bytes: the top bits of each tell how many continuation bytes follow,
// and 9 marks a byte that cannot lead. For C3 A9, C3 >> 5 is 6, so one byte must follow, and A9 >>
// 6 is 2, as a continuation byte requires.
bool ValidUtf8(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 9;
    // The whole sequence has to lie inside the string before the loop below reads its continuation
    // bytes.
    if (n == 9 || i + n >= s.size() + (n == 0 ? 1 : 0) || (n > 0 && i + n > s.size() - 1))
      return false;
    for (std::size_t k = 1; k <= n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += n + 1;
  }
  return true;
}

// Reads the named parameters of a plain query, each present, short and valid UTF-8.
class Params {
 public:
  // The first failure writes the 400 reply and later ones are ignored. After it, the getters
  // return an empty string or 0, so a handler can read all its parameters in a row and test ok()
  // once, but must do so before it acts on them.
  Params(const httplib::Request& req, httplib::Response& res) : res_(res) {
    std::string why;
    if (!SplitQuery(RawQuery(req), values_, why)) Fail(why);
  }
  bool ok() const { return ok_; }
  std::string Text(const std::string& name, std::size_t maxBytes = kMaxValueBytes) {
    if (!ok_) return {};
    auto it = values_.find(name);
    if (it == values_.end()) return Fail("missing " + name), std::string();
    if (it->second.size() > maxBytes) return Fail(name + " too long"), std::string();
    if (!ValidUtf8(it->second) || it->second.find('\0') != std::string::npos)
      return Fail(name + " is not text"), std::string();
    return it->second;
  }
  // 20 bytes hold the longest 64-bit number with its minus sign. The whole text must be the
  // number, so "5 " and "+5" are refused.
  std::int64_t Int(const std::string& name, std::int64_t lo, std::int64_t hi) {
    std::string t = Text(name, 20);
    if (!ok_) return 0;
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size() || t.empty() || v < lo || v > hi)
      return Fail(name + " is not a number in range"), 0;
    return v;
  }
  // Accepts the form NewUserId produces: 32 hex digits in lower case. It does not tell whether the
  // user exists; that is for the store to answer.
  std::string UserId(const std::string& name = "user_id") {
    std::string id = Text(name, 64);
    if (!ok_) return {};
    if (id.size() != 32) return Fail("malformed " + name), std::string();
    for (char c : id)
      if (HexValue(c) < 0 || (c >= 'A' && c <= 'F')) return Fail("malformed " + name), std::string();
    return id;
  }
  std::string Lang(const std::string& name = "lang") {
    std::string l = Text(name, 8);
    if (!ok_) return {};
    if (l.size() < 2) return Fail("malformed " + name), std::string();
    for (char c : l)
      if (c < 'a' || c > 'z') return Fail("malformed " + name), std::string();
    return l;
  }

 private:
  // Keeps the first message, which names the parameter that went wrong first.
  void Fail(const std::string& why) {
    if (ok_) Bad(res_, why);
    ok_ = false;
  }
  httplib::Response& res_;
  std::map<std::string, std::string> values_;
  bool ok_ = true;
};

// inet_pton takes numeric addresses and no host names, so this involves no lookup.
bool IsAddress(const std::string& s) {
  unsigned char buf[16];
  return inet_pton(AF_INET, s.c_str(), buf) == 1 || inet_pton(AF_INET6, s.c_str(), buf) == 1;
}

// Strips the blanks that usually follow the commas in a forwarded-for header.
std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return s.substr(i);
}

}  // namespace

// Makes an id of 16 random bytes, written as 32 hex digits. It throws when the system gives no
// randomness, so no id is made from anything weaker.
std::string NewUserId() {
  unsigned char bytes[16];
  std::size_t got = 0;
  while (got < sizeof bytes) {
    // getrandom may be interrupted by a signal or deliver fewer bytes than asked, so the loop goes
    // on from what it has.
    ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("no randomness for a user id");
    }
    got += static_cast<std::size_t>(n);
  }
  static const char hex[] = "0123456789abcdef";
  std::string id;
  for (unsigned char b : bytes) {
    // The high half comes first: byte 0x3f becomes "3f".
    id.push_back(hex[b >> 4]);
    id.push_back(hex[b & 15]);
  }
  return id;
}

// Decodes the whole query first and then cuts it at the known parameter names in their fixed
// order. This lets the text hold a plain "&" or "=", which SplitQuery would take for separators.
// Missing or reordered parameters make it fail, and out may then be partly filled.
bool ParseSubmissionQuery(const std::string& rawQuery, SubmissionQuery& out, std::string& why) {
  std::string q;
  if (!Decode(rawQuery, q)) {
    why = "broken percent escape";
    return false;
  }
  // app_id={0}&lang={1}&text={2}&levelOrdinal={3}&user_id={4}
  auto take = [&](std::string_view key, std::size_t& pos, std::string_view until, bool last,
                  std::string& value) {
    // Each call leaves pos at the start of the next name, which the following call expects exactly
    // there.
    if (q.compare(pos, key.size(), key) != 0) return false;
    pos += key.size();
    // For the text the end is searched from the right: in
    // &text=["a&levelOrdinal=b"]&levelOrdinal=5 the last marker counts and the array stays whole.
    // An empty marker takes everything to the end.
    std::size_t end = until.empty() ? q.size() : (last ? q.rfind(until) : q.find(until, pos));
    // A search from the right can find a marker that lies before pos, which would give a negative
    // length.
    if (end == std::string::npos || end < pos) return false;
    value = q.substr(pos, end - pos);
    pos = end;
    return true;
  };
  std::size_t pos = 0;
  // The order of the calls matters, since they share pos; the first failure skips the rest.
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

// Expects a JSON array of 1 to kMaxSubmissionWords non-empty strings. One bad entry rejects the
// whole text, and words may then hold the entries before it, so callers must not use it after a
// false result.
bool ParseSubmissionWords(const std::string& text, std::vector<std::string>& words,
                          std::string& why) {
  words.clear();
  if (text.size() > kMaxSubmissionBytes) {
    why = "text too long";
    return false;
  }
  // With exceptions turned off, broken JSON comes back as a discarded value and becomes an
  // ordinary 400 reply.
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
    // The limit counts bytes, not letters: an Arabic or Cyrillic letter takes two bytes in UTF-8.
    if (s.empty() || s.size() > kMaxWordBytes) {
      why = "a word is empty or too long";
      return false;
    }
    words.push_back(s);
  }
  return true;
}

// Overwrites just the settings the file names and leaves the others in c as they were. An unknown
// key is an error, so a misspelled setting stops the command and does not pass unnoticed.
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
      else if (key == "keep_alive_seconds") c.keepAliveSeconds = v.get<int>();
      else if (key == "db_connections") c.dbConnections = v.get<int>();
      else if (key == "geoip_v4") c.geoipV4 = v.get<std::string>();
      else if (key == "geoip_v6") c.geoipV6 = v.get<std::string>();
      else if (key == "log_requests") c.logRequests = v.get<bool>();
      else throw std::runtime_error("unknown setting \"" + key + "\"");
    }
  } catch (const std::exception& e) {
    // Also catches the unknown-setting error from above and values of the wrong type, so that each
    // message names the file.
    throw std::runtime_error(path + ": " + e.what());
  }
}

// One token bucket per client address, guarded by mu because requests are handled on several
// threads. The steady clock keeps changes of the system time from adding or removing tokens.
struct GameServer::Limiter {
  struct Bucket {
    double tokens;
    std::chrono::steady_clock::time_point at;
  };
  std::mutex mu;
  std::unordered_map<std::string, Bucket> buckets;
};

GameServer::GameServer(ServerConfig config, std::unique_ptr<Store> store, Clock clock)
    : config_(std::move(config)),
      store_(std::move(store)),
      clock_(clock ? std::move(clock) : Clock(WallClock)),
      geo_(std::make_unique<GeoIp>(config_.geoipV4, config_.geoipV6)),
      limiter_(std::make_unique<Limiter>()) {
  // TLS needs a certificate and a key. With neither the server speaks plain HTTP, and with just
  // one of them it refuses to start.
  if (!config_.certFile.empty() || !config_.keyFile.empty()) {
    if (config_.certFile.empty() || config_.keyFile.empty())
      throw std::runtime_error("TLS needs both tls_certificate and tls_key");
    auto tls = std::make_unique<httplib::SSLServer>(config_.certFile.c_str(), config_.keyFile.c_str());
    if (!tls->is_valid())
      throw std::runtime_error("cannot read the TLS certificate " + config_.certFile + " or key " +
                               config_.keyFile);
    http_ = std::move(tls);
  } else {
    http_ = std::make_unique<httplib::Server>();
  }
  // A missing database is no reason to stop: Country then returns an empty code.
  if (!geo_->HasDatabase())
    Log("no GeoIP database at " + config_.geoipV4 + ": /detect_ip_language answers no language");
  // Comes last because it registers its handlers on http_, which has just been created.
  Routes();
}

GameServer::~GameServer() { Stop(); }

// Returns the address that the rate limit and the country lookup go by. The header counts only
// when the peer is a trusted proxy. With proxies P1 and P2, peer P1 and the header "A, B, P2", the
// result is B. Proxies are compared as text, so the setting must spell them as they appear on a
// connection.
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
  // Falls back to the peer when it meets an entry that is no address, or when all the entries are
  // proxies.
  for (auto it = hops.rbegin(); it != hops.rend(); ++it) {
    if (!IsAddress(*it)) return peer;
    if (!trusted(*it)) return *it;
  }
  return peer;
}

// Takes one token per request and returns true when none is left. At a limit of 120 a new address
// may send 120 requests at once and then regains 2 per second; after 30 seconds of silence an
// empty bucket holds 60 again.
bool GameServer::RateLimited(const std::string& address) {
  if (config_.rateLimitPerMinute <= 0) return false;
  const double capacity = config_.rateLimitPerMinute;
  const double perSecond = capacity / 60.0;
  auto now = std::chrono::steady_clock::now();
  std::lock_guard lock(limiter_->mu);
  auto& b = limiter_->buckets;
  // Dropping these loses nothing: a minute is enough to fill a bucket, and a new one starts full.
  if (b.size() > 100000) {  // forget addresses that have been quiet for a minute
    for (auto it = b.begin(); it != b.end();)
      it = now - it->second.at > std::chrono::minutes(1) ? b.erase(it) : std::next(it);
  }
  auto [it, fresh] = b.try_emplace(address, Limiter::Bucket{capacity, now});
  auto& bucket = it->second;
  if (!fresh) {
    double elapsed = std::chrono::duration<double>(now - bucket.at).count();
    // The cap keeps a long silence from saving up more than one minute's worth.
    bucket.tokens = std::min(capacity, bucket.tokens + elapsed * perSecond);
    bucket.at = now;
  }
  if (bucket.tokens < 1.0) return true;
  bucket.tokens -= 1.0;
  return false;
}

// Sets limits, folders, handlers and routes, once, from the constructor. A new top-level folder
// under statics/ is therefore not served until the next start.
void GameServer::Routes() {
  auto& s = *http_;
  s.new_task_queue = [n = std::max(1, config_.threads)] { return new httplib::ThreadPool(n); };
  s.set_tcp_nodelay(true);  // small answers go out at once (no 40 ms delayed-ACK stalls)
  s.set_keep_alive_max_count(10000);
  // At least a second: the wait for a connection's first request uses the same time-out.
  s.set_keep_alive_timeout(std::max(1, config_.keepAliveSeconds));
  s.set_read_timeout(10);
  s.set_write_timeout(10);
  s.set_payload_max_length(0);  // the game sends no bodies
  if (!s.set_mount_point("/game_data", config_.root + "/game_data"))
    Log("no folder " + config_.root + "/game_data: no content files are served");
  // The game asks for a picture as "/" + its landmark url ("countries/<Country>/finals/..."):
  // every folder of statics/ is served under its own name.
  std::set<std::string> folders = {"countries"};
  // With an error code, a missing statics folder gives an empty iteration and no exception.
  // "countries" is in the set beforehand, so its absence still gets logged.
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(config_.root + "/statics", ec))
    if (e.is_directory() && e.path().filename() != "game_data")
      folders.insert(e.path().filename().string());
  for (const auto& f : folders)
    if (!s.set_mount_point("/" + f, config_.root + "/statics/" + f))
      Log("no folder " + config_.root + "/statics/" + f + ": /" + f + "/ is not served");
  s.set_file_extension_and_mimetype_mapping("txt", "application/octet-stream");

  // Runs before files and routes, so downloads use up the same allowance as other requests.
  // Handled ends the request with the reply written here.
  s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    if (req.target.size() > kMaxTargetBytes) {
      Bad(res, "request too long");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (!req.body.empty()) {
      Bad(res, "unexpected body");
      return httplib::Server::HandlerResponse::Handled;
    }
    std::string client = ClientAddress(req.remote_addr, req.get_header_value("X-Forwarded-For"));
    if (RateLimited(client)) {
      Reply(res, 429, {{"result", "too many requests"}});
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  // StoreError becomes 503 and anything else 500. The cause goes to the log, while the client gets
  // a general message.
  s.set_exception_handler([](const httplib::Request& req, httplib::Response& res,
                             std::exception_ptr ep) {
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
  // Fills in a JSON body for error replies that have none, such as a 404 for an unknown path.
  // Replies from Bad or Reply already have one and keep their message.
  s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty())
      Reply(res, res.status, {{"result", res.status == 404 ? "not found" : "error"}});
  });
  if (config_.logRequests)
    s.set_logger([](const httplib::Request& req, const httplib::Response& res) {
      Log(std::to_string(res.status) + " " + req.remote_addr + " " + req.path);
    });

  // The braces evaluate the parameters from left to right, so the first bad one in this order is
  // reported. No id is made before all of them have passed.
  s.Get("/register", [this](const httplib::Request& req, httplib::Response& res) {
    Params p(req, res);
    Device d{p.Text("app_id"), p.Text("deviceModel"), p.Text("os"), p.Lang()};
    if (!p.ok()) return;
    std::string id = NewUserId();
    store_->AddUser(id, d, clock_());
    Reply(res, 200, {{"result", "ok"}, {"user_id", id}});
  });
  s.Get("/update", [this](const httplib::Request& req, httplib::Response& res) {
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
    // An empty result means that the store does not know the user. Otherwise it holds the coins to
    // add, which may be 0.
    auto given = store_->Update(id, r, clock_());
    if (!given) return Reply(res, 400, {{"result", "unknown user"}});
    Reply(res, 200, {{"result", "ok"}, {"add_coins", *given}});
  });
  s.Get("/coins_claimed", [this](const httplib::Request& req, httplib::Response& res) {
    Params p(req, res);
    std::string id = p.UserId();
    if (!p.ok()) return;
    if (!store_->CoinsClaimed(id, clock_())) return Reply(res, 400, {{"result", "unknown user"}});
    Reply(res, 200, {{"result", "ok"}});
  });
  s.Get("/detect_ip_language", [this](const httplib::Request& req, httplib::Response& res) {
    Params p(req, res);
    // These three are checked but not used in the answer, which depends on the client address
    // alone. An address without a known country gives an empty lang and country with result ok.
    p.Text("app_id");
    p.Int("levelOrdinal", 0, INT32_MAX);
    p.Lang();
    if (!p.ok()) return;
    std::string client = ClientAddress(req.remote_addr, req.get_header_value("X-Forwarded-For"));
    std::string country = geo_->Country(client);
    Reply(res, 200, {{"result", "ok"}, {"lang", LanguageForCountry(country)}, {"country", country}});
  });
  s.Get("/prefer", [this](const httplib::Request& req, httplib::Response& res) {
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
  s.Get("/data_latest_version", [this](const httplib::Request& req, httplib::Response& res) {
    Params p(req, res);
    p.Text("app_id");
    p.Int("levelOrdinal", 0, INT32_MAX);
    std::string lang = p.Lang();
    // The game's own version is checked for form but not compared here; the reply carries the
    // served version.
    p.Int("version", INT32_MIN, INT32_MAX);
    if (!p.ok()) return;
    std::int64_t v = store_->ContentVersion(lang);
    // A language without content is answered with status 200, and the result text differs from
    // "ok".
    if (v <= 0) return Reply(res, 200, {{"result", "no content for " + lang}});
    Reply(res, 200, {{"result", "ok"}, {"version", v}});
  });
  // Builds the handler for both submission routes, which differ just in kind. The pointer is
  // copied into the handler and outlives Routes because the callers pass string literals.
  auto submit = [this](const char* kind) {
    return [this, kind](const httplib::Request& req, httplib::Response& res) {
      SubmissionQuery q;
      std::string why;
      if (!ParseSubmissionQuery(RawQuery(req), q, why)) return Bad(res, why);
      Submission sub;
      sub.kind = kind;
      sub.appId = q.appId;
      sub.lang = q.lang;
      sub.userId = q.userId;
      sub.text = q.text;
      if (q.appId.empty() || q.appId.size() > kMaxValueBytes || !ValidUtf8(q.appId))
        return Bad(res, "malformed app_id");
      if (q.lang.size() < 2 || q.lang.size() > 8 ||
          q.lang.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
        return Bad(res, "malformed lang");
      // Parses straight into the submission; the checks below reject leftovers, an empty value and
      // numbers outside 0 to INT32_MAX.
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
      if (!ValidUtf8(q.text)) return Bad(res, "text is not UTF-8");
      if (!ParseSubmissionWords(q.text, sub.words, why)) return Bad(res, why);
      store_->AddSubmission(sub, clock_());
      Reply(res, 200, {{"result", "ok"}});
    };
  };
  s.Get("/submit_difficult_words", submit("difficult"));
  s.Get("/submit_extra_words", submit("extra"));
}

// Claims the port without serving yet and returns its number, which RunCommand needs for the port
// file when the setting is 0. Throws when the address cannot be bound.
int GameServer::Bind() {
  int port = config_.port;
  if (port == 0) {
    port = http_->bind_to_any_port(config_.host);
    if (port <= 0) throw std::runtime_error("cannot bind " + config_.host);
  } else if (!http_->bind_to_port(config_.host, port)) {
    throw std::runtime_error("cannot bind " + config_.host + ":" + std::to_string(port));
  }
  return port;
}

// Needs a successful Bind first and returns once Stop has been called.
void GameServer::Run() { http_->listen_after_bind(); }

// Makes Run return; called by the signal handler and by the destructor.
void GameServer::Stop() {
  if (http_) http_->stop();
}

}  // namespace wfs
