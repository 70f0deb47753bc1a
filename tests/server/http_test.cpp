// The server on 127.0.0.1, in this process, over both stores: every request of the game,
// bad and oversized requests, the forwarded address, the rate limit and the static files.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "content/backup/snapshot.h"
#include "content/backup/transfer_code.h"
#include "engine/json/json.h"
#include "tests/engine_services/test_dir.h"
#include "tests/server/live_server.h"
#include "tests/server/pg_temp.h"
#include "tools/server/server.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

fs::path HttpScratch() { return wf_test::TestDir("server-"); }

// Escapes every byte outside RFC 3986's unreserved set, as the game does for submissions.
std::string EscapeAll(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // The bytes must be unsigned: as a negative char, a byte above 127 would index outside the hex
  // table and be undefined for isalnum. For example "&" (0x26) becomes %26, and Ç (C3 87) becomes
  // %C3%87.
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// Runs a real server in this process over the store named by the parameter and talks to it through
// an HTTP client. A test calls Start first, sends requests with the helpers, and checks the
// answers and the server's own store. The server's clock is now_, so a test moves time by changing
// that field between requests.
class ServerHttp : public ::testing::TestWithParam<std::string> {
 protected:
  // Starts the server; false (and the test skipped) when the store is missing.
  bool Start(wfs::ServerConfig config = {}) {
    dir_ = HttpScratch();
    url_ = wf_test::StoreUrl(GetParam(), dir_.string());
    // An empty address means that this store cannot be had here. The server and client stay null
    // in that case, so the test must end, which START_OR_SKIP sees to.
    if (url_.empty()) return false;
    config.root = (dir_ / "root").string();
    fs::create_directories(dir_ / "root/game_data");
    fs::create_directories(dir_ / "root/statics/countries/X/finals");
    std::ofstream(dir_ / "root/statics/countries/X/finals/a.jpg") << "picture bytes";
    // Lies beside the served root, not inside it, so a path that climbs out of the root would find
    // something to give away.
    std::ofstream(dir_ / "secret.txt") << "not for the network";
    config.threads = 8;
    // The clock reads the fixture's field at each call instead of copying it, so a later change of
    // now_ reaches the running server.
    running_ = std::make_unique<wf_test::InProcessServer>(config, wfs::OpenStore(url_, 8), [this] { return now_; });
    // Created after the server, because the port is known only once the server is there.
    client_ = std::make_unique<httplib::Client>("127.0.0.1", running_->port());
    return true;
  }
  // The store the server itself works on. Tests use it to set up grants and versions and to see
  // what a request really left behind.
  wfs::Store& store() { return running_->server().store(); }

  // Status -1 stands for no HTTP answer, such as a refused or broken connection. `raw` keeps the
  // exact bytes for tests that compare word for word and for failure messages.
  struct Answer {
    int status = 0;
    json body;
    std::string raw;
  };
  Answer Get(const std::string& target, httplib::Headers headers = {}) {
    auto r = client_->Get(target.c_str(), headers);
    if (!r) return {-1, {}, {}};
    // Parsing without exceptions gives a discarded value for a body that is not JSON, so a wrong
    // answer fails an expectation instead of throwing here.
    return {r->status, json::parse(r->body, nullptr, false), r->body};
  }
  Answer Post(const std::string& target, const std::string& body, httplib::Headers headers = {}) {
    auto r = client_->Post(target.c_str(), headers, body, "application/octet-stream");
    if (!r) return {-1, {}, {}};
    return {r->status, json::parse(r->body, nullptr, false), r->body};
  }
  // A player's backup, packed, and the request that sends it.
  static wf::backup::Snapshot Journey(std::int64_t version, int balance, int enLevel = 57) {
    // Spanish is fixed at level 3 and English is 57 unless given, which is where the
    // {"en":57,"es":3} in the expected answers comes from.
    wf::backup::Snapshot s;
    s.version = version;
    s.balance = balance;
    s.langs["en"].unlocked = enLevel;
    s.langs["es"].unlocked = 3;
    return s;
  }
  // The checksum is taken over the packed bytes, exactly what is sent, and not over the snapshot.
  // A test that needs a mismatch builds its own request with Post.
  Answer SendBackup(const std::string& id, const wf::backup::Snapshot& s) {
    const std::string packed = wf::backup::Pack(s);
    return Post("/backup?user_id=" + id + "&checksum=" + wf::backup::Checksum(packed), packed);
  }
  // Registers a new install and returns its id. When registration fails it reports that and
  // returns an empty id, so the requests that follow fail as well.
  std::string Register(const std::string& lang = "en") {
    auto a = Get("/register?app_id=com.wf&deviceModel=Pixel%207&os=Android%2014&lang=" + lang);
    EXPECT_EQ(a.status, 200) << a.raw;
    return a.body.value("user_id", "");
  }
  // Holds the whole set of values the update needs; an update with just the user id is refused
  // with 400. The defaults let a test name only the values it cares about.
  std::string UpdateQuery(const std::string& id, int coins = 600, int level = 1, int focus = 1) {
    return "/update?user_id=" + id + "&coins=" + std::to_string(coins) + "&max_level=" +
           std::to_string(level) + "&focusValue=" + std::to_string(focus) +
           "&app_version=1.0.0&deviceModel=Pixel%207&os=Android%2014&lang=en";
  }

  // Seconds since 1970. Declared before the server, which reads it: members are destroyed in
  // reverse order, so the client goes first, then the server, and the clock outlives both.
  std::int64_t now_ = 1'700'000'000;
  fs::path dir_;
  std::string url_;
  std::unique_ptr<wf_test::InProcessServer> running_;
  std::unique_ptr<httplib::Client> client_;
};

// A macro and not a method, because a skip ends only the function it stands in; it has to stand in
// the test's own body.
#define START_OR_SKIP(...)                                              \
  if (!Start(__VA_ARGS__)) WF_SKIP_MISSING_PART(wf_test::TempPostgres::Get().why())

TEST_P(ServerHttp, RegisterUpdateGrantAndClaim) {
  START_OR_SKIP();
  std::string id = Register();
  ASSERT_EQ(id.size(), 32u);
  EXPECT_NE(id, Register()) << "every registration gets its own id";
  auto u = store().GetUser(id);
  ASSERT_TRUE(u);
  EXPECT_EQ(u->deviceModel, "Pixel 7");
  EXPECT_EQ(u->os, "Android 14");

  auto a = Get(UpdateQuery(id, 640, 9));
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(a.body, json({{"result", "ok"}, {"add_coins", 0}, {"grants", json::array()}}));
  ASSERT_TRUE(store().Grant(id, 15, now_));
  // With focusValue 0 the grant is offered too. add_coins is the sum, while `grants` names each
  // one with the id that the claim has to send back.
  auto offer = Get(UpdateQuery(id, 640, 9, 0));
  EXPECT_EQ(offer.body["add_coins"], 15);
  ASSERT_EQ(offer.body["grants"].size(), 1u) << offer.raw;
  const std::int64_t grant = offer.body["grants"][0]["id"];
  EXPECT_EQ(offer.body["grants"][0]["diamonds"], 15);
  // An offer does not use the grant up, so an answer lost on the way costs the player nothing.
  // Only the claim ends it.
  EXPECT_EQ(Get(UpdateQuery(id, 655, 9)).body["add_coins"], 15) << "offered until claimed";
  const std::string claim = "/coins_claimed?user_id=" + id + "&grants=" + std::to_string(grant);
  EXPECT_EQ(Get(claim).body, json({{"result", "ok"}, {"claimed", 15}}));
  // A repeated claim is still ok but counts 0, so the game may send it again when it is not sure
  // that the first one arrived.
  EXPECT_EQ(Get(claim).body, json({{"result", "ok"}, {"claimed", 0}})) << "claimed once";
  EXPECT_EQ(Get(UpdateQuery(id, 655, 9)).body["add_coins"], 0);
  EXPECT_EQ(store().PendingGrants(id), 0);
  // The plain claim of a game that names no grants.
  ASSERT_TRUE(store().Grant(id, 4, now_));
  EXPECT_EQ(Get(UpdateQuery(id, 655, 9)).body["add_coins"], 4);
  EXPECT_EQ(Get("/coins_claimed?user_id=" + id).body["result"], "ok");
  EXPECT_EQ(store().PendingGrants(id), 0);
  // An empty list, a word, a repeated id, a negative id and a gap between commas: a list that is
  // not clean is refused as a whole.
  for (const char* bad : {"&grants=", "&grants=x", "&grants=1,1", "&grants=-3", "&grants=1,,2"})
    EXPECT_EQ(Get("/coins_claimed?user_id=" + id + bad).status, 400) << bad;
  u = store().GetUser(id);
  // The count the game last sent, not one the server worked out: 4 more diamonds were granted and
  // claimed since, and the stored number is still 655.
  EXPECT_EQ(u->coins, 655);
  EXPECT_EQ(u->maxLevel, 9);
  EXPECT_EQ(u->updatedAt, now_);

  // Well formed but not registered. The server refuses it and does not create the install on the
  // fly.
  auto unknown = Get(UpdateQuery("ffffffffffffffffffffffffffffffff"));
  EXPECT_EQ(unknown.status, 400);
  EXPECT_NE(unknown.body["result"], "ok");
}

TEST_P(ServerHttp, ContentVersionPreferAndStaticFiles) {
  START_OR_SKIP();
  // The request itself is valid, so the status is 200 and only the result tells that there is no
  // version. The malformed requests of the next test get 400.
  auto none = Get("/data_latest_version?app_id=a&levelOrdinal=1&lang=en&version=1");
  EXPECT_EQ(none.status, 200);
  EXPECT_NE(none.body["result"], "ok") << "nothing published for en";
  store().SetContentVersion("en", 13);
  auto v = Get("/data_latest_version?app_id=a&levelOrdinal=1&lang=en&version=12");
  // The client names 12 and is told the published 13; comparing the two is left to the client.
  EXPECT_EQ(v.body, json({{"result", "ok"}, {"version", 13}}));

  std::string id = Register();
  EXPECT_EQ(Get("/prefer?app_id=a&levelOrdinal=3&user_id=" + id + "&value=like").status, 200);
  EXPECT_EQ(Get("/prefer?app_id=a&levelOrdinal=3&user_id=" + id + "&value=meh").status, 400);

  // The address leaves out "statics": /countries is served from root/statics/countries.
  auto pic = client_->Get("/countries/X/finals/a.jpg");
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->status, 200);
  EXPECT_EQ(pic->body, "picture bytes");
  // Steps upward, plain and percent-encoded, and the file's bare name. Three steps up from
  // root/statics/countries, or two from root/game_data, is the directory that holds secret.txt.
  for (const char* escape : {"/countries/../../secret.txt", "/countries/%2e%2e/%2e%2e/%2e%2e/secret.txt",
                             "/game_data/../../secret.txt", "/secret.txt"}) {
    auto r = client_->Get(escape);
    ASSERT_TRUE(r);
    EXPECT_GE(r->status, 400) << escape;
    // The text is looked for as well as the status, because an error answer could still carry the
    // file's bytes.
    EXPECT_EQ(r->body.find("not for the network"), std::string::npos) << escape;
  }
}

