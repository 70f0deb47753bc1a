// The built-in content of every language, as the build generates it: it loads, the repair
// keeps all of it, and the fast extra-word search agrees with the literal one on every level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "content/catalogue.h"
#include "content/extra_words.h"
#include "content/game_data.h"
#include "content/text_utils.h"
#include "content_env.h"
#include "engine/services/resources.h"

namespace wf {
namespace {

// The reference for the extra words of a level, independent of the prefix tree: it goes
// through the whole word list and keeps each word the wheel's letters can spell (counted
// letter by letter), then orders them as the arrangement-by-arrangement search first meets
// them. That search tries positions in ascending order, depth first, so it meets position
// sequences in lexicographic order (a sequence before its extensions), and a word first at its
// smallest sequence: the one taking, letter by letter, the first free position that holds the
// letter (equal letters are interchangeable, so that choice never spoils the rest of the word).
class WordListSearch {
 public:
  explicit WordListSearch(const std::unordered_set<std::u16string>& words) {
    for (const auto& w : words) {
      Entry e{w, 0};
      for (char16_t c : w) e.mask |= uint64_t{1} << (CodeOf(c) % 64);
      entries_.push_back(std::move(e));
    }
  }

  std::vector<std::u16string> Find(std::u16string_view letters,
                                   const std::vector<std::u16string>& answers) {
    uint64_t wheelMask = 0;
    for (char16_t c : letters) wheelMask |= uint64_t{1} << (CodeOf(c) % 64);
    const std::unordered_set<std::u16string> answerSet(answers.begin(), answers.end());
    std::vector<std::pair<std::u16string, const std::u16string*>> found;  // positions, word
    for (const Entry& e : entries_) {
      const std::u16string& w = e.word;
      if (w.size() < 2 || w.size() > letters.size() || (e.mask & ~wheelMask) != 0) continue;
      // Spell it: each letter takes the first free position holding it.
      std::vector<bool> used(letters.size(), false);
      std::u16string positions;
      for (char16_t c : w) {
        size_t p = 0;
        while (p < letters.size() && (used[p] || letters[p] != c)) ++p;
        if (p == letters.size()) break;
        used[p] = true;
        positions.push_back(static_cast<char16_t>(p));
      }
      if (positions.size() == w.size() && !answerSet.contains(w)) found.emplace_back(std::move(positions), &w);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::u16string> out;
    for (const auto& f : found) out.push_back(*f.second);
    return out;
  }

 private:
  struct Entry {
    std::u16string word;
    uint64_t mask;  // bit (code of each letter) % 64
  };
  uint32_t CodeOf(char16_t c) { return codes_.try_emplace(c, static_cast<uint32_t>(codes_.size())).first->second; }

  std::vector<Entry> entries_;
  std::unordered_map<char16_t, uint32_t> codes_;
};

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
  WordListSearch reference(words);
  for (int ordinal = 1; ordinal <= Game::GetTotalLevelsOrdinal(); ++ordinal) {
    const CrossGameLevel level = Game::GetLevelAt(ordinal);
    const std::vector<std::u16string> expected = reference.Find(level.letters, level.answers);
    ASSERT_EQ(level.extraWords, expected) << GetParam() << " level " << ordinal;
    // The reference itself agrees with the arrangement-by-arrangement search, on a sample of
    // the levels small enough for it.
    if (ordinal % 50 == 1 && level.letters.size() <= 7) {
      ASSERT_EQ(FindExtraWordsLiteral(level.letters, words, level.answers), expected)
          << GetParam() << " level " << ordinal;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, RealContent, ::testing::ValuesIn(kCodes),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace wf
