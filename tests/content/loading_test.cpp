// Reading the content (built-in or downloaded), the extra-word set, the repair, the versions
// and the start of the process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "content/game_init.h"
#include "content/level_check.h"
#include "content/languages.h"
#include "content/level_state.h"
#include "content/progress.h"
#include "content/player_prefs.h"
#include "content_env.h"
#include "engine/core/log.h"
#include "engine/services/settings.h"

namespace wf {
namespace {

using testing::ContentEnv;
using testing::MakeContent;
using testing::Shape;
using testing::ShapeOf;

// The persisted names flatten the server path into one file name by turning each slash into an
// underscore, so countries/x/finals/y.jpg needs no folders of its own. The three game data names
// differ on purpose: the resource has no extension, the server file has one, and the persisted
// copy has both the underscore and the extension.
TEST(FileNames, BuiltFromLanguageAndUrl) {
  EXPECT_EQ(Game::GetResourceGameDataFileName("en"), "game_data/en");
  EXPECT_EQ(Game::GetPersistantGameDataFileName("en"), "game_data_en.txt");
  EXPECT_EQ(Game::GetServerGameDataFileName("en"), "game_data/en.txt");
  EXPECT_EQ(Game::GetPersistantBGFileName("countries/x/finals/y.jpg"), "countries_x_finals_y.jpg");
  EXPECT_EQ(Game::GetPersistantThumbnailFileName("countries/x/finals/y.jpg"),
            "thumbnails_countries_x_finals_y.jpg");
  EXPECT_EQ(Game::GetPersistantThumbnailFileName("a/b.jpg"), "thumbnails_a_b.jpg");
}

// In a Shape the outer list holds the countries and each inner number is the count of levels a
// landmark claims. The field levels is how many levels the content really holds, and it may be
// more or less than the sum of the claims.
struct RepairCase {
  const char* name;
  Shape shape;
  int levels;
  Shape keptShape;
  int keptLevels;
};

// No ContentEnv here: the repair works on the message handed to it, so these cases need neither
// files nor stored versions.
class Repair : public ::testing::TestWithParam<RepairCase> {};

// Landmarks claim levels from the front, in order, and the first one that cannot be filled ends
// the content. For SixtyLevels, 25 + 25 = 50 fits in 60, but 50 + 20 = 70 does not, so the third
// landmark goes and levels 51 to 60 go with it.
TEST_P(Repair, KeepsOnlyCompleteLandmarks) {
  const RepairCase& c = GetParam();
  DataStuff::GameData data = MakeContent(c.shape, c.levels);
  Game::FixGameData(data);
  EXPECT_EQ(ShapeOf(data), c.keptShape);
  EXPECT_EQ(data.levels_size(), c.keptLevels);
}

// An empty landmark claims nothing, so in {10, 0}, {10} with 10 levels it stays, while the next
// country would need 20 and goes. An empty country stays only when a kept country follows it. Two
// counts guard the arithmetic: -5 must not lower the running total and let the later 10 in, and 10
// + 2147483647 is beyond a 32-bit int, so the sum must not wrap to something that seems to fit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Repair,
    ::testing::Values(
        RepairCase{"SixtyLevels", {{25, 25, 20}}, 60, {{25, 25}}, 50},
        RepairCase{"SixtyLevelsOverCountries", {{25}, {25, 20}, {5}}, 60, {{25}, {25}}, 50},
        RepairCase{"CountryEndsWhereLevelsEnd", {{10, 10}, {10}, {5, 5}}, 20, {{10, 10}}, 20},
        RepairCase{"TrailingEmptyLandmarkStays", {{10, 0}, {10}}, 10, {{10, 0}}, 10},
        RepairCase{"EmptyCountryInTheMiddleStays", {{10}, {}, {10}}, 25, {{10}, {}, {10}}, 20},
        RepairCase{"TrailingEmptyCountryGoes", {{10}, {}}, 10, {{10}}, 10},
        RepairCase{"EmptyLandmarkHoldsNoLevel", {{0, 10}}, 10, {{0, 10}}, 10},
        RepairCase{"AllComplete", {{3, 4}, {5}}, 12, {{3, 4}, {5}}, 12},
        RepairCase{"NoCompleteLandmark", {{30}}, 20, {}, 0},
        RepairCase{"NoLevels", {{5}}, 0, {}, 0},
        RepairCase{"NoCountries", {}, 10, {}, 0},
        RepairCase{"NegativeCountStops", {{10, -5, 10}}, 30, {{10}}, 10},
        RepairCase{"HugeCountStops", {{10, 2147483647}}, 30, {{10}}, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// The fixture gives each test a directory, Dir(), with the built-in files under assets/game_data
// and the downloaded copies under data. WriteBuiltIn and WriteDownloaded only place the files;
// which one is read also depends on the version numbers, which the tests set separately.
class Loading : public ContentEnv {};

// With no local version recorded yet, the downloaded 9 is not considered, although its file and
// number are both there. Reading the built-in file records its version 3 for English alone, and
// that is what lets the second read compare 9 with 3.
TEST_F(Loading, FirstReadUsesBuiltInAndRecordsItsVersion) {
  WriteBuiltIn(MakeContent({{60, 60}}, 120, 3));
  WriteDownloaded(MakeContent({{60, 60}}, 120, 9).SerializeAsString());
  Game::SetDownloadedGameDataVersion(9, "en");
  eng::log::Capture log;
  Game::ReadGameData();
  EXPECT_TRUE(log.Contains("using local version of data"));
  EXPECT_EQ(Game::GetGameDataVersion(), 3);
  EXPECT_EQ(Game::GetLocalGameDataVersion("en"), 3);
  EXPECT_EQ(Game::GetLocalGameDataVersion("es"), 0);

  // The second read prefers the newer downloaded copy.
  log.Clear();
  Game::ReadGameData();
  EXPECT_TRUE(log.Contains("using downloaded game data :9")) << log.Text();
  // This holds only because the log was cleared before the second read; the line from the first
  // read would still be found otherwise.
  EXPECT_FALSE(log.Contains("using local version of data"));
  EXPECT_EQ(Game::GetGameDataVersion(), 9);
}

// The downloaded copy wins only when a local version is recorded and the downloaded number is
// strictly greater. So 3 against 5 picks the download, a tie at 5 stays with the built-in file,
// and 0 against 5 does too, because the built-in version is not known yet.
TEST_F(Loading, ChoiceOfFileFollowsTheVersions) {
  struct Case {
    int local, downloaded;
    bool useDownloaded;
  };
  for (const Case& c : {Case{0, 5, false}, Case{3, 5, true}, Case{5, 5, false}, Case{6, 5, false},
                        Case{3, 0, false}}) {
    Game::SetLocalGameDataVersion(c.local, "en");
    Game::SetDownloadedGameDataVersion(c.downloaded, "en");
    EXPECT_EQ(Game::ShouldUseDownloadedGameData(), c.useDownloaded) << c.local << " " << c.downloaded;
  }
  // Other languages keep their own numbers.
  Game::SetLocalGameDataVersion(3, "en");
  Game::SetDownloadedGameDataVersion(5, "en");
  Game::SetContentLanguageOverride("tr");
  // Turkish has no numbers set here, so the English pair 3 and 5, which would choose the download,
  // must not leak into the answer.
  EXPECT_FALSE(Game::ShouldUseDownloadedGameData());
}

// A downloaded copy with one level the board would refuse, or one the player could never
// finish, is passed over whole, with a log line naming that level (before, it was preferred and
// the player sat on an empty board, or on a level whose last answer could not be formed).
TEST_F(Loading, ADownloadedCopyWithOneBadLevelIsPassedOver) {
  // Each case changes one sound level through spoil; why is a piece of the reason expected both in
  // the log and in the stored refusal.
  struct Case {
    const char* name;
    std::function<void(DataStuff::GameData_Level&)> spoil;
    const char* why;
  };
  // The level being spoilt has the wheel "abc" and the single answer "abc", which starts at cell
  // 0,0 and runs along x on a 3x1 grid. Moving it to x = 1 puts its letters in cells 1, 2 and 3,
  // and cell 3 is off the grid; setting dx to 0 leaves it with no direction at all.
  const Case cases[] = {
      {"a grid of 10^9", [](auto& l) { l.set_numx(1000000000), l.set_numy(1); }, "too large to show"},
      {"a grid of 21 a side", [](auto& l) { l.set_numx(21), l.set_numy(1); }, "too large to show"},
      {"a letter outside the grid", [](auto& l) { l.mutable_positions(0)->set_posx(1); }, "outside the 3x1 grid"},
      {"crossings that disagree",
       [](auto& l) {
         // "xbc" starts in the same cell as "abc", so that cell would have to show both x and a.
         // The wheel has no x either, yet the reason expected is the clash on the board.
         l.add_answers("xbc");
         auto* p = l.add_positions();
         p->set_posx(0), p->set_posy(0), p->set_dx(1), p->set_dy(0);
       },
       "answers disagree"},
      {"no answers", [](auto& l) { l.clear_answers(), l.clear_positions(); }, "has no answers"},
      {"empty letters", [](auto& l) { l.set_letters(""); }, "no letters on its wheel"},
      {"standing answer", [](auto& l) { l.mutable_positions(0)->set_dx(0); }, "is not a crossword"},
      // Laid out, but never finished: an answer the wheel cannot spell, or one found twice.
      {"a letter missing from the wheel", [](auto& l) { l.set_answers(0, "abd"); }, "needs \"d\""},
      {"an answer in capitals", [](auto& l) { l.set_answers(0, "ABC"); }, "needs \"A\""},
      {"a letter needed more often than the wheel has it", [](auto& l) { l.set_answers(0, "aba"); },
       "needs \"a\" more often than the wheel \"abc\" has it"},
      {"the same answer twice",
       [](auto& l) {
         // Laid exactly over the first answer, the second one agrees with it in every cell and can
         // be spelt from the wheel, so only the rule against repeated answers can catch it.
         l.add_answers("abc");
         *l.add_positions() = l.positions(0);
       },
       "stands twice"},
      {"a wheel of 100 letters", [](auto& l) { l.set_letters("abc" + std::string(97, 'x')); },
       "100 letters on its wheel"},
  };
  WriteBuiltIn(MakeContent({{50, 50}}, 100, 2));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case keeps the damage to one level; the other 99 stay playable.
    DataStuff::GameData copy = MakeContent({{100}}, 100, 8);
    // Index 41 counts from zero, while the log counts levels from one and so names level 42.
    c.spoil(*copy.mutable_levels(41));
    WriteDownloaded(copy.SerializeAsString());
    // Both numbers are set again in each round. The refusal before has put the downloaded version
    // back to 0, and without a nonzero local version the copy would not be opened at all.
    Game::SetLocalGameDataVersion(2, "en");
    Game::SetDownloadedGameDataVersion(8, "en");
    eng::log::Capture log;
    Game::ReadGameData();
    EXPECT_EQ(Game::GetGameDataVersion(), 2);
    EXPECT_TRUE(log.Contains("downloaded game data passed over: level 42")) << log.Text();
    EXPECT_TRUE(log.Contains(c.why)) << log.Text();
    // Remembered as refused (the content check does not fetch it again) and not read again.
    EXPECT_EQ(Game::GetRefusedGameDataVersion("en"), 8);
    EXPECT_NE(Game::GetRefusedGameDataReason("en").find(c.why), std::string::npos) << Game::GetRefusedGameDataReason("en");
    // Zero is not greater than the local version 2, so the next read goes straight to the built-in
    // file.
    EXPECT_EQ(Game::GetDownloadedGameDataVersion("en"), 0);
  }
  // The same copy unspoilt, downloaded as a new version, is used.
  WriteDownloaded(MakeContent({{100}}, 100, 9).SerializeAsString());
  Game::SetDownloadedGameDataVersion(9, "en");
  Game::ReadGameData();
  EXPECT_EQ(Game::GetGameDataVersion(), 9);
  EXPECT_EQ(Game::GetRefusedGameDataVersion("en"), 8) << "the refusal stays with its version";
  // An update of the application forgets the refusal, as it forgets the downloads.
  Game::SetApplicationVersionOverride("2.0-test");
  Game::FirstTimeDownloadOrUpdate();
  Game::SetApplicationVersionOverride("");
  EXPECT_EQ(Game::GetRefusedGameDataVersion("en"), 0);
  WriteDownloaded(MakeContent({{100}}, 100, 8).SerializeAsString());
  Game::SetDownloadedGameDataVersion(8, "en");
  Game::ReadGameData();
  // Version 8 was refused above and is accepted now. It also shows that the update kept the local
  // version: had that gone back to 0, the built-in file would have been chosen.
  EXPECT_EQ(Game::GetGameDataVersion(), 8);
}

// The cap on the board's grid holds every level the content builder makes, in every language.
TEST(RealContentGrid, EveryBuiltInLevelFitsTheBoard) {
  // The real content lies outside the test's own directory, so the test is skipped unless the
  // environment says where it is.
  const char* assets = std::getenv("WF_ASSETS");
  if (!assets) GTEST_SKIP() << "WF_ASSETS is not set";
  for (const char* lang : {"en", "es", "tr", "ru", "pt", "ar", "fa"}) {
    SCOPED_TRACE(lang);
    // The content is a serialized message, so it is opened as binary; translating line ends would
    // change its bytes on some platforms.
    std::ifstream in(std::filesystem::path(assets) / "game_data" / lang, std::ios::binary);
    ASSERT_TRUE(in);
    DataStuff::GameData data;
    ASSERT_TRUE(data.ParseFromIstream(&in));
    // An empty file parses as a valid message without levels, and the check below would then pass
    // with nothing to look at.
    ASSERT_GT(data.levels_size(), 0);
    EXPECT_EQ(FirstUnplayableLevel(data), "");
  }
}

// Reading a built-in file of version 0 records 0 as the local version, which keeps the download
// out of the choice. The loop reads twice because the second read is the one that would switch to
// version 7 if anything else had been recorded.
TEST_F(Loading, BuiltInWithoutVersionIsAlwaysUsed) {
  WriteBuiltIn(MakeContent({{100}}, 100, 0));
  WriteDownloaded(MakeContent({{100}}, 100, 7).SerializeAsString());
  Game::SetDownloadedGameDataVersion(7, "en");
  for (int read = 0; read < 2; ++read) {
    Game::ReadGameData();
    EXPECT_EQ(Game::GetGameDataVersion(), 0);
  }
}

TEST_F(Loading, UnusableDownloadedCopyIsPassedOver) {
  DataStuff::GameData good = MakeContent({{100}}, 100, 8);
  // A case with write false leaves no file on disk, although the downloaded version still claims
  // there is one.
  struct Case {
    const char* name;
    std::string bytes;
    bool write;
    std::int64_t sizeLimit = 0;  // "limits.content_file_bytes", 0: as shipped
  };
  const std::string serial = good.SerializeAsString();
  // One byte less than the copy's size, so the copy is over the limit by exactly one byte.
  const auto tooBig = static_cast<std::int64_t>(serial.size()) - 1;
  // The copy of 99 levels is complete in itself and still refused, whereas one of 100 is accepted
  // at the end of the test. The copy of 120 levels has enough of them, but its only landmark needs
  // 150, so the repair would leave nothing.
  const Case cases[] = {
      {"missing", "", false},  // not refused: it is downloaded again
      {"garbage", "\xff\xff\xff\xff not a message", true},
      {"truncated", serial.substr(0, serial.size() / 2), true},
      {"too few levels", MakeContent({{99}}, 99, 8).SerializeAsString(), true},
      {"no complete landmark", MakeContent({{150}}, 120, 8).SerializeAsString(), true},
      {"one byte over the size limit", serial, true, tooBig},
      // 3 MB of empty extra words: refused from its bytes, before the parse takes 40 MB for it.
      {"more entries than the memory allows", [] {
         std::string bytes;
         // The loop runs to the maximum inclusive, which makes one entry too many. The literal is
         // split before the a because a hexadecimal escape takes in every hex digit that follows
         // it.
         for (std::int64_t i = 0; i <= Game::kMaxContentEntries; ++i) bytes += std::string("\x12\x01" "a", 3);
         return bytes;
       }(), true},
  };
  WriteBuiltIn(MakeContent({{50, 50}}, 100, 2));
  for (const Case& c : cases) {
    // Clears away the copy of an earlier case, so that a case which writes no file really finds
    // none.
    std::filesystem::remove(Dir() / "data" / Game::GetPersistantGameDataFileName("en"));
    if (c.write) WriteDownloaded(c.bytes);
    Game::SetLocalGameDataVersion(2, "en");
    Game::SetDownloadedGameDataVersion(8, "en");
    if (c.sizeLimit) eng::Settings::Set("limits.content_file_bytes", c.sizeLimit);
    eng::log::Capture log;
    Game::ReadGameData();
    // Reset before the checks, so that the tiny limit of one case cannot refuse the copy of the
    // next for the wrong reason.
    eng::Settings::Set("limits.content_file_bytes", nullptr);
    EXPECT_EQ(Game::GetGameDataVersion(), 2) << c.name;
    EXPECT_TRUE(log.Contains("using local version of data")) << c.name;
    EXPECT_FALSE(log.Contains("using downloaded game data")) << c.name;
    EXPECT_EQ(Game::GetTotalLevelsOrdinal(), 100) << c.name;
    EXPECT_EQ(log.Contains("more than the limit"), c.sizeLimit != 0) << c.name;
    EXPECT_EQ(log.Contains("more than the memory allows"), std::string(c.name).starts_with("more entries")) << c.name;
    // Every copy that was there is refused with its reason in the log; none is read again.
    EXPECT_TRUE(log.Contains("downloaded game data passed over: ") == c.write) << c.name << "\n" << log.Text();
    // A missing file is not a refusal: version 8 itself may be fine, and remembering it as refused
    // would stop it from being fetched again.
    EXPECT_EQ(Game::GetRefusedGameDataVersion("en"), c.write ? 8 : 0) << c.name;
    EXPECT_EQ(Game::GetDownloadedGameDataVersion("en"), 0) << c.name;
    // Without this, a case that failed to record its refusal would still find the 8 left by the
    // case before it and pass.
    CPlayerPrefs::DeleteKey("RefusedGameDataVersion_en");
  }
  // At exactly the limit the copy is used.
  WriteDownloaded(serial);
  Game::SetDownloadedGameDataVersion(8, "en");
  // The limit is inclusive: a copy of exactly this many bytes is read, while one byte more was
  // refused above.
  eng::Settings::Set("limits.content_file_bytes", static_cast<std::int64_t>(serial.size()));
  Game::ReadGameData();
  eng::Settings::Set("limits.content_file_bytes", nullptr);
  EXPECT_EQ(Game::GetGameDataVersion(), 8);
}

// The landmark holds two levels and the content three, so the repair drops the third. Its answer
// "ba" must be collected before that happens, or a word the player can form would no longer count
// as an extra word.
TEST_F(Loading, ExtraWordsTakeAnswersOfDroppedLevels) {
  DataStuff::GameData data = MakeContent({{2}}, 3);
  data.add_extrawords("cab");
  data.add_extrawords("x");
  data.mutable_levels(2)->set_answers(0, "ba");  // level 3 is dropped by the repair
  WriteBuiltIn(data);
  Game::ReadGameData();
  EXPECT_EQ(Game::GetTotalLevelsOrdinal(), 2);
  EXPECT_TRUE(Game::extraWords.Contains(u"ba"));
  EXPECT_TRUE(Game::extraWords.Contains(u"abc"));
  EXPECT_TRUE(Game::extraWords.Contains(u"cab"));
  EXPECT_TRUE(Game::extraWords.Contains(u"x"));
  // Of the words in the set, level 1 gets those its wheel "abc" can form, without its own answer.
  // "ba" and "cab" qualify, "x" is not on the wheel, and "abc" is the answer.
  EXPECT_EQ(Game::GetLevelAt(1).extraWords, (std::vector<std::u16string>{u"ba", u"cab"}));
}

TEST_F(Loading, UpdateOfTheApplicationForgetsDownloads) {
  // Versions are stored for each language, so all seven are given a number to show that the update
  // clears every one and not just that of the current language.
  for (std::string_view code : {"en", "es", "tr", "ru", "pt", "ar", "fa"})
    Game::SetDownloadedGameDataVersion(5, code);
  Game::SetApplicationVersionOverride("1.0");
  {  // First installation: the stored version is empty.
    eng::log::Capture log;
    Game::FirstTimeDownloadOrUpdate();
    EXPECT_TRUE(log.Contains("new version of the game,removing downloaded files"));
  }
  for (std::string_view code : {"en", "es", "tr", "ru", "pt", "ar", "fa"})
    EXPECT_EQ(Game::GetDownloadedGameDataVersion(code), 0) << code;
  EXPECT_EQ(CPlayerPrefs::GetString(PrefKeys::SAVED_VERSION_STR, ""), "1.0");

  // Set after the first start has stored "1.0", so the next start sees the same version and has to
  // leave this number alone.
  Game::SetDownloadedGameDataVersion(6, "ru");
  {  // Same version: nothing happens.
    eng::log::Capture log;
    Game::FirstTimeDownloadOrUpdate();
    EXPECT_FALSE(log.Contains("new version of the game"));
    EXPECT_EQ(Game::GetDownloadedGameDataVersion("ru"), 6);
  }
  Game::SetApplicationVersionOverride("1.1");
  Game::FirstTimeDownloadOrUpdate();
  EXPECT_EQ(Game::GetDownloadedGameDataVersion("ru"), 0);
  // Storing the new version is what ends the update; if it were not stored, each later start would
  // forget the downloads again.
  EXPECT_EQ(CPlayerPrefs::GetString(PrefKeys::SAVED_VERSION_STR, ""), "1.1");
}

// The update clears the number and leaves the file. The old copy claims version 9 against the
// built-in 2 and would win if its number were still recorded.
TEST_F(Loading, AfterAnUpdateTheBuiltInFileIsUsedThoughOldDownloadsRemain) {
  WriteBuiltIn(MakeContent({{100}}, 100, 2));
  WriteDownloaded(MakeContent({{100}}, 100, 9).SerializeAsString());
  Game::SetLocalGameDataVersion(2, "en");
  Game::SetDownloadedGameDataVersion(9, "en");
  Game::SetApplicationVersionOverride("2.0");
  Game::FirstTimeDownloadOrUpdate();
  Game::ReadGameData();
  EXPECT_EQ(Game::GetGameDataVersion(), 2);
  // Proves that the copy was passed over because of its cleared version, not because it had been
  // deleted.
  EXPECT_TRUE(std::filesystem::exists(Dir() / "data" / "game_data_en.txt"));
}

// A bad download can fall back on the built-in file, but nothing stands behind the built-in file
// itself, so starting with a bad one throws a ContentError that names the file and the reason.
TEST_F(Loading, UnusableBuiltInContentStopsWithItsFileName) {
  struct Case {
    const char* name;
    // No value means no file at all, while an empty string means a file of zero bytes. The latter
    // parses as a valid message with no content, which is why it is reported for its landmarks and
    // not as invalid.
    std::optional<std::string> bytes;
    const char* says;
  };
  const Case cases[] = {
      {"missing", std::nullopt, "is missing"},
      {"garbage", std::string("\x0a\xff\xff\xff\xff\x0f", 6), "is not a valid GameData"},
      {"no complete landmark", MakeContent({{30}}, 29).SerializeAsString(), "does not hold one complete landmark"},
      {"empty", std::string(), "does not hold one complete landmark"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(Dir() / "assets" / "game_data" / "en");
    if (c.bytes) testing::WriteBytes(Dir() / "assets" / "game_data" / "en", *c.bytes);
    try {
      Game::Init();
      // Reached only when Init returns normally. An exception of another type is not caught below
      // and fails the test as well.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const ContentError& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr("game_data/en")) << c.name;
      EXPECT_THAT(e.what(), ::testing::HasSubstr(c.says)) << c.name;
    }
  }
}

// A read must succeed as a whole before it replaces anything. The Spanish file is gone, so the
// read throws, and the English content of version 4 with its 10 levels has to stay usable.
TEST_F(Loading, FailedReadKeepsTheContentReadBefore) {
  WriteBuiltIn(MakeContent({{10}}, 10, 4));
  WriteBuiltIn(MakeContent({{10}}, 10, 5), "es");
  Game::ReadGameData();
  std::filesystem::remove(Dir() / "assets" / "game_data" / "es");
  Game::SetContentLanguageOverride("es");
  EXPECT_THROW(Game::ReadGameData(), ContentError);
  EXPECT_TRUE(Game::hasGameData);
  EXPECT_EQ(Game::GetGameDataVersion(), 4);
  EXPECT_EQ(Game::GetTotalLevelsOrdinal(), 10);
}

TEST_F(Loading, InitCountsRunsAndReadsTheContent) {
  WriteBuiltIn(MakeContent({{10}}, 10, 4));
  Game::SetApplicationVersionOverride("1.0");
  Game::Init();
  EXPECT_TRUE(Game::firstRunFlag);
  EXPECT_TRUE(Game::hasGameData);
  EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::NUMBER_OF_RUNS, 0), 1);
  // Stands in for the end of the process: the content in memory is dropped, but the preferences
  // remain, so the second Init counts on from 1 to 2 and is no longer a first run.
  testing::ResetGameContent();
  Game::Init();
  EXPECT_FALSE(Game::firstRunFlag);
  EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::NUMBER_OF_RUNS, 0), 2);
}

