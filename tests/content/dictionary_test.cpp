// The dictionary model: the page made from a definition text, and the built-in English and
// Spanish dictionaries read through the game language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/dictionary.h"
#include "content/languages.h"
#include "engine/services/prefs.h"
#include "engine/services/resources.h"
#include "tests/play_scene/scene_fixture.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGrey = " <color=#00000084>";

struct PageCase {
  const char* name;
  const char* json;
  std::string page;
};

TEST(DictionaryPage, FromDefinitionText) {
  const PageCase cases[] = {
      {"bare sense", R"([["n",["a thing","",[]]]])", std::string("1. (n) a thing") + kGrey + "</color>\n\n"},
      {"example and synonyms", R"([["n",["a dog","the dog barked",["hound","canine"]]]])",
       std::string("1. (n) a dog") + kGrey + "\"the dog barked.\"  Synonyms: hound, canine.</color>\n\n"},
      // An example that ends with its own mark takes no full stop after it.
      {"example with its own mark", R"([["n",["a shade","did you bring an umbrella?",["brolly"]],["an end","it ends.",[]]]])",
       std::string("1. (n) a shade") + kGrey + "\"did you bring an umbrella?\"  Synonyms: brolly.</color>\n\n" +
           "2. (n) an end" + kGrey + "\"it ends.\"</color>\n\n"},
      {"synonyms only", R"([["adj",["quick","",["fast"]]]])",
       std::string("1. (adj) quick") + kGrey + "  Synonyms: fast.</color>\n\n"},
      {"numbering runs on across groups", R"([["n",["d1","",[]]],["v",["d2","",[],"d3","e3",[]]]])",
       std::string("1. (n) d1") + kGrey + "</color>\n\n" + "2. (v) d2" + kGrey + "</color>\n\n" + "3. (v) d3" +
           kGrey + "\"e3.\"</color>\n\n"},
      {"several sense arrays in one group", R"([["n",["d1","",[]],["d2","",[]]]])",
       std::string("1. (n) d1") + kGrey + "</color>\n\n" + "2. (n) d2" + kGrey + "</color>\n\n"},
      // Text that does not have the form: what has it is kept, the rest left out.
      {"label not a string", R"([[1,["d1","",[]]],["v",["d2","",[]]]])",
       std::string("1. (v) d2") + kGrey + "</color>\n\n"},
      {"incomplete last triple", R"([["n",["d1","",[],"d2"]]])",
       std::string("1. (n) d1") + kGrey + "</color>\n\n" + "2. (n) d2" + kGrey + "</color>\n\n"},
      {"synonyms not an array", R"([["n",["d1","ex","syn"]]])",
       std::string("1. (n) d1") + kGrey + "\"ex.\"</color>\n\n"},
      {"definition not a string", R"([["n",[7,"",[],"d2","",[]]]])",
       std::string("1. (n) d2") + kGrey + "</color>\n\n"},
      {"not JSON", "[[\"n\",", ""},
      {"not an array", R"({"n":1})", ""},
      {"nested too deep", "[[[[[[[[[[[[\"n\"]]]]]]]]]]]]", ""},
  };
  for (const PageCase& c : cases) EXPECT_EQ(Game::FormatDefinition(c.json), c.page) << c.name;
}

// The built-in dictionaries, read through the game language as the dialog does.
class BuiltInDictionary : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test: CTest runs the tests of this file side by side.
    data_ = scene_test::TmpRoot() /
            (std::string("help_dictionary_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(data_);
    fs::create_directories(data_);
    eng::Prefs::Open(data_ / "prefs.sqlite");
  }
  void TearDown() override {
    eng::Prefs::Close();
    eng::Resources::SetRoot({});
    Game::dictDef.clear();
    fs::remove_all(data_);
  }
  fs::path data_;
};

