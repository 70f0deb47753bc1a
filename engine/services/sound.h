#pragma once
// Sound: one music channel and a few effect channels on SDL_mixer.
//
// Clips are WAV files under the assets folder's "sounds/" (made at build time by
// tools/sfxgen), named without extension: "click", "connect_1" .. "connect_8" (rising in
// pitch), "cancel", "error", "whoosh", "chime", "diamond", "level_clear", "music_1",
// "music_2".
//
// Headless runs are silent: when SDL_AUDIODRIVER is "dummy" or "disk", when --headless asks
// for it (Init(false)), or when no audio device opens, nothing is played, but the requests are
// still recorded (CurrentMusic, EffectsPlayed) so tests can check what the game asked for.
#include <string>
#include <string_view>

namespace eng {

class Sound {
 public:
  // Opens the mixer when `withAudio` and a device is available. Returns true when audible.
  static bool Init(bool withAudio = true);
  static void Shutdown();
  static bool IsAudible();

  // Music channel: plays `clip` (replacing the music that plays), optionally fading in.
  static void PlayMusic(std::string_view clip, bool loop = true, int fadeInMs = 0);
  static void StopMusic(int fadeOutMs = 0);
  static void SetMusicVolume(float volume);  // 0..1
  static float MusicVolume();
  static const std::string& CurrentMusic();  // empty when stopped

  // Effects channel: plays `clip` once (or looping) on a free effect channel.
  static void PlayEffect(std::string_view clip, float volume = 1.0f, bool loop = false);
  static void StopEffects(int fadeOutMs = 0);
  static void SetEffectsVolume(float volume);  // 0..1
  static float EffectsVolume();
  static int EffectsPlayed();  // requests since Init
  static const std::string& LastEffect();
};

}  // namespace eng
