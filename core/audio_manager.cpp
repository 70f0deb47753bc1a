/*
 * Plays music and effects through two channels that pass their clip and volume on to the engine's
 * mixer, and animates pressed buttons. The options are read at each request, so changing the music
 * switch has no effect on a playing channel until PlayOrPauseMusic or a similar call runs. Music
 * changes go through ChangeMusicClipIfNeeded, which either swaps the clip silently or starts the
 * FadeOutIn routine; fading_ and fadeTarget_ tell later requests where a running fade is going.
 */
#include "core/audio_manager.h"

#include <algorithm>

#include "content/progress.h"
#include "content/progress_cache.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/services/sound.h"
#include "engine/ui/widgets.h"

namespace wf {

namespace {
eng::Handle<AudioManager>& InstanceHandle() {
  static eng::Handle<AudioManager> h;
  return h;
}
}  // namespace

// ---- AudioChannel: the game's view of a channel, mirrored onto the engine's mixer. ----

void AudioChannel::SetClip(const AudioClip& clip) {
  // Setting the clip it already has leaves the music playing without a restart.
  if (clip == clip_) return;
  clip_ = clip;
  // A new clip stops what the channel played; it starts on the next Play.
  if (isMusic_ && playing_) eng::Sound::StopMusic();
  playing_ = false;
}

void AudioChannel::SetVolume(float v) {
  // The clamp also ends the fades: a step past 0 or 1 lands exactly on the limit their loops test
  // for.
  volume_ = std::clamp(v, 0.0f, 1.0f);
  if (isMusic_)
    eng::Sound::SetMusicVolume(volume_);
  else
    eng::Sound::SetEffectsVolume(volume_);
}

void AudioChannel::Play() {
  if (isMusic_) {
    // Calling Play again on running music does not restart the loop, unless the mixer is playing
    // another clip.
    if (!clip_.empty() && (!playing_ || eng::Sound::CurrentMusic() != clip_)) {
      eng::Sound::SetMusicVolume(volume_);
      eng::Sound::PlayMusic(clip_, /*loop=*/true);
    }
  }
  playing_ = true;
}

void AudioChannel::Pause() {
  // The mixer has no pause of its own: the music stops and starts its loop again on Play.
  if (isMusic_ && playing_) eng::Sound::StopMusic();
  playing_ = false;
}

void AudioChannel::PlayOneShot(const AudioClip& clip) {
  if (clip.empty()) return;
  eng::Sound::PlayEffect(clip, volume_);
}

// ---- AudioManager ----

AudioManager::AudioManager() {
  // The handle empties when its manager is destroyed, so one created after that can become the
  // instance.
  if (!InstanceHandle()) InstanceHandle() = eng::Handle<AudioManager>(this);
}

// After the scene data has set the clips.
void AudioManager::Awake() { musicSource.SetClip(musicClip); }

AudioManager::~AudioManager() = default;

AudioManager* AudioManager::instance() { return InstanceHandle().get(); }

void AudioManager::Start() { PlayOrPauseMusic(); }

void AudioManager::PlayOrPauseMusic() {
  // A call on a later manager still acts on the first one's music channel.
  AudioManager* self = instance() ? instance() : this;
  if (GameOptions::options().musicOff)
    self->musicSource.Pause();
  else
    self->musicSource.Play();
}

void AudioManager::PlayClip(const AudioClip& clip) {
  if (GameOptions::options().soundOff) return;
  soundSource.PlayOneShot(clip);
}

void AudioManager::StopBackgroundMusic() {
  AudioManager* self = instance() ? instance() : this;
  self->musicSource.Pause();
}

void AudioManager::PlayBackgroundMusic() {
  if (GameOptions::options().musicOff) return;
  AudioManager* self = instance() ? instance() : this;
  self->musicSource.Play();
}

void AudioManager::ChangeMusicClipIfNeeded(bool toFirst) {
  if (Game::isDevelopmentBuild) return;
  const AudioClip target = toFirst ? musicClip : musicClip2;
  // While a fade runs, the channel is heading for the fade's clip: compare with that, so that
  // a quick switch back during a fade still ends on the music asked for last.
  const AudioClip& heading = fading_ ? fadeTarget_ : musicSource.clip();
  if (heading == target) return;
  // With music off there is nothing to hear fading, so the clip is swapped at once and waits for
  // the next Play. A fade cut short may have left the volume anywhere, hence the reset to 1.
  if (GameOptions::options().musicOff) {
    if (fading_) {
      StopAllRoutines();
      fading_ = false;
      musicSource.SetVolume(1);
    }
    musicSource.SetClip(target);
    return;
  }
  // Two fades at once would both drive the same volume, so the old one ends first. The new one
  // carries on from the volume reached.
  StopAllRoutines();
  fading_ = false;
  fadeTarget_ = target;
  StartRoutine(FadeOutIn(&musicSource, 0.5f, 0.5f, target));
}

eng::Routine AudioManager::FadeOutIn(AudioChannel* audioSource, float FadeTimeOut, float FadeTimeIn, AudioClip next) {
  fading_ = true;
  const float start = audioSource->volume();
  while (audioSource->volume() > 0) {
    // Steps are scaled by the starting volume, so fading out takes FadeTimeOut from any level:
    // from 0.4 over 0.5 s, a 0.1 s frame takes off 0.08, about five frames in all.
    float step = FadeTimeOut > 0 ? start * eng::Time::deltaTime() / FadeTimeOut : start;
    audioSource->SetVolume(audioSource->volume() - step);
    co_await eng::NextFrame{};
  }
  audioSource->SetClip(next);
  // The volume must be 0 before Play, which hands it to the mixer. If the fade returns to the clip
  // still playing, SetClip and Play leave it running and only the volume rises again.
  audioSource->SetVolume(0);
  audioSource->Play();
  while (audioSource->volume() < 1) {
    float step = FadeTimeIn > 0 ? eng::Time::deltaTime() / FadeTimeIn : 1.0f;
    audioSource->SetVolume(audioSource->volume() + step);
    co_await eng::NextFrame{};
  }
  fading_ = false;
}

// ---- PlayClick ----

void PlayClick::Start() {
  if (auto* button = GetComponent<eng::ui::Button>()) {
    // The button's callback can outlive this component, so it holds a handle and not a bare
    // pointer.
    eng::Handle<PlayClick> self(this);
    button->onClick.AddListener([self] {
      if (PlayClick* click = self.get()) click->PlayClickSound();
    });
  }
}

void PlayClick::PlayClickSound() {
  eng::log::Info("PlayClickSound");
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->button);
}

