/*
 * Drives the music and button components frame by frame on a silent sound engine that records
 * requests. Make() adds a manager to the shared root and steps one frame, so its start has run
 * before a test looks at it. Tests then change GameOptions or call the manager, and compare two
 * views of the music: the manager's own source and what eng::Sound was asked to play. Fades and
 * button scaling advance only when the engine is stepped, so elapsed time is counted in frames.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/progress.h"
#include "content/progress_cache.h"
#include "core/audio_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/services/sound.h"
#include "engine/ui/widgets.h"
#include "tests/content_progress/progress_env.h"

namespace wf {
namespace {

// At this step half a second is 30 frames, which the frame counts in the fade test rely on.
constexpr float kDt = 1.0f / 60.0f;

class AudioManagerTest : public testing::ProgressEnv {
 protected:
  void SetUp() override {
    ProgressEnv::SetUp();
    eng::Engine::Reset();
    eng::Sound::Init(false);  // silent, requests recorded
    root_ = eng::GameObject::Create("Root");
  }
  void TearDown() override {
    eng::Engine::Reset();
    eng::Sound::Shutdown();
    // The fade test sets this flag, and while it is set a request for other music is ignored. Left
    // on, it would break the music tests that run afterwards.
    Game::isDevelopmentBuild = false;
    ProgressEnv::TearDown();
  }
  AudioManager* Make() {
    auto* audio = root_->AddComponent<AudioManager>();
    eng::Engine::Step(kDt);  // Start
    return audio;
  }
  eng::GameObject* root_ = nullptr;
};

TEST_F(AudioManagerTest, FirstInstanceStaysAndStartsTheFirstMusic) {
  AudioManager* audio = Make();
  EXPECT_EQ(AudioManager::instance(), audio);
  EXPECT_EQ(audio->musicSource.clip(), "music_1");
  EXPECT_TRUE(audio->musicSource.isPlaying());
  EXPECT_EQ(eng::Sound::CurrentMusic(), "music_1");
  auto* second = eng::GameObject::Create("Other")->AddComponent<AudioManager>();
  // Checked without stepping a frame, so the second manager must not take over even for the moment
  // before its start.
  EXPECT_EQ(AudioManager::instance(), audio);
  (void)second;
}

TEST_F(AudioManagerTest, SoundOffSilencesEveryEffect) {
  AudioManager* audio = Make();
  // The counter is a running total, so the checks compare against its value at this point.
  const int before = eng::Sound::EffectsPlayed();
  audio->PlayClip(audio->button);
  EXPECT_EQ(eng::Sound::EffectsPlayed(), before + 1);
  EXPECT_EQ(eng::Sound::LastEffect(), "click");
  // Turning sound off: the switch's own click is silent too.
  GameOptions::options().soundOff = true;
  GameOptions::Save();
  audio->PlayClip(audio->button);
  audio->PlayClip(audio->connects[2]);
  EXPECT_EQ(eng::Sound::EffectsPlayed(), before + 1);
  auto* buttonObject = eng::GameObject::Create("Button", root_);
  auto* button = buttonObject->AddComponent<eng::ui::Button>();
  buttonObject->AddComponent<PlayClick>();
  eng::Engine::Step(kDt);  // PlayClick attaches itself to the button at its start
  eng::log::Capture log;
  button->onClick.Invoke();
  // The log line proves that the click reached PlayClick. An unchanged effect count alone would
  // also fit a listener that was never attached.
  EXPECT_TRUE(log.Contains("PlayClickSound"));
  EXPECT_EQ(eng::Sound::EffectsPlayed(), before + 1);
  GameOptions::options().soundOff = false;
  // The same listener is heard again without a new setup, so the option has to be read at each
  // click and not stored at the start.
  button->onClick.Invoke();
  EXPECT_EQ(eng::Sound::EffectsPlayed(), before + 2);
}

TEST_F(AudioManagerTest, MusicOffChangesTheClipSilentlyAndMusicOnPlaysIt) {
  // Set before Make(), because the start decides whether the first music plays.
  GameOptions::options().musicOff = true;
  AudioManager* audio = Make();
  EXPECT_FALSE(audio->musicSource.isPlaying());
  EXPECT_EQ(eng::Sound::CurrentMusic(), "");
  audio->ChangeMusicClipIfNeeded(false);  // into a level
  EXPECT_FALSE(audio->IsFading());
  // With music off there is nothing to fade, so the clip is exchanged within the call and only
  // waits to be played.
  EXPECT_EQ(audio->musicSource.clip(), "music_2");
  EXPECT_FALSE(audio->musicSource.isPlaying());
  audio->PlayBackgroundMusic();
  EXPECT_EQ(eng::Sound::CurrentMusic(), "") << "music is off";
  GameOptions::options().musicOff = false;
  // Picks up the changed option and plays the clip chosen while music was off.
  audio->PlayOrPauseMusic();
  EXPECT_TRUE(audio->musicSource.isPlaying());
  EXPECT_EQ(eng::Sound::CurrentMusic(), "music_2");
  audio->StopBackgroundMusic();
  EXPECT_FALSE(audio->musicSource.isPlaying());
}

TEST_F(AudioManagerTest, MusicSwitchFadesOutAndIn) {
  AudioManager* audio = Make();
  audio->ChangeMusicClipIfNeeded(true);  // already the first music: nothing
  EXPECT_FALSE(audio->IsFading());
  // Starting below full volume shows two things: the fade out may not jump up first, and the fade
  // in ends at 1.0 instead of going back to 0.6.
  audio->musicSource.SetVolume(0.6f);
  audio->ChangeMusicClipIfNeeded(false);
  ASSERT_TRUE(audio->IsFading());
  float last = audio->musicSource.volume();
  int frames = 0;
  // The frame limit keeps a fade that never swaps the clip from hanging the test.
  while (audio->musicSource.clip() == "music_1" && frames < 100) {
    eng::Engine::Step(kDt);
    // The frame that swaps the clip is left out, since the volume may already be rising again
    // there.
    if (audio->musicSource.clip() == "music_1") {
      EXPECT_LE(audio->musicSource.volume(), last);
    }
    last = audio->musicSource.volume();
    ++frames;
  }
  EXPECT_EQ(audio->musicSource.clip(), "music_2");
  EXPECT_NEAR(frames, 30, 2) << "half a second out";
  EXPECT_EQ(eng::Sound::CurrentMusic(), "music_2");
  frames = 0;
  while (audio->IsFading() && frames < 100) {
    eng::Engine::Step(kDt);
    ++frames;
  }
  EXPECT_NEAR(frames, 31, 2) << "half a second in";
  EXPECT_FLOAT_EQ(audio->musicSource.volume(), 1.0f) << "always ends at full volume";

  // Asking for the second music again during a fade to the first: it ends on the second.
  audio->ChangeMusicClipIfNeeded(true);
  // Ten of about 30 fade-out frames: the volume has dropped, but the swap to the first music is
  // still ahead.
  eng::Engine::RunFrames(10, kDt);
  EXPECT_LT(audio->musicSource.volume(), 1.0f);
  audio->ChangeMusicClipIfNeeded(true);  // the same request again changes nothing
  audio->ChangeMusicClipIfNeeded(false);
  EXPECT_TRUE(audio->IsFading());
  // Far more than the roughly 60 frames a full fade out and in takes, so whatever is still running
  // has ended.
  eng::Engine::RunFrames(200, kDt);
  EXPECT_FALSE(audio->IsFading());
  EXPECT_EQ(audio->musicSource.clip(), "music_2");
  EXPECT_EQ(eng::Sound::CurrentMusic(), "music_2");
  EXPECT_FLOAT_EQ(audio->musicSource.volume(), 1.0f);
  // Music turned off during a fade: the clip changes at once and nothing fades on.
  audio->ChangeMusicClipIfNeeded(true);
  eng::Engine::RunFrames(5, kDt);
  GameOptions::options().musicOff = true;
  audio->ChangeMusicClipIfNeeded(false);
  // No frame is stepped after the request, so the fade has to end inside the call.
  EXPECT_FALSE(audio->IsFading());
  EXPECT_EQ(audio->musicSource.clip(), "music_2");
  GameOptions::options().musicOff = false;

  Game::isDevelopmentBuild = true;
  audio->ChangeMusicClipIfNeeded(true);
  EXPECT_FALSE(audio->IsFading());
  // In a development build the request is dropped: the first music was asked for, yet the second
  // stays.
  EXPECT_EQ(audio->musicSource.clip(), "music_2");
}

TEST_F(AudioManagerTest, ZoomButtonGrowsWhilePressedAndComesToTheFront) {
  auto* a = eng::GameObject::Create("A", root_);
  auto* b = eng::GameObject::Create("B", root_);
  // C makes B a middle child. Without it B would already be last, and the check for coming to the
  // front would pass without any move.
  auto* c = eng::GameObject::Create("C", root_);
  (void)c;
  // Pressed, B grows from 2 to 3; released, it must return to its own 2 and not to a fixed 1.
  b->transform().localScale = {2, 2, 1};
  auto* effect = b->AddComponent<ButtonDownEffect>();
  effect->isZoomIn = true;
  auto* press = a->AddComponent<ButtonDownEffect>();
  eng::Engine::Step(kDt);

  effect->OnPointerDown();
  EXPECT_EQ(b->GetSiblingIndex(), root_->childCount() - 1) << "drawn above its neighbours";
  eng::Engine::RunFrames(10, kDt);
  EXPECT_NEAR(b->transform().localScale.x, 3.0f, 1e-4);
  effect->OnPointerExit();  // dragged off
  eng::Engine::RunFrames(10, kDt);
  EXPECT_NEAR(b->transform().localScale.x, 2.0f, 1e-4);
  // Leaving the button ends the zoom but not the press, which is why coming back grows it again.
  EXPECT_TRUE(effect->isDownButton);
  effect->OnPointerEnter();  // back on
  eng::Engine::RunFrames(10, kDt);
  EXPECT_NEAR(b->transform().localScale.x, 3.0f, 1e-4);
  effect->OnPointerUp();
  eng::Engine::RunFrames(10, kDt);
  EXPECT_NEAR(b->transform().localScale.x, 2.0f, 1e-4);
  EXPECT_FALSE(effect->isDownButton);
  effect->OnPointerEnter();  // not pressed: nothing
  eng::Engine::RunFrames(10, kDt);
  EXPECT_NEAR(b->transform().localScale.x, 2.0f, 1e-4);

  press->OnPointerDown();
  eng::Engine::RunFrames(10, kDt);
  // Without isZoomIn a press shrinks the button, here from 1 to 0.9.
  EXPECT_NEAR(a->transform().localScale.x, 0.9f, 1e-4);
  press->interactable = false;
  // The release is ignored as well, so the button stays at its pressed scale.
  press->OnPointerUp();
  eng::Engine::RunFrames(10, kDt);
  EXPECT_NEAR(a->transform().localScale.x, 0.9f, 1e-4) << "an unusable button ignores the pointer";
}

}  // namespace
}  // namespace wf
