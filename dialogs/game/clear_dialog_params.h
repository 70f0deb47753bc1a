#pragma once
// Parameters of the level clear and chapter clear dialogs, built by the play screen when a
// level is finished. The dialogs hand their result back through `onContinue`: they never name
// who opened them.
#include <functional>
#include <string>
#include <utility>

#include "dialogs/dialog_param.h"

namespace wf {

class LevelClearDialogParam : public IDialogParam {
 public:
  LevelClearDialogParam() = default;
  LevelClearDialogParam(int chapter, int numberOfLevelsInChapter, int level, int levelOrdinal,
                        int costOfDiamonds)
      : CurrentChapter(chapter),
        CurrentLevel(level),
        CurrentLevelOrdinal(levelOrdinal),
        NumberOfLevelsInChapter(numberOfLevelsInChapter),
        CostOfDiamonds(costOfDiamonds) {}

  int CurrentChapter = 0;           // chapter of the solved level
  int CurrentLevel = 0;             // its number within the chapter, from 1
  int CurrentLevelOrdinal = 0;      // its level ordinal
  int NumberOfLevelsInChapter = 0;  // levels of that chapter
  int CostOfDiamonds = 0;           // diamonds spent during the level
  // Continue closed the dialog: what comes next (the play screen's next level). Unset: the
  // dialog only closes.
  std::function<void()> onContinue;
};

class ChapterClearDialogParam : public IDialogParam {
 public:
  ChapterClearDialogParam() = default;
  ChapterClearDialogParam(bool shouldShowHangman, int hangmanRewardNum, int chapter, int level,
                          int levelOrdinal, std::string levelId, bool isInLastUnlockedLevel,
                          int costOfDiamonds)
      : ShouldShowHangman(shouldShowHangman),
        HangmanRewardNum(hangmanRewardNum),
        CurrentChapter(chapter),
        CurrentLevel(level),
        CurrentLevelOrdinal(levelOrdinal),
        CurrentLevelId(std::move(levelId)),
        IsInLastUnlockedLevel(isInLastUnlockedLevel),
        CostOfDiamonds(costOfDiamonds) {}

  bool ShouldShowHangman = false;
  int HangmanRewardNum = 0;
  int CurrentChapter = 0;       // the chapter just completed
  int CurrentLevel = 0;         // its last level, from 1
  int CurrentLevelOrdinal = 0;  // that level's ordinal
  std::string CurrentLevelId;
  bool IsInLastUnlockedLevel = false;
  int CostOfDiamonds = 0;
  // Continue closed the dialog, after the gift's collection when there was one: what comes
  // next (the play screen's next level). Unset: the dialog only closes.
  std::function<void()> onContinue;
};

}  // namespace wf
