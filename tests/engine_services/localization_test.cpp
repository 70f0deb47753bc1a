/*
 * Checks how translation tables are parsed, looked up and replaced, first with a small table held
 * in a string and then with tables read from resource files. Localization is used through static
 * calls, so the table, the current language and the listeners are shared by the whole process; the
 * tests reset them so that one cannot affect the next. Lookups answer in the language last given
 * to SetLanguage, which makes the order of calls inside a test matter. The tests outside the
 * fixture set the Resources root before LoadDefault, since that decides which files are read.
 */
#include "engine/services/localization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/services/resources.h"

namespace {
using eng::Localization;

// Each row exercises one parsing rule. A quoted cell may hold a tab or a line break, and a doubled
// quote inside it stands for one quote. The "english only" row stops after its second cell,
// "nothing" has an empty English cell, and the main_font row ends in \r\n where the others end in
// \n.
const char* kTable =
    "Term\tEnglish\tSpanish\tTurkish\tRussian\tPortuguese\tArabic\tPersian\n"
    "# a comment line\n"
    "\n"
    "Level {[num]}\tLevel {[num]}\tNivel {[num]}\tSeviye {[num]}\tУровень {[num]}\tNível "
    "{[num]}\tالمستوى {[num]}\tمرحله {[num]}\n"
    "quoted\t\"He said \"\"hi\"\"\"\t\"uno\tdos\"\t\"satır\nikinci\"\t\t\t\t\n"
    "english only\tOnly English\n"
    "main_font\tNotoSans-Regular.ttf\t\t\t\t\tNotoSansArabic-Regular.ttf\tNotoSansArabic-Regular.ttf\r\n"
    "nothing\t\n";

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Localization::Reset();
    std::string error;
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a table
    // that did not load.
    ASSERT_TRUE(Localization::LoadTable(kTable, &error)) << error;
  }
  void TearDown() override { Localization::Reset(); }
};

TEST_F(LocalizationTest, TranslatesWithFallbacks) {
  struct Case {
    const char* language;
    const char* term;
    std::string expected;
  };
  const Case cases[] = {
      {"English", "quoted", "He said \"hi\""},
      {"Spanish", "quoted", "uno\tdos"},
      {"Turkish", "quoted", "satır\nikinci"},
      {"Russian", "quoted", "quoted"},  // empty cell: the term itself
      {"English", "english only", "Only English"},
      {"Persian", "english only", "english only"},
      {"Arabic", "not in the table", "not in the table"},  // the term itself
      {"Spanish", "nothing", "nothing"},
      {"Arabic", "main_font", "NotoSansArabic-Regular.ttf"},
  };
  // Translate does not borrow the English text for an empty or absent cell: "english only" in
  // Persian gives the term, not "Only English".
  for (const Case& c : cases) {
    ASSERT_TRUE(Localization::SetLanguage(c.language));
    EXPECT_EQ(Localization::Translate(c.term), c.expected) << c.language << " / " << c.term;
  }
}

TEST_F(LocalizationTest, NamedParameters) {
  Localization::SetLanguage("Turkish");
  // The lookup uses the term with its placeholder still in it, finds "Seviye {[num]}", and only
  // then puts in 12.
  EXPECT_EQ(Localization::Translate("Level {[num]}", {{"num", "12"}}), "Seviye 12");
  // Both {[a]} are replaced, while {[c]} has no value and stays as written.
  EXPECT_EQ(Localization::ApplyParams("{[a]}+{[b]}={[c]} {[a]}", {{"a", "1"}, {"b", "2"}}),
            "1+2={[c]} 1");
  EXPECT_EQ(Localization::ApplyParams("broken {[num", {{"num", "1"}}), "broken {[num");
  EXPECT_EQ(Localization::ApplyParams("{[num]}", {{"num", "{[num]}"}}), "{[num]}")
      << "a value is not expanded again";
}

TEST_F(LocalizationTest, LanguageChangesNotifyListeners) {
  int calls = 0;
  int id = Localization::AddListener([&] { ++calls; });
  EXPECT_TRUE(Localization::SetLanguage("Spanish"));
  EXPECT_TRUE(Localization::SetLanguage("Spanish"));  // no change, no call
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Localization::SetLanguage("Klingon"));
  EXPECT_FALSE(Localization::SetLanguage("es")) << "languages go by English name";
  EXPECT_EQ(Localization::CurrentLanguage(), "Spanish");
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Localization::IsRightToLeft());
  Localization::SetLanguage("Persian");
  EXPECT_TRUE(Localization::IsRightToLeft());
  EXPECT_EQ(calls, 2);
  // A listener that removes itself while being called is fine, and is not called again.
  int selfId = 0;
  int selfCalls = 0;
  // selfId is captured by reference because the id is known only once AddListener has returned;
  // the listener first reads it at the later SetLanguage.
  selfId = Localization::AddListener([&] {
    ++selfCalls;
    Localization::RemoveListener(selfId);
  });
  Localization::SetLanguage("English");
  Localization::SetLanguage("Arabic");
  EXPECT_EQ(selfCalls, 1);
  Localization::RemoveListener(id);
  Localization::SetLanguage("English");
  // Spanish, Persian, English and Arabic made four calls; this last change comes after the removal
  // and adds none. The listener removing itself did not cost the other one its call.
  EXPECT_EQ(calls, 4);
}

