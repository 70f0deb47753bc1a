#pragma once
// The game's sound: a music channel, an effects channel and the named effect clips, obeying
// the sound and music switches of GameOptions. PlayClick and ButtonDownEffect are the two
// small button components that go with it.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace wf {

// A clip is named by its sound file under the assets' "sounds/" (empty: no clip).
using AudioClip = std::string;

// One audio channel as the game sees it: a clip, a volume, playing or paused.
class AudioChannel {
 public:
  explicit AudioChannel(bool isMusic) : isMusic_(isMusic) {}
  const AudioClip& clip() const { return clip_; }
  void SetClip(const AudioClip& clip);
  float volume() const { return volume_; }
  void SetVolume(float v);
  bool isPlaying() const { return playing_; }
  void Play();
  void Pause();
  // Effects: plays clip once, overlapping what is playing.
  void PlayOneShot(const AudioClip& clip);

 private:
  bool isMusic_;
  AudioClip clip_;
  float volume_ = 1.0f;
  bool playing_ = false;
};

class AudioManager : public eng::Component {
 public:
  AudioManager();
  ~AudioManager() override;

  // The first audio manager created; later ones do not replace it.
  static AudioManager* instance();

  AudioChannel musicSource{true};
  AudioChannel soundSource{false};

  AudioClip musicClip = "music_1";
  AudioClip musicClip2 = "music_2";
  AudioClip button = "click";
  AudioClip close = "whoosh";
  AudioClip open = "whoosh";
  AudioClip pop = "chime";
  AudioClip fireWorkHit = "level_clear";
  AudioClip DiamandCollect = "diamond";
  AudioClip CoinCollect = "diamond";
  AudioClip smallTap = "click";
  AudioClip hint = "chime";
  AudioClip shuffle = "whoosh";
  AudioClip clear = "level_clear";
  AudioClip error = "error";
  AudioClip extraWord = "chime";
  AudioClip cancelLink = "cancel";
  AudioClip transtionIn = "whoosh";
  AudioClip transtionOut = "whoosh";
  std::vector<AudioClip> connects{"connect_1", "connect_2", "connect_3", "connect_4",
                                  "connect_5", "connect_6", "connect_7", "connect_8"};
  std::vector<AudioClip> scoreCollect{"connect_1", "connect_2", "connect_3", "connect_4",
                                      "connect_5", "connect_6", "connect_7", "connect_8"};

  void Awake() override;
  void Start() override;

  void PlayOrPauseMusic();
  void PlayClip(const AudioClip& clip);
  void StopBackgroundMusic();
  void PlayBackgroundMusic();
  void ChangeMusicClipIfNeeded(bool toFirst);
  eng::Routine FadeOutIn(AudioChannel* audioSource, float FadeTimeOut, float FadeTimeIn, AudioClip next);

  // While a fade runs.
  bool IsFading() const { return fading_; }

 private:
  bool fading_ = false;
  AudioClip fadeTarget_;
};

// A click sound on the button of its object.
class PlayClick : public eng::Component {
 public:
  void Start() override;
  void PlayClickSound();
};

// The press animation of a button: zoom in (x1.5, drawn above its siblings) or press down
// (x0.9) over 0.1 s while pressed. Pointer events are passed in by the button's owner.
class ButtonDownEffect : public eng::Component {
 public:
  bool isZoomIn = false;
  bool isDownButton = false;
  // While false (the button is not usable) pointer events do nothing.
  bool interactable = true;
  static constexpr float kDuration = 0.1f;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void OnPointerDown();
  void OnPointerUp();
  void OnPointerExit();
  void OnPointerEnter();

  eng::Vec3 restingScale() const { return resting_; }
  bool IsAnimating() const { return animating_; }

 private:
  void ScaleTo(eng::Vec3 target);
  void StopTween() { animating_ = false; }
  eng::Vec3 resting_{1, 1, 1};
  eng::Vec3 from_{1, 1, 1};
  eng::Vec3 to_{1, 1, 1};
  float elapsed_ = 0;
  bool animating_ = false;
};

}  // namespace wf
