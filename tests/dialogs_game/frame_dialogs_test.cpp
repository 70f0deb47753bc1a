// The pause, settings and quit dialogs in the real play scene, pressed with pointer events:
// the switches (obeyed by the audio at once, read back by a new process), the dialogs they
// open, the back key, and the quit prompt.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "content/progress.h"
#include "content/progress_cache.h"
#include "core/audio_manager.h"
#include "dialogs/game/frame_dialogs.h"
#include "engine/core/scene.h"
#include "engine/services/sound.h"
#include "engine/ui/localized_text.h"
#include "flow/scenes_controller.h"
#include "core/toast.h"
#include "scenes/desktop_bridge.h"
#include "engine/services/system.h"
#include "content/utils.h"
#include "tests/dialogs_game/dialog_scene.h"

namespace wf::scene_test {
namespace {

using T = DialogType;

class FrameDialogs : public DialogScene {
 protected:
  void SetUp() override {
    GameOptions::ResetLoaded();
    DialogScene::SetUp();
  }
  void TearDown() override {
    FrameActions::SetQuitter(nullptr);
    FrameActions::SetSharer(nullptr);
    if (auto* sc = ScenesController::Instance()) sc->HideLoadingPanel();
    DialogScene::TearDown();
    GameOptions::ResetLoaded();
  }
  // The play screen's pause button.
  static eng::GameObject* PauseButton() {
    for (eng::GameObject* root : eng::SceneManager::AllRoots())
      if (root->name() == "Canvas") return root->Find("safe area/top bar/pause slot/pause");
    return nullptr;
  }
  // Opens the pause dialog with the play screen's pause button.
  void OpenPause() {
    eng::GameObject* pause = PauseButton();
    ASSERT_NE(pause, nullptr);
    Tap(pause);
    ScenePlayer::Seconds(0.6f);  // the open animation
  }
  void Show(T type) {
    Dialogs()->ShowDialog(type, DialogShow::REPLACE_CURRENT);
    ScenePlayer::Seconds(0.6f);
  }
  static AudioManager* Audio() { return AudioManager::instance(); }
  static bool Shown(eng::GameObject* go) { return go && go->activeInHierarchy(); }

  // The switches as a new process reads them from the options file: "music,sound" with 1 for
  // off.
  static std::string SwitchesInANewProcess() {
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    const pid_t pid = fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
      close(fds[0]);
      GameOptions::ResetLoaded();  // nothing from the parent's memory: the file only
      const GameOptions o = GameOptions::LoadOptions();
      const std::string out = std::string(o.musicOff ? "1" : "0") + "," + (o.soundOff ? "1" : "0");
      if (write(fds[1], out.data(), out.size()) < 0) _exit(2);
      _exit(0);
    }
    close(fds[1]);
    char buf[16] = {};
    const ssize_t n = read(fds[0], buf, sizeof buf - 1);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the new process failed";
    return std::string(buf, static_cast<std::size_t>(n));
  }
};

TEST_F(FrameDialogs, TheMusicSwitchStopsAndStartsTheMusicAtOnceAndIsKeptAcrossRuns) {
  OpenPause();
  auto* d = CurrentAs<PauseDialog>();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(Audio()->musicSource.isPlaying());
  EXPECT_TRUE(Shown(d->musicOn));
  EXPECT_FALSE(Shown(d->musicOff));

  Tap(d->musicImage);
  EXPECT_TRUE(GameOptions::options().musicOff);
  EXPECT_FALSE(Audio()->musicSource.isPlaying()) << "stopped at once";
  EXPECT_TRUE(Shown(d->musicOff));
  EXPECT_FALSE(Shown(d->musicOn));
  EXPECT_EQ(SwitchesInANewProcess(), "1,0");

  Tap(d->musicImage);
  EXPECT_FALSE(GameOptions::options().musicOff);
  EXPECT_TRUE(Audio()->musicSource.isPlaying()) << "plays again at once";
  EXPECT_EQ(SwitchesInANewProcess(), "0,0");
}

TEST_F(FrameDialogs, TheSoundSwitchSilencesItsOwnTapAndClicksWhenTurnedOn) {
  Show(T::Setting);
  auto* d = CurrentAs<SettingDialog>();
  ASSERT_NE(d, nullptr);
  const int before = eng::Sound::EffectsPlayed();
  Tap(d->soundImage);
  EXPECT_TRUE(GameOptions::options().soundOff);
  EXPECT_EQ(eng::Sound::EffectsPlayed(), before) << "no click for the tap that turned sound off";
  EXPECT_TRUE(Shown(d->soundOff));
  EXPECT_EQ(SwitchesInANewProcess(), "0,1");

  Tap(d->soundImage);
  EXPECT_FALSE(GameOptions::options().soundOff);
  EXPECT_EQ(eng::Sound::EffectsPlayed(), before + 1) << "the click of the tap that turned it on";
  EXPECT_EQ(eng::Sound::LastEffect(), Audio()->button);
  EXPECT_EQ(SwitchesInANewProcess(), "0,0");
}

TEST_F(FrameDialogs, AnUnregisteredPlayerSeesNotRegisteredAndARegisteredOneTheirId) {
  for (bool registered : {false, true}) {
    if (registered) Game::SetUserID("user-4711");
    Show(T::Setting);
    auto* d = CurrentAs<SettingDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->userIDValue->text, registered ? "Player ID: user-4711" : "Player ID: Not registered");
    d->Close();
    ScenePlayer::Frames(1);
  }
}

