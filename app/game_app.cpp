#include "app/game_app.h"
#include "app/signals.h"
#include "app/window_place.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/server_install.h"
#include "content/game_data.h"
#include "content/game_init.h"
#include "content/languages.h"
#include "content/progress.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/backend.h"
#include "engine/render/text.h"
#include "engine/services/files.h"
#include "engine/services/http_pump.h"
#include "engine/services/images.h"
#include "engine/services/localization.h"
#include "engine/services/prefs.h"
#include "engine/services/resources.h"
#include "engine/services/settings.h"
#include "engine/services/sound.h"
#include "engine/tween/tween.h"
#include "engine/ui/events.h"
#include "engine/ui/ui.h"
#include "flow/game_manager_script.h"
#include "flow/scenes_controller.h"
#include "scenes/desktop_bridge.h"
#include "scenes/play_bot.h"
#include "scenes/scenes.h"
#include "scenes/screen_opener.h"
#include "screens/play_controller.h"
#include "server_client/server_utils.h"
#include "server_client/thumbnails.h"

namespace wf {
namespace {

// The headless target: phone-shaped; the canvas scales the 1080 x 1920 layout into it.
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
constexpr float kFrameSeconds = 1.0f / 60.0f;
// In the data folder: the widths of the texts measured (FontLibrary::UseWidthFile).
constexpr const char* kWidthFile = "text-widths";
// Ambient motion alone (a glow breathing, a button's bounce now and then, the tutorial hand) is
// shown at this lower rate: smooth enough to look at, at half the cost. What the player set
// moving, and the half second after any input, runs at the full rate.
constexpr double kAmbientFrameSeconds = 1.0 / 30.0;
constexpr double kLivelySeconds = 0.5;
// The longest an idle window sleeps between two frames (seconds).
constexpr double kIdlePoll = 0.1;

int Fail(const std::string& message) {
  eng::log::Error(message);
  std::fprintf(stderr, "wordfarer: %s\n", message.c_str());
  return 1;
}

// The last frame as a PNG at exactly the path given: written beside it and renamed into place,
// so a failed write (a full disk, /dev/full, a file of /proc) is a failure that leaves a file
// already there as it was; no folders are created.
int WriteScreenshot(const eng::Pixels& frame, const std::string& path) {
  if (frame.Empty()) return Fail("could not write the screenshot " + path + ": no frame was drawn");
  std::string error;
  auto png = eng::Images::EncodePng(frame, &error);
  if (!png) return Fail("could not write the screenshot " + path + ": " + error);
  const std::string_view bytes(reinterpret_cast<const char*>(png->data()), png->size());
  if (!eng::Files::ReplaceFile(path, bytes, &error))
    return Fail("could not write the screenshot " + path + ": " + error);
  eng::log::Info("screenshot written to " + path);
  return 0;
}

// Logs once the first frame in which the player can act on the first screen: a screen's
// controller has taken over and no screen change runs (measured by the cold-start benchmark).
bool ReportFirstInteractiveFrame(int frames) {
  const ScenesController* scenes = ScenesController::Instance();
  if (!scenes || scenes->IsSceneLoading || !scenes->currentController()) return false;
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - StartTime()).count();
  eng::log::Info("first interactive frame: frame " + std::to_string(frames) + ", " +
                 std::to_string(static_cast<int>(ms)) + " ms after main()");
  return true;
}

// After a frame in a window: waits (input ends a wait early) until the next frame is due, and
// returns the seconds from the frame's start that the wait was meant to reach. At the full rate
// while something the player set going moves; at the ambient rate while only ambient motion
// does; with nothing moving, until a routine or a tween needs a frame (kIdlePoll at most:
// routines waiting on a condition, such as a download, and the stop signal are looked at that
// often). No wait ever outlasts a routine's timed step. `starting`: before the first
// interactive frame, frames with work to do follow each other at once (the start-up's frames
// load; they show nothing that moves).
double WaitForNextFrame(eng::render::Backend& backend, std::chrono::steady_clock::time_point frameStart,
                        bool starting) {
  const eng::tween::Manager::Activity tweens = eng::tween::Manager::CurrentActivity();
  const double routines = eng::Engine::SecondsUntilRoutinesNeedAFrame(kIdlePoll);
  const bool lively = eng::Engine::FullRateAsked() || eng::Engine::HasWorkForNextFrame() || routines <= 0 ||
                      tweens.foreground ||
                      eng::ui::Pointer::isDown() || eng::ui::Ui::SecondsSinceInput() < kLivelySeconds ||
                      !backend.Input().Empty();
  double frame = starting && lively ? 0.0 : kFrameSeconds;
  if (!lively)
    frame = !eng::ui::Ui::lastFrame().skipped || tweens.ambient ? kAmbientFrameSeconds
                                                                 : std::min({routines, tweens.quietFor, kIdlePoll});
  frame = std::min(frame, routines);
  const double wait =
      frame - std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count();
  if (wait > 0.001 && !StopRequested()) backend.WaitForEvents(wait);
  return frame;
}

}  // namespace

