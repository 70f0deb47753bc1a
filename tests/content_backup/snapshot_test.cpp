// The journey's backup as data: its wire form and its limits, the merge rule, the transfer code.
#include "content/backup/snapshot.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>

#include "content/backup/transfer_code.h"

namespace wf::backup {
namespace {

// Checks the backup as plain data, with no preference store: writing a Snapshot as JSON, packing
// and unpacking it, refusing damaged input, merging two snapshots, and reading transfer codes.
// Data goes from Snapshot through ToJson and Pack to bytes, and returns through Unpack and
// FromJson, which give a reason when they refuse. The small builders here make the inputs.
// Player's values also appear literally in the JSON fragments that the refusal tests replace, so
// changing them means changing those fragments too.
LevelMarks Marks(int index, std::string extra, std::string paid, std::vector<std::string> shown) {
  LevelMarks m;
  m.index = index;
  // Flags are given as text, one character per flag, where '1' is true and anything else false. An
  // empty string gives an empty list, as for a level without extra words.
  for (char c : extra) m.extraSolved.push_back(c == '1');
  for (char c : paid) m.paid.push_back(c == '1');
  for (const auto& a : shown) {
    m.shown.emplace_back();
    for (char c : a) m.shown.back().push_back(c == '1');
  }
  return m;
}

// A player with something of everything: three languages, purchases, guides, log-in days.
Snapshot Player() {
  Snapshot s;
  s.version = 41;
  s.made = 1767225600;
  s.appVersion = "0.1.0";
  s.balance = 1234;
  s.extraWords = 3;
  s.freeHintsUsed = 1;
  s.chapterProgress = 4;
  // The order is first day, last day, number of days, day last rewarded. The merge test depends on
  // the reward day being 40.
  s.login = {12, 40, 9, 40};
  s.didRate = true;
  s.guides = {"HintTip", "SwipeToFormAWord"};
  s.hintDialogOff = true;
  s.soundOff = true;
  s.purchases = {{"sandbox-1", "gems_1002", 100, 1767225000}, {"sandbox-2", "gems_50002", 5000, 1767225100}};
  s.moved = {1, 900, 2};
  Journey en;
  en.unlocked = 57;
  en.xp = 400;
  // The numbers have no gaps, so the wire form can write them as the single pair [1,56].
  for (int n = 1; n <= 56; ++n) en.rewardedLevels.push_back(n);
  en.rewardedChapters = {1, 2, 3};
  // Level 3 has equal found and paid flags and level 56 has different ones, which covers both ways
  // the paid flags are written.
  en.levels = {Marks(3, "0110", "0110", {"000", "0000"}), Marks(56, "10", "00", {"111", "0100", "00000"})};
  Journey es;
  es.unlocked = 3;
  es.rewardedLevels = {1, 2};
  es.levels = {Marks(2, "", "", {"010"})};
  Journey ar;
  ar.unlocked = 1;
  ar.xp = 15;
  s.langs = {{"en", en}, {"es", es}, {"ar", ar}};
  return s;
}

TEST(BackupWire, EverythingComesBackAsItWent) {
  const Snapshot s = Player();
  auto text = FromJson(ToJson(s));
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, s);
  const std::string packed = Pack(s);
  std::string why;
  auto back = Unpack(packed, &why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(*back, s);
  EXPECT_LT(packed.size(), ToJson(s).size());
  // Ranges on the wire: 56 rewarded levels are one pair.
  EXPECT_NE(ToJson(s).find("\"rewarded_levels\":[[1,56]]"), std::string::npos);
  // Flags are written as a count and hex digits, with the first flag in the highest bit and zeros
  // filling the last digit. Flags 10 become 1000, so 2:8, and 00 becomes 2:0. Shown letters stay
  // as bits, with a dot between answers.
  EXPECT_NE(ToJson(s).find("[56,\"2:8\",\"2:0\",\"111.0100.00000\"]"), std::string::npos);
  // Found flags 0110 are hex 6, so 4:6. The paid flags are the same, and the wire form then writes
  // "=" instead of repeating them.
  EXPECT_NE(ToJson(s).find("[3,\"4:6\",\"=\",\"000.0000\"]"), std::string::npos) << "paid as found";
}

// Packed a few bytes at a time (a frame's worth each), the stream is the same backup.
TEST(BackupWire, PackingInPiecesGivesTheSameBackup) {
  const Snapshot s = Player();
  for (std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{100}, std::size_t{1} << 20}) {
    SCOPED_TRACE(piece);
    Packer p(ToJson(s));
    int steps = 1;
    while (!p.Step(piece)) ++steps;
    // A step may take in at most the given number of bytes. With pieces of 1 byte there must be at
    // least as many steps as bytes in the text; with 1 MiB the quotient is 0 and a single step is
    // enough.
    EXPECT_GE(steps, static_cast<int>(ToJson(s).size() / piece));
    auto back = Unpack(p.Take());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);
  }
  // Packing nothing finishes in the first step and gives a valid stream. The refusal then comes
  // from the unpacked text, which is not a JSON document.
  Packer empty("");
  EXPECT_TRUE(empty.Step(10));
  EXPECT_FALSE(Unpack(empty.Take())) << "an empty text is no backup, but packs";
}

