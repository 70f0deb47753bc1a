#pragma once
// The journey's backup (content/backup/snapshot.h) read from the preference store and written
// back. What it holds per language: the unlocked level, the XP, the level rewards and chapter
// gifts taken, and every level's saved state (the found and paid extra words the level list
// and the map show, and the letters of a level in progress); and for the install: the balance,
// the extra words towards the bonus, the free hints used, the chapter progress, the log-in
// days, the guides done, the rating answered, the hint dialog turned off, the music and sound
// switches, and the purchases delivered.
//
// Not in it, because they belong to the install and not to the player's journey: the user id,
// the run count, the chosen language, content versions, the ads counters and the analytics
// profile.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/backup/snapshot.h"

namespace wf::BackupPrefs {

// Keys of the backup's own bookkeeping on the device.
inline constexpr std::string_view kVersionKey = "backup.version";  // the last snapshot's version
inline constexpr std::string_view kMovedKey = "backup.moved";      // backup::Moved as JSON

// Every game language's journey as stored now, the level states still as their stored text:
// what has to be read in one go (a few range reads of the store) for a consistent backup; the
// parsing may follow later, a language at a time.
struct StoredJourney {
  int unlocked = 1, xp = 10;
  std::vector<int> rewardedLevels, rewardedChapters;
  std::vector<std::pair<int, std::string>> states;  // level index and stored state, by index
};
std::map<std::string, StoredJourney> ReadStored();
backup::Journey Parse(const StoredJourney& stored);
// One level's stored state as flags; nothing for a state the game would not take (not JSON, or
// paid flags that do not match its extra words).
std::optional<backup::LevelMarks> MarksOf(int index, const std::string& storedText);
// The listings the one-frame read needs (the keys of every level state and reward, by their
// number's first two characters), read from the store one part at a time: once they are in
// memory, that read costs lookups in memory.
inline constexpr int kWarmUpParts = 330;
void WarmUp(int part);
// One language's journey as stored now.
backup::Journey ReadJourney(std::string_view lang);
// True when the journey holds anything beyond a new player's start.
bool HasProgress(const backup::Journey& journey);
// Everything but the languages (version and time are left for the caller).
backup::Snapshot ReadInstall();
// All of it, every language with progress.
backup::Snapshot Read();

// Writes what `merged` has that the store has not (merged is a merge over the store's own
// journey, so nothing is taken away) as one step: inside the caller's transaction when one is
// open. The music and sound switches are a file of their own: ApplySwitches writes them after
// the step.
void Write(const backup::Snapshot& merged);
bool ApplySwitches(const backup::Snapshot& merged);

backup::Moved ReadMoved();
void WriteMoved(const backup::Moved& moved);

// Records a delivered purchase (inside the delivery's own step); the list keeps the newest.
void RecordDeliveredPurchase(const std::string& tx, const std::string& product, int diamonds, std::int64_t at);

}  // namespace wf::BackupPrefs
