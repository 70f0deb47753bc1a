/*
 * Plays the purchase celebration in two stages, each driven by a tween sequence. OnShow resets the
 * state, arms the full-screen image as a button and starts the opening, which fades in the scrim
 * and grows the diamond, then the number made by BuildNumber. The tap leads to HideSuccessPanel,
 * which flies AnimDiamondNum diamonds to the top bar, sends the event on which the shop's counter
 * animates, and calls Close when its sequence ends. Both stages depend on currentParam and
 * closing_, which OnShow sets before anything else.
 */
#include "dialogs/shop/payment_success_dialog.h"

#include "core/audio_manager.h"
#include "core/events.h"
#include "core/reg.h"
#include "engine/core/log.h"
#include "engine/services/clock.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widgets.h"
#include "play/flight_paths.h"

namespace wf {

namespace tw = eng::tween;
using eng::GameObject;
using eng::Vec3;

namespace {

void SetScale(GameObject* go, float s) {
  if (go) go->transform().localScale = {s, s, 1};
}

}  // namespace

// Negative amounts count as 0. The sign's index comes first, then one index per decimal digit:
// 1200 gives {10, 1, 2, 0, 0} and 0 gives {10, 0}.
std::vector<int> PaymentSuccessDialog::GlyphsOf(int diamond) {
  std::vector<int> out{kSignGlyph};
  for (char c : std::to_string(diamond < 0 ? 0 : diamond)) out.push_back(c - '0');
  return out;
}

// Takes the digit count from GlyphsOf so that both lists have the same length; BuildNumber indexes
// them together. For 1200 the result is {0, 50, 100, 150, 200}, with the sign at 0.
std::vector<float> PaymentSuccessDialog::GlyphXs(int diamond) {
  const std::size_t digits = GlyphsOf(diamond).size() - 1;
  std::vector<float> out{0};
  // The least significant digit at 50 * digits, the most significant at 50.
  for (std::size_t i = 0; i < digits; ++i) out.push_back(kDigitStep * static_cast<float>(i + 1));
  return out;
}

void PaymentSuccessDialog::OnShow() {
  currentParam = DialogParamAs<PaymentSuccessDialogParam>(dialogParam());
  if (!currentParam) currentParam = std::make_shared<PaymentSuccessDialogParam>(0, 1);
  closing_ = false;
  Dialog::OnShow();
  if (succeedImage) {
    if (auto* button = succeedImage->gameObject()->GetComponent<eng::ui::Button>()) {
      // Clearing first keeps a repeated OnShow from stacking a second tap listener on the same
      // button.
      button->onClick.RemoveAllListeners();
      eng::Handle<PaymentSuccessDialog> self(this);
      eng::Handle<eng::ui::Button> b(button);
      button->onClick.AddListener([self, b] {
        if (eng::ui::Button* me = b.get()) me->onClick.RemoveAllListeners();
        if (PaymentSuccessDialog* d = self.get()) d->HideSuccessPanel(d->currentParam ? d->currentParam->AnimDiamondNum : 1);
      });
    }
  }
  GameObject* diamond = succeedImage ? succeedImage->gameObject()->Find("Diamond") : nullptr;
  SetScale(diamond, 0);
  BuildNumber();
  // Must follow BuildNumber, because it is the new holder that has to start at zero size.
  SetScale(newNumObj, 0);

  if (showSeq_) showSeq_->Kill();
  showSeq_ = tw::Sequence::Create();
  showSeq_->SetLink(eng::ObjectHandle(gameObject()));
  if (succeedImage) {
    succeedImage->gameObject()->SetActive(true);
    succeedImage->color.a = 0;
    showSeq_->Insert(0, eng::ui::tweens::Fade(succeedImage, kScrimAlpha, duration));
  }
  if (diamond) showSeq_->Insert(0, tw::Scale(diamond, 1.f, duration));
  // Starts where the fade and the diamond end, so the number reaches full size at 2 * duration.
  if (GameObject* number = newNumObj) showSeq_->Insert(duration, tw::Scale(number, 1.f, duration));
}

void PaymentSuccessDialog::BuildNumber() {
  if (newNumObj) eng::Destroy(newNumObj);
  // Destroy takes effect at the end of the frame, so the pointer is dropped here. If the template
  // is absent or yields nothing it stays null, and OnShow then skips the number's tween.
  newNumObj = nullptr;
  if (!numPos) return;
  GameObject* number = eng::Instantiate(numPos, numParent ? numParent : gameObject());
  if (!number) return;
  number->SetActive(true);
  newNumObj = number;
  const int diamond = currentParam ? currentParam->Diamond : 0;
  const std::vector<int> glyphs = GlyphsOf(diamond);
  const std::vector<float> xs = GlyphXs(diamond);
  for (std::size_t i = 0; i < glyphs.size() && emptyObj; ++i) {
    GameObject* g = eng::Instantiate(emptyObj, number);
    if (!g) continue;
    g->SetActive(true);
    g->SetName("glyph " + std::to_string(glyphs[i]));
    if (auto* text = g->GetComponent<eng::ui::Text>())
      if (glyphs[i] < static_cast<int>(numSpriteList.size())) text->text = numSpriteList[glyphs[i]];
    g->transform().localPosition = {xs[i], 0, 0};
  }
  // The holder is centred on its place: the glyphs run from 0 to 50 * digits.
  Vec3 p = number->transform().localPosition;
  // For 1200 the last glyph is at 200, so the holder moves 100 to the left. The sign is in the
  // list even for 0, so xs has a last element.
  p.x -= xs.back() / 2;
  number->transform().localPosition = p;
}

void PaymentSuccessDialog::HideSuccessPanel(int num) {
  if (closing_) return;
  // Until the next OnShow further calls return early; otherwise a second one would kill the
  // running sequence and launch more diamonds.
  closing_ = true;
  if (closeSeq_) closeSeq_->Kill();
  closeSeq_ = tw::Sequence::Create();
  closeSeq_->SetLink(eng::ObjectHandle(gameObject()));
  // The diamonds go beside succeedImage, not inside it: the image is deactivated at the end of
  // this method and would hide them too.
  GameObject* layer = succeedImage && succeedImage->gameObject()->parent() ? succeedImage->gameObject()->parent()
                                                                         : gameObject();
  const Vec3 target = diamondIcon ? diamondIcon->transform().position() : Vec3{};
  for (int i = 0; i < num && DimondAnimImage; ++i) {
    GameObject* d = eng::Instantiate(DimondAnimImage, layer);
    if (!d) continue;
    d->SetActive(true);
    d->transform().localScale = {0.05f, 0.05f, 0.05f};
    d->transform().localPosition = {eng::Random::Range(-100.f, 100.f), eng::Random::Range(-100.f, 100.f), 0};
    // The start is read after the random offset was set, so the path begins where the diamond is.
    // Both ends are world positions.
    auto path = GetMovePath::GetDiamondMovePath(d->transform().position(), target, ParticleMoveType::LeftUp);
    // Each diamond has its own sequence, so it disappears at its own landing, 1.2 to 1.6 in
    // sequence time, without waiting for the others.
    auto sub = tw::Sequence::Create();
    sub->Insert(0, tw::Scale(d, 0.25f, eng::Random::Range(0.2f, 0.8f)));
    sub->Insert(0, tw::Path(d, std::move(path), eng::Random::Range(1.2f, 1.6f)));
    eng::Handle<GameObject> h(d);
    sub->OnComplete([h] {
      if (GameObject* g = h.get()) eng::Destroy(g);
    });
    closeSeq_->Insert(0, sub);
  }
  // A shared pointer captured in the sequence's own callback would form a cycle and keep the
  // sequence alive.
  std::weak_ptr<tw::Sequence> weak = closeSeq_;
  closeSeq_->InsertCallback(0.3f, [] {
    if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->DiamandCollect);
  });
  closeSeq_->InsertCallback(0.8f, [weak] {
    if (auto s = weak.lock()) s->SetTimeScale(1);
  });
  closeSeq_->InsertCallback(1.0f, [] { Reg::EventDispatcher().DispatchEventWith(events::kAnimateCurrency, 0.5f); });
  eng::Handle<PaymentSuccessDialog> self(this);
  closeSeq_->InsertCallback(1.2f, [self] {
    if (PaymentSuccessDialog* me = self.get(); me && me->coinEffect) {
      me->coinEffect->gameObject()->SetActive(true);
      me->coinEffect->Play();
    }
  });
  // The first 0.8 s of the sequence run five times as fast, in about 0.16 s, until the callback at
  // 0.8 restores normal speed. A flight of 1.6 thus lands about 0.96 s after the tap.
  closeSeq_->SetTimeScale(5);
  closeSeq_->OnComplete([self] {
    if (PaymentSuccessDialog* me = self.get()) me->Close();
  });
  if (succeedImage) succeedImage->gameObject()->SetActive(false);
}

void PaymentSuccessDialog::DoClose() {
  if (showSeq_) showSeq_->Kill();
  // A closing animation that still runs lets its diamonds land on their own.
  Dialog::DoClose();
}

}  // namespace wf
