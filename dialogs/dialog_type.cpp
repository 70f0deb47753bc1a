/*
 * Answers three questions about a dialog type from one table: its printable name, whether a number
 * stands for a type at all, and what the back key does to it. Each answer goes through the same
 * linear search by value, and each has a fallback for a number that is not in the table, so a
 * caller need not check the number first.
 */
#include "dialogs/dialog_type.h"

#include <array>

namespace wf {

namespace {

// One row of the table. The name points at a string literal, which lives as long as the program,
// so the whole table can be a compile-time constant.
struct TypeInfo {
  DialogType type;
  const char* name;
  BackKeyReaction back;
};

using R = BackKeyReaction;
using T = DialogType;

// The array's length is deduced from the rows. Nothing ties the rows to the enum, so a new
// DialogType needs its row added here by hand; without one it still compiles, but its name prints
// as a number, IsKnownDialogType says false and the back key is ignored.
constexpr std::array kTypes{
    TypeInfo{T::PromptQuit, "PromptQuit", R::Close},
    TypeInfo{T::SubmitMissingWords, "SubmitMissingWords", R::Close},
    TypeInfo{T::LanguageDialog, "LanguageDialog", R::Close},
    TypeInfo{T::Pause, "Pause", R::Close},
    TypeInfo{T::Setting, "Setting", R::Ask},
    TypeInfo{T::Shop, "Shop", R::Close},
    TypeInfo{T::LevelClear, "LevelClear", R::Ignore},
    TypeInfo{T::ChapterClear, "ChapterClear", R::Ignore},
    TypeInfo{T::ExtraWordBonus, "ExtraWordBonus", R::Close},
    TypeInfo{T::NetworkError, "NetworkError", R::Close},
    TypeInfo{T::FreeHintDialog, "FreeHintDialog", R::Close},
    TypeInfo{T::FreeHintCollectDialog, "FreeHintCollectDialog", R::Forward},
    TypeInfo{T::DailyClearDialog, "DailyClearDialog", R::Ignore},
    TypeInfo{T::DailyRewardDialog, "DailyRewardDialog", R::Forward},
    TypeInfo{T::FeedbackDialog, "FeedbackDialog", R::Close},
    TypeInfo{T::PreferDialog, "PreferDialog", R::Close},
    TypeInfo{T::PaymentSuccessDialog, "PaymentSuccessDialog", R::Ignore},
    TypeInfo{T::LimitedSaleDialog, "LimitedSaleDialog", R::Ignore},
    TypeInfo{T::DailyChallengeGuideDialog, "DailyChallengeGuideDialog", R::Ignore},
    TypeInfo{T::MysteryGiftDialog, "MysteryGiftDialog", R::Ignore},
    TypeInfo{T::ChristmasSaleDialog, "ChristmasSaleDialog", R::Ignore},
    TypeInfo{T::TimeLimitedRewardDialog, "TimeLimitedRewardDialog", R::Ignore},
    TypeInfo{T::SecondChanceDialog, "SecondChanceDialog", R::Ignore},
    TypeInfo{T::PromptDialog, "PromptDialog", R::Ignore},
    TypeInfo{T::CollectDiamondsDialog, "CollectDiamondsDialog", R::Ignore},
    TypeInfo{T::LuckySpinDialog, "LuckySpinDialog", R::Ignore},
    TypeInfo{T::SkipLevelDialog, "SkipLevelDialog", R::Ignore},
    TypeInfo{T::JumpLevelAnimDialog, "JumpLevelAnimDialog", R::Ignore},
    TypeInfo{T::WordCollectionDialog, "WordCollectionDialog", R::Close},
    TypeInfo{T::AdRewardDialog, "AdRewardDialog", R::Ignore},
    TypeInfo{T::PromptQuitGame, "PromptQuitGame", R::Close},
    TypeInfo{T::LoginRewardDialog, "LoginRewardDialog", R::Close},
    TypeInfo{T::LuckyRewardDialog, "LuckyRewardDialog", R::Close},
    TypeInfo{T::ModeContinueDialog, "ModeContinueDialog", R::Forward},
    TypeInfo{T::MoreGameModesDialog, "MoreGameModesDialog", R::Close},
    TypeInfo{T::HomeLoadingDialog, "HomeLoadingDialog", R::Ignore},
    TypeInfo{T::SnakeGuideDialog, "SnakeGuideDialog", R::Ignore},
    TypeInfo{T::SnakePauseDialog, "SnakePauseDialog", R::Ignore},
    TypeInfo{T::SnakeFinishDialog, "SnakeFinishDialog", R::Ignore},
    TypeInfo{T::NotificationGuideDialog, "NotificationGuideDialog", R::Ignore},
    TypeInfo{T::DailyDiamondsRewardDialog, "DailyDiamondsRewardDialog", R::Close},
    TypeInfo{T::LoadDataDialog, "LoadDataDialog", R::Close},
    TypeInfo{T::DictionaryDialog, "DictionaryDialog", R::Close},
    TypeInfo{T::HowToPlay, "HowToPlay", R::Close},
    TypeInfo{T::RateUs, "RateUs", R::Close},
    TypeInfo{T::RateUsSubmit, "RateUsSubmit", R::Close},
    TypeInfo{T::SubmitDifficultWordsDialog, "SubmitDifficultWordsDialog", R::Close},
    TypeInfo{T::FeedBackOptionsDialog, "FeedBackOptionsDialog", R::Close},
    TypeInfo{T::ImageDialog, "ImageDialog", R::Close},
    TypeInfo{T::DailyCalendarDialog, "DailyCalendarDialog", R::Forward},
    TypeInfo{T::DailyGalleryDialog, "DailyGalleryDialog", R::Close},
    TypeInfo{T::TransferCode, "TransferCode", R::Close},
    TypeInfo{T::EnterTransferCode, "EnterTransferCode", R::Ask},
};

// Searches by value because the enum numbers have gaps (12, 44 and 55 to 69, for example), so a
// number cannot serve as an index. The pointer goes into the static table and stays valid.
const TypeInfo* Find(DialogType type) {
  for (const auto& info : kTypes)
    if (info.type == type) return &info;
  return nullptr;
}

}  // namespace

// Type 3 gives "Pause"; the unused number 12 gives "12".
std::string DialogTypeName(DialogType type) {
  if (const TypeInfo* info = Find(type)) return info->name;
  return std::to_string(static_cast<std::int32_t>(type));
}

// The cast is well defined for any int32 because the enum has a fixed underlying type; 44 becomes
// a value that matches no row.
bool IsKnownDialogType(std::int32_t value) { return Find(static_cast<DialogType>(value)) != nullptr; }

BackKeyReaction BackKeyReactionOf(DialogType type) {
  const TypeInfo* info = Find(type);
  return info ? info->back : BackKeyReaction::Ignore;
}

}  // namespace wf
