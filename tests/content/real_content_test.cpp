// The built-in content of every language, as the build generates it: it loads, the repair
// keeps all of it, and the fast extra-word search agrees with the literal one on every level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unordered_set>

#include "content/catalogue.h"
#include "content/extra_words.h"
#include "content/game_data.h"
#include "content/text_utils.h"
#include "content_env.h"
#include "engine/services/resources.h"

namespace wf {
namespace {

constexpr const char* kCodes[] = {"en", "es", "tr", "ru", "pt", "ar", "fa"};

class RealContent : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    const char* assets = std::getenv("WF_ASSETS");
    if (!assets || !std::filesystem::exists(std::filesystem::path(assets) / "game_data"))
      GTEST_SKIP() << "no generated content in WF_ASSETS";
    eng::Resources::SetRoot(assets);
    auto bytes = eng::Resources::ReadBytes(Game::GetResourceGameDataFileName(GetParam()));
    ASSERT_TRUE(bytes) << "missing built-in content for " << GetParam();
    ASSERT_TRUE(raw_.ParseFromArray(bytes->data(), static_cast<int>(bytes->size())));
  }
  void TearDown() override {
    testing::ResetGameContent();
    eng::Resources::SetRoot({});
  }
  DataStuff::GameData raw_;
};

TEST_P(RealContent, RepairKeepsEveryLevelAndLandmark) {
  DataStuff::GameData repaired = raw_;
  Game::FixGameData(repaired);
  EXPECT_EQ(repaired.levels_size(), raw_.levels_size());
  EXPECT_EQ(testing::ShapeOf(repaired), testing::ShapeOf(raw_));
  EXPECT_GE(raw_.levels_size(), 1);
  for (const auto& level : raw_.levels()) EXPECT_EQ(level.answers_size(), level.positions_size());
}

TEST_P(RealContent, FastSearchAgreesWithTheLiteralOneOnEveryLevel) {
  std::unordered_set<std::u16string> words;
  for (const auto& w : raw_.extrawords()) words.insert(TextUtils::Utf8ToUtf16(w));
  for (const auto& level : raw_.levels())
    for (const auto& a : level.answers()) words.insert(TextUtils::Utf8ToUtf16(a));
  ASSERT_TRUE(Game::UseGameData(raw_));
  EXPECT_EQ(Game::extraWords.size(), words.size());
  // The literal search is slow under the sanitizers: there every tenth level is compared;
  // the Release run compares them all.
#ifdef WF_SANITIZER_BUILD
  const int step = 10;
#else
  const int step = 1;
#endif
  for (int ordinal = 1; ordinal <= Game::GetTotalLevelsOrdinal(); ordinal += step) {
    const CrossGameLevel level = Game::GetLevelAt(ordinal);
    ASSERT_EQ(level.extraWords, FindExtraWordsLiteral(level.letters, words, level.answers))
        << GetParam() << " level " << ordinal;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, RealContent, ::testing::ValuesIn(kCodes),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace wf
