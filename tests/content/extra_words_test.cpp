// The word set and the two extra-word searches: the fast one must find exactly the words of the
// literal one, in the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <unordered_set>

#include "content/extra_words.h"

namespace wf {
namespace {

using Words = std::vector<std::u16string>;
using HashSet = std::unordered_set<std::u16string>;

ExtraWordSet MakeSet(const Words& words) {
  ExtraWordSet set;
  for (const auto& w : words) set.Add(w);
  set.Finish();
  return set;
}

TEST(ExtraWordSet, SortedUniqueWithPrefixRuns) {
  ExtraWordSet set = MakeSet({u"tea", u"at", u"ate", u"at", u"a", u"", u"tee"});
  ASSERT_EQ(set.size(), 6u);
  EXPECT_EQ(set.Words(), (Words{u"", u"a", u"at", u"ate", u"tea", u"tee"}));
  for (std::u16string_view w : {u"", u"a", u"at", u"ate", u"tea", u"tee"}) EXPECT_TRUE(set.Contains(w));
  for (std::u16string_view w : {u"t", u"te", u"ates", u"b"}) EXPECT_FALSE(set.Contains(w));
  // The tree: "t" leads to "te" (not a word) and on to the words "tea" and "tee".
  const auto t = set.Child(ExtraWordSet::kRoot, u't');
  ASSERT_NE(t, ExtraWordSet::kNone);
  const auto te = set.Child(t, u'e');
  ASSERT_NE(te, ExtraWordSet::kNone);
  EXPECT_FALSE(set.IsWord(te));
  EXPECT_EQ(set.ChildCount(te), 2u);
  EXPECT_EQ(set.LetterOf(set.FirstChild(te)), u'a');
  EXPECT_TRUE(set.IsWord(set.Child(te, u'a')));
  EXPECT_EQ(set.Child(ExtraWordSet::kRoot, u'z'), ExtraWordSet::kNone);
  EXPECT_TRUE(set.IsWord(ExtraWordSet::kRoot));  // the empty word was added
  EXPECT_FALSE(ExtraWordSet().Contains(u""));
  // UTF-8 input is converted to code units.
  ExtraWordSet utf8;
  utf8.AddUtf8("çay");
  utf8.AddUtf8("\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85");
  utf8.Finish();
  EXPECT_TRUE(utf8.Contains(u"çay"));
  EXPECT_TRUE(utf8.Contains(u"سلام"));
}

// Content lists its extra words sorted and appends the answers of its levels: the set of a
// sorted start with a tail (some in the start already, some not, some repeated) is the same
// set as that of the words in any order; and so is one over more letters than a byte can code.
TEST(ExtraWordSet, AnyOrderGivesTheSameSet) {
  const Words sortedStart = {u"ant", u"ate", u"bat", u"eat", u"tab", u"tea"};
  const Words tail = {u"tea", u"zoo", u"ate", u"ab", u"zoo", u"eat", u"aa"};
  Words all = sortedStart;
  all.insert(all.end(), tail.begin(), tail.end());
  const Words expected = {u"aa", u"ab", u"ant", u"ate", u"bat", u"eat", u"tab", u"tea", u"zoo"};
  Words reversed(all.rbegin(), all.rend());
  Words onlyStart = sortedStart;
  onlyStart.insert(onlyStart.end(), {u"tea", u"ant"});  // a tail wholly in the start
  for (const Words* words : {&all, &reversed}) {
    const ExtraWordSet set = MakeSet(*words);
    EXPECT_EQ(set.Words(), expected);
    for (const auto& w : expected) EXPECT_TRUE(set.Contains(w)) << std::string(w.begin(), w.end());
    EXPECT_FALSE(set.Contains(u"a"));
  }
  EXPECT_EQ(MakeSet(onlyStart).Words(), sortedStart);

  // Alphabets around 64 letters (up to 64 the long child lists carry a mask of their letters)
  // and one of 300; and a small one across U+0800, where the quick table of letter codes ends.
  const struct {
    char16_t size, base;
  } alphabets[] = {{63, 0x400}, {64, 0x400}, {65, 0x400}, {300, 0x400}, {12, 0x7FA}};
  for (const auto [size, base] : alphabets) {
    Words wide;
    std::u16string letters;
    for (char16_t c = 0; c < size; ++c) {
      const auto letter = [size, base](int k) { return static_cast<char16_t>(base + k % size); };
      wide.push_back({letter(c), letter(c * 7)});
      wide.push_back({letter(size - 1), letter(c), letter(c + 1)});
    }
    for (char16_t c = 0; c < 9; ++c) letters.push_back(static_cast<char16_t>(base + (c * 8) % size));
    letters.push_back(static_cast<char16_t>(base + size - 1));
    const ExtraWordSet wideSet = MakeSet(wide);
    EXPECT_EQ(wideSet.Alphabet().size(), size);
    EXPECT_EQ(wideSet.size(), HashSet(wide.begin(), wide.end()).size());
    for (const auto& w : wide) EXPECT_TRUE(wideSet.Contains(w));
    const Words found = FindExtraWords(letters, wideSet, {}).Strings();
    EXPECT_FALSE(found.empty()) << int{size};
    EXPECT_EQ(found, FindExtraWordsLiteral(letters, HashSet(wide.begin(), wide.end()), {})) << int{size};
  }
}

// Deferred words (the levels' answers) join the set only when it lacks them: an anagram of a
// word it has, words too short or too long for the index by letter counts, and, with an
// alphabet too large for that index, through the tree.
TEST(ExtraWordSet, DeferredWordsJoinWhenMissing) {
  for (const bool wide : {false, true}) {
    ExtraWordSet set;
    Words expected = {u"act", u"cat", u"dog", u"x"};
    for (const auto& w : expected) set.Add(w);
    if (wide) {  // 300 more letters
      for (char16_t c = 0; c < 150; ++c) {
        const std::u16string w = {static_cast<char16_t>(0x400 + 2 * c), static_cast<char16_t>(0x401 + 2 * c)};
        set.Add(w);
        expected.push_back(w);
      }
    }
    const std::string deferred[] = {"cat", "tac", "a", "x", "dog", "abcdefghijklmnopq", "gods", "tac", "çay", "a"};
    for (const auto& w : deferred) set.AddUtf8Deferred(w);
    set.Finish();
    expected.insert(expected.end(), {u"tac", u"a", u"abcdefghijklmnopq", u"gods", u"çay"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(set.Words(), expected) << wide;
    EXPECT_EQ(set.size(), expected.size()) << wide;
    EXPECT_EQ(FindExtraWords(u"tcag", set, {u"cat"}), (Words{u"tac", u"act"})) << wide;
  }
}

// A lazy set is filled once, when it is first asked; clearing drops a pending filling.
TEST(ExtraWordSet, LazySourceIsFilledOnFirstUse) {
  int fills = 0;
  auto source = [&fills](ExtraWordSet& set) {
    ++fills;
    set.Add(u"tea");
    set.Add(u"at");
  };
  ExtraWordSet set;
  set.SetSource(source);
  EXPECT_EQ(fills, 0);
  EXPECT_EQ(FindExtraWords(u"tea", set, {}), (Words{u"tea", u"at"}));
  EXPECT_TRUE(set.Contains(u"at"));
  EXPECT_EQ(set.size(), 2u);
  EXPECT_EQ(fills, 1);
  set.SetSource(source);
  set.Clear();
  EXPECT_TRUE(set.empty());
  EXPECT_EQ(fills, 1);
}

TEST(ExtraWordSearch, FindsWordsInDiscoveryOrder) {
  struct Case {
    const char* name;
    std::u16string letters;
    Words words;
    Words answers;
    Words expected;
  };
  const Case cases[] = {
      {"example", u"tea", {u"at", u"ate", u"tea"}, {u"eat"}, {u"tea", u"at", u"ate"}},
      {"one letter never counts", u"tea", {u"t", u"a", u"at"}, {}, {u"at"}},
      {"answers never count", u"tea", {u"at", u"eat", u"tea"}, {u"tea", u"eat"}, {u"at"}},
      {"repeated letters give a word once", u"aab", {u"aa", u"ab", u"ba", u"aba", u"bab", u"aab"}, {},
       {u"aa", u"aab", u"ab", u"aba", u"ba"}},
      {"letters are used once each", u"ab", {u"aa", u"bb", u"ab"}, {}, {u"ab"}},
      {"no letters", u"", {u"ab"}, {}, {}},
      {"no words", u"abc", {}, {}, {}},
  };
  for (const Case& c : cases) {
    const Words& words = c.words;
    const Words& answers = c.answers;
    EXPECT_EQ(FindExtraWords(c.letters, MakeSet(words), answers), c.expected) << c.name;
    EXPECT_EQ(FindExtraWordsLiteral(c.letters, HashSet(words.begin(), words.end()), answers), c.expected)
        << c.name;
  }
}

// Random dictionaries over a small alphabet and random letter sets with many repeats: the two
// searches agree on every one.
TEST(ExtraWordSearch, AgreesWithTheLiteralSearchOnRandomLetters) {
  std::mt19937 rng(20261222);
  const std::u16string alphabets[] = {u"aab", u"abcde", u"aeioustr", u"абвгд", u"ابتثج", u"abcdefghijklmnopqrstuvwxyz"};
  for (int round = 0; round < 300; ++round) {
    const std::u16string& alphabet = alphabets[static_cast<size_t>(round) % std::size(alphabets)];
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    Words words;
    const int wordCount = std::uniform_int_distribution<int>(0, 400)(rng);
    for (int i = 0; i < wordCount; ++i) {
      std::u16string w;
      const int len = std::uniform_int_distribution<int>(1, 7)(rng);
      for (int k = 0; k < len; ++k) w.push_back(alphabet[pick(rng)]);
      words.push_back(w);
    }
    std::u16string letters;
    const int n = std::uniform_int_distribution<int>(0, 7)(rng);
    for (int k = 0; k < n; ++k) letters.push_back(alphabet[pick(rng)]);
    Words answers;
    for (size_t i = 0; i < words.size() && answers.size() < 3; i += 7) answers.push_back(words[i]);
    const ExtraWordSet set = MakeSet(words);
    const Words literal = FindExtraWordsLiteral(letters, HashSet(words.begin(), words.end()), answers);
    ASSERT_EQ(FindExtraWords(letters, set, answers), literal) << "round " << round;
    for (const bool portable : {false, true}) {
      SearchLimits walk;
      walk.letterCounts = false;
      walk.portable = portable;
      ASSERT_EQ(FindExtraWords(letters, set, answers, nullptr, walk), literal) << "round " << round << " " << portable;
    }
  }
}

// Words of every length up to 20 letters come out whole, in both builds of the search.
TEST(ExtraWordSearch, KeepsLongWordsWhole) {
  const std::u16string letters = u"abcdefghijklmnopqrst";
  Words words;
  for (size_t n = 2; n <= letters.size(); ++n) {
    words.push_back(letters.substr(0, n));
    words.push_back(letters.substr(letters.size() - n));
  }
  const ExtraWordSet set = MakeSet(words);
  const Words literalOrder = [&] {
    Words w;
    for (size_t n = 2; n <= letters.size(); ++n) w.push_back(letters.substr(0, n));
    for (size_t n = letters.size(); n >= 2; --n)
      if (n < letters.size()) w.push_back(letters.substr(letters.size() - n));
    return w;
  }();
  for (const bool portable : {false, true}) {
    SearchLimits limits;
    limits.portable = portable;
    EXPECT_EQ(FindExtraWords(letters, set, {u"abc"}, nullptr, limits), [&] {
      Words w = literalOrder;
      w.erase(std::find(w.begin(), w.end(), u"abc"));
      return w;
    }()) << portable;
  }
}

TEST(ExtraWordSearch, StaysBoundedOnHugeLetterSets) {
  // Every string of up to 4 letters over 10 letters is a word.
  const std::u16string alphabet = u"abcdefghij";
  Words words;
  for (char16_t a : alphabet) {
    words.push_back({a});
    for (char16_t b : alphabet) {
      words.push_back({a, b});
      for (char16_t c : alphabet) {
        words.push_back({a, b, c});
        for (char16_t d : alphabet) words.push_back({a, b, c, d});
      }
    }
  }
  const ExtraWordSet set = MakeSet(words);
  std::u16string letters;
  for (int i = 0; i < 20; ++i) letters += alphabet;

  bool truncated = false;
  const Words all = FindExtraWords(letters, set, {}, &truncated).Strings();
  EXPECT_TRUE(truncated);  // 200 letters: only the first 64 are used
  EXPECT_EQ(all.size(), words.size() - alphabet.size());  // every word of 2 to 4 letters

  // The step limit cuts the walk short; what was found up to there is kept, in order.
  const Words cut = FindExtraWords(letters, set, {}, &truncated, SearchLimits{64, 5000}).Strings();
  EXPECT_TRUE(truncated);
  ASSERT_LT(cut.size(), all.size());
  EXPECT_TRUE(std::equal(cut.begin(), cut.end(), all.begin()));

  // Within both limits nothing is reported.
  EXPECT_EQ(FindExtraWords(alphabet, set, {}, &truncated).size(), 90u + 720u + 5040u);
  EXPECT_FALSE(truncated);
  // A cut below the letter-count search's own bound: the first 3 letters give 6 + 6 words.
  EXPECT_EQ(FindExtraWords(alphabet, set, {}, &truncated, SearchLimits{3}).size(), 12u);
  EXPECT_TRUE(truncated);
}

// The search through letter counts and the walk of the tree agree on levels of up to 15
// letters (the count search's bound), with many repeated letters and words of many lengths.
TEST(ExtraWordSearch, LetterCountsAgreeWithTheWalkUpToFifteenLetters) {
  std::mt19937 rng(20261225);
  const std::u16string alphabets[] = {u"abc", u"abcdef", u"абвгдежз"};
  for (int round = 0; round < 60; ++round) {
    const std::u16string& alphabet = alphabets[static_cast<size_t>(round) % std::size(alphabets)];
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    Words words;
    for (int i = 0; i < 3000; ++i) {
      std::u16string w;
      const int len = std::uniform_int_distribution<int>(1, 11)(rng);
      for (int k = 0; k < len; ++k) w.push_back(alphabet[pick(rng)]);
      words.push_back(w);
    }
    std::u16string letters;
    const int n = 8 + round % 8;  // 8 to 15
    for (int k = 0; k < n; ++k) letters.push_back(alphabet[pick(rng)]);
    const Words answers = {words[0], words[1], words[2]};
    const ExtraWordSet set = MakeSet(words);
    SearchLimits walk;
    walk.letterCounts = false;
    const Words byWalk = FindExtraWords(letters, set, answers, nullptr, walk).Strings();
    ASSERT_EQ(FindExtraWords(letters, set, answers), byWalk) << "round " << round;
    if (n <= 8) {
      ASSERT_EQ(FindExtraWordsLiteral(letters, HashSet(words.begin(), words.end()), answers), byWalk);
    }
  }
}

// More words with the same letters than one group of the index holds (65,535): all are found.
TEST(ExtraWordSearch, FindsEveryWordOfAHugeFamilyOfAnagrams) {
  std::u16string letters = u"abcdefghi";
  Words words;
  for (std::u16string w = letters; words.size() < 70'000 && std::next_permutation(w.begin(), w.end());) words.push_back(w);
  const ExtraWordSet set = MakeSet(words);
  SearchLimits walk;
  walk.letterCounts = false;
  const Words found = FindExtraWords(letters, set, {}).Strings();
  EXPECT_EQ(found.size(), words.size());
  EXPECT_EQ(found, FindExtraWords(letters, set, {}, nullptr, walk));
}

}  // namespace
// The words of one buffer read back as they went in, also when written in place (as the
// search writes them) and when fewer went in than there was room for.
TEST(WordList, HoldsWordsInOneBufferAsTheyWentIn) {
  WordList w{u"tea", u"at", u""};
  w.push_back(u"ate");
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[0], u"tea");
  EXPECT_EQ(w[2], u"");
  EXPECT_EQ(w.back(), u"ate");
  EXPECT_EQ(w.IndexOf(u"at"), 1u);
  EXPECT_EQ(w.IndexOf(u"eat"), WordList::npos);
  EXPECT_TRUE(w == (std::vector<std::u16string>{u"tea", u"at", u"", u"ate"}));
  EXPECT_EQ(std::vector<std::u16string>(w.begin(), w.end()), w.Strings());
  WordList::Room room = w.Fill(3, 12);
  std::u16string_view cat = u"cat", ca = u"ca";
  std::copy(cat.begin(), cat.end(), room.letters);
  room.ends[0] = 3;
  std::copy(ca.begin(), ca.end(), room.letters + 3);
  room.ends[1] = 5;
  w.Filled(2);
  EXPECT_TRUE(w == (std::vector<std::u16string>{u"cat", u"ca"}));
  w.Fill(4, 8);
  w.Filled(0);
  EXPECT_TRUE(w.empty());
}

}  // namespace wf
