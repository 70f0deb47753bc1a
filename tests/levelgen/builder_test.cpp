// The builder's steps: affix expansion, blocklist, layouts, wheels, chapters, the output
// folder and its failure handling, and determinism.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/levelgen/build.h"
#include "tools/levelgen/crossword.h"
#include "tools/levelgen/decisions.h"
#include "tools/levelgen/levels.h"
#include "tools/levelgen/text.h"
#include "tools/levelgen/words.h"

namespace wf::levelgen {
namespace {

namespace fs = std::filesystem;

// One scratch folder per test process, so that tests of two build folders never meet;
// removed when the process ends.
fs::path ScratchRoot() {
  // The path is worked out afresh on each call and stays the same within one process, because the
  // process id does; WF_TEST_TMP moves it away from /tmp.
  const char* base = std::getenv("WF_TEST_TMP");
  return fs::path(base ? base : "/tmp") / ("levelgen-" + std::to_string(getpid()));
}
struct RemoveScratch {
  ~RemoveScratch() {
    // The overload that takes an error code reports a failure instead of throwing; an exception
    // leaving this destructor at exit would end the process abnormally.
    std::error_code ec;
    fs::remove_all(ScratchRoot(), ec);
  }
} removeScratch;

// A folder left from an earlier call with the same name is emptied first. Two folders needed at
// the same time must therefore have different names.
fs::path TempDir(const std::string& name) {
  fs::path p = ScratchRoot() / name;
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the text
// can be read back as soon as this returns. Binary mode keeps the bytes as given.
void Write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so a caller that compares two files has
// to rule out emptiness itself.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::set<std::string> Expand(const std::string& aff, const std::string& dic, size_t maxLength = 20) {
  fs::path dir = TempDir("hunspell");
  Write(dir / "x.aff", aff);
  Write(dir / "x.dic", dic);
  std::set<std::string> out;
  for (const auto& w : ExpandHunspell((dir / "x.aff").string(), (dir / "x.dic").string(), maxLength))
    out.insert(Utf16ToUtf8(w));
  return out;
}

using Words = std::set<std::string>;

TEST(Hunspell, AffixesWithConditionsStripsCrossProductsAndContinuations) {
  const std::string aff =
      "SET UTF-8\n"
      "SFX S Y 2\n"
      "SFX S y ies [^aeiou]y\n"   // city -> cities, but not day -> daies
      "SFX S 0 s [aeiou]y\n"      // day -> days
      "SFX E Y 1\n"
      "SFX E 0 ed/L .\n"          // a suffix that takes one more
      "SFX L N 1\n"
      "SFX L 0 ly .\n"
      "PFX U Y 1\n"
      "PFX U 0 un .\n"
      "PFX R N 1\n"
      "PFX R 0 re .\n";
  // From "mark", E gives "marked", whose own flag L gives "markedly". U and E are both marked Y
  // and may combine, hence "unmarked"; R is marked N, so "remark" appears but "remarked" does not.
  // "city" takes the first S rule (y becomes ies after a consonant), "day" the second.
  EXPECT_EQ(Expand(aff, "3\ncity/S\nday/SU\nmark/ERU\n"),
            (Words{"city", "cities", "day", "days", "unday", "undays", "mark", "marked", "markedly",
                   "unmark", "unmarked", "remark"}));
}

// A prefix may also come through a suffix's continuation flags (the Arabic article does), and
// the sink learns the stem of every form.
TEST(Hunspell, PrefixesASuffixAllowsAndTheStemOfEachForm) {
  const std::string aff =
      "SET UTF-8\n"
      "SFX S Y 1\n"
      "SFX S 0 s/A .\n"
      "PFX A Y 1\n"
      "PFX A 0 the .\n";
  EXPECT_EQ(Expand(aff, "2\ncat/S\ndog\n"), (Words{"cat", "cats", "thecats", "dog"}));
  fs::path dir = TempDir("hunspell-stems");
  Write(dir / "x.aff", aff);
  Write(dir / "x.dic", "2\ncat/S\ndog\n");
  std::set<std::pair<std::string, std::string>> stems;
  ExpandHunspell((dir / "x.aff").string(), (dir / "x.dic").string(), 20,
                 [&](const std::u16string& form, const std::u16string& stem) {
                   stems.emplace(Utf16ToUtf8(form), Utf16ToUtf8(stem));
                   return true;
                 });
  EXPECT_EQ(stems, (std::set<std::pair<std::string, std::string>>{
                       {"cat", "cat"}, {"cats", "cat"}, {"thecats", "cat"}, {"dog", "dog"}}));
}

TEST(Hunspell, FlagTypesAndAliases) {
  // The cases differ in how flags are written: numbers split by commas, pairs of characters
  // without a separator, or a number that picks an AF line counted from one. With aliases ab/1
  // means AaBb, while cd/2 means Bb alone, so "cdx" is not expected.
  struct Case {
    const char* name;
    std::string aff;
    std::string dic;
    Words expected;
  } cases[] = {
      {"numeric", "FLAG num\nSFX 10 N 1\nSFX 10 0 lar .\nSFX 2 N 1\nSFX 2 0 a .\n", "1\nev/10,2\n",
       {"ev", "evlar", "eva"}},
      {"long", "FLAG long\nSFX Aa N 1\nSFX Aa 0 x .\nSFX Bb N 1\nSFX Bb 0 y .\n", "1\nab/AaBb\n",
       {"ab", "abx", "aby"}},
      {"aliases", "FLAG long\nAF 2\nAF AaBb # 1\nAF Bb # 2\nSFX Aa N 1\nSFX Aa 0 x .\nSFX Bb N 1\nSFX Bb 0 y .\n",
       "2\nab/1\ncd/2\n", {"ab", "abx", "aby", "cd", "cdy"}},
      {"entry without condition", "SFX A N 1\nSFX A 0 s\n", "1\ncat/A\n", {"cat", "cats"}},
      {"ignored marks", "IGNORE ~\nSFX A N 1\nSFX A 0 ~s .\n", "1\nc~at/A\n", {"cat", "cats"}},
      {"morphology after a tab", "SFX A N 1\nSFX A 0 s .\n", "1\ncat/A\t12\n", {"cat", "cats"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Expand(c.aff, c.dic), c.expected) << c.name;
}

TEST(Hunspell, LongFormsAreLeftOut) {
  // The limit includes its own length: "abness" has six letters and stays, "kindness" has eight
  // and goes, while its stem "kind" is kept.
  EXPECT_EQ(Expand("SFX A N 1\nSFX A 0 ness .\n", "2\nkind/A\nab/A\n", 6), (Words{"kind", "ab", "abness"}));
}

TEST(Hunspell, MalformedFlagsNameTheFileAndLine) {
  fs::path dir = TempDir("hunspell-bad");
  Write(dir / "x.aff", "FLAG num\nSFX 1 N 1\nSFX 1 0 a .\n");
  Write(dir / "x.dic", "2\nev/1\nat/1,x\n");
  try {
    ExpandHunspell((dir / "x.aff").string(), (dir / "x.dic").string(), 9);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("x.dic:3"), std::string::npos) << e.what();
  }
}

TEST(Words, LowerCaseAndBlockedInflections) {
  std::unordered_set<std::u16string> block{u"fuck", u"ass", u"bitch"};
  struct Case {
    std::u16string word;
    bool blocked;
  } cases[] = {{u"fuck", true}, {u"fucking", true}, {u"bitches", true}, {u"ass", true},
               {u"class", false}, {u"assess", false}, {u"passing", false}};
  for (const auto& c : cases) EXPECT_EQ(IsBlocked(c.word, block, "en"), c.blocked) << Utf16ToUtf8(c.word);
  // A Russian ending takes the place of the word's own.
  std::unordered_set<std::u16string> ru{u"сука"};
  for (const auto& [w, b] : std::vector<std::pair<std::u16string, bool>>{
           {u"суки", true}, {u"суку", true}, {u"сукой", true}, {u"руки", false}, {u"сук", false}})
    EXPECT_EQ(IsBlocked(w, ru, "ru"), b) << Utf16ToUtf8(w);
  // Arabic joins the article and particles before a word and endings after it (a final ة is
  // written ت before an ending); Persian joins endings. A core of two letters blocks nothing.
  std::unordered_set<std::u16string> ar{u"عاهرة", u"قتل", u"الجنس"};
  for (const auto& [w, b] : std::vector<std::pair<std::u16string, bool>>{
           {u"العاهرة", true}, {u"عاهرات", true}, {u"وعاهرة", true}, {u"عاهرتي", true}, {u"بالقتل", true},
           {u"قتلها", true}, {u"جنس", true}, {u"مقتل", false}, {u"وقت", false}, {u"قتيل", false}})
    EXPECT_EQ(IsBlocked(w, ar, "ar"), b) << Utf16ToUtf8(w);
  std::unordered_set<std::u16string> fa{u"کون", u"هرزه", u"خر"};
  for (const auto& [w, b] : std::vector<std::pair<std::u16string, bool>>{
           {u"کونی", true}, {u"هرزهها", true}, {u"کونشان", true}, {u"قانون", false}, {u"خرم", false}, {u"خر", true}})
    EXPECT_EQ(IsBlocked(w, fa, "fa"), b) << Utf16ToUtf8(w);
}

TEST(Words, ReviewedListsRefuseMalformedLines) {
  const fs::path list = TempDir("reviewed") / "en.tsv";
  struct Bad {
    const char* text;
    const char* why;
  } bad[] = {
      {"bob\tname\n", "separated by tabs"},
      {"bob\tperson\ta name\n", "unknown kind 'person'"},
      {"bob\tname\t \n", "needs its note"},
      {"Bob\tname\tcapital\n", "not a lower-case word"},
      {"bob\tname\ta\nbob\tplace\tb\n", "listed twice"},
      {"bob\tname\ta\tmore\n", "separated by tabs"},
  };
  for (const auto& b : bad) {
    Write(list, b.text);
    try {
      LoadReviewedList(list.string(), Language("en"), NotAnswerKinds());
      ADD_FAILURE() << "accepted: " << b.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(b.why), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("en.tsv:"), std::string::npos) << e.what();
    }
  }
  // Words as written, keyed as the wheel spells them.
  Write(list, "# reviewed\nroma\tplace\tthe city\nsra\tabbreviation\tseñora\nmás\tvariant\ttest\n");
  const auto words = LoadReviewedList(list.string(), Language("es"), NotAnswerKinds());
  ASSERT_EQ(words.size(), 3u);
  EXPECT_TRUE(words.at(u"roma").extra);
  EXPECT_FALSE(words.at(u"sra").extra);
  EXPECT_EQ(words.at(u"mas").kind, "variant");
}

// Arabic and Persian spellings of one word meet under one key.
TEST(Words, SpellingsOfOneWordShareAVariantKey) {
  EXPECT_EQ(VariantKey(u"مرة", "ar"), VariantKey(u"مره", "ar"));
  EXPECT_EQ(VariantKey(u"حتى", "ar"), VariantKey(u"حتي", "ar"));
  EXPECT_EQ(VariantKey(u"مسئول", "ar"), VariantKey(u"مسيول", "ar"));
  EXPECT_NE(VariantKey(u"مرة", "ar"), VariantKey(u"مرت", "ar"));
  EXPECT_EQ(VariantKey(u"رئیس", "fa"), VariantKey(u"رییس", "fa"));
  EXPECT_EQ(VariantKey(u"mas", "es"), u"mas");
}

TEST(Words, InputsAreReadAsTheWheelSpellsThem) {
  struct Case {
    const char* lang;
    std::u16string in, out;  // out empty: not a word of the language
  } cases[] = {{"fa", u"مي", u"می"}, {"fa", u"می\u200cخواهم", u"میخواهم"}, {"ar", u"كَتَبَ", u"كتب"},
               {"es", u"Está", u"esta"}, {"ru", u"ещё", u"еще"}, {"en", u"o'clock", u""}};
  for (const auto& c : cases) {
    std::u16string w = c.in;
    EXPECT_EQ(NormaliseWord(Language(c.lang), w), !c.out.empty()) << c.lang << " " << Utf16ToUtf8(c.in);
    if (!c.out.empty()) {
      EXPECT_EQ(Utf16ToUtf8(w), Utf16ToUtf8(c.out));
    }
  }
}

TEST(Words, RealEnglishListsKeepAbbreviationsNamesAndRudeWordsOut) {
  InputPaths paths;
  paths.nodeModules = WF_LEVELGEN_NODE_MODULES;
  paths.listDir = WF_LEVELGEN_LIST_DIR;
  WordData en = LoadWords(Language("en"), paths);
  std::unordered_set<std::u16string> common(en.common.begin(), en.common.end());
  struct Case {
    std::u16string word;
    bool answer, extra;
  } cases[] = {
      {u"house", true, true}, {u"the", true, true},  {u"ad", false, true},     // two letters: extra only
      {u"etc", false, false}, {u"km", false, false}, {u"ii", false, false},    // abbreviations, numerals
      {u"mike", false, true}, {u"hmm", false, false}, {u"john", false, true},  // names: extra only; no vowel
      {u"shit", false, false}, {u"fucking", false, false}, {u"butter", true, true},
      // The reviewed lists: an abbreviation is no word, a slur not even an extra word, a word
      // a family game does not ask for an extra word only.
      {u"ca", false, false}, {u"yr", false, false}, {u"retards", false, false}, {u"suicide", false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(common.count(c.word) > 0, c.answer) << Utf16ToUtf8(c.word);
    EXPECT_EQ(en.valid.count(c.word) > 0, c.extra) << Utf16ToUtf8(c.word);
  }
  EXPECT_TRUE(en.blocked.count(u"shit"));
  EXPECT_TRUE(en.blocked.count(u"retard"));  // from our own additions to the package's list
  // Ranked by frequency: the most common first.
  EXPECT_LT(en.rank.at(u"the"), en.rank.at(u"house"));
}

// myspell-fa lists every stem with every ending its generator knew: the forms the language
// makes stay words, the others go (unless the frequency list has them); Persian words are
// written with their standard non-joiners. The real inputs.
TEST(Words, PersianGeneratedFormsAreWordsOnlyWhereTheLanguageMakesThem) {
  InputPaths paths;
  paths.nodeModules = WF_LEVELGEN_NODE_MODULES;
  paths.allowDir = WF_LEVELGEN_ALLOW_DIR;
  paths.listDir = WF_LEVELGEN_LIST_DIR;
  const WordData fa = LoadWords(Language("fa"), paths);
  struct Case {
    std::u16string word;  // as the wheel spells it
    bool isWord;
  } cases[] = {
      // Endings after a modal, a participle, an infinitive, a noun (comparative), a name; the
      // negative inside می and after ب; a pronoun joined to a silent heh; ی after ی.
      {u"بایدهایی", false}, {u"شدهتر", false}, {u"رسیدنت", false}, {u"پسرتر", false}, {u"ایرانش", false},
      {u"مینکنم", false},   {u"بنروید", false}, {u"کلمهم", false},  {u"نشانهم", false}, {u"معنیی", false},
      // What the language makes: a frequent noun's plural and pronouns (also after a sounded
      // heh), an adjective's comparative, verb forms with and without a prefix, base words.
      {u"کتابها", true},    {u"کتابم", true},   {u"راهم", true},    {u"کوهم", true},    {u"بزرگتر", true},
      {u"میترسد", true},    {u"بترسد", true},   {u"تنباکو", true},
  };
  for (const auto& c : cases) EXPECT_EQ(fa.valid.count(c.word) > 0, c.isWord) << Utf16ToUtf8(c.word);
  EXPECT_GT(fa.prunedForms, 0u);
  // Written out: می‌ and the plural's non-joiner, also where the frequency list (میکنم) or
  // the dictionary (میترسد) spells the word without; compounds as the dictionary has them.
  EXPECT_EQ(Utf16ToUtf8(Written(fa, u"میکنم")), "می\u200cکنم");
  EXPECT_EQ(Utf16ToUtf8(Written(fa, u"میترسد")), "می\u200cترسد");
  EXPECT_EQ(Utf16ToUtf8(Written(fa, u"نمیکرد")), "نمی\u200cکرد");
  EXPECT_EQ(Utf16ToUtf8(Written(fa, u"میوهها")), "میوه\u200cها");
  EXPECT_EQ(Utf16ToUtf8(Written(fa, u"همچنین")), "همچنین");
  EXPECT_EQ(Utf16ToUtf8(Written(fa, u"میلیارد")), "میلیارد");
}

// Where a Persian word takes a non-joiner that its spelling lacks: after the verb's می and
// نمی (not in a noun that starts so), before the plural after a silent heh.
TEST(Words, PersianJoinersGoWhereStandardSpellingPutsThem) {
  const std::unordered_set<std::u16string> dictionary = {u"میکنم", u"نمیکنم", u"میدان", u"بدان", u"بلیارد",
                                                         u"خانه", u"میکنید", u"راه", u"بکنند", u"نکنند"};
  // The frequency list's everyday speech.
  const std::unordered_set<std::u16string> spoken = {u"میلیارد", u"میشه", u"نمیشه", u"میکنه", u"میکنن",
                                                     u"نمیکنن", u"میکنین", u"نمیکنین", u"میدون", u"میزدم",
                                                     u"زدم", u"میکی", u"کی"};
  auto known = [&](const std::u16string& w) { return dictionary.count(w) > 0 || spoken.count(w) > 0; };
  struct Case {
    std::u16string written, expected;
  } cases[] = {
      {u"میکنم", u"می\u200cکنم"},      {u"نمیکنم", u"نمی\u200cکنم"},  {u"میدان", u"میدان"},
      {u"میکنند", u"می\u200cکنند"},    {u"میزدم", u"می\u200cزدم"},      {u"میکی", u"میکی"},
      {u"میلیارد", u"میلیارد"},         {u"میشه", u"می\u200cشه"},      {u"میکنن", u"می\u200cکنن"},
      {u"میکنین", u"می\u200cکنین"},    {u"میدون", u"میدون"},           {u"خانهها", u"خانه\u200cها"},
      {u"راهها", u"راه\u200cها"},      {u"می\u200cروم", u"می\u200cروم"},
  };
  for (const auto& c : cases) {
    std::u16string w = c.written;
    std::erase(w, u'\u200c');
    EXPECT_EQ(Utf16ToUtf8(PersianJoiners(c.written, w, dictionary, known)), Utf16ToUtf8(c.expected))
        << Utf16ToUtf8(c.written);
  }
}

// Persian's dictionary lacks numbers and most verb forms: the reviewed list of the frequency
// list's standard words it lacks makes them words and answers, written as the list writes
// them, while the frequency list's everyday speech stays extra only. The real inputs.
TEST(Words, PersianWordsTheDictionaryLacksComeFromTheirReviewedList) {
  InputPaths paths;
  paths.nodeModules = WF_LEVELGEN_NODE_MODULES;
  paths.allowDir = WF_LEVELGEN_ALLOW_DIR;
  paths.listDir = WF_LEVELGEN_LIST_DIR;
  WordData fa = LoadWords(Language("fa"), paths);
  std::unordered_set<std::u16string> common(fa.common.begin(), fa.common.end());
  struct Case {
    std::u16string word;
    bool answer, extra;
  } cases[] = {
      {u"پنج", true, true},      {u"میخواستم", true, true},  // on the list
      {u"میخوام", false, true},                              // everyday speech: extra only
      {u"بخاطر", false, false},  {u"ادامهها", false, false},  // two words, a plural nobody makes
      {u"کشتی", true, true},     {u"کشتم", false, true},      // ship (allowed); killed
  };
  for (const auto& c : cases) {
    EXPECT_EQ(common.count(c.word) > 0, c.answer) << Utf16ToUtf8(c.word);
    EXPECT_EQ(fa.valid.count(c.word) > 0, c.extra) << Utf16ToUtf8(c.word);
  }
  EXPECT_EQ(Utf16ToUtf8(Written(fa, u"میخواستم")), "می\u200cخواستم");
  EXPECT_EQ(Utf16ToUtf8(Written(fa, u"متاسفم")), "متأسفم");

  // A malformed or contradictory line names the file.
  const fs::path lists = TempDir("added");
  for (const char* sub : {"not_answers", "offensive"}) {
    fs::create_directories(lists / sub);
    fs::copy_file(fs::path(WF_LEVELGEN_LIST_DIR) / sub / "fa.tsv", lists / sub / "fa.tsv");
  }
  paths.listDir = lists.string();
  struct Bad {
    const char* text;
    const char* why;
  } bad[] = {
      {"پنج\n", "separated by a tab"},
      {"پنج\t \n", "needs its note"},
      {"پنج\ta\nپنج\tb\n", "listed twice"},
      {"کتاب\ta book\n", "is in the dictionary"},
      {"حرومزاده\tan insult\n", "blocked or on a reviewed list"},
  };
  for (const auto& b : bad) {
    Write(lists / "added" / "fa.tsv", b.text);
    try {
      LoadWords(Language("fa"), paths);
      ADD_FAILURE() << "accepted: " << b.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(b.why), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("fa.tsv"), std::string::npos) << e.what();
    }
  }
}

TEST(Words, TheAllowListLetsReviewedWordsThroughAndRefusesUnreviewedLines) {
  InputPaths paths;
  paths.nodeModules = WF_LEVELGEN_NODE_MODULES;
  paths.allowDir = TempDir("allow").string();
  paths.listDir = WF_LEVELGEN_LIST_DIR;
  const fs::path list = fs::path(paths.allowDir) / "en.tsv";
  Write(list, "# reviewed\nescort\tanswer\tto go along with someone\nsuck\textra\tto draw in by the mouth\n");
  WordData en = LoadWords(Language("en"), paths);
  std::unordered_set<std::u16string> common(en.common.begin(), en.common.end());
  struct Case {
    std::u16string word;
    bool answer, extra;
  } cases[] = {{u"escort", true, true}, {u"suck", false, true}, {u"sucks", false, false},
               {u"shit", false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(common.count(c.word) > 0, c.answer) << Utf16ToUtf8(c.word);
    EXPECT_EQ(en.valid.count(c.word) > 0, c.extra) << Utf16ToUtf8(c.word);
  }
  EXPECT_EQ(en.allowed.size(), 2u);

  struct Bad {
    const char* text;
    const char* why;
  } bad[] = {
      {"escort\tanswer\n", "separated by tabs"},
      {"escort\tmaybe\tto go along\n", "'answer' or 'extra'"},
      {"escort\tanswer\t \n", "needs its reason"},
      {"Escort\tanswer\tcapital\n", "not a lower-case word"},
      {"escort\tanswer\ta\nescort\textra\tb\n", "listed twice"},
      {"house\tanswer\tnever blocked\n", "is not blocked"},
      {"retard\tanswer\tno\n", "blocked on purpose"},
  };
  for (const auto& b : bad) {
    Write(list, b.text);
    try {
      LoadWords(Language("en"), paths);
      ADD_FAILURE() << "accepted: " << b.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(b.why), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("en.tsv"), std::string::npos) << e.what();
    }
  }
}

TEST(Build, WorkersFollowTheCoresTheProcessMayRunOn) {
  cpu_set_t before;
  ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
  if (CPU_COUNT(&before) < 2) GTEST_SKIP() << "this process may run on one core only";
  cpu_set_t one;
  CPU_ZERO(&one);
  // The core is taken from the mask the process already has, because the system may refuse one
  // outside it.
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &before)) {
      CPU_SET(c, &one);
      break;
    }
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const int pinned = UsableCores();
  // The old mask is put back before the result is judged, so the tests that follow in this process
  // do not stay on one core.
  ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
  EXPECT_EQ(pinned, 1);
  EXPECT_EQ(UsableCores(), CPU_COUNT(&before));
}

