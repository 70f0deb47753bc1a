/*
 * Shows one short tip at a time. ShowTip can be called without a controller: it logs and records
 * the term, then hands it to Present only if a live, active instance exists. Present removes the
 * previous tip, builds a new one and starts the fade that destroys it at its end. Update uses the
 * same path for the one warning about the preference store.
 */
#include "play/tip_controller.h"

#include "engine/core/log.h"
#include "engine/services/localization.h"
#include "engine/services/prefs.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/ui_tweens.h"

namespace wf {

using eng::GameObject;
namespace tw = eng::tween;

TipController* TipController::instance = nullptr;

namespace {
// The history lives in function statics and not in the component, so it survives the destruction
// of a controller.
std::string& LastTipRef() {
  static std::string s;
  return s;
}
int& TipCountRef() {
  static int n = 0;
  return n;
}
bool& ToldStoreTroubleRef() {
  static bool told = false;
  return told;
}

// A plain tip: a dark rounded panel with a white line of text.
GameObject* BuildPlainTip(GameObject* parent) {
  GameObject* go = GameObject::Create("tip", parent);
  auto* rt = eng::ui::RectOf(go);
  rt->SetSizeDelta({860, 120});
  auto* bg = go->AddComponent<eng::ui::Image>();
  bg->shape = eng::ui::ImageShape::RoundedRect;
  // Half the height of 120, which makes the ends fully round.
  bg->cornerRadius = 60;
  bg->color = eng::Color(0.12f, 0.14f, 0.2f, 0.88f);
  bg->raycastTarget = false;
  GameObject* label = GameObject::Create("text", go);
  eng::ui::RectOf(label)->Stretch();
  auto* text = label->AddComponent<eng::ui::Text>();
  text->color = eng::Color::White();
  text->fontSize = 46;
  text->minFontSize = 24;
  text->raycastTarget = false;
  return go;
}
}  // namespace

TipController::TipController() { instance = this; }
TipController::~TipController() {
  if (instance == this) instance = nullptr;
}

const std::string& TipController::LastTip() { return LastTipRef(); }
int TipController::TipCount() { return TipCountRef(); }
void TipController::ResetHistory() {
  LastTipRef().clear();
  TipCountRef() = 0;
  // This also allows the storage warning to be told again.
  ToldStoreTroubleRef() = false;
}

void TipController::Update() {
  // Once per run: the store runs in memory, or a change could not be written.
  if (ToldStoreTroubleRef() || (eng::Prefs::IsPersistent() && !eng::Prefs::HasUnsavedChanges())) return;
  // Tested before the flag is set, so an inactive controller does not use up the only warning.
  if (!gameObject()->activeInHierarchy()) return;
  ToldStoreTroubleRef() = true;
  ShowTip(kCannotSaveTip);
}

void TipController::ShowTip(std::string term) {
  eng::log::Info("Tip: " + term);
  LastTipRef() = term;
  ++TipCountRef();
  if (instance && !instance->IsDestroying() && instance->gameObject()->activeInHierarchy()) instance->Present(term);
}

void TipController::HideTip() {
  // The fade is stopped before its target is destroyed. The tip may already have gone at the end
  // of its own fade, hence the check on the handle.
  if (tweener) tweener->Kill();
  tweener.reset();
  if (GameObject* old = tip.get()) eng::Destroy(old);
  tip.reset();
}

void TipController::Present(const std::string& term) {
  HideTip();
  GameObject* parent = tipContainer ? tipContainer : gameObject();
  GameObject* go = tipTemplate ? eng::Instantiate(tipTemplate, parent) : nullptr;
  // The plain panel also stands in when the template yields no object.
  if (!go) go = eng::Instantiate(BuildPlainTip, parent);
  tip = go;
  // The message is a term: the tip shows its translation in the language's font.
  if (auto* text = go->GetComponentInChildren<eng::ui::Text>(true)) {
    auto* loc = text->GetComponent<eng::ui::LocalizedText>();
    // An existing LocalizedText is reused, so that two of them do not drive the same text.
    if (!loc) loc = text->gameObject()->AddComponent<eng::ui::LocalizedText>();
    loc->SetTerm(term);
  }
  auto* group = go->GetComponent<eng::ui::CanvasGroup>();
  if (!group) group = go->AddComponent<eng::ui::CanvasGroup>();
  group->alpha = 0;
  group->blocksRaycasts = false;
  // The callback holds a handle and not the controller, so it needs neither the tip nor the
  // controller to be still there.
  eng::Handle<GameObject> h(go);
  tweener = tw::Sequence::Create();
  tweener->Append(eng::ui::tweens::Fade(group, 1, kFadeIn))
      .AppendInterval(kHold)
      .Append(eng::ui::tweens::Fade(group, 0, kFadeOut))
      .SetLink(go)
      .OnComplete([h] {
        if (GameObject* g = h.get()) eng::Destroy(g);
      });
}

}  // namespace wf
