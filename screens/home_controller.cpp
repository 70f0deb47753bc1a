/*
 * Runs the home screen: it wires the buttons, shows the journey's level, chapter and country,
 * keeps the coins and the daily puzzle's tile current, and leads on to the play scene, the level
 * list and the dialogs. Initialize subscribes to events and balance changes and Deinitialize
 * undoes that. Start returns the current level to the journey's and leaves the first SetGame to a
 * routine at the end of the frame; a language change runs SetGame again, while Update polls the
 * daily tile. PlayButtonAnim works apart from the controller, looping one tween sequence on the
 * play button.
 */
#include "screens/home_controller.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "content/catalogue.h"
#include "content/currency.h"
#include "content/daily.h"
#include "content/game_data.h"
#include "content/languages.h"
#include "content/level_state.h"
#include "content/progress.h"
#include "core/ads_status.h"
#include "core/audio_manager.h"
#include "core/events.h"
#include "core/reg.h"
#include "dialogs/daily/daily_dialog_params.h"
#include "dialogs/daily/daily_picture.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/dialog_param.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/ui_tweens.h"
#include "flow/game_manager_script.h"
#include "flow/scene_helper.h"
#include "platform/platform_utils.h"
#include "screens/home_dialog_params.h"
#include "screens/reading_side.h"
#include "screens/screen_helpers.h"

namespace wf {

namespace tw = eng::tween;
using eng::GameObject;
using eng::Vec3;

namespace {

void PlayButtonSound() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->button);
}

// Reuses the text's LocalizedText or adds one. The term is set just when it differs, but the
// parameters are passed on each call, since the numbers change while the term stays the same. A
// null text is skipped, so a scene may leave a label out.
void SetTerm(eng::ui::Text* text, const std::string& term, const eng::LocalizationParams& params) {
  if (!text) return;
  auto* loc = text->GetComponent<eng::ui::LocalizedText>();
  if (!loc) loc = text->gameObject()->AddComponent<eng::ui::LocalizedText>();
  if (loc->term() != term) loc->SetTerm(term);
  loc->SetParameters(params);
}

void Show(DialogType type, DialogShow mode, DialogParamPtr param = nullptr) {
  if (DialogController* dialogs = DialogController::Instance()) dialogs->ShowDialog(type, mode, std::move(param));
}

}  // namespace

void HomeController::Awake() { instance = this; }

void HomeController::Initialize() {
  BaseController::Initialize();
  // listening_ keeps a second Initialize from subscribing twice, and tells Deinitialize and
  // OnDestroy whether there is anything to remove.
  if (!listening_) {
    Reg::EventDispatcher().AddEventListener(events::kAnimateCurrency, this, &HomeController::OnAnimateCurrency);
    Reg::EventDispatcher().AddEventListener(events::kGameLanguageChanged, this, &HomeController::OnLanguageChanged);
    eng::Handle<HomeController> self(this);
    // The callback holds a handle instead of this, so a balance change arriving after the
    // controller is gone does nothing. The returned id is kept because removal needs it.
    balanceListener_ = CurrencyController::AddOnBalanceChanged([self](int oldValue, int newValue) {
      if (HomeController* h = self.get()) h->OnCurrencyChanged(oldValue, newValue);
    });
    listening_ = true;
  }
}

void HomeController::Deinitialize() {
  // Awake of a newer home screen may already have replaced the pointer; the comparison keeps this
  // one's teardown from clearing its successor's.
  if (instance == this) instance = nullptr;
  BaseController::Deinitialize();
  if (listening_) {
    Reg::EventDispatcher().RemoveEventListener(events::kAnimateCurrency, this, &HomeController::OnAnimateCurrency);
    Reg::EventDispatcher().RemoveEventListener(events::kGameLanguageChanged, this, &HomeController::OnLanguageChanged);
    CurrencyController::RemoveOnBalanceChanged(balanceListener_);
    balanceListener_ = -1;
    listening_ = false;
  }
}

void HomeController::OnDestroy() {
  // When Deinitialize has already run, listening_ is false and the base class's Deinitialize isn't
  // called again from here.
  if (listening_) Deinitialize();
  if (instance == this) instance = nullptr;
  BaseController::OnDestroy();
}

