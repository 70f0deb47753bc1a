// The game against its server, end to end: the real start-up (registration, the update at
// start), the bot playing 20 levels through the wheel, then the app losing focus; the
// server's record of the player must show the unlocked level and the balance the game has.
// And the move to a new phone: 20 levels played, a code from the settings, a fresh install
// that takes the code and plays on from where the old phone was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <thread>

#include "app/server_install.h"
#include "content/backup/transfer_code.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/game/frame_dialogs.h"
#include "dialogs/game/transfer_dialogs.h"
#include "content/proto/GameData.pb.h"
#include "engine/services/images.h"
#include "engine/ui/layout.h"
#include "server_client/thumbnails.h"
#include "engine/render/input.h"
#include "engine/services/http.h"
#include "engine/services/http_pump.h"
#include "tests/play_scene/scene_fixture.h"
#include "tests/server/live_server.h"
#include "tools/server/server.h"

namespace wf::scene_test {
namespace {

// Reads the ids straight from the database file, past the server's own store, so the test sees the
// rows that are really there. A file that cannot be opened or has no such table gives an empty
// list, which then fails the caller's comparison with one id. The query sets no order, so a caller
// expecting several ids would have to sort them.
std::vector<std::string> UserIds(const std::filesystem::path& db) {
  std::vector<std::string> out;
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "SELECT id FROM users", -1, &st, nullptr);
    // A failed prepare leaves st null: the loop is then skipped, and finalizing a null statement
    // does nothing.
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
  // The process id keeps test processes running side by side out of each other's folder; the
  // removal below clears what an earlier process with the same id left.
  const auto dir = TmpRoot() / ("server_e2e_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);

  wfs::ServerConfig config;
  config.threads = 4;
  config.keepAliveSeconds = 1;
  config.root = served.string();
  auto store = wfs::OpenStore("sqlite:" + (dir / "server.sqlite").string());
  // This has to come before the store is moved into the server. From then on the local pointer is
  // empty and the store is reached through server.store().
  wfs::AdoptServedContent(config.root, *store);
  wf_test::InProcessServer server(config, std::move(store));
  const int port = server.port();

  SceneWorld world;
  ASSERT_TRUE(world.Prepare("en", dir / "data"));
  // The address must be in the settings before ConfigureHttpFromSettings reads them, and the
  // client must be installed before the first scene loads, because the start-up is what registers
  // the player.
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
  // The two instances are null until the play screen exists, so each is tested before levelShown
  // is read. Giving up after 1200 frames turns a start-up that hangs into a failure.
  ASSERT_TRUE(eng::Engine::RunUntil(
      [] { return MainController::instance && LayoutWords::instance && LayoutWords::instance->levelShown; },
      kDt, 1200));
  bot->framesPerLetter = 2;
  bot->framesBetweenWords = 4;
  bot->autoAdvance = true;
  constexpr int kLevels = 20;
  int frames = 0;
  // The budget is 1500 frames a level, 30000 for the 20. The loop also ends when the bot is stuck,
  // so the two assertions below tell a stuck bot from one that ran out of frames.
  for (; frames < kLevels * 1500 && bot->levelsFinished < kLevels && !bot->stuck; ++frames) ScenePlayer::Frames(1);
  std::printf("20 levels in %d frames\n", frames);
  ASSERT_FALSE(bot->stuck);
  ASSERT_EQ(bot->levelsFinished, kLevels);
  ASSERT_TRUE(Game::IsRegister()) << "registered at start";

  // The player leaves the app: the update with focus 0 reports where they are.
  world.backend()->Input().Push(eng::input::Event::Of(eng::input::EventType::FocusLost));
  // The expected values are taken before another frame runs, so they are what the game holds at
  // the moment it loses focus.
  const std::string id = Game::GetUserID();
  const int unlocked = Game::GetUnlockedLevelOrdinal();
  const int balance = CurrencyController::GetBalance();
  const std::string lang = LanguageUtils::GetGameLanguageCode();
  // Starting at level 1 and finishing 20 unlocks at least level 21.
  EXPECT_GE(unlocked, kLevels + 1);
  bool reported = eng::Engine::RunUntil(
      [&] {
        // Frames advance game time by a fixed step, while the server answers in real time. Without
        // the sleep all 3000 frames could be over before a reply arrives; with it the wait lasts
        // up to six seconds or more.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        auto u = server.store().GetUser(id);
        // The update at start already counts as one, so a second is required besides the matching
        // level: that is the report sent on losing focus.
        return u && u->maxLevel == unlocked && u->updates >= 2;
      },
      kDt, 3000);
  // Stopped before the assertion, since a failing ASSERT returns at once and would skip it.
  world.Stop();

  ASSERT_TRUE(reported) << "no report with the progress arrived";
  // A second store opened on the same file shows that the record reached the database and is not
  // just held by the running server's store object.
  auto u = wfs::OpenStore("sqlite:" + (dir / "server.sqlite").string())->GetUser(id);
  ASSERT_TRUE(u);
  EXPECT_EQ(u->maxLevel, unlocked);
  EXPECT_EQ(u->coins, balance);
  EXPECT_EQ(u->lang, lang);
  EXPECT_EQ(UserIds(dir / "server.sqlite"), std::vector<std::string>{id}) << "one registration";
  std::filesystem::remove_all(dir);
}

// An operator publishes a photograph of a landmark whose picture is not built in: the game
// downloads it and shows it behind that chapter's levels, in place of the painted picture.
TEST(EndToEnd, APublishedPhotographIsWhatThePlayScreenShows) {
  namespace fs = std::filesystem;
  const fs::path served = fs::path(WF_CONTENT_OUT) / "server";
  if (!fs::exists(served / "game_data/en.txt")) GTEST_SKIP() << "no server content built";
  const auto dir = TmpRoot() / ("server_photo_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // The test replaces a picture under this root, so it works on a copy and leaves the built
  // content, which other tests use, as it was.
  const fs::path root = dir / "root";
  fs::create_directories(root / "game_data");
  fs::copy_file(served / "game_data/en.txt", root / "game_data/en.txt");

  SceneWorld world;
  ASSERT_TRUE(world.Prepare("en", dir / "data"));
  // The first landmark without a built-in picture, and its painted one on the server.
  DataStuff::GameData content;
  {
    std::ifstream in(root / "game_data/en.txt", std::ios::binary);
    ASSERT_TRUE(content.ParseFromIstream(&in));
  }
  std::string url;
  int chapter = 0, firstLevel = 1;
  for (const auto& c : content.countries()) {
    for (const auto& l : c.landmarks()) {
      ++chapter;
      // Built-in pictures are looked up without an extension: a url "a/b.jpg" is asked for as
      // "a/b". A url without a dot is used whole.
      if (!eng::Resources::Exists(l.url().substr(0, l.url().find('.')))) {
        url = l.url();
        break;
      }
      // Adds up the levels of the landmarks passed over, so firstLevel ends as the first level of
      // the chosen one. With 5 and 8 levels before it, that is 1 + 5 + 8 = 14.
      firstLevel += l.numlevelperchapter();
    }
    // The inner break leaves only the landmarks loop; a url that has been set ends the countries
    // loop as well.
    if (!url.empty()) break;
  }
  ASSERT_FALSE(url.empty()) << "every picture is built in";
  fs::create_directories((root / "statics" / url).parent_path());
  fs::copy_file(served / "statics" / url, root / "statics" / url);
  // The painted picture's bytes are kept from before publishing, to prove below that the served
  // file was really replaced.
  const std::string painted = [&] {
    std::ifstream in(root / "statics" / url, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();

  // The photograph: magenta sky over teal water, in the operator's folder by its name.
  eng::Pixels photo = eng::Pixels::Make(1200, 1600);
  for (int y = 0; y < photo.height; ++y)
    for (int x = 0; x < photo.width; ++x) {
      std::uint8_t* p = photo.At(x, y);
      p[0] = y < 800 ? 230 : 20, p[1] = y < 800 ? 40 : 150, p[2] = y < 800 ? 200 : 140, p[3] = 255;
    }
  const fs::path photos = dir / "photos";
  fs::create_directories(photos);
  {
    auto jpeg = eng::Images::EncodeJpeg(photo, 90);
    ASSERT_TRUE(jpeg);
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before PublishContent looks into the folder.
    std::ofstream(photos / fs::path(url).filename(), std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg->data()), static_cast<std::streamsize>(jpeg->size()));
  }
  auto store = wfs::OpenStore("sqlite:" + (dir / "server.sqlite").string());
  wfs::PublishContent("", root.string(), *store, [](const std::string&) {}, photos.string());
  wfs::AdoptServedContent(root.string(), *store);
  wfs::ServerConfig config;
  config.threads = 4;
  config.root = root.string();
  wf_test::InProcessServer server(config, std::move(store));
  std::string published;
  {
    // Read back after publishing: these bytes, not the JPEG written above, are what the game
    // should download, show and cache.
    std::ifstream in(root / "statics" / url, std::ios::binary);
    published.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_NE(published, painted);

  eng::Settings::Set("server_base_url", server.Base());
  eng::ConfigureHttpFromSettings();
  eng::InstallHttpPump();
  ServerUtils::InstallServerClient();
  scenes::LoadFirstScene();
  ASSERT_TRUE(eng::Engine::RunUntil(
      [] {
        ScenesController* sc = ScenesController::Instance();
        return sc && !sc->IsSceneLoading && eng::SceneManager::GetActiveScene() &&
               eng::SceneManager::GetActiveScene()->name() == SceneHelper::kHome;
      },
      kDt, 600));
  // The level is set while the home screen stands fully loaded, so that the play screen opens on
  // the chosen landmark's first level and asks for its picture. The level is unlocked as well as
  // made current.
  Game::SetUnlockedLevelOrdinal(firstLevel);
  Game::currentLevelOrdinal = firstLevel;
  SceneHelper::GotoMainScene(false);
  const bool shown = eng::Engine::RunUntil(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The path is compared too, so that a picture belonging to another landmark cannot end the
        // wait.
        return MainController::instance && MainController::instance->whatBGIsUsed == 2 &&
               MainController::instance->lastUsedPath == url;
      },
      kDt, 3000);
  ASSERT_TRUE(shown) << "the chapter's picture never came";
  auto* image = MainController::instance->canvasBG->GetComponent<eng::ui::Image>();
  ASSERT_TRUE(image && image->sprite && image->sprite->pixels);
  const eng::Pixels& bg = *image->sprite->pixels;
  // Decoded at the size it is shown: the 540 x 960 window, half the 1080 x 1920 photograph.
  eng::DecodeLimits shownSize;
  // The same bytes decoded with the same limits give the same pixels, which is why the comparison
  // below can be exact although JPEG loses detail.
  shownSize.fitWidth = eng::ui::Screen::width();
  shownSize.fitHeight = eng::ui::Screen::height();
  auto expected = eng::Images::Decode(published.data(), published.size(), nullptr, shownSize);
  ASSERT_TRUE(expected);
  EXPECT_EQ(bg.width, 540);
  EXPECT_EQ(bg.height, 960);
  EXPECT_TRUE(bg.rgba == expected->rgba) << "the published photograph, as served";
  // A point in the middle column, well inside the upper half. The sky was painted with red 230 and
  // green 40; the limits of 180 and 90 leave room for JPEG loss and scaling, while the teal half,
  // with red 20 and green 150, would fail both.
  const std::uint8_t* sky = bg.At(270, 150);
  EXPECT_GT(sky[0], 180);
  EXPECT_LT(sky[1], 90) << "magenta on top";
  EXPECT_EQ(eng::Files::ReadData(Game::GetPersistantBGFileName(url)), published) << "cached as received";
  // The level list's thumbnail is made from it too.
  auto thumb = ServerUtils::LoadThumbnail(url);
  ASSERT_TRUE(thumb);
  EXPECT_GT(thumb->At(112, 40)[0], 180);
  world.Stop();
  fs::remove_all(dir);
}

// A running game of the test: the world, the server client wired to the server, and the bot.
struct Phone {
  SceneWorld world;
  // Built from world, so it must stay declared after it: members are constructed in the order of
  // their declaration.
  ScenePlayer player{world};
  // Null until Start has created the bot. The object belongs to the engine, so nothing here
  // deletes it.
  scenes::PlayBot* bot = nullptr;

  // Returns false when the world cannot be prepared or no level appears in time. The folder is the
  // install: a new one makes a fresh phone, with a player id of its own.
  bool Start(const std::filesystem::path& data, int port) {
    if (!world.Prepare("en", data)) return false;
    eng::Settings::Set("server_base_url", "http://127.0.0.1:" + std::to_string(port));
    eng::ConfigureHttpFromSettings();
    eng::InstallHttpPump();
    ServerUtils::InstallServerClient();
    scenes::LoadFirstScene();
    auto* botObject = eng::GameObject::Create("bot");
    eng::DontDestroyOnLoad(botObject);
    bot = botObject->AddComponent<scenes::PlayBot>();
    bot->pressesPlayButton = true;
    bot->framesPerLetter = 2;
    bot->framesBetweenWords = 4;
    return UntilLevelShown();
  }
  static bool UntilLevelShown() {
    return eng::Engine::RunUntil(
        [] { return MainController::instance && LayoutWords::instance && LayoutWords::instance->levelShown; }, kDt,
        1200);
  }
  // The bot plays `levels` levels from here.
  bool Play(int levels) {
    // An earlier Play, or the test itself, may have left the bot switched off.
    bot->gameObject()->SetActive(true);
    // levelsFinished keeps counting over the bot's whole life, so the goal is relative: after 20
    // levels, Play(3) runs until 23.
    const int until = bot->levelsFinished + levels;
    for (int f = 0; f < levels * 1500 && bot->levelsFinished < until && !bot->stuck; ++f) ScenePlayer::Frames(1);
    // Settled before the wait below, so the result speaks only of the levels asked for, not of
    // whether the next one appeared.
    const bool done = bot->levelsFinished == until;
    // The last level's clear dialog left and the next level shown, then the bot stands aside.
    UntilLevelShown();
    ScenePlayer::Seconds(1.0f);
    // An active bot would go on playing and change the level and balance while the test reads them
    // or taps through dialogs.
    bot->gameObject()->SetActive(false);
    return done;
  }
  // The short sleep gives real time to the server's threads and the network while frames are
  // stepped. The condition is tested first, so one that already holds costs no sleep.
  static bool Until(const std::function<bool()>& done, int frames = 1500) {
    return eng::Engine::RunUntil(
        [&] {
          if (done()) return true;
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return false;
        },
        kDt, frames);
  }
  // Pause, then settings, as a player reaches them from the play screen.
  SettingDialog* OpenSettings() {
    // The dialogs are reached by taps on the real buttons, so the way to them is tested too. If
    // the pause button is not found nothing is tapped, and the cast below returns null.
    for (eng::GameObject* root : eng::SceneManager::AllRoots())
      if (root->name() == "Canvas")
        if (eng::GameObject* pause = root->Find("safe area/top bar/pause slot/pause")) player.Tap(pause);
    ScenePlayer::Seconds(0.8f);
    auto* pause = dynamic_cast<PauseDialog*>(DialogController::Instance()->GetCurrentDialog());
    if (!pause) return nullptr;
    player.Tap(pause->mainPanel->gameObject()->FindInChildren("settings"));
    ScenePlayer::Seconds(0.8f);
    return dynamic_cast<SettingDialog*>(DialogController::Instance()->GetCurrentDialog());
  }
  template <class D>
  D* OpenFromSettings(const char* button) {
    // Returns null when the settings do not open or when the dialog on top afterwards is not a D,
    // so callers must check before using it.
    SettingDialog* settings = OpenSettings();
    if (!settings) {
      Dialog* d = DialogController::Instance()->GetCurrentDialog();
      // ADD_FAILURE is used because the ASSERT macros return without a value, which a function
      // returning a pointer cannot do.
      ADD_FAILURE() << "no settings dialog; on top: " << (d ? DialogTypeName(d->dialogType) : std::string("nothing"));
      return nullptr;
    }
    player.Tap(settings->mainPanel->gameObject()->FindInChildren(button));
    ScenePlayer::Seconds(0.8f);
    return dynamic_cast<D*>(DialogController::Instance()->GetCurrentDialog());
  }
};

TEST(EndToEnd, TwentyLevelsMoveToAFreshPhoneThroughACodeAndPlayOn) {
  const std::filesystem::path served = std::filesystem::path(WF_CONTENT_OUT) / "server";
  if (!std::filesystem::exists(served / "game_data/en.txt")) GTEST_SKIP() << "no server content built";
  const auto dir = TmpRoot() / ("server_e2e_move_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  wfs::ServerConfig config;
  config.threads = 4;
  config.keepAliveSeconds = 1;
  config.logRequests = false;
  config.root = served.string();
  auto store = wfs::OpenStore("sqlite:" + (dir / "server.sqlite").string());
  wfs::AdoptServedContent(config.root, *store);
  wf_test::InProcessServer server(config, std::move(store));

  // The two phones take turns in one process and share the game's static state, so whatever is
  // compared later is copied out here before the first world stops.
  std::string code, oldId;
  int unlocked = 0, balance = 0;
  {
    Phone old;
    ASSERT_TRUE(old.Start(dir / "old phone", server.port()));
    ASSERT_TRUE(old.Play(20)) << "20 levels on the old phone";
    unlocked = Game::GetUnlockedLevelOrdinal();
    balance = CurrencyController::GetBalance();
    oldId = Game::GetUserID();
    ASSERT_EQ(unlocked, 21);
    auto* move = old.OpenFromSettings<TransferCodeDialog>("move");
    ASSERT_NE(move, nullptr);
    // The code comes from the server, so the box that holds it appears only some frames after the
    // dialog.
    ASSERT_TRUE(Phone::Until([&] { return move->codeBox->activeInHierarchy(); }));
    code = move->codeText->text;
    ASSERT_TRUE(backup::NormaliseCode(code)) << code;
    old.world.Stop();
  }
  {
    Phone fresh;
    ASSERT_TRUE(fresh.Start(dir / "new phone", server.port()));
    // The bot stands aside so that it neither plays on from level 1 nor taps while the dialogs are
    // used.
    fresh.bot->gameObject()->SetActive(false);
    ScenePlayer::Seconds(2.0f);  // the top bar has come in
    // Registration must be complete before the id is read, or the comparisons with newId would
    // mean nothing.
    ASSERT_TRUE(Phone::Until([] { return Game::IsRegister(); }));
    const std::string newId = Game::GetUserID();
    EXPECT_NE(newId, oldId);
    EXPECT_EQ(Game::currentLevelOrdinal, 1) << "a fresh install starts at the beginning";
    auto* enter = fresh.OpenFromSettings<EnterCodeDialog>("have code");
    ASSERT_NE(enter, nullptr);
    fresh.world.backend()->Input().Push(eng::input::Event::OfText(code));
    // The typed text is only queued until a frame runs; the field must have it before "next" is
    // tapped.
    ScenePlayer::Frames(1);
    fresh.player.Tap(enter->mainPanel->gameObject()->FindInChildren("next"));
    ASSERT_TRUE(Phone::Until([&] { return enter->State() == "confirm"; }));
    EXPECT_EQ(enter->levelRows[0]->text, "English: level 21");
    fresh.player.Tap(enter->mainPanel->gameObject()->FindInChildren("restore"));
    ASSERT_TRUE(Phone::Until([&] { return enter->State() == "done"; }));
    EXPECT_EQ(Game::GetUserID(), newId) << "the new phone keeps its own id";
    // A fresh install starts with 600 diamonds, which are not added to those that move. A balance
    // of 750 arrives as 750, while one of 400 leaves the new phone at its 600.
    EXPECT_EQ(CurrencyController::GetBalance(), std::max(balance, 600));
    EXPECT_EQ(Game::currentLevelOrdinal, 21) << "the running game reads the journey at once";
    // OK: home again, showing the journey; the bot presses play there and plays on from 21.
    fresh.player.Tap(enter->mainPanel->gameObject()->FindInChildren("ok"));
    ScenePlayer::Frames(2);
    ASSERT_TRUE(Phone::Until([] {
      ScenesController* sc = ScenesController::Instance();
      return sc && !sc->IsSceneLoading && eng::SceneManager::GetActiveScene() &&
             eng::SceneManager::GetActiveScene()->name() == SceneHelper::kHome;
    })) << "home after the restore";
    // The bot still has pressesPlayButton set from Start, so waking it on the home screen is
    // enough to enter the level.
    fresh.bot->gameObject()->SetActive(true);
    ASSERT_TRUE(Phone::UntilLevelShown());
    EXPECT_EQ(Game::currentLevelOrdinal, 21);
    const int finishedBefore = fresh.bot->levelsFinished;
    ASSERT_TRUE(fresh.Play(3)) << "three more levels on the new phone";
    EXPECT_EQ(fresh.bot->levelsFinished - finishedBefore, 3);
    // The journey goes on from the restored level: 21 and three more finished levels make 24.
    EXPECT_EQ(Game::GetUnlockedLevelOrdinal(), 24);
    EXPECT_EQ(server.store().Moves(oldId).count, 1) << "the move is counted against the old phone";
    fresh.world.Stop();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace wf::scene_test
