#pragma once
// The celebration after a purchase: the dimmed screen with a big diamond and the bought amount
// as "×1200"; a tap anywhere sends that many diamonds flying to the top bar's counter, and the
// dialog closes when they have landed.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/dialog.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"

namespace wf {

class PaymentSuccessDialogParam : public IDialogParam {
 public:
  PaymentSuccessDialogParam(int diamond, int animDiamondNum)
      : Diamond(diamond), AnimDiamondNum(animDiamondNum > 10 ? 10 : animDiamondNum < 2 ? 1 : animDiamondNum) {}
  int Diamond = 0;
  int AnimDiamondNum = 1;  // 1 .. 10
};

class PaymentSuccessDialog : public Dialog {
 public:
  // The scrim over the screen: dark enough that the shop under it does not show through the
  // texts drawn on it.
  static constexpr float kScrimAlpha = 0.95f;
  static constexpr int kSignGlyph = 10;
  static constexpr float kDigitStep = 50;

  // --- set in the template
  eng::ui::Image* succeedImage = nullptr;  // full-screen, dimmed, a button; holds "Diamond"
  eng::Template numPos;                   // the number's holder, cloned under numParent
  eng::GameObject* numParent = nullptr;
  eng::Template emptyObj;                 // one glyph of the number (a Text)
  std::vector<std::string> numSpriteList;  // the digits 0-9, then the multiplication sign
  eng::Template DimondAnimImage;          // one flying diamond
  eng::GameObject* diamondIcon = nullptr;  // where they fly: the top bar's diamond
  eng::ui::ParticleBurst* coinEffect = nullptr;

  // --- state
  eng::GameObject* newNumObj = nullptr;
  std::shared_ptr<PaymentSuccessDialogParam> currentParam;

  // The tap's closing animation with `num` flying diamonds.
  void HideSuccessPanel(int num);
  // The glyph indexes of the number, left to right: the sign, then the digits.
  static std::vector<int> GlyphsOf(int diamond);
  // The x of each glyph, in the order of GlyphsOf.
  static std::vector<float> GlyphXs(int diamond);
  const eng::tween::SequencePtr& closeSequence() const { return closeSeq_; }

 protected:
  void OnShow() override;
  void DoClose() override;

 private:
  void BuildNumber();
  eng::tween::SequencePtr showSeq_, closeSeq_;
  bool bound_ = false;
  bool closing_ = false;
};

}  // namespace wf