void HomeController::Start() {
  BaseController::Start();
  eng::log::Info("Start HomeController");
  eng::Handle<HomeController> self(this);
  if (playButton) {
    playButton->onClick.AddListener([self] {
      if (HomeController* h = self.get()) h->PlayButtonClicked();
    });
  }
  if (dailyButton) {
    dailyButton->onClick.AddListener([self] {
      if (HomeController* h = self.get()) h->OnDailyClicked();
    });
  }
  auto* manager = GameManagerScript::instance;
  if (manager) manager->sceneStack.push_back(SceneHelper::kHome);
  // Back from a daily puzzle: the journey's level state again.
  Daily::LeaveDaily();
  Game::currentLevelOrdinal = Game::GetUnlockedLevelOrdinal();
  if (coinGroup) coinGroup->SetAmount(CurrencyController::GetBalance(), false);
  if (AudioManager* audio = AudioManager::instance()) audio->ChangeMusicClipIfNeeded(true);
  StartRoutine(SetGameInNextFrame());
  GameManagerScript::SetStatusBar(1);
  // The first screen of the process (no loader ran it): start up by itself.
  if (!manager) StartRoutine(StartAsyncAction());
}

eng::Routine HomeController::SetGameInNextFrame() {
  co_await eng::EndOfFrame{};
  SetGame();
  // The language is asked for when the dialog hasn't been shown and the furthest unlocked level
  // over the languages is still 1. Someone who has reached level 2 in one language isn't asked.
  if (!LanguageUtils::IsShownLanguageDialog() && Game::GetMaxUnlockLevelForAllLanguage() == 1)
    // The choice made, the play screen comes through the screen loader like every change of
    // screen (the curtain, its start-up, the shape of the window).
    Show(DialogType::LanguageDialog, DialogShow::REPLACE_CURRENT,
         MakeFirstRunLanguageParam([] { SceneHelper::GotoMainScene(true); }));
}

// Fills in the screen from the stored progress and may be called repeatedly. XP and the daily tile
// come before the early returns, so they are updated even when there is no journey to show; the
// journey labels then keep their previous content.
void HomeController::SetGame() {
  if (xpValue) xpValue->text = std::to_string(Game::GetXP());
  RefreshDaily();
  if (!Game::hasGameData || Game::GetTotalLevelsOrdinal() == 0) return;
  const std::optional<int> unlockedChapter = Game::FindUnlockedChapter();
  if (!unlockedChapter) {
    eng::log::Warning("home screen without journey: no such chapter");
    return;
  }
  const int ordinal = Game::GetUnlockedLevelOrdinal();
  const int chapter = *unlockedChapter;  // it exists: the look-ups below find it
  const int level = Game::GetUnlockedLevel();
  const int count = Game::GetLevelNumInChapters(chapter);
  SetTerm(playLevelText, "Level {[num]}", {{"num", std::to_string(ordinal)}});
  SetTerm(landmarkText, "num", {{"num", Game::GetChapterName(chapter)}});
  SetTerm(countryText, "num", {{"num", Game::GetCountryName(Game::GetCountryIndex(chapter))}});
  // The unlocked level isn't solved yet, hence level - 1: with level 4 of 12 unlocked the text
  // reads 3/12 and the bar below is filled to 0.25.
  SetTerm(chapterProgressText, "Chapter {[num]}: {[x]}/{[y]}",
          {{"num", std::to_string(chapter)}, {"x", std::to_string(level - 1)}, {"y", std::to_string(count)}});
  if (chapterProgressFill) {
    chapterProgressFill->fillAmount = count > 0 ? std::clamp(static_cast<float>(level - 1) / count, 0.f, 1.f) : 0.f;
    // From the right in a right-to-left language, as the clear dialogs' bar.
    if (GameObject* bar = chapterProgressFill->gameObject()->parent()) {
      // The bar is mirrored by the sign of its parent's x scale. Taking fabs first makes repeated
      // calls harmless: -1 becomes 1 and then -1 again, instead of flipping back, and a size other
      // than 1 is kept.
      float& x = bar->transform().localScale.x;
      x = LanguageUtils::IsRightToLeft() ? -std::fabs(x) : std::fabs(x);
    }
  }
  SetTerm(journeyText, "Country {[x]} of {[y]}",
          {{"x", std::to_string(Game::GetCountryIndex(chapter) + 1)}, {"y", std::to_string(Game::GetTotalCountries())}});
}

void HomeController::OnXpClicked() {
  PlayButtonSound();
  screen_helpers::ShowFadingTip(tipTemplate, tipPanel, kXpTip, {}, 3);
}

// The amount is read from the balance at this moment; the event supplies just the float passed
// along with it.
void HomeController::OnAnimateCurrency(AppEventOf<float>& evt) {
  if (coinGroup) coinGroup->SetAmountDur(CurrencyController::GetBalance(), evt.data);
}