TEST(Crossword, CheckFindsEveryKindOfFault) {
  using P = Placement;
  // In the base layout "cat" runs across from (0, 0) and "tea" runs down from (2, 0), sharing the
  // t. The faults build on it: "and" at (3, 0) follows straight after "cat"; "me" at (1, 1) shares
  // the e of "tea" but puts its m right under the a of "cat"; "ant" at (0, 2) ends with t on (2,
  // 2), where "tea" has a. In the loop "sea" and "cis" agree at both of their crossings, so four
  // words in a ring are sound.
  struct Case {
    const char* name;
    std::vector<std::u16string> words;
    std::vector<P> places;
    int nx, ny;
    bool sound;
  } cases[] = {
      {"sound", {u"cat", u"tea"}, {{0, 0, false}, {2, 0, true}}, 3, 3, true},
      {"letters disagree", {u"cat", u"dog"}, {{0, 0, false}, {2, 0, true}}, 3, 3, false},
      {"outside the grid", {u"cat", u"tea"}, {{0, 0, false}, {2, 0, true}}, 3, 2, false},
      {"end to end", {u"cat", u"tea", u"and"}, {{0, 0, false}, {2, 0, true}, {3, 0, false}}, 6, 3, false},
      {"side by side", {u"cat", u"tea", u"me"}, {{0, 0, false}, {2, 0, true}, {1, 1, false}}, 3, 3, false},
      {"second crossing disagrees", {u"cat", u"tea", u"ant"}, {{0, 0, false}, {2, 0, true}, {0, 2, false}}, 3, 3, false},
      {"a loop", {u"cat", u"tea", u"sea", u"cis"}, {{0, 0, false}, {2, 0, true}, {0, 2, false}, {0, 0, true}}, 3, 3, true},
      {"not connected", {u"cat", u"dog"}, {{0, 0, false}, {0, 2, false}}, 3, 3, false},
      {"missing position", {u"cat", u"tea"}, {{0, 0, false}}, 3, 3, false},
  };
  // An empty string from CheckCrossword means no fault was found; anything else describes one.
  for (const auto& c : cases)
    EXPECT_EQ(CheckCrossword(c.words, c.places, c.nx, c.ny).empty(), c.sound) << c.name;
}

