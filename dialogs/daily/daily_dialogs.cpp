/*
 * Fills and drives three daily puzzle dialogs: a month calendar, the result of a solved day and a
 * gallery of whole pictures. The day states, streaks, tiles and purchases come from Daily; the
 * dialogs keep little more than what they show. The calendar holds the shown month, the day taken
 * as today and the missed day on offer, and Refresh redraws all of it from these, so code that
 * changes the month or finds a day's state changed has to end there. Starting a day goes through
 * Play, which closes the calendar before handing the day to the opener.
 */
#include "dialogs/daily/daily_dialogs.h"

#include <algorithm>

#include "content/currency.h"
#include "content/daily.h"
#include "content/languages.h"
#include "core/ads_status.h"
#include "core/audio_manager.h"
#include "dialogs/daily/daily_picture.h"
#include "dialogs/dialog_controller.h"
#include "engine/core/log.h"
#include "engine/ui/localized_text.h"
#include "play/animate_text.h"

namespace wf {

namespace tw = eng::tween;

namespace {

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kWeekdayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// 0 Sunday ... 6 Saturday (1 January 1970 was a Thursday).
int Weekday(int day) { return ((day % 7) + 7 + 4) % 7; }

// Adds the LocalizedText on first use, so a template's text needs none. The term is set only when
// it differs, while the parameters are replaced on each call, since a number can change under an
// unchanged term.
void SetTerm(eng::ui::Text* text, const std::string& term, const eng::LocalizationParams& params = {}) {
  if (!text) return;
  auto* loc = text->GetComponent<eng::ui::LocalizedText>();
  if (!loc) loc = text->gameObject()->AddComponent<eng::ui::LocalizedText>();
  if (loc->term() != term) loc->SetTerm(term);
  loc->SetParameters(params);
}

void Activate(eng::Component* c, bool active) {
  if (c) c->gameObject()->SetActive(active);
}

void ButtonSound() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->button);
}

}  // namespace

// The clamp keeps the array index in range: month 0 reads as January and 13 as December.
std::string MonthTerm(int month) { return std::string("Month ") + kMonthNames[std::clamp(month, 1, 12) - 1]; }
std::string DateTerm(int month) { return std::string("Date ") + kMonthNames[std::clamp(month, 1, 12) - 1]; }

// ---------------------------------------------------------------------------------------------
// The calendar

int DailyCalendarDialog::FirstWeekday() {
  const std::string lang = LanguageUtils::GetGameLanguageCode();
  if (lang == "en" || lang == "pt") return 0;
  if (lang == "ar" || lang == "fa") return 6;
  return 1;
}

void DailyCalendarDialog::OnShow() {
  Dialog::OnShow();
  // The calendar's OnShow runs again when a dialog stacked over it closes. currentParam is still
  // empty only at the first show, so the shown month and today_ survive a visit to the gallery and
  // the opening is reported once.
  const bool first = !currentParam;
  currentParam = DialogParamAs<DailyCalendarDialogParam>(dialogParam());
  // Never left null after this: the code below reads its fields, and a null would make the next
  // show count as the first again.
  if (!currentParam) currentParam = std::make_shared<DailyCalendarDialogParam>();
  if (first) {
    today_ = Daily::Today();
    const CalendarDate t = Daily::DateOfDay(today_);
    year_ = t.year;
    month_ = t.month;
    Daily::ReportOpened(today_, currentParam->from);
  }
  // Runs on a repeated show too, so the grid picks up states that changed while the calendar was
  // hidden.
  Refresh();
}

// The note's timer is stopped before the base class destroys the object whose text it would hide.
void DailyCalendarDialog::DoClose() {
  if (noteTimer_) noteTimer_->Kill();
  noteTimer_.reset();
  Dialog::DoClose();
}

// The offset is the number of empty cells before the 1st. With a month starting on Wednesday (3)
// and weeks starting on Monday (1) it is (3 - 1 + 7) % 7 = 2, so cell 2 is the 1st and cells 0 and
// 1 give none. The + 7 keeps the difference from going negative: a Sunday start gives (0 - 1 + 7)
// % 7 = 6. Even then a month of 31 days ends within 37 cells, inside the 42.
std::optional<int> DailyCalendarDialog::DayOfCell(int i) const {
  const int first = Daily::DayNumber({year_, month_, 1});
  const int offset = (Weekday(first) - FirstWeekday() + 7) % 7;
  const int d = i - offset + 1;
  if (i < 0 || i >= kCells || d < 1 || d > Daily::DaysInMonth(year_, month_)) return std::nullopt;
  return first + d - 1;
}

