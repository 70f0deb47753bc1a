#pragma once
// What a finished level still owes the player. The level's diamonds and, at the end of a
// chapter, the chapter gift are paid by the clear dialog seconds after the finish; the finish
// records them in its own step (with the unlock and the extra words' diamonds), so a stop before
// the dialog paid (a kill, a crash, the system ending the game, a normal exit at that frame)
// loses nothing: the next start pays what is still owed, once.
//
//   finish:   { Transaction; ...; Game::RecordOwedReward(owed); Commit(); }
//   dialog:   SaveTogether([&] { pay; Game::SetLevelRewarded(...); Game::ClearOwedLevelDiamonds(...); });
//   start:    Game::PayOwedRewards();
//
// Each part is guarded by the rewarded mark it pays for ("crossLevelRewarded ..." and
// "crossChapterRewarded ..."), so a part whose mark is set is dropped without paying again.
#include <optional>
#include <string>
#include <vector>

namespace wf::Game {

struct OwedReward {
  std::string lang;  // the game language of the finish (the marks are per language)
  int level = 0;     // level ordinal
  int diamonds = 0;  // the level's diamonds (0: none owed)
  int chapter = 0;   // the chapter whose gift is owed (0: none)
  int gift = 0;      // the gift's diamonds
  bool operator==(const OwedReward&) const = default;
};

// The record's preference key: a JSON array of entries, one per (language, level).
inline constexpr const char* kOwedRewardsKey = "owed_rewards";
// At most this many entries are kept (the oldest go first); in play there is one at a time.
inline constexpr std::size_t kMaxOwedRewards = 32;

// What finishing the level `levelOrdinal` of the game language owes: the level's diamonds when
// it was not rewarded before (and levels are rewarded), and the chapter gift (drawn now) when it
// is the last level of a chapter whose gift was not paid.
OwedReward OwedForFinish(int levelOrdinal);
// The chapter gift: a quarter of the hint cost and up to a tenth more (25 to 34 diamonds).
int DrawChapterGift();

// What the level `levelOrdinal` of the game language still owes, from the record.
std::optional<OwedReward> OwedRewardOf(int levelOrdinal);
// Every entry of the record (an unreadable record gives none; it is kept aside when written).
std::vector<OwedReward> OwedRewards();

// Adds (or replaces) the entry of `owed.lang` and `owed.level`. Call it inside the finish's step.
void RecordOwedReward(const OwedReward& owed);
// The clear dialog paid the level's diamonds, or the gift of `chapter`: that part is dropped.
// Call it inside the paying step.
void ClearOwedLevelDiamonds(int levelOrdinal);
void ClearOwedGift(int chapter);

// Pays every part that is still owed and whose mark is not set (setting the mark), and clears
// the record, as one step. Returns the diamonds paid (logged).
int PayOwedRewards();

}  // namespace wf::Game