TEST(Crossword, BuiltLayoutsAreSoundAndWide) {
  const std::vector<std::vector<std::u16string>> sets = {
      {u"planet", u"plane", u"plant", u"panel", u"plate", u"leap", u"tape", u"pant", u"net", u"ten", u"ant", u"eat"},
      {u"garden", u"danger", u"grand", u"range", u"anger", u"dear", u"read", u"red", u"age", u"ear"},
      {u"eat", u"tea", u"ate"},
  };
  // A fixed seed makes the layouts repeatable, so a failure can be reproduced.
  std::mt19937 rng(7);
  for (const auto& words : sets) {
    CrosswordLimits limits;
    Crossword c = BuildCrossword(words, 8, limits, rng, 10);
    ASSERT_GE(c.words.size(), 2u);
    EXPECT_EQ(c.words[0], words[0]);
    EXPECT_EQ(CheckCrossword(c.words, c.places, c.numX, c.numY), "")
        << RenderCrossword(c.words, c.places, c.numX, c.numY);
    EXPECT_GE(c.numX, c.numY);
    EXPECT_LE(c.numX, limits.maxX);
  }
}

TEST(Wheel, AnswersReadingAroundAreFound) {
  // The wheel is a ring, read in either direction. On "teas" the letters a and t are not
  // neighbours, so "ate" does not read around. On "atse" the word "eat" starts at the last letter
  // and wraps to the first two. On "tsae" the word "tea" steps backwards from t across the end to
  // e and on to a.
  struct Case {
    std::u16string wheel;
    std::u16string word;
    bool around;
  } cases[] = {{u"teas", u"tea", true},
               {u"teas", u"sae", true},   // backwards from s
               {u"teas", u"ate", false},
               {u"atse", u"eat", true},   // from the last letter round to the first
               {u"tsae", u"eat", false},
               {u"tsae", u"tea", true},   // backwards, wrapping
               {u"abcd", u"dabc", true}};
  for (const auto& c : cases)
    EXPECT_EQ(ReadsAroundWheel(c.wheel, {c.word}), c.around) << Utf16ToUtf8(c.wheel) << " " << Utf16ToUtf8(c.word);
}

