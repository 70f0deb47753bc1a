/*
 * Points the content code at a fresh directory for each test and clears the catalogue's static
 * state before and after it. A test builds a message with MakeContent and edits it if needed, then
 * either hands it to the catalogue directly or writes it to disk with the fixture's helpers for
 * the catalogue to load. As the folders, the preference store and the catalogue are shared by the
 * whole process, tests on this fixture cannot run side by side in threads.
 */
#pragma once
// A private world for each content test: its own built-in assets folder, data folder and
// preference store (a real SQLite file), with English as the content language; and small
// builders of GameData fixtures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "content/game_data.h"
#include "content/proto/GameData.pb.h"
#include "engine/services/files.h"
#include "engine/services/prefs.h"
#include "engine/services/resources.h"
#include "tests/content/test_dir.h"

namespace wf::testing {

// These statics outlive a test, so content or a current level left by one would otherwise be seen
// by the next.
inline void ResetGameContent() {
  Game::gameData().Clear();
  Game::hasGameData = false;
  Game::extraWords.Clear();
  Game::currentLevelOrdinal = 0;
}

// Landmark sizes per country, e.g. {{25, 25}, {20}}.
using Shape = std::vector<std::vector<int>>;

// `levels` levels (letters "abc", answer "abc" unless given) dealt to countries of the shape.
inline DataStuff::GameData MakeContent(const Shape& shape, int levels, int version = 1) {
  DataStuff::GameData data;
  data.set_version(version);
  // The level count is independent of the shape; a caller who wants them to agree passes the sum,
  // such as 25 for {{10, 15}}.
  for (int i = 0; i < levels; ++i) {
    auto* level = data.add_levels();
    level->set_index(i);
    level->set_letters("abc");
    level->add_answers("abc");
    level->set_numx(3);
    level->set_numy(1);
    auto* p = level->add_positions();
    p->set_posx(0), p->set_posy(0), p->set_dx(1), p->set_dy(0);
  }
  // Runs on across countries, so landmark names match chapter numbers: with {{2, 3}, {}, {1}} the
  // last one is "Landmark 3" in folder c2.
  int landmarkNo = 0;
  for (size_t c = 0; c < shape.size(); ++c) {
    auto* country = data.add_countries();
    country->set_name("Country " + std::to_string(c));
    for (int count : shape[c]) {
      auto* landmark = country->add_landmarks();
      ++landmarkNo;
      landmark->set_shortname("Landmark " + std::to_string(landmarkNo));
      landmark->set_url("countries/c" + std::to_string(c) + "/finals/l" + std::to_string(landmarkNo) + ".jpg");
      landmark->set_numlevelperchapter(count);
      landmark->set_lighttype(landmarkNo % 2 == 0 ? 2 : 1);
    }
  }
  return data;
}

// Sizes of the landmarks per country of `data`.
inline Shape ShapeOf(const DataStuff::GameData& data) {
  Shape shape;
  for (const auto& country : data.countries()) {
    // Added even for a country without landmarks, so positions in the shape stay equal to country
    // indexes.
    shape.emplace_back();
    for (const auto& landmark : country.landmarks()) shape.back().push_back(landmark.numlevelperchapter());
  }
  return shape;
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class ContentEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = FreshTestDir("content");
    std::filesystem::create_directories(dir_ / "assets");
    std::filesystem::create_directories(dir_ / "data");
    eng::Resources::SetRoot(dir_ / "assets");
    eng::Files::SetDataDir(dir_ / "data");
    eng::Prefs::Open(dir_ / "prefs.sqlite");
    Game::SetContentLanguageOverride("en");
    Game::SetApplicationVersionOverride("");
    ResetGameContent();
  }
  void TearDown() override {
    ResetGameContent();
    Game::SetContentLanguageOverride("");
    Game::SetApplicationVersionOverride("");
    // The store is a file inside dir_, so it is closed before the folder is removed.
    eng::Prefs::Close();
    eng::Resources::SetRoot({});
    eng::Files::SetDataDir({});
    std::filesystem::remove_all(dir_);
  }

  void WriteBuiltIn(const DataStuff::GameData& data, const std::string& lang = "en") {
    WriteBytes(dir_ / "assets" / "game_data" / lang, data.SerializeAsString());
  }
  void WriteDownloaded(const std::string& bytes, const std::string& lang = "en") {
    // Takes raw bytes, not a message, so a test can also store content that does not parse.
    WriteBytes(dir_ / "data" / Game::GetPersistantGameDataFileName(lang), bytes);
  }
  const std::filesystem::path& Dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

}  // namespace wf::testing