TEST_F(Loading, LanguageChangeReadsThatLanguageWithItsUnlockedLevel) {
  Game::SetContentLanguageOverride("");  // follow the game language
  LanguageUtils::SetSelectedLanguage("en");
  WriteBuiltIn(MakeContent({{10}}, 10, 1), "en");
  DataStuff::GameData spanish = MakeContent({{5, 5}}, 10, 2);
  // Index 6 is level 7, the second level of the second landmark. Its own letters let the checks
  // below tell this level apart from the others.
  spanish.mutable_levels(6)->set_letters("sol");
  WriteBuiltIn(spanish, "es");
  Game::ReadGameData();
  ASSERT_EQ(Game::GetGameDataVersion(), 1);

  LanguageUtils::SetSelectedLanguage("es");
  // Set once Spanish is selected and before the reset, because the reset takes the unlocked level
  // as the current one.
  Game::SetUnlockedLevelOrdinal(7);
  Game::ResetGameDataForLanguage();
  EXPECT_EQ(Game::GetGameDataVersion(), 2);
  EXPECT_EQ(Game::GetLocalGameDataVersion("es"), 2);
  EXPECT_EQ(Game::currentLevelOrdinal, 7);
  EXPECT_EQ(Game::levelState.gameLevel.index, 6);
  EXPECT_EQ(Game::levelState.gameLevel.letters, u"sol");
  // The selected language is kept in the preferences, so it is removed to keep Spanish from
  // carrying over into other tests.
  CPlayerPrefs::DeleteKey("selected_language");
}

