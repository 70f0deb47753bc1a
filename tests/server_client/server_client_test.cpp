// The game's server client against the real server on 127.0.0.1 (started here on a free port,
// SQLite store), with the real built-in content and the builder's server files.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/server_install.h"
#include "content/catalogue.h"
#include "content/currency.h"
#include "content/game_data.h"
#include "content/languages.h"
#include "content/player_prefs.h"
#include "content/progress.h"
#include "content/proto/GameData.pb.h"
#include "content/utils.h"
#include "core/reg.h"
#include "dialogs/help/language_dialog.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/services/clock.h"
#include "engine/services/files.h"
#include "engine/services/http.h"
#include "engine/services/http_pump.h"
#include "engine/services/images.h"
#include "engine/services/prefs.h"
#include "engine/services/resources.h"
#include "engine/services/settings.h"
#include "server_client/server_utils.h"
#include "server_client/thumbnails.h"
#include "tests/engine_services/loopback.h"
#include "tests/engine_services/required_part.h"
#include "tests/engine_services/test_dir.h"
#include "tests/server/live_server.h"
#include "tests/server/pg_temp.h"
#include "tools/server/server.h"

namespace wf {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

fs::path Scratch() { return wf_test::TestDir("client-"); }

// Reads in binary, so the result can be compared byte for byte. A file that cannot be opened gives
// an empty string.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The game server in this process, serving the builder's files adopted into a SQLite store.
wfs::ServerConfig ClientConfig(const fs::path& dir, wfs::ServerConfig config) {
  config.threads = 4;
  config.root = (dir / "root").string();
  config.keepAliveSeconds = 1;  // the client keeps its connections; Stop() waits this long
  return config;
}
std::unique_ptr<wfs::Store> AdoptedStore(const fs::path& dir, const std::string& url) {
  auto store = wfs::OpenStore(url.empty() ? "sqlite:" + (dir / "server.sqlite").string() : url);
  wfs::AdoptServedContent((dir / "root").string(), *store);
  return store;
}
struct LiveServer : wf_test::InProcessServer {
  // `url`: another store than the SQLite file in `dir`.
  explicit LiveServer(const fs::path& dir, wfs::ServerConfig config = {}, const std::string& url = {})
      : InProcessServer(ClientConfig(dir, std::move(config)), AdoptedStore(dir, url)) {}
};

// A reverse proxy in front of the server that says the request came from `from`, and keeps the
// path of every request it passed on.
class ForwardingProxy {
 public:
  ForwardingProxy(std::string backend) : backend_(std::move(backend)) {
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      httplib::Client c(backend_);
      std::string from;
      {
        std::lock_guard lock(mu_);
        from = from_;
        paths_.push_back(req.path);
      }
      auto r = c.Get(req.target.c_str(), {{"X-Forwarded-For", from}});
      if (!r) {
        res.status = 502;
        return;
      }
      res.status = r->status;
      res.set_content(r->body, "application/json");
    });
    // One request per connection, said with "Connection: close", so the client never sends a
    // second one on a connection the proxy is closing. (A keep-alive timeout of 0 made the proxy
    // close a new connection whose request had not arrived yet: an empty reply, under load.)
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~ForwardingProxy() {
    server_.stop();
    thread_.join();
  }
  void From(const std::string& address) {
    std::lock_guard lock(mu_);
    from_ = address;
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<std::string> Paths() {
    std::lock_guard lock(mu_);
    return paths_;
  }
  int Count(const std::string& path) {
    const auto p = Paths();
    return static_cast<int>(std::count(p.begin(), p.end(), path));
  }

 private:
  std::vector<std::string> paths_;
  std::string backend_;
  httplib::Server server_;
  std::mutex mu_;
  std::string from_;
  std::thread thread_;
  int port_ = 0;
};

class ServerClient : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* assets = std::getenv("WF_ASSETS");
    if (!assets || !fs::exists(fs::path(assets) / "game_data/en"))
      GTEST_SKIP() << "no built-in content (WF_ASSETS unset)";
    serverFiles_ = fs::path(WF_CONTENT_OUT) / "server";
    if (!fs::exists(serverFiles_ / "game_data/en.txt")) GTEST_SKIP() << "no server content built";
    dir_ = Scratch();
    fs::create_directories(dir_ / "data");
    eng::Engine::Reset();
    eng::Settings::LoadDefault();
    eng::Settings::Set("device_model", "Pixel 7");
    eng::Settings::Set("os", "Android 14 (API 34)");
    eng::Resources::SetRoot(assets);
    eng::Files::SetDataDir(dir_ / "data");
    eng::Prefs::Open(dir_ / "prefs.sqlite");
    Game::SetContentLanguageOverride("en");
    Game::ReadGameData();
    ServerUtils::ResetState();
    eng::InstallHttpPump();
    EventHooks::SetCustomEventSink([this](const std::string& name, const std::optional<EventHooks::EventParams>& p) {
      events_.push_back({name, p.value_or(EventHooks::EventParams{})});
    });
    ServerUtils::SetLuckyRewardShower([this](const ServerUtils::LuckyReward& r) { rewards_.push_back(r.diamonds); });
    logs_ = std::make_unique<eng::log::Capture>();
  }
  void TearDown() override {
    logs_.reset();
    eng::Engine::Reset();
    ServerUtils::ResetState();
    EventHooks::SetCustomEventSink(nullptr);
    Game::SetContentLanguageOverride("");
    eng::Prefs::Close();
    eng::Resources::SetRoot({});
    eng::Files::SetDataDir({});
    eng::Settings::Clear();
    eng::ConfigureHttpFromSettings();
  }
  void PointAt(const std::string& base) {
    eng::Settings::Set("server_base_url", base);
    eng::ConfigureHttpFromSettings();
  }
  // Runs frames of 0.1 s (letting real time pass for the sockets) until `done`.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    return eng::Engine::RunUntil(
        [&] {
          if (done()) return true;
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return false;
        },
        0.1f, maxFrames);
  }
  void RunWhileBusy() {
    RunUntil([] { return eng::Http().ActiveCount() == 0; });
    eng::Engine::RunFrames(2, 0.1f);
  }
  int Count(const std::string& event) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](auto& e) { return e.first == event; }));
  }
  const EventHooks::EventParams* Last(const std::string& event) const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
      if (it->first == event) return &it->second;
    return nullptr;
  }
  // The content file with one more extra word: new content to publish.
  static void ChangedCopy(const fs::path& from, const fs::path& to) {
    DataStuff::GameData data;
    std::ifstream in(from, std::ios::binary);
    ASSERT_TRUE(data.ParseFromIstream(&in)) << from;
    data.add_extrawords("zzyzx");
    fs::create_directories(to.parent_path());
    std::ofstream(to, std::ios::binary) << data.SerializeAsString();
  }
  // A server root: the builder's pictures and content files, served as built.
  fs::path BuiltRoot() {
    fs::path root = dir_ / "root";
    fs::create_directories(root / "game_data");
    fs::create_directory_symlink(serverFiles_ / "statics", root / "statics");
    fs::copy_file(serverFiles_ / "game_data/en.txt", root / "game_data/en.txt");
    return root;
  }

  fs::path dir_, serverFiles_;
  std::vector<std::pair<std::string, EventHooks::EventParams>> events_;
  std::vector<int> rewards_;
  std::unique_ptr<eng::log::Capture> logs_;
};