TEST(Levels, OneFormOfAWordPerLevel) {
  // One word must begin with the other, in whichever order they are given, and the shared stem
  // must be long enough: four letters suffice in "plan", three in "tea" do not. "plane" and
  // "plant" share four letters, but neither is the beginning of the other.
  struct Case {
    std::u16string a, b;
    bool family;
  } cases[] = {{u"plan", u"plans", true}, {u"zaman", u"zamanın", true}, {u"played", u"play", true},
               {u"tea", u"team", false},  // too short to call a stem
               {u"plan", u"plan", true}, {u"plane", u"plant", false}};
  for (const auto& c : cases)
    EXPECT_EQ(SameWordFamily(c.a, c.b), c.family) << Utf16ToUtf8(c.a) << " " << Utf16ToUtf8(c.b);
}

// A small language: one six-letter base whose subwords are three frequent and six rarer words.
WordData ListenWords(int rareAnswers) {
  WordData d;
  d.lang = "en";
  d.rareAnswers = rareAnswers;
  // The ranks leave a wide gap between the frequent words, up to 400, and the rarer ones from 5000
  // on, which the test below counts against kFrequentRanks.
  const std::pair<std::u16string, int> ranked[] = {
      {u"listen", 100}, {u"lets", 200}, {u"ten", 300}, {u"tin", 400}, {u"sit", 5000}, {u"lie", 5001},
      {u"lens", 5002},  {u"lint", 5003}, {u"tile", 5004}, {u"isle", 5005}};
  for (const auto& [w, r] : ranked) {
    // The three containers are filled together, so a word taken from common can also be found in
    // rank and valid.
    d.common.push_back(w);
    d.rank[w] = r;
    d.valid.insert(w);
  }
  return d;
}

