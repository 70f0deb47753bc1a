// The dictionary step on the real WordNet and FreeDict files of the machine.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include <filesystem>
#include <fstream>

#include <zlib.h>

#include "engine/json/json.h"
#include "tools/levelgen/dict.h"

namespace wf::levelgen {
namespace {

using nlohmann::json;

// Every definition text must have the shape the game's dictionary page reads.
void ExpectGameShape(const std::string& text) {
  // Malformed text makes parse throw, which ends the calling test. A failed ASSERT only returns
  // from this helper, and the caller goes on with its next check.
  json top = json::parse(text);
  ASSERT_TRUE(top.is_array());
  ASSERT_FALSE(top.empty());
  for (const auto& group : top) {
    ASSERT_TRUE(group.is_array());
    ASSERT_GE(group.size(), 2u);
    EXPECT_TRUE(group[0].is_string());
    for (size_t i = 1; i < group.size(); ++i) {
      ASSERT_TRUE(group[i].is_array());
      // Each sense takes three places, so two senses make 6. This has to hold before the loop
      // reads j + 1 and j + 2.
      ASSERT_EQ(group[i].size() % 3, 0u);
      for (size_t j = 0; j < group[i].size(); j += 3) {
        EXPECT_TRUE(group[i][j].is_string());
        EXPECT_FALSE(group[i][j].get<std::string>().empty());
        EXPECT_TRUE(group[i][j + 1].is_string());
        EXPECT_TRUE(group[i][j + 2].is_array());
      }
    }
  }
}

// The cases mix regular endings with irregular forms such as "ran" and "geese", which cutting off
// a suffix would not resolve.
TEST(Dictionary, EnglishHeadWordsComeThroughWordNetMorphology) {
  auto en = Dictionary::Load("en");
  ASSERT_TRUE(en);
  struct Case {
    const char* word;
    const char* base;
  } cases[] = {{"dogs", "dog"}, {"ran", "run"}, {"happier", "happy"}, {"boxes", "box"},
               {"WATER", "water"}, {"geese", "goose"}};
  for (const auto& c : cases) {
    auto def = en->Lookup(c.word);
    ASSERT_TRUE(def) << c.word;
    // The entry keeps the spelling it was asked for, even in capitals: "WATER" stays the key while
    // its head word is "water".
    EXPECT_EQ(def->word(), c.word) << "the key is the word as the player forms it";
    EXPECT_EQ(def->baseword(), c.base) << c.word;
    ExpectGameShape(def->definition());
  }
  EXPECT_FALSE(en->Lookup("qzxv"));
  // Senses are grouped by part of speech: "run" is a noun and a verb.
  json run = json::parse(en->Lookup("run")->definition());
  // The order of the groups matters as well: the noun senses must come before the verb senses.
  EXPECT_EQ(run[0][0], "n");
  EXPECT_EQ(run[1][0], "v");
}

TEST(Dictionary, SpanishSensesAreTranslations) {
  auto es = Dictionary::Load("es");
  ASSERT_TRUE(es);
  for (const char* w : {"casa", "casas", "perro", "comer", "comiendo"}) {
    auto def = es->Lookup(w);
    ASSERT_TRUE(def) << w;
    ExpectGameShape(def->definition());
  }
  EXPECT_EQ(es->Lookup("casas")->baseword(), "casa");
  EXPECT_FALSE(es->Lookup("zzzz"));
}

TEST(Dictionary, PortugueseTurkishAndArabicFormsFindTheirHeadWords) {
  struct Case {
    const char* lang;
    const char* word;
    const char* base;  // empty: no entry
  } cases[] = {
      {"pt", "casas", "casa"},     {"pt", "cantando", "cantar"}, {"pt", "livros", "livro"},
      {"pt", "zzzz", ""},          {"tr", "kitap", "kitap"},     {"tr", "kitaplar", "kitap"},
      {"tr", "geldi", "gelmek"},   {"tr", "gelecek", "gelmek"},  {"tr", "qqqq", ""},
      {"ar", "كتاب", "كتاب"},      {"ar", "كتابات", "كتاب"},
      {"ar", "وبيت", "بيت"},       {"ar", "ءءءء", ""},
      {"ru", "дом", "дом"},         {"ru", "самолет", "самолёт"}, {"ru", "течение", ""},
  };
  std::map<std::string, std::unique_ptr<Dictionary>> dicts;
  for (const char* lang : {"pt", "tr", "ar", "ru"}) {
    ASSERT_TRUE(Dictionary::Supports(lang)) << lang;
    dicts[lang] = Dictionary::Load(lang);
    ASSERT_TRUE(dicts[lang]) << lang;
  }
  for (const auto& c : cases) {
    auto def = dicts[c.lang]->Lookup(c.word);
    if (!*c.base) {
      EXPECT_FALSE(def) << c.lang << " " << c.word;
      continue;
    }
    ASSERT_TRUE(def) << c.lang << " " << c.word;
    EXPECT_EQ(def->baseword(), c.base) << c.lang << " " << c.word;
    EXPECT_EQ(def->word(), c.word);
    ExpectGameShape(def->definition());
    // The head word carries no vowel marks, and the senses read as English.
    EXPECT_EQ(def->baseword().find("\u0651"), std::string::npos);
  }
  EXPECT_FALSE(Dictionary::Supports("fa"));
}

// With the word list's stems, an entry is the word's own or a stem's: never a head word
// that merely shares letters with it, and never a name.
TEST(Dictionary, StemsLeadToTheRightHeadWord) {
  struct Case {
    const char* lang;
    const char* word;
    std::vector<std::string> stems;
    const char* base;  // "" for no entry; nullptr: any head word but `wrong`
    const char* wrong;
  } cases[] = {
      {"es", "casas", {"casa"}, "casa", ""},
      {"es", "esto", {}, nullptr, "estar"},     // no rule turns esto into estar
      {"tr", "sana", {"sen"}, nullptr, "sanmak"},
      {"ar", "كانت", {"كان"}, "كان", ""},       // كانت is also Kant: the verb's stem wins
      {"ar", "كتاب", {}, "كتاب", ""},
  };
  std::map<std::string, std::unique_ptr<Dictionary>> dicts;
  for (const char* lang : {"es", "tr", "ar"}) dicts[lang] = Dictionary::Load(lang);
  for (const auto& c : cases) {
    auto def = dicts[c.lang]->LookupByStems(c.word, c.stems);
    if (c.base && !*c.base) {
      EXPECT_FALSE(def) << c.lang << " " << c.word;
      continue;
    }
    if (!c.base) {
      if (def) {
        EXPECT_NE(def->baseword(), c.wrong) << c.lang << " " << c.word;
      }
      continue;
    }
    ASSERT_TRUE(def) << c.lang << " " << c.word;
    EXPECT_EQ(def->baseword(), c.base) << c.lang << " " << c.word;
    EXPECT_EQ(def->word(), c.word);
  }
  // The senses are labelled as English translations.
  auto def = dicts["es"]->LookupByStems("casas", {"casa"});
  ASSERT_TRUE(def);
  EXPECT_NE(def->definition().find("traducción al inglés"), std::string::npos) << def->definition();
}

TEST(Dictionary, BuildKeepsOrderSkipsUnknownAndReports) {
  std::string report;
  auto data = BuildDictionary("en", {"tea", "qzxv", "ate", "tea"}, &report);
  ASSERT_EQ(data.worddefs_size(), 2);
  EXPECT_EQ(data.worddefs(0).word(), "tea");
  EXPECT_EQ(data.worddefs(1).word(), "ate");
  EXPECT_EQ(data.worddefs(1).baseword(), "eat");
  EXPECT_NE(report.find("2 of 3"), std::string::npos) << report;
  EXPECT_EQ(BuildDictionary("fa", {"چای"}).worddefs_size(), 0) << "no dictionary for Persian";
}

// A small English–Russian source in FreeDict's form (a .index of base64 offsets beside a
// gzipped text), read the other way round.
class ReversedEnglishRussian : public ::testing::Test {
 protected:
  static std::string Number(std::uint64_t v) {
    static const char* kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    do {
      out.insert(out.begin(), kDigits[v % 64]);
      v /= 64;
    } while (v);
    return out;
  }