TEST_F(ServerClient, WithoutServerNothingIsStoredAndTheUpdateWaitsThenRegistersAndReports) {
  // Nothing listens on this port, so the connection is refused.
  PointAt("http://127.0.0.1:" + std::to_string(wf_test::ClosedPort()));
  ServerUtils::Register();
  ServerUtils::UpdateWithServer(1);
  // The first letter is left out so that "Connect" and "connect" both match.
  ASSERT_TRUE(RunUntil([&] { return logs_->Contains("onnect"); }, 100)) << logs_->Text();
  eng::Engine::RunFrames(30, 0.1f);  // 3 s of polling
  EXPECT_FALSE(Game::IsRegister());
  EXPECT_EQ(Count("Register"), 0);
  EXPECT_EQ(Count("update"), 0) << "the update waits for a user id";

  // The next start: the server is there.
  LiveServer server(dir_, {});
  PointAt(server.Base());
  CurrencyController::SetBalance(640, false);
  Game::SetUnlockedLevelOrdinal(7);
  ServerUtils::Register();
  // UpdateWithServer() is not called again: the update started above is still waiting and goes out
  // once there is an id. It reports the 640 and 7 set after that call, so the values are read when
  // it is sent.
  ASSERT_TRUE(RunUntil([&] { return Count("update") == 1; }));
  ASSERT_TRUE(Game::IsRegister());
  const std::string id = Game::GetUserID();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_TRUE(logs_->Contains("Did register"));
  ASSERT_EQ(Count("Register"), 1);
  EXPECT_EQ(std::get<std::string>(Last("Register")->at("user_id")), id);
  auto* update = Last("update");
  EXPECT_EQ(std::get<int>(update->at("coins")), 640);
  EXPECT_EQ(std::get<int>(update->at("max_level")), 7);
  EXPECT_EQ(std::get<int>(update->at("focusValue")), 1);
  EXPECT_EQ(std::get<std::string>(update->at("lang")), "en");
  auto u = server.store().GetUser(id);
  ASSERT_TRUE(u);
  EXPECT_EQ(u->deviceModel, "Pixel 7");
  EXPECT_EQ(u->os, "Android 14 (API 34)") << "spaces and brackets reach the server intact";
  EXPECT_EQ(u->coins, 640);
  EXPECT_EQ(u->maxLevel, 7);
  EXPECT_TRUE(rewards_.empty()) << "add_coins 0 shows nothing";

  // Losing focus reports with focusValue 0.
  ServerUtils::UpdateWithServer(0);
  ASSERT_TRUE(RunUntil([&] { return Count("update") == 2; }));
  EXPECT_EQ(std::get<int>(Last("update")->at("focusValue")), 0);
}

TEST_F(ServerClient, UpdateWaitsForTheFirstScreen) {
  LiveServer server(dir_, {});
  PointAt(server.Base());
  bool loaded = false;
  ServerUtils::SetSomeSceneIsLoaded([&] { return loaded; });
  Game::SetUserID(wfs::NewUserId());
  ServerUtils::UpdateWithServer(1);
  eng::Engine::RunFrames(20, 0.1f);
  EXPECT_EQ(Count("update"), 0);
  EXPECT_EQ(eng::Http().ActiveCount(), 0u) << "nothing sent before a screen is there";
  loaded = true;
  ASSERT_TRUE(RunUntil([&] { return Count("update") == 1; }));
}

// The same cases on a SQLite file and on PostgreSQL.
class ServerClientStores : public ServerClient, public ::testing::WithParamInterface<std::string> {
 protected:
  std::string StoreUrl() { return wf_test::StoreUrl(GetParam(), dir_.string()); }
  // The game stopped (or killed: every step below was saved) and started again.
  void Restart() {
    eng::Prefs::Close();
    eng::Prefs::Open(dir_ / "prefs.sqlite");
    ServerUtils::ResetState();
    ServerUtils::SetLuckyRewardShower([this](const ServerUtils::LuckyReward& r) { rewards_.push_back(r.diamonds); });
  }
  // What the lucky reward dialog does when the player collects.
  void Collect(int diamonds) {
    {
      eng::Prefs::Transaction tx;
      ServerUtils::MarkShownGrantsPaid();
      CurrencyController::SetBalance(CurrencyController::GetBalance() + diamonds, false);
      ASSERT_TRUE(tx.Commit());
    }
  }
};

TEST_P(ServerClientStores, AGrantOutlivesAClosedDialogAndARestartAndIsPaidOnce) {
  const std::string url = StoreUrl();
  if (url.empty()) WF_SKIP_MISSING_PART(wf_test::TempPostgres::Get().why());
  LiveServer server(dir_, {}, url);
  PointAt(server.Base());
  ServerUtils::Register();
  ASSERT_TRUE(RunUntil([] { return Game::IsRegister(); }));
  const std::string id = Game::GetUserID();
  ASSERT_TRUE(server.store().Grant(id, 15, 1));
  ServerUtils::UpdateWithServer(1);
  ASSERT_TRUE(RunUntil([&] { return Count("update") == 1; }));
  EXPECT_EQ(rewards_, std::vector<int>{15});
  EXPECT_EQ(ServerUtils::PendingGrantDiamonds(), 15) << "kept from the moment it arrived";

  // The dialog went with the back key: the next update offers it again.
  ServerUtils::UpdateWithServer(0);
  ASSERT_TRUE(RunUntil([&] { return Count("update") == 2; }));
  EXPECT_EQ(rewards_, (std::vector<int>{15, 15}));

  // Killed with the dialog open, started again without a network: it is shown again.
  PointAt("http://127.0.0.1:" + std::to_string(wf_test::ClosedPort()));
  Restart();
  rewards_.clear();
  ServerUtils::ShowPendingGrants();
  ASSERT_TRUE(RunUntil([&] { return !rewards_.empty(); }, 50));
  EXPECT_EQ(rewards_, std::vector<int>{15});

  // Collected, and killed before the claim went out: paid, and claimed at the next update.
  const int balance = CurrencyController::GetBalance();
  Collect(15);
  EXPECT_EQ(ServerUtils::PendingGrantDiamonds(), 0);
  Restart();
  rewards_.clear();
  PointAt(server.Base());
  ServerUtils::UpdateWithServer(1);
  ASSERT_TRUE(RunUntil([&] { return server.store().PendingGrants(id) == 0; })) << "the claim follows";
  EXPECT_TRUE(rewards_.empty()) << "a paid grant is not shown again";
  EXPECT_EQ(CurrencyController::GetBalance(), balance + 15) << "paid once";

  // A claim sent again pays nothing on the server either.
  ServerUtils::CoinsClaimed();
  RunWhileBusy();
  std::vector<wfs::GrantOffer> offered;
  EXPECT_EQ(server.store().Update(id, {}, 5, &offered), 0);
  EXPECT_TRUE(offered.empty());
  ServerUtils::UpdateWithServer(1);
  ASSERT_TRUE(RunUntil([&] { return Count("update") == 4; }));
  EXPECT_TRUE(rewards_.empty());
}