TEST_P(ServerHttp, BadAndOversizedRequestsGet400WithAResultThatIsNotOk) {
  START_OR_SKIP();
  std::string id = Register();
  std::string longValue(300, 'x');
  // One broken request per line, in which the other values are good where there are any, so the
  // refusal comes from the fault under test. The 20-digit coins do not fit into 64 bits, a user id
  // of 31 characters is one short, and G is not a hex digit.
  const std::vector<std::string> bad = {
      "/register?app_id=a&deviceModel=m&os=o",                       // no lang
      "/register?app_id=a&deviceModel=m&os=o&lang=E",                // not a code
      "/register?app_id=a&deviceModel=" + longValue + "&os=o&lang=en",
      "/register?app_id=a&app_id=b&deviceModel=m&os=o&lang=en",      // repeated
      "/register?app_id=%zz&deviceModel=m&os=o&lang=en",             // broken escape
      "/register?app_id=%ff%fe&deviceModel=m&os=o&lang=en",          // not UTF-8
      "/register?app_id=a%00b&deviceModel=m&os=o&lang=en",           // NUL
      "/update?user_id=" + id,                                       // missing values
      "/update?user_id=nothex&coins=1&max_level=1&focusValue=1&app_version=1&deviceModel=m&os=o&lang=en",
      "/update?user_id=" + id + "&coins=abc&max_level=1&focusValue=1&app_version=1&deviceModel=m&os=o&lang=en",
      "/update?user_id=" + id + "&coins=-1&max_level=1&focusValue=1&app_version=1&deviceModel=m&os=o&lang=en",
      "/update?user_id=" + id + "&coins=99999999999999999999&max_level=1&focusValue=1&app_version=1&deviceModel=m&os=o&lang=en",
      "/update?user_id=" + id + "&coins=1&max_level=1&focusValue=2&app_version=1&deviceModel=m&os=o&lang=en",
      "/coins_claimed?user_id=" + id.substr(0, 31),
      "/coins_claimed?user_id=" + std::string(32, 'G'),
      "/detect_ip_language?app_id=a&lang=en",
      "/data_latest_version?app_id=a&levelOrdinal=1&lang=en&version=x",
      "/register?app_id=" + std::string(5000, 'a') + "&deviceModel=m&os=o&lang=en",  // too long
  };
  for (const auto& target : bad) {
    auto a = Get(target);
    EXPECT_EQ(a.status, 400) << target.substr(0, 120);
    // Must stop the test: value() below throws when the answer is not a JSON object.
    ASSERT_TRUE(a.body.is_object()) << a.raw;
    // The default is "ok", so an answer with no result at all fails here too.
    EXPECT_NE(a.body.value("result", "ok"), "ok") << target.substr(0, 120);
  }
  auto missing = Get("/no_such_thing");
  EXPECT_EQ(missing.status, 404);
  EXPECT_NE(missing.body.value("result", "ok"), "ok");
  // The server lives on after all of that.
  EXPECT_EQ(Get(UpdateQuery(id)).status, 200);
}

