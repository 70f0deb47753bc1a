// Level ordinals, chapters, landmarks and countries, and the playable level.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "content/progress.h"
#include "content_env.h"
#include "engine/core/log.h"

namespace wf {
namespace {

using testing::ContentEnv;
using testing::MakeContent;

// Checks the arithmetic that turns one running level number into a country, a landmark (chapter)
// and a level within it, and the building of a playable level from the content. A shape lists, for
// each country, the level counts of its landmarks. Tests hand content made from such a shape to
// Game and then query its static functions, so the content has to be in place before the first
// query. The current and unlocked ordinals are state held by Game, and the look-ups without
// arguments answer from them.
class Catalogue : public ContentEnv {
 protected:
  // Installs content of that shape with exactly as many levels as its landmarks hold.
  void Install(const testing::Shape& shape) {
    int levels = 0;
    for (const auto& country : shape)
      for (int n : country) levels += n;
    // ASSERT_TRUE in a helper returns from the helper only: when the content is refused, the test
    // is marked failed but its body still runs on.
    ASSERT_TRUE(Game::UseGameData(MakeContent(shape, levels)));
  }
};

// Ordinals and chapters count from 1 and run on across countries: 41 is 20 + 20 + 1, so it is
// level 1 of chapter 3, the first landmark of the second country.
TEST_F(Catalogue, OrdinalsMapToChaptersAndBack) {
  Install({{20, 20}, {30}});
  struct Case {
    int ordinal, chapter, level;
  };
  for (const Case& c : {Case{1, 1, 1}, Case{20, 1, 20}, Case{21, 2, 1}, Case{40, 2, 20}, Case{41, 3, 1},
                        Case{45, 3, 5}, Case{70, 3, 30}}) {
    int chapter = 0, level = 0;
    Game::GetLevelChapterAndLevel(c.ordinal, chapter, level);
    EXPECT_EQ(chapter, c.chapter) << c.ordinal;
    EXPECT_EQ(level, c.level) << c.ordinal;
    EXPECT_EQ(Game::GetLevelOrdinal(c.chapter, c.level), c.ordinal);
  }
  // Countries count from 0, unlike chapters, so chapter 3 lies in country 1.
  EXPECT_EQ(Game::GetCountryIndex(3), 1);
  EXPECT_EQ(Game::GetTotalLevelsOrdinal(), 70);
  EXPECT_EQ(Game::GetTotalChapters(), 3);
  EXPECT_EQ(Game::GetTotalCountries(), 2);
  EXPECT_EQ(Game::GetThisChaptersFirstLevelIndex(3), 41);
  EXPECT_EQ(Game::GetLevelNumInChapters(2), 20);
  int chapter = 0, level = 0;
  // The shape holds 70 levels; 71 is the first ordinal without a chapter.
  EXPECT_THROW(Game::GetLevelChapterAndLevel(71, chapter, level), std::out_of_range);
}

TEST_F(Catalogue, ChapterBoundaries) {
  Install({{10, 15}});
  int chapter = 0, level = 0;
  Game::GetLevelChapterAndLevel(10, chapter, level);
  EXPECT_EQ(std::pair(chapter, level), std::pair(1, 10));
  Game::GetLevelChapterAndLevel(11, chapter, level);
  EXPECT_EQ(std::pair(chapter, level), std::pair(2, 1));
  // The look-ups without a chapter argument follow this ordinal; 11 is the first level after the
  // ten of chapter 1.
  Game::currentLevelOrdinal = 11;
  EXPECT_EQ(Game::GetCurrentChapter(), 2);
  EXPECT_EQ(Game::GetCurrentLevel(), 1);
  EXPECT_EQ(Game::GetCurrentChapterName(), "Landmark 2");
}

// An empty chapter keeps its number: ordinal 6 comes after the five levels of chapter 1 and lands
// in chapter 3, not 2. The empty chapter 4 at the end drops out of the total, yet asking for its
// levels gives an empty list and does not throw.
TEST_F(Catalogue, EmptyChaptersAreSteppedOverAndNotCountedAtTheEnd) {
  Install({{5, 0, 5, 0}});
  int chapter = 0, level = 0;
  Game::GetLevelChapterAndLevel(6, chapter, level);
  EXPECT_EQ(std::pair(chapter, level), std::pair(3, 1));
  EXPECT_EQ(Game::GetTotalChapters(), 3);
  EXPECT_TRUE(Game::GetLevelIndexesFromChapter(2).empty());
  EXPECT_TRUE(Game::GetLevelIndexesFromChapter(4).empty());
  EXPECT_EQ(Game::GetLevelIndexesFromChapter(3), (std::vector<int>{6, 7, 8, 9, 10}));
}

TEST_F(Catalogue, PerCountryLists) {
  // The country in the middle has no landmarks. It gives empty lists but keeps its index, so
  // chapter 3 belongs to country 2.
  Install({{2, 3}, {}, {1, 2, 1}});
  EXPECT_EQ(Game::GetChapterIndexes(0), (std::vector<int>{1, 2}));
  EXPECT_TRUE(Game::GetChapterIndexes(1).empty());
  EXPECT_EQ(Game::GetChapterIndexes(2), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(Game::GetLevelIndexes(0), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(Game::GetLevelIndexes(1).empty());
  EXPECT_EQ(Game::GetLevelIndexes(2), (std::vector<int>{6, 7, 8, 9}));
  // Chapters 1 to 3 hold 2 + 3 + 1 = 6 levels, so chapter 4 starts at ordinal 7.
  EXPECT_EQ(Game::GetLevelIndexesFromChapter(4), (std::vector<int>{7, 8}));
  EXPECT_EQ(Game::GetCountryIndex(1), 0);
  EXPECT_EQ(Game::GetCountryIndex(2), 0);
  EXPECT_EQ(Game::GetCountryIndex(3), 2);
  EXPECT_EQ(Game::GetCountryName(2), "Country 2");
  EXPECT_EQ(Game::GetChapterName(4), "Landmark 4");
  EXPECT_EQ(Game::GetLandmark(4).url(), "countries/c2/finals/l4.jpg");
}

TEST_F(Catalogue, MissingChaptersRaise) {
  Install({{2, 3}});
  // Both sides of the valid range 1 to 2: zero, a negative number, the first chapter past the end
  // and one far past it.
  for (int chapter : {0, -1, 3, 1000}) {
    EXPECT_THROW(Game::GetLevelNumInChapters(chapter), std::out_of_range) << chapter;
    EXPECT_THROW(Game::GetLandmark(chapter), std::out_of_range) << chapter;
    EXPECT_THROW(Game::GetCountryIndex(chapter), std::out_of_range) << chapter;
    EXPECT_THROW(Game::GetLevelIndexesFromChapter(chapter), std::out_of_range) << chapter;
  }
  EXPECT_THROW(Game::GetCountryName(1), std::out_of_range);
  EXPECT_THROW(Game::GetLevelOrdinal(4, 1), std::out_of_range);
}

// The screens' look-ups answer what the throwing ones answer, and nothing where those throw.
TEST_F(Catalogue, TheScreensLookUpsFindWhatExistsAndNothingElse) {
  Install({{2, 3}});
  for (int chapter : {1, 2}) {
    ASSERT_NE(Game::FindLandmark(chapter), nullptr) << chapter;
    EXPECT_EQ(Game::FindLandmark(chapter)->url(), Game::GetLandmark(chapter).url());
    EXPECT_EQ(Game::FindChapterName(chapter), Game::GetChapterName(chapter));
    EXPECT_EQ(Game::FindLevelNumInChapters(chapter), Game::GetLevelNumInChapters(chapter));
  }
  for (int chapter : {0, -1, 3, 1000}) {
    EXPECT_EQ(Game::FindLandmark(chapter), nullptr) << chapter;
    EXPECT_EQ(Game::FindChapterName(chapter), std::nullopt) << chapter;
    EXPECT_EQ(Game::FindLevelNumInChapters(chapter), std::nullopt) << chapter;
  }
  struct Case {
    int ordinal;
    std::optional<int> chapter;
  } const cases[] = {{1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, std::nullopt}, {1000, std::nullopt}};
  for (const Case& c : cases) {
    Game::currentLevelOrdinal = c.ordinal;
    EXPECT_EQ(Game::FindCurrentChapter(), c.chapter) << c.ordinal;
    // Past the content the chapter is empty, and an empty optional never equals 2, so a plain
    // false is expected here and no exception.
    EXPECT_EQ(Game::IsCurrentChapter(2), c.chapter == 2) << c.ordinal;
    // Ordinals past the content stop here: the unlocked ordinal is held within the content, so it
    // could not show the empty case.
    if (!c.chapter) {
      EXPECT_EQ(Game::FindCurrentChapterName(), std::nullopt);
      continue;
    }
    EXPECT_EQ(Game::FindCurrentChapterName(), Game::GetCurrentChapterName());
    Game::SetUnlockedLevelOrdinal(c.ordinal);  // (the store keeps it within the content)
    EXPECT_EQ(Game::FindUnlockedChapter(), c.chapter) << c.ordinal;
  }
}

TEST_F(Catalogue, ToneOfTheCurrentLandmark) {
  Install({{2, 3}});  // landmark 1 light (1), landmark 2 dark (2)
  // Landmark 1 holds ordinals 1 and 2, so 2 and 3 stand on either side of the change of tone.
  Game::currentLevelOrdinal = 2;
  EXPECT_TRUE(Game::IsCurrentLevelLight());
  EXPECT_TRUE(Game::IsCurrentLevelLightOrNone());
  Game::currentLevelOrdinal = 3;
  EXPECT_FALSE(Game::IsCurrentLevelLight());
  EXPECT_FALSE(Game::IsCurrentLevelLightOrNone());
  Game::currentLevelOrdinal = 6;  // past the content: no landmark, the light look
  EXPECT_THROW(Game::IsCurrentLevelLight(), std::out_of_range);
  EXPECT_TRUE(Game::IsCurrentLevelLightOrNone());
}

TEST_F(Catalogue, SolvedLevelsAndTheUnlockedChapter) {
  Install({{10, 15}});
  Game::SetUnlockedLevelOrdinal(12);
  // The unlocked ordinal itself counts as solved; the one after it does not.
  EXPECT_TRUE(Game::DidSolve(12));
  EXPECT_FALSE(Game::DidSolve(13));
  EXPECT_EQ(Game::GetUnlockedChapter(), 2);
  EXPECT_EQ(Game::GetUnlockedLevel(), 2);
}

TEST_F(Catalogue, PlayableLevelIsACopyWithItsExtraWords) {
  DataStuff::GameData data = MakeContent({{3}}, 3);
  // The index here counts from 0, while GetLevelAt counts from 1: this is the level fetched below
  // as 2, whose built index is 1 again.
  auto* level = data.mutable_levels(1);
  level->set_letters("tea");
  level->clear_answers();
  level->add_answers("eat");
  level->set_numx(4);
  level->set_numy(5);
  level->mutable_positions(0)->set_dy(1);
  // "ea" is not among the extra words added below, but is expected in the result: answers of other
  // levels count as extra words, while the level's own answer "eat" does not.
  data.mutable_levels(2)->set_answers(0, "ea");  // an answer of another level
  for (const char* w : {"at", "ate", "tea", "t", "eta"}) data.add_extrawords(w);
  ASSERT_TRUE(Game::UseGameData(data));
  CrossGameLevel built = Game::GetLevelAt(2);
  EXPECT_EQ(built.index, 1);
  EXPECT_EQ(built.letters, u"tea");
  EXPECT_EQ(built.answers, (std::vector<std::u16string>{u"eat"}));
  // Visits t, te, tea, ta, tae, e, et, eta, ea, eat, a, at, ate, ae, aet; "t" is too short.
  EXPECT_EQ(built.extraWords, (std::vector<std::u16string>{u"tea", u"eta", u"ea", u"at", u"ate"}));
  EXPECT_EQ(built.positions, (std::vector<CrossPosition>{CrossPosition(0, 0, 1, 1)}));
  EXPECT_EQ(built.numX, 4);
  EXPECT_EQ(built.numY, 5);
}

TEST_F(Catalogue, OrdinalBeyondTheContentYieldsTheLastLevel) {
  DataStuff::GameData data = MakeContent({{3}}, 3);
  data.mutable_levels(2)->set_letters("xyz");
  ASSERT_TRUE(Game::UseGameData(data));
  // The capture has to exist before the call that logs the message.
  eng::log::Capture log;
  CrossGameLevel built = Game::GetLevelAt(7);
  EXPECT_TRUE(log.Contains("levelOrdinal is more than total level for this language"));
  // Only the content falls back to the last level; the index still follows the requested ordinal,
  // 7 - 1 = 6, and is not cut to 2.
  EXPECT_EQ(built.index, 6);
  EXPECT_EQ(built.letters, u"xyz");
}

// Nothing is installed here: the content is only written where the built-in data is read from, and
// the first GetLevelAt has to load it by itself.
TEST_F(Catalogue, FirstUseReadsTheContent) {
  WriteBuiltIn(MakeContent({{4}}, 4));
  EXPECT_FALSE(Game::hasGameData);
  EXPECT_EQ(Game::GetLevelAt(1).letters, u"abc");
  EXPECT_TRUE(Game::hasGameData);
}

}  // namespace
}  // namespace wf