TEST(BackupWire, ChecksumIsTheCrcOfThePackedBytes) {
  EXPECT_EQ(Checksum(""), "00000000");
  EXPECT_EQ(Checksum("123456789"), "cbf43926");  // the CRC-32 check value
  std::string packed = Pack(Player());
  const std::string sum = Checksum(packed);
  // One changed bit in the middle has to be enough to change the sum.
  packed[packed.size() / 2] ^= 1;
  EXPECT_NE(Checksum(packed), sum);
}

// What a server or a damaged file could hand over: each is refused with a reason, never read
// halfway.
TEST(BackupWire, Base64CarriesEveryByte) {
  std::string all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
  // Base64 works in groups of three bytes, so the lengths cover no bytes, all three remainders and
  // the full range of byte values: 255 divides evenly and 256 leaves one byte over.
  for (std::size_t n : {0u, 1u, 2u, 3u, 4u, 255u, 256u}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(FromBase64(ToBase64(all.substr(0, n))), std::optional<std::string>(all.substr(0, n)));
  }
  EXPECT_EQ(ToBase64("foobar"), "Zm9vYmFy");
  EXPECT_EQ(ToBase64("fo"), "Zm8=");
  // In order: padding missing, padding before a digit, too much padding, a character outside the
  // alphabet, and padding at the start.
  for (const char* bad : {"Zm8", "Zm=8", "Z===", "Zm9v!mFy", "=m8A"}) EXPECT_FALSE(FromBase64(bad)) << bad;
}

TEST(BackupWire, BrokenOrHostileDocumentsAreRefused) {
  const std::string good = ToJson(Player());
  // Replaces the first occurrence of a fragment in a good document, so each such case differs from
  // valid input in one place. A fragment that is not found fails the test; otherwise an unchanged
  // document would be tested without anyone noticing.
  auto with = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    const auto at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? t : t.replace(at, from.size(), to);
  };
  std::string deep(100, '[');
  // The reason is a part of the expected message, which ties each case to its own check. In 5:6,
  // five flags need two hex digits but one is given. In 3:7, the digit is 0111 and its last bit
  // lies past the third flag. A balance of 2147483648 is one more than an int can hold.
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  } const cases[] = {
      {"not JSON", "{\"format\":1,", "not JSON"},
      {"a list", "[]", "not an object"},
      {"nested deep", deep + std::string(100, ']'), "nested too deep"},
      {"a newer format", with("\"format\":1", "\"format\":2"), "newer version"},
      {"no balance", with("\"balance\":1234,", ""), "\"balance\""},
      {"negative balance", with("\"balance\":1234", "\"balance\":-5"), "balance is out of range"},
      {"balance past int", with("\"balance\":1234", "\"balance\":2147483648"), "out of range"},
      {"balance as text", with("\"balance\":1234", "\"balance\":\"1234\""), "not a whole number"},
      {"a fraction", with("\"xp\":400", "\"xp\":4.5"), "not a whole number"},
      {"flags that are not hex", with("\"4:6\",\"=\"", "\"4:x\",\"=\""), "hex digits"},
      {"flags without a count", with("\"4:6\",\"=\"", "\"6\",\"=\""), "count and hex"},
      {"too few digits", with("\"4:6\",\"=\"", "\"5:6\",\"=\""), "number of digits"},
      {"a flag past the count", with("\"4:6\",\"=\"", "\"3:7\",\"=\""), "past its count"},
      {"shown letters that are not bits", with("\"000.0000\"", "\"0x0.0000\""), "0 and 1"},
      {"paid and found differ", with("\"4:6\",\"=\"", "\"4:6\",\"2:0\""), "differ in number"},
      {"levels out of order", with("[3,\"4:6\"", "[60,\"4:6\""), "ascending"},
      {"a level too short", with("[3,\"4:6\",\"=\",\"000.0000\"]", "[3,\"4:6\"]"), "[index, found, paid, shown]"},
      {"overlapping ranges", with("[[1,56]]", "[[1,56],[50,60]]"), "ascending"},
      {"a range backwards", with("[[1,56]]", "[[9,2]]"), "out of range"},
      {"an ordinal past the game", with("\"unlocked\":57", "\"unlocked\":100001"), "out of range"},
      {"a made-up language", with("\"es\":", "\"e s\":"), "not a language code"},
      {"a control character", with("\"sandbox-1\"", "\"sand\\u0001box\""), "may not"},
      {"a guide that is no name", with("\"HintTip\"", "\"is_guide_x\""), "not a name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    EXPECT_FALSE(FromJson(c.text, &why));
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
  // The filler alone is as long as the limit, so the braces and keys around it push the text over.
  // It is well-formed JSON, so its size is what has to stop it.
  std::string huge = "{\"format\":1,\"x\":\"" + std::string(kMaxTextBytes, 'a') + "\"}";
  std::string why;
  EXPECT_FALSE(FromJson(huge, &why));
  EXPECT_NE(why.find("larger than"), std::string::npos) << why;
}

// Packs any text with zlib directly, so the tests can make valid streams whose contents Pack would
// not produce. The buffer starts at zlib's upper bound; compress2 then puts the real length in
// size, and the string is cut to it.
std::string Deflate(const std::string& text) {
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
            static_cast<uLong>(text.size()), 9);
  out.resize(size);
  return out;
}

