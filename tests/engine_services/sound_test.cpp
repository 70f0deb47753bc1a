/*
 * Checks the Sound service twice, once silent and once on a mixer with SDL's dummy driver, and
 * then measures the WAV clips themselves. Sound is shared state, so each channel test pairs Init
 * with Shutdown. The clip tests bypass Sound: Load reads samples through SDL, and Peak and Pitch
 * reduce them to numbers that can be compared.
 */
#include "engine/services/sound.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/services/resources.h"

namespace {
using eng::Sound;

struct Clip {
  int rate = 0;
  std::vector<std::int16_t> samples;
};

// Loads a synthesised clip through SDL's own WAV reader.
Clip Load(const std::string& name) {
  Clip c;
  auto path = eng::Resources::Find("sounds/" + name);
  if (!path) return c;
  SDL_AudioSpec spec;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(path->c_str(), &spec, &buf, &len)) return c;
  if (spec.format == AUDIO_S16LSB && spec.channels == 1) {
    c.rate = spec.freq;
    c.samples.resize(len / 2);
    std::memcpy(c.samples.data(), buf, len);
  }
  SDL_FreeWAV(buf);
  return c;
}

int Peak(const Clip& c) {
  int p = 0;
  // Widened to int first, because the magnitude of -32768 does not fit in a signed 16-bit value.
  for (auto s : c.samples) p = std::max(p, std::abs(int{s}));
  return p;
}

// Upward zero crossings per second: a rough pitch.
double Pitch(const Clip& c) {
  int crossings = 0;
  // Looks at no more than the first tenth of a second, so each crossing counts for 10 Hz: 44
  // crossings give 440. An empty clip gives n = 0 and a pitch of 0.
  size_t n = std::min(c.samples.size(), static_cast<size_t>(c.rate / 10));
  for (size_t i = 1; i < n; ++i)
    if (c.samples[i - 1] < 0 && c.samples[i] >= 0) ++crossings;
  return crossings * 10.0;
}

TEST(SoundChannels, HeadlessRunsAreSilentButRecordRequests) {
  EXPECT_FALSE(Sound::Init(false));
  EXPECT_FALSE(Sound::IsAudible());
  Sound::PlayMusic("music_1", true, 500);
  EXPECT_EQ(Sound::CurrentMusic(), "music_1");
  Sound::PlayEffect("click");
  Sound::PlayEffect("connect_3", 0.5f);
  EXPECT_EQ(Sound::EffectsPlayed(), 2);
  EXPECT_EQ(Sound::LastEffect(), "connect_3");
  // Volumes outside 0 to 1 are clamped: 2.0 becomes 1.0 here and -1.0 becomes 0.0 below.
  Sound::SetMusicVolume(2.0f);
  EXPECT_FLOAT_EQ(Sound::MusicVolume(), 1.0f);
  Sound::SetEffectsVolume(-1.0f);
  EXPECT_FLOAT_EQ(Sound::EffectsVolume(), 0.0f);
  Sound::StopMusic(300);
  EXPECT_EQ(Sound::CurrentMusic(), "");
  Sound::PlayEffect("no_such_clip");  // nothing to play, nothing breaks
  EXPECT_TRUE(Sound::Preload("no_such_clip")) << "nothing is loaded while silent";
  EXPECT_FALSE(Sound::IsMusicPlaying());
  Sound::Shutdown();
}

// The real mixer on SDL's dummy driver: plays nothing audible, but loads and runs the clips.
TEST(SoundChannels, MixerOnTheDummyDriverLoadsAndPlaysTheClips) {
  eng::Resources::SetRoot({});
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // SDL reads SDL_AUDIODRIVER when audio starts, so the variable has to be set before Init.
  ASSERT_TRUE(Sound::Init(true));
  EXPECT_TRUE(Sound::IsAudible());
  for (const char* clip : {"click", "connect_1", "connect_8", "cancel", "error", "whoosh",
                           "chime", "diamond", "level_clear"})
    EXPECT_TRUE(Sound::Preload(clip)) << clip;
  {
    eng::log::Capture logs;
    EXPECT_FALSE(Sound::Preload("no_such_clip"));
    EXPECT_TRUE(logs.Contains("no clip \"no_such_clip\""));
  }
  Sound::PlayMusic("music_2", true, 200);
  EXPECT_TRUE(Sound::IsMusicPlaying());
  // Replaces music_2 with no StopMusic between; playback must go on under the new name.
  Sound::PlayMusic("music_1");
  EXPECT_TRUE(Sound::IsMusicPlaying());
  EXPECT_EQ(Sound::CurrentMusic(), "music_1");
  Sound::PlayEffect("chime", 0.5f);
  Sound::PlayEffect("click", 1.0f, /*loop=*/true);
  Sound::StopEffects();
  Sound::StopMusic();
  EXPECT_FALSE(Sound::IsMusicPlaying());
  Sound::Shutdown();
  EXPECT_FALSE(Sound::IsAudible());
  ::unsetenv("SDL_AUDIODRIVER");
}

TEST(SoundClipFiles, EveryClipIsASoftCleanWav) {
  eng::Resources::SetRoot({});
  const char* names[] = {"click",   "cancel",      "error",   "whoosh",   "chime",
                         "diamond", "level_clear", "music_1", "music_2",  "connect_1",
                         "connect_2", "connect_3", "connect_4", "connect_5", "connect_6",
                         "connect_7", "connect_8"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    Clip c = Load(name);
    // An ASSERT, since the rate is a divisor further down; the size check after it also keeps
    // front() and back() off an empty vector.
    ASSERT_GT(c.rate, 0) << "missing or not 16-bit mono";
    ASSERT_GT(c.samples.size(), static_cast<size_t>(c.rate / 50));
    int peak = Peak(c);
    EXPECT_GT(peak, 32767 / 10) << "audible";
    EXPECT_LT(peak, 32000) << "no clipping";
    bool music = std::strncmp(name, "music", 5) == 0;
    if (music) {
      // Integer division drops the part second, so 19.9 seconds counts as 19 and fails.
      EXPECT_GE(c.samples.size() / c.rate, 20u) << "a loop long enough not to nag";
      // Rendered round a circle: the jump across the seam is no bigger than a normal step.
      int maxStep = 0;
      for (size_t i = 1; i < c.samples.size(); ++i)
        maxStep = std::max(maxStep, std::abs(c.samples[i] - c.samples[i - 1]));
      // With a largest inner step of 900, a last sample of -300 and a first of 100 pass, as the
      // jump is 400.
      EXPECT_LE(std::abs(c.samples.front() - c.samples.back()), maxStep);
    } else {
      // Starts and ends at silence: no click at either edge.
      EXPECT_LT(std::abs(int{c.samples.front()}), 200);
      EXPECT_LT(std::abs(int{c.samples.back()}), 200);
      EXPECT_LT(c.samples.size(), static_cast<size_t>(c.rate * 3));
    }
  }
}

TEST(SoundClipFiles, LetterConnectionsRiseInPitch) {
  eng::Resources::SetRoot({});
  double previous = 0;
  for (int i = 1; i <= 8; ++i) {
    // A missing clip has pitch 0, which is never above previous, so it fails here too.
    double pitch = Pitch(Load("connect_" + std::to_string(i)));
    EXPECT_GT(pitch, previous) << "connect_" << i;
    previous = pitch;
  }
}

}  // namespace