// The thank-you for a word the player sent comes with the update that follows its publish;
// it is kept (a kill loses it not) but shown only once the game plays the content that has
// the word, and paid once.
TEST_P(ServerClientStores, AThankYouWaitsForTheContentThatCarriesTheWordAndIsPaidOnce) {
  const std::string url = StoreUrl();
  if (url.empty()) WF_SKIP_MISSING_PART(wf_test::TempPostgres::Get().why());
  const fs::path root = BuiltRoot();
  LiveServer server(dir_, {}, url);
  PointAt(server.Base());
  std::vector<std::vector<std::string>> words;
  ServerUtils::SetLuckyRewardShower([&](const ServerUtils::LuckyReward& r) {
    rewards_.push_back(r.diamonds);
    words.push_back(r.words);
  });
  ServerUtils::Register();
  ASSERT_TRUE(RunUntil([] { return Game::IsRegister(); }));
  const std::string id = Game::GetUserID();
  auto& store = server.store();
  store.AddSubmission({"extra", "app", id, "en", "[\"ZZYZX\"]", 1, {"ZZYZX"}, {"zzyzx"}}, 10);
  wfs::WordDecision accepted;
  accepted.kind = "extra", accepted.lang = "en", accepted.key = "zzyzx", accepted.written = "zzyzx";
  accepted.decision = "accepted";
  store.Decide({accepted}, 20);
  const fs::path content = dir_ / "content";
  ChangedCopy(serverFiles_ / "game_data/en.txt", content / "game_data/en.txt");  // it has zzyzx
  wfs::PublishContent(content.string(), root.string(), store, [](const std::string&) {});
  const int served = static_cast<int>(store.ContentVersion("en"));
  ASSERT_GT(served, Game::GetGameDataVersion());

  ServerUtils::UpdateWithServer(1);
  ASSERT_TRUE(RunUntil([&] { return Count("update") == 1; }));
  eng::Engine::RunFrames(5, 0.1f);
  EXPECT_TRUE(rewards_.empty()) << "the game does not have the word yet";
  EXPECT_EQ(ServerUtils::PendingGrantDiamonds(), wfs::kThanksDiamonds) << "kept from the moment it arrived";
  ServerUtils::DownloadGameDataIfNeeded();
  ASSERT_TRUE(RunUntil([&] { return Game::GetDownloadedGameDataVersion("en") == served; }));
  ServerUtils::ShowPendingGrants();
  eng::Engine::RunFrames(5, 0.1f);
  EXPECT_TRUE(rewards_.empty()) << "downloaded, but the game plays the content it started with";

  // Killed, started again: the downloaded content is played, and the thank-you shows.
  Restart();
  ServerUtils::SetLuckyRewardShower([&](const ServerUtils::LuckyReward& r) {
    rewards_.push_back(r.diamonds);
    words.push_back(r.words);
  });
  Game::ReadGameData();
  ASSERT_EQ(Game::GetGameDataVersion(), served);
  ServerUtils::ShowPendingGrants();
  ASSERT_TRUE(RunUntil([&] { return !rewards_.empty(); }, 50));
  EXPECT_EQ(rewards_, std::vector<int>{wfs::kThanksDiamonds});
  EXPECT_EQ(words, std::vector<std::vector<std::string>>{{"ZZYZX"}});
  const int balance = CurrencyController::GetBalance();
  Collect(wfs::kThanksDiamonds);
  ServerUtils::CoinsClaimed();
  ASSERT_TRUE(RunUntil([&] { return store.PendingGrants(id) == 0; })) << "claimed";
  // Published again (the same content): no second thank-you.
  wfs::PublishContent(content.string(), root.string(), store, [](const std::string&) {});
  ServerUtils::UpdateWithServer(1);
  ASSERT_TRUE(RunUntil([&] { return Count("update") == 2; }));
  eng::Engine::RunFrames(5, 0.1f);
  EXPECT_EQ(rewards_.size(), 1u);
  EXPECT_EQ(CurrencyController::GetBalance(), balance + wfs::kThanksDiamonds);
}

TEST_P(ServerClientStores, AnUnknownUserRegistersAgainAndKeepsItsProgress) {
  const std::string url = StoreUrl();
  if (url.empty()) WF_SKIP_MISSING_PART(wf_test::TempPostgres::Get().why());
  LiveServer server(dir_, {}, url);
  PointAt(server.Base());
  // The server's store was lost or restored from an old backup.
  const std::string lost = wfs::NewUserId();
  Game::SetUserID(lost);
  CurrencyController::SetBalance(1234, false);
  Game::SetUnlockedLevelOrdinal(88);
  ServerUtils::UpdateWithServer(1);
  ASSERT_TRUE(RunUntil([&] { return Count("update") == 1; })) << logs_->Text();
  EXPECT_EQ(Count("Register"), 1);
  const std::string fresh = Game::GetUserID();
  EXPECT_EQ(fresh.size(), 32u);
  EXPECT_NE(fresh, lost);
  auto u = server.store().GetUser(fresh);
  ASSERT_TRUE(u);
  EXPECT_EQ(u->coins, 1234) << "the device's progress, reported under the new id";
  EXPECT_EQ(u->maxLevel, 88);
  EXPECT_EQ(CurrencyController::GetBalance(), 1234);
  EXPECT_EQ(Game::GetUnlockedLevelOrdinal(), 88);
}

