#pragma once
// The named sound of the audio manager, when there is one.
#include "core/audio_manager.h"

namespace wf {
inline void PlayNamedClip(AudioClip AudioManager::*clip) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->*clip);
}
}  // namespace wf
