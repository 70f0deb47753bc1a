#pragma once
// The daily puzzle's dialogs.
//
// DailyCalendarDialog: a month of days (solved, missed, today, bought, future), the month's
// picture with its uncovered tiles, the streak and the best one, today's play button and the
// way to the gallery. The arrows step back through the last twelve months. A missed day opens
// the offer to play it for diamonds or a rewarded video (AdsStatus::ShowVideoFor, whose reward
// is then the day); today and a bought day are played.
// What to play goes back to the opener through the parameter's onPlay.
//
// DailyClearDialog: the solved day, its diamonds (already credited with the solve) counting
// into the counter, its tile coming off the picture, the streak; continue hands back.
//
// DailyGalleryDialog: the months whose picture is whole, newest first.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/daily/daily_dialog_params.h"
#include "dialogs/dialog.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"

namespace wf {

class AnimateText;
class DailyPicture;

class DailyCalendarDialog : public Dialog {
 public:
  static constexpr int kCells = 42;  // six weeks
  static constexpr int kMonthsBack = 12;
  static constexpr float kNoteSeconds = 2.5f;

  // One day of the grid.
  struct DayCell {
    eng::ui::Button* button = nullptr;
    eng::ui::Image* face = nullptr;
    eng::ui::Text* number = nullptr;
    eng::ui::Text* mark = nullptr;  // an icon glyph: solved, missed, bought
  };
  // The look of a day by its state.
  struct DayLook {
    eng::Color face;
    eng::Color number;
    const char* mark = "";
    eng::Color markColor;
  };

  // --- set in the template
  eng::ui::Text* monthText = nullptr;   // "Month <name>" with the year
  eng::ui::Text* streakText = nullptr;  // "Streak {[num]}"
  eng::ui::Text* bestText = nullptr;    // "Best {[num]}"
  eng::ui::Text* tilesText = nullptr;   // "Picture {[x]}/{[y]}"
  eng::ui::Text* noteText = nullptr;    // a short message under the grid
  DailyPicture* picture = nullptr;
  std::array<eng::ui::Text*, 7> weekdayTexts{};
  std::array<DayCell, kCells> cells{};
  eng::ui::Button* prevButton = nullptr;
  eng::ui::Button* nextButton = nullptr;
  eng::ui::Button* playButton = nullptr;
  eng::ui::Text* playLabel = nullptr;   // "Play" or "Solved!"
  eng::ui::Button* galleryButton = nullptr;
  // The offer of a missed day.
  eng::GameObject* buyPanel = nullptr;
  eng::ui::Text* buyDateText = nullptr;  // "Date <month>" with the day
  eng::ui::Button* buyDiamondsButton = nullptr;
  eng::ui::Text* buyPriceText = nullptr;  // the price, term "num"
  eng::ui::Button* buyVideoButton = nullptr;
  eng::ui::Button* buyCloseButton = nullptr;
  DayLook solvedLook, todayLook, missedLook, boughtLook, futureLook, goneLook;

  std::shared_ptr<DailyCalendarDialogParam> currentParam;

  // The month shown and the day taken as today (the player's local day at the show).
  int shownYear() const { return year_; }
  int shownMonth() const { return month_; }
  int today() const { return today_; }
  // The day of cell `i` (days since 1970-01-01); none outside the shown month.
  std::optional<int> DayOfCell(int i) const;
  // The cell of `day` in the shown month, or -1.
  int CellOfDay(int day) const;
  // The missed day on offer (none when the offer is closed).
  std::optional<int> offered() const { return offered_; }
  const std::string& note() const { return note_; }

  void ShowMonth(int year, int month);
  void OnPrevClicked();
  void OnNextClicked();
  void OnDayClicked(int cell);
  void OnPlayClicked();
  void OnGalleryClicked();
  void OnBuyWithDiamonds();
  void OnBuyWithVideo();
  void CloseOffer();
  void OnCloseClicked();
  // The back key: the offer first, then the calendar.
  void OnEscapeButtonClick() override { OnCloseClicked(); }
  // The first day of the week in the game language: 0 Sunday (en, pt), 1 Monday (es, tr, ru),
  // 6 Saturday (ar, fa).
  static int FirstWeekday();

 protected:
  void OnShow() override;
  void DoClose() override;

 private:
  void Refresh();
  void Play(int day);
  void Note(const std::string& term);
  void MarkBought(int day);
  int year_ = 0, month_ = 0, today_ = 0;
  std::optional<int> offered_;
  std::string note_;
  eng::tween::TweenPtr noteTimer_;
};

class DailyClearDialog : public Dialog {
 public:
  static constexpr float kCountDelay = 0.4f;
  static constexpr float kCountDuration = 0.8f;

  // --- set in the template
  eng::ui::Text* dateText = nullptr;     // "Date <month>" with the day
  eng::ui::Text* rewardText = nullptr;   // "+25", term "num"
  eng::ui::Text* streakText = nullptr;   // "Streak {[num]}"
  eng::ui::Text* tilesText = nullptr;    // "Picture {[x]}/{[y]}"
  eng::ui::Text* completeText = nullptr; // shown when the month's picture became whole
  DailyPicture* picture = nullptr;
  AnimateText* coinGroup = nullptr;      // the balance in the dialog's top bar
  eng::ui::Button* continueButton = nullptr;

  std::shared_ptr<DailyClearDialogParam> currentParam;

  void OnContinueClick();

 protected:
  void OnShow() override;
  void DoClose() override;

 private:
  eng::tween::SequencePtr seq_;
  bool continued_ = false;
};

class DailyGalleryDialog : public Dialog {
 public:
  static constexpr int kShown = 6;

  // --- set in the template
  struct Frame {
    eng::GameObject* root = nullptr;
    DailyPicture* picture = nullptr;
    eng::ui::Text* name = nullptr;  // "Month <name>" with the year
  };
  std::array<Frame, kShown> frames{};
  eng::ui::Text* emptyText = nullptr;

  // The months shown, newest first.
  const std::vector<std::pair<int, int>>& shown() const { return shown_; }
  void OnCloseClicked();

 protected:
  void OnShow() override;

 private:
  std::vector<std::pair<int, int>> shown_;
};

// The terms of a month's and a date's names ("Month January" with {[num]} the year, "Date
// January" with {[num]} the day): the language puts the parts in its own order and case.
std::string MonthTerm(int month);
std::string DateTerm(int month);

}  // namespace wf