TEST(Levels, AnswersComeFromTheFrequentWordsAndTakeNoMoreRareOnesThanAllowed) {
  // The base and the three frequent words make the fewest answers of a six-letter wheel
  // (four); the level aims at six, and without a limit it takes rarer words for the rest.
  for (int allowed : {0, 1, 9}) {
    const WordData words = ListenWords(allowed);
    auto levels = GenerateLevels(words, 1, 7);
    ASSERT_EQ(levels.size(), 1u) << allowed;
    const auto& answers = levels[0].answers;
    EXPECT_EQ(LetterKey(levels[0].letters), LetterKey(u"listen"));
    EXPECT_NE(std::find(answers.begin(), answers.end(), u"listen"), answers.end());
    int rare = 0;
    for (const auto& a : answers) rare += words.rank.at(a) >= kFrequentRanks;
    EXPECT_LE(rare, allowed) << "allowed " << allowed;
    // The first levels teach the game: however many rare words a level may take, they take
    // none while the frequent ones make a level.
    EXPECT_EQ(rare, 0) << "allowed " << allowed;
    EXPECT_GE(answers.size(), MinAnswers(6)) << allowed;
    WordData later = words;
    later.gentleLevels = 0;
    levels = GenerateLevels(later, 1, 7);
    ASSERT_EQ(levels.size(), 1u) << allowed;
    rare = 0;
    for (const auto& a : levels[0].answers) rare += words.rank.at(a) >= kFrequentRanks;
    EXPECT_LE(rare, allowed) << "allowed " << allowed;
    if (allowed == 9) {
      EXPECT_GE(rare, 2);
    }
  }
}

TEST(Levels, FrequentWordsComeFirstAndDefinedOnesLeadWithinTheirBand) {
  WordData d;
  d.rank = {{u"uno", 10}, {u"dos", 20}, {u"tres", 2990}, {u"cuatro", 3100}, {u"cinco", 3200}};
  d.undefined = {u"uno", u"tres", u"cuatro"};
  // Simply adding the penalty would give "tres" 2990 + 2500 = 5490, behind the defined "cinco" at
  // 3200. The order below demands that it stays ahead, so the penalty may reorder words within the
  // frequent band but not push them out of it.
  d.undefinedPenalty = 2500;
  // Within the 3,000 most frequent words the undefined "uno" falls behind "dos", but no
  // undefined frequent word ever falls behind a rarer defined one.
  const std::u16string order[] = {u"dos", u"uno", u"tres", u"cinco", u"cuatro"};
  for (size_t i = 1; i < std::size(order); ++i)
    EXPECT_LT(PreferenceKey(d, order[i - 1]), PreferenceKey(d, order[i]))
        << Utf16ToUtf8(order[i - 1]) << " " << Utf16ToUtf8(order[i]);
}

