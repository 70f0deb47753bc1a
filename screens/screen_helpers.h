#pragma once
// Small steps the list screens (the level list and the countries map) share.
#include "core/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/localized_text.h"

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

}  // namespace wf::screen_helpers