TEST_P(ServerHttp, SubmissionsDecodeTheWholeQueryBeforeSplittingIt) {
  START_OR_SKIP();
  std::string id = Register();
  // Words that break a careless reader: quotes and a comma inside a word, an equals sign, letters
  // outside ASCII, and one that looks like another parameter. Had the server split at each "&",
  // the third would bring in level 9 instead of the 12 expected below.
  const std::vector<std::string> words = {"CAT", "it's \"A,B\"", "X&levelOrdinal=9&Y", "a=b", "ÇAĞ"};
  // The order of the values is part of the format: the same values with `text` ahead of `lang` are
  // refused below.
  auto query = [&](const std::string& text, const std::string& level = "12") {
    return "app_id=com.wf&lang=tr&text=" + text + "&levelOrdinal=" + level + "&user_id=" + id;
  };
  // The separators are escaped along with the values, so the query arrives as one block with no
  // bare "&" or "=" in it.
  auto ok = Get("/submit_extra_words?" + EscapeAll(query(json(words).dump())));
  EXPECT_EQ(ok.status, 200) << ok.raw;
  EXPECT_EQ(ok.body["result"], "ok");
  auto ok2 = Get("/submit_difficult_words?" + EscapeAll(query(R"(["ÇAĞ"])", "3")));
  EXPECT_EQ(ok2.body["result"], "ok") << ok2.raw;
  auto subs = store().Submissions();
  ASSERT_EQ(subs.size(), 2u);
  EXPECT_EQ(subs[0].kind, "extra");
  // The words must come back unchanged and in order, including the one with an ampersand and the
  // one with quotes.
  EXPECT_EQ(subs[0].words, words);
  EXPECT_EQ(subs[0].lang, "tr");
  EXPECT_EQ(subs[0].levelOrdinal, 12);
  EXPECT_EQ(subs[0].userId, id);
  EXPECT_EQ(subs[1].kind, "difficult");
  EXPECT_EQ(subs[1].levelOrdinal, 3);

  // One array of 51 short words. Each word would do on its own, so it is their number that gets
  // the request refused.
  std::vector<std::string> tooMany(51, "\"ABC\"");
  std::string many = "[";
  for (std::size_t i = 0; i < tooMany.size(); ++i) many += (i ? "," : "") + tooMany[i];
  many += "]";
  // Text that is not an array of words, an empty array, too many words, words of 65 and 3000
  // letters, bad levels and a broken frame. A refusal covers the whole request; the count at the
  // end shows that nothing was kept.
  const std::vector<std::string> bad = {
      query("not json"), query("{\"a\":1}"), query("[1,2]"), query("[]"), query(many),
      query("[\"" + std::string(65, 'A') + "\"]"), query("[\"" + std::string(3000, 'A') + "\"]"),
      query("[\"CAT\"]", "x"), query("[\"CAT\"]", "-1"),
      "app_id=com.wf&text=[\"CAT\"]&lang=tr&levelOrdinal=1&user_id=" + id,  // wrong order
      "lang=tr",
  };
  for (const auto& q : bad) {
    auto a = Get("/submit_extra_words?" + EscapeAll(q));
    EXPECT_EQ(a.status, 400) << q.substr(0, 100);
    EXPECT_NE(a.body.value("result", "ok"), "ok");
  }
  // What one store would keep and the other cut or refuse is refused for both.
  for (const std::string& text : {std::string(R"(["A\u0000B"])"), std::string("[\"\xC0\xAF\"]"),
                                  std::string("[\"\xED\xA0\x80\"]"), std::string("[\"\xF5\x80\x80\x80\"]")}) {
    // The first text is valid JSON whose escape turns into a NUL inside the word, so it shows up
    // only after parsing. The other three hold bytes that are not UTF-8.
    auto a = Get("/submit_extra_words?" + EscapeAll(query(text)));
    EXPECT_EQ(a.status, 400) << text;
  }
  // The escape at the end is broken. It is sent as it stands, since EscapeAll would turn the
  // percent sign into a valid %25.
  auto bytes = Get("/submit_extra_words?app_id%3Dcom.wf%26lang%3Dtr%26text%3D%5B%22%zz");
  EXPECT_EQ(bytes.status, 400);
  // Still the two submissions from the start.
  EXPECT_EQ(store().Submissions().size(), 2u);
}