TEST_F(LocalizationTest, FontTerms) {
  Localization::SetLanguage("Spanish");
  EXPECT_EQ(Localization::Font("main_font"), "NotoSans-Regular.ttf");
  Localization::SetLanguage("Arabic");
  EXPECT_EQ(Localization::Font("main_font"), "NotoSansArabic-Regular.ttf");
  // An unknown font term still gives a usable file name, even under Arabic, whose main_font is
  // another file. Translate would give back the term.
  EXPECT_EQ(Localization::Font("no_such_font"), "NotoSans-Regular.ttf");
  Localization::SetLanguage("Turkish");  // empty cell: the English font
  EXPECT_EQ(Localization::Font("main_font"), "NotoSans-Regular.ttf");
}

TEST_F(LocalizationTest, BrokenTablesAreRejectedAndTheOldOneStays) {
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  const std::string header = "Term\tEnglish\tSpanish\n";
  const Case cases[] = {
      {"empty", "", "no header"},
      {"unclosed quote", header + "a\t\"open\tb\n", "line 2: a quoted field is not closed"},
      {"stray tab", header + "a\tA\tB\tC\n", "line 2: more cells"},
      {"duplicate", header + "a\tA\tB\na\tA\tB\n", "line 3: the term \"a\" appears twice"},
      {"no term", header + "\tA\tB\n", "line 2: a row has no term"},
      {"header only term", "Term\n", "names no language"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Localization::LoadTable(c.text, &error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
  // No language is set in this test, so the check also relies on English being current after
  // SetUp.
  EXPECT_EQ(Localization::Translate("english only"), "Only English");
}

TEST_F(LocalizationTest, MissingTranslationsAreListed) {
  auto missing = Localization::MissingTranslations();
  auto has = [&](const char* term, const char* lang) {
    return std::find(missing.begin(), missing.end(), std::pair<std::string, std::string>(term, lang)) !=
           missing.end();
  };
  EXPECT_TRUE(has("quoted", "Russian"));
  // Cells that a short row leaves out count as missing, just like empty ones.
  EXPECT_TRUE(has("english only", "Persian"));
  // English is checked like the other languages, though it is the column that Font falls back to.
  EXPECT_TRUE(has("nothing", "English"));
  EXPECT_FALSE(has("quoted", "Turkish"));
  EXPECT_FALSE(has("Level {[num]}", "Arabic"));
}

// The shipped table: loads, has the seven languages, and every term is translated in each of
// them (later work adds terms here; this keeps the table complete).
TEST(LocalizationTable, ShippedTableIsCompleteInAllLanguages) {
  // The root outlives a test, so it is set here instead of relying on what ran before.
  eng::Resources::SetRoot({});
  Localization::Reset();
  ASSERT_TRUE(Localization::LoadDefault());
  auto text = eng::Resources::ReadText("localization/terms");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->substr(0, text->find('\n')),
            "Term\tEnglish\tSpanish\tTurkish\tRussian\tPortuguese\tArabic\tPersian");
  for (const std::string& lang : Localization::KnownLanguages()) {
    ASSERT_TRUE(Localization::SetLanguage(lang)) << lang;
    EXPECT_FALSE(Localization::Font("main_font").empty());
  }
  Localization::SetLanguage("Arabic");
  EXPECT_EQ(Localization::Font("main_font"), "NotoSansArabic-Regular.ttf");
  EXPECT_EQ(Localization::Translate("Level {[num]}", {{"num", "3"}}), "المستوى 3");
  // Every term has a translation in every language column.
  EXPECT_GT(Localization::TermCount(), 10u);
  // ADD_FAILURE does not stop the test, so one run names every gap. The count check above keeps a
  // nearly empty table from passing this loop with nothing to report.
  for (const auto& [term, language] : Localization::MissingTranslations())
    ADD_FAILURE() << "the term \"" << term << "\" has no " << language << " translation";
  Localization::Reset();
}

// The built-in table may be split over several files of the folder, one per area of the game:
// all are read, a term stands in one file only, and every file names the same languages.
TEST(LocalizationTable, TablesOfTheFolderAreReadTogether) {
  namespace fs = std::filesystem;
  const char* base = std::getenv("WF_TEST_TMP");
  fs::path root = fs::path(base ? base : fs::temp_directory_path().string()) / "loc_tables";
  // The folder name is fixed, so files from an interrupted run may still be there; a leftover
  // shop.tsv would make the first load fail.
  fs::remove_all(root);
  fs::create_directories(root / "localization");
  auto write = [&](const char* name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // LoadDefault reads it.
    std::ofstream(root / "localization" / name) << text;
  };
  const std::string header = "Term\tEnglish\tSpanish\n";
  write("terms.tsv", header + "Play\tPlay\tJugar\n");
  write("dialogs.tsv", header + "Quit\tQuit\tSalir\n");
  // Read as a table, this would be a header that names no language and the load would fail, so
  // success shows it was passed over.
  write("notes.txt", "not a table");
  eng::Resources::SetRoot(root);
  Localization::Reset();
  ASSERT_TRUE(Localization::LoadDefault());
  Localization::SetLanguage("Spanish");
  EXPECT_EQ(Localization::Translate("Play"), "Jugar");
  EXPECT_EQ(Localization::Translate("Quit"), "Salir");

  write("shop.tsv", header + "Play\tPlay again\tOtra vez\n");  // the same term twice
  EXPECT_FALSE(Localization::LoadDefault());
  fs::remove(root / "localization" / "shop.tsv");
  // Buy is a new term, so only the header, with Turkish in place of Spanish, can cause the
  // rejection.
  write("shop.tsv", "Term\tEnglish\tTurkish\nBuy\tBuy\tAl\n");  // other languages
  EXPECT_FALSE(Localization::LoadDefault());
  EXPECT_EQ(Localization::Translate("Quit"), "Salir") << "a failed load keeps the old table";
  eng::Resources::SetRoot({});
  Localization::Reset();
  fs::remove_all(root);
}

}  // namespace
