#pragma once
// What the player has achieved in the level being played: shown letters per answer, found
// extra words and the extra words already paid for; its stored form and its restore.
#include <optional>
#include <string>
#include <vector>

#include "content/game_level.h"

namespace wf {

struct Pair {
  int x = 0;
  int y = 0;
  Pair() = default;
  Pair(int x_, int y_) : x(x_), y(y_) {}
  bool operator==(const Pair&) const = default;
};

class LevelState {
 public:
  LevelState() = default;
  explicit LevelState(const CrossGameLevel& level);

  CrossGameLevel gameLevel;
  std::vector<std::vector<bool>> shownLetters;
  std::vector<bool> extraSolved;
  std::vector<bool> gotCoinsAlreadyExtras;

  void SetValues(const CrossGameLevel& level);
  bool IsSolved() const;
  bool IsSolved(int wordIndex) const;
  int GetNumSolved() const;
  int GetNumExtraSolved() const;
  int GetNumSolvedPlusExtra() const;
  void FoundAnswer(int index);
  void FoundExtra(int index);
  void RevealLetter(int wordIndex, int letterIndex);
  Pair GetXYOfLetter(int wordIndex, int letterIndex) const;
  // Raises std::logic_error when every letter is shown.
  Pair GetLetterToReveal() const;
  int GetUnleashedExtraCount() const;
  void SetGotCoinsForExtras();
  void UpdateWordsDict() const;
  std::vector<std::u16string> GetSolvedWordsForDifficultWordsDialog() const;

  // The stored form: compact JSON, members "extraSolved", "shownLetters",
  // "gotCoinsAlreadyExtras" in that order.
  std::string ToJson() const;
};

// The stored state decoded; nothing when the text is not JSON or lacks a required member.
struct StoredLevelState {
  std::vector<bool> extraSolved;
  std::vector<std::vector<bool>> shownLetters;
  std::vector<bool> gotCoinsAlreadyExtras;
  // The stored form, as LevelState::ToJson writes it.
  std::string ToJson() const;
};
std::optional<StoredLevelState> ParseStoredLevelState(const std::string& text);

namespace Game {

inline LevelState levelState;
// Found words of the current level for the dictionary, newest first.
inline std::vector<std::u16string> wordsForDict;
// Words collected for the missing-words submission.
inline std::vector<std::u16string> SwipeWordsToSubmit;

// "LevelState cross" + index + "_" + lang of the game language.
std::string LevelStateKey(const LevelState& state);
void LoadCurrentLevelState();
void UpdateLevelStateWithSavedObject(LevelState& state);
void SaveLevelState(const LevelState& state);
void RemoveSolvedFromLevelState(LevelState& state);
std::vector<std::u16string> GetCurrentLevelExtraWords();
bool GotCoinForThisExtraWord(const std::u16string& word);

}  // namespace Game
}  // namespace wf