TEST_P(ServerHttp, LanguageFromTheForwardedAddressOfATrustedProxyOnly) {
  wfs::ServerConfig config;
  config.trustedProxies = {"127.0.0.1", "10.0.0.2"};
  START_OR_SKIP(config);
  if (access("/usr/share/GeoIP/GeoIP.dat", R_OK) != 0)
    WF_SKIP_MISSING_PART("Debian's geoip-database is not installed");
  // The `lang` sent here is the same in each case, while the answers differ with the address.
  const std::string q = "/detect_ip_language?app_id=a&levelOrdinal=1&lang=en";
  struct Case {
    std::string forwarded, lang;
  };
  const std::vector<Case> cases = {
      {"8.8.8.8", "en"},                    // United States
      {"77.88.8.8", "ru"},                  // Russia
      {"195.175.39.39", "tr"},              // Turkey
      {"200.147.67.142", "pt"},             // Brazil
      {"80.58.61.250", "es"},               // Spain
      {"41.32.0.1", "ar"},                  // Egypt
      {"5.160.0.1", "fa"},                  // Iran
      {"77.88.8.8, 8.8.8.8", "en"},         // the right-most untrusted hop counts
      {"8.8.8.8, 77.88.8.8, 10.0.0.2", "ru"},  // our second proxy is skipped
      {"not-an-address", ""},               // the peer itself (127.0.0.1): no country
      {"", ""},
  };
  for (const auto& c : cases) {
    auto a = Get(q, {{"X-Forwarded-For", c.forwarded}});
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.body["result"], "ok");
    // An address without a known country is not an error: the result is ok and the language is
    // empty.
    EXPECT_EQ(a.body["lang"], c.lang) << c.forwarded;
  }
}

TEST_P(ServerHttp, ForwardedAddressFromAnUntrustedPeerIsIgnored) {
  START_OR_SKIP();  // no trusted proxies
  auto a = Get("/detect_ip_language?app_id=a&levelOrdinal=1&lang=en",
               {{"X-Forwarded-For", "77.88.8.8"}});
  // The header would have given ru. The peer's own loopback address has no country, so the
  // language stays empty.
  EXPECT_EQ(a.body["lang"], "");
  // Asked directly, this shows the choice of address apart from any country lookup.
  EXPECT_EQ(running_->server().ClientAddress("127.0.0.1", "77.88.8.8"), "127.0.0.1");
}

TEST_P(ServerHttp, RateLimitPerAddress) {
  wfs::ServerConfig config;
  config.rateLimitPerMinute = 5;
  // With the proxy trusted, the header decides which address a request counts against, so one
  // client can play several.
  config.trustedProxies = {"127.0.0.1"};
  START_OR_SKIP(config);
  const std::string q = "/data_latest_version?app_id=a&levelOrdinal=1&lang=en&version=1";
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Get(q, {{"X-Forwarded-For", "8.8.8.8"}}).status, 200);
  auto limited = Get(q, {{"X-Forwarded-For", "8.8.8.8"}});
  // The sixth request within the limit of 5. It too gets a JSON answer with a result, like other
  // errors.
  EXPECT_EQ(limited.status, 429);
  EXPECT_NE(limited.body.value("result", "ok"), "ok");
  EXPECT_EQ(Get(q, {{"X-Forwarded-For", "77.88.8.8"}}).status, 200) << "another address";
}

