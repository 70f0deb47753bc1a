#pragma once
// The month's picture of the daily puzzle with its tiles: a landmark picture under a grid of
// covers (kTiles of them, kTileColumns across), one taken off for every solved day in the
// month's own order (Daily::TileOrder). Used by the calendar, the solved day's dialog and the
// gallery.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"

namespace wf {

class DailyPicture : public eng::Component {
 public:
  static constexpr int kTileColumns = 5;
  static constexpr int kTileRows = 6;
  static constexpr float kUncoverDuration = 0.45f;

  // --- set in the template
  eng::ui::Image* picture = nullptr;          // the landmark picture
  std::vector<eng::ui::Image*> covers;        // kTileColumns x kTileRows, row by row from the top
  eng::Color lightBlank = eng::Color::Hex(0xBFE3F5);  // no picture at hand: a sky of its tone
  eng::Color darkBlank = eng::Color::Hex(0x2B3566);

  // Shows the picture of a month with `uncovered` tiles off (-1: as many as its solved days).
  void SetMonth(int year, int month, int uncovered = -1);
  // Takes off the tiles from `from` up to `to` (of the month's order) one after another.
  void Uncover(int from, int to);
  // Covers shown now (for tests and shots).
  int coveredCount() const;
  const std::string& shownUrl() const { return shownUrl_; }

  void OnDestroy() override;

 private:
  void ShowPicture(const std::string& url, int lightType);
  std::vector<int> order_;
  std::string shownUrl_;
  eng::tween::SequencePtr uncover_;
};

}  // namespace wf