TEST(BackupWire, BrokenOrHostilePackedBytesAreRefused) {
  const std::string packed = Pack(Player());
  // 64 MiB of spaces pack into about 64 KiB: it must stop at the limit, not fill the memory.
  const std::string bomb = Deflate(std::string(64u << 20, ' '));
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  } const cases[] = {
      {"nothing", "", "not a whole packed stream"},
      {"not packed", "{\"format\":1}", "not a whole packed stream"},
      {"cut short", packed.substr(0, packed.size() - 5), "not a whole packed stream"},
      {"bytes after the end", packed + "x", "not a whole packed stream"},
      {"one byte flipped", [&] {
         // Flipping a bit in the middle keeps the length and the start of the stream. The case
         // expects just the word "backup" in the message, not one exact reason.
         std::string b = packed;
         b[b.size() / 2] ^= 0x40;
         return b;
       }(), "backup"},
      {"unpacks too large", bomb, "unpacks to more than"},
      {"too large to take", std::string(kMaxPackedBytes + 1, 'x'), "larger than"},
      {"packed garbage", Deflate("not json at all"), "not JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    EXPECT_FALSE(Unpack(c.bytes, &why));
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
}

// Stands for the install that receives a backup. It was made later than Player's snapshot, so a
// test can tell whose version and time the merge kept.
Snapshot Fresh() {
  Snapshot s;
  s.version = 2;
  s.made = 1767300000;
  return s;
}

Journey At(int unlocked, std::vector<LevelMarks> levels = {}, std::vector<int> rewarded = {}) {
  Journey j;
  j.unlocked = unlocked;
  j.levels = std::move(levels);
  j.rewardedLevels = std::move(rewarded);
  return j;
}

TEST(BackupMerge, TheFurtherJourneyOfEachLanguageIsKept) {
  Snapshot own = Fresh();
  own.langs["en"] = At(5, {Marks(4, "01", "01", {"110", "000"})}, {1, 2, 3, 4});
  own.langs["en"].xp = 900;  // more XP on the shorter journey: the XP is not lost
  own.langs["tr"] = At(30);
  own.langs["ru"] = At(7, {Marks(6, "1", "0", {"10"})});
  Snapshot backup = Player();  // en 57, es 3, ar 1
  backup.langs["tr"] = At(12);
  backup.langs["ru"] = At(7, {Marks(6, "0", "0", {"01"})});
  const Snapshot m = Merge(own, backup, {});
  // English, Turkish and Russian come from the install, and Spanish and Arabic are found in the
  // backup alone, which makes five.
  ASSERT_EQ(m.langs.size(), 5u);
  EXPECT_EQ(m.langs.at("en").unlocked, 57) << "the backup went further";
  // XP is merged apart from the journey: the backup wins with level 57 against 5, but the
  // install's 900 XP is more than the backup's 400 and stays.
  EXPECT_EQ(m.langs.at("en").xp, 900);
  EXPECT_EQ(m.langs.at("en").rewardedLevels.size(), 56u);
  EXPECT_EQ(m.langs.at("tr").unlocked, 30) << "this install went further";
  EXPECT_EQ(m.langs.at("es"), backup.langs.at("es")) << "only in the backup";
  EXPECT_EQ(m.langs.at("ru").levels, std::vector<LevelMarks>{Marks(6, "1", "0", {"10"})})
      << "a tie keeps the install's own level in progress";
  // Levels: the backup's level 3 and 56 and the install's level 4, one list in order.
  const auto& levels = m.langs.at("en").levels;
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[0].index, 3);
  // Level 4 belongs to the shorter journey and is still carried over, because the backup has no
  // entry for it.
  EXPECT_EQ(levels[1], Marks(4, "01", "01", {"110", "000"}));
  EXPECT_EQ(levels[2].index, 56);
}