TEST_P(ServerHttp, ABackupIsCheckedAndOnlyTheNewestKept) {
  START_OR_SKIP();
  std::string id = Register();
  auto first = SendBackup(id, Journey(4, 1234));
  EXPECT_EQ(first.status, 200) << first.raw;
  EXPECT_EQ(first.body, json({{"result", "ok"}, {"version", 4}}));
  // The same version with another balance is refused with 409, and the answer names the stored
  // version. The balance read back below is still 1234, not 99.
  auto older = SendBackup(id, Journey(4, 99));
  EXPECT_EQ(older.status, 409);
  EXPECT_EQ(older.body, json({{"result", "older"}, {"version", 4}}));
  auto kept = store().GetBackup(id);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->balance, 1234);
  // Compared as parsed JSON, so the order of the keys in the stored text does not matter.
  EXPECT_EQ(json::parse(kept->summary), json::parse(R"({"levels":{"en":57,"es":3},"balance":1234,"extra_words":0})"));

  // Version 5 is newer than the stored 4, so the cases below are not refused for being old but for
  // the fault each one carries.
  const std::string packed = wf::backup::Pack(Journey(5, 1));
  const std::string sum = wf::backup::Checksum(packed);
  std::string flipped = packed;
  // Flips one bit in the middle while the checksum is still that of the unchanged bytes.
  flipped[flipped.size() / 2] ^= 1;
  // Sent with its own correct checksum, so it gets past that check and must be caught when the
  // server unpacks it.
  const std::string garbage = "not a backup at all";
  struct Case {
    const char* name;
    std::string target, body;
    int status;
  } const cases[] = {
      {"a changed byte", "/backup?user_id=" + id + "&checksum=" + sum, flipped, 400},
      {"no checksum", "/backup?user_id=" + id, packed, 400},
      {"garbage that checks", "/backup?user_id=" + id + "&checksum=" + wf::backup::Checksum(garbage), garbage, 400},
      {"nothing", "/backup?user_id=" + id + "&checksum=00000000", "", 400},
      {"an unknown install", "/backup?user_id=ffffffffffffffffffffffffffffffff&checksum=" + sum, packed, 400},
  };
  for (const Case& c : cases) {
    auto a = Post(c.target, c.body);
    EXPECT_EQ(a.status, c.status) << c.name << ": " << a.raw.substr(0, 200);
    ASSERT_TRUE(a.body.is_object()) << c.name;
    EXPECT_NE(a.body.value("result", "ok"), "ok") << c.name;
  }
  // A body over the limit is answered (413) before it is read and the connection closed: the
  // test's client, still writing, may see the answer or only the closed connection (and must
  // not die of the broken pipe).
  std::signal(SIGPIPE, SIG_IGN);
  // One byte over the limit. Post gives -1 when no answer came back, which is the second outcome
  // allowed below.
  auto large = Post("/backup?user_id=" + id + "&checksum=" + sum, std::string(wf::backup::kMaxPackedBytes + 1, 'x'));
  EXPECT_TRUE(large.status == 413 || large.status == -1) << large.status;
  EXPECT_EQ(store().GetBackup(id)->version, 4) << "nothing of that was kept";
  // Only a backup may carry a body.
  auto r = client_->Post(UpdateQuery(id).c_str(), "x", "text/plain");
  ASSERT_TRUE(r);
  EXPECT_GE(r->status, 400);
  // A GET that announces three bytes of body and sends none.
  auto getWithBody = client_->Get(UpdateQuery(id).c_str(), {{"Content-Length", "3"}});
  ASSERT_TRUE(getWithBody);
  EXPECT_EQ(getWithBody->status, 400);
}

TEST_P(ServerHttp, ATransferCodeBringsTheJourneyOnceAndWrongCodesAllLookTheSame) {
  START_OR_SKIP();
  const std::string oldPhone = Register(), newPhone = Register(), other = Register();
  EXPECT_EQ(Get("/transfer_code?user_id=" + oldPhone).body, json({{"result", "no backup"}}));
  ASSERT_EQ(SendBackup(oldPhone, Journey(9, 1500)).status, 200);
  auto issued = Get("/transfer_code?user_id=" + oldPhone);
  ASSERT_EQ(issued.body.value("result", ""), "ok") << issued.raw;
  const std::string code = issued.body["code"];
  // Ten characters with a dash after the fifth. The dash is only for reading: the code is accepted
  // without it below.
  ASSERT_EQ(code.size(), 11u);
  EXPECT_EQ(code[5], '-');
  EXPECT_EQ(issued.body["expires_at"], now_ + 86400);

  auto preview = Get("/transfer_preview?user_id=" + newPhone + "&code=" + code);
  // The preview is built from the stored summary and does not use the code up, since the
  // redemption that follows still succeeds.
  EXPECT_EQ(preview.body, json::parse(R"({"result":"ok","levels":{"en":57,"es":3},"balance":1500,"extra_words":0})"));
  // Wrong codes share one answer, but the giver is told that the code is its own.
  EXPECT_EQ(Get("/transfer_preview?user_id=" + oldPhone + "&code=" + code).body, json({{"result", "own code"}}));
  // Typed as a player would: lower case, without the dash.
  std::string typed = code.substr(0, 5) + code.substr(6);
  for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto redeemed = Get("/transfer_redeem?user_id=" + newPhone + "&code=" + typed);
  ASSERT_EQ(redeemed.body.value("result", ""), "ok") << redeemed.raw;
  // The packed backup is binary and the answer is JSON, so it travels as Base64. The checksum
  // belongs to the decoded bytes, the same ones the old phone sent.
  auto bytes = wf::backup::FromBase64(redeemed.body.value("backup", ""));
  ASSERT_TRUE(bytes);
  EXPECT_EQ(wf::backup::Checksum(*bytes), redeemed.body["checksum"]);
  auto back = wf::backup::Unpack(*bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, Journey(9, 1500));
  // Asked with the dash and in upper case this time; both spellings lead to the same transfer.
  EXPECT_EQ(Get("/transfer_redeem?user_id=" + newPhone + "&code=" + code).body["transfer"], redeemed.body["transfer"])
      << "the install that redeemed it may fetch it again";

  // Used, wrong, malformed and expired: one answer, word for word.
  ASSERT_EQ(SendBackup(other, Journey(1, 600, 2)).status, 200);
  const std::string otherCode = Get("/transfer_code?user_id=" + other).body["code"];
  // Moves the clock by exactly 24 hours, which is when the other phone's unused code stops being
  // valid.
  now_ += 86400;
  const std::string invalid = R"({"result":"invalid code"})";
  for (const std::string& c : {code, std::string("00000-00000"), std::string("nonsense"), otherCode}) {
    // A fresh install for each try: the one that redeemed the code may fetch it again, so it would
    // not see the answer meant for strangers.
    auto a = Get("/transfer_redeem?user_id=" + Register() + "&code=" + c);
    EXPECT_EQ(a.status, 200) << c;
    // The raw text is compared, so not even a different key or space gives away whether a code
    // ever existed.
    EXPECT_EQ(a.raw, invalid) << c;
  }
  // The old phone learns of the move from its next backup; until it has taken the diamonds
  // off, it gets no new code.
  auto moved = SendBackup(oldPhone, Journey(10, 1500));
  // Version 10 is newer than 9 and is still not kept, because the snapshot does not acknowledge
  // the move. The answer says how much to take off: one move of 1500.
  EXPECT_EQ(moved.body, json::parse(R"({"result":"moved","moved":{"count":1,"balance":1500,"extra_words":0}})"));
  EXPECT_EQ(Get("/transfer_code?user_id=" + oldPhone).body["result"], "moved");
}

