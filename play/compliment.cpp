/*
 * Builds praise copies from per-type templates, plays each one's timed animation once and removes
 * it. ShowWithType makes the copy and calls its Show, which activates it and builds a tween
 * sequence; that sequence pays the diamonds partway and calls DestroySelf at its end. Sequence
 * callbacks hold handles instead of raw pointers, since a copy can be hidden before they run. The
 * file-local helpers hold the steps that Awesome and YouMadeIt have in common.
 */
#include "play/compliment.h"

#include "core/app_event.h"
#include "core/events.h"
#include "core/reg.h"
#include "engine/ui/ui_tweens.h"

namespace wf {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;
namespace tw = eng::tween;
namespace ut = eng::ui::tweens;
using tw::Ease;

Compliment* Compliment::instance = nullptr;

Compliment::Compliment() { instance = this; }
Compliment::~Compliment() {
  // A newer layer may have taken the pointer already, and an older one going away must not clear
  // it.
  if (instance == this) instance = nullptr;
}

// The first entry of the type that has a prefab wins; an entry with an empty prefab is passed
// over. An earlier copy is not hidden: item moves on to the new one while the old one plays to its
// own end.
void Compliment::ShowWithType(ComplimentType type) {
  const Template* found = nullptr;
  for (const Template& t : compliments)
    if (t.type == type && t.prefab) {
      found = &t;
      break;
    }
  if (!found) return;
  GameObject* parent = container ? container->gameObject() : gameObject();
  GameObject* copy = eng::Instantiate(found->prefab, parent);
  if (!copy) return;
  ComplimentItemBase* base = copy->GetComponent<ComplimentItemBase>();
  // The search includes inactive children, because a copy may still be switched off until Show
  // activates it.
  if (!base) base = copy->GetComponentInChildren<ComplimentItemBase>(true);
  // Without the component nothing here could animate or remove the copy later, so it goes at once.
  if (!base) {
    eng::Destroy(copy);
    return;
  }
  item = base;
  base->Show();
}

void Compliment::Hide() {
  if (ComplimentItemBase* it = item.get()) it->Hide();
  item.reset();
}

// item knows only the copy shown last, so older ones still playing are found by searching the
// parent they were created under.
void Compliment::HideAll() {
  Hide();
  GameObject* parent = container ? container->gameObject() : gameObject();
  for (ComplimentItemBase* it : parent->GetComponentsInChildren<ComplimentItemBase>(true))
    if (it && !it->isDestroyed) it->Hide();
}

void Compliment::OnDestroy() {
  Hide();
  if (instance == this) instance = nullptr;
}

// ---------------------------------------------------------------------------------------

void ComplimentItemBase::Awake() {
  if (!container) container = eng::ui::RectOf(gameObject());
}

// Repeats the lookup of Awake, so Show also works on a copy whose Awake has not run yet.
eng::ui::RectTransform* ComplimentItemBase::Container() {
  if (!container) container = eng::ui::RectOf(gameObject());
  return container;
}

void ComplimentItemBase::Show() { gameObject()->SetActive(true); }

// The flag goes up first, so a second call, such as Hide on a copy that has just ended by itself,
// returns at once.
void ComplimentItemBase::DestroySelf() {
  if (isDestroyed) return;
  isDestroyed = true;
  if (tween) tween->Kill();
  tween.reset();
  eng::Destroy(gameObject());
}

// Covers a copy that is removed without DestroySelf, for instance together with its parent: its
// tween must not keep driving dead objects.
void ComplimentItemBase::OnDestroy() {
  isDestroyed = true;
  if (tween) tween->Kill();
  tween.reset();
}

void ComplimentItemBase::AddDiamonds() {
  if (diamonds <= 0) return;
  AppEventOf<std::string, int> evt(events::kAddDiamondsAction, action, diamonds);
  Reg::EventDispatcher().DispatchEvent(evt);
}

namespace {

// Hands the tween back after setting its ease, so it can be built inside an Insert or Join call.
template <class T>
T Eased(T t, Ease e) {
  t->SetEase(e);
  return t;
}

void ZeroScale(GameObject* go) {
  if (go) go->transform().localScale = Vec3(0, 0, 1);
}

// Scales an optional object inside a sequence.
void InsertScale(tw::Sequence& seq, float at, GameObject* go, Vec3 to, float duration, Ease ease) {
  if (go) seq.Insert(at, Eased(tw::Scale(go, to, duration), ease));
}

// The group is taken by reference, so the one found or added is stored in the caller's field and
// later calls reuse it.
eng::ui::CanvasGroup* GroupOf(eng::ui::CanvasGroup*& group, GameObject* go) {
  if (!group) group = go->GetComponent<eng::ui::CanvasGroup>();
  if (!group) group = go->AddComponent<eng::ui::CanvasGroup>();
  return group;
}

// The box back in place at full size, its group shown.
void ResetShown(eng::ui::RectTransform* box, eng::ui::CanvasGroup* group) {
  group->alpha = 1;
  box->SetAnchoredPosition({0, 0});
  box->gameObject()->transform().localScale = Vec3(1, 1, 1);
}

// The banner and its background pop in.
void InsertPopIn(tw::Sequence& seq, GameObject* banner, GameObject* background) {
  InsertScale(seq, 0.0f, banner, {1, 1, 1}, 0.5f, Ease::OutBack);
  InsertScale(seq, 0.2f, background, {1, 1, 1}, 0.3f, Ease::OutBack);
}

// The diamonds at 0.6 s; from `out` the banner and background shrink while the box fades and
// rises.
void InsertPayAndLeave(tw::Sequence& seq, const eng::Handle<ComplimentItemBase>& self, float out,
                       GameObject* banner, GameObject* background, eng::ui::CanvasGroup* group,
                       eng::ui::RectTransform* box) {
  seq.InsertCallback(0.6f, [self] {
    if (auto* s = self.get()) s->AddDiamonds();
  });
  InsertScale(seq, out, banner, {0.6f, 0.6f, 1}, 0.45f, Ease::InFlash);
  InsertScale(seq, out, background, {0.8f, 0.8f, 1}, 0.35f, Ease::InFlash);
  // With out = 1.6 the fade ends at 1.9 s and the rise at 1.95 s, before the banner's shrink ends
  // at 2.05 s.
  seq.Insert(out, Eased(ut::Fade(group, 0, 0.3f), Ease::Flash));
  seq.Insert(out, Eased(ut::AnchorPosY(box, 250, 0.35f), Ease::InOutBack));
}

// The copy goes away at `end`; the sequence dies with `owner`.
void InsertDestroyAt(tw::Sequence& seq, float end, const eng::Handle<ComplimentItemBase>& self,
                     GameObject* owner) {
  seq.InsertCallback(end, [self] {
    if (auto* s = self.get()) s->DestroySelf();
  });
  seq.SetLink(owner);
}

}  // namespace

// The box grows for the whole 1.5 s while the group fades in over the first 0.3 s. Diamonds are
// paid at 0.8 s, and the fade out from 1.2 s ends at 1.5 s together with the growth, which
// completes the sequence and destroys the copy.
void ComplimentItem::Show() {
  ComplimentItemBase::Show();
  eng::ui::RectTransform* box = Container();
  eng::ui::CanvasGroup* group = GroupOf(canvasGroup, gameObject());
  group->alpha = 0;
  box->SetAnchoredPosition({0, 0});
  box->gameObject()->transform().localScale = Vec3(0, 0, 1);
  if (backgroundImage) backgroundImage->gameObject()->transform().localEulerAngles = Vec3();
  if (particles) particles->Play();

  eng::Handle<ComplimentItemBase> self(this);
  if (tween) tween->Kill();
  tween = tw::Sequence::Create();
  auto grow = tw::Scale(box->gameObject(), Vec3(1, 1, 1), kDuration);
  if (curve)
    grow->SetEase(curve);
  else
    grow->SetEase(Ease::OutBack);
  tween->Append(grow)
      .Join(Eased(ut::Fade(group, 1, 0.3f), Ease::Flash))
      .InsertCallback(0.8f, [self] {
        if (auto* s = self.get()) s->AddDiamonds();
      })
      .Insert(1.2f, Eased(ut::Fade(group, 0, 0.3f), Ease::Flash))
      .SetLink(gameObject())
      .OnComplete([self] {
        if (auto* s = self.get()) s->DestroySelf();
      });
}

void Awesome::Show() {
  ComplimentItemBase::Show();
  eng::ui::RectTransform* box = Container();
  eng::ui::CanvasGroup* group = GroupOf(canvasGroup, gameObject());
  ResetShown(box, group);
  GameObject* background = backgroundImage ? backgroundImage->gameObject() : nullptr;
  for (GameObject* go : {complimentImage, background, leftUpImage, leftDownImage, rightUpImage, rightDownImage})
    ZeroScale(go);
  if (particles) particles->Play();

  eng::Handle<ComplimentItemBase> self(this);
  if (tween) tween->Kill();
  tween = tw::Sequence::Create();
  tw::Sequence& seq = *tween;
  InsertPopIn(seq, complimentImage, background);
  InsertScale(seq, 0.3f, leftUpImage, {1.2f, 1.2f, 1}, 0.3f, Ease::OutBack);
  // A negative factor mirrors the corner image on that axis; the shrink at the end must keep the
  // same signs, or the image would flip over on its way.
  InsertScale(seq, 0.3f, leftDownImage, {1.2f, -1.2f, 1}, 0.3f, Ease::OutBack);
  InsertScale(seq, 0.3f, rightUpImage, {-1.2f, 1.2f, 1}, 0.3f, Ease::OutBack);
  InsertScale(seq, 0.3f, rightDownImage, {-1.2f, -1.2f, 1}, 0.3f, Ease::OutBack);
  // The longest closing step takes 0.45 s, so 1.6 + 0.45 gives the 2.05 s of kDuration at which
  // the copy is destroyed. A later start would cut the exit short.
  const float out = 1.6f;
  InsertPayAndLeave(seq, self, out, complimentImage, background, group, box);
  InsertScale(seq, out, leftUpImage, {1, 1, 1}, 0.45f, Ease::InFlash);
  InsertScale(seq, out, leftDownImage, {1, -1, 1}, 0.45f, Ease::InFlash);
  InsertScale(seq, out, rightUpImage, {-1, 1, 1}, 0.45f, Ease::InFlash);
  InsertScale(seq, out, rightDownImage, {-1, -1, 1}, 0.45f, Ease::InFlash);
  InsertDestroyAt(seq, kDuration, self, gameObject());
}

void YouMadeIt::OnEnable() { Play(); }

void YouMadeIt::Show() {
  ComplimentItemBase::Show();
  Play();
}

void YouMadeIt::Play() {
  // Show activates the object, which can already run Play through OnEnable before Show calls it
  // again; the flag lets only the first call build the sequence.
  if (played_ || isDestroyed) return;
  played_ = true;
  // This resets the top object itself; ResetShown handles the box, which is another object when
  // container is wired.
  if (canvas) gameObject()->transform().localScale = Vec3(1, 1, 1);
  eng::ui::RectTransform* box = Container();
  eng::ui::CanvasGroup* group = GroupOf(canvasGroup, gameObject());
  ResetShown(box, group);
  GameObject* background = backgroundImage ? backgroundImage->gameObject() : nullptr;
  for (GameObject* go : {background, complimentImage, leftImage, rightImage}) ZeroScale(go);

  eng::Handle<ComplimentItemBase> self(this);
  tween = tw::Sequence::Create();
  tw::Sequence& seq = *tween;
  InsertPopIn(seq, complimentImage, background);
  InsertScale(seq, 0.3f, leftImage, {1, 1, 1}, 0.3f, Ease::OutBack);
  InsertScale(seq, 0.3f, rightImage, {1, 1, 1}, 0.3f, Ease::OutBack);
  const float out = 1.6f;
  InsertPayAndLeave(seq, self, out, complimentImage, background, group, box);
  InsertScale(seq, out, leftImage, {0.6f, 0.6f, 1}, 0.45f, Ease::InFlash);
  InsertScale(seq, out, rightImage, {0.6f, 0.6f, 1}, 0.45f, Ease::InFlash);
  InsertDestroyAt(seq, kDuration, self, gameObject());
}

}  // namespace wf
