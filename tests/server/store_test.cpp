// The two stores pass the same cases: a real SQLite file and a real PostgreSQL.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <atomic>
#include <cstdio>
#include <map>
#include <thread>

#include "content/proto/GameData.pb.h"
#include "tests/engine_services/test_dir.h"
#include "tests/server/cutting_proxy.h"
#include "tests/server/pg_temp.h"
#include "tools/server/server.h"

namespace {

namespace fs = std::filesystem;

fs::path Scratch() { return wf_test::TestDir("server-"); }

// Runs SQL on a store's database behind the store's back (an older schema, rows as an older
// server left them); false when it fails.
bool RawSql(const std::string& url, const std::string& sql) {
  // rfind with start 0 can only match at the very front, so this is a prefix test. An address with
  // another scheme goes to libpq as it stands.
  if (url.rfind("sqlite:", 0) == 0) {
    sqlite3* db = nullptr;
    // "sqlite:" has seven characters, so substr(7) leaves the file path. The && skips the SQL when
    // the open fails, and sqlite3_exec runs every statement of a string separated by semicolons.
    bool ok = sqlite3_open(url.substr(7).c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // SQLite hands out a handle even for most failed opens, so it is closed on both paths; closing
    // a null handle does nothing.
    sqlite3_close(db);
    return ok;
  }
  PGconn* c = PQconnectdb(url.c_str());
  // PQexec runs several statements of one string as one transaction and returns only the last
  // result, or the error that stopped it. So a partly failed schema change leaves nothing behind
  // here.
  PGresult* r = PQstatus(c) == CONNECTION_OK ? PQexec(c, sql.c_str()) : nullptr;
  // COMMAND_OK is the status of statements that return no rows. A SELECT would come back as false
  // on PostgreSQL though it passes on SQLite, so keep to statements without a result set.
  bool ok = r && PQresultStatus(r) == PGRES_COMMAND_OK;
  // PQclear accepts null, which covers the failed connection, and PQfinish is due even when the
  // connection never came up.
  PQclear(r);
  PQfinish(c);
  return ok;
}

// Every TEST_P below runs once per store name. The name and a scratch folder go to
// WF_STORE_URL_OR_SKIP, which declares the url that the rest of the test opens, so the test bodies
// hold no branch on the kind of store.
class StoreTest : public ::testing::TestWithParam<std::string> {
 protected:
  // The 4 is the size of the connection pool; the restart test below reads the same number back
  // from Pool().
  std::unique_ptr<wfs::Store> Open(const std::string& url) { return wfs::OpenStore(url, 4); }
  wfs::Device device{"com.example.wf", "Pixel 7", "Android 14", "en"};
};

TEST_P(StoreTest, MigratesOnceAndKeepsDataWhenReopened) {
  fs::path dir = Scratch();
  WF_STORE_URL_OR_SKIP(url, GetParam(), dir.string());
  {
    // The inner scope destroys this store before the second one opens, so what is read back must
    // come from the database and not from memory.
    auto s = Open(url);
    EXPECT_EQ(s->SchemaVersion(), 4);
    s->AddUser("00000000000000000000000000000001", device, 100);
  }
  auto s = Open(url);
  EXPECT_EQ(s->SchemaVersion(), 4);
  auto u = s->GetUser("00000000000000000000000000000001");
  ASSERT_TRUE(u);
  EXPECT_EQ(u->deviceModel, "Pixel 7");
  EXPECT_EQ(u->registeredAt, 100);
  // Registering sets registeredAt only; updatedAt stays 0 until the first Update.
  EXPECT_EQ(u->updatedAt, 0);
}

TEST_P(StoreTest, GrantsStayOfferedUntilClaimedAndEachIsClaimedOnce) {
  fs::path dir = Scratch();
  WF_STORE_URL_OR_SKIP(url, GetParam(), dir.string());
  auto s = Open(url);
  const std::string id = "0123456789abcdef0123456789abcdef";
  const std::string other = "fedcba9876543210fedcba9876543210";
  // For an unknown player these calls give an empty or false result, which is not the same as 0.
  // Update returns an engaged 0 for a known player with nothing pending, and callers tell the two
  // apart by testing the result itself.
  EXPECT_FALSE(s->Grant(id, 15, 1)) << "a grant to nobody";
  EXPECT_FALSE(s->Update(id, {}, 1)) << "a report of nobody";
  EXPECT_FALSE(s->CoinsClaimed(id, 1));
  EXPECT_FALSE(s->ClaimGrants(id, {1}, 1));
  s->AddUser(id, device, 1);
  s->AddUser(other, device, 1);

  // The report carries a device, system version and language of its own. Update overwrites what
  // AddUser stored, so "Pixel 7" from the fixture must read "Pixel 8" at the end of the test.
  wfs::ProgressReport r{640, 12, 1, "1.2.0", "Pixel 8", "Android 15", "es"};
  EXPECT_EQ(s->Update(id, r, 10), 0);
  ASSERT_TRUE(s->Grant(id, 15, 11));
  ASSERT_TRUE(s->Grant(id, 5, 12));
  // Both grants are open, 15 + 5 = 20. PendingGrants reads the sum without offering anything to
  // the player.
  EXPECT_EQ(s->PendingGrants(id), 20);
  std::vector<wfs::GrantOffer> offered;
  EXPECT_EQ(s->Update(id, r, 13, &offered), 20);
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[0].diamonds, 15) << "oldest first";
  EXPECT_EQ(s->Update(id, r, 14), 20) << "a grant not claimed is offered again (a lost answer, a dialog closed)";

  // ClaimGrants returns the diamonds it paid. A grant that belongs to someone else or is already
  // claimed adds 0 and is not an error, so a client may repeat a claim freely.
  EXPECT_EQ(s->ClaimGrants(other, {offered[0].id}, 15), 0) << "another player's grant";
  EXPECT_EQ(s->ClaimGrants(id, {offered[0].id}, 15), 15);
  EXPECT_EQ(s->ClaimGrants(id, {offered[0].id}, 16), 0) << "a second claim pays nothing";
  std::vector<wfs::GrantOffer> rest;
  // The first grant is paid, so 20 - 15 = 5 is left and the offer list shrinks to the second grant
  // under its old id.
  EXPECT_EQ(s->Update(id, r, 17, &rest), 5);
  EXPECT_EQ(rest, std::vector<wfs::GrantOffer>{offered[1]});
  // A game that names no grants claims what was offered to it.
  EXPECT_TRUE(s->CoinsClaimed(id, 18));
  EXPECT_EQ(s->PendingGrants(id), 0);
  // This grant comes after the last Update, so no answer has carried it yet. CoinsClaimed still
  // returns true for a known player but closes only offered grants, and the next Update brings the
  // 7.
  ASSERT_TRUE(s->Grant(id, 7, 19));
  EXPECT_TRUE(s->CoinsClaimed(id, 20)) << "a claim before the offer leaves the grant open";
  EXPECT_EQ(s->Update(id, r, 21), 7);

  auto u = s->GetUser(id);
  ASSERT_TRUE(u);
  EXPECT_EQ(u->coins, 640);
  EXPECT_EQ(u->maxLevel, 12);
  EXPECT_EQ(u->appVersion, "1.2.0");
  EXPECT_EQ(u->deviceModel, "Pixel 8");
  EXPECT_EQ(u->os, "Android 15");
  EXPECT_EQ(u->lang, "es");
  EXPECT_EQ(u->updatedAt, 21);
  // The counted reports are those at 10, 13, 14, 17 and 21. The one refused before AddUser, the
  // grants and the claims do not count.
  EXPECT_EQ(u->updates, 5);
}

TEST_P(StoreTest, RacingClientsClaimEveryGrantExactlyOnce) {
  fs::path dir = Scratch();
  WF_STORE_URL_OR_SKIP(url, GetParam(), dir.string());
  auto s = Open(url);
  constexpr int kPlayers = 1000;
  std::vector<std::string> ids;
  for (int i = 0; i < kPlayers; ++i) {
    // 32 hex digits and the closing NUL. Counting from i + 1 gives every player a different id of
    // the length the server uses.
    char id[33];
    std::snprintf(id, sizeof id, "%032x", i + 1);
    ids.emplace_back(id);
    s->AddUser(id, device, 1);
    // Amounts run from 1 to 50 and start over: player 0 gets 1, player 49 gets 50, player 50 gets
    // 1 again. Since no amount is 0, a grant that is never paid shows up in the final check.
    ASSERT_TRUE(s->Grant(id, 1 + i % 50, 2));
  }
  // Four clients of every player at once: each reports, and claims what it was offered.
  std::vector<std::atomic<std::int64_t>> paid(kPlayers);
  std::vector<std::thread> clients;
  for (int t = 0; t < 4; ++t)
    clients.emplace_back([&, t] {
      for (int k = 0; k < kPlayers; ++k) {
        // 7 and 1000 share no factor, so k from 0 to 999 visits each player exactly once. The
        // offset starts the four threads at players 0, 250, 500 and 750, and each player is still
        // served by all four.
        const int i = (k * 7 + t * 250) % kPlayers;
        std::vector<wfs::GrantOffer> offered;
        // offered is filled by this call, and another client may claim the same grants before this
        // one does. That gap between offer and claim is the race under test.
        if (!s->Update(ids[i], {1, 1, 1, "1", "m", "o", "en"}, 3, &offered)) continue;
        std::vector<std::int64_t> grants;
        for (const auto& g : offered) grants.push_back(g.id);
        // The loser of a race gets 0, which leaves the sum right. An empty result turns into
        // -1000, far more than the 50 a grant can pay, so a failed claim cannot hide in the total.
        // The slot is atomic because four threads add to it.
        if (!grants.empty()) paid[i] += s->ClaimGrants(ids[i], grants, 4).value_or(-1000);
      }
    });
  for (auto& c : clients) c.join();
  for (int i = 0; i < kPlayers; ++i) {
    // The sum over the four clients must equal the one grant: a double payment would give twice
    // the amount, a lost one 0.
    EXPECT_EQ(paid[i].load(), 1 + i % 50) << ids[i];
    EXPECT_EQ(s->PendingGrants(ids[i]), 0);
  }
}

TEST_P(StoreTest, SubmissionsAreCountedByWordWithFilters) {
  fs::path dir = Scratch();
  WF_STORE_URL_OR_SKIP(url, GetParam(), dir.string());
  auto s = Open(url);
  // Both quote signs, an ampersand, an equals sign and a comma sit in one word. Code that pasted
  // it into SQL or split a stored list on commas would change or lose it.
  const std::string tricky = "it's \"A&B=C\", 'x'";
  // The fields are kind, app, user, language, text, level, words and keys; the number after the
  // braces is the time. User and keys are empty here, so no report is merged with another.
  s->AddSubmission({"extra", "app", "", "en", "[..]", 4, {"CAT", tricky}, {}}, 1000);
  s->AddSubmission({"extra", "app", "", "en", "[..]", 5, {"CAT"}, {}}, 90000);
  s->AddSubmission({"difficult", "app", "", "es", "[..]", 6, {"GATO"}, {}}, 90000);
  // The rows come sorted by count, largest first: CAT has 2, the tricky word and GATO 1 each.
  auto all = s->CountWords(std::nullopt, std::nullopt);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].word, "CAT");
  EXPECT_EQ(all[0].count, 2);
  auto en = s->CountWords(std::string("en"), std::nullopt);
  ASSERT_EQ(en.size(), 2u);
  EXPECT_EQ(en[1].word, tricky);
  // The second filter is a point in time and not a span. From 86400 on, the submission at 1000
  // drops out and the two at 90000 stay, which leaves CAT with a count of 1.
  auto recent = s->CountWords(std::nullopt, std::int64_t{86400});
  ASSERT_EQ(recent.size(), 2u);
  EXPECT_EQ(recent[0].count, 1);
  // Submissions come back in the order they were added, which the indexes below rely on.
  auto subs = s->Submissions();
  ASSERT_EQ(subs.size(), 3u);
  EXPECT_EQ(subs[0].words, (std::vector<std::string>{"CAT", tricky}));
  EXPECT_EQ(subs[2].kind, "difficult");
  EXPECT_EQ(subs[2].levelOrdinal, 6);
}