TEST(Levels, WheelSizesShiftToTheLengthsALanguageHas) {
  std::array<int, kMaxWordLength + 1> plenty{};
  plenty.fill(10000);
  auto plan = PlanWheelSizes(1500, plenty);
  ASSERT_EQ(plan.size(), 1500u);
  // Ordinals count from one and the plan from zero. With plenty of words of each length the plan
  // must equal the wished sizes.
  for (int o = 1; o <= 1500; ++o) EXPECT_EQ(plan[static_cast<size_t>(o - 1)], WheelSizeFor(o)) << o;

  // Few long words: the levels that wanted them get the longest wheels there are, and the
  // journey still never shrinks back to the start.
  std::array<int, kMaxWordLength + 1> shortWords{0, 0, 0, 50, 100, 400, 600, 300, 30, 0};
  // The index is the word length: 50 words of three letters up to 30 of eight, and none of nine.
  // Together they are 1480, enough for 1200 levels although the wished sizes cannot all be met.
  plan = PlanWheelSizes(1200, shortWords);
  std::array<int, kMaxWordLength + 1> used{};
  for (int n : plan) ++used[static_cast<size_t>(n)];
  for (size_t n = 3; n <= 8; ++n) EXPECT_LE(used[n], shortWords[n]) << n;
  EXPECT_EQ(used[9], 0);
  EXPECT_EQ(plan.front(), 3);
  EXPECT_LE(plan[10], plan[1000]);
}

TEST(Chapters, SizesGrowFromEightToTwentyAndStretchWhenLandmarksAreFew) {
  auto sizes = ChapterSizes(40, 500);
  EXPECT_EQ(sizes.front(), 8);
  EXPECT_EQ(sizes[12], 20);
  EXPECT_EQ(sizes.back(), 20);
  EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end()));
  // Twenty chapters of at most 20 levels would hold 400, so a total of 600 forces some of them
  // beyond the usual limit.
  auto stretched = ChapterSizes(20, 600);
  long total = 0;
  for (int s : stretched) total += s;
  EXPECT_GE(total, 600);
  EXPECT_TRUE(std::is_sorted(stretched.begin(), stretched.end()));
}

std::vector<CountrySlot> TwoCountries() {
  std::vector<CountrySlot> j(2);
  for (int c = 0; c < 2; ++c) {
    j[static_cast<size_t>(c)].name = "C" + std::to_string(c);
    for (int l = 0; l < 2; ++l)
      j[static_cast<size_t>(c)].landmarks.push_back({"C", "countries/C/finals/l" + std::to_string(l) + ".jpg", 1, "L", "L"});
  }
  return j;
}

std::vector<LevelSpec> SomeLevels(size_t n) {
  LevelSpec l;
  l.letters = u"tea";
  l.answers = {u"tea", u"eat"};
  // "tea" runs across the top row and "eat" runs down from its e at (1, 0), three cells deep,
  // which gives the 3 by 3 board.
  l.places = {{0, 0, false}, {1, 0, true}};
  l.numX = 3;
  l.numY = 3;
  return std::vector<LevelSpec>(n, l);
}

TEST(Chapters, OnlyWholeLandmarksAreKept) {
  struct Case {
    size_t levels;
    int keptLevels, countries, lastCountryLandmarks;
  } cases[] = {
      {30, 27, 2, 1},  // 8 + 9 + 10; the fourth landmark (11) would be incomplete
      {17, 17, 1, 2},  // ends exactly with the first country: the second is dropped
      {7, 0, 0, 0},    // not even the first landmark
      {60, 38, 2, 2},  // everything, the rest of the levels dropped
  };
  for (const auto& c : cases) {
    auto data = AssembleGameData(SomeLevels(c.levels), {u"at"}, TwoCountries(), {8, 9, 10, 11}, 3);
    EXPECT_EQ(data.levels_size(), c.keptLevels) << c.levels;
    ASSERT_EQ(data.countries_size(), c.countries) << c.levels;
    // Without a country the index would be -1, so the last country is looked at just when there is
    // one.
    if (c.countries) {
      EXPECT_EQ(data.countries(c.countries - 1).landmarks_size(), c.lastCountryLandmarks);
    }
    EXPECT_EQ(data.version(), 3);
  }
}

TEST(Chapters, RightToLeftBoardsAreMirrored) {
  auto data = AssembleGameData(SomeLevels(8), {}, TwoCountries(), {8}, 1, true);
  // On a board three wide a column x becomes 3 - 1 - x: the start of "tea" moves from 0 to 2 and
  // its direction turns to -1. The column of "eat" maps onto itself, 3 - 1 - 1 = 1, and a word
  // running down keeps its direction.
  const auto& l = data.levels(0);
  EXPECT_EQ(l.positions(0).posx(), 2);  // "tea" from the right edge leftwards
  EXPECT_EQ(l.positions(0).dx(), -1);
  EXPECT_EQ(l.positions(1).posx(), 1);  // "eat" down the middle
  EXPECT_EQ(l.positions(1).dx(), 0);
  EXPECT_EQ(l.positions(1).dy(), 1);
}

BuildOptions SmallBuild(const fs::path& out, std::vector<std::string> langs, int threads) {
  BuildOptions o;
  o.outDir = out.string();
  o.inputs.nodeModules = WF_LEVELGEN_NODE_MODULES;
  o.langs = std::move(langs);
  o.minLevels = 40;
  o.threads = threads;
  o.pictures = false;
  o.dictionaries = false;
  o.dailyDays = 20;
  return o;
}

TEST(Build, SameInputsGiveTheSameBytes) {
  fs::path a = TempDir("same-a") / "out", b = TempDir("same-b") / "out";
  auto first = BuildAll(SmallBuild(a, {"es", "tr"}, 1));
  // The order of the languages and the number of threads both differ from the first build, so
  // output that depended on either would show up here.
  BuildAll(SmallBuild(b, {"tr", "es"}, 2));
  for (const char* f : {"assets/game_data/es", "assets/game_data/tr", "server/game_data/es.txt", "versions.json"}) {
    std::string x = Slurp(a / f);
    // Slurp gives an empty string for a missing file, so without this check two missing files
    // would pass as equal.
    ASSERT_FALSE(x.empty()) << f;
    EXPECT_EQ(x, Slurp(b / f)) << f;
  }
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].lang, "es");  // report order is the languages' order
  EXPECT_GE(first[0].data.levels_size(), 40);
  EXPECT_FALSE(fs::exists(a.string() + ".tmp"));
}