TEST_F(BuiltInDictionary, EnglishEntries) {
  LanguageUtils::SetSelectedLanguage("en");
  Game::ReadDefDict();
  ASSERT_TRUE(Game::dictDef.count("en"));
  EXPECT_GT(Game::dictDef["en"]->size(), 5000u);
  // A word with several senses in three groups, numbered on.
  const std::string won = Game::GetWordDefintion("won");
  EXPECT_EQ(won.rfind("1. (n) the basic unit of money in South Korea", 0), 0u) << won;
  EXPECT_NE(won.find("3. (v) be the winner in a contest or competition; be victorious <color=#00000084>\"He won "
                     "the Gold Medal in skating.\"</color>"),
            std::string::npos)
      << won;
  EXPECT_NE(won.find("7. (adj) not subject to defeat"), std::string::npos) << won;
  EXPECT_EQ(Game::GetBaseWord("won"), "won");
  // An inflected word through its head word.
  EXPECT_EQ(Game::GetBaseWord("ties"), "tie");
  EXPECT_EQ(Game::GetBaseWord("women"), "woman");
  EXPECT_NE(Game::GetWordDefintion("women").find("1. (n) an adult female person"), std::string::npos);
  // No entry: the word itself and the message. Case matters.
  EXPECT_EQ(Game::GetBaseWord("qzxv"), "qzxv");
  EXPECT_EQ(Game::GetWordDefintion("qzxv"), Game::kNoDefinition);
  EXPECT_EQ(Game::GetWordDefintion("WON"), Game::kNoDefinition);
}

TEST_F(BuiltInDictionary, SpanishEntries) {
  LanguageUtils::SetSelectedLanguage("es");
  Game::ReadDefDict();
  ASSERT_TRUE(Game::dictDef.count("es"));
  EXPECT_FALSE(Game::dictDef.count("en"));
  EXPECT_EQ(Game::GetWordDefintion("sol"), std::string("1. (traducción al inglés) sun") + kGrey + "</color>\n\n");
  EXPECT_EQ(Game::GetBaseWord("otra"), "otro");
  EXPECT_EQ(Game::GetWordDefintion("won"), Game::kNoDefinition);
}

// Russian's senses are the English words of the reversed English–Russian dictionary; a form
// shows its head word.
TEST_F(BuiltInDictionary, RussianEntries) {
  LanguageUtils::SetSelectedLanguage("ru");
  Game::ReadDefDict();
  ASSERT_TRUE(Game::dictDef.count("ru"));
  EXPECT_EQ(Game::GetWordDefintion("вода"), std::string("1. (перевод на английский) water") + kGrey + "</color>\n\n");
  EXPECT_EQ(Game::GetBaseWord("доме"), "дом");
}

TEST_F(BuiltInDictionary, LanguagesWithoutDictionaryReadNothing) {
  LanguageUtils::SetSelectedLanguage("fa");
  Game::ReadDefDict();
  EXPECT_TRUE(Game::dictDef.empty());
  EXPECT_EQ(Game::GetWordDefintion("دنیا"), Game::kNoDefinition);
  EXPECT_EQ(Game::GetBaseWord("دنیا"), "دنیا");
}

// A dictionary folder of our own: the later of two entries wins; a file that is not a
// dictionary or is missing leaves nothing loaded, and a later call tries again.
TEST_F(BuiltInDictionary, OwnFiles) {
  const fs::path root = data_ / "assets";
  fs::create_directories(root / "game_data");
  eng::Resources::SetRoot(root);
  auto write = [&](const std::string& lang, const std::string& bytes) {
    std::ofstream(root / "game_data" / (lang + "_dict_def"), std::ios::binary) << bytes;
  };
  DataStuff::DictData dict;
  for (const char* def : {R"([["n",["first","",[]]]])", R"([["n",["second","",[]]]])"}) {
    auto* e = dict.add_worddefs();
    e->set_word("cat");
    e->set_baseword("cat");
    e->set_definition(def);
  }
  write("en", dict.SerializeAsString());
  write("pt", "\xff\xff\xff not a dictionary");

  EXPECT_TRUE(Game::ReadDefDict("en"));
  LanguageUtils::SetSelectedLanguage("en");
  EXPECT_EQ(Game::GetWordDefintion("cat"), std::string("1. (n) second") + kGrey + "</color>\n\n");

  EXPECT_FALSE(Game::ReadDefDict("pt"));
  EXPECT_FALSE(Game::ReadDefDict("tr"));  // no file
  EXPECT_TRUE(Game::HasDictionaryFile("en"));
  EXPECT_FALSE(Game::HasDictionaryFile("tr"));
  EXPECT_FALSE(Game::dictDef.count("pt"));
  write("pt", dict.SerializeAsString());
  EXPECT_TRUE(Game::ReadDefDict("pt"));
}

}  // namespace
}  // namespace wf