// A list sent again (the game retries a submission whose later batch failed, or whose answer
// was lost) must not count its words twice.
TEST_P(StoreTest, AWordSentAgainByOneInstallCountsOnce) {
  fs::path dir = Scratch();
  WF_STORE_URL_OR_SKIP(url, GetParam(), dir.string());
  auto s = Open(url);
  const std::string a = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", b = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";
  // Each word serves as its own key, and level, text and time are the same in every call. Only
  // user, kind and words differ, so the store cannot tell a repeat by its time.
  auto send = [&](const std::string& user, std::vector<std::string> words, const std::string& kind = "extra") {
    std::vector<std::string> keys;
    for (const auto& w : words) keys.push_back(w);
    s->AddSubmission({kind, "app", user, "en", "[..]", 4, words, keys}, 1000);
  };
  send(a, {"cat", "dog"});
  send(a, {"cat", "dog"});         // the same batch again
  send(a, {"cat", "emu"});         // a retry that brings one word more
  send(a, {"cat"}, "difficult");   // another kind is another report
  send(b, {"cat"});                // another install
  send("", {"owl"});               // without a user id each report counts
  send("", {"owl"});
  std::map<std::pair<std::string, std::string>, std::int64_t> counts;
  // CountWords keeps the kinds apart, so the pair of kind and word is the map key; with the word
  // alone, the "difficult" cat would overwrite the "extra" one.
  for (const auto& w : s->CountWords(std::nullopt, std::nullopt)) counts[{w.kind, w.word}] = w.count;
  const std::map<std::pair<std::string, std::string>, std::int64_t> expected = {
      {{"extra", "cat"}, 2}, {{"extra", "dog"}, 1}, {{"extra", "emu"}, 1}, {{"difficult", "cat"}, 1},
      {{"extra", "owl"}, 2}};
  EXPECT_EQ(counts, expected);
  for (const auto& r : s->ReportedWords(std::string("en"))) {
    if (r.kind == "extra" && r.key == "cat") {
      EXPECT_EQ(r.reports, 2) << "one report per install";
    }
  }
  // What came twice is not kept twice; a retry keeps what it added.
  auto subs = s->Submissions();
  // Seven calls leave six submissions. The exact repeat leaves none, and the third call is kept
  // with "emu" alone because its "cat" was already counted for this install.
  ASSERT_EQ(subs.size(), 6u);
  EXPECT_EQ(subs[1].words, std::vector<std::string>{"emu"});
}

