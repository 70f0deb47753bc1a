#pragma once
// Every dialog type with its fixed number, the show modes, and what the back key does to a
// dialog of each type.
#include <cstdint>
#include <string>

namespace wf {

enum class DialogType : std::int32_t {
  PromptQuit = 0,
  SubmitMissingWords = 1,
  LanguageDialog = 2,
  Pause = 3,
  Setting = 4,
  Shop = 5,
  LevelClear = 6,
  ChapterClear = 7,
  ExtraWordBonus = 8,
  NetworkError = 9,
  FreeHintDialog = 10,
  FreeHintCollectDialog = 11,
  DailyClearDialog = 13,
  DailyRewardDialog = 14,
  FeedbackDialog = 15,
  PreferDialog = 16,
  PaymentSuccessDialog = 17,
  LimitedSaleDialog = 18,
  DailyChallengeGuideDialog = 19,
  MysteryGiftDialog = 20,
  ChristmasSaleDialog = 21,
  TimeLimitedRewardDialog = 22,
  SecondChanceDialog = 23,
  PromptDialog = 26,
  CollectDiamondsDialog = 27,
  LuckySpinDialog = 28,
  SkipLevelDialog = 29,
  JumpLevelAnimDialog = 30,
  WordCollectionDialog = 31,
  AdRewardDialog = 32,
  PromptQuitGame = 33,
  LoginRewardDialog = 34,
  LuckyRewardDialog = 35,
  ModeContinueDialog = 36,
  MoreGameModesDialog = 37,
  HomeLoadingDialog = 38,
  SnakeGuideDialog = 39,
  SnakePauseDialog = 40,
  SnakeFinishDialog = 41,
  NotificationGuideDialog = 42,
  DailyDiamondsRewardDialog = 43,
  LoadDataDialog = 45,
  DictionaryDialog = 46,
  HowToPlay = 47,
  RateUs = 48,
  RateUsSubmit = 49,
  SubmitDifficultWordsDialog = 50,
  FeedBackOptionsDialog = 51,
  ImageDialog = 52,
  // The daily puzzle's calendar (the back key closes its offer of a missed day first) and the
  // gallery of its whole pictures.
  DailyCalendarDialog = 53,
  DailyGalleryDialog = 54,
  // The move of a journey to another phone: the code shown, and the code entered.
  TransferCode = 70,
  EnterTransferCode = 71,
};

// How ShowDialog treats the dialog that is current when a new one is asked for.
enum class DialogShow : std::int32_t {
  SHOW_PREVIOUS = 0,                // internal: re-show a dialog that is already on the stack
  DONT_SHOW_IF_OTHERS_SHOWING = 1,  // the new dialog is discarded
  REPLACE_CURRENT = 2,              // the current dialog is closed and replaced
  STACK = 3,                        // the current dialog is hidden and comes back afterwards
  OVER_CURRRENT = 4,                // the new dialog opens on top of the visible current one
};

// The reaction of the back key to the dialog on top.
enum class BackKeyReaction {
  Close,    // the dialog is closed
  Ask,      // closed only when the dialog's CanResponseEscape() agrees
  Forward,  // the dialog's OnEscapeButtonClick() handles it
  Ignore,   // nothing happens; the key counts as not handled
};

// The name of a type ("Pause"); the number as text for a value that names no type.
std::string DialogTypeName(DialogType type);
// Whether the number is one of the listed types.
bool IsKnownDialogType(std::int32_t value);
// Back-key reaction of a type; Ignore for a value that names no type.
BackKeyReaction BackKeyReactionOf(DialogType type);

}  // namespace wf
