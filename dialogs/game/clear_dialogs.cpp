/*
 * Runs the level clear and chapter clear dialogs from their first frame to the player's continue.
 * OnShow puts the widgets in their starting state and schedules OnShowCompeleted, which pays the
 * level reward once and then plays fireworks, XP and finally ShowButtons on a timed sequence.
 * SkipToButtons reaches the same end at once, using flags such as rewardStepRan_, fireworksShown_
 * and canShowOtherDialogs to run just the steps still outstanding. Continue closes the dialog,
 * announces it and then calls the opener's onContinue. Rewards are written together with their
 * marks through SaveTogether, so a failed save leaves them owed.
 */
#include "dialogs/game/clear_dialogs.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "content/currency.h"
#include "content/languages.h"
#include "content/level_state.h"
#include "content/owed_rewards.h"
#include "content/player_prefs.h"
#include "content/progress.h"
#include "core/ads_status.h"
#include "core/audio_manager.h"
#include "core/events.h"
#include "core/reg.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/help/help_dialog_params.h"
#include "dialogs/rating/prefer_dialog_param.h"
#include "engine/core/log.h"
#include "engine/services/clock.h"
#include "engine/services/prefs.h"
#include "engine/tween/ease.h"
#include "engine/ui/localized_text.h"
#include "platform/report_helper.h"
#include "play/add_dimonds_ani.h"
#include "play/animate_text.h"
#include "play/flight_paths.h"
#include "play/layout_words.h"

namespace wf {

namespace tw = eng::tween;
using eng::GameObject;
using eng::Vec3;

// ---------------------------------------------------------------------------------------------
// Saving

bool SaveTogether(const std::function<void()>& step) {
  // The transaction is open while the step runs, so the preference writes made in it are kept or
  // taken back as one. Split up, a reward could be paid without its mark and be paid again, or be
  // marked without being paid.
  eng::Prefs::Transaction tx;
  step();
  if (tx.CommitOrTakeBack()) return true;
  eng::log::Error("A reward and its mark could not be saved; neither is kept (the reward stays owed)");
  return false;
}

namespace {

// Hands the continue back to whoever opened the dialog.
template <class Param>
void Continue(const std::shared_ptr<Param>& param) {
  if (param && param->onContinue) param->onContinue();
}

// Takes a pointer to member, so a caller can name a clip such as &AudioManager::pop without
// holding the manager; the clip is looked up when it is played, and without a manager nothing
// sounds.
void Play(const AudioClip AudioManager::*clip) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->*clip);
}

void PlayBurst(eng::ui::ParticleBurst* p) {
  if (!p) return;
  p->gameObject()->SetActive(true);
  p->Play();
}

void StopBurst(eng::ui::ParticleBurst* p) {
  if (p) p->Stop();
}

// Also drops the pointer, so a second call, or a call on a sequence that was never built, does
// nothing.
void Kill(tw::SequencePtr& seq) {
  if (seq) seq->Kill();
  seq.reset();
}

void SetScale(GameObject* go, float s) {
  if (go) go->transform().localScale = {s, s, 1};
}

GameObject* ObjectOf(eng::Component* c) { return c ? c->gameObject() : nullptr; }

// A missing object yields a plain delay of the same length, so a sequence built from these keeps
// its timing when a widget is not set in the scene.
tw::TweenPtr ScaleTo(GameObject* go, float s, float duration, tw::Ease ease = tw::Ease::OutQuad) {
  if (!go) return tw::Delay(duration);
  auto t = tw::Scale(go, Vec3{s, s, 1}, duration);
  t->SetEase(ease);
  return t;
}

// The getter and setter hold a handle rather than the raw pointer because they run on later
// frames, when the slider may be gone.
tw::TweenPtr SliderTo(eng::ui::Slider* slider, float end, float duration) {
  if (!slider) return tw::Delay(duration);
  eng::Handle<eng::ui::Slider> h(slider);
  return tw::Float(
      [h] { return h ? h->value() : 0.f; },
      [h](float v) {
        if (h) h->SetValueWithoutNotify(v);
      },
      end, duration, eng::ObjectHandle(slider->gameObject()));
}

// No levels gives 0 instead of a division by zero, which is what the default parameter records (0
// levels) lead to.
float Ratio(int a, int b) { return b > 0 ? static_cast<float>(a) / static_cast<float>(b) : 0.f; }

std::string LevelName(int chapter, int ordinal) { return UserBehaviorUtil::GetLevelName(chapter, ordinal); }