// A store that counted resent words before keeps one report of each when it migrates.
TEST_P(StoreTest, TheMigrationKeepsOneReportPerInstallOfWhatWasSentTwice) {
  fs::path dir = Scratch();
  WF_STORE_URL_OR_SKIP(url, GetParam(), dir.string());
  const std::string a = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
  {
    // This open creates the current schema, and the scope closes the store again before the raw
    // SQL changes the tables under it.
    auto s = Open(url);
    s->AddUser(a, device, 1);
  }
  // Back to the schema before: no user id beside each word, the same list stored twice.
  ASSERT_TRUE(RawSql(url, "DROP INDEX submission_words_once; ALTER TABLE submission_words DROP COLUMN user_id; "
                          "DELETE FROM schema_version WHERE version = 4"));
  // Two rounds with two users give four submissions of "cat": two from the install and two without
  // an id.
  for (int i = 0; i < 2; ++i)
    for (const char* user : {a.c_str(), ""}) {
      ASSERT_TRUE(RawSql(url, std::string("INSERT INTO submissions (kind, app_id, user_id, lang, level_ordinal, text, "
                                          "created_at) VALUES ('extra', 'app', '") +
                                  user + "', 'en', 1, '[..]', 5)"));
      // MAX(id) ties the word to the submission inserted just before. The word row has no user of
      // its own now, so the link to its submission is what leads the migration to the user.
      ASSERT_TRUE(RawSql(url, "INSERT INTO submission_words (submission_id, kind, lang, word, created_at, word_key) "
                              "SELECT MAX(id), 'extra', 'en', 'cat', 5, 'cat' FROM submissions"));
    }
  auto s = Open(url);
  EXPECT_EQ(s->SchemaVersion(), 4);
  auto counts = s->CountWords(std::nullopt, std::nullopt);
  ASSERT_EQ(counts.size(), 1u);
  EXPECT_EQ(counts[0].count, 3) << "the install's two reports are one; the two without an id stay";
  // Level and time differ from the old rows, but user, kind and word match. The migrated rows must
  // therefore block a repeat just as rows written under the new schema do.
  s->AddSubmission({"extra", "app", a, "en", "[..]", 4, {"cat"}, {"cat"}}, 1000);
  EXPECT_EQ(s->CountWords(std::nullopt, std::nullopt)[0].count, 3);
}