int RunGame(const Flags& flags) {
  eng::log::Info("Wordfarer starting");
  if (!flags.dataDir.empty()) eng::Files::SetDataDir(flags.dataDir);
  Game::isDevelopmentBuild = flags.dev;

  // Settings: the built-in file, the player's file, then the command line.
  std::vector<std::pair<std::string, std::string>> overrides;
  if (!flags.server.empty()) overrides.emplace_back("server_base_url", "\"" + flags.server + "\"");
  try {
    eng::Settings::LoadDefault(overrides);
  } catch (const eng::SettingsError& e) {
    return Fail(e.what());
  }

  // The data folder holds the game's own files (the store, the downloads): a screenshot over
  // one of them would lose the player's progress, so none is written inside it.
  if (!flags.screenshot.empty() && eng::Files::IsInside(flags.screenshot, eng::Files::DataDir()))
    return Fail("will not write the screenshot " + flags.screenshot + ": it is inside the data folder " +
                eng::Files::DataDir().string() + ", which holds the game's own files; choose a path outside it");

  // One game per data folder: a second one would write the same store.
  if (std::string why; !eng::Files::LockDataDir(&why)) return Fail(why);
  // A store that cannot be written leaves the run on its values in memory (the play screen
  // says that progress cannot be saved). The development switches play on a copy of the
  // stored progress: what they solve or unlock is never found by a normal start.
  if (flags.dev)
    eng::Prefs::OpenCopyOf(eng::Files::DataDir() / "prefs.sqlite");
  else if (!eng::Prefs::OpenDefault())
    eng::log::Warning("the preference store in " + eng::Files::DataDir().string() + " cannot be written");
  if (!flags.lang.empty()) LanguageUtils::SetSelectedLanguage(flags.lang);
  if (!flags.open.empty()) scenes::OpenScreenAfterStart(*scenes::ParseScreenToOpen(flags.open));

  // The content is read by the start-up component once the splash screen is up; the interface
  // then speaks the game language.
  if (!eng::Localization::LoadDefault()) return Fail("cannot read the localisation terms");
  eng::Sound::Init(!flags.headless);
  eng::ConfigureHttpFromSettings();
  eng::InstallHttpPump();
  // Changes that met another process's lock are written within a second once it is free.
  eng::Prefs::InstallRetryOnFrames();
  ServerUtils::InstallServerClient();
  // Links and shares go to the system (a phone's native layer would take them there).
  scenes::InstallDesktopBridge();
  // The play screen's landmark pictures that are not built in come through the server client.
  MainController::Landmarks().IsAlreadyDownloaded = ServerUtils::IsAlreadyDownloaded;
  MainController::Landmarks().DownloadImageIfNeeded = ServerUtils::DownloadImageIfNeeded;
  MainController::Landmarks().SaveThumbnail = [](int chapter, const eng::Pixels& picture) {
    ServerUtils::saveThumbnail(picture, chapter);
  };

  std::unique_ptr<eng::render::Backend> backend;
  if (!flags.headless) {
    // Where the player left it, else the largest phone-shaped window the display can hold.
    eng::render::WindowPlace place;
    place.last = LoadWindowPlace();
    backend = eng::render::MakeSdlBackend(place, "Wordfarer");
    if (!backend) return Fail("no window could be opened (no display?); try --headless");
  } else {
    backend = eng::render::MakeHeadlessBackend(kWindowWidth, kWindowHeight);
  }
  auto fontsDir = eng::Resources::Root() / "fonts";
  eng::render::FontLibrary fonts(fontsDir);
  // The widths texts measured in the last run: at start-up every text is new, and measuring
  // one costs the font library's shaping and hinting.
  fonts.UseWidthFile(eng::Files::DataDir() / kWidthFile);
  eng::ui::UiOptions uiOptions;
  // In a window a frame that looks as the last one is not drawn again (and an idle screen
  // sleeps, below); headless runs draw every frame.
  uiOptions.skipUnchangedFrames = !flags.headless;
  eng::ui::Ui::Attach(backend.get(), &fonts, uiOptions);
  eng::ui::AppInput::SetDevKeysEnabled(flags.dev);

  bool quit = false;
  eng::ui::AppInput::AddQuitListener([&quit] { quit = true; });

  scenes::RegisterScenes();
  if (flags.demo) scenes::StartDemo();  // a player made of code

  // Screenshots are taken of the last frame, after it is drawn and before it is shown.
  eng::Pixels shot;
  const bool wantShot = !flags.screenshot.empty();
  int framesLeft = flags.frames >= 0 ? flags.frames : (wantShot ? 120 : -1);
  scenes::LoadFirstScene();
  int framesDrawn = 0;
  if (wantShot) {
    eng::ui::Ui::SetAfterDraw([&](eng::render::Backend& b) {
      ++framesDrawn;
      if (framesLeft == 0 && shot.Empty()) shot = b.ReadFrame();
    });
  }

  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  double planned = 0;  // the seconds the window loop meant to wait after the last frame
  bool interactive = false;
  int frames = 0;
  while (!quit && !StopRequested()) {
    if (framesLeft > 0) --framesLeft;
    float dt = kFrameSeconds;
    if (!flags.headless) {
      auto now = clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
      // A stall (window dragged, debugger) is not a time jump; a wait the loop chose is.
      const float longest = std::max(0.1f, static_cast<float>(planned) + 0.05f);
      if (dt > longest) dt = longest;
    }
    eng::Engine::Step(dt);
    if (!interactive && (interactive = ReportFirstInteractiveFrame(++frames))) fonts.SaveWidthFile();
    if (framesLeft == 0) break;
    if (!flags.headless) planned = WaitForNextFrame(*backend, last, !interactive);
  }

  fonts.SaveWidthFile();
  // The last frame may be one the screen loader did not draw (a change of screen keeps the frame
  // before it up): the frame on show is then the one drawn last.
  if (wantShot && shot.Empty() && framesDrawn > 0) shot = backend->ReadFrame();
  if (auto rect = backend->WindowRect()) SaveWindowPlace(*rect);
  eng::ui::Ui::Detach();
  eng::Engine::Reset();
  eng::Sound::Shutdown();
  eng::Prefs::Close();
  if (StopRequested()) eng::log::Info("stopped by signal " + std::to_string(StopSignal()));
  if (!GameManagerScript::startupError.empty()) return Fail(GameManagerScript::startupError);
  if (wantShot && !StopRequested()) return WriteScreenshot(shot, flags.screenshot);
  return 0;
}

}  // namespace wf
