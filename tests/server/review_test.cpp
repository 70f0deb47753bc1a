// The operator's review of the words players send: words read as the content builder reads
// the language, decisions and their undo on the command line, the export for the builder, the
// queue in the stats, and word files that are too large or hostile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/proto/GameData.pb.h"
#include "tests/engine_services/test_dir.h"
#include "tools/server/review.h"
#include "tools/server/server.h"

namespace {

namespace fs = std::filesystem;

struct Ran {
  int rc = 0;
  std::string out, err;
};

class ReviewCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = wf_test::TestDir("review-");
    store_ = "sqlite:" + (dir_ / "s.sqlite").string();
  }
  Ran Command(std::vector<std::string> args) {
    args.insert(args.begin(), {"--store", store_, "--root", (dir_ / "root").string()});
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Ran r;
    r.rc = wfs::RunCommand(args);
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    return r;
  }
  std::string AddUser() {
    const std::string id = wfs::NewUserId();
    wfs::OpenStore(store_)->AddUser(id, {"a", "m", "o", "en"}, 1);
    return id;
  }
  void Send(const std::string& user, const std::string& lang, std::vector<std::string> words, std::int64_t at,
            const char* kind = "extra") {
    wfs::Submission s{kind, "a", user, lang, "[..]", 1, words, {}};
    for (const auto& w : words) s.keys.push_back(wfs::WordKey(lang, w));
    wfs::OpenStore(store_)->AddSubmission(s, at);
  }
  std::vector<wfs::WordDecision> InForce() { return wfs::OpenStore(store_)->Decisions(std::nullopt); }
  fs::path Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return dir_ / name;
  }

  fs::path dir_;
  std::string store_;
};

// What the operator types and what players send meet under one key: the letters the
// language's wheel spells the word with, as the content builder reads its lists; the word is
// written out as the language writes it.
TEST(ReviewWords, AreReadAsTheContentBuilderReadsTheLanguage) {
  struct Case {
    const char* lang;
    const char* typed;
    const char* key;      // "" for a word refused
    const char* written;  // or the refusal's reason
  };
  const Case cases[] = {
      // Turkish: dotted and dotless i are two letters, in both cases.
      {"tr", "İNEK", "inek", "inek"},
      {"tr", "ISIK", "ısık", "ısık"},
      {"tr", "ışık", "ışık", "ışık"},
      {"tr", "Işık", "ışık", "ışık"},
      {"tr", "kâr", "kar", "kâr"},
      {"tr", "wifi", "", "cannot be spelled with the letters of Turkish (tr)"},
      // Arabic: the hamza seats of alif fold, harakat and tatweel go; ة and ى stay letters.
      {"ar", "أنت", "انت", "أنت"},
      {"ar", "إلى", "الى", "إلى"},
      {"ar", "كَتَبَ", "كتب", "كتب"},
      {"ar", "كـتـب", "كتب", "كتب"},
      {"ar", "مدرسة", "مدرسة", "مدرسة"},
      // Persian: the Arabic forms of yeh and kaf are Persian's own.
      {"fa", "كتابي", "کتابی", "کتابی"},
      // Spanish: accents and the diaeresis fold as the board writes them; ñ is a letter.
      {"es", "MÁS", "mas", "más"},
      {"es", "pingüino", "pinguino", "pingüino"},
      {"es", "AÑO", "año", "año"},
      {"es", "ano", "ano", "ano"},
      {"ru", "ЁЖИК", "ежик", "ёжик"},
      {"en", "café", "cafe", "café"},
      {"en", "co-op", "", "cannot be spelled with the letters of English (en)"},
      {"ru", "cat", "", "cannot be spelled with the letters of Russian (ru)"},
      {"en", "a", "", "is shorter than 2 letters"},
      {"en", "abcdefghij", "", "is longer than the widest wheel (9 letters)"},
      {"en", "two words", "", "is more than one word (one word a line)"},
      {"en", "caf\xff", "", "is not UTF-8 text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " " + c.typed);
    std::vector<wfs::NamedWord> words;
    std::vector<std::string> errors;
    const bool ok = wfs::ReadNamedWords(c.lang, {c.typed}, "", words, errors);
    if (*c.key) {
      ASSERT_TRUE(ok) << (errors.empty() ? "" : errors[0]);
      ASSERT_EQ(words.size(), 1u);
      EXPECT_EQ(words[0].key, c.key);
      EXPECT_EQ(words[0].written, c.written);
      EXPECT_EQ(wfs::WordKey(c.lang, c.typed), c.key) << "a player's report meets it";
    } else {
      ASSERT_FALSE(ok);
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find(c.written), std::string::npos) << errors[0];
      EXPECT_TRUE(words.empty());
    }
  }
  // Spellings of one word are taken once.
  std::vector<wfs::NamedWord> words;
  std::vector<std::string> errors;
  ASSERT_TRUE(wfs::ReadNamedWords("es", {"más", "MAS", "mas"}, "", words, errors));
  EXPECT_EQ(words.size(), 1u);
}