// Searches with DayOfCell rather than inverting its arithmetic, so the two cannot disagree. A day
// of another month matches no cell.
int DailyCalendarDialog::CellOfDay(int day) const {
  for (int i = 0; i < kCells; ++i)
    if (DayOfCell(i) == day) return i;
  return -1;
}

// Does not check the range itself; the arrow handlers do that before calling. An open offer is
// dropped, because its day need not be in the month now shown.
void DailyCalendarDialog::ShowMonth(int year, int month) {
  year_ = year;
  month_ = month;
  CloseOffer();
  Refresh();
}

void DailyCalendarDialog::Refresh() {
  SetTerm(monthText, MonthTerm(month_), {{"num", std::to_string(year_)}});
  const int streak = Daily::Streak(today_);
  SetTerm(streakText, "Streak {[num]}", {{"num", std::to_string(streak)}});
  // The running streak may exceed the stored best: a streak of 5 over a stored 3 shows 5 in both
  // texts.
  SetTerm(bestText, "Best {[num]}", {{"num", std::to_string(std::max(streak, Daily::BestStreak()))}});
  const int tiles = Daily::TilesUncovered(year_, month_);
  SetTerm(tilesText, "Picture {[x]}/{[y]}", {{"x", std::to_string(tiles)}, {"y", std::to_string(Daily::kTiles)}});
  if (picture) picture->SetMonth(year_, month_, tiles);
  for (int i = 0; i < 7; ++i)
    SetTerm(weekdayTexts[static_cast<size_t>(i)], std::string("Weekday ") + kWeekdayNames[(FirstWeekday() + i) % 7]);
  for (int i = 0; i < kCells; ++i) {
    DayCell& cell = cells[static_cast<size_t>(i)];
    const std::optional<int> day = DayOfCell(i);
    // Cells outside the month are hidden and keep their old look, which is set again once they
    // hold a day.
    if (cell.button) cell.button->gameObject()->SetActive(day.has_value());
    if (!day) continue;
    const DayLook* look = &futureLook;
    switch (Daily::StateOf(*day, today_)) {
      case Daily::DayState::Solved: look = &solvedLook; break;
      case Daily::DayState::Today: look = &todayLook; break;
      case Daily::DayState::Missed: look = &missedLook; break;
      case Daily::DayState::Bought: look = &boughtLook; break;
      case Daily::DayState::Future: look = &futureLook; break;
      case Daily::DayState::Gone: look = &goneLook; break;
    }
    if (cell.face) cell.face->color = look->face;
    if (cell.number) {
      cell.number->text = std::to_string(Daily::DateOfDay(*day).day);
      cell.number->color = look->number;
    }
    if (cell.mark) {
      cell.mark->text = look->mark;
      cell.mark->color = look->markColor;
    }
  }
  const CalendarDate t = Daily::DateOfDay(today_);
  const bool thisMonth = t.year == year_ && t.month == month_;
  // This is the state of today_ itself, whatever month is shown; the play button is hidden outside
  // today's month, so the label matters only there.
  const Daily::DayState todayState = Daily::StateOf(today_, today_);
  Activate(playButton, thisMonth);
  if (playButton) playButton->SetInteractable(todayState == Daily::DayState::Today);
  SetTerm(playLabel, todayState == Daily::DayState::Solved ? "Solved!" : "Play");
  // Months are compared by their first days. With today in March 2024 the earliest is March 2023:
  // the back arrow still works in April 2023 and is disabled in March.
  const CalendarDate earliest = Daily::AddMonths({t.year, t.month, 1}, -kMonthsBack);
  if (prevButton) prevButton->SetInteractable(CalendarDate{year_, month_, 1} > earliest);
  if (nextButton) nextButton->SetInteractable(!thisMonth);
}

void DailyCalendarDialog::OnPrevClicked() {
  ButtonSound();
  const CalendarDate t = Daily::DateOfDay(today_);
  const CalendarDate earliest = Daily::AddMonths({t.year, t.month, 1}, -kMonthsBack);
  const CalendarDate m = Daily::AddMonths({year_, month_, 1}, -1);
  // Repeats the limit set on the button in Refresh, so a direct call cannot step past it either.
  if (m < earliest) return;
  ShowMonth(m.year, m.month);
}

void DailyCalendarDialog::OnNextClicked() {
  ButtonSound();
  const CalendarDate t = Daily::DateOfDay(today_);
  const CalendarDate m = Daily::AddMonths({year_, month_, 1}, 1);
  if (m > CalendarDate{t.year, t.month, 1}) return;
  ShowMonth(m.year, m.month);
}