INSTANTIATE_TEST_SUITE_P(Stores, ServerClientStores, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

TEST_F(ServerClient, LanguageOfTheAddressThroughATrustedProxy) {
  if (access("/usr/share/GeoIP/GeoIP.dat", R_OK) != 0) WF_SKIP_MISSING_PART("geoip-database not installed");
  wfs::ServerConfig config;
  config.trustedProxies = {"127.0.0.1"};
  LiveServer server(dir_, config);
  ForwardingProxy proxy(server.Base());
  PointAt(proxy.Base());
  struct Case {
    std::string address;
    std::optional<std::string> lang;
  };
  const Case cases[] = {{"77.88.8.8", "ru"}, {"195.175.39.39", "tr"}, {"200.147.67.142", "pt"},
                        {"5.160.0.1", "fa"}, {"8.8.8.8", "en"},       {"10.1.2.3", std::nullopt}};
  for (const auto& c : cases) {
    proxy.From(c.address);
    bool called = false;
    std::optional<std::string> got;
    ServerUtils::DetectIPLanguage([&](std::optional<std::string> lang) {
      called = true;
      got = lang;
    });
    ASSERT_TRUE(RunUntil([&] { return called; })) << c.address;
    EXPECT_EQ(got, c.lang) << c.address;
    // An address without a language leaves the one stored before.
    EXPECT_EQ(CPlayerPrefs::GetString(PrefKeys::IP_LANGUAGE, ""), c.lang ? *c.lang : "en") << c.address;
  }
  EXPECT_TRUE(logs_->Contains("language detected by ip: ru"));
  EXPECT_TRUE(logs_->Contains("coudn't detect the language"));

  PointAt("http://127.0.0.1:" + std::to_string(wf_test::ClosedPort()));
  bool called = false;
  std::optional<std::string> got = "x";
  ServerUtils::DetectIPLanguage([&](std::optional<std::string> lang) { called = true, got = lang; });
  ASSERT_TRUE(RunUntil([&] { return called; }));
  EXPECT_EQ(got, std::nullopt) << "a transport failure calls back with nothing";
}

TEST_F(ServerClient, NewerContentIsDownloadedParsedWrittenAndUsedAtTheNextStart) {
  fs::path root = BuiltRoot();
  LiveServer server(dir_, {});
  PointAt(server.Base());
  const int builtIn = Game::GetGameDataVersion();
  ASSERT_EQ(server.store().ContentVersion("en"), builtIn);
  const std::string copy = Game::GetPersistantGameDataFileName("en");

  ServerUtils::DownloadGameDataIfNeeded();
  ASSERT_TRUE(RunUntil([&] { return logs_->Contains("game version is same, no download is needed"); }));
  EXPECT_FALSE(eng::Files::DataExists(copy));

  // An operator publishes new content: version raised.
  fs::path content = dir_ / "content";
  ChangedCopy(serverFiles_ / "game_data/en.txt", content / "game_data/en.txt");
  wfs::PublishContent(content.string(), root.string(), server.store(), [](const std::string&) {});
  const int served = static_cast<int>(server.store().ContentVersion("en"));
  ASSERT_GT(served, builtIn);
  ServerUtils::DownloadGameDataIfNeeded();
  ASSERT_TRUE(RunUntil([&] { return logs_->Contains("new game data is ok with version"); }));
  RunWhileBusy();
  EXPECT_TRUE(logs_->Contains("version in server is bigger, so we have to download it"));
  ASSERT_TRUE(eng::Files::DataExists(copy));
  EXPECT_EQ(*eng::Files::ReadData(copy), ReadAll(root / "game_data/en.txt")) << "the bytes as received";
  EXPECT_EQ(Game::GetDownloadedGameDataVersion("en"), served);
  EXPECT_EQ(Game::GetGameDataVersion(), builtIn) << "the running game keeps its content";

  // The next start reads the downloaded copy.
  Game::ReadGameData();
  EXPECT_EQ(Game::GetGameDataVersion(), served);

  // Broken files are never written: truncated, and not content at all.
  const std::string good = ReadAll(root / "game_data/en.txt");
  int bump = 5;
  for (const std::string& broken : {good.substr(0, good.size() / 3), std::string("<html>not found</html>\xff\xff")}) {
    std::ofstream(root / "game_data/en.txt", std::ios::binary | std::ios::trunc) << broken;
    server.store().SetContentVersion("en", served + bump++);
    logs_->Clear();
    ServerUtils::DownloadGameDataIfNeeded();
    ASSERT_TRUE(RunUntil([&] { return logs_->Contains("is not valid content"); }));
    EXPECT_EQ(*eng::Files::ReadData(copy), good);
    EXPECT_EQ(Game::GetDownloadedGameDataVersion("en"), served);
  }

  // A content file over its cap is refused before anything is written.
  std::ofstream(root / "game_data/en.txt", std::ios::binary | std::ios::trunc) << good;
  server.store().SetContentVersion("en", served + bump++);  // the versions above were refused
  eng::Settings::Set("limits.content_file_bytes", static_cast<std::int64_t>(good.size() - 1));
  logs_->Clear();
  ServerUtils::DownloadGameDataIfNeeded();
  ASSERT_TRUE(RunUntil([&] { return logs_->Contains("response body larger than"); }));
  EXPECT_EQ(Game::GetDownloadedGameDataVersion("en"), served);

  // A server that went back a version.
  eng::Settings::Set("limits.content_file_bytes", nullptr);
  server.store().SetContentVersion("en", 1);
  Game::ReadGameData();
  logs_->Clear();
  ServerUtils::DownloadGameDataIfNeeded();
  ASSERT_TRUE(RunUntil([&] { return logs_->Contains("version is server is smaller, this shouldn't happen"); }));
}

// The content of `root` as the server would send it, spoilt by `spoil`.
void WriteServedContent(const fs::path& root, const fs::path& from,
                        const std::function<void(DataStuff::GameData&)>& spoil) {
  DataStuff::GameData data;
  ASSERT_TRUE(data.ParseFromString(ReadAll(from)));
  spoil(data);
  std::ofstream(root / "game_data/en.txt", std::ios::binary | std::ios::trunc) << data.SerializeAsString();
}

// What the server announces but the next start would pass over is refused at the download:
// nothing is written, the reason is logged, and that version is not fetched again at the next
// check (before, it was downloaded again at every start, and for some refusals nothing said why).
TEST_F(ServerClient, ARefusedContentVersionIsNotFetchedAgain) {
  fs::path root = BuiltRoot();
  LiveServer server(dir_, {});
  const fs::path served = serverFiles_ / "game_data/en.txt";
  const int builtIn = Game::GetGameDataVersion();
  struct Case {
    const char* name;
    std::function<void(DataStuff::GameData&)> spoil;
    const char* why;
  };
  const Case cases[] = {
      {"its own version older than announced", [&](auto& d) { d.set_version(builtIn); }, "is older than the announced"},
      {"fewer than 100 levels", [](auto& d) { d.mutable_levels()->DeleteSubrange(99, d.levels_size() - 99); },
       "fewer than 100"},
      {"a level that cannot be finished",
       [](auto& d) { d.mutable_levels(4)->set_letters(std::string(d.levels(4).letters().size(), 'q')); },
       "level 5: answer 0 "},
      {"no complete landmark", [](auto& d) { d.mutable_countries(0)->mutable_landmarks(0)->set_numlevelperchapter(1 << 30); },
       "no complete landmark"},
  };
  const std::string copy = Game::GetPersistantGameDataFileName("en");
  int version = builtIn + 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForwardingProxy proxy(server.Base());  // counts this case's requests
    proxy.From("127.0.0.1");
    PointAt(proxy.Base());
    ++version;
    WriteServedContent(root, served, [&](DataStuff::GameData& d) {
      d.set_version(version);
      c.spoil(d);
    });
    server.store().SetContentVersion("en", version);
    logs_->Clear();
    ServerUtils::DownloadGameDataIfNeeded();
    ASSERT_TRUE(RunUntil([&] { return logs_->Contains("it is not downloaded again"); })) << logs_->Text();
    RunWhileBusy();
    EXPECT_TRUE(logs_->Contains(c.why)) << logs_->Text();
    EXPECT_TRUE(logs_->Contains("nothing written")) << logs_->Text();
    EXPECT_FALSE(eng::Files::DataExists(copy));
    EXPECT_EQ(Game::GetDownloadedGameDataVersion("en"), 0);
    EXPECT_EQ(Game::GetRefusedGameDataVersion("en"), version);
    EXPECT_EQ(proxy.Count("/game_data/en.txt"), 1);

    // The next check (the next start) asks for the version and leaves it there.
    logs_->Clear();
    ServerUtils::DownloadGameDataIfNeeded();
    ASSERT_TRUE(RunUntil([&] { return logs_->Contains("was refused before"); })) << logs_->Text();
    RunWhileBusy();
    EXPECT_TRUE(logs_->Contains(c.why)) << "the reason is said again";
    EXPECT_EQ(proxy.Count("/game_data/en.txt"), 1) << "not fetched again";
    EXPECT_FALSE(eng::Files::DataExists(copy));
    EXPECT_EQ(proxy.Count("/data_latest_version"), 2);
  }
  // A newer version that is good is downloaded as ever.
  PointAt(server.Base());
  ++version;
  WriteServedContent(root, served, [&](DataStuff::GameData& d) { d.set_version(version); });
  server.store().SetContentVersion("en", version);
  ServerUtils::DownloadGameDataIfNeeded();
  ASSERT_TRUE(RunUntil([&] { return Game::GetDownloadedGameDataVersion("en") == version; })) << logs_->Text();
  EXPECT_TRUE(eng::Files::DataExists(copy));
}