TEST_F(Loading, UntrustedLevelsLoadAndBuild) {
  // A downloaded copy may hold anything: huge letter sets, empty levels, cells off the grid,
  // mismatched answer and position counts, invalid text. None of it may crash or hang.
  DataStuff::GameData data = MakeContent({{100}}, 100, 9);
  // A wheel of 55 letters, 30 of them the same, would make any search through the orderings of its
  // letters endless.
  data.mutable_levels(0)->set_letters(std::string(30, 'a') + "bcdefghijklmnopqrstuvwxyz");
  data.mutable_levels(1)->Clear();
  auto* p = data.mutable_levels(2)->mutable_positions(0);
  // The y value is the largest 32-bit int, so even one step further along y would overflow.
  p->set_posx(-1000), p->set_posy(2147483647);
  // This level now has two answers but only one position, so indexing the positions by answer
  // would run past their end.
  data.mutable_levels(3)->add_answers("zz");
  data.mutable_levels(4)->set_letters("abcdefghijklmnopqrstuvwxyzabcd");
  // Adds all 26 * 26 * 26 = 17576 three-letter words, which makes the search for each level's
  // extra words a large one.
  for (char a = 'a'; a <= 'z'; ++a)
    for (char b = 'a'; b <= 'z'; ++b)
      for (char c = 'a'; c <= 'z'; ++c) data.add_extrawords(std::string{a, b, c});
  WriteBuiltIn(MakeContent({{100}}, 100, 1));
  WriteDownloaded(data.SerializeAsString());
  Game::SetLocalGameDataVersion(1, "en");
  Game::SetDownloadedGameDataVersion(9, "en");
  Game::ReadGameData();
  // Such a copy is passed over for the board's sake; the catalogue itself must still cope with
  // it (built-in content is not checked level by level).
  ASSERT_EQ(Game::GetGameDataVersion(), 1);
  // Hands the message over directly, without the level-by-level check that made ReadGameData pass
  // over the same content.
  ASSERT_TRUE(Game::UseGameData(data));
  ASSERT_EQ(Game::GetGameDataVersion(), 9);
  for (int ordinal = 1; ordinal <= Game::GetTotalLevelsOrdinal(); ++ordinal) {
    CrossGameLevel level = Game::GetLevelAt(ordinal);
    EXPECT_EQ(level.index, ordinal - 1);
  }
  EXPECT_TRUE(Game::GetLevelAt(2).letters.empty());
  // The position comes through exactly as stored; the catalogue neither clamps it to the grid nor
  // drops it.
  EXPECT_EQ(Game::GetLevelAt(3).positions[0], CrossPosition(-1000, 2147483647, 1, 0));
  // 30 letters (a to d twice): every three-letter word they can form, except the answer.
  size_t formable = 0;
  for (char a = 'a'; a <= 'z'; ++a)
    for (char b = 'a'; b <= 'z'; ++b)
      for (char c = 'a'; c <= 'z'; ++c) {
        const std::string w{a, b, c};
        bool ok = true;
        // A word can be formed when it uses no letter more often than the wheel has it: twice for
        // a to d, once for the rest. So "aab" counts, while "aaa" and "eef" do not.
        for (char x : w) ok = ok && std::count(w.begin(), w.end(), x) <= (x <= 'd' ? 2 : 1);
        formable += ok;
      }
  // Words of three different letters number 26 * 25 * 24 = 15600, and those with one pair from a
  // to d add 4 * 25 * 3 = 300. That makes 15900, less one for the level's own answer "abc".
  EXPECT_EQ(Game::GetLevelAt(5).extraWords.size(), formable - 1);
}