TEST(BackupMerge, ALevelBothPlayedKeepsEveryFoundAndPaidWordOfEither) {
  Snapshot own = Fresh(), backup = Fresh();
  own.langs["en"] = At(10, {Marks(4, "1100", "1000", {"000", "00"}), Marks(5, "10", "10", {"0"})}, {1, 2, 3, 7});
  backup.langs["en"] = At(20, {Marks(4, "0011", "0010", {"111", "00"}), Marks(5, "100", "100", {"0"})}, {1, 2, 3, 4});
  const Journey m = Merge(own, backup, {}).langs.at("en");
  // Both sides have four flags for level 4, so they are joined flag by flag: 1100 and 0011 give
  // 1111 found, 1000 and 0010 give 1010 paid. Shown letters are not joined; they come from the
  // journey that went further.
  EXPECT_EQ(m.levels[0], Marks(4, "1111", "1010", {"111", "00"})) << "the winner's shown letters";
  // Two flags against three means the word lists differ, so a flag's position no longer names the
  // same word. Joining them would mark wrong words, and the further journey's entry is taken
  // whole.
  EXPECT_EQ(m.levels[1], Marks(5, "100", "100", {"0"})) << "other content (a download): the winner's";
  EXPECT_EQ(m.rewardedLevels, (std::vector<int>{1, 2, 3, 4, 7})) << "a reward taken on either side stays taken";
}

// The diamonds: the backup's plus what the install earned beyond its start gift, never less
// than the install had. Nothing can be counted twice: the result is never more than the two
// balances together less one start gift, or the larger of the two.
TEST(BackupMerge, DiamondsAreTheBackupsPlusWhatTheInstallEarned) {
  // The expected value is the largest of own, backup, and own + backup less the start gift of 600.
  // An install with 900 gives 900 + 1234 - 600 = 1534; one with 100 would give 734, so the
  // backup's 1234 stands. Sums past the int range stop at 2147483647.
  struct Case {
    const char* name;
    int own, backup, merged;
  } const cases[] = {
      {"a fresh install", 600, 1234, 1234},
      {"an install that earned 300", 900, 1234, 1534},
      {"an install that spent its start gift", 100, 1234, 1234},
      {"a backup of a fresh install", 1500, 600, 1500},
      {"both at the start", 600, 600, 600},
      {"a backup whose start gift was spent, onto a fresh install", 600, 0, 600},
      {"a backup below the install's own", 2000, 100, 2000},
      {"both below the start", 100, 300, 300},
      {"at the top of int", 2147483000, 2147483000, 2147483647},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Snapshot own = Fresh(), backup = Fresh();
    own.balance = c.own;
    backup.balance = c.backup;
    EXPECT_EQ(Merge(own, backup, {}).balance, c.merged);
    EXPECT_EQ(MergedBalance(c.own, c.backup), c.merged);
    EXPECT_GE(c.merged, std::max(c.own, c.backup)) << "nothing lost";
    // Starting the sum with 0LL makes it a long long, since the last case adds two balances near
    // the top of int.
    EXPECT_LE(static_cast<long long>(c.merged),
              std::max<long long>({c.own, c.backup, 0LL + c.own + c.backup - kStartBalance}))
        << "nothing copied";
  }
}

