#pragma once
// Parameters of the daily puzzle's dialogs. The dialogs hand their results back through the
// callbacks: they never name who opened them.
#include <functional>
#include <string>

#include "dialogs/dialog_param.h"

namespace wf {

class DailyCalendarDialogParam : public IDialogParam {
 public:
  // Where the calendar was opened ("home", "play"), for the analytics event.
  std::string from = "home";
  // A day to play (today's, or a missed day just bought): the opener sets it up. The calendar
  // closes first.
  std::function<void(int day)> onPlay;
};

class DailyClearDialogParam : public IDialogParam {
 public:
  int day = 0;          // the solved day (days since 1970-01-01)
  int reward = 0;       // the diamonds it paid (already credited when the dialog opens)
  int tilesBefore = 0;  // tiles of its month's picture uncovered before it
  // Continue closed the dialog: what comes next (the play screen goes home).
  std::function<void()> onContinue;
};

}  // namespace wf