// Words are kept as the wheel spells them; the content says how some are written. A file
// without spellings (content made before them) shows every word as it is spelt, and each new
// content forgets the spellings of the one before.
TEST_F(Loading, WrittenFormsComeFromTheContentsSpellings) {
  DataStuff::GameData older = MakeContent({{100}}, 100, 1);
  older.mutable_levels(0)->set_letters("sam");
  older.mutable_levels(0)->set_answers(0, "mas");
  ASSERT_TRUE(Game::UseGameData(older));
  EXPECT_EQ(Game::WrittenWord("mas"), "mas");
  EXPECT_EQ(Game::WrittenWord(u"mas"), u"mas");
  EXPECT_EQ(Game::GetLevelAt(1).answers[0], u"mas") << "the level plays as before";

  // Works on a copy, so that the older content stays without spellings and can be loaded again at
  // the end.
  DataStuff::GameData spelt = older;
  auto* s = spelt.add_spellings();
  s->set_word("mas");
  s->set_written("más");
  spelt.add_spellings();  // an empty entry is ignored
  ASSERT_TRUE(Game::UseGameData(spelt));
  EXPECT_EQ(Game::WrittenWord("mas"), "más");
  EXPECT_EQ(Game::WrittenWord(u"mas"), u"más");
  // A word without an entry comes back unchanged, even when the content has spellings for others.
  EXPECT_EQ(Game::WrittenWord("sol"), "sol");
  EXPECT_EQ(Game::GetLevelAt(1).answers[0], u"mas") << "the board still takes the wheel's letters";

  // Loading replaces the spellings and does not merge them; a leftover entry would still turn
  // "mas" into its accented form here.
  ASSERT_TRUE(Game::UseGameData(older));
  EXPECT_EQ(Game::WrittenWord("mas"), "mas");
}

}  // namespace
}  // namespace wf
