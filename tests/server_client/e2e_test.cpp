// The game against its server, end to end: the real start-up (registration, the update at
// start), the bot playing 20 levels through the wheel, then the app losing focus; the
// server's record of the player must show the unlocked level and the balance the game has.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <thread>

#include "app/server_install.h"
#include "engine/render/input.h"
#include "engine/services/http.h"
#include "engine/services/http_pump.h"
#include "tests/play_scene/scene_fixture.h"
#include "tests/server/live_server.h"
#include "tools/server/server.h"

namespace wf::scene_test {
namespace {

std::vector<std::string> UserIds(const std::filesystem::path& db) {
  std::vector<std::string> out;
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "SELECT id FROM users", -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW)
      out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
  }
  sqlite3_close(h);
  return out;
}

TEST(EndToEnd, TwentyLevelsPlayedAgainstTheServerAreOnItsRecord) {
  const std::filesystem::path served = std::filesystem::path(WF_CONTENT_OUT) / "server";
  if (!std::filesystem::exists(served / "game_data/en.txt")) GTEST_SKIP() << "no server content built";
  const auto dir = TmpRoot() / ("server_e2e_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);

  wfs::ServerConfig config;
  config.threads = 4;
  config.keepAliveSeconds = 1;
  config.root = served.string();
  auto store = wfs::OpenStore("sqlite:" + (dir / "server.sqlite").string());
  wfs::AdoptServedContent(config.root, *store);
  wf_test::InProcessServer server(config, std::move(store));
  const int port = server.port();

  SceneWorld world;
  ASSERT_TRUE(world.Prepare("en", dir / "data"));
  eng::Settings::Set("server_base_url", "http://127.0.0.1:" + std::to_string(port));
  eng::ConfigureHttpFromSettings();
  eng::InstallHttpPump();
  ServerUtils::InstallServerClient();
  scenes::LoadFirstScene();
  // The bot lives through the screen changes and presses the home screen's play button.
  auto* botObject = eng::GameObject::Create("bot");
  eng::DontDestroyOnLoad(botObject);
  auto* bot = botObject->AddComponent<scenes::PlayBot>();
  bot->pressesPlayButton = true;
  ASSERT_TRUE(eng::Engine::RunUntil(
      [] { return MainController::instance && LayoutWords::instance && LayoutWords::instance->levelShown; },
      kDt, 1200));
  bot->framesPerLetter = 2;
  bot->framesBetweenWords = 4;
  bot->autoAdvance = true;
  constexpr int kLevels = 20;
  int frames = 0;
  for (; frames < kLevels * 1500 && bot->levelsFinished < kLevels && !bot->stuck; ++frames) ScenePlayer::Frames(1);
  std::printf("20 levels in %d frames\n", frames);
  ASSERT_FALSE(bot->stuck);
  ASSERT_EQ(bot->levelsFinished, kLevels);
  ASSERT_TRUE(Game::IsRegister()) << "registered at start";

  // The player leaves the app: the update with focus 0 reports where they are.
  world.backend()->Input().Push(eng::input::Event::Of(eng::input::EventType::FocusLost));
  const std::string id = Game::GetUserID();
  const int unlocked = Game::GetUnlockedLevelOrdinal();
  const int balance = CurrencyController::GetBalance();
  const std::string lang = LanguageUtils::GetGameLanguageCode();
  EXPECT_GE(unlocked, kLevels + 1);
  bool reported = eng::Engine::RunUntil(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        auto u = server.store().GetUser(id);
        return u && u->maxLevel == unlocked && u->updates >= 2;
      },
      kDt, 3000);
  world.Stop();

  ASSERT_TRUE(reported) << "no report with the progress arrived";
  auto u = wfs::OpenStore("sqlite:" + (dir / "server.sqlite").string())->GetUser(id);
  ASSERT_TRUE(u);
  EXPECT_EQ(u->maxLevel, unlocked);
  EXPECT_EQ(u->coins, balance);
  EXPECT_EQ(u->lang, lang);
  EXPECT_EQ(UserIds(dir / "server.sqlite"), std::vector<std::string>{id}) << "one registration";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace wf::scene_test
