#pragma once
// Small steps the journey screens (home, the level list and the countries map) share.
#include <string>

#include "core/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/ui_tweens.h"

namespace wf::screen_helpers {

inline void PlayButtonSound() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->button);
}

// Changes an object's own active flag only when it differs (enabling runs OnEnable again).
inline void SetActiveIfChanged(eng::GameObject* go, bool active) {
  if (go && go->activeSelf() != active) go->SetActive(active);
}

// The object's localised text, added when it has none (null for no object).
inline eng::ui::LocalizedText* LocalizedOf(eng::GameObject* go) {
  if (!go) return nullptr;
  auto* loc = go->GetComponent<eng::ui::LocalizedText>();
  return loc ? loc : go->AddComponent<eng::ui::LocalizedText>();
}

// A tip from `tipTemplate` (its child "Text" shows the term) under `panel`: shown for
// `seconds`, then faded out in a second and removed. The tip object, or nullptr.
inline eng::GameObject* ShowFadingTip(const eng::Template& tipTemplate, eng::ui::RectTransform* panel,
                                      const std::string& term, const eng::LocalizationParams& params = {},
                                      float seconds = 1) {
  eng::GameObject* tip = eng::Instantiate(tipTemplate, panel ? panel->gameObject() : nullptr);
  if (!tip) return nullptr;
  if (eng::GameObject* t = tip->Find("Text")) {
    eng::ui::LocalizedText* loc = LocalizedOf(t);
    loc->SetParameters(params);
    loc->SetTerm(term);
  }
  auto* group = tip->GetComponent<eng::ui::CanvasGroup>();
  if (!group) group = tip->AddComponent<eng::ui::CanvasGroup>();
  eng::Handle<eng::GameObject> h(tip);
  auto seq = eng::tween::Sequence::Create();
  seq->AppendInterval(seconds);
  seq->Append(eng::ui::tweens::Fade(group, 0, 1));
  seq->OnComplete([h] {
    if (eng::GameObject* g = h.get()) eng::Destroy(g);
  });
  seq->SetLink(eng::ObjectHandle(tip));
  return tip;
}

}  // namespace wf::screen_helpers
