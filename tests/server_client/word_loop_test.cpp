// A word a player found missing, all the way into every player's game: the player swipes a
// word the game does not take and sends it from the missing-words dialog; the operator
// reviews and accepts it on the command line, exports the decisions, rebuilds a small content
// with them and publishes it; the game downloads the new version at its next content check,
// plays it at the start after, thanks the player once (with a small gift) and takes the word
// as an extra word of the level; a publish of the same content raises no version. The real
// server on 127.0.0.1, with SQLite and with PostgreSQL; the real commands and the real
// content builder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/server_install.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/dialog_param.h"
#include "dialogs/game/feedback_dialogs.h"
#include "dialogs/game/reward_dialogs.h"
#include "engine/services/http.h"
#include "engine/services/http_pump.h"
#include "engine/ui/localized_text.h"
#include "server_client/server_utils.h"
#include "tests/play_scene/scene_fixture.h"
#include "tests/server/live_server.h"
#include "tests/server/pg_temp.h"
#include "tools/server/server.h"

namespace wf::scene_test {
namespace {

namespace fs = std::filesystem;

struct Ran {
  int rc = -1;
  std::string out;
};

// A command of the operator's, its output (standard output and error together).
Ran Shell(const std::string& cmd, const fs::path& log) {
  Ran r;
  const int status = std::system((cmd + " >'" + log.string() + "' 2>&1").c_str());
  r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(log);
  std::ostringstream s;
  s << in.rdbuf();
  r.out = s.str();
  return r;
}

class WordLoop : public ::testing::TestWithParam<std::string> {
 protected:
  // The game started (again) on its data folder, against the server; `play`: on to the play
  // screen.
  bool StartGame(bool fresh, bool play) {
    ServerUtils::ResetState();
    if (!world_.Prepare("en", dir_ / "data", fresh)) return false;
    eng::Settings::Set("server_base_url", server_->Base());
    eng::ConfigureHttpFromSettings();
    eng::InstallHttpPump();
    ServerUtils::InstallServerClient();
    scenes::LoadFirstScene();
    return eng::Engine::RunUntil(
        [&] {
          ScenesController* sc = ScenesController::Instance();
          if (!sc || sc->IsSceneLoading || !eng::SceneManager::GetActiveScene()) return false;
          const std::string name = eng::SceneManager::GetActiveScene()->name();
          if (play && name == SceneHelper::kHome) SceneHelper::GotoMainScene(false);
          return play ? MainController::instance && LayoutWords::instance && LayoutWords::instance->levelShown
                      : name == SceneHelper::kHome;
        },
        kDt, 900);
  }
  bool RunUntil(const std::function<bool()>& done, int frames = 3000) {
    return eng::Engine::RunUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return done();
        },
        kDt, frames);
  }
  Ran Server(const std::string& args) {
    return Shell(std::string(WF_SERVER_BIN) + " --store '" + url_ + "' --root '" + (dir_ / "root").string() + "' " +
                     args,
                 dir_ / "command.log");
  }
  // The small content build of the test: English, 100 levels (the fewest a downloaded copy is played with), with the decisions exported.
  Ran Build(const fs::path& out) {
    return Shell(std::string(WF_LEVELGEN_BIN) + " --out '" + out.string() +
                     "' --langs en --levels 100 --version 2 --no-pictures --no-dictionaries --decisions-dir '" +
                     (dir_ / "decisions").string() + "'",
                 dir_ / "build.log");
  }
  bool LevelTakes(const std::u16string& word) const {
    const auto& extras = Game::levelState.gameLevel.extraWords;
    const auto it = std::find(extras.begin(), extras.end(), word);
    return it != extras.end() && Game::levelState.extraSolved.at(static_cast<std::size_t>(it - extras.begin()));
  }

  fs::path dir_;
  std::string url_;
  SceneWorld world_;
  std::unique_ptr<wf_test::InProcessServer> server_;
};