TEST(BackupMerge, RewardsTakenStayTakenAndTheInstallKeepsWhatIsItsOwn) {
  Snapshot own = Fresh();
  own.extraWords = 2;
  own.freeHintsUsed = 0;
  own.login = {100, 101, 2, 99};
  own.musicOff = true;
  own.purchases = {{"sandbox-1", "gems_1002", 100, 1767299000}};
  own.moved = {0, 0, 0};
  Snapshot backup = Player();  // made at 1767225600; rewarded on day 40
  // The clock holds today's day number and the current time: day 40, one hour after the backup was
  // made.
  const MergeClock today{40, backup.made + 3600};
  const Snapshot m = Merge(own, backup, today);
  EXPECT_EQ(m.extraWords, 5) << "the words towards the bonus add up";
  EXPECT_EQ(m.freeHintsUsed, 1);
  EXPECT_EQ(m.chapterProgress, 4);
  EXPECT_EQ(m.login.first, 12) << "the journey's first day";
  EXPECT_EQ(m.login.last, 101);
  EXPECT_EQ(m.login.days, 9);
  // This is not a plain maximum, or the install's 99 would win. The backup is an hour old and its
  // reward day is today, so its 40 is taken; with a clock three days later the install's 99 stays.
  EXPECT_EQ(m.login.rewarded, 40) << "today's reward was taken on the other phone";
  EXPECT_EQ(Merge(own, backup, {40, backup.made + 3 * 24 * 3600}).login.rewarded, 99)
      << "a backup from days ago says nothing of today";
  EXPECT_TRUE(m.didRate);
  EXPECT_TRUE(m.hintDialogOff);
  EXPECT_EQ(m.guides, (std::vector<std::string>{"HintTip", "SwipeToFormAWord"}));
  EXPECT_FALSE(m.musicOff) << "the switches come back as they were";
  EXPECT_TRUE(m.soundOff);
  // The id sandbox-1 is on both sides with different times and counts as two purchases, so the id
  // alone does not decide what is the same.
  ASSERT_EQ(m.purchases.size(), 3u) << "both sides' purchases; a sandbox id may repeat across installs";
  EXPECT_EQ(m.purchases.back().at, 1767299000);
  EXPECT_EQ(m.version, own.version);
  EXPECT_EQ(m.made, own.made);
  EXPECT_EQ(m.moved, own.moved) << "what the other install moved away is its own affair";
  // Merging the result with the same backup again must not lengthen the list, because a restore
  // may be repeated.
  EXPECT_EQ(Merge(m, backup, today).purchases.size(), 3u) << "the same purchase is listed once";
}

TEST(TransferCode, TypedCodesAreReadForgivingly) {
  // Letter case, spaces and the hyphen do not matter, and look-alikes become digits: OIL23 is read
  // as 01123. After that exactly ten characters of the alphabet must remain; an underscore is not
  // skipped but refuses the code.
  struct Case {
    const char* typed;
    const char* code;  // nullptr: not a code
  } const cases[] = {
      {"7KQ2M-XD4PA", "7KQ2MXD4PA"},
      {"7kq2m xd4pa", "7KQ2MXD4PA"},
      {" 7KQ2MXD4PA ", "7KQ2MXD4PA"},
      {"OIL23-45678", "0112345678"},  // the look-alikes
      {"7KQ2M-XD4P", nullptr},
      {"7KQ2M-XD4PAA", nullptr},
      {"7KQ2U-XD4PA", nullptr},  // U is not in the alphabet
      {"7KQ2M_XD4PA", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    auto got = NormaliseCode(c.typed);
    if (c.code)
      EXPECT_EQ(got, std::optional<std::string>(c.code));
    else
      EXPECT_FALSE(got);
  }
  EXPECT_EQ(GroupCode("7KQ2MXD4PA"), "7KQ2M-XD4PA");
  unsigned char bytes[kCodeLength];
  // The values are 31, 63, 95 and so on, wrapping past 255, and all leave 31 when divided by 32.
  // The result is therefore the last symbol ten times, whatever the upper three bits hold.
  for (std::size_t i = 0; i < kCodeLength; ++i) bytes[i] = static_cast<unsigned char>(i * 32 + 31);
  EXPECT_EQ(CodeFromRandomBytes(bytes), "ZZZZZZZZZZ");
  // With 32 symbols, 256 byte values divide evenly and each symbol stands for eight of them.
  // Another size would make some symbols more likely than others.
  EXPECT_EQ(kCodeAlphabet.size(), 32u);
}

}  // namespace
}  // namespace wf::backup
