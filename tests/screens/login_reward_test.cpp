// The daily log-in reward over the real screens: a reward that the player was offered and did
// not take is never lost by leaving the screen it showed on, and it is paid once. The back key
// of the level list and of the map closes an open dialog before it leaves the screen.
#include "content/currency.h"
#include "content/player_prefs.h"
#include "dialogs/game/reward_dialogs.h"
#include "engine/services/clock.h"
#include "engine/ui/ui.h"
#include "screens/base_controller.h"
#include "tests/screens/journey_fixture.h"

namespace wf::journey_test {
namespace {

LoginRewardDialog* ShownLoginReward() {
  DialogController* d = DialogController::Instance();
  Dialog* cur = d ? d->GetCurrentDialog() : nullptr;
  return cur ? dynamic_cast<LoginRewardDialog*>(cur) : nullptr;
}

// On the level list and on the map alike.
TEST_F(JourneyTest, ALogInRewardSweptAwayWithItsScreenIsOfferedAgainAndPaidOnce) {
  for (const char* kind : {"list", "map"}) {
    SCOPED_TRACE(kind);
    Prepare(kind);
    LanguageUtils::SetShownLanguageDialog(1);
    ASSERT_TRUE(StartGame());
    ASSERT_EQ(ShownLoginReward(), nullptr) << "the first day gives no reward";
    player_.Tap(FindInScene("chapters"));
    ASSERT_TRUE(WaitForScene("Level"));

    // The next day the game comes back to the front on the level list: the reward shows there.
    CPlayerPrefs::SetInt(PrefKeys::FIRST_DATE_LOGIN, (eng::Clock::DayOfYear() + 364) % 365);
    eng::ui::AppInput::FireFocus(false);
    eng::ui::AppInput::FireFocus(true);
    ScenePlayer::Seconds(0.6f);
    ASSERT_NE(ShownLoginReward(), nullptr);
    const int balance = CurrencyController::GetBalance();

    // The list's back key closes the dialog first: the screen stays, nothing is paid, and the
    // next check offers the reward again.
    Back();
    ScenePlayer::Seconds(0.6f);
    EXPECT_EQ(ActiveScene(), "Level");
    EXPECT_EQ(ShownLoginReward(), nullptr);
    EXPECT_FALSE(BaseController::isShowingRewardDialog());
    EXPECT_EQ(CurrencyController::GetBalance(), balance);
    eng::ui::AppInput::FireFocus(false);
    eng::ui::AppInput::FireFocus(true);
    ScenePlayer::Seconds(0.6f);
    ASSERT_NE(ShownLoginReward(), nullptr) << "offered again on the same screen";

    // A change of screen takes the dialog with its stack: unpaid, and the home screen offers it
    // again.
    SceneHelper::GotoHomeScene(true);
    ASSERT_TRUE(WaitForScene("Home"));
    ScenePlayer::Seconds(0.6f);
    EXPECT_EQ(CurrencyController::GetBalance(), balance);
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::LAST_DAY_REWARDED, -1), -1);
    LoginRewardDialog* again = ShownLoginReward();
    ASSERT_NE(again, nullptr) << "the reward is offered again";
    EXPECT_TRUE(BaseController::isShowingRewardDialog());
    const int amount = again->rewardNum;
    player_.Tap(again->gameObject()->FindInChildren("claim"));
    EXPECT_EQ(CurrencyController::GetBalance(), balance + amount);
    EXPECT_FALSE(BaseController::isShowingRewardDialog());

    // Paid once: neither another screen nor another return to the front offers it again today.
    ScenePlayer::Seconds(2.f);
    player_.Tap(FindInScene("chapters"));
    ASSERT_TRUE(WaitForScene("Level"));
    eng::ui::AppInput::FireFocus(false);
    eng::ui::AppInput::FireFocus(true);
    ScenePlayer::Seconds(0.6f);
    EXPECT_EQ(ShownLoginReward(), nullptr);
    EXPECT_EQ(CurrencyController::GetBalance(), balance + amount);
    world_.Stop();
  }
}

}  // namespace
}  // namespace wf::journey_test