// Only a missed day gets past the switch to the offer; the other states either start play or leave
// a note and return.
void DailyCalendarDialog::OnDayClicked(int cell) {
  const std::optional<int> day = DayOfCell(cell);
  if (!day) return;
  ButtonSound();
  switch (Daily::StateOf(*day, today_)) {
    case Daily::DayState::Today:
    case Daily::DayState::Bought: Play(*day); return;
    case Daily::DayState::Missed: break;
    case Daily::DayState::Solved: Note("You already solved this day"); return;
    case Daily::DayState::Future: Note("This day has not come yet"); return;
    case Daily::DayState::Gone: Note("This day is over"); return;
  }
  // The buy handlers act on offered_ alone, so it has to be set whenever the panel is open and
  // cleared together with it.
  offered_ = *day;
  if (buyPanel) buyPanel->SetActive(true);
  const CalendarDate d = Daily::DateOfDay(*day);
  SetTerm(buyDateText, DateTerm(d.month), {{"num", std::to_string(d.day)}});
  SetTerm(buyPriceText, "num", {{"num", std::to_string(Daily::MissedDayPrice())}});
  // Without a showVideoFor hook the video button is hidden; with one but no video ready it is
  // shown disabled. Readiness is read once here, which is why OnBuyWithVideo asks again.
  Activate(buyVideoButton, static_cast<bool>(AdsStatus::showVideoFor));
  if (buyVideoButton) buyVideoButton->SetInteractable(AdsStatus::IsVideoReady());
}

void DailyCalendarDialog::OnPlayClicked() {
  ButtonSound();
  if (Daily::CanPlay(today_, today_)) Play(today_);
}

void DailyCalendarDialog::OnGalleryClicked() {
  ButtonSound();
  // STACK hides the calendar instead of closing it, and the controller shows it again when the
  // gallery closes.
  if (DialogController* dialogs = DialogController::Instance())
    dialogs->ShowDialog(DialogType::DailyGalleryDialog, DialogShow::STACK, nullptr);
}

void DailyCalendarDialog::OnBuyWithDiamonds() {
  if (!offered_) return;
  ButtonSound();
  const int day = *offered_;
  // Too few diamonds leaves the offer open, so the player can still take the video. NotMissed
  // means the day can no longer be bought, so the offer closes and the grid is drawn anew.
  switch (Daily::BuyMissedDay(day, today_)) {
    case Daily::BuyResult::Bought:
    case Daily::BuyResult::NotSaved:  // kept in memory as one step, written with the next write
      Play(day);
      return;
    case Daily::BuyResult::TooFewDiamonds: Note("Not enough diamonds"); return;
    case Daily::BuyResult::NotMissed:
      CloseOffer();
      Refresh();
      return;
  }
}

// The callback may run after the calendar is gone, so it carries the day and today by value and
// reaches the dialog only through a handle. The unlock comes before the handle is checked; a
// calendar that is closed or hidden by then merely skips starting the day.
void DailyCalendarDialog::OnBuyWithVideo() {
  if (!offered_ || !AdsStatus::IsVideoReady()) return;
  ButtonSound();
  const int day = *offered_;
  const int today = today_;
  eng::Handle<DailyCalendarDialog> self(this);
  AdsStatus::ShowVideoFor([self, day, today] {
    // The video's reward is the day, whether or not the calendar is still open.
    const Daily::BuyResult r = Daily::UnlockMissedDayByVideo(day, today);
    DailyCalendarDialog* me = self.get();
    if (!me || !me->IsShowing()) return;
    if (r == Daily::BuyResult::Bought || r == Daily::BuyResult::NotSaved) {
      me->Play(day);
    } else {
      me->CloseOffer();
      me->Refresh();
    }
  });
}

void DailyCalendarDialog::CloseOffer() {
  offered_.reset();
  if (buyPanel) buyPanel->SetActive(false);
}

void DailyCalendarDialog::OnCloseClicked() {
  ButtonSound();
  if (offered_) {
    CloseOffer();
    return;
  }
  Close();
}

// The parameter is held locally so that onPlay does not depend on the dialog after Close. Closing
// first means the controller has already let go of the calendar when the opener's callback runs,
// so that callback may show another dialog.
void DailyCalendarDialog::Play(int day) {
  auto param = currentParam;
  Close();
  if (param && param->onPlay) param->onPlay(day);
}