TEST_P(ServerHttp, CodeTriesAreLimitedPerAddressAndPerInstall) {
  wfs::ServerConfig config;
  // Lets the header choose the address, so the count per install and the count per address can be
  // tested apart.
  config.trustedProxies = {"127.0.0.1"};
  config.transferTriesPerHour = 3;
  config.transferCodesPerDay = 2;
  START_OR_SKIP(config);
  const std::string guesser = Register();
  auto from = [](const std::string& a) { return httplib::Headers{{"X-Forwarded-For", a}}; };
  // One install from ever new addresses.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Get("/transfer_preview?user_id=" + guesser + "&code=00000-0000" + std::to_string(i),
                  from("8.8.8." + std::to_string(i))).status, 200);
  // The fourth try of this install, from an address not seen before. That address has no tries
  // yet, so it is the install's own count that refuses it.
  auto limited = Get("/transfer_preview?user_id=" + guesser + "&code=00000-00009", from("8.8.8.9"));
  EXPECT_EQ(limited.status, 429);
  EXPECT_EQ(limited.body["result"], "too many tries");
  // Ever new installs from one address.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Get("/transfer_redeem?user_id=" + Register() + "&code=00000-00001", from("77.88.8.8")).status, 200);
  // The other way round: the install is new and has no tries, and the address has used up its
  // three.
  EXPECT_EQ(Get("/transfer_redeem?user_id=" + Register() + "&code=00000-00001", from("77.88.8.8")).status, 429);
  // The hour passes.
  now_ += 3601;
  // 3601 seconds later both the install and the address start afresh. The code is still wrong,
  // which is answered with 200.
  EXPECT_EQ(Get("/transfer_preview?user_id=" + guesser + "&code=00000-00009", from("8.8.8.9")).status, 200);
  // Codes per install and day.
  const std::string player = Register();
  ASSERT_EQ(SendBackup(player, Journey(1, 700)).status, 200);
  EXPECT_EQ(Get("/transfer_code?user_id=" + player).body["result"], "ok");
  EXPECT_EQ(Get("/transfer_code?user_id=" + player).body["result"], "ok");
  // Two codes a day are allowed here, and the third request is refused. The first code was not
  // used, so asking for a new one counts even if it merely replaces the last.
  EXPECT_EQ(Get("/transfer_code?user_id=" + player).status, 429);
}