// The version is recorded only once its file is written: a write that fails (here a folder
// stands where the file goes) leaves no version recorded, so the next check downloads it again.
TEST_F(ServerClient, TheDownloadedVersionIsRecordedOnlyOnceItsFileIsWritten) {
  fs::path root = BuiltRoot();
  LiveServer server(dir_, {});
  PointAt(server.Base());
  const int version = Game::GetGameDataVersion() + 1;
  WriteServedContent(root, serverFiles_ / "game_data/en.txt", [&](DataStuff::GameData& d) { d.set_version(version); });
  server.store().SetContentVersion("en", version);
  const std::string copy = Game::GetPersistantGameDataFileName("en");
  const fs::path blocker = dir_ / "data" / copy;
  fs::create_directories(blocker / "in the way");
  ServerUtils::DownloadGameDataIfNeeded();
  ASSERT_TRUE(RunUntil([&] { return logs_->Contains("cannot write the downloaded content of en"); })) << logs_->Text();
  RunWhileBusy();
  EXPECT_EQ(Game::GetDownloadedGameDataVersion("en"), 0) << "no version without its file";
  EXPECT_FALSE(fs::is_regular_file(blocker));
  EXPECT_EQ(Game::GetRefusedGameDataVersion("en"), 0) << "a failed write refuses nothing";
  Game::ReadGameData();
  EXPECT_EQ(Game::GetGameDataVersion(), version - 1) << "the next start keeps the built-in content";

  fs::remove_all(blocker);
  ServerUtils::DownloadGameDataIfNeeded();
  ASSERT_TRUE(RunUntil([&] { return Game::GetDownloadedGameDataVersion("en") == version; })) << logs_->Text();
  EXPECT_TRUE(fs::is_regular_file(blocker));
}

