/*
 * Plays music and effects through SDL_mixer and records what was asked for, whether or not the
 * mixer is open. One shared state holds volumes, records and the loaded clips; its audible flag
 * guards the mixer calls for playback. Init has to succeed before anything is heard, and Shutdown
 * releases the music, the clips and the device. Effects are cached after their first load, while
 * music is loaded anew for each PlayMusic.
 */
#include "engine/services/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "engine/core/log.h"
#include "engine/services/resources.h"

namespace eng {
namespace {

struct State {
  bool audible = false;
  // Set when Init started SDL's audio itself; a subsystem someone else started is then left
  // running.
  bool ownsAudioSubsystem = false;
  float musicVolume = 1.0f;
  float effectsVolume = 1.0f;
  std::string currentMusic;
  std::string lastEffect;
  int effectsPlayed = 0;
  Mix_Music* music = nullptr;
  // Owns the chunks until Shutdown. A null entry marks a clip that failed to load, and std::less<>
  // lets find take a string_view without building a string.
  std::map<std::string, Mix_Chunk*, std::less<>> chunks;
};
State& St() {
  static State s;
  return s;
}

int ToMix(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

std::optional<std::string> ClipPath(std::string_view clip) {
  auto path = Resources::Find("sounds/" + std::string(clip));
  if (!path) {
    log::Warning("sound: no clip \"" + std::string(clip) + "\"");
    return std::nullopt;
  }
  return path->string();
}

Mix_Chunk* Chunk(std::string_view clip) {
  auto it = St().chunks.find(clip);
  if (it != St().chunks.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (auto path = ClipPath(clip)) {
    chunk = Mix_LoadWAV(path->c_str());
    if (!chunk) log::Warning("sound: cannot load " + *path + ": " + Mix_GetError());
  }
  // The null entry keeps a missing clip from being searched for and logged again at each use.
  St().chunks.emplace(std::string(clip), chunk);  // a failure is remembered too
  return chunk;
}

}  // namespace

bool Sound::Init(bool withAudio) {
  // Closes what an earlier Init opened, so Init can be called repeatedly. The two volumes survive
  // this, while the effect records are reset here and so stay readable after a Shutdown.
  Shutdown();
  St().effectsPlayed = 0;
  St().lastEffect.clear();
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  // SDL's disk driver would write the sound to a file, so it is treated as a silent run.
  if (!withAudio || (driver && std::strcmp(driver, "disk") == 0)) {
    log::Info("sound: silent run");
    return false;
  }
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      log::Warning(std::string("sound: no audio (") + SDL_GetError() + "); running silent");
      return false;
    }
    St().ownsAudioSubsystem = true;
  }
  // 44.1 kHz stereo with a buffer of 1024 sample frames, about 23 ms of sound.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    log::Warning(std::string("sound: cannot open the audio device (") + Mix_GetError() +
                 "); running silent");
    if (St().ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    St().ownsAudioSubsystem = false;
    return false;
  }
  // Up to eight effects sound at once; another one finds no free channel and is not played.
  Mix_AllocateChannels(8);
  St().audible = true;
  // Volumes set while the mixer was closed take effect here.
  Mix_VolumeMusic(ToMix(St().musicVolume));
  Mix_Volume(-1, ToMix(St().effectsVolume));
  return true;
}

void Sound::Shutdown() {
  State& s = St();
  if (s.audible) {
    // Playback stops before its data is freed, and the data is freed before the device closes.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    if (s.music) Mix_FreeMusic(s.music);
    for (auto& [name, chunk] : s.chunks)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    if (s.ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  s.music = nullptr;
  s.chunks.clear();
  s.audible = false;
  s.ownsAudioSubsystem = false;
  s.currentMusic.clear();
}

bool Sound::IsAudible() { return St().audible; }

bool Sound::Preload(std::string_view clip) { return !St().audible || Chunk(clip) != nullptr; }

bool Sound::IsMusicPlaying() { return St().audible && Mix_PlayingMusic() != 0; }

void Sound::PlayMusic(std::string_view clip, bool loop, int fadeInMs) {
  State& s = St();
  // Recorded before the audible check, so silent runs report the requested music too.
  s.currentMusic = std::string(clip);
  if (!s.audible) return;
  auto path = ClipPath(clip);
  if (!path) return;
  // Mix_FreeMusic waits for a running fade-out to end, so halting first avoids stalling the
  // caller.
  Mix_HaltMusic();
  if (s.music) Mix_FreeMusic(s.music);
  s.music = Mix_LoadMUS(path->c_str());
  if (!s.music) {
    log::Warning("sound: cannot load music " + *path + ": " + Mix_GetError());
    return;
  }
  // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel in PlayEffect counts repeats,
  // where 0 means once.
  int loops = loop ? -1 : 1;
  if (fadeInMs > 0)
    Mix_FadeInMusic(s.music, loops, fadeInMs);
  else
    Mix_PlayMusic(s.music, loops);
}

// A fade runs on after the call returns; the music object is kept until the next PlayMusic or
// Shutdown.
void Sound::StopMusic(int fadeOutMs) {
  State& s = St();
  s.currentMusic.clear();
  if (!s.audible) return;
  if (fadeOutMs > 0)
    Mix_FadeOutMusic(fadeOutMs);
  else
    Mix_HaltMusic();
}

void Sound::SetMusicVolume(float volume) {
  St().musicVolume = std::clamp(volume, 0.0f, 1.0f);
  if (St().audible) Mix_VolumeMusic(ToMix(St().musicVolume));
}
float Sound::MusicVolume() { return St().musicVolume; }
const std::string& Sound::CurrentMusic() { return St().currentMusic; }

void Sound::PlayEffect(std::string_view clip, float volume, bool loop) {
  State& s = St();
  s.lastEffect = std::string(clip);
  ++s.effectsPlayed;
  if (!s.audible) return;
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  // The channel is known only after the start, and it may still have the volume of its previous
  // effect. Half effects volume with a clip volume of 0.5 gives 0.25, or 32 of 128.
  if (channel >= 0) Mix_Volume(channel, ToMix(s.effectsVolume * std::clamp(volume, 0.0f, 1.0f)));
}

void Sound::StopEffects(int fadeOutMs) {
  if (!St().audible) return;
  if (fadeOutMs > 0)
    Mix_FadeOutChannel(-1, fadeOutMs);
  else
    Mix_HaltChannel(-1);
}

// Used when the next effect starts; channels already playing keep their volume.
void Sound::SetEffectsVolume(float volume) { St().effectsVolume = std::clamp(volume, 0.0f, 1.0f); }
float Sound::EffectsVolume() { return St().effectsVolume; }
int Sound::EffectsPlayed() { return St().effectsPlayed; }
const std::string& Sound::LastEffect() { return St().lastEffect; }

}  // namespace eng