// The operator's decisions on the words players sent: an accepted missing word is an extra
// word wherever a wheel spells it (and the journey is otherwise the same), an accepted
// difficult word is on no board; the same decisions give the same bytes.
TEST(Build, AcceptedWordsOfPlayersAreExtraWordsAndDifficultOnesNoAnswers) {
  fs::path base = TempDir("decided-base") / "out";
  const auto before = BuildAll(SmallBuild(base, {"en"}, 1));
  ASSERT_EQ(before.size(), 1u);
  const auto& data = before[0].data;
  std::set<std::string> known(data.extrawords().begin(), data.extrawords().end());
  for (const auto& l : data.levels()) known.insert(l.answers().begin(), l.answers().end());
  // A string of level 1's letters that is no word yet, as a player would send it.
  std::string letters = data.levels(0).letters(), sent;
  std::sort(letters.begin(), letters.end());
  do {
    if (!known.count(letters)) sent = letters;
  } while (sent.empty() && std::next_permutation(letters.begin(), letters.end()));
  ASSERT_FALSE(sent.empty());
  const std::string hard = data.levels(5).answers(0);

  fs::path decisions = TempDir("decided-lists");
  Write(decisions / "en.tsv", "# from the server\n" + sent + "\tmissing\t2027-01-02\n" + hard + "\tdifficult\t2027-01-02\n");
  const fs::path a = TempDir("decided-a") / "out", b = TempDir("decided-b") / "out";
  BuildOptions o = SmallBuild(a, {"en"}, 1);
  o.inputs.decisionsDir = decisions.string();
  const auto after = BuildAll(o);
  const auto& decided = after[0].data;
  EXPECT_TRUE(std::count(decided.extrawords().begin(), decided.extrawords().end(), sent)) << sent;
  for (const auto& l : decided.levels())
    EXPECT_FALSE(std::count(l.answers().begin(), l.answers().end(), hard)) << "level " << l.index() + 1;
  // Still a word: an extra word where a wheel spells it.
  auto spells = [](std::string letters, const std::string& word) {
    for (char c : word) {
      auto at = letters.find(c);
      if (at == std::string::npos) return false;
      letters.erase(at, 1);
    }
    return true;
  };
  const bool spelled = std::any_of(decided.levels().begin(), decided.levels().end(),
                                   [&](const auto& l) { return spells(l.letters(), hard); });
  EXPECT_EQ(std::count(decided.extrawords().begin(), decided.extrawords().end(), hard) > 0, spelled) << hard;
  o.outDir = b.string();
  BuildAll(o);
  const std::string bytes = Slurp(a / "server/game_data/en.txt");
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes, Slurp(b / "server/game_data/en.txt")) << "deterministic";

  // Only the missing word: the journey is the one without it, with one more extra word.
  Write(decisions / "en.tsv", sent + "\tmissing\t2027-01-02\n");
  o.outDir = (TempDir("decided-c") / "out").string();
  const auto extraOnly = BuildAll(o);
  ASSERT_EQ(extraOnly[0].data.levels_size(), data.levels_size());
  for (int i = 0; i < data.levels_size(); ++i)
    EXPECT_EQ(extraOnly[0].data.levels(i).SerializeAsString(), data.levels(i).SerializeAsString()) << i;
  EXPECT_EQ(extraOnly[0].data.extrawords_size(), data.extrawords_size() + 1);
}

// The decisions as the server writes them, read with the builder's folding: the keys are the
// ones the server grouped the players' reports by. A line the builder cannot read names its
// file and line.
TEST(Words, DecisionsAreReadAsTheWheelSpellsThem) {
  fs::path dir = TempDir("decisions-read");
  struct Case {
    const char* lang;
    const char* line;
    const char16_t* key;
  };
  const Case cases[] = {
      {"tr", "inek\tmissing\t2027-01-02", u"inek"},     {"tr", "ısık\tmissing\t2027-01-02", u"ısık"},
      {"tr", "kâr\tdifficult\t2027-01-02", u"kar"},     {"ar", "أنت\tmissing\t2027-01-02", u"انت"},
      {"ar", "إلى\tmissing\t2027-01-02", u"الى"},       {"fa", "کتابی\tmissing\t2027-01-02", u"کتابی"},
      {"es", "más\tmissing\t2027-01-02", u"mas"},       {"es", "pingüino\tmissing\t2027-01-02", u"pinguino"},
      {"es", "año\tmissing\t2027-01-02", u"año"},       {"ru", "ёжик\tmissing\t2027-01-02", u"ежик"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Write(dir / (std::string(c.lang) + ".tsv"), std::string("# comment\n") + c.line + "\r\n");
    const auto words = LoadAcceptedWords((dir / (std::string(c.lang) + ".tsv")).string(), Language(c.lang));
    const std::u16string key = c.key;
    if (std::string(c.line).find("difficult") != std::string::npos) EXPECT_TRUE(words.difficult.count(key));
    else EXPECT_TRUE(words.missing.count(key));
  }
  EXPECT_EQ(LoadAcceptedWords((dir / "es.tsv").string(), Language("es")).missing.at(u"año"), u"año");
  EXPECT_TRUE(LoadAcceptedWords((dir / "none.tsv").string(), Language("en")).missing.empty()) << "no file: none";
  EXPECT_THROW(LoadAcceptedWords((dir / "nowhere/en.tsv").string(), Language("en")), std::runtime_error);
  for (const char* bad : {"cat\tmissing", "cat\textra\t2027-01-02", "c-t\tmissing\t2027-01-02",
                          "cat\tmissing\t1\ncat\tmissing\t2"}) {
    SCOPED_TRACE(bad);
    Write(dir / "en.tsv", std::string("# x\n") + bad + "\n");
    try {
      LoadAcceptedWords((dir / "en.tsv").string(), Language("en"));
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("en.tsv:"), std::string::npos) << e.what();
    }
  }
}