// The level a clear dialog shows, named for the behaviour log.
template <class P>
std::string ClearedLevel(const std::shared_ptr<P>& param) {
  return LevelName(param ? param->CurrentChapter : 0, param ? param->CurrentLevelOrdinal : 0);
}

// The preference prompt over the clear dialog.
void ShowPreferPrompt() {
  Game::SetPromptShown();
  // OVER_CURRRENT leaves the clear dialog visible underneath; REPLACE_CURRENT would close it
  // before the player could continue.
  if (DialogController* dialogs = DialogController::Instance())
    dialogs->ShowDialog(DialogType::PreferDialog, DialogShow::OVER_CURRRENT,
                        std::make_shared<PreferDialogParam>("Main"));
}

// The feedback options over the clear dialog `from`, which they come back to.
void ShowFeedbackOver(const char* from) {
  if (DialogController* dialogs = DialogController::Instance())
    dialogs->ShowDialog(DialogType::FeedBackOptionsDialog, DialogShow::OVER_CURRRENT,
                        std::make_shared<DialogBaseParam>(from));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shared

void ClearDialogBase::SetTapUsable(bool usable) {
  if (tapButton) tapButton->SetInteractable(usable);
}

void ClearDialogBase::ShowTitles(int levelOrdinal) {
  // A text with a LocalizedText component gets the value as its "num" parameter and leaves the
  // wording to that component; a plain text is overwritten with the bare value.
  auto set = [](eng::ui::Text* text, const std::string& value) {
    if (!text) return;
    if (auto* loc = text->GetComponent<eng::ui::LocalizedText>())
      loc->SetParameter("num", value);
    else
      text->text = value;
  };
  set(levelText, std::to_string(levelOrdinal));
  if (chapterText && Game::hasGameData) {
    if (const std::optional<std::string> name = Game::FindCurrentChapterName())
      set(chapterText, *name);
    else
      eng::log::Warning("No chapter name for the clear dialog: no such chapter");
  }
}

// For level 3 of 10 a first clear starts the bar at 0.2 and ShowButtons moves it to at least 0.3.
// A replay starts at the value it will end on.
float ClearDialogBase::ProgressFrom(int chapter, int level, int levels) const {
  // A first clear starts from the level before; a replay shows the chapter as it stands.
  return replay_ ? ProgressTo(chapter, level, levels) : Ratio(level - 1, levels);
}

// Has to be asked before PayLevelReward marks the level as rewarded, or a first clear would look
// like a replay. For ordinal 12 a journey standing at 13 is still the first clear, as the journey
// has just moved on; at 14 it is a replay.
bool ClearDialogBase::IsReplay(int levelOrdinal) {
  return Game::IsLevelRewarded(levelOrdinal) || Game::GetJourneyLevelOrdinal() > levelOrdinal + 1;
}

// Takes the larger of this level and the solved count, so replaying level 3 in a chapter of 10
// with 7 solved shows 0.7, not 0.3.
float ClearDialogBase::ProgressTo(int chapter, int level, int levels) {
  return Ratio(std::max(level, Game::SolvedLevelsInChapter(chapter)), levels);
}

// Pops the amount up from scale 0; OutBack overshoots full size a little before settling. Zero or
// less leaves the label hidden.
void ClearDialogBase::ShowRewardValue(int diamonds) {
  if (!rewardValue || diamonds <= 0) return;
  if (rewardAmount) {
    std::string shown(1, '+');
    shown += std::to_string(diamonds);
    rewardAmount->text = shown;
  }
  rewardValue->SetActive(true);
  SetScale(rewardValue, 0);
  auto pop = tw::Scale(rewardValue, Vec3{1, 1, 1}, kPopDuration);
  pop->SetEase(tw::Ease::OutBack);
  pop->SetLink(eng::ObjectHandle(rewardValue));
}

void ClearDialogBase::EndSkip() {
  if (skipButton) skipButton->gameObject()->SetActive(false);
}

// The dictionary button is set to scale 0 in OnShow and grows only when this holds, so otherwise
// it stays invisible.
bool ClearDialogBase::DictionaryWanted() {
  return !Game::wordsForDict.empty() && LanguageUtils::DoesSupportDictionary();
}

// Pays for Game::currentLevelOrdinal and returns how long the caller should wait before its next
// step, or -1 when the level was already rewarded and there is nothing to pay. Callers must test
// for the negative value before using it as an interval.
float ClearDialogBase::PayLevelReward() {
  const int ordinal = Game::currentLevelOrdinal;
  if (Game::IsLevelRewarded(ordinal) || didRewarded) return -1;
  // Set before the save, so a failed save is not tried again by this dialog; the reward then stays
  // recorded as owed.
  didRewarded = true;
  // What the finish recorded as owed is what is paid (and no longer owed).
  const std::optional<Game::OwedReward> owed = Game::OwedRewardOf(ordinal);
  // A recorded debt decides alone: 5 owed diamonds pay 5, and a record of 0 pays none even if
  // DoWeRewardLevel would say yes. Without a record, DoWeRewardLevel and GetLevelReward decide.
  const bool diamonds = owed ? owed->diamonds > 0 : Game::DoWeRewardLevel();
  const int n = owed ? owed->diamonds : diamonds ? Game::GetLevelReward() : 0;
  // The mark, the balance and the cleared debt go into one transaction. The mark is written for a
  // level without diamonds too, so that it counts as rewarded from now on.
  const bool saved = SaveTogether([&] {
    Game::SetLevelRewarded(ordinal, 1);
    if (n > 0) CurrencyController::ChangeBalanceBy(n, false);  // the flight's arrival shows it
    Game::ClearOwedLevelDiamonds(ordinal);
  });
  if (!diamonds) return kAfterNoDiamonds;
  // After a failed save nothing flies and no amount is shown, though the same pause is returned.
  if (saved && n > 0) {
    levelRewardPaid_ = n;
    if (coin) coin->Creat(n, nullptr, diamondImage ? diamondImage->transform().position() : Vec3{}, n);
    ShowRewardValue(n);
  }
  return kAfterDiamonds;
}

// Replaces a step that is still waiting, so at most one is pending. The link to the game object
// ends it together with the dialog.
void ClearDialogBase::StartRewardStep(const std::function<void()>& step) {
  Kill(rewardSeq);
  rewardSeq = tw::DelayedCall(kRewardDelay, step);
  rewardSeq->SetLink(eng::ObjectHandle(gameObject()));
}

void ClearDialogBase::ShowFireworkParticles() {
  fireworksShown_ = true;
  Kill(fireworkSeq);
  fireworkSeq = tw::Sequence::Create();
  fireworkSeq->SetLink(eng::ObjectHandle(gameObject()));
  eng::Handle<ClearDialogBase> self(this);
  fireworkSeq->AppendCallback([self] {
    if (self) PlayBurst(self->systemRed);
  });
  fireworkSeq->AppendInterval(0.6f);
  fireworkSeq->AppendCallback([] { Play(&AudioManager::fireWorkHit); });
  fireworkSeq->AppendInterval(0.5f);
  fireworkSeq->AppendCallback([self] {
    if (self) PlayBurst(self->systemBlue);
  });
  fireworkSeq->AppendInterval(0.6f);
  fireworkSeq->AppendCallback([] { Play(&AudioManager::fireWorkHit); });
}

void ClearDialogBase::OnDictionaryClicked() {
  if (Game::wordsForDict.empty()) return;
  if (DialogController* dialogs = DialogController::Instance())
    dialogs->ShowDialog(DialogType::DictionaryDialog, DialogShow::OVER_CURRRENT, MakeDictionaryParam(Game::wordsForDict));
}

void ClearDialogBase::KillTween() {
  StopBurst(systemRed);
  StopBurst(systemBlue);
  StopBurst(continueButtonSystem);
  Kill(showButtonSeq);
  Kill(fireworkSeq);
  Kill(rewardSeq);
}

void ClearDialogBase::DoClose() {
  // Whichever of DoClose and OnDestroy comes first clears isInited and stops the effects; the
  // other then skips that part. The base call follows in both cases.
  if (isInited) {
    isInited = false;
    KillTween();
  }
  Dialog::DoClose();
}

void ClearDialogBase::OnDestroy() {
  if (isInited) {
    isInited = false;
    KillTween();
  }
  Dialog::OnDestroy();
}

// ---------------------------------------------------------------------------------------------
// Level clear

void LevelClearDialog::OnShow() {
  Dialog::OnShow();
  // Setup is done once. A later show keeps the state as it is and only schedules the reward step
  // again, which rewardStepRan_ turns into nothing if it has already run.
  if (!isInited) {
    isInited = true;
    currentParam = DialogParamAs<LevelClearDialogParam>(dialogParam());
    // A missing or different record is replaced by a default one, so the code below can use
    // currentParam without null checks.
    if (!currentParam) currentParam = std::make_shared<LevelClearDialogParam>();
    if (continueButton) continueButton->gameObject()->SetActive(false);
    SetScale(ObjectOf(feedbackButton), 0);
    SetScale(dictionaryButton, 0);
    SetTapUsable(false);
    ReportHelper::LevelClear("show", "");
    // Shows the balance from before the payout, so the counter still has something to add when the
    // diamonds arrive.
    if (coinGroup) coinGroup->SetAmount(CurrencyController::GetBalance(), false);
    replay_ = IsReplay(currentParam->CurrentLevelOrdinal);
    if (progressSlider)
      progressSlider->SetValueWithoutNotify(ProgressFrom(currentParam->CurrentChapter, currentParam->CurrentLevel,
                                                         currentParam->NumberOfLevelsInChapter));
    if (rewardValue) rewardValue->SetActive(false);
    if (mainPanel) DialogUtils::ModifyTop(mainPanel->gameObject()->parent());
    if (mainPanel) {
      // The gift picture is shown while the chapter's reward has not been taken yet.
      if (GameObject* gift = mainPanel->gameObject()->Find("gift"))
        gift->SetActive(!Game::IsChapterRewarded(currentParam->CurrentChapter));
    }
    if (xpValue) xpValue->text = std::to_string(Game::GetXP());
    ShowTitles(currentParam->CurrentLevelOrdinal);
  }
  eng::Handle<LevelClearDialog> self(this);
  StartRewardStep([self] {
    if (self) self->OnShowCompeleted();
  });
}

// Reached from the timer or from SkipToButtons, whichever is first; rewardStepRan_ makes the other
// call return at once, so the reward and its XP are handled one time.
void LevelClearDialog::OnShowCompeleted() {
  if (rewardStepRan_) return;
  rewardStepRan_ = true;
  const float wait = PayLevelReward();
  // A wait of 0 or more means the level was rewarded just now, so XP is due as well; -1 for an
  // already rewarded level brings no XP and no pause.
  xpDue_ = xpDue_ || wait >= 0;
  const float afterReward = wait >= 0 ? wait : 0.f;
  // Counted from the moment of showing: the delay before the reward step, the pause after it, and
  // the delay before the buttons.
  buttonsAt_ = kRewardDelay + afterReward + kButtonsDelay;
  Kill(rewardSeq);
  rewardSeq = tw::Sequence::Create();
  rewardSeq->SetLink(eng::ObjectHandle(gameObject()));
  rewardSeq->AppendInterval(afterReward);
  eng::Handle<LevelClearDialog> self(this);
  rewardSeq->AppendCallback([self] {
    if (!self) return;
    self->ShowFireworkParticles();
    if (self->xpDue_) self->AnimateXP();
  });
  rewardSeq->AppendInterval(kButtonsDelay);
  rewardSeq->AppendCallback([self] {
    if (self) self->ShowButtons();
  });
}

void LevelClearDialog::AnimateXP() {
  // Cleared at the start, so SkipToButtons does not begin a second count while this one runs.
  xpDue_ = false;
  const int start = Game::GetXP();
  const int end = start + Game::GetXPValueForCurrentLevel();
  Kill(xpSeq_);
  xpSeq_ = tw::Sequence::Create();
  xpSeq_->SetLink(eng::ObjectHandle(gameObject()));
  eng::Handle<LevelClearDialog> self(this);
  // The running value is shared by the getter and the setter, which outlive this function, so it
  // lives on the heap.
  auto shown = std::make_shared<float>(static_cast<float>(start));
  xpSeq_->Insert(0, tw::Float(
                        [shown] { return *shown; },
                        [shown, self](float v) {
                          *shown = v;
                          if (self && self->xpValue) self->xpValue->text = std::to_string(static_cast<int>(v));
                        },
                        static_cast<float>(end), kXpDuration));
  xpSeq_->Insert(0, ScaleTo(sun, 1.1f, kXpDuration / 2));
  xpSeq_->Insert(kXpDuration / 2, ScaleTo(sun, 1.f, kXpDuration / 2));
  // The new total is stored when the count completes, not when it starts. With 120 XP and 10 for
  // the level the text runs from 120 to 130, and 130 is written at the end; a plain Kill before
  // that does not go through this callback, which is why SkipToButtons passes true.
  xpSeq_->OnComplete([self, end] {
    Game::SetXP(end);
    if (self && self->xpValue) self->xpValue->text = std::to_string(end);
  });
}

void LevelClearDialog::SkipToButtons() {
  // ShowButtons clears canShowOtherDialogs when it is done, so a skip after the buttons are up
  // does nothing.
  if (!canShowOtherDialogs || !isInited) return;
  OnShowCompeleted();  // the reward step, when it has not run yet
  // The call above may have just built this sequence; left running, it would play the fireworks
  // and the buttons again later.
  Kill(rewardSeq);
  if (!fireworksShown_) ShowFireworkParticles();
  if (xpDue_) AnimateXP();
  if (xpSeq_) xpSeq_->Kill(true);  // counted to its end and stored
  if (coin) coin->AddDiamond();    // the flight's arrival, now
  if (coinGroup) coinGroup->SetAmount(CurrencyController::GetBalance(), false);
  ShowButtons();
}

void LevelClearDialog::ShowButtons() {
  // The timed sequence and SkipToButtons both end here; the flag, cleared on the last line, lets
  // only the first of them through.
  if (!canShowOtherDialogs) return;
  EndSkip();
  SetTapUsable(true);
  const float target =
      ProgressTo(currentParam->CurrentChapter, currentParam->CurrentLevel, currentParam->NumberOfLevelsInChapter);
  Kill(showButtonSeq);
  showButtonSeq = tw::Sequence::Create();
  showButtonSeq->SetLink(eng::ObjectHandle(gameObject()));
  if (continueButton) {
    continueButton->gameObject()->SetActive(true);  // (a button takes its resting scale when enabled)
    SetScale(continueButton->gameObject(), 0);
  }
  // Two stages of kPopDuration each: continue grows first, then the feedback and dictionary
  // buttons grow while the progress bar moves to its target.
  showButtonSeq->Insert(0, ScaleTo(ObjectOf(continueButton), 1, kPopDuration, tw::Ease::OutBack));
  eng::Handle<LevelClearDialog> self(this);
  showButtonSeq->InsertCallback(kPopDuration, [self] {
    if (!self) return;
    PlayBurst(self->continueButtonSystem);
    Play(&AudioManager::pop);
  });
  showButtonSeq->Insert(kPopDuration, ScaleTo(ObjectOf(feedbackButton), 1, kPopDuration));
  if (DictionaryWanted()) showButtonSeq->Insert(kPopDuration, ScaleTo(dictionaryButton, 1, kPopDuration));
  showButtonSeq->Insert(kPopDuration, SliderTo(progressSlider, target, kPopDuration));

  // The follow-up, first match wins.
  DialogController* dialogs = DialogController::Instance();
  if (Game::CanShowReviewAlert()) {
    followUp_ = "rate";
    eng::log::Info("level clear: rating prompt");
    Game::SetPromptShown();
    if (dialogs) dialogs->ShowDialog(DialogType::RateUs, DialogShow::OVER_CURRRENT);
    // Counts levels finished without an ad. The interstitial branch below leaves the counter
    // alone.
    ++AdsStatus::levelPlayedWithoutAds;
  } else if (AdsStatus::CanShowIntestial()) {
    // Decided now, shown once the player goes on: the ad never covers the level's result.
    followUp_ = "interstitial";
    interstitialDue_ = true;
  } else {
    ++AdsStatus::levelPlayedWithoutAds;
    if (Game::ShouldShowPreferDialog()) {
      followUp_ = "prefer";
      eng::log::Info("level clear: preference prompt");
      ShowPreferPrompt();
    }
  }
  canShowOtherDialogs = false;
}

void LevelClearDialog::OnContinueClick() {
  // Taken before the dialog closes, because the event is logged afterwards, when onContinue may
  // already have started the next level.
  const std::string level = ClearedLevel(currentParam);
  ContinueAndClose();
  UserBehaviorUtil::TrackUserBehavior("level_clear", "continue", level);
}

void LevelClearDialog::ContinueAndClose() {
  if (!IsShowing()) return;  // a second press in the same frame
  Close();
  // Listeners hear that the dialog has closed before onContinue brings up what comes next.
  Reg::EventDispatcher().DispatchEvent(events::kClearDialogClosed);
  Continue(currentParam);
  if (interstitialDue_) {
    // Cleared before the ad is requested, so one decision leads to one request.
    interstitialDue_ = false;
    eng::log::Info("will show ad now");
    AdsStatus::ShowInterstial();
  }
}

void LevelClearDialog::OnFeedbackClicked() { ShowFeedbackOver("LevelClearDialog"); }

void LevelClearDialog::KillTween() {
  ClearDialogBase::KillTween();
  // The XP count exists only in this dialog, so the shared cleanup does not know of it.
  Kill(xpSeq_);
}

// ---------------------------------------------------------------------------------------------
// Chapter clear

void ChapterClearDialog::OnShow() {
  Dialog::OnShow();
  if (!isInited) {
    isInited = true;
    currentParam = DialogParamAs<ChapterClearDialogParam>(dialogParam());
    if (!currentParam) currentParam = std::make_shared<ChapterClearDialogParam>();
    for (GameObject* go : {rewardObject, collectGiftText, ObjectOf(feedbackButton), ObjectOf(continueButton)})
      if (go) go->SetActive(false);
    if (giftValue) giftValue->SetActive(false);
    SetScale(dictionaryButton, 0);
    // The gift the finish recorded as owed, else one drawn now.
    const std::optional<Game::OwedReward> owed = Game::OwedRewardOf(currentParam->CurrentLevelOrdinal);
    // Fixed once here, so the amount later shown is the amount paid. A record with chapter 4 and
    // gift 20 gives 20; a record whose chapter or gift is 0 counts as none and a gift is drawn.
    clearRewardNum = owed && owed->chapter > 0 && owed->gift > 0 ? owed->gift : Game::DrawChapterGift();
    if (coinGroup) coinGroup->SetAmount(CurrencyController::GetBalance(), false);
    SetTapUsable(false);
    if (rewardValue) rewardValue->SetActive(false);
    ReportHelper::CharpterClear("show", "");
    if (mainPanel) DialogUtils::ModifyTop(mainPanel->gameObject()->parent());
    replay_ = IsReplay(currentParam->CurrentLevelOrdinal);
    // This parameter record carries no level count, so it is asked from Game by chapter.
    if (progressSlider)
      progressSlider->SetValueWithoutNotify(ProgressFrom(currentParam->CurrentChapter, currentParam->CurrentLevel,
                                                         Game::GetLevelNumInChapters(currentParam->CurrentChapter)));
    ShowTitles(currentParam->CurrentLevelOrdinal);
  }
  eng::Handle<ChapterClearDialog> self(this);
  StartRewardStep([self] {
    if (self) self->OnShowCompeleted();
  });
}

void ChapterClearDialog::OnShowCompeleted() {
  if (rewardStepRan_) return;
  rewardStepRan_ = true;
  int chapter = currentParam->CurrentChapter;
  const std::string key(PrefKeys::CHAPTER_PROGRESS);
  if (Game::IsChapterRewarded(Game::GetCurrentChapter())) {
    hasReward = false;
    chapter += 1;
    CPlayerPrefs::SetInt(key, chapter);
  } else {
    // The gift is still closed. While hasReward is set, a continue opens the gift instead of
    // closing the dialog.
    hasReward = true;
  }
  const int recorded = CPlayerPrefs::GetInt(key, 0);
  // With 4 stored, clearing chapter 5 writes 5; with 5 or more stored the value stands and the
  // clear is reported as a replay.
  if (recorded < chapter)
    CPlayerPrefs::SetInt(key, chapter);
  else
    ReportHelper::CharpterClear("replay", "");

  const float wait = PayLevelReward();
  const float afterReward = wait >= 0 ? wait : 0.f;
  buttonsAt_ = kRewardDelay + afterReward + kButtonsDelay;
  Kill(rewardSeq);
  rewardSeq = tw::Sequence::Create();
  rewardSeq->SetLink(eng::ObjectHandle(gameObject()));
  rewardSeq->AppendInterval(afterReward);
  eng::Handle<ChapterClearDialog> self(this);
  rewardSeq->AppendCallback([self] {
    if (!self) return;
    self->AnimateXP();
    self->ShowFireworkParticles();
  });
  rewardSeq->AppendInterval(kButtonsDelay);
  rewardSeq->AppendCallback([self] {
    if (self) self->ShowButtons();
  });
}

// Adds and stores the XP at once, with no count on screen, so each call adds it again and callers
// must make sure it runs once.
void ChapterClearDialog::AnimateXP() { Game::SetXP(Game::GetXP() + Game::GetXPValueForCurrentLevel()); }

void ChapterClearDialog::ShowParticles() { PlayBurst(system); }

void ChapterClearDialog::SkipToButtons() {
  if (!canShowOtherDialogs || !isInited) return;
  OnShowCompeleted();  // the reward step (and its XP), when it has not run yet
  Kill(rewardSeq);
  // XP and fireworks start in the same callback, so fireworksShown_ tells for both whether they
  // have happened.
  if (!fireworksShown_) {
    AnimateXP();
    ShowFireworkParticles();
  }
  if (coin) coin->AddDiamond();
  if (coinGroup) coinGroup->SetAmount(CurrencyController::GetBalance(), false);
  ShowButtons();
}

void ChapterClearDialog::ShowButtons() {
  if (!canShowOtherDialogs) return;
  EndSkip();
  SetTapUsable(true);
  ShowParticles();
  if (rewardObject) rewardObject->SetActive(hasReward);
  if (collectGiftText) collectGiftText->SetActive(hasReward);
  if (continueButton) continueButton->gameObject()->SetActive(true);
  if (feedbackButton) feedbackButton->gameObject()->SetActive(true);
  // Scaled to 0 after being activated, since enabling a button puts it back to its resting scale.
  // All four then grow together from time 0.
  for (GameObject* go : {ObjectOf(continueButton), ObjectOf(feedbackButton), collectGiftText, rewardObject})
    SetScale(go, 0);

  const float target = ProgressTo(currentParam->CurrentChapter, currentParam->CurrentLevel,
                                  Game::GetLevelNumInChapters(currentParam->CurrentChapter));
  Kill(showButtonSeq);
  showButtonSeq = tw::Sequence::Create();
  showButtonSeq->SetLink(eng::ObjectHandle(gameObject()));
  for (GameObject* go : {ObjectOf(continueButton), collectGiftText, ObjectOf(feedbackButton), rewardObject})
    showButtonSeq->Insert(0, ScaleTo(go, 1, kPopDuration, tw::Ease::OutBack));
  if (DictionaryWanted()) showButtonSeq->Insert(0, ScaleTo(dictionaryButton, 1, kPopDuration, tw::Ease::OutQuad));
  eng::Handle<ChapterClearDialog> self(this);
  showButtonSeq->InsertCallback(kPopDuration, [self] {
    if (!self) return;
    PlayBurst(self->continueButtonSystem);
    Play(&AudioManager::pop);
  });
  showButtonSeq->Insert(kPopDuration, SliderTo(progressSlider, target, kPopDuration));
  showButtonSeq->OnComplete([self] {
    if (self) self->SetTapUsable(true);
  });

  if (Game::ShouldShowPreferDialog()) {
    eng::log::Info("chapter clear: preference prompt");
    ShowPreferPrompt();
  }
  ++AdsStatus::levelPlayedWithoutAds;
  // From here on a second ShowButtons or a skip is refused, and OnGiftClicked begins to accept
  // taps.
  canShowOtherDialogs = false;
}

void ChapterClearDialog::OnContinueClick() {
  // Each press is logged under the level's name, including one that only opens the gift.
  const std::string level = ClearedLevel(currentParam);
  ContinueAndClose();
  UserBehaviorUtil::TrackUserBehavior("chapter_clear", "continue", level);
}

void ChapterClearDialog::ContinueAndClose() {
  if (!IsShowing()) return;
  // A closed gift opens first; the player goes on with the next continue.
  if (hasReward) {
    // Tells PlayCollectDiamondAnim that a continue led to it. If the gift cannot be saved, it
    // calls ContinueAndClose again, and with hasReward now false that call closes the dialog. The
    // save finishes within the call, so the flag can be taken back right after it.
    continueAfterFailedGift_ = true;
    PlayCollectDiamondAnim();
    continueAfterFailedGift_ = false;
    return;
  }
  if (isShowRewardAnim) return;  // its diamonds are still on their way
  Close();
  Reg::EventDispatcher().DispatchEvent(events::kClearDialogClosed);
  Continue(currentParam);
}

void ChapterClearDialog::OnGiftClicked() {
  if (canShowOtherDialogs || !IsShowing()) return;  // not before the buttons
  if (hasReward) PlayCollectDiamondAnim();
}

void ChapterClearDialog::PlayCollectDiamondAnim() {
  if (isShowRewardAnim || !hasReward) return;
  isShowRewardAnim = true;

  // The gift and its mark, as one step. A gift that could not be saved is not shown: it stays
  // owed, and the dialog goes on as one without a gift.
  const int chapter = Game::GetCurrentChapter();
  const int amount = clearRewardNum;
  // Kept so that the change can be announced after the commit; the balance is changed silently
  // inside the transaction, and listeners do not hear of an amount that might be taken back.
  const int before = CurrencyController::GetBalance();
  const bool saved = SaveTogether([&] {
    CurrencyController::ChangeBalanceBy(amount, false);
    Game::SetChapterRewarded(chapter, 1);
    Game::ClearOwedGift(chapter);
  });
  // Cleared whether or not the save worked, so the gift is tried once and the next continue no
  // longer stops at it.
  hasReward = false;
  if (!saved) {
    // Not shown, as it was not paid: a continue goes on as without a gift; a tap only takes
    // the closed gift away.
    isShowRewardAnim = false;
    for (GameObject* go : {rewardObject, collectGiftText})
      if (go) go->SetActive(false);
    if (continueAfterFailedGift_) ContinueAndClose();
    return;
  }
  CurrencyController::RaiseBalanceChanged(before, CurrencyController::GetBalance());

  if (giftAmount) {
    std::string shown(1, '+');
    shown += std::to_string(clearRewardNum);
    giftAmount->text = shown;
  }
  if (giftValue) {
    giftValue->SetActive(true);
    SetScale(giftValue, 0);
    tw::Scale(giftValue, Vec3{1, 1, 1}, kPopDuration)->SetLink(eng::ObjectHandle(giftValue));
  }
  for (GameObject* go : {rewardObject, collectGiftText})
    if (go) tw::Scale(go, Vec3{0, 0, 1}, kPopDuration)->SetLink(eng::ObjectHandle(go));

  Kill(giftSeq_);
  giftSeq_ = tw::Sequence::Create();
  giftSeq_->SetLink(eng::ObjectHandle(gameObject()));
  // Without an effect layer the diamonds fly inside the dialog's own object.
  GameObject* layer = effectLayer ? effectLayer->gameObject() : gameObject();
  const Vec3 target = diamondImage ? diamondImage->transform().position() : Vec3{};
  float longest = 0;
  for (int i = 0; i < kGiftDiamonds && DimondAnimImage; ++i) {
    float t = 0;
    auto sub = FlyDiamond(DimondAnimImage, layer, target, &t);
    if (!sub) continue;
    // The flights differ in length; the longest one sets when the sequence may end.
    longest = std::max(longest, t);
    giftSeq_->Join(sub);
  }
  // Keeps the sequence going for 1 more second after the last diamond lands. isShowRewardAnim
  // stays set until then and holds back the continue.
  giftSeq_->Insert(longest, tw::Delay(1.0f));
  // The callback is stored in the sequence itself, so a shared pointer there would form a cycle
  // and keep the sequence alive.
  std::weak_ptr<tw::Sequence> weak = giftSeq_;
  giftSeq_->InsertCallback(0.3f, [] { Play(&AudioManager::DiamandCollect); });
  giftSeq_->InsertCallback(0.8f, [weak] {
    if (auto s = weak.lock()) s->SetTimeScale(1);
  });
  eng::Handle<ChapterClearDialog> self(this);
  giftSeq_->InsertCallback(1.0f, [self] {
    if (self && self->coinGroup) self->coinGroup->SetAmountDur(CurrencyController::GetBalance(), 0.3f);
  });
  giftSeq_->InsertCallback(1.5f, [self] {
    if (self && self->coin) PlayBurst(self->coin->effect);
  });
  // Runs at five times the speed until the callback at 0.8 sets it back to 1. The first 0.8 s of
  // the sequence thus pass in 0.16 s, and the counter update at 1.0 comes about 0.36 s after the
  // start.
  giftSeq_->SetTimeScale(5);
  // Clearing isShowRewardAnim is what lets the next continue close the dialog.
  giftSeq_->OnComplete([self] {
    ChapterClearDialog* me = self.get();
    if (!me) return;
    me->isShowRewardAnim = false;
    me->giftSeq_.reset();
  });
}

void ChapterClearDialog::OnFeedbackClicked() { ShowFeedbackOver("ChapterClearDialog"); }

void ChapterClearDialog::KillTween() {
  ClearDialogBase::KillTween();
  // This burst is started by ShowParticles in this dialog alone, so it is stopped here rather than
  // in the shared cleanup.
  StopBurst(system);
}

}  // namespace wf
