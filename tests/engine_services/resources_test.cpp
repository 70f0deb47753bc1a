/*
 * Checks how Resources turns a name into a file under one root folder, and which names it turns
 * down. The fixture builds a small asset tree for each test and points the shared root at it, so
 * the reads go through real files. The last test uses no fixture: it clears the root and expects
 * the folder named by WF_ASSETS.
 */
#include "engine/services/resources.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/services/images.h"
#include "test_dir.h"

namespace {
namespace fs = std::filesystem;
using eng::Resources;

class BuiltInResources : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = wf_test::FreshDir() / "assets";
    wf_test::WriteText(root_ / "game_data" / "en.txt", "english");
    // Shares the prefix "en" with en.txt, so a lookup that matched by prefix could pick the wrong
    // file for game_data/en.
    wf_test::WriteText(root_ / "game_data" / "en_dict_def", "dictionary");
    wf_test::WriteText(root_ / "game_data" / "es", "exact");
    wf_test::WriteText(root_ / "game_data" / "es.txt", "with extension");
    wf_test::WriteText(root_ / "Configs" / "Global.json", "{}");
    // This file really exists one level above the root, so an empty result for ../secret comes
    // from the refusal and not from a missing file.
    wf_test::WriteText(root_.parent_path() / "secret.txt", "outside");
    Resources::SetRoot(root_);
  }
  void TearDown() override { Resources::SetRoot({}); }
  fs::path root_;
};

TEST_F(BuiltInResources, FindsNamesWithTheExtensionLeftOff) {
  struct Case {
    const char* name;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"game_data/en", "english"},
      {"game_data/en.txt", "english"},
      {"game_data/es", "exact"},  // an exact name wins
      {"game_data/en_dict_def", "dictionary"},
      {"Configs/Global", "{}"},
      {"game_data/e", std::nullopt},  // a prefix is not a stem
      {"game_data/fr", std::nullopt},
      {"nowhere/en", std::nullopt},
      {"game_data", std::nullopt},  // a folder is not a resource
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Resources::ReadText(c.name), c.text) << c.name;
  }
  auto bytes = Resources::ReadBytes("game_data/en");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "english");
}

TEST_F(BuiltInResources, PathsThatLeaveTheFolderAreRefusedAndLogged) {
  // The length 25 keeps the embedded NUL: 12 characters of game_data/en, the NUL, then 12 more.
  // Without it the string would end at the NUL and name a resource that exists.
  const std::string names[] = {
      "../secret",      "../secret.txt", "game_data/../../secret", (root_.parent_path() / "secret").string(),
      "..\\secret",     std::string("game_data/en\0../../secret", 25),
      "",
  };
  for (const std::string& name : names) {
    eng::log::Capture logs;
    EXPECT_FALSE(Resources::ReadText(name).has_value()) << name;
    EXPECT_TRUE(logs.Contains("refused a resource path")) << name;
  }
}

TEST_F(BuiltInResources, ReadsImagesAndRejectsNonImages) {
  eng::Pixels px = eng::Pixels::Make(3, 2);
  px.At(2, 1)[0] = 200;
  px.At(2, 1)[3] = 255;
  auto png = eng::Images::EncodePng(px);
  ASSERT_TRUE(png);
  wf_test::WriteText(root_ / "landmarks" / "paris.png", std::string(png->begin(), png->end()));
  auto img = Resources::ReadImage("landmarks/paris");
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width, 3);
  EXPECT_EQ(img->At(2, 1)[0], 200);
  eng::log::Capture logs;
  EXPECT_FALSE(Resources::ReadImage("game_data/en").has_value());
  EXPECT_TRUE(logs.Contains("not a usable image")) << logs.Text();
}

TEST(BuiltInResourcesRoot, ComesFromTheEnvironmentInTests) {
  const char* env = std::getenv("WF_ASSETS");
  // Stops here when the variable is unset, since building fs::path from a null pointer below is
  // undefined.
  ASSERT_NE(env, nullptr) << "the test runner sets WF_ASSETS";
  Resources::SetRoot({});
  EXPECT_EQ(Resources::Root(), fs::path(env));
  EXPECT_TRUE(Resources::Exists("settings"));
  EXPECT_TRUE(Resources::Exists("localization/terms"));
}

}  // namespace