TEST_P(StoreTest, StatsCountUsersActiveInTheLastDayByLanguage) {
  fs::path dir = Scratch();
  WF_STORE_URL_OR_SKIP(url, GetParam(), dir.string());
  auto s = Open(url);
  const std::int64_t now = 1'000'000;
  const char* ids[] = {"10000000000000000000000000000000", "20000000000000000000000000000000",
                       "30000000000000000000000000000000"};
  s->AddUser(ids[0], {"a", "m", "o", "en"}, 1);
  s->AddUser(ids[1], {"a", "m", "o", "en"}, 1);
  s->AddUser(ids[2], {"a", "m", "o", "tr"}, 1);
  s->Update(ids[0], {1, 1, 1, "1", "m", "o", "en"}, now - 100);
  // One second past the last day, so this player counts as a user but not as active. The second
  // player never reports at all, which leaves the first as the only active one.
  s->Update(ids[2], {1, 1, 1, "1", "m", "o", "tr"}, now - 86400 - 1);
  auto st = s->GetStats(now);
  EXPECT_EQ(st.users, 3);
  EXPECT_EQ(st.activeLastDay, 1);
  ASSERT_EQ(st.byLanguage.size(), 2u);
  EXPECT_EQ(st.byLanguage[0].lang, "en");
  EXPECT_EQ(st.byLanguage[0].users, 2);
  EXPECT_EQ(st.byLanguage[0].activeLastDay, 1);
  EXPECT_EQ(st.byLanguage[1].activeLastDay, 0);
}

