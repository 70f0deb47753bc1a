#pragma once
// Sound: one music channel and a few effect channels on SDL_mixer.
//
// Clips are WAV files under the assets folder's "sounds/" (made at build time by
// tools/sfxgen), named without extension: "click", "connect_1" .. "connect_8" (rising in
// pitch), "cancel", "error", "whoosh", "chime", "diamond", "level_clear", "music_1",
// "music_2".
//
// Headless runs are silent. With Init(false) (--headless), with SDL_AUDIODRIVER=disk, or when
// no audio device opens, the mixer stays closed and nothing is played; with
// SDL_AUDIODRIVER=dummy the mixer runs for real but its output goes nowhere. Either way the
// requests are recorded (CurrentMusic, EffectsPlayed) so tests can check what the game asked
// for.
#include <string>
#include <string_view>

namespace eng {

class Sound {
 public:
  // Opens the mixer when `withAudio` and a device is available. Returns whether it is open.
  static bool Init(bool withAudio = true);
  static void Shutdown();
  // The mixer is open (on a real device, or on the dummy driver).
  static bool IsAudible();
  // Loads an effect clip ahead of its first use; false (logged) when it cannot be loaded.
  // Always true while the mixer is closed.
  static bool Preload(std::string_view clip);
  // The mixer is playing music (false while closed).
  static bool IsMusicPlaying();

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
