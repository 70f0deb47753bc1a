#pragma once
// A backup of the player's journey: what the server keeps of an install, and what a transfer
// code carries to another install. Plain data, its wire form and the merge rule; reading it
// from the preference store and writing it back is content/backup_prefs.h.
//
// The wire form is a JSON document (format 1), packed with zlib and checked by a CRC-32 of the
// packed bytes:
//
//   {"format":1,"version":12,"made":1767225600,"app_version":"0.1.0",
//    "balance":1234,"extra_words":3,"free_hints_used":1,"chapter_progress":4,
//    "login":{"first":12,"last":40,"days":9,"rewarded":40},"did_rate":false,
//    "guides":["HintTip"],"hint_dialog_off":false,"music_off":false,"sound_off":true,
//    "purchases":[{"tx":"sandbox-1","product":"gems_1002","diamonds":100,"at":1767225000}],
//    "moved":{"count":0,"balance":0,"extra_words":0},
//    "langs":{"en":{"unlocked":57,"xp":400,"rewarded_levels":[[1,56]],"rewarded_chapters":[[1,3]],
//                   "levels":[[56,"4:6","=","111.0000"]]}}}
//
// A level's entry is its index (ordinal - 1), then its saved state: the extra words found as
// their count and hex digits (four a digit, the first in the highest bit: "4:6" is 0110), the
// extra words paid the same way or "=" when they are the ones found (as they are once a level
// is finished), and the shown letters of each answer as 0 and 1, joined by ".".
// `version` grows by one with every snapshot an install makes; the server keeps the newest.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wf::backup {

inline constexpr int kFormat = 1;
// What one backup may weigh: packed (as sent and stored) and unpacked.
inline constexpr std::size_t kMaxPackedBytes = 1u << 20;
inline constexpr std::size_t kMaxTextBytes = 4u << 20;
// Every install starts with these diamonds; they are not part of what an install earned.
inline constexpr int kStartBalance = 600;
inline constexpr std::size_t kMaxPurchases = 50;

// One level's saved state as flags.
struct LevelMarks {
  int index = 0;
  std::vector<bool> extraSolved;
  std::vector<bool> paid;  // as long as extraSolved
  std::vector<std::vector<bool>> shown;
  bool operator==(const LevelMarks&) const = default;
  // True when nothing is set: the same as no saved state at all.
  bool Empty() const;
};

// One language's journey.
struct Journey {
  int unlocked = 1;
  int xp = 10;
  std::vector<int> rewardedLevels;    // level ordinals, ascending, each once
  std::vector<int> rewardedChapters;  // chapter numbers, ascending, each once
  std::vector<LevelMarks> levels;     // ascending by index, each once
  bool operator==(const Journey&) const = default;
};

struct Purchase {
  std::string tx, product;
  int diamonds = 0;
  std::int64_t at = 0;  // unix seconds
  bool operator==(const Purchase&) const = default;
};

// The diamonds this install handed to other installs through transfer codes, as far as it has
// taken them off its own balance: totals since it was installed.
struct Moved {
  std::int64_t count = 0, balance = 0, extraWords = 0;
  bool operator==(const Moved&) const = default;
};

struct Login {
  int first = -1, last = -1, days = 0, rewarded = -1;  // days of the year, as the store keeps them
  bool operator==(const Login&) const = default;
};

struct Snapshot {
  std::int64_t version = 0;
  std::int64_t made = 0;  // unix seconds, the device's clock
  std::string appVersion;
  int balance = kStartBalance;
  int extraWords = 0;  // extra words not yet turned into a bonus
  int freeHintsUsed = 0;
  int chapterProgress = 0;
  Login login;
  bool didRate = false;
  std::vector<std::string> guides;  // names of the tutorial guides done, sorted
  bool hintDialogOff = false;
  bool musicOff = false, soundOff = false;
  std::vector<Purchase> purchases;  // oldest first
  Moved moved;
  std::map<std::string, Journey> langs;
  bool operator==(const Snapshot&) const = default;
};

// The JSON text of the wire form, and back. Reading checks every limit (sizes, depth, ranges,
// language codes, strings of 0 and 1) and says what is wrong in `why`.
std::string ToJson(const Snapshot& s);
std::optional<Snapshot> FromJson(std::string_view text, std::string* why = nullptr);
// The same in pieces, for the game to write a language a frame: one language's journey, and a
// snapshot around journeys written before (the snapshot's own languages are not looked at).
std::string JourneyJson(const Journey& j);
std::string ToJson(const Snapshot& s, const std::map<std::string, std::string>& journeys);

// The packed form (zlib), as sent and stored, and back (at most kMaxTextBytes unpacked).
std::string Pack(const Snapshot& s);
// Packs a text a piece at a time, so that the game spreads the work over frames:
//   Packer p(ToJson(s));
//   while (!p.Step(64 * 1024)) co_await eng::NextFrame{};
//   std::string packed = p.Take();
class Packer {
 public:
  explicit Packer(std::string text);
  ~Packer();
  Packer(const Packer&) = delete;
  Packer& operator=(const Packer&) = delete;
  // Packs up to `bytes` more of the text; true once all of it is packed.
  bool Step(std::size_t bytes);
  // The packed bytes, once Step said so (empty before, or when zlib failed).
  std::string Take();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
std::optional<Snapshot> Unpack(std::string_view packed, std::string* why = nullptr);
// CRC-32 of the packed bytes as 8 lower-case hex digits.
std::string Checksum(std::string_view packed);

// What a restore would bring, as the confirmation shows it and the server answers it.
struct Summary {
  std::map<std::string, int> levels;  // unlocked level per language with progress
  int balance = 0;
  int extraWords = 0;
};
Summary Summarise(const Snapshot& s);

// The merge rule, for restoring `backup` onto an install whose own journey is `own`:
//  - per language, the further journey wins (the higher unlocked level; on a tie the install's
//    own): its unlocked level; the higher XP of the two; of the levels both have a saved state
//    of, the found and the paid extra words of either and the shown letters of the winner; of
//    the others, the one there is. Level rewards and chapter gifts taken on either side stay
//    taken;
//  - diamonds: the backup's balance plus what the install earned itself beyond its start
//    gift, and never less than the install had: the start gift is not counted twice, and
//    what moved cannot be counted again (the old install takes it off its own balance); the
//    extra words towards the bonus add up;
//  - free hints used, the chapter progress and log-in days counted: the larger; the first
//    log-in day: the backup's; today's log-in reward stays taken when either side took it;
//    guides done, rating answered, the hint dialog turned off: either; music and sound: the
//    backup's; delivered purchases: both lists;
//  - the install keeps its own version counter, clock and moved totals.
// `today` is the day of the year now, `now` unix seconds.
struct MergeClock {
  int today = -1;
  std::int64_t now = 0;
};
Snapshot Merge(const Snapshot& own, const Snapshot& backup, const MergeClock& clock);
// The balance rule alone (the confirmation shows it before the backup itself is fetched).
int MergedBalance(int own, int backup);

// The packed bytes inside a JSON answer: standard base64 with padding, and back (nothing
// for anything that is not).
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// Level ordinals and chapter numbers as [from, to] ranges, and back.
std::vector<std::pair<int, int>> ToRanges(const std::vector<int>& sorted);

}  // namespace wf::backup