// Progress belongs to the language, so the current ordinal is read again before the labels are
// refilled.
void HomeController::OnLanguageChanged(AppEventOf<std::string, std::string>&) {
  Game::currentLevelOrdinal = Game::GetUnlockedLevelOrdinal();
  SetGame();
  if (coinGroup) coinGroup->SetAmount(CurrencyController::GetBalance(), false);
  ReadingSide::ApplyAll(gameObject());
}

void HomeController::OnCurrencyChanged(int, int newValue) {
  if (coinGroup) coinGroup->SetAmount(newValue, true);
}

void HomeController::PlayButtonClicked() {
  eng::log::Info("PlayButtonClicked");
  PlayButtonSound();
  GoToCurrentGame();
}

// The ordinal is set before the state is loaded, because LoadCurrentLevelState takes no level of
// its own, and both precede the change of scene.
void HomeController::GoToCurrentGame() {
  Game::currentLevelOrdinal = Game::GetUnlockedLevelOrdinal();
  Game::LoadCurrentLevelState();
  SceneHelper::GotoMainScene(true);
}

void HomeController::OnChaptersClicked() {
  eng::log::Info("OnChaptersClicked");
  PlayButtonSound();
  SceneHelper::GotoLevelListScene(true);
}

void HomeController::SettingButtonClicked() {
  if (Game::isDevelopmentBuild) SendPreferLike();
  eng::log::Info("SettingButtonClicked");
  Show(DialogType::Setting, DialogShow::REPLACE_CURRENT);
}

void HomeController::ShopButtonClicked() {
  eng::log::Info("PurchaseButtonClicked");
  Show(DialogType::Shop, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING, MakeShopParamPlay());
  PlatformUtils::ReportEvent("shop", "open", "from_home");
}

void HomeController::OnCoinsClicked() {
  // A tap within 0.3 seconds of a video closing is ignored: closed at 20.0, a tap at 20.2 does
  // nothing and one at 20.4 opens the shop. A negative closedVideoTime skips the check. Unscaled
  // time keeps the span the same when game time is slowed or paused.
  if (AdsStatus::closedVideoTime >= 0 && eng::Time::unscaledTime() - AdsStatus::closedVideoTime < 0.3) {
    eng::log::Info("ingoring click");
    return;
  }
  Show(DialogType::Shop, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING, MakeShopParamPlay());
}

void HomeController::OnImageTitleClicked() {
  Show(DialogType::ImageDialog, DialogShow::OVER_CURRRENT, std::make_shared<DialogBaseParam>("Main"));
}

// --- the daily puzzle ------------------------------------------------------------------------

void HomeController::Update() {
  // A countdown in unscaled seconds, restarted at each refresh. Polling lets the tile move on to
  // the new day's puzzle when the date changes while the screen stays open.
  dailyCheckAt_ -= eng::Time::unscaledDeltaTime();
  if (dailyCheckAt_ > 0) return;
  dailyCheckAt_ = kDailyCheckSeconds;
  RefreshDaily();
}

void HomeController::RefreshDaily() {
  if (!dailyButton) return;
  const bool has = Game::hasGameData && Daily::HasDailies();
  // The button is hidden without game data or dailies. SetActive is called just on a change, as
  // this runs again and again from Update.
  if (dailyButton->gameObject()->activeSelf() != has) dailyButton->gameObject()->SetActive(has);
  if (!has) return;
  const int today = Daily::Today();
  const Daily::TodayState state = Daily::GetTodayState(today);
  SetTerm(dailyStateText,
          state == Daily::TodayState::Solved       ? "Solved!"
          : state == Daily::TodayState::InProgress ? "In progress"
                                                   : "New puzzle!",
          {});
  SetTerm(dailyStreakText, "num", {{"num", std::to_string(Daily::Streak(today))}});
  if (dailyNewBadge) dailyNewBadge->SetActive(state == Daily::TodayState::New);
  if (dailySolvedMark) dailySolvedMark->SetActive(state == Daily::TodayState::Solved);
  if (dailyPicture) {
    const CalendarDate d = Daily::DateOfDay(today);
    const int tiles = Daily::TilesUncovered(d.year, d.month);
    // The picture is set again just when the month's url or the number of covered tiles has
    // changed. With 5 tiles uncovered, coveredCount() has to equal kTiles - 5 for the picture to
    // be left alone.
    if (dailyPicture->shownUrl() != Daily::PictureOfMonth(d.year, d.month).url ||
        dailyPicture->coveredCount() != Daily::kTiles - tiles)
      dailyPicture->SetMonth(d.year, d.month, tiles);
  }
}