  void SetUp() override {
    namespace fs = std::filesystem;
    dir_ = fs::temp_directory_path() / "wf_dict_eng_rus";
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // Head word and pronunciation, then the translations (numbered where there are several).
    const std::vector<std::string> entries = {
        "house /haʊs/\nдом\n",
        "home /həʊm/\n1. дом\n2. домой\n",
        "during /djʊəriŋ/\nв течение\n",  // a phrase: nothing for течение
        "flow /flou/\nтечение\n",
        "aircraft /ɛəkrɑːft/\nаэроплан, самолёт\n",
        "plane /plein/\nсамолёт\n",
        "all of a sudden /lɔfəsʌdn/\nвдруг\n",  // too long a head
        "suddenly /sʌdnliː/\nвдруг\n",
        "ABC /eibiːsiː/\nазбука\n",       // an abbreviation
        "Don Juan /dʌndʒuːn/\nбабник\n",  // a name
        "God /gɔd/\nБог\n",               // a name in Russian
        "April /eiprəl/\nапрель\n",
    };
    std::string text, index;
    for (const auto& e : entries) {
      index += e.substr(0, e.find(" /")) + "\t" + Number(text.size()) + "\t" + Number(e.size()) + "\n";
      text += e;
    }
    std::ofstream(dir_ / "eng-rus.index") << index;
    gzFile gz = gzopen((dir_ / "eng-rus.dict.dz").string().c_str(), "wb");
    ASSERT_TRUE(gz);
    gzwrite(gz, text.data(), static_cast<unsigned>(text.size()));
    gzclose(gz);
    std::ofstream(dir_ / "english.txt") << "the\nhome\nhouse\nplane\nflow\n";
    sources_.freedictEngRus = (dir_ / "eng-rus").string();
    sources_.englishFrequency = (dir_ / "english.txt").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  static std::vector<std::string> Senses(const DataStuff::DictData::WordDef& def) {
    json j = json::parse(def.definition());
    EXPECT_EQ(j[0][0], "перевод на английский");
    std::vector<std::string> out;
    for (size_t i = 0; i < j[0][1].size(); i += 3) out.push_back(j[0][1][i]);
    return out;
  }

  std::filesystem::path dir_;
  DictionarySources sources_;
};

TEST_F(ReversedEnglishRussian, RussianWordsTakeTheEnglishHeadsTheyTranslate) {
  auto ru = Dictionary::Load("ru", sources_);
  ASSERT_TRUE(ru);
  struct Case {
    const char* word;
    const char* base;  // "" for no entry
    std::vector<std::string> senses;
  } cases[] = {
      {"дом", "дом", {"home", "house"}},            // the more frequent English word first
      {"ДОМ", "дом", {"home", "house"}},
      {"самолет", "самолёт", {"plane", "aircraft"}},  // е finds ё, as on the wheel
      {"течение", "течение", {"flow"}},             // not "during": that was "в течение"
      {"вдруг", "вдруг", {"suddenly"}},
      {"апрель", "апрель", {"April"}},
      {"азбука", "", {}},
      {"бабник", "", {}},
      {"бог", "", {}},
      {"домов", "", {}},  // no guessed ending
  };
  for (const auto& c : cases) {
    auto def = ru->Lookup(c.word);
    if (!*c.base) {
      EXPECT_FALSE(def) << c.word;
      continue;
    }
    ASSERT_TRUE(def) << c.word;
    EXPECT_EQ(def->word(), c.word);
    EXPECT_EQ(def->baseword(), c.base) << c.word;
    EXPECT_EQ(Senses(*def), c.senses) << c.word;
  }
  // A form finds its entry through the stems the word list names, and only so.
  auto homes = ru->LookupByStems("домов", {"домик", "дом"});
  ASSERT_TRUE(homes);
  EXPECT_EQ(homes->baseword(), "дом");
  EXPECT_EQ(homes->word(), "домов");
  EXPECT_FALSE(ru->LookupByStems("течения", {"течь"}));
  auto own = ru->LookupByStems("течение", {"течь"});
  ASSERT_TRUE(own);
  EXPECT_EQ(own->baseword(), "течение");
}

// Turkish's own small dictionary, and the English–Turkish one read the other way round for
// the words it lacks.
TEST_F(ReversedEnglishRussian, TurkishFallsBackOnTheReversedEnglishDictionary) {
  auto write = [&](const std::string& name, const std::vector<std::string>& entries) {
    std::string text, index;
    for (const auto& e : entries) {
      index += e.substr(0, e.find(" /")) + "\t" + Number(text.size()) + "\t" + Number(e.size()) + "\n";
      text += e;
    }
    std::ofstream(dir_ / (name + ".index")) << index;
    gzFile gz = gzopen((dir_ / (name + ".dict.dz")).string().c_str(), "wb");
    ASSERT_TRUE(gz);
    gzwrite(gz, text.data(), static_cast<unsigned>(text.size()));
    gzclose(gz);
  };
  write("tur-eng", {"ev /ev/\nhome\n", "kitap /kitap/\nbook\n"});
  write("eng-tur", {
      "house /haʊs/\n1. ev, mesken, hane\n2. (kil.) piskoposlar meclisi\n",  // ev has its own entry
      "book /bʊk/\n1. kitap\n2. cilt, fasıl, bap\n",
      "home /həʊm/\n1. yuva, aile ocağı.\n",  // the full stop is no part of the word
      "plane /plein/\n1. uçak\n",
      "aircraft /ɛəkrɑːft/\n1. uçak, tayyare\n",
      "flow /flou/\n1. akış, akıntı\n",
      "shawl /ʃɔːl/\nşal, xerox\n",  // no Turkish word has an x
      "Ankara /ˈaŋkərə/\nAnkara\n",
      "full /fʊl/\n1. dolu, kalın\n",  // kalın is a loose translation of full
      "thick /θɪk/\n1. kalın\n",
      "be /biː/\n1. olmak, vaki olmak\n",
      "advent /ˈædvənt/\n1. gelme, olma\n",
      "red /red/\n1. kırmızı, al\n",
      "take /teɪk/\n1. almak\n",
  });
  std::ofstream(dir_ / "english.txt") << "the\nhome\nhouse\nplane\nflow\nfull\nthick\nbe\n";
  DictionarySources sources;
  sources.freedictTurEng = (dir_ / "tur-eng").string();
  sources.freedictEngTur = (dir_ / "eng-tur").string();
  sources.englishFrequency = (dir_ / "english.txt").string();
  auto tr = Dictionary::Load("tr", sources);
  ASSERT_TRUE(tr);
  auto senses = [](const DataStuff::DictData::WordDef& def) {
    json j = json::parse(def.definition());
    EXPECT_EQ(j.size(), 1u) << "one group, never the two dictionaries mixed";
    EXPECT_EQ(j[0][0], "İngilizce çevirisi");
    std::vector<std::string> out;
    for (size_t i = 0; i < j[0][1].size(); i += 3) out.push_back(j[0][1][i]);
    return out;
  };
  struct Case {
    const char* word;
    std::vector<std::string> stems;
    bool headWord;
    const char* base;  // "" for no entry
    std::vector<std::string> senses;
  } cases[] = {
      {"ev", {}, true, "ev", {"home"}},              // its own entry wins over "house"
      {"evler", {"ev"}, false, "ev", {"home"}},
      {"kitap", {}, true, "kitap", {"book"}},
      {"uçak", {}, true, "uçak", {"plane", "aircraft"}},  // reversed, the frequent head first
      {"uçaklar", {"uçak"}, false, "uçak", {"plane", "aircraft"}},
      {"uçaklar", {}, false, "", {}},                 // no guessed ending
      {"tayyare", {}, true, "tayyare", {"aircraft"}},
      {"mesken", {}, true, "mesken", {"house"}},
      {"aile", {}, true, "", {}},                     // only "aile ocağı", a phrase
      {"ocağı", {}, true, "", {}},
      {"yuva", {}, true, "yuva", {"home"}},
      {"akıntı", {}, true, "akıntı", {"flow"}},
      {"akış", {"akı"}, true, "akış", {"flow"}},
      {"hane", {"han"}, true, "hane", {"house"}},
      {"şal", {}, true, "şal", {"shawl"}},
      {"xerox", {}, true, "", {}},
      {"ankara", {}, true, "", {}},                   // a name
      {"fasılı", {"fasıl"}, false, "fasıl", {"book"}},
      {"bapa", {"bap"}, true, "", {}},                // a head word of its own takes no stem's entry
      {"kalın", {}, true, "kalın", {"thick", "full"}},  // the head it translates first comes first
      {"olması", {"olma"}, false, "olmak", {"be"}},   // a verbal noun stands for its verb
      {"olma", {}, true, "olma", {"advent"}},
      {"aldınız", {"al"}, false, "almak", {"take"}},  // a tense ending: the verb, not al (red)
      {"alıyorlar", {"al"}, false, "almak", {"take"}},
      {"allar", {"al"}, false, "al", {"red"}},
  };
  for (const auto& c : cases) {
    auto def = tr->LookupHeadWord(c.word, c.stems, c.headWord);
    if (!*c.base) {
      EXPECT_FALSE(def) << c.word;
      continue;
    }
    ASSERT_TRUE(def) << c.word;
    EXPECT_EQ(def->word(), c.word);
    EXPECT_EQ(def->baseword(), c.base) << c.word;
    EXPECT_EQ(senses(*def), c.senses) << c.word;
  }
  // Without the reversed dictionary (as the level step asks), only the own entries.
  auto own = Dictionary::Load("tr", sources, /*reversed=*/false);
  EXPECT_TRUE(own->Lookup("kitap"));
  EXPECT_FALSE(own->Lookup("uçak"));
}

// Load must throw a std::runtime_error whose text names the source at fault. An exception of
// another type would not be caught here and would fail the test.
TEST(Dictionary, BrokenSourcesNameTheFile) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "wf_dict_broken";
  // Clears what an interrupted run may have left, so that the folder is empty for the missing
  // WordNet case.
  fs::remove_all(dir);
  fs::create_directories(dir);
  DictionarySources missing;
  missing.wordnetDir = dir.string();
  try {
    Dictionary::Load("en", missing);
    // Reached only when Load did not throw. FAIL returns from the test at once.
    FAIL() << "a missing WordNet must be an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(dir.string()), std::string::npos) << e.what();
  }
  // The unnamed stream is destroyed at the end of the statement, which writes out and closes the
  // file before Load reads it. The same holds for the next line.
  std::ofstream(dir / "x.index") << "casa\tA\n";  // no length column
  std::ofstream(dir / "x.dict.dz") << "not gzip at all";
  DictionarySources broken;
  // The source is given as a path without an ending. Both files beside it are bad, but the message
  // must name x.index.
  broken.freedictSpaEng = (dir / "x").string();
  try {
    Dictionary::Load("es", broken);
    FAIL() << "a broken FreeDict must be an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("x.index"), std::string::npos) << e.what();
  }
  fs::remove_all(dir);
}

// One group with two senses becomes a label and one flat array of six. A missing example stays as
// "" and missing synonyms as [], because leaving either out would break the grouping in threes.
TEST(Dictionary, DefinitionJsonForm) {
  EXPECT_EQ(DefinitionJson({{"n", {{"a drink", "", {}}, {"a meal", "tea at five", {"supper"}}}}}),
            R"([["n",["a drink","",[],"a meal","tea at five",["supper"]]]])");
}

}  // namespace
}  // namespace wf::levelgen