void DailyCalendarDialog::Note(const std::string& term) {
  note_ = term;
  if (!noteText) return;
  SetTerm(noteText, term);
  noteText->gameObject()->SetActive(true);
  // Each note gets its full time. Without the kill, a note set 2 seconds after another would
  // vanish after half a second, when the first timer ends.
  if (noteTimer_) noteTimer_->Kill();
  eng::Handle<eng::ui::Text> h(noteText);
  noteTimer_ = tw::DelayedCall(kNoteSeconds, [h] {
    if (h) h->gameObject()->SetActive(false);
  });
  noteTimer_->SetLink(gameObject());
}

// ---------------------------------------------------------------------------------------------
// The solved day

void DailyClearDialog::OnShow() {
  Dialog::OnShow();
  currentParam = DialogParamAs<DailyClearDialogParam>(dialogParam());
  if (!currentParam) currentParam = std::make_shared<DailyClearDialogParam>();
  const CalendarDate d = Daily::DateOfDay(currentParam->day);
  SetTerm(dateText, DateTerm(d.month), {{"num", std::to_string(d.day)}});
  std::string plus = "+";
  plus += std::to_string(currentParam->reward);
  SetTerm(rewardText, "num", {{"num", plus}});
  Activate(rewardText, currentParam->reward > 0);
  SetTerm(streakText, "Streak {[num]}", {{"num", std::to_string(Daily::Streak(Daily::Today()))}});
  const int tiles = Daily::TilesUncovered(d.year, d.month);
  SetTerm(tilesText, "Picture {[x]}/{[y]}", {{"x", std::to_string(tiles)}, {"y", std::to_string(Daily::kTiles)}});
  // Shown only when this solve completed the picture: tilesBefore must be below kTiles and the
  // count now at it. A month that was already whole does not announce itself again.
  Activate(completeText, tiles >= Daily::kTiles && currentParam->tilesBefore < Daily::kTiles);
  // Starts from the state before the solve so that Uncover has a tile to take off. The min guards
  // against a tilesBefore above the present count, which then gives an empty range.
  if (picture) picture->SetMonth(d.year, d.month, std::min(currentParam->tilesBefore, tiles));
  const int balance = CurrencyController::GetBalance();
  // The balance already contains the reward, so the counter starts below it: with 125 and a reward
  // of 25 it opens at 100 and later counts up to 125.
  if (coinGroup) coinGroup->SetAmount(balance - currentParam->reward, false);
  if (seq_) seq_->Kill();
  seq_ = tw::Sequence::Create();
  seq_->SetLink(gameObject());
  eng::Handle<DailyClearDialog> self(this);
  const int before = std::min(currentParam->tilesBefore, tiles);
  seq_->AppendInterval(kCountDelay);
  // The counts are captured as values, so the callback needs the dialog only for its picture and
  // counter, and does nothing if the dialog has gone.
  seq_->AppendCallback([self, before, tiles, balance] {
    DailyClearDialog* me = self.get();
    if (!me) return;
    if (me->picture) me->picture->Uncover(before, tiles);
    if (me->coinGroup) me->coinGroup->SetAmountDur(balance, kCountDuration);
    if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->DiamandCollect);
  });
}

void DailyClearDialog::DoClose() {
  if (seq_) seq_->Kill();
  seq_.reset();
  Dialog::DoClose();
}

void DailyClearDialog::OnContinueClick() {
  // A second click must not call onContinue again, even if it arrives before the closed dialog is
  // destroyed.
  if (continued_) return;
  continued_ = true;
  ButtonSound();
  auto param = currentParam;
  Close();
  if (param && param->onContinue) param->onContinue();
}

// ---------------------------------------------------------------------------------------------
// The gallery

void DailyGalleryDialog::OnShow() {
  Dialog::OnShow();
  shown_.clear();
  for (const Daily::Month& m : Daily::Gallery(Daily::Today())) {
    // Months past the sixth are dropped, as there is one frame for each of kShown.
    if (static_cast<int>(shown_.size()) >= kShown) break;
    shown_.emplace_back(m.year, m.month);
  }
  for (size_t i = 0; i < frames.size(); ++i) {
    Frame& f = frames[i];
    const bool used = i < shown_.size();
    if (f.root) f.root->SetActive(used);
    if (!used) continue;
    // Passing kTiles rather than -1 shows the picture uncovered without counting the month's
    // solved days again.
    if (f.picture) f.picture->SetMonth(shown_[i].first, shown_[i].second, Daily::kTiles);
    SetTerm(f.name, MonthTerm(shown_[i].second), {{"num", std::to_string(shown_[i].first)}});
  }
  Activate(emptyText, shown_.empty());
}

void DailyGalleryDialog::OnCloseClicked() {
  ButtonSound();
  Close();
}

}  // namespace wf
