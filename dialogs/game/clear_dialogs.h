#pragma once
// The dialogs of a solved level. LevelClearDialog (a level inside a chapter) and
// ChapterClearDialog (the last level of a chapter) celebrate with fireworks, pay the level's
// diamonds once per level, add the level's XP, advance the chapter progress bar, and then show
// continue, feedback and dictionary. The chapter dialog adds the chapter gift: a diamond amount
// collected with continue, shown as ten diamonds flying into the dialog's counter.
//
// Timeline after the show: 0.3 s the reward step (level diamonds, then 1.5 s; else 0.3 s),
// fireworks and XP, 1.5 s later the buttons. A tap anywhere before the buttons skips to them:
// what the reward step pays is paid as it would have been, the XP is counted to its end and the
// counter shows the balance. The level's diamonds show as "+5" where they are paid.
//
// The progress bar shows the chapter's real progress: a first clear runs it from the level
// before to this one; a replay (later levels of the chapter solved already) shows where the
// chapter stands, without running.
//
// Continue closes the dialog and hands the continue back (the play screen goes on in the
// journey). The chapter's gift opens on a tap (or on continue while it is still closed): its
// diamonds fly to the counter and "+29" stays shown; the next continue goes on.
//
// Diamonds and the mark that says they were paid are saved as one step (a transaction of the
// preference store): a kill at any moment leaves both or neither. The flights only show them.
#include <functional>
#include <memory>

#include "dialogs/dialog.h"
#include "dialogs/game/clear_dialog_params.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"

namespace wf {

class AnimateText;
class AddDimondsAni;

// Saves the setters that `step` makes (diamonds and their paid mark) as one step of the
// preference store. False (logged) when the step could not be saved: nothing of it is kept.
bool SaveTogether(const std::function<void()>& step);

// What the two clear dialogs share.
class ClearDialogBase : public Dialog {
 public:
  // Fireworks: red, +0.6 s a hit, +0.5 s blue, +0.6 s a hit.
  static constexpr float kRewardDelay = 0.3f;       // show -> reward step
  static constexpr float kAfterDiamonds = 1.5f;     // reward step with diamonds -> fireworks
  static constexpr float kAfterNoDiamonds = 0.3f;   // first clear without diamonds -> fireworks
  static constexpr float kButtonsDelay = 1.5f;      // fireworks -> buttons
  static constexpr float kPopDuration = 0.5f;       // each button's pop

  // --- set in the template
  eng::ui::ParticleBurst* systemRed = nullptr;
  eng::ui::ParticleBurst* systemBlue = nullptr;
  eng::ui::ParticleBurst* continueButtonSystem = nullptr;
  eng::ui::Button* tapButton = nullptr;
  eng::ui::Button* continueButton = nullptr;
  eng::ui::Button* feedbackButton = nullptr;
  eng::GameObject* dictionaryButton = nullptr;
  eng::GameObject* diamondImage = nullptr;  // the flights land here
  AnimateText* coinGroup = nullptr;          // the balance in the dialog's top bar
  AddDimondsAni* coin = nullptr;             // the level reward's flight
  eng::ui::Slider* progressSlider = nullptr;
  eng::ui::Text* levelText = nullptr;    // "Level {[num]}": the solved level's ordinal
  eng::ui::Text* chapterText = nullptr;  // "{[num]}": the chapter's name
  eng::ui::Button* skipButton = nullptr;  // over everything until the buttons: a tap skips to them
  eng::GameObject* rewardValue = nullptr;  // "+5" where the level's diamonds are paid
  eng::ui::Text* rewardAmount = nullptr;

  // --- state
  eng::tween::SequencePtr showButtonSeq;
  eng::tween::SequencePtr fireworkSeq;
  eng::tween::SequencePtr rewardSeq;  // the reward step, from the show to the buttons
  bool isInited = false;
  bool didRewarded = false;
  bool canShowOtherDialogs = true;

  void ShowFireworkParticles();
  void OnDictionaryClicked();
  virtual void OnContinueClick() = 0;
  virtual void OnFeedbackClicked() = 0;
  // A tap before the buttons: straight to them (the reward step first, if it has not run).
  virtual void SkipToButtons() = 0;