// The queue ranks words by how many installs sent them; accepting, rejecting and undoing
// move a word out of the queue and back, each decision kept with its time; the export is the
// builder's input; the stats show the queue and the time to publication.
TEST_F(ReviewCommands, DecisionsMoveWordsOutOfTheQueueAndUndoBringsThemBack) {
  const std::string a = AddUser(), b = AddUser(), c = AddUser();
  Send(a, "tr", {"İNEK", "SU"}, 1000);
  Send(b, "tr", {"inek"}, 2000);
  Send(c, "tr", {"INEK", "wifi"}, 3000);  // ınek: the dotless I of Turkish
  Send(a, "tr", {"kâr"}, 4000, "difficult");
  // Served content to compare with: "su" is an answer there.
  DataStuff::GameData served;
  served.set_version(3);
  auto* level = served.add_levels();
  level->set_letters("sukar");
  level->add_answers("su");
  level->add_answers("kar");
  fs::create_directories(dir_ / "root/game_data");
  std::ofstream(dir_ / "root/game_data/tr.txt", std::ios::binary) << served.SerializeAsString();
  wfs::OpenStore(store_)->SetContentVersion("tr", 3);

  Ran r = Command({"review", "--lang", "tr"});
  ASSERT_EQ(r.rc, 0) << r.err;
  const auto inek = r.out.find("tr\tmissing\t2\t2\t1970-01-01\t1970-01-01\t-\tinek\n");
  const auto su = r.out.find("\tanswer\tsu\n");
  ASSERT_NE(inek, std::string::npos) << r.out;
  ASSERT_NE(su, std::string::npos) << r.out;
  EXPECT_LT(inek, su) << "most installs first";
  EXPECT_NE(r.out.find("\tınek\n"), std::string::npos) << "I is ı in Turkish: another word";
  EXPECT_NE(r.out.find("1 reports the alphabet cannot spell left out"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("kâr"), std::string::npos) << "difficult words are listed apart";
  r = Command({"review", "--lang", "tr", "--difficult"});
  EXPECT_NE(r.out.find("\tanswer\tkâr\n"), std::string::npos) << r.out;

  r = Command({"accept", "--lang", "tr", "İnek", "ışık"});
  ASSERT_EQ(r.rc, 0) << r.err;
  EXPECT_NE(r.out.find("tr: 2 missing words accepted (inek, ışık)"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("no player sent ışık"), std::string::npos) << r.out;
  r = Command({"accept", "--lang", "tr", "INEK"});  // ınek, not inek
  ASSERT_EQ(r.rc, 0) << r.err;
  r = Command({"reject", "--lang", "tr", "ınek"});
  ASSERT_EQ(r.rc, 0) << r.err;
  ASSERT_EQ(Command({"accept", "--lang", "tr", "--difficult", "KÂR"}).rc, 0);
  r = Command({"review", "--lang", "tr"});
  EXPECT_EQ(r.out.find("\tinek\n"), std::string::npos) << "decided: out of the queue\n" << r.out;
  EXPECT_NE(r.out.find("1 open, 2 accepted, 1 rejected"), std::string::npos) << r.out;
  r = Command({"review", "--lang", "tr", "--decided"});
  EXPECT_NE(r.out.find("tr\tmissing\trejected\t"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\twaiting\t2\t1970-01-01\tinek\n"), std::string::npos) << r.out;

  // Undo: ınek goes back to accepted, then to the queue; a word without a decision is refused
  // and nothing is undone.
  ASSERT_EQ(Command({"undo", "--lang", "tr", "ınek"}).rc, 0);
  r = Command({"undo", "--lang", "tr", "ınek", "su"});
  EXPECT_EQ(r.rc, 1);
  EXPECT_NE(r.err.find("\"su\": no decision on this missing word of tr"), std::string::npos) << r.err;
  r = Command({"undo", "--lang", "tr", "ınek"});
  ASSERT_EQ(r.rc, 0) << r.err;
  EXPECT_NE(r.out.find("undone, now open"), std::string::npos) << r.out;
  r = Command({"review", "--lang", "tr"});
  EXPECT_NE(r.out.find("\t-\tınek\n"), std::string::npos) << "open again\n" << r.out;

  // The export: one file per language, the builder's format, accepted words only.
  r = Command({"export-decisions", (dir_ / "decisions").string()});
  ASSERT_EQ(r.rc, 0) << r.err;
  std::ifstream in(dir_ / "decisions/tr.tsv");
  std::string line, rows;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') rows += line.substr(0, line.rfind('\t')) + "\n";
  EXPECT_EQ(rows, "kâr\tdifficult\ninek\tmissing\nışık\tmissing\n");
  for (const auto& lang : wfs::GameLanguages()) EXPECT_TRUE(fs::exists(dir_ / "decisions" / (lang + ".tsv"))) << lang;

  // Published: inek is among the content's words now (and kâr in no answer); su stays open.
  DataStuff::GameData next = served;
  next.mutable_levels(0)->clear_answers();
  next.mutable_levels(0)->add_answers("su");
  next.add_extrawords("inek");
  next.add_extrawords("kar");
  fs::create_directories(dir_ / "content/game_data");
  std::ofstream(dir_ / "content/game_data/tr.txt", std::ios::binary) << next.SerializeAsString();
  r = Command({"publish", (dir_ / "content").string()});
  ASSERT_EQ(r.rc, 0) << r.err;
  EXPECT_NE(r.out.find("tr: version 3 -> 4"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("tr: 2 accepted words published in version 4 (kâr, inek), 2 players thanked"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("accepted but not in this content yet: ışık"), std::string::npos) << r.out;
  for (const auto& user : {a, b}) EXPECT_EQ(wfs::OpenStore(store_)->PendingGrants(user), wfs::kThanksDiamonds);
  r = Command({"stats"});
  ASSERT_EQ(r.rc, 0) << r.err;
  EXPECT_NE(r.out.find("tr\tmissing\t2\t2\t0\t1\t"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("(1 words)"), std::string::npos) << r.out;
}

// A word file is bounded and checked before anything is stored; what the terminal would
// take as a command is shown escaped.
TEST_F(ReviewCommands, AHugeOrHostileWordFileIsRefusedAndNothingIsDecided) {
  std::string many;
  for (int i = 0; i < 10001; ++i) {
    many += 'w';
    many += static_cast<char>('a' + i % 26);
    many += "x\n";
  }
  std::string huge(2u << 20, 'a');
  struct Case {
    const char* name;
    std::string path;
    const char* says;
  };
  const Case cases[] = {
      {"huge", Write("huge.txt", huge).string(), "is larger than 1024 KiB"},
      {"long line", Write("long.txt", "cat\n" + std::string(5000, 'b') + "\n").string(), ":2: a line longer than 256"},
      {"many", Write("many.txt", many).string(), "more than 10000 words"},
      {"nul", Write("nul.txt", std::string("cat\nd\0g\n", 8)).string(), ":2: \"d\\x00g\" is not UTF-8 text"},
      {"not utf-8", Write("latin1.txt", "cat\ncaf\xe9\n").string(), ":2: \"caf\\xe9\" is not UTF-8 text"},
      {"escape", Write("esc.txt", "cat\n\x1b]0;owned\x07\x1b[2J\n").string(),
       ":2: \"\\x1b]0;owned\\x07\\x1b[2J\" cannot be spelled"},
      {"a folder", dir_.string(), "is a folder"},
      {"missing", (dir_ / "none.txt").string(), "cannot be read"},
      {"endless", "/dev/zero", "is larger than"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Ran r = Command({"accept", "--lang", "en", "dog", "--file", c.path});
    EXPECT_EQ(r.rc, 1);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("nothing was accepted"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << "no escape code reaches the terminal";
    EXPECT_LT(r.err.size(), 8000u) << "a bounded report";
    EXPECT_TRUE(InForce().empty()) << "nothing decided";
  }
  // A fine file: comments, blank lines, CRLF, spaces around words, repeats.
  Ran r = Command({"accept", "--lang", "en", "--file",
                   Write("fine.txt", "# reviewed 2027-01-02\r\ncat\r\n\r\n  Dog \nCAT\n").string()});
  ASSERT_EQ(r.rc, 0) << r.err;
  EXPECT_EQ(InForce().size(), 2u);
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"accept", "cat"}, {"accept", "--lang", "xx", "cat"}, {"accept", "--lang", "en"},
           {"accept", "--lang", "en", "--bogus", "cat"}, {"review", "--limit", "0"}, {"export-decisions"},
           {"undo", "--lang", "en", "--file"}}) {
    EXPECT_EQ(Command(args).rc, 2) << args[0] << " " << args.back();
  }
}

}  // namespace