TEST_P(StoreTest, PublishRaisesAVersionOnlyWhenTheContentChangedAndWritesItIntoTheFile) {
  fs::path dir = Scratch();
  WF_STORE_URL_OR_SKIP(url, GetParam(), dir.string());
  auto s = Open(url);
  // content is the input folder and root, set below, is what the server serves. The checks read
  // from root, so they see what publishing wrote and not what the test wrote.
  fs::path content = dir / "content";
  fs::create_directories(content / "game_data");
  fs::create_directories(content / "statics/countries/X/finals");
  DataStuff::GameData data;
  data.set_version(1);
  data.add_levels()->set_letters("tea");
  // The stream is a temporary and closes at the end of the statement, so the whole file is on disk
  // before PublishContent reads it.
  std::ofstream(content / "game_data/en.txt", std::ios::binary) << data.SerializeAsString();
  std::ofstream(content / "game_data/notes.md") << "not content";
  std::ofstream(content / "statics/countries/X/finals/a.jpg") << "jpeg bytes";
  fs::path root = dir / "root";
  std::vector<std::string> lines;
  auto log = [&](const std::string& l) { lines.push_back(l); };

  auto read = [&](const std::string& lang) {
    DataStuff::GameData served;
    std::ifstream in(root / "game_data" / (lang + ".txt"), std::ios::binary);
    EXPECT_TRUE(served.ParseFromIstream(&in)) << lang;
    return served;
  };
  wfs::PublishContent(content.string(), root.string(), *s, log);
  EXPECT_EQ(s->ContentVersion("en"), 1);
  EXPECT_EQ(s->ContentVersion("es"), 0);
  // The same content again, even with another version in the file: nothing to download.
  data.set_version(7);
  std::ofstream(content / "game_data/en.txt", std::ios::binary) << data.SerializeAsString();
  // Taken before the second publish. A rewrite with identical bytes would still move the write
  // time, and the comparison below would catch it.
  const auto before = fs::last_write_time(root / "game_data/en.txt");
  wfs::PublishContent(content.string(), root.string(), *s, log);
  EXPECT_EQ(s->ContentVersion("en"), 1);
  EXPECT_EQ(read("en").version(), 1);
  EXPECT_EQ(fs::last_write_time(root / "game_data/en.txt"), before) << "the served file is left alone";
  EXPECT_EQ(lines.back(), "en: version 1 unchanged (the same content)");
  // Changed content gets the next version; a language that did not change keeps its own.
  DataStuff::GameData es;
  es.set_version(1);
  es.add_levels()->set_letters("sol");
  std::ofstream(content / "game_data/es.txt", std::ios::binary) << es.SerializeAsString();
  wfs::PublishContent(content.string(), root.string(), *s, log);
  EXPECT_EQ(s->ContentVersion("es"), 1);
  // The input file says version 1 again, the number already published. The added word is the real
  // change, and the new number comes from the store: 1 + 1 = 2.
  data.set_version(1);
  data.add_extrawords("eat");
  std::ofstream(content / "game_data/en.txt", std::ios::binary) << data.SerializeAsString();
  wfs::PublishContent(content.string(), root.string(), *s, log);
  EXPECT_EQ(s->ContentVersion("en"), 2);
  EXPECT_EQ(s->ContentVersion("es"), 1);
  DataStuff::GameData served = read("en");
  EXPECT_EQ(served.version(), 2);
  EXPECT_EQ(served.levels(0).letters(), "tea");
  EXPECT_EQ(served.extrawords_size(), 1);
  EXPECT_TRUE(fs::exists(root / "statics/countries/X/finals/a.jpg"));
  EXPECT_FALSE(fs::exists(root / "game_data/notes.md"));

  // The first byte, "n", is 0x6e, and its low three bits give wire type 6, which protobuf does not
  // define. So parsing fails, and publishing throws where it could have skipped the file.
  std::ofstream(content / "game_data/fr.txt") << "not protobuf \xff\xff\xff";
  EXPECT_THROW(wfs::PublishContent(content.string(), root.string(), *s, log), std::runtime_error);
  EXPECT_THROW(wfs::PublishContent((dir / "nothing").string(), root.string(), *s, log),
               std::runtime_error);
}

