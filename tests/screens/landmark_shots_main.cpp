// Screenshots of the landmark pictures where players see them (run it under xvfb-run): the play
// screen of ten chapters from all over the world, in portrait and in landscape, the home screen
// and the level list with its chapter cards. The pictures that are not built in are put in the
// data folder as a download would leave them.
// Usage: landmark_shots [OUT_DIR] [--headless] [--only NAME] [--chapters N,N,...]
// (--chapters: the play screens of those chapters instead of the ten, as landmark_chapterN_...)
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "content/catalogue.h"
#include "content/languages.h"
#include "content/progress.h"
#include "engine/core/log.h"
#include "engine/services/images.h"
#include "engine/services/settings.h"
#include "screens/home_background.h"
#include "server_client/thumbnails.h"
#include "tests/play_scene/shot_program.h"

#ifndef WF_CONTENT_OUT
#define WF_CONTENT_OUT "content-out"
#endif

namespace fs = std::filesystem;
using namespace wf;
using namespace wf::scene_test;

namespace {

ShotArgs args;

// A downloaded picture is decoded on a thread of its own: frames are stepped until `shown`,
// for at most half a minute of real time (a sanitizer build is slow).
bool WaitForDecodedPicture(const std::function<bool()>& shown) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!eng::Engine::RunUntil(shown, kDt, 1)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ScenePlayer::Seconds(0.5f);
  return true;
}

bool PlayScreenShowsItsPicture() {
  return MainController::instance && MainController::instance->whatBGIsUsed == 2;
}

bool HomeShowsItsPicture() {
  eng::Scene* scene = eng::SceneManager::GetActiveScene();
  if (!scene) return false;
  for (eng::GameObject* root : scene->GetRootGameObjects()) {
    eng::GameObject* go = root->name() == "background" ? root : root->FindInChildren("background");
    HomeBackground* bg = go ? go->GetComponent<HomeBackground>() : nullptr;
    if (!bg) continue;
    eng::ui::Image* image = bg->image ? bg->image : go->GetComponent<eng::ui::Image>();
    return image && image->sprite;
  }
  return false;
}

// The chapters' pictures in the data folder, as downloaded, with their thumbnails.
void PutPictures(int firstChapter, int lastChapter) {
  const fs::path statics = fs::path(WF_CONTENT_OUT) / "server" / "statics";
  for (int c = firstChapter; c <= lastChapter && c <= Game::GetTotalChapters(); ++c) {
    const std::string url = Game::GetLandmark(c).url();
    std::ifstream in(statics / url, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.empty()) continue;
    eng::Files::WriteData(Game::GetPersistantBGFileName(url), bytes);
    if (auto pixels = eng::Images::Decode(bytes.data(), bytes.size())) ServerUtils::SaveThumbnailForUrl(*pixels, url);
  }
  auto& images = MainController::Landmarks();
  images.IsAlreadyDownloaded = [](int chapter) {
    return eng::Files::DataExists(Game::GetPersistantBGFileName(Game::GetLandmark(chapter).url()));
  };
}

bool PlayScreen(const std::string& name, int chapter, bool landscape) {
  if (!args.Wanted(name)) return true;
  Shot shot{.file = args.out / ("landmark_" + name + ".png")};
  if (landscape) shot.width = 960, shot.height = 540;
  shot.data = TmpRoot() / ("landmark_shots_" + name);
  shot.setup = [&](ScenePlayer&) {
    PutPictures(chapter, chapter);
    const int level = Game::GetLevelOrdinal(chapter, 1);
    OpenLevel(level, level);
    ScenePlayer::Seconds(1.5f);
    WaitForDecodedPicture(PlayScreenShowsItsPicture);
  };
  shot.ready = PlayScreenShowsItsPicture;
  return TakeShot(args, shot);
}

bool Screen(const std::string& name, int chapter, const std::string& scene) {
  if (!args.Wanted(name)) return true;
  Shot shot{.data = TmpRoot() / ("landmark_shots_" + name), .file = args.out / ("landmark_" + name + ".png"), .playScreen = false};
  bool ok = false;
  shot.setup = [&](ScenePlayer&) {
    eng::Settings::Set("level_scene", "list");
    LanguageUtils::SetShownLanguageDialog(1);
    Game::SetContentLanguageOverride("en");
    const int level = Game::GetLevelOrdinal(chapter, 3);
    Game::SetUnlockedLevelOrdinal(level);
    Game::SetXP(level * 10);
    PutPictures(std::max(1, chapter - 6), chapter);
    Game::SetContentLanguageOverride("");
    scenes::LoadFirstScene();
    ok = WaitForScene("Home") && WaitForDecodedPicture(HomeShowsItsPicture);
    ScenePlayer::Seconds(1.0f);
    if (ok && scene == "Level") {
      SceneHelper::GotoLevelListScene(true);
      ok = WaitForScene("Level");
      ScenePlayer::Seconds(1.2f);
    }
  };
  shot.ready = [&] { return ok; };
  return TakeShot(args, shot);
}

}  // namespace

int main(int argc, char** argv) {
  std::string only;
  args = ParseShotArgs(argc, argv, {}, {{"--chapters", &only}});
  eng::log::SetMinLevel(eng::log::Level::Warning);
  // Ten chapters: day and night, city and nature, built in and downloaded.
  std::vector<std::pair<std::string, int>> chapters = {
      {"golden_gate_bridge", 2}, {"eiffel_tower", 5},  {"colosseum", 9},  {"sydney_opera_house", 13},
      {"mount_fuji", 33},        {"pyramids_of_giza", 41}, {"taj_mahal", 61}, {"burj_khalifa", 85},
      {"lake_nakuru", 131},      {"matterhorn", 165}};
  if (!only.empty()) {
    chapters.clear();
    for (size_t at = 0; at < only.size();) {
      const size_t comma = std::min(only.find(',', at), only.size());
      const int chapter = std::atoi(only.substr(at, comma - at).c_str());
      if (chapter < 1) {
        std::fprintf(stderr, "landmark_shots: no chapter '%s'\n", only.substr(at, comma - at).c_str());
        return 2;
      }
      chapters.emplace_back("chapter" + std::to_string(chapter), chapter);
      at = comma + 1;
    }
  }
  bool ok = true;
  for (const auto& [name, chapter] : chapters) {
    ok = PlayScreen(name + "_portrait", chapter, false) && ok;
    ok = PlayScreen(name + "_landscape", chapter, true) && ok;
  }
  if (only.empty()) {
    ok = Screen("home", 61, "Home") && ok;
    ok = Screen("level_list", 61, "Level") && ok;
  }
  return ok ? 0 : 1;
}