TEST_P(WordLoop, AWordAPlayerSentIsInTheNextContentAndThePlayerIsThankedOnce) {
#ifndef WF_LEVELGEN_BIN
  GTEST_SKIP() << "no content builder in this build";
#else
  if (!fs::exists(WF_LEVELGEN_BIN)) GTEST_SKIP() << "the content builder is not built: " << WF_LEVELGEN_BIN;
  dir_ = TmpRoot() / ("word_loop_" + GetParam() + "_" + std::to_string(::getpid()));
  fs::remove_all(dir_);
  fs::create_directories(dir_ / "decisions");
  url_ = wf_test::StoreUrl(GetParam(), dir_.string());
  if (url_.empty()) WF_SKIP_MISSING_PART(wf_test::TempPostgres::Get().why());

  // The content the game will download first: a small build, no decisions yet.
  Ran r = Build(dir_ / "content1");
  ASSERT_EQ(r.rc, 0) << r.out;
  r = Server("publish '" + (dir_ / "content1").string() + "'");
  ASSERT_EQ(r.rc, 0) << r.out;
  ASSERT_NE(r.out.find("en: version 0 -> 2"), std::string::npos) << r.out;
  wfs::ServerConfig config;
  config.threads = 4;
  config.keepAliveSeconds = 1;
  config.root = (dir_ / "root").string();
  server_ = std::make_unique<wf_test::InProcessServer>(config, wfs::OpenStore(url_, 4));
  wfs::Store& store = server_->store();

  // First start: registered, the content check downloads version 2; the start after plays it.
  ASSERT_TRUE(StartGame(true, false));
  ASSERT_TRUE(RunUntil([] { return Game::IsRegister() && Game::GetDownloadedGameDataVersion("en") == 2; }));
  const std::string user = Game::GetUserID();
  world_.Stop();
  ASSERT_TRUE(StartGame(false, true));
  ASSERT_EQ(Game::GetGameDataVersion(), 2);

  // The player swipes a word of the level's letters that the game does not take...
  const CrossGameLevel& level = Game::levelState.gameLevel;
  std::u16string word = level.letters;
  std::sort(word.begin(), word.end());
  auto known = [&](const std::u16string& w) {
    return std::count(level.answers.begin(), level.answers.end(), w) ||
           std::count(level.extraWords.begin(), level.extraWords.end(), w);
  };
  while (known(word) && std::next_permutation(word.begin(), word.end())) {
  }
  ASSERT_FALSE(known(word));
  const int solved = Game::levelState.GetNumSolvedPlusExtra();
  ScenePlayer player(world_);
  player.Swipe(word);
  ScenePlayer::Seconds(1.5f);
  EXPECT_EQ(Game::levelState.GetNumSolvedPlusExtra(), solved) << "not a word of the game";
  // ... and sends it from the missing-words dialog.
  DialogController::Instance()->ShowDialog(DialogType::FeedBackOptionsDialog, DialogShow::OVER_CURRRENT,
                                           std::make_shared<DialogBaseParam>("Main"));
  ScenePlayer::Seconds(1);
  auto* options = dynamic_cast<FeedBackOptionsDialog*>(DialogController::Instance()->GetCurrentDialog());
  ASSERT_NE(options, nullptr);
  options->OnMissinWordClicked();
  ScenePlayer::Seconds(1);
  auto* missing = dynamic_cast<SubmitMissingWordsDialog*>(DialogController::Instance()->GetCurrentDialog());
  ASSERT_NE(missing, nullptr);
  missing->CheckWord(word);
  missing->OnSubmitClicked();
  ASSERT_TRUE(RunUntil([&] { return !store.ReportedWords(std::string("en")).empty(); })) << "the report arrives";
  ScenePlayer::Seconds(2);
  world_.Stop();

  // The operator: the queue, the decision, the export, the rebuild, the publish.
  const std::string written = TextUtils::Utf16ToUtf8(word);
  r = Server("review --lang en");
  ASSERT_EQ(r.rc, 0) << r.out;
  EXPECT_NE(r.out.find("en\tmissing\t1\t1\t"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\t-\t" + written + "\n"), std::string::npos) << "not known to the lists\n" << r.out;
  r = Server("accept --lang en " + TextUtils::Utf16ToUtf8(LanguageUtils::GetCultureUpper(word, "en")));
  ASSERT_EQ(r.rc, 0) << r.out;
  EXPECT_NE(r.out.find("en: 1 missing word accepted (" + written + ")"), std::string::npos) << r.out;
  r = Server("export-decisions '" + (dir_ / "decisions").string() + "'");
  ASSERT_EQ(r.rc, 0) << r.out;
  r = Build(dir_ / "content2");
  ASSERT_EQ(r.rc, 0) << r.out;
  r = Server("publish '" + (dir_ / "content2").string() + "'");
  ASSERT_EQ(r.rc, 0) << r.out;
  EXPECT_NE(r.out.find("en: version 2 -> 3"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("en: 1 accepted word published in version 3 (" + written + "), 1 player thanked"),
            std::string::npos)
      << r.out;

  // Next start: the content check downloads version 3 (served though published after the
  // server started); the thank-you has come but waits, since this run plays version 2.
  ASSERT_TRUE(StartGame(false, false));
  ASSERT_TRUE(RunUntil([] {
    return Game::GetDownloadedGameDataVersion("en") == 3 && ServerUtils::PendingGrantDiamonds() == wfs::kThanksDiamonds;
  }));
  ScenePlayer::Seconds(1);
  EXPECT_FALSE(DialogController::Instance()->IsDialogShowing(DialogType::LuckyRewardDialog));
  world_.Stop();

  // The start after: version 3 is played; the thank-you shows with the word, once.
  ASSERT_TRUE(StartGame(false, false));
  ASSERT_EQ(Game::GetGameDataVersion(), 3);
  ASSERT_TRUE(RunUntil([] { return DialogController::Instance()->IsDialogShowing(DialogType::LuckyRewardDialog); }));
  LuckyRewardDialog* thanks = nullptr;
  for (Dialog* d : DialogController::Instance()->LiveDialogs())
    if (auto* lucky = dynamic_cast<LuckyRewardDialog*>(d)) thanks = lucky;
  ASSERT_NE(thanks, nullptr);
  ScenePlayer::Seconds(1);
  auto* message = thanks->messageText->GetComponent<eng::ui::LocalizedText>();
  EXPECT_EQ(message->term(), "Your word {[word]} is in the game now");
  EXPECT_EQ(message->parameters().at("word"), TextUtils::Utf16ToUtf8(LanguageUtils::GetCultureUpper(word, "en")));
  EXPECT_NE(thanks->messageText->text.find(message->parameters().at("word")), std::string::npos)
      << thanks->messageText->text;
  EXPECT_EQ(thanks->titleText->text, "Thank you!");
  const int balance = CurrencyController::GetBalance();
  thanks->OnClaimButtonClick();
  ASSERT_TRUE(RunUntil([&] { return store.PendingGrants(user) == 0; })) << "claimed";
  ScenePlayer::Seconds(3);
  EXPECT_EQ(CurrencyController::GetBalance(), balance + wfs::kThanksDiamonds);
  // The word on the level's wheel now counts as an extra word.
  SceneHelper::GotoMainScene(false);
  ASSERT_TRUE(RunUntil([] { return MainController::instance && LayoutWords::instance && LayoutWords::instance->levelShown; }));
  ASSERT_NE(std::find(Game::levelState.gameLevel.extraWords.begin(), Game::levelState.gameLevel.extraWords.end(), word),
            Game::levelState.gameLevel.extraWords.end());
  ScenePlayer again(world_);
  again.Swipe(word);
  ScenePlayer::Seconds(1.5f);
  EXPECT_TRUE(LevelTakes(word)) << "an extra word now";
  world_.Stop();

  // Once: the next start shows no thank-you.
  ASSERT_TRUE(StartGame(false, true));
  ScenePlayer::Seconds(3);
  EXPECT_FALSE(DialogController::Instance()->IsDialogShowing(DialogType::LuckyRewardDialog));
  EXPECT_EQ(CurrencyController::GetBalance(), balance + wfs::kThanksDiamonds);
  world_.Stop();

  // A publish of the same content raises no version.
  r = Server("publish '" + (dir_ / "content2").string() + "'");
  ASSERT_EQ(r.rc, 0) << r.out;
  EXPECT_NE(r.out.find("en: version 3 unchanged"), std::string::npos) << r.out;
  EXPECT_EQ(store.ContentVersion("en"), 3);
  server_.reset();
  fs::remove_all(dir_);
#endif
}

INSTANTIATE_TEST_SUITE_P(Stores, WordLoop, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace wf::scene_test