// The daily puzzles come after the journey: it is the same with or without them; each day
// has its own letter set, larger than the journey's level beside it, laid out by the same
// rules; the server's copy may carry more days than the built-in one.
TEST(Build, DailiesFollowTheJourneyByItsRules) {
  fs::path none = TempDir("dailies-none") / "out", some = TempDir("dailies-some") / "out";
  BuildOptions without = SmallBuild(none, {"ru"}, 1);
  without.dailyDays = 0;
  const auto plain = BuildAll(without);
  BuildOptions with = SmallBuild(some, {"ru"}, 1);
  with.dailyFrom = Calendar::DayNumber({2027, 12, 20});
  with.dailyDays = 30;
  with.serverDailyDays = 45;
  const auto built = BuildAll(with);
  ASSERT_EQ(plain.size(), 1u);
  ASSERT_EQ(built.size(), 1u);
  const auto& journey = built[0].data;
  EXPECT_EQ(plain[0].data.levels_size(), journey.levels_size());
  for (int i = 0; i < journey.levels_size(); ++i)
    ASSERT_EQ(plain[0].data.levels(i).SerializeAsString(), journey.levels(i).SerializeAsString()) << "level " << i + 1;
  EXPECT_EQ(plain[0].data.dailies_size(), 0);

  std::set<std::u16string> keys;
  for (const auto& l : built[0].levels) keys.insert(LetterKey(l.letters));
  ASSERT_EQ(journey.dailies_size(), 30);
  for (int k = 0; k < journey.dailies_size(); ++k) {
    const auto& d = journey.dailies(k);
    EXPECT_EQ(d.day(), with.dailyFrom + k);
    const auto& spec = built[0].dailies[static_cast<size_t>(k)];
    EXPECT_TRUE(keys.insert(LetterKey(spec.letters)).second) << "day " << k << " repeats a letter set";
    const auto& beside = built[0].levels[static_cast<size_t>(k)];
    EXPECT_TRUE(LargerThan(spec.letters.size(), spec.answers.size(), beside.letters.size(), beside.answers.size()))
        << "day " << k;
    EXPECT_GE(spec.answers.size(), kDailyFewestAnswers);
    EXPECT_LE(spec.answers.size(), kDailyMostAnswers);
    EXPECT_EQ(CheckCrossword(spec.answers, spec.places, spec.numX, spec.numY), "") << "day " << k;
    EXPECT_FALSE(ReadsAroundWheel(spec.letters, spec.answers)) << "day " << k;
    EXPECT_EQ(d.level().letters(), Utf16ToUtf8(spec.letters));
  }
  // A picture for each month the days touch: December 2027 to January 2028.
  ASSERT_EQ(journey.dailymonths_size(), 2);
  EXPECT_EQ(journey.dailymonths(0).year(), 2027);
  EXPECT_EQ(journey.dailymonths(0).month(), 12);
  EXPECT_EQ(journey.dailymonths(1).month(), 1);
  EXPECT_NE(journey.dailymonths(0).url(), journey.dailymonths(1).url());
  EXPECT_FALSE(journey.dailymonths(1).shortname().empty());

  DataStuff::GameData server;
  ASSERT_TRUE(server.ParseFromString(Slurp(some / "server/game_data/ru.txt")));
  EXPECT_EQ(server.dailies_size(), 45);
  EXPECT_EQ(server.dailies(29).SerializeAsString(), journey.dailies(29).SerializeAsString());
  EXPECT_EQ(server.levels_size(), journey.levels_size());
  EXPECT_EQ(server.dailymonths_size(), 3);
}

TEST(Levels, ADailyIsLargerThanTheJourneysLevelBeside) {
  struct Case {
    int letters;
    size_t answers;
    int dailyLetters;
    size_t fewest;
  } const cases[] = {{3, 2, 7, 8}, {6, 7, 7, 8}, {7, 9, 8, 8}, {8, 11, 9, 8}, {9, 12, 9, 13}, {9, 13, 9, 14}};
  for (const Case& c : cases) {
    const DailySize s = DailySizeBeside(c.letters, c.answers);
    EXPECT_EQ(s.letters, c.dailyLetters) << c.letters;
    EXPECT_EQ(s.fewest, c.fewest) << c.letters << " " << c.answers;
    EXPECT_GE(s.target, s.fewest);
    EXPECT_LE(s.target, kDailyMostAnswers);
    EXPECT_TRUE(LargerThan(static_cast<size_t>(s.letters), s.fewest, static_cast<size_t>(c.letters), c.answers));
  }
}

TEST(Build, MissingInputNamesTheFileAndKeepsTheOldOutput) {
  fs::path out = TempDir("missing") / "out";
  // Stands in for the result of an earlier build; that it is still there afterwards shows that a
  // failed build leaves the output folder alone.
  Write(out / "assets/game_data/es", "old");
  BuildOptions o = SmallBuild(out, {"es"}, 1);
  o.inputs.nodeModules = (TempDir("missing-modules")).string();
  try {
    BuildAll(o);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("resources/spanish.txt"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Slurp(out / "assets/game_data/es"), "old");
  EXPECT_FALSE(fs::exists(out.string() + ".tmp"));
}

TEST(Build, BrokenWordListNamesTheFileAndLine) {
  fs::path dicts = TempDir("broken-dict");
  Write(dicts / "american-english", "house\ndog\n\xff\xfe\n");
  fs::path out = TempDir("broken") / "out";
  Write(out / "assets/game_data/en", "old");
  BuildOptions o = SmallBuild(out, {"en"}, 1);
  o.inputs.dictDir = dicts.string();
  try {
    BuildAll(o);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("american-english:3"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Slurp(out / "assets/game_data/en"), "old");
  EXPECT_FALSE(fs::exists(out.string() + ".tmp"));
}

TEST(CommandLine, BadFlagsPrintTheUsageAndExitWithTwo) {
#ifndef WF_LEVELGEN_EXE
  GTEST_SKIP() << "the builder is not part of this build";
#else
  const std::string exe = WF_LEVELGEN_EXE;
  ASSERT_TRUE(fs::exists(exe)) << exe;
  fs::path log = TempDir("cli") / "stderr.txt";
  for (const char* args : {"--bogus", "--levels 0", "--langs en,xx", "--threads", "--version 0", "check",
                           "--daily-from 2027-02-30", "--daily-from tomorrow", "--daily-days 100",
                           "--server-daily-days"}) {
    int rc = std::system((exe + " " + args + " --out " + (TempDir("cli-out") / "out").string() + " 2>" + log.string()).c_str());
    ASSERT_TRUE(WIFEXITED(rc)) << args;
    EXPECT_EQ(WEXITSTATUS(rc), 2) << args;
    EXPECT_NE(Slurp(log).find("usage: wordfarer-levelgen"), std::string::npos) << args;
  }
#endif
}

}  // namespace
}  // namespace wf::levelgen