TEST_F(FrameDialogs, PausesPillsSlideInFromAlternateSidesAndItsButtonsPopIn) {
  Dialogs()->ShowDialog(T::Pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  ScenePlayer::Frames(1);
  Dialog* d = Current();
  ASSERT_NE(d, nullptr);
  auto x = [&](const char* name) { return eng::ui::RectOf(Part(d, name))->anchoredPosition().x; };
  auto scale = [&](const char* name) { return Part(d, name)->transform().localScale.x; };
  // First frame: the pills are off to their sides, the switches and icons not grown yet.
  EXPECT_LT(x("home"), -100.f);
  EXPECT_GT(x("levels"), 100.f);
  EXPECT_LT(x("settings"), -100.f);
  for (const char* name : {"music", "sound", "language", "quit"}) EXPECT_LT(scale(name), 0.05f) << name;
  ScenePlayer::Seconds(1.0f);
  for (const char* name : {"home", "levels", "settings"}) EXPECT_NEAR(x(name), 0.f, 0.01f) << name;
  for (const char* name : {"music", "sound", "language", "quit"}) EXPECT_NEAR(scale(name), 1.f, 1e-3f) << name;
}

TEST_F(FrameDialogs, PauseOpensSettingsAndTheQuitPromptInItsPlace) {
  OpenPause();
  Tap(Part(Current(), "settings"));
  ScenePlayer::Seconds(0.6f);
  ASSERT_NE(CurrentAs<SettingDialog>(), nullptr);
  EXPECT_EQ(Dialogs()->LiveDialogs().size(), 1u) << "settings replaced pause";

  Tap(Part(Current(), "quit"));
  ScenePlayer::Seconds(0.6f);
  ASSERT_NE(CurrentAs<QuitDialog>(), nullptr);
  EXPECT_EQ(Dialogs()->LiveDialogs().size(), 1u) << "the quit prompt replaced settings";

  // No returns to the screen, not to the dialog that opened the prompt.
  Tap(Part(Current(), "NoButton"));
  ScenePlayer::Frames(1);
  EXPECT_FALSE(Dialogs()->IsDialogShowing());
}

TEST_F(FrameDialogs, TheQuitPromptsYesEndsTheGameNoAndCloseReturn) {
  int quits = 0;
  FrameActions::SetQuitter([&] { ++quits; });
  for (const char* button : {"NoButton", "close", "YesButton"}) {
    Show(T::PromptQuit);
    ASSERT_NE(CurrentAs<QuitDialog>(), nullptr) << button;
    Tap(Part(Current(), button));
    ScenePlayer::Frames(1);
    EXPECT_FALSE(Dialogs()->IsDialogShowing()) << button;
    EXPECT_EQ(quits, std::string(button) == "YesButton" ? 1 : 0) << button;
  }
}

TEST_F(FrameDialogs, YesQuitsThroughTheMainLoopsQuit) {
  int quits = 0;
  const int id = eng::ui::AppInput::AddQuitListener([&] { ++quits; });
  Show(T::PromptQuit);
  Tap(Part(Current(), "YesButton"));
  EXPECT_EQ(quits, 1);
  eng::ui::AppInput::Remove(id);
}

TEST_F(FrameDialogs, PausesHomeButtonClosesItAndLeavesForTheHomeScreen) {
  OpenPause();
  const int before = ScenesController::Instance()->changesStarted();
  Tap(Part(Current(), "home"));
  EXPECT_FALSE(Dialogs()->IsDialogShowing());
  EXPECT_EQ(ScenesController::Instance()->changesStarted(), before + 1);
}

TEST_F(FrameDialogs, PausesLevelsButtonClosesItAndLeavesForTheLevelList) {
  OpenPause();
  const int before = ScenesController::Instance()->changesStarted();
  Tap(Part(Current(), "levels"));
  EXPECT_FALSE(Dialogs()->IsDialogShowing());
  EXPECT_EQ(ScenesController::Instance()->changesStarted(), before + 1);
}

TEST_F(FrameDialogs, ShareSendsTheProductNameAndTheStorePage) {
  std::string shared;
  FrameActions::SetSharer([&](const std::string& text) { shared = text; });
  OpenPause();
  Tap(Part(Current(), "share"));
  EXPECT_EQ(shared, "Wordfarer  https://play.google.com/store/apps/details?id=com.wordfarer.game");
}

// On a desktop the contact button opens the mail program, and the five stars' button the store
// page, with the system's opener (a stand-in `xdg-open` on PATH here, which records its
// argument and answers as told); the mail names the real platform. When nothing opens it, a
// message says so. A share goes to the clipboard, or says that it cannot.
TEST_F(FrameDialogs, TheDesktopOpensTheMailAndTheStorePageWithTheSystemsOpenerOrSaysItCannot) {
  const std::filesystem::path bin = dataDir_ / "bin";
  std::filesystem::create_directories(bin);
  const std::filesystem::path seen = dataDir_ / "opened.txt";
  {
    std::ofstream script(bin / "xdg-open");
    script << "#!/bin/sh\nprintf '%s' \"$1\" > '" << seen.string() << "'\nexit ${WF_FAKE_OPEN_EXIT:-0}\n";
  }
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  scenes::InstallDesktopBridge();
  struct Case {
    const char* exit;
    const char* button;  // in the settings dialog
    const char* opens;   // the beginning of what the opener gets
    const char* toast;   // nullptr: none
  };
  const Case cases[] = {
      {"0", "contact", "mailto:", nullptr},
      {"3", "contact", "mailto:", scenes::kNoMailTip},
      {"4", "store", "https://", scenes::kNoPageTip},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.exit);
    setenv("WF_FAKE_OPEN_EXIT", c.exit, 1);
    std::filesystem::remove(seen);
    Toast::last().clear();
    if (std::string(c.button) == "contact") {
      Show(T::Setting);
      Tap(Part(Current(), "contact"));
    } else {
      MiscUtils::OpenURL(MiscUtils::GetReviewURL());  // as the five stars' dialog does
    }
    ASSERT_TRUE(eng::Engine::RunUntil([&] { return std::filesystem::exists(seen); }, kDt, 300)) << "not opened";
    ScenePlayer::Seconds(0.5f);
    std::ifstream in(seen);
    const std::string opened((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(opened.rfind(c.opens, 0), 0u) << opened;
    if (std::string(c.opens) == "mailto:") {
      EXPECT_NE(opened.find(eng::System::PlatformName()), std::string::npos) << opened;
      EXPECT_EQ(opened.find("android"), std::string::npos) << opened;
    }
    EXPECT_EQ(Toast::last(), c.toast ? c.toast : "");
    Dialogs()->CloseCurrentDialog();
    ScenePlayer::Seconds(0.5f);
  }
  setenv("PATH", path.c_str(), 1);
  unsetenv("WF_FAKE_OPEN_EXIT");
  // No window here: no clipboard, and the share says so.
  OpenPause();
  Tap(Part(Current(), "share"));
  EXPECT_EQ(Toast::last(), scenes::kNoShareTip);
  MiscUtils::SetUrlOpener(nullptr);
}

TEST_F(FrameDialogs, TheBackKeyClosesPauseAndQuitAndAsksSettings) {
  struct Case {
    T type;
    bool loading;
    bool closes;
  };
  for (const Case& c : {Case{T::Pause, false, true}, Case{T::Pause, true, true}, Case{T::Setting, false, true},
                        Case{T::Setting, true, false}, Case{T::PromptQuit, false, true}}) {
    // The purchases' busy overlay.
    if (c.loading)
      ScenesController::Instance()->ShowLoadingPanel();
    else
      ScenesController::Instance()->HideLoadingPanel();
    Show(c.type);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Dialogs()->TryCloseCurrentDialog(), c.closes) << DialogTypeName(c.type) << " loading " << c.loading;
    ScenePlayer::Frames(1);
    EXPECT_EQ(Dialogs()->IsDialogShowing(), !c.closes) << DialogTypeName(c.type) << " loading " << c.loading;
    if (Current()) Current()->Close();
    ScenePlayer::Frames(1);
  }
  // The key that settings leaves alone goes on to the play screen, which leaves for home.
  ScenesController::Instance()->ShowLoadingPanel();
  Show(T::Setting);
  Back();
  EXPECT_TRUE(ScenesController::Instance()->IsSceneLoading);
}

TEST_F(FrameDialogs, TheBackKeyWithPauseOpenOnlyClosesIt) {
  Show(T::Pause);
  Back();
  EXPECT_FALSE(Dialogs()->IsDialogShowing());
  EXPECT_FALSE(ScenesController::Instance()->IsSceneLoading);
}

TEST_F(FrameDialogs, PauseOverAnOpenDialogIsDropped) {
  Show(T::Setting);
  Dialog* settings = Current();
  ASSERT_NE(settings, nullptr);
  // The button's own action (a finger cannot reach it through the backdrop).
  PauseButton()->GetComponent<eng::ui::Button>()->onClick.Invoke();
  ScenePlayer::Frames(2);
  EXPECT_EQ(Current(), settings);
  EXPECT_EQ(Dialogs()->LiveDialogs().size(), 1u);
}

}  // namespace
}  // namespace wf::scene_test