void HomeController::OnDailyClicked() {
  eng::log::Info("OnDailyClicked");
  PlayButtonSound();
  auto param = std::make_shared<DailyCalendarDialogParam>();
  param->from = "home";
  eng::Handle<HomeController> self(this);
  // The dialog keeps this callback, so it too goes through a handle and does nothing once the home
  // screen is gone.
  param->onPlay = [self](int day) {
    if (HomeController* h = self.get()) h->GoToDaily(day);
  };
  Show(DialogType::DailyCalendarDialog, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING, param);
}

// The chosen day may be an earlier one from the calendar, so today is passed separately. The day
// is started before the scene changes.
void HomeController::GoToDaily(int day) {
  Daily::StartDay(day, Daily::Today());
  SceneHelper::GotoMainScene(true);
}

// --- PlayButtonAnim ---------------------------------------------------------------------------

void PlayButtonAnim::Start() {
  if (flashShadow) {
    flashShadowImage = flashShadow->GetComponent<eng::ui::Image>();
    // Remembered before the streak first moves: Run sweeps it to the opposite x, for example from
    // -120 to 120.
    startFlashShadowX = flashShadow->transform().localPosition.x;
  }
  StartRoutine(Run());
}

eng::Routine PlayButtonAnim::Run() {
  // playButton is checked after the wait, just before the tweens are built on it.
  co_await eng::WaitSeconds{kFirstWait};
  if (!playButton) co_return;
  auto seq = tw::Sequence::Create();
  // The bounce, one scale after another.
  auto bounce = tw::Sequence::Create();
  bounce->Append(tw::Scale(playButton, 1.1f, 0.3f)->SetEase(eng::tween::Ease::OutBack));
  const float steps[][2] = {{0.97f, 0.2f},   {1.02f, 0.135f}, {0.987f, 0.09f}, {1.009f, 0.06f},
                            {0.994f, 0.04f}, {1.004f, 0.027f}, {0.998f, 0.018f}, {1.f, 0.012f}};
  // After the overshoot to 1.1 the scale swings around 1 in ever smaller and quicker steps, each
  // lasting about two thirds of the one before, and ends on exactly 1. The whole bounce takes
  // 0.882 seconds.
  for (const auto& s : steps) bounce->Append(tw::Scale(playButton, s[0], s[1]));
  seq->Append(bounce);
  // The star.
  if (flashStar) {
    auto star = tw::Sequence::Create();
    // The star runs alongside the bounce, being inserted at 0. It grows from 0.1 to 0.3 seconds
    // and shrinks from 0.3 to 0.5, with each Join turning it during the scaling appended just
    // before.
    star->AppendInterval(0.1f);
    star->Append(tw::Scale(flashStar, Vec3{1, 1, 1}, 0.2f)->SetEase(eng::tween::Ease::OutSine));
    star->Join(tw::LocalRotate(flashStar, Vec3{0, 0, 55}, 0.2f));
    star->Append(tw::Scale(flashStar, Vec3{0, 0, 1}, 0.2f)->SetEase(eng::tween::Ease::InSine));
    star->Join(tw::LocalRotate(flashStar, Vec3{0, 0, 80}, 0.2f));
    seq->Insert(0, star);
  }
  // The streak.
  if (flashShadow) {
    auto streak = tw::Sequence::Create();
    streak->AppendInterval(0.2f);
    streak->Append(tw::LocalMoveX(flashShadow, -startFlashShadowX, 0.5f));
    if (flashShadowImage) {
      // Alpha is put to 0 as the sweep begins, in each loop. The two fades of 0.25 seconds, up to
      // 0.6 and back to 0, together fill the 0.5 seconds of the move, so the streak is invisible
      // at both ends.
      streak->InsertCallback(0.2f, [h = eng::Handle<eng::ui::Image>(flashShadowImage)] {
        if (auto* img = h.get()) img->SetAlpha(0);
      });
      streak->Insert(0.2f, eng::ui::tweens::Fade(flashShadowImage, 0.6f, 0.25f)->SetEase(eng::tween::Ease::InExpo));
      streak->Insert(0.45f, eng::ui::tweens::Fade(flashShadowImage, 0.f, 0.25f)->SetEase(eng::tween::Ease::OutExpo));
    }
    seq->Insert(0, streak);
  }
  // The pause follows the longest part, the bounce, as the star ends at 0.5 and the streak at 0.7
  // seconds; one round lasts 0.882 seconds plus kPause.
  seq->AppendInterval(kPause);
  seq->SetLoops(-1);
  // Endless loops have no end of their own, so the link ties the sequence to the life of this
  // component.
  seq->SetLink(eng::ObjectHandle(this));
  sequence_ = seq;
}

}  // namespace wf