// A server whose version is the one in use, or older (it went back), is asked for its version
// and nothing else: no content file is fetched, written or recorded.
TEST_F(ServerClient, ContentNotNewerThanTheOneInUseIsNeverFetched) {
  fs::path root = BuiltRoot();
  LiveServer server(dir_, {});
  // A downloaded copy in use, so that the server can also be behind it.
  const int inUse = Game::GetGameDataVersion() + 5;
  WriteServedContent(root, serverFiles_ / "game_data/en.txt", [&](DataStuff::GameData& d) { d.set_version(inUse); });
  server.store().SetContentVersion("en", inUse);
  PointAt(server.Base());
  ServerUtils::DownloadGameDataIfNeeded();
  ASSERT_TRUE(RunUntil([&] { return Game::GetDownloadedGameDataVersion("en") == inUse; })) << logs_->Text();
  Game::ReadGameData();
  ASSERT_EQ(Game::GetGameDataVersion(), inUse);
  const std::string copy = Game::GetPersistantGameDataFileName("en");
  const std::string bytes = *eng::Files::ReadData(copy);
  struct Case {
    const char* name;
    int served;
    const char* said;
  } const cases[] = {{"the same version", inUse, "game version is same, no download is needed"},
                     {"an older version", inUse - 1, "version is server is smaller, this shouldn't happen"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForwardingProxy proxy(server.Base());
    proxy.From("127.0.0.1");
    PointAt(proxy.Base());
    server.store().SetContentVersion("en", c.served);
    logs_->Clear();
    ServerUtils::DownloadGameDataIfNeeded();
    ASSERT_TRUE(RunUntil([&] { return logs_->Contains(c.said); })) << logs_->Text();
    RunWhileBusy();
    eng::Engine::RunFrames(10, 0.1f);
    EXPECT_EQ(proxy.Paths(), std::vector<std::string>{"/data_latest_version"});
    EXPECT_FALSE(logs_->Contains("so we have to download it"));
    EXPECT_EQ(*eng::Files::ReadData(copy), bytes) << "nothing written";
    EXPECT_EQ(Game::GetDownloadedGameDataVersion("en"), inUse) << "nothing recorded";
  }
}

TEST_F(ServerClient, ChangingTheLanguageAsksForThatLanguagesNewerContent) {
  fs::path root = BuiltRoot();
  fs::copy_file(serverFiles_ / "game_data/es.txt", root / "game_data/es.txt");
  LiveServer server(dir_, {});
  PointAt(server.Base());
  ServerUtils::InstallServerClient();
  Game::SetContentLanguageOverride("");
  LanguageUtils::SetSelectedLanguage("en");
  Game::ReadGameData();
  // An operator publishes Spanish content newer than the built-in one.
  fs::path content = dir_ / "content";
  ChangedCopy(serverFiles_ / "game_data/es.txt", content / "game_data/es.txt");
  wfs::PublishContent(content.string(), root.string(), server.store(), [](const std::string&) {});
  const int served = static_cast<int>(server.store().ContentVersion("es"));
  const std::string copy = Game::GetPersistantGameDataFileName("es");

  ASSERT_TRUE(ChangeGameLanguage("es"));
  const int builtIn = Game::GetGameDataVersion();
  ASSERT_GT(served, builtIn);
  ASSERT_TRUE(RunUntil([&] { return Game::GetDownloadedGameDataVersion("es") == served; })) << logs_->Text();
  EXPECT_TRUE(logs_->Contains("version in server is bigger, so we have to download it"));
  ASSERT_TRUE(eng::Files::DataExists(copy));
  EXPECT_EQ(*eng::Files::ReadData(copy), ReadAll(root / "game_data/es.txt"));
  EXPECT_EQ(Game::GetGameDataVersion(), builtIn) << "the running game keeps what it read";
  EXPECT_FALSE(eng::Files::DataExists(Game::GetPersistantGameDataFileName("en")));

  // Back to English: its content is the server's already, nothing is fetched.
  logs_->Clear();
  ASSERT_TRUE(ChangeGameLanguage("en"));
  ASSERT_TRUE(RunUntil([&] { return logs_->Contains("game version is same, no download is needed"); }))
      << logs_->Text();
  LanguageUtils::SetSelectedLanguage("");
}

// The first chapter whose landmark has no built-in picture.
int FirstChapterWithoutBuiltInPicture() {
  // Chapters count from 1, which leaves 0 free to mean that each has a built-in picture; callers
  // assert against it. Resources are looked up without the extension, so "a/b.jpg" is searched for
  // as "a/b".
  for (int c = 1; c <= Game::GetTotalChapters(); ++c) {
    std::string url = Game::GetLandmark(c).url();
    if (!eng::Resources::Exists(url.substr(0, url.find('.')))) return c;
  }
  return 0;
}

TEST_F(ServerClient, PictureIsDownloadedCachedThumbnailedAndAnnounced) {
  BuiltRoot();
  LiveServer server(dir_, {});
  PointAt(server.Base());
  const int chapter = FirstChapterWithoutBuiltInPicture();
  ASSERT_GT(chapter, 0);
  const std::string url = Game::GetLandmark(chapter).url();
  EXPECT_TRUE(ServerUtils::IsAlreadyDownloaded(1)) << "built in";
  EXPECT_FALSE(ServerUtils::IsAlreadyDownloaded(chapter));

  std::vector<int> announced;
  struct Listener : eng::Object {
    std::vector<int>* out;
    void On(AppEventOf<int>& e) { out->push_back(e.data); }
  };
  auto listener = std::make_shared<Listener>();
  listener->out = &announced;
  Reg::EventDispatcher().AddEventListener("OnImageDownloaded", listener.get(), &Listener::On);
  ServerUtils::DownloadImageIfNeeded(chapter);
  EXPECT_TRUE(ServerUtils::IsDownloadingOrAlreadyDownloaded(chapter));
  ServerUtils::DownloadImageIfNeeded(chapter);  // already under way: nothing more
  ASSERT_TRUE(RunUntil([&] { return !announced.empty(); }));
  Reg::EventDispatcher().RemoveEventListener("OnImageDownloaded", listener.get(), &Listener::On);
  EXPECT_EQ(announced, std::vector<int>{chapter});
  EXPECT_TRUE(logs_->Contains("successfully downloaded the image " + server.Base() + "/" + url));
  const std::string file = Game::GetPersistantBGFileName(url);
  EXPECT_EQ(*eng::Files::ReadData(file), ReadAll(serverFiles_ / "statics" / url));
  EXPECT_TRUE(ServerUtils::IsAlreadyDownloaded(chapter));

  auto picture = MyUtils::GetTextureFromDownloadedFile(url);
  ASSERT_TRUE(picture);
  EXPECT_TRUE(ServerUtils::saveThumbnail(*picture, chapter));
  auto thumb = ServerUtils::LoadThumbnail(url);
  ASSERT_TRUE(thumb);
  EXPECT_EQ(thumb->width, 225);
  EXPECT_EQ(thumb->height, 450);
  const auto written = eng::Files::ReadData(ServerUtils::ThumbnailFile(url));
  EXPECT_FALSE(ServerUtils::saveThumbnail(eng::Pixels::Make(40, 80), chapter));
  EXPECT_EQ(eng::Files::ReadData(ServerUtils::ThumbnailFile(url)), written) << "made once";
  EXPECT_TRUE(logs_->Contains("thumbnail alreay exist"));

  // The next picture over its cap: refused, nothing written, nothing announced.
  const int next = chapter + 1;
  eng::Settings::Set("limits.picture_bytes", 1000);
  ServerUtils::DownloadImageIfNeeded(next);
  ASSERT_TRUE(RunUntil([&] { return logs_->Contains("response body larger than 1000 bytes"); }));
  EXPECT_FALSE(eng::Files::DataExists(Game::GetPersistantBGFileName(Game::GetLandmark(next).url())));
  EXPECT_FALSE(ServerUtils::IsDownloadingOrAlreadyDownloaded(next));
}

TEST_F(ServerClient, TinyOrBrokenPicturesAreRefused) {
  fs::path root = dir_ / "root";
  const int chapter = FirstChapterWithoutBuiltInPicture();
  ASSERT_GT(chapter, 0);
  const std::string url = Game::GetLandmark(chapter).url();
  fs::create_directories((root / "statics" / url).parent_path());
  LiveServer server(dir_, {});
  PointAt(server.Base());
  auto tiny = eng::Images::EncodePng(eng::Pixels::Make(8, 400));
  ASSERT_TRUE(tiny);
  for (const std::string& bytes : {std::string(tiny->begin(), tiny->end()), std::string("no picture")}) {
    std::ofstream(root / "statics" / url, std::ios::binary | std::ios::trunc) << bytes;
    events_.clear();
    CPlayerPrefs::DeleteKey("refused_picture " + url);  // (a refused picture waits a day; see below)
    ServerUtils::DownloadImageIfNeeded(chapter);
    ASSERT_TRUE(RunUntil([&] { return Count("BadTextureData") == 1; }));
    EXPECT_EQ(std::get<std::string>(Last("BadTextureData")->at("message")), "Downloaded Texture is not okay");
    EXPECT_FALSE(eng::Files::DataExists(Game::GetPersistantBGFileName(url)));
    EXPECT_FALSE(ServerUtils::IsAlreadyDownloaded(chapter));
  }
}

// The header of a PNG whose text chunk runs past the end of the data (the 44-byte file that froze
// the game), of a PNG of 8192 x 8192, and of a JPEG of 8000 x 8000 without its picture data.
std::string HangingPng() {
  const unsigned char b[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 16,
                             0, 0, 0, 16, 8, 2, 0, 0, 0, 0x90, 0x91, 0x68, 0x36, 0, 0, 0, 100, 't', 'E', 'X', 't',
                             'a', 'b', 'c'};
  return std::string(reinterpret_cast<const char*>(b), sizeof b);
}
std::string HugePng() {
  std::string b = HangingPng().substr(0, 33);
  b[16] = b[20] = 0, b[17] = b[21] = 0, b[18] = b[22] = 0x20, b[19] = b[23] = 0;  // 8192 x 8192 (crc aside)
  return b + std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
}
std::string HugeJpegClaim() {
  const unsigned char b[] = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x1F, 0x40, 0x1F, 0x40, 0x03,
                             0x01, 0x22, 0x00, 0x02, 0x11, 0x00, 0x03, 0x11, 0x00, 0xFF, 0xD9};
  return std::string(reinterpret_cast<const char*>(b), sizeof b);
}