INSTANTIATE_TEST_SUITE_P(Stores, ServerHttp, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

TEST(ServerText, OnlyShortestFormUtf8WithoutNulOrSurrogatesIsText) {
  struct Case {
    std::string bytes;
    bool text;
  };
  // The pairs sit on both sides of a limit: F4 8F BF BF is U+10FFFF, the last code point, and F4
  // 90 80 80 is the one after it. C0 AF spells 0x2F, the slash, in two bytes where one is enough,
  // and ED A0 80 is U+D800. The literal before "A" is split because a hex escape would swallow the
  // letter as a further digit.
  const Case cases[] = {
      {"CAT", true}, {"\xC3\x87" "A\xC4\x9E", true}, {"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", true},
      {"\xE2\x82\xAC", true}, {"\xF0\x9F\x98\x80", true}, {"\xF4\x8F\xBF\xBF", true}, {"", true},
      {std::string("A\0B", 3), false},      // NUL
      {"\xC0\xAF", false},                 // overlong "/"
      {"\xC1\xBF", false},                 // overlong
      {"\xE0\x80\xAF", false},            // overlong, three bytes
      {"\xF0\x80\x80\xAF", false},       // overlong, four bytes
      {"\xED\xA0\x80", false},            // a surrogate
      {"\xF4\x90\x80\x80", false},       // above U+10FFFF
      {"\xF5\x80\x80\x80", false}, {"\xFF", false},
      {"\xC3", false}, {"\xE2\x82", false},   // cut short
      {"\x80", false}, {"\xC3\x28", false},   // a stray or missing continuation
  };
  // Printed with escapes, so a failing case can be read although its bytes are not text.
  for (const auto& c : cases) EXPECT_EQ(wfs::IsText(c.bytes), c.text) << testing::PrintToString(c.bytes);
}

TEST(ServerCommands, StoreBackupCopiesASqliteStoreWhileItIsWritten) {
  fs::path dir = HttpScratch();
  const std::string url = "sqlite:" + (dir / "live.sqlite").string();
  auto live = wfs::OpenStore(url);
  // These users are stored before the copy starts, so the copy must hold at least 200. How many of
  // the writer's users it catches depends on timing.
  for (int i = 0; i < 200; ++i) live->AddUser(wfs::NewUserId(), {"a", "m", "o", "en"}, 1);
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    while (!stop) live->AddUser(wfs::NewUserId(), {"a", "m", "o", "en"}, 2);
  });
  testing::internal::CaptureStdout();
  int rc = wfs::RunCommand({"--store", url, "store-backup", (dir / "copy.sqlite").string()});
  testing::internal::GetCapturedStdout();
  // The writer is stopped and joined before the first ASSERT: a failed ASSERT returns at once, and
  // destroying a thread that is still joinable ends the whole program.
  stop = true;
  writer.join();
  ASSERT_EQ(rc, 0);
  auto copy = wfs::OpenStore("sqlite:" + (dir / "copy.sqlite").string());
  const auto copied = copy->GetStats(0).users;
  EXPECT_GE(copied, 200);
  // Counted after the writer has stopped. The copy holds a past state of the live store, so it
  // cannot have more users.
  EXPECT_LE(copied, live->GetStats(0).users);
  sqlite3* db = nullptr;
  // Opened with SQLite directly and read-only, so the check looks at the copied file itself and
  // not through the server's store.
  ASSERT_EQ(sqlite3_open_v2((dir / "copy.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
  sqlite3_finalize(st);
  sqlite3_close(db);
  testing::internal::CaptureStderr();
  // The command copies SQLite files. For a PostgreSQL store it ends with 2 and names pg_dump, the
  // tool for that.
  EXPECT_EQ(wfs::RunCommand({"--store", "postgresql://nowhere/x", "store-backup", (dir / "pg").string()}), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("pg_dump"), std::string::npos);
}

TEST(ServerTls, ServesHttpsWithTheConfiguredCertificate) {
  fs::path dir = HttpScratch();
  std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                    "-addext subjectAltName=IP:127.0.0.1 -keyout '" + (dir / "key.pem").string() +
                    "' -out '" + (dir / "cert.pem").string() + "' >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) WF_SKIP_MISSING_PART("openssl is not available");
  wfs::ServerConfig config;
  config.certFile = (dir / "cert.pem").string();
  config.keyFile = (dir / "key.pem").string();
  config.root = (dir / "root").string();
  config.threads = 8;
  wf_test::InProcessServer running(config, wfs::OpenStore("sqlite:" + (dir / "s.sqlite").string()), [] { return std::int64_t{1}; });
  httplib::SSLClient verified("127.0.0.1", running.port());
  // The certificate signed itself, so it also serves as the authority the client trusts. With
  // verification switched on, a wrong certificate would fail the request.
  verified.set_ca_cert_path(config.certFile.c_str());
  verified.enable_server_certificate_verification(true);
  auto r = verified.Get("/register?app_id=a&deviceModel=m&os=o&lang=en");
  ASSERT_TRUE(r) << httplib::to_string(r.error());
  EXPECT_EQ(r->status, 200);
  httplib::Client plain("127.0.0.1", running.port());
  EXPECT_FALSE(plain.Get("/register?app_id=a&deviceModel=m&os=o&lang=en")) << "no plain HTTP";

  config.keyFile = (dir / "missing.pem").string();
  // A key file that cannot be read must stop the server from being built. Starting without TLS
  // instead would put the players' data on the wire in the clear.
  EXPECT_THROW(wfs::GameServer(config, wfs::OpenStore("sqlite:" + (dir / "t.sqlite").string())),
               std::runtime_error);
}

TEST(ServerCommands, GrantSubmissionsStatsAndBadArguments) {
  fs::path dir = HttpScratch();
  std::string store = "sqlite:" + (dir / "s.sqlite").string();
  std::string id;
  {
    // The block closes the store before the commands open the same file for themselves.
    auto s = wfs::OpenStore(store);
    id = wfs::NewUserId();
    s->AddUser(id, {"a", "m", "o", "en"}, 1);
    s->AddSubmission({"extra", "a", id, "en", "[]", 1, {"CAT"}, {}}, 1);
    // Stored before words were checked: a tab, a newline, an ANSI colour and a C1 control.
    s->AddSubmission({"extra", "a", id, "en", "[]", 1, {"A\tB\n9\textra\ten\tFAKE\x1b[31mX\xC2\x9B\\"}, {}}, 1);
  }
  // Runs one command against this test's store and returns its exit code with both output streams.
  // Each capture is ended before the next run starts, since googletest allows one at a time per
  // stream.
  auto run = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {"--store", store});
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int rc = wfs::RunCommand(args);
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    return std::make_tuple(rc, out, err);
  };
  auto [rc, out, err] = run({"grant", id, "15"});
  EXPECT_EQ(rc, 0) << err;
  // Read through a newly opened store, so the grant must have reached the file.
  EXPECT_EQ(wfs::OpenStore(store)->PendingGrants(id), 15);
  // Exit code 1: the command was well formed but could not be carried out, here for want of the
  // user. The malformed commands below end with 2.
  EXPECT_EQ(std::get<0>(run({"grant", "ffffffffffffffffffffffffffffffff", "15"})), 1);
  // Wrong amounts, missing or surplus arguments, an unknown command and none at all, a date that
  // is no date, and a port above 65535. None of them may be taken for a different, valid command.
  for (auto args : std::vector<std::vector<std::string>>{
           {"grant", id, "0"}, {"grant", id, "x"}, {"grant", id}, {"frobnicate"}, {},
           {"submissions", "--since", "yesterday"}, {"serve", "--port", "99999"},
           {"publish"}, {"publish", "a", "b"}, {"publish", "--photos"}, {"publish", "a", "--frames", "b"}}) {
    EXPECT_EQ(std::get<0>(run(args)), 2);
  }
  auto [rc2, subs, err2] = run({"submissions", "--lang", "en", "--since", "1970-01-01"});
  EXPECT_EQ(rc2, 0) << err2;
  EXPECT_NE(subs.find("1\textra\ten\tCAT"), std::string::npos) << subs;
  // Tab, newline, escape and the C1 control come out as visible text, and the backslash is
  // doubled, so a printed \n can be told from a backslash followed by an n in the word itself.
  EXPECT_NE(subs.find("1\textra\ten\tA\\tB\\n9\\textra\\ten\\tFAKE\\x1b[31mX\\u009b\\\\\n"), std::string::npos) << subs;
  // The second word holds a newline followed by what looks like a row of its own. Printed raw it
  // would add a fourth line.
  EXPECT_EQ(std::count(subs.begin(), subs.end(), '\n'), 3) << "a header and a line per word: no forged rows";
  EXPECT_EQ(subs.find('\x1b'), std::string::npos) << "no escape code reaches the terminal";
  auto [rc3, stats, err3] = run({"stats"});
  EXPECT_EQ(rc3, 0) << err3;
  EXPECT_NE(stats.find("users\t1"), std::string::npos) << stats;
  // A config file that was named but is missing is an error and not a reason to go on with
  // defaults. The message names the file.
  auto [rc4, o4, e4] = run({"--config", (dir / "missing.json").string(), "stats"});
  EXPECT_EQ(rc4, 1);
  EXPECT_NE(e4.find("missing.json"), std::string::npos);
}