  // Seconds from the show to the buttons, as the reward step decided (for tests and shots).
  float buttonsAt() const { return buttonsAt_; }
  // The level's diamonds this dialog paid (0 when none).
  int levelRewardPaid() const { return levelRewardPaid_; }

 protected:
  // Pays the level's diamonds once per level (with its mark, as one step) and starts their
  // flight. Returns the wait before the fireworks: 1.5 s with diamonds, 0.3 s for a first
  // clear without, a negative value when the level was rewarded before.
  float PayLevelReward();
  // The dictionary button pops in only when there are words and the language has a dictionary.
  static bool DictionaryWanted();
  void StartRewardStep(const std::function<void()>& step);
  virtual void KillTween();
  void DoClose() override;
  void OnDestroy() override;
  void SetTapUsable(bool usable);
  void ShowTitles(int levelOrdinal);
  // Where the progress bar starts and ends for the `level`th of `levels` levels of `chapter`.
  float ProgressFrom(int chapter, int level, int levels) const;
  static float ProgressTo(int chapter, int level, int levels);
  void ShowRewardValue(int diamonds);
  // A level solved before (rewarded, or later levels solved already).
  static bool IsReplay(int levelOrdinal);
  // The skip is over once the buttons are up.
  void EndSkip();

  float buttonsAt_ = 0;
  int levelRewardPaid_ = 0;
  bool rewardStepRan_ = false;
  bool replay_ = false;
  bool fireworksShown_ = false;
};

class LevelClearDialog : public ClearDialogBase {
 public:
  static constexpr float kXpDuration = 0.5f;

  // --- set in the template
  eng::ui::Text* xpValue = nullptr;
  eng::GameObject* sun = nullptr;  // pulses while the XP counts up

  std::shared_ptr<LevelClearDialogParam> currentParam;

  void OnShowCompeleted();
  void AnimateXP();
  void ShowButtons();
  void OnContinueClick() override;
  void ContinueAndClose();
  void OnFeedbackClicked() override;
  void SkipToButtons() override;

  // Which follow-up the buttons chose: "rate", "interstitial" (shown when continue is pressed),
  // "prefer" or "" (none yet or nothing).
  const std::string& followUp() const { return followUp_; }

 protected:
  void OnShow() override;
  void KillTween() override;

 private:
  bool xpDue_ = false;
  bool interstitialDue_ = false;  // shown when the player goes on
  eng::tween::SequencePtr xpSeq_;
  std::string followUp_;
};

class ChapterClearDialog : public ClearDialogBase {
 public:
  static constexpr int kGiftDiamonds = 10;  // diamonds shown flying in the gift collection

  // --- set in the template
  eng::ui::ParticleBurst* system = nullptr;  // when the buttons appear
  eng::GameObject* rewardObject = nullptr;   // the gift box
  eng::GameObject* collectGiftText = nullptr;
  eng::GameObject* giftValue = nullptr;  // shows the amount while it is collected
  eng::ui::Text* giftAmount = nullptr;
  eng::Template DimondAnimImage;  // one diamond of the gift's flight
  eng::ui::RectTransform* effectLayer = nullptr;

  std::shared_ptr<ChapterClearDialogParam> currentParam;
  bool hasReward = false;
  int clearRewardNum = 0;
  bool isShowRewardAnim = false;

  void OnShowCompeleted();
  void ShowButtons();
  void ShowParticles();
  void AnimateXP();
  void OnContinueClick() override;
  void ContinueAndClose();
  void PlayCollectDiamondAnim();
  // The gift box or its invitation tapped: the gift opens (once the buttons are up).
  void OnGiftClicked();
  void OnFeedbackClicked() override;
  void SkipToButtons() override;

  // The gift's flight while it runs.
  const eng::tween::SequencePtr& giftSequence() const { return giftSeq_; }

 protected:
  void OnShow() override;
  void KillTween() override;

 private:
  eng::tween::SequencePtr giftSeq_;
  bool continueAfterFailedGift_ = false;
};

}  // namespace wf