// The review: reports of a word meet under its key and count installs once each; decisions
// are kept with their time and undone back to the one before; a published missing word thanks
// each registered player who sent it, once.
TEST_P(StoreTest, ReportsMeetUnderTheirKeyAndDecisionsAreUndoneAndThankedOnce) {
  fs::path dir = Scratch();
  WF_STORE_URL_OR_SKIP(url, GetParam(), dir.string());
  auto s = Open(url);
  const std::string a(32, 'a'), b(32, 'b'), stranger(32, 'c');
  s->AddUser(a, device, 1);
  s->AddUser(b, device, 1);
  // Words and keys are passed side by side and not derived from each other, so a test can give a
  // word an empty key or leave the keys out altogether.
  auto send = [&](const std::string& user, std::vector<std::string> words, std::vector<std::string> keys,
                  std::int64_t at, const char* kind = "extra") {
    s->AddSubmission({kind, "app", user, "en", "[..]", 3, std::move(words), std::move(keys)}, at);
  };
  send(a, {"WIFI", "WI-FI"}, {"wifi", ""}, 100);
  send(a, {"Wifi"}, {"wifi"}, 150);  // the same install again
  send(b, {"wifi"}, {"wifi"}, 200);
  send("", {"wifi"}, {"wifi"}, 300);  // never registered: counts on its own
  send(stranger, {"wifi"}, {"wifi"}, 400);
  send(b, {"Cafe"}, {}, 500);  // kept before reports had keys
  send(b, {"wifi"}, {"wifi"}, 600, "difficult");
  // Only words stored without a key are passed to the function. "WI-FI" was stored with an empty
  // key, which counts as a key, so "Cafe" is the one word filled. The second call finds nothing
  // left and returns 0.
  EXPECT_EQ(s->FillWordKeys([](const std::string&, const std::string& w) { return w == "Cafe" ? "cafe" : "?"; }), 1);
  EXPECT_EQ(s->FillWordKeys([](const std::string&, const std::string&) { return std::string("?"); }), 0);
  std::map<std::pair<std::string, std::string>, wfs::ReportedWord> by;
  for (const auto& r : s->ReportedWords(std::string("en"))) by[{r.kind, r.key}] = r;
  // The four groups are extra/wifi, extra with the empty key, extra/cafe and difficult/wifi.
  ASSERT_EQ(by.size(), 4u);
  auto at = [&](const char* kind, const char* key) { return by[{kind, key}]; };
  const auto wifi = at("extra", "wifi");
  EXPECT_EQ(wifi.installs, 4) << "a, b, the stranger and one report without an id";
  // The first install sent two spellings, WIFI and Wifi. They are two reports under one key but a
  // single install, hence 5 reports from 4 installs. The report at 600 is of another kind, so
  // lastAt stays 400.
  EXPECT_EQ(wifi.reports, 5);
  EXPECT_EQ(wifi.firstAt, 100);
  EXPECT_EQ(wifi.lastAt, 400);
  EXPECT_EQ(at("extra", "").reports, 1) << "what the alphabet cannot spell is kept apart";
  EXPECT_EQ(at("extra", "cafe").sample, "Cafe");
  EXPECT_EQ(at("difficult", "wifi").installs, 1);
  EXPECT_TRUE(s->ReportedWords(std::string("es")).empty());

  auto decision = [](const std::string& key, const std::string& what) {
    wfs::WordDecision d;
    d.kind = "extra", d.lang = "en", d.key = key, d.written = key, d.decision = what;
    return d;
  };
  // Each call reads the decisions from the store again, so a check sees the state after the step
  // before it. A word without a decision is absent from the map.
  auto inForce = [&]() {
    std::map<std::string, wfs::WordDecision> out;
    for (const auto& d : s->Decisions(std::string("en"))) out[d.key] = d;
    return out;
  };
  s->Decide({decision("wifi", "accepted"), decision("cafe", "rejected")}, 1000);
  s->Decide({decision("wifi", "rejected")}, 2000);  // a change of mind
  EXPECT_EQ(inForce()["wifi"].decision, "rejected");
  // Kind, language and key name the word to undo; the decision text stays empty. The newest entry
  // goes first: the rejection of 2000 is dropped, then the acceptance of 1000 shows again with its
  // own time.
  EXPECT_TRUE(s->Undo({decision("wifi", "")}, 3000));
  EXPECT_EQ(inForce()["wifi"].decision, "accepted") << "back to the decision before";
  EXPECT_EQ(inForce()["wifi"].decidedAt, 1000);
  EXPECT_TRUE(s->Undo({decision("wifi", "")}, 3100));
  EXPECT_FALSE(inForce().count("wifi")) << "open again";
  // One word without a decision undoes nothing of the others.
  EXPECT_FALSE(s->Undo({decision("cafe", ""), decision("wifi", "")}, 3200));
  EXPECT_EQ(inForce()["cafe"].decision, "rejected");

  s->Decide({decision("wifi", "accepted")}, 4000);
  // The arguments after the words are version 5, 10 diamonds for each player and the time 5000.
  // The result is the number of players thanked; the stranger sent the word too but was never
  // added as a user.
  EXPECT_EQ(s->RecordPublished("en", {inForce()["wifi"]}, 5, 10, 5000), 2) << "a and b; no one unregistered";
  EXPECT_EQ(inForce()["wifi"].publishedVersion, 5);
  EXPECT_EQ(inForce()["wifi"].publishedAt, 5000);
  std::vector<wfs::GrantOffer> offered;
  // Exactly 10, though this player sent the word in two spellings: the thanks go by player and
  // key, not by report. The grant carries word, language and version, so the game can say what it
  // is for.
  ASSERT_EQ(s->Update(a, {}, 6000, &offered), 10);
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].word, "wifi");
  EXPECT_EQ(offered[0].lang, "en");
  EXPECT_EQ(offered[0].version, 5);
  // Undone and accepted again, published in a later version: nobody is thanked twice.
  ASSERT_TRUE(s->Undo({decision("wifi", "")}, 7000));
  s->Decide({decision("wifi", "accepted")}, 7100);
  EXPECT_EQ(s->RecordPublished("en", {inForce()["wifi"]}, 6, 10, 8000), 0);
  // The thanks are remembered apart from the decision and outlive its undo. This player never
  // claimed, so a second thanks would show here as 20.
  EXPECT_EQ(s->PendingGrants(b), 10);
}

