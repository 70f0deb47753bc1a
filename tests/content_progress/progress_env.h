#pragma once
// A fresh, private world for each test: its own data folder and preference store (a real
// SQLite file), a fixed date, English as the device language, no remote settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/catalogue.h"
#include "content/game_data.h"
#include "content/game_level.h"
#include "content/languages.h"
#include "content/progress_cache.h"
#include "engine/services/analytics.h"
#include "engine/services/clock.h"
#include "engine/services/files.h"
#include "engine/services/prefs.h"
#include "tests/content/test_dir.h"

namespace wf::testing {

// `count` levels of the letters "tea" with the crossing answers "tea" and "eat" on a 3 x 3 grid.
inline void AddTeaLevels(DataStuff::GameData& data, int count) {
  for (int i = 0; i < count; ++i) {
    auto* level = data.add_levels();
    level->set_index(i);
    level->set_letters("tea");
    level->add_answers("tea");
    level->add_answers("eat");
    level->set_numx(3);
    level->set_numy(3);
    auto* p = level->add_positions();
    p->set_posx(0), p->set_posy(0), p->set_dx(1), p->set_dy(0);
    p = level->add_positions();
    p->set_posx(1), p->set_posy(0), p->set_dx(0), p->set_dy(1);
  }
}

class ProgressEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = FreshTestDir("progress");
    eng::Files::SetDataDir(dir_);
    eng::Prefs::Open(PrefsFile());
    eng::RemoteSettings::Clear();
    eng::Clock::SetNow(eng::Clock::FromLocal(2026, 3, 10));
    LanguageUtils::SetDeviceLanguageSource([] { return std::string("English"); });
    GameOptions::ResetLoaded();
    CacheFiles::SetCachedDir("");
  }
  void TearDown() override {
    eng::Prefs::Close();
    eng::Clock::Reset();
    eng::Random::Reset();
    eng::RemoteSettings::Clear();
    LanguageUtils::SetDeviceLanguageSource(nullptr);
    GameOptions::ResetLoaded();
    CacheFiles::SetCachedDir("");
    eng::Files::SetDataDir({});
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path PrefsFile() const { return dir_ / "prefs.sqlite"; }
  const std::filesystem::path& Dir() const { return dir_; }

  // Content of `levels` small levels in one landmark, installed as the game's content.
  static void InstallContent(int levels) {
    DataStuff::GameData data;
    data.set_version(1);
    AddTeaLevels(data, levels);
    auto* country = data.add_countries();
    country->set_name("Testland");
    auto* landmark = country->add_landmarks();
    landmark->set_name("Test Tower");
    landmark->set_numlevelperchapter(levels);
    Game::gameData() = data;
    Game::hasGameData = true;
  }

 private:
  std::filesystem::path dir_;
};

// A crossword level: answers with their positions and extra words.
inline CrossGameLevel MakeLevel(int index, std::vector<std::u16string> answers, std::vector<CrossPosition> positions,
                                std::vector<std::u16string> extras = {}) {
  CrossGameLevel level;
  level.index = index;
  level.answers = std::move(answers);
  level.positions = std::move(positions);
  level.extraWords = std::move(extras);
  for (const auto& a : level.answers) level.letters = a.size() > level.letters.size() ? a : level.letters;
  level.numX = 8;
  level.numY = 8;
  return level;
}

}  // namespace wf::testing
