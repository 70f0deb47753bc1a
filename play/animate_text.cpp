/*
 * Shows a number in a label and counts it towards a new value. Two values are kept apart: amount
 * is the target and curAmount is what the label shows. Each change of curAmount is followed by the
 * virtual ShowAmount, so CoinGroup can recolour the label at every step of a count. Setting a new
 * target kills the running count first, so that two tweens never write curAmount in turn.
 */
#include "play/animate_text.h"

#include <cmath>
#include <exception>

#include "content/utils.h"
#include "engine/core/log.h"
#include "engine/ui/localized_text.h"
#include "play/letter.h"

namespace wf {

namespace tw = eng::tween;

// Division cuts rather than rounds, and the plus marks the part left out: 250999 gives "250K+" and
// 1999999 gives "1M+". Only exact 100000, 1000000 and 1000000000 go without it.
std::string AnimateText::FormatAmount(long long v) {
  constexpr long long K = 1000, M = 1000000, B = 1000000000;
  if (v <= 99999) return VersionUtils::GetLocalizedNumber(std::to_string(v));
  if (v == 100 * K) return "100K";
  if (v < M) return std::to_string(v / K) + "K+";
  if (v == M) return "1M";
  if (v < B) return std::to_string(v / M) + "M+";
  if (v == B) return "1B";
  return std::to_string(v / B) + "B+";
}

eng::ui::Text* AnimateText::Label() {
  if (!amountLabel) amountLabel = GetComponent<eng::ui::Text>();
  return amountLabel;
}

void AnimateText::Awake() {
  if (!myTransform) myTransform = eng::ui::RectOf(gameObject());
  Label();
}

void AnimateText::OnDestroy() {
  // The tween's callbacks hold a plain this, so it must not run on after the component is gone.
  if (tweener) tweener->Kill();
}

void AnimateText::ShowAmount() {
  eng::ui::Text* label = Label();
  if (!label) return;
  const std::string shown = FormatAmount(curAmount);
  label->text = shown;
  if (auto* localized = label->gameObject()->GetComponent<eng::ui::LocalizedText>()) {
    try {
      localized->SetParameter("num", shown);
    } catch (const std::exception&) {
      eng::log::Warning("still exception in local manager thing");
      localized->SetParameter("num", shown);
    }
  }
}

void AnimateText::Init(int n) {
  if (tweener) tweener->Kill();
  amount = n;
  curAmount = n;
  ShowAmount();
}

// Leaves amount and any running count alone; a later SetAmount to the unchanged target puts that
// value back without animation.
void AnimateText::UpdateAmount(int n) {
  curAmount = n;
  ShowAmount();
}

void AnimateText::CountTo(int n, float seconds) {
  // Counting starts from the number on screen, so a count interrupted at 150 on its way to 200
  // goes on from 150.
  const float from = static_cast<float>(curAmount);
  auto t = tw::Float([from] { return from; },
                     [this](float v) {
                       curAmount = static_cast<int>(std::lround(v));
                       ShowAmount();
                     },
                     static_cast<float>(n), seconds, eng::ObjectHandle(this));
  t->SetEase(tw::Ease::Linear);
  // The end value exactly, whatever the rounding on the way.
  t->OnComplete([this, n] {
    curAmount = n;
    ShowAmount();
  });
  tweener = t;
}

void AnimateText::SetAmount(int n, bool animate) {
  if (n == amount) {
    curAmount = n;
    ShowAmount();
    return;
  }
  if (tweener) tweener->Kill();
  amount = n;
  if (animate) {
    CountTo(n, 0.3f);
  } else {
    curAmount = n;
    ShowAmount();
  }
}

void AnimateText::SetAmountDur(int n, float seconds) {
  // Unlike SetAmount, an unchanged target returns without redrawing, and a count already heading
  // there keeps its own pace.
  if (n == amount) return;
  if (tweener) tweener->Kill();
  amount = n;
  CountTo(n, seconds);
}

void CoinGroup::ShowAmount() {
  AnimateText::ShowAmount();
  eng::ui::Text* label = Label();
  if (!label) return;
  // Tests the value shown, not the target, so a count from 80 to 120 leaves red as it reaches 100.
  if (curAmount < kHintPrice)
    label->color = red;
  else if (isDynamic && !WheelLevelIsLight())
    label->color = eng::Color::White();
  else
    label->color = normal;
}

}  // namespace wf