// The lambda uses the store name as the suffix of each test name. gtest allows only letters,
// digits and underscores there, so a new parameter has to keep to those.
INSTANTIATE_TEST_SUITE_P(Stores, StoreTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

TEST(PostgresStore, ARestartOfTheDatabaseFailsNoRequest) {
  auto& pg = wf_test::TempPostgres::Get();
  if (!pg.ok()) WF_SKIP_MISSING_PART(pg.why());
  auto s = wfs::OpenStore(pg.FreshDatabase(), 4, /*durableProgress=*/true);  // reports wait for the disk here
  const std::string id = "abcdefabcdefabcdefabcdefabcdefab";
  s->AddUser(id, {"a", "m", "o", "en"}, 1);
  ASSERT_TRUE(pg.Restart());
  // Every pooled connection is stale now; each is found broken and replaced within its request.
  std::atomic<int> failed{0};
  std::vector<std::thread> clients;
  for (int t = 0; t < 4; ++t)
    clients.emplace_back([&] {
      for (int i = 0; i < 5; ++i) {
        try {
          // A report can fail in two ways, with an empty result or with a StoreError. Both count,
          // and an exception that left a thread would end the whole test program.
          if (!s->Update(id, {1, 1, 1, "1", "m", "o", "en"}, 2)) ++failed;
        } catch (const wfs::StoreError&) {
          ++failed;
        }
      }
    });
  for (auto& c : clients) c.join();
  EXPECT_EQ(failed.load(), 0);
  // Four threads with five reports each make 20. A lower number means a lost report, a higher one
  // a report that was run twice on the new connection.
  EXPECT_EQ(s->GetUser(id)->updates, 20);
  // Broken connections are replaced in their slots; a pool that only added new ones would have
  // grown beyond 4.
  EXPECT_EQ(s->Pool().size, 4);
}

// The connection breaks after the database has run a statement, before its answer arrives (a
// crash, a failover, a network cut at the wrong moment). A step that may not run twice reports
// the break and is not run again; a read is asked again on a new connection.
TEST(PostgresStore, AStatementThatMayHaveRunIsNotRunAgain) {
  auto& pg = wf_test::TempPostgres::Get();
  if (!pg.ok()) WF_SKIP_MISSING_PART(pg.why());
  const std::string url = pg.FreshDatabase();
  // "postgresql:///tN?host=DIR&user=wf" -> the socket in DIR, the database tN
  const auto hostAt = url.find("host=") + 5;
  const std::string dir = url.substr(hostAt, url.find('&', hostAt) - hostAt);
  const std::string db = url.substr(std::string("postgresql:///").size(), url.find('?') - std::string("postgresql:///").size());
  // PostgreSQL names its Unix socket after its port, here 5432. The proxy takes TCP connections
  // and passes them on to that socket.
  wf_test::CuttingProxy proxy(dir + "/.s.PGSQL.5432");
  ASSERT_GT(proxy.port(), 0);
  // With TLS and GSS encryption off, the bytes pass in plain form and the proxy can find the
  // marker in them. The pool of one forces every step onto the connection that gets cut.
  auto s = wfs::OpenStore("postgresql://wf@127.0.0.1:" + std::to_string(proxy.port()) + "/" + db +
                              "?sslmode=disable&gssencmode=disable",
                          1);
  const std::string id = "cafecafecafecafecafecafecafecafe";
  s->AddUser(id, {"a", "m", "o", "en"}, 1);

  struct Case {
    const char* what;
    std::string marker;  // a parameter only this step sends
    std::function<void()> step;
    bool reportsTheBreak;
    std::function<void()> check;
  };
  // The order matters: the last case reads the coins that the progress report stored. Amounts such
  // as 424242 double as markers, and a grant that ran twice would leave 848484 pending.
  const Case cases[] = {
      {"a grant", "424242", [&] { s->Grant(id, 424242, 2); }, true,
       [&] { EXPECT_EQ(s->PendingGrants(id), 424242) << "granted once"; }},
      {"a progress report", "31337", [&] { s->Update(id, {31337, 1, 1, "1", "m", "o", "en"}, 3); }, true,
       [&] {
         // One update proves that the cut statement was carried out once: 0 would mean it never
         // ran, 2 that the store sent it again.
         EXPECT_EQ(s->GetUser(id)->updates, 1);
         EXPECT_EQ(s->GetUser(id)->coins, 31337);
       }},
      {"a vote", "dislike", [&] { s->AddPrefer("a", 5, id, "dislike", 4); }, true, [] {}},
      {"a read", id, [&] { EXPECT_EQ(s->GetUser(id)->coins, 31337); }, false, [] {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int cuts = proxy.cuts();
    // The cut is armed just before the step, so the setup and the check of the case before pass
    // through unharmed.
    proxy.CutAfter(c.marker);
    if (c.reportsTheBreak) {
      try {
        c.step();
        ADD_FAILURE() << "the break was not reported";
      } catch (const wfs::StoreError& e) {
        // The message has to say that the outcome is unknown. A caller that took the error for a
        // plain failure might repeat the step and apply it twice.
        EXPECT_NE(std::string(e.what()).find("may have been carried out"), std::string::npos) << e.what();
      }
    } else {
      EXPECT_NO_THROW(c.step());
    }
    // Exactly one cut per case. Without this line the read would also pass if its marker had never
    // been seen and nothing had broken.
    EXPECT_EQ(proxy.cuts(), cuts + 1) << "the answer was lost";
    c.check();
  }
  EXPECT_EQ(s->Pool().size, 1);
}

TEST(StoreUrl, UnknownOrEmptyAddressesAreRefused) {
  EXPECT_THROW(wfs::OpenStore("mysql://x"), wfs::StoreError);
  // SQLite takes an empty file name as a request for a temporary database that vanishes on close,
  // so the store has to refuse it itself.
  EXPECT_THROW(wfs::OpenStore("sqlite:"), wfs::StoreError);
  // SQLite creates a missing file but not a missing folder, so this open fails.
  EXPECT_THROW(wfs::OpenStore("sqlite:/nonexistent-dir/x/y.sqlite"), wfs::StoreError);
}

TEST(UserId, IsRandom128BitHex) {
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    // 32 hex digits of 4 bits each make the 128 bits.
    std::string id = wfs::NewUserId();
    ASSERT_EQ(id.size(), 32u);
    ASSERT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 1000u);
}

}  // namespace