// Support: a player writes that their phone is gone; the operator looks the journey up and
// hands them a code for it.
TEST(ServerCommands, BackupShowAndCodeForSupport) {
  fs::path dir = HttpScratch();
  std::string store = "sqlite:" + (dir / "s.sqlite").string();
  const std::string id = wfs::NewUserId(), other = wfs::NewUserId();
  wf::backup::Snapshot journey;
  journey.version = 3;
  journey.balance = 2500;
  journey.langs["en"].unlocked = 120;
  journey.langs["tr"].unlocked = 8;
  {
    auto s = wfs::OpenStore(store);
    s->AddUser(id, {"a", "m", "o", "en"}, 1);
    s->AddUser(other, {"a", "m", "o", "en"}, 1);
    wfs::BackupRecord b;
    b.userId = id;
    b.version = 3;
    b.body = wf::backup::Pack(journey);
    b.checksum = wf::backup::Checksum(b.body);
    // Left empty on purpose of the check below: the levels that `backup show` prints cannot come
    // from the summary, so they must be read from the packed body.
    b.summary = "{}";
    b.balance = 2500;
    ASSERT_EQ(s->SaveBackup(b, 1).result, wfs::BackupSaved::Stored);
  }
  // Each command opens the store anew, as it would when typed by hand, so what one command changes
  // must be stored for the next to see it.
  auto run = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {"--store", store});
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int rc = wfs::RunCommand(args);
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    return std::make_tuple(rc, out, err);
  };
  auto [rc, shown, err] = run({"backup", "show", id});
  EXPECT_EQ(rc, 0) << err;
  EXPECT_NE(shown.find("balance\t2500 diamonds"), std::string::npos) << shown;
  EXPECT_NE(shown.find("levels\ten 120\ttr 8"), std::string::npos) << shown;
  auto [rcJson, full, errJson] = run({"backup", "show", id, "--json"});
  EXPECT_EQ(rcJson, 0) << errJson;
  // The JSON output is complete: read back, it gives the same snapshot that was packed.
  EXPECT_EQ(wf::backup::FromJson(json::parse(full).dump()), std::optional(journey));
  auto [rcCode, issued, errCode] = run({"backup", "code", id});
  EXPECT_EQ(rcCode, 0) << errCode;
  ASSERT_NE(issued.find("code "), std::string::npos) << issued;
  // Takes the 11 characters after "code ", which is the code with its dash.
  const std::string code = issued.substr(issued.find("code ") + 5, 11);
  // The command works with the real clock, so the redemption must too. The dash has to be taken
  // out before hashing, as the store compares hashes of the plain ten characters.
  auto got = wfs::OpenStore(store)->Redeem(wfs::CodeHash(*wf::backup::NormaliseCode(code)), other, std::time(nullptr));
  EXPECT_EQ(got.result, wfs::CodeLookup::Found);
  // The install exists but has saved nothing: an answerable command without a result, so 1 and not
  // 2.
  EXPECT_EQ(std::get<0>(run({"backup", "show", other})), 1) << "no backup";
  EXPECT_EQ(std::get<0>(run({"backup", "code", other})), 1);
  // A missing action or id, an id that is not hex, an unknown action and an unknown option are
  // mistakes in the command itself.
  for (auto args : std::vector<std::vector<std::string>>{
           {"backup"}, {"backup", "show"}, {"backup", "show", "nothex"}, {"backup", "drop", id}, {"backup", "show", id, "--xml"}})
    EXPECT_EQ(std::get<0>(run(args)), 2);
}

}  // namespace