// A picture that does not decode within the limits (one that froze the game, one that took
// 880 MB) is refused at once off the frame path, never written, and not fetched again for a day,
// although the screens keep asking; after a day it is tried again.
TEST_F(ServerClient, APictureThatDoesNotDecodeIsNeverKeptNorFetchedAgainForADay) {
  fs::path root = dir_ / "root";
  const int chapter = FirstChapterWithoutBuiltInPicture();
  ASSERT_GT(chapter, 0);
  const std::string url = Game::GetLandmark(chapter).url();
  fs::create_directories((root / "statics" / url).parent_path());
  LiveServer server(dir_, {});
  eng::Clock::SetNow(eng::Clock::FromLocal(2027, 3, 1, 9));
  struct Case {
    const char* name;
    std::string bytes;
    const char* why;
  } const cases[] = {{"a chunk past the end", HangingPng(), "the data ends before the picture does"},
                     {"8192 x 8192 pixels", HugePng(), "8192 x 8192 pixels, more than the"},
                     {"8000 x 8000 claimed, no data", HugeJpegClaim(), "cannot decode"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(root / "statics" / url, std::ios::binary | std::ios::trunc) << c.bytes;
    ForwardingProxy proxy(server.Base());
    proxy.From("127.0.0.1");
    PointAt(proxy.Base());
    events_.clear();
    logs_->Clear();
    CPlayerPrefs::DeleteKey("refused_picture " + url);  // the case before refused it too
    ServerUtils::DownloadImageIfNeeded(chapter);
    ASSERT_TRUE(RunUntil([&] { return Count("BadTextureData") == 1; }, 200)) << logs_->Text();
    EXPECT_TRUE(logs_->Contains(c.why)) << logs_->Text();
    EXPECT_TRUE(logs_->Contains("is refused")) << logs_->Text();
    EXPECT_FALSE(eng::Files::DataExists(Game::GetPersistantBGFileName(url)));
    EXPECT_FALSE(ServerUtils::IsDownloadingOrAlreadyDownloaded(chapter));
    // The screens ask again (the next level, the next start): nothing is fetched.
    for (int i = 0; i < 3; ++i) ServerUtils::DownloadImageIfNeeded(chapter);
    Game::SetUnlockedLevelOrdinal(Game::GetThisChaptersFirstLevelIndex(chapter) + 1);
    ServerUtils::DownloadNextLandmarkIfNeeded();
    RunWhileBusy();
    EXPECT_EQ(proxy.Count("/" + url), 1);
    EXPECT_EQ(Count("BadTextureData"), 1);
    // A day later it is tried again.
    eng::Clock::Advance(std::chrono::hours(25));
    ServerUtils::DownloadImageIfNeeded(chapter);
    ASSERT_TRUE(RunUntil([&] { return Count("BadTextureData") == 2; }, 200)) << logs_->Text();
    EXPECT_EQ(proxy.Count("/" + url), 2);
  }
  eng::Clock::Reset();
}

// A stored picture is decoded off the frame path at the size it is shown; one that no longer
// decodes is removed (never kept), reported, and not fetched again for a day.
TEST_F(ServerClient, AStoredPictureIsDecodedOffTheFramePathAndABrokenOneIsRemoved) {
  const int chapter = FirstChapterWithoutBuiltInPicture();
  ASSERT_GT(chapter, 0);
  const std::string url = Game::GetLandmark(chapter).url();
  const std::string file = Game::GetPersistantBGFileName(url);
  ASSERT_TRUE(eng::Files::WriteData(file, ReadAll(serverFiles_ / "statics" / url)));
  std::optional<eng::Pixels> got;
  bool called = false;
  ServerUtils::LoadDownloadedPicture(url, 540, 960, [&](std::optional<eng::Pixels> p) {
    called = true;
    got = std::move(p);
  });
  EXPECT_FALSE(called) << "handed back later, on the main thread";
  ASSERT_TRUE(RunUntil([&] { return called; }, 200));
  ASSERT_TRUE(got);
  EXPECT_EQ(got->width, 540) << "the 1080 x 1920 picture at half its size";
  EXPECT_EQ(got->height, 960);

  ASSERT_TRUE(eng::Files::WriteData(file, HangingPng()));
  called = false;
  ServerUtils::LoadDownloadedPicture(url, 540, 960, [&](std::optional<eng::Pixels> p) {
    called = true;
    got = std::move(p);
  });
  ASSERT_TRUE(RunUntil([&] { return called; }, 200));
  EXPECT_FALSE(got);
  EXPECT_FALSE(eng::Files::DataExists(file)) << "a picture that failed is not kept";
  EXPECT_EQ(Count("ExceptionCreatingTextureFromDownloadedFile"), 1);
  EXPECT_FALSE(ServerUtils::IsAlreadyDownloaded(chapter));
  EXPECT_TRUE(ServerUtils::IsPictureRefused(url));
}

TEST_F(ServerClient, PrefetchStartsOneDownloadForTheChaptersAhead) {
  BuiltRoot();
  LiveServer server(dir_, {});
  PointAt(server.Base());
  const int first = FirstChapterWithoutBuiltInPicture();
  ASSERT_GT(first, 0);
  Game::SetUnlockedLevelOrdinal(Game::GetThisChaptersFirstLevelIndex(first) + 1);
  ASSERT_EQ(Game::GetUnlockedChapter(), first);
  ServerUtils::DownloadNextLandmarkIfNeeded();
  EXPECT_EQ(ServerUtils::currentlyDownloading.size(), 1u);
  ServerUtils::DownloadNextLandmarkIfNeeded();
  EXPECT_EQ(ServerUtils::currentlyDownloading.size(), 2u) << "one more per call";
  EXPECT_TRUE(logs_->Contains("found something to download : " + std::to_string(first + 1)));
  for (int i = 0; i < 3; ++i) ServerUtils::DownloadNextLandmarkIfNeeded();
  EXPECT_EQ(ServerUtils::currentlyDownloading.size(), 5u);
  ServerUtils::DownloadNextLandmarkIfNeeded();
  EXPECT_TRUE(logs_->Contains("too many download in progress"));
  RunUntil([] { return ServerUtils::currentlyDownloading.empty(); });
  ServerUtils::DownloadNextLandmarkIfNeeded();
  EXPECT_TRUE(ServerUtils::currentlyDownloading.empty()) << "nothing more to fetch";
  EXPECT_TRUE(logs_->Contains("noting found to download for the next chapters"));
  for (int c = first; c < first + 5; ++c) EXPECT_TRUE(ServerUtils::IsAlreadyDownloaded(c)) << c;
}

TEST_F(ServerClient, SubmittedWordsArriveIntact) {
  LiveServer server(dir_, {});
  PointAt(server.Base());
  // This id was never registered with the server; the submission is stored under it all the same.
  Game::SetUserID(wfs::NewUserId());
  Game::currentLevelOrdinal = 12;
  // Quotes, commas, '&' and '=' are special in JSON or in a query, and the last word is not ASCII.
  // A slip in the escaping would split or change one of them.
  const std::vector<std::string> words = {"CAT", "say \"hi\"", "A,B", "X&Y", "K=V", "ÇAĞ"};
  std::optional<ServerUtils::SubmitResult> result;
  ServerUtils::SubmitWords("submit_extra_words", json(words).dump(), [&](auto r) { result = r; });
  ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
  EXPECT_EQ(*result, ServerUtils::SubmitResult::Ok);
  auto subs = server.store().Submissions();
  ASSERT_EQ(subs.size(), 1u);
  EXPECT_EQ(subs[0].words, words);
  EXPECT_EQ(subs[0].kind, "extra");
  EXPECT_EQ(subs[0].levelOrdinal, 12);
  EXPECT_EQ(subs[0].userId, Game::GetUserID());
  EXPECT_EQ(subs[0].lang, "en");
  const std::string path = ServerUtils::SubmissionPath("submit_difficult_words", R"(["A&B"])");
  // After the '?' none of these characters may appear, not even as separators between parameters,
  // so the whole query has to travel in escaped form.
  EXPECT_EQ(path.find_first_of("&=\",", path.find('?')), std::string::npos) << path;

  // Emptied first, or the wait below would end at once with the earlier result.
  result.reset();
  ServerUtils::SubmitWords("submit_difficult_words", "not a list", [&](auto r) { result = r; });
  ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
  EXPECT_EQ(*result, ServerUtils::SubmitResult::NetworkError) << "a 400 counts as a failed send";
}

TEST_F(ServerClient, AHundredAndTwentyWordsArriveInBatchesTheServerTakes) {
  LiveServer server(dir_, {});
  PointAt(server.Base());
  Game::SetUserID(wfs::NewUserId());
  std::vector<std::string> words;
  for (int i = 0; i < 120; ++i) words.push_back("WORD" + std::to_string(i));
  std::optional<ServerUtils::SubmitResult> result;
  ServerUtils::SubmitWords("submit_extra_words", json(words).dump(), [&](auto r) { result = r; });
  ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
  EXPECT_EQ(*result, ServerUtils::SubmitResult::Ok);
  std::vector<std::string> arrived;
  for (const auto& sub : server.store().Submissions()) arrived.insert(arrived.end(), sub.words.begin(), sub.words.end());
  EXPECT_EQ(arrived, words) << "every word, in order";
  // Long words are cut by the bytes the server takes, not only by their number.
  std::vector<std::string> longWords(40, std::string(60, 'A'));
  auto batches = ServerUtils::SubmissionBatches(longWords);
  ASSERT_GT(batches.size(), 1u);
  std::size_t total = 0;
  for (const auto& b : batches) {
    EXPECT_LE(b.size(), ServerUtils::kSubmissionBatchBytes);
    total += json::parse(b).size();
  }
  EXPECT_EQ(total, 40u);
}

// The dialog keeps the whole list when a later batch fails, so the player's retry sends the
// first batches again: each word still counts once.
TEST_F(ServerClient, ARetryAfterAFailedLaterBatchCountsEveryWordOnce) {
  Game::SetUserID(wfs::NewUserId());
  std::vector<std::string> words;
  for (int i = 0; i < 120; ++i) words.push_back("WORD" + std::to_string(i));
  auto send = [&] {
    std::optional<ServerUtils::SubmitResult> result;
    ServerUtils::SubmitWords("submit_extra_words", json(words).dump(), [&](auto r) { result = r; });
    EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
    return result.value_or(ServerUtils::SubmitResult::NotJson);
  };
  {
    wfs::ServerConfig limited;
    limited.rateLimitPerMinute = 2;  // the third batch is refused
    LiveServer server(dir_, limited);
    PointAt(server.Base());
    EXPECT_EQ(send(), ServerUtils::SubmitResult::NetworkError);
  }
  LiveServer server(dir_, {});
  PointAt(server.Base());
  EXPECT_EQ(send(), ServerUtils::SubmitResult::Ok);
  auto counts = server.store().CountWords(std::nullopt, std::nullopt);
  ASSERT_EQ(counts.size(), words.size());
  for (const auto& c : counts) EXPECT_EQ(c.count, 1) << c.word;
}

// A vote is kept until the server has it: cast before the registration and killed before it
// went out, or cast with no server there, it arrives at a later start, once, with its level.
TEST_F(ServerClient, AVoteOutlivesAKillBeforeRegistrationAndArrivesOnce) {
  LiveServer server(dir_, {});
  auto votes = [&] {
    std::vector<std::string> out;
    sqlite3* db = nullptr;
    sqlite3_open_v2((dir_ / "server.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT user_id || ' ' || value || ' ' || level_ordinal FROM prefers ORDER BY id", -1, &st,
                       nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
  };
  // The game killed and started again: routines gone, the preference store read anew.
  auto kill = [&] {
    eng::Engine::Reset();
    eng::InstallHttpPump();
    eng::Prefs::Close();
    eng::Prefs::Open(dir_ / "prefs.sqlite");
    ServerUtils::ResetState();
    PointAt(server.Base());
  };
  PointAt(server.Base());
  ASSERT_FALSE(Game::IsRegister());
  Game::currentLevelOrdinal = 7;
  ServerUtils::SendPrefer("like");
  eng::Engine::RunFrames(10, 0.1f);
  EXPECT_EQ(eng::Http().ActiveCount(), 0u) << "nothing sent without a user id";
  kill();

  Game::currentLevelOrdinal = 30;
  ServerUtils::SendPendingVotes();  // what the start does
  ServerUtils::Register();
  ASSERT_TRUE(RunUntil([] { return Game::IsRegister(); }));
  const std::string id = Game::GetUserID();
  ASSERT_TRUE(RunUntil([&] { return !votes().empty(); }));
  RunWhileBusy();
  EXPECT_EQ(votes(), std::vector<std::string>{id + " like 7"}) << "the level it was cast on";

  // No server: the vote waits for the next start; the one sent already is not sent again.
  PointAt("http://127.0.0.1:" + std::to_string(wf_test::ClosedPort()));
  ServerUtils::SendPrefer("dislike");
  RunWhileBusy();
  kill();
  ServerUtils::SendPendingVotes();
  ASSERT_TRUE(RunUntil([&] { return votes().size() == 2; }));
  RunWhileBusy();
  kill();
  ServerUtils::SendPendingVotes();
  RunWhileBusy();
  EXPECT_EQ(votes(), (std::vector<std::string>{id + " like 7", id + " dislike 30"}));
}

TEST(CenteredCrop, CoversTheAreaWithTheLargestCentredPart) {
  struct Case {
    // W and H are the area to cover, w and h the picture's size; the last four are the expected
    // part, in picture pixels.
    float W, H, w, h, x, y, cw, ch;
  };
  // The scale is the smaller of w/W and h/H, so the part fits inside the picture, and the rest is
  // split evenly. For the third row min(2000/1080, 1000/1920) = 0.5208, the width is 1080 * 0.5208
  // = 562.5 and x = (2000 - 562.5) / 2 = 718.75.
  const Case cases[] = {
      {1080, 1920, 1024, 2048, 0, 113.8f, 1024, 1820.4f},  // s = min(2048/1920, 1024/1080)
      {1080, 1920, 1080, 1920, 0, 0, 1080, 1920},
      {1080, 1920, 2000, 1000, 718.75f, 0, 562.5f, 1000},  // a wide picture: its middle
      {100, 100, 50, 200, 0, 75, 50, 50},
  };
  for (const auto& c : cases) {
    auto r = ServerUtils::CenteredCrop(c.W, c.H, c.w, c.h);
    // The tolerance covers expected values rounded to one decimal, such as 113.8 and 1820.4.
    EXPECT_NEAR(r.x, c.x, 0.1f);
    EXPECT_NEAR(r.y, c.y, 0.1f);
    EXPECT_NEAR(r.width, c.cw, 0.1f);
    EXPECT_NEAR(r.height, c.ch, 0.1f);
  }
}

}  // namespace
}  // namespace wf
