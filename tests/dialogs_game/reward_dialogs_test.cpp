// The log-in and lucky reward dialogs over the real play screen: both buttons give the reward
// through the screen controller's flight, the back key gives nothing, and the lucky claim is
// told to a real HTTP server on 127.0.0.1.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "content/currency.h"
#include "content/player_prefs.h"
#include "content/progress.h"
#include "dialogs/game/reward_dialogs.h"
#include "engine/services/http.h"
#include "engine/services/http_pump.h"
#include "engine/services/settings.h"
#include "screens/base_controller.h"
#include "tests/dialogs_game/dialog_scene.h"

namespace wf::scene_test {
namespace {

using T = DialogType;

// Shows the two reward dialogs through the real dialog controller and compares the balance before
// and after a button, the back key or a missing parameter. The show helpers put a dialog over the
// current one and return whatever is then on top as the wanted type, so the tests assert on null
// before they touch it. The balance and the rewarded-day mark are shared game state that lasts
// through a test's rounds, so each check is relative to a balance read shortly before, not to a
// fixed number.
class RewardDialogs : public DialogScene {
 protected:
  // As the screen controllers ask for it once a day.
  // `settle`: wait for the open animation (else one frame).
  static LoginRewardDialog* ShowLogin(bool settle = true) {
    auto param = std::make_shared<LoginRewardDialogParam>();
    // 66 lies outside 25 to 34, so a dialog that paid the parameter would fail the range checks.
    param->normalDiamond = 66;
    param->from = "home";
    Dialogs()->ShowDialog(T::LoginRewardDialog, DialogShow::OVER_CURRRENT, param);
    if (settle)
      ScenePlayer::Seconds(0.6f);
    else
      ScenePlayer::Frames(1);
    return CurrentAs<LoginRewardDialog>();
  }
  // Here the amount does come from the parameter: with 50 the tests expect exactly 50 more.
  static LuckyRewardDialog* ShowLucky(int diamonds) {
    auto param = std::make_shared<LuckyRewardDialogParam>();
    param->normalDiamond = diamonds;
    Dialogs()->ShowDialog(T::LuckyRewardDialog, DialogShow::OVER_CURRRENT, param);
    ScenePlayer::Seconds(0.6f);
    return CurrentAs<LuckyRewardDialog>();
  }
  // -1 means that no day is marked, since a day of the year is not negative.
  static int LastDayRewarded() { return CPlayerPrefs::GetInt(PrefKeys::LAST_DAY_REWARDED, -1); }
};

// Over seeded draws every amount from 25 to 34 comes up and no other (the parameter's 66 is
// never used); the dialog shows the amount it pays.
TEST_F(RewardDialogs, TheLogInRewardIsTwentyFiveToThirtyFourWhateverTheParameterSays) {
  eng::Random::Seed(2024);
  std::set<int> seen;
  // Stops once ten different amounts have come up. If all ten are equally likely that takes about
  // 29 draws on average (10 × (1 + 1/2 + ... + 1/10)); the limit of 400 ends the loop when one
  // never comes.
  for (int i = 0; i < 400 && seen.size() < 10; ++i) {
    // One frame is enough to read the amount; settling would add up to 400 × 0.6 = 240 seconds of
    // played time.
    LoginRewardDialog* d = ShowLogin(/*settle=*/false);
    ASSERT_NE(d, nullptr);
    ASSERT_GE(d->rewardNum, 25) << "draw " << i;
    ASSERT_LE(d->rewardNum, 34) << "draw " << i;
    ASSERT_EQ(d->initCountText->text, std::string("+").append(std::to_string(d->rewardNum)));
    seen.insert(d->rewardNum);
    d->Close();
    ScenePlayer::Frames(1);
  }
  EXPECT_EQ(seen, (std::set<int>{25, 26, 27, 28, 29, 30, 31, 32, 33, 34}));
}

// Both buttons of one dialog handled (two fingers, or a second tap while it closes): the reward
// is paid once.
TEST_F(RewardDialogs, BothButtonsTogetherPayOnce) {
  for (const bool login : {true, false}) {
    SCOPED_TRACE(login ? "log-in reward" : "lucky reward");
    const int before = CurrencyController::GetBalance();
    int amount = 0;
    if (login) {
      LoginRewardDialog* d = ShowLogin();
      ASSERT_NE(d, nullptr);
      amount = d->rewardNum;
      // The handlers are called directly with no frame between them, so the second one meets a
      // dialog that is still closing. The lucky branch uses the opposite order, which covers both
      // buttons as the first.
      d->OnClaimButtonClick();
      d->OnCloseButtonClick();
    } else {
      LuckyRewardDialog* d = ShowLucky(50);
      ASSERT_NE(d, nullptr);
      amount = 50;
      d->OnCloseButtonClick();
      d->OnClaimButtonClick();
    }
    // Checked before any frame runs: the credit belongs to the click itself. The same check after
    // the flight catches a second payment that arrives late.
    EXPECT_EQ(CurrencyController::GetBalance(), before + amount);
    ScenePlayer::Seconds(2.f);  // the controller's flight
    EXPECT_EQ(CurrencyController::GetBalance(), before + amount);
    EXPECT_FALSE(Dialogs()->IsDialogShowing());
  }
}

TEST_F(RewardDialogs, ClaimAndCloseBothCreditTheLogInRewardAndMarkTheDay) {
  for (const char* button : {"claim", "close"}) {
    // Without this the "close" round could pass on the mark left by the "claim" round.
    CPlayerPrefs::DeleteKey(PrefKeys::LAST_DAY_REWARDED);
    LoginRewardDialog* d = ShowLogin();
    ASSERT_NE(d, nullptr);
    const int amount = d->rewardNum;
    const int before = CurrencyController::GetBalance();
    EXPECT_TRUE(BaseController::isShowingRewardDialog()) << button;
    Tap(Part(d, button));
    EXPECT_EQ(CurrencyController::GetBalance(), before + amount) << button;
    EXPECT_EQ(LastDayRewarded(), eng::Clock::DayOfYear()) << button;
    EXPECT_FALSE(BaseController::isShowingRewardDialog()) << button;
    EXPECT_FALSE(Dialogs()->IsDialogShowing()) << button;
    ScenePlayer::Seconds(2.f);  // the controller's five-diamond flight
    EXPECT_EQ(CurrencyController::GetBalance(), before + amount) << "the flight pays nothing more";
  }
}

TEST_F(RewardDialogs, TheBackKeyClosesTheLogInRewardWithoutPayingOrMarkingTheDay) {
  const int before = CurrencyController::GetBalance();
  ASSERT_NE(ShowLogin(), nullptr);
  Back();
  EXPECT_FALSE(Dialogs()->IsDialogShowing());
  EXPECT_EQ(CurrencyController::GetBalance(), before);
  // Nothing deletes the key in this test, so -1 also relies on the scene starting without a mark.
  EXPECT_EQ(LastDayRewarded(), -1);
  EXPECT_FALSE(BaseController::isShowingRewardDialog()) << "the day's reward is offered again at the next check";
}

TEST_F(RewardDialogs, ALuckyRewardOfFiftyCreditsFiftyAndTellsTheServerOnce) {
  // Atomic because the server's thread counts while the test's thread reads.
  std::atomic<int> claims{0};
  std::string user;
  httplib::Server server;
  server.Get("/coins_claimed", [&](const httplib::Request& req, httplib::Response& res) {
    // Stored before the count goes up, so a test thread that has seen the new count also sees the
    // finished string.
    user = req.get_param_value("user_id");
    ++claims;
    res.set_content("{\"result\":\"ok\"}", "application/json");
  });
  server.set_keep_alive_max_count(1);  // no connection left open at the end
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  eng::Settings::Set("server_base_url", "http://127.0.0.1:" + std::to_string(port));
  eng::ConfigureHttpFromSettings();
  eng::InstallHttpPump();
  Game::SetUserID("lucky-7");

  for (const char* button : {"claim", "close"}) {
    const int before = CurrencyController::GetBalance();
    const int claimsBefore = claims;
    LuckyRewardDialog* d = ShowLucky(50);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->initCountText->text, "50");
    Tap(Part(d, button));
    EXPECT_EQ(CurrencyController::GetBalance(), before + 50) << button;
    EXPECT_FALSE(Dialogs()->IsDialogShowing());
    // Waits for both ends: the server has counted the claim and the client has no request open.
    // The sleep gives the server's thread real time, since frames alone may play faster than it
    // can answer.
    for (int i = 0; i < 2000 && (claims == claimsBefore || eng::Http().ActiveCount() > 0); ++i) {
      ScenePlayer::Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Half a second more, so that a repeated claim would show up in the count.
    ScenePlayer::Seconds(0.5f);
    EXPECT_EQ(claims, claimsBefore + 1) << button;
  }
  EXPECT_EQ(user, "lucky-7");
  // Must come before join: the thread sits in listen_after_bind until the server is stopped.
  server.stop();
  thread.join();
}

TEST_F(RewardDialogs, ALuckyRewardWithoutItsParameterClosesAndPaysNothing) {
  const int before = CurrencyController::GetBalance();
  // A base parameter carries no amount. Nothing here presses a button, so the dialog has to close
  // itself within the two frames.
  Dialogs()->ShowDialog(T::LuckyRewardDialog, DialogShow::OVER_CURRRENT, std::make_shared<DialogBaseParam>("x"));
  ScenePlayer::Frames(2);
  EXPECT_FALSE(Dialogs()->IsDialogShowing());
  EXPECT_EQ(CurrencyController::GetBalance(), before);
}

}  // namespace
}  // namespace wf::scene_test