// ---- ButtonDownEffect ----

void ButtonDownEffect::Awake() { resting_ = transform().localScale; }

void ButtonDownEffect::ScaleTo(eng::Vec3 target) {
  // Starting from the current scale keeps a press reversed halfway from jumping.
  from_ = transform().localScale;
  to_ = target;
  elapsed_ = 0;
  animating_ = true;
}

void ButtonDownEffect::Update() {
  if (!animating_) return;
  elapsed_ += eng::Time::deltaTime();
  // Capped at 1 so that a long frame ends exactly on the target. Pressing from 1 to 0.9 gives 0.95
  // after 0.05 s.
  float t = std::min(1.0f, elapsed_ / kDuration);
  transform().localScale = from_ + (to_ - from_) * t;
  if (t >= 1.0f) animating_ = false;
}

void ButtonDownEffect::OnDestroy() { StopTween(); }

void ButtonDownEffect::OnPointerDown() {
  if (!interactable) return;
  StopTween();
  isDownButton = true;
  ScaleTo(resting_ * (isZoomIn ? 1.5f : 0.9f));
  if (isZoomIn) gameObject()->SetAsLastSibling();
}

void ButtonDownEffect::OnPointerUp() {
  if (!interactable) return;
  StopTween();
  isDownButton = false;
  ScaleTo(resting_);
}

// isDownButton stays true here, so sliding back onto the button shows it pressed again;
// OnPointerUp clears it.
void ButtonDownEffect::OnPointerExit() {
  if (!interactable || !isDownButton) return;
  StopTween();
  ScaleTo(resting_);
}

void ButtonDownEffect::OnPointerEnter() {
  if (!interactable || !isDownButton) return;
  StopTween();
  ScaleTo(resting_ * (isZoomIn ? 1.5f : 0.9f));
  if (isZoomIn) gameObject()->SetAsLastSibling();
}

}  // namespace wf
