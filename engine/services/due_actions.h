#pragma once
// The delayed steps of the local platform services (an ad's card, a store's answer): kept in
// a list with the unscaled time they come due at, and run from a frame hook.
#include <utility>
#include <vector>

namespace eng {

// Takes out of `list`, in their order, the steps due by `now`, then runs each that `live`
// still accepts (a step may add new ones to the list while it runs).
template <class Step, class Live>
void RunDueSteps(std::vector<Step>& list, double now, Live live) {
  std::vector<Step> due;
  for (auto it = list.begin(); it != list.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = list.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& step : due)
    if (live(step)) step.action();
}

}  // namespace eng
