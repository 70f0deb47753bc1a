#pragma once
// The animated diamond counter: it counts to a value over a short time and shows it in a
// compact form (100K, 250K+, 1M, 2M+, 1B, ...). CoinGroup colours it red below the hint price.
#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"

namespace wf {

class AnimateText : public eng::Component {
 public:
  eng::ui::RectTransform* myTransform = nullptr;
  eng::ui::Text* amountLabel = nullptr;  // on the same object when not wired
  int amount = -100;  // the value the counter is heading to
  int curAmount = 0;  // the value shown
  eng::tween::TweenPtr tweener;

  void Init(int n);
  void SetAmount(int n, bool animate);
  void SetAmountDur(int n, float seconds);
  void UpdateAmount(int n);

  // The compact text of a value: digits up to 99 999, then K / K+ / M / M+ / B / B+.
  static std::string FormatAmount(long long v);

  void Awake() override;
  void OnDestroy() override;

 protected:
  // Writes curAmount into the label (and its "num" parameter).
  virtual void ShowAmount();
  void CountTo(int n, float seconds);
  eng::ui::Text* Label();
};

class CoinGroup : public AnimateText {
 public:
  static constexpr eng::Color red{0.9764706f, 0.29803923f, 0.29803923f, 1.f};
  static constexpr eng::Color normal{0.1960784f, 0.227451f, 0.3019608f, 1.f};
  static constexpr int kHintPrice = 100;
  bool isDynamic = true;

 protected:
  void ShowAmount() override;
};

}  // namespace wf
