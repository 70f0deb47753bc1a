// The rating prompt, its five-star follow-up and the preference prompt in the real play scene,
// pressed with pointer events. "DidRate" is read back from the store; the preference answers
// go to the real game server on 127.0.0.1 and are read back from its SQLite file.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/catalogue.h"
#include "content/player_prefs.h"
#include "content/progress.h"
#include "content/utils.h"
#include "dialogs/game/clear_dialogs.h"
#include "dialogs/rating/prefer_dialog_param.h"
#include "dialogs/rating/rating_dialogs.h"
#include "engine/services/analytics.h"
#include "engine/services/http.h"
#include "engine/services/http_pump.h"
#include "engine/services/settings.h"
#include "tests/dialogs_game/dialog_scene.h"
#include "tests/server/live_server.h"
#include "tools/server/server.h"

namespace wf::scene_test {
namespace {

using T = DialogType;

// The five-star test compares the opened address with this whole string, so any change to the page
// the dialog opens must be mirrored here.
constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=com.wordfarer.game";

// Swaps two process-wide hooks for recorders: custom events land in events_ and opened addresses
// in opened_, so the tests can check both without anything leaving the process.
class RatingDialogs : public DialogScene {
 protected:
  void SetUp() override {
    DialogScene::SetUp();
    previousSink_ = EventHooks::SetCustomEventSink(
        [this](const std::string& name, const std::optional<EventHooks::EventParams>& params) {
          // An event with a star count becomes "name:count", so SubmitRateUsDialog with 4 is
          // recorded as "SubmitRateUsDialog:4". One without it, such as Submit5Stars, keeps its
          // bare name. The count must be held as an int, or std::get throws.
          std::string entry = name;
          if (params && params->count("numStars"))
            entry += ":" + std::to_string(std::get<int>(params->at("numStars")));
          events_.push_back(entry);
        });
    previousOpener_ = MiscUtils::SetUrlOpener([this](const std::string& url) { opened_.push_back(url); });
  }
  void TearDown() override {
    // Both recorders capture this fixture, so the previous hooks have to be back before it is
    // destroyed; a later event would otherwise write into a dead object.
    EventHooks::SetCustomEventSink(previousSink_);
    MiscUtils::SetUrlOpener(previousOpener_);
    // The five-star test sets a remote flag, which must not carry over into the tests that rely on
    // the default.
    eng::RemoteSettings::Reset();
    DialogScene::TearDown();
  }

  // The 0.6 s let the prompt finish opening before a test taps it. Callers check the result for
  // null before using it.
  RateUsDialog* ShowRateUs() {
    Dialogs()->ShowDialog(T::RateUs, DialogShow::OVER_CURRRENT);
    ScenePlayer::Seconds(0.6f);
    return CurrentAs<RateUsDialog>();
  }
  // Here n counts from 1, while index_ and starImages count from 0: "star 3" goes with index 2.
  static eng::GameObject* Star(Dialog* d, int n) { return Part(d, "star " + std::to_string(n)); }
  // Asks for activity in the whole hierarchy, so a button under a hidden parent counts as hidden,
  // and so does a null component.
  static bool Shows(eng::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

  std::vector<std::string> events_;
  std::vector<std::string> opened_;
  EventHooks::CustomEventSink previousSink_;
  MiscUtils::UrlOpener previousOpener_;
};

TEST_F(RatingDialogs, AStarBelowFiveShowsSubmitAndDeclineWhichMarkTheRatingAndCloseDoesNot) {
  struct Case {
    int star;  // 1-based; 0: none chosen
    const char* button;
    const char* event;
    bool rated;
  };
  const Case cases[] = {
      {0, "close", "CloseRateUsDialog:0", false},   {3, "close", "CloseRateUsDialog:3", false},
      {1, "submit", "SubmitRateUsDialog:1", true},  {4, "submit", "SubmitRateUsDialog:4", true},
      {2, "no thanks", "NoThanksRateUsDialog:2", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.star) + " stars, " + c.button);
    // Submit and "no thanks" leave the rating marked, so each case has to start again from an
    // unrated player. opened_ is not cleared, because it must stay empty through all the cases.
    Game::SetDidRate(false);
    events_.clear();
    RateUsDialog* d = ShowRateUs();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(Shows(d->submitButton));
    EXPECT_FALSE(Shows(d->noThanksButton));
    if (c.star > 0) {
      Tap(Star(d, c.star));
      EXPECT_EQ(d->index_, c.star - 1);
      // Stars fill from the left up to the chosen one: with 3 chosen, i = 0 to 2 are yellow and 3
      // and 4 are grey.
      for (int i = 0; i < RateUsDialog::kStars; ++i)
        EXPECT_EQ(d->starImages[static_cast<std::size_t>(i)]->color, i < c.star ? d->yellowStar : d->greyStar) << i;
      EXPECT_TRUE(Shows(d->submitButton));
      EXPECT_TRUE(Shows(d->noThanksButton));
      // Choosing a star reveals the two buttons and grows the container to its fixed larger
      // height, while its width stays that of the main panel.
      EXPECT_FLOAT_EQ(d->container->size().y, RateUsDialog::kGrownHeight);
      EXPECT_FLOAT_EQ(d->container->size().x, d->mainPanel->size().x);
      ScenePlayer::Frames(1);
    }
    Tap(Part(d, c.button));
    ScenePlayer::Frames(1);
    EXPECT_FALSE(Dialogs()->IsDialogShowing());
    // The whole list is compared, so a repeated or additional event fails the case too.
    EXPECT_EQ(events_, std::vector<std::string>{c.event});
    EXPECT_EQ(Game::DidRate(), c.rated);
    // Looks at the stored preference as well as the getter, so a mark that never reached the
    // preferences is noticed. A missing key reads as 0, not rated.
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::DID_RATE, 0), c.rated ? 1 : 0) << "stored";
    EXPECT_TRUE(opened_.empty()) << "only five stars lead to the store";
  }
}

TEST_F(RatingDialogs, TheBackKeyClosesEachPromptAndMarksNothing) {
  for (T type : {T::RateUs, T::RateUsSubmit, T::PreferDialog}) {
    SCOPED_TRACE(DialogTypeName(type));
    events_.clear();
    Dialogs()->ShowDialog(type, DialogShow::OVER_CURRRENT, std::make_shared<PreferDialogParam>("Main"));
    ScenePlayer::Seconds(0.6f);
    ASSERT_TRUE(Dialogs()->IsDialogShowing(type));
    Back();
    EXPECT_FALSE(Dialogs()->IsDialogShowing());
    EXPECT_FALSE(Game::DidRate());
    // The back key differs from the close button here: a tap on close reports CloseRateUsDialog
    // with the star count, the key reports no event.
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(opened_.empty());
  }
}

TEST_F(RatingDialogs, TheStarsPopInOneAfterAnotherInReadingOrder) {
  Dialogs()->ShowDialog(T::RateUs, DialogShow::OVER_CURRRENT);
  // ShowRateUs is not used because its 0.6 s wait would skip the start of the animation; a single
  // frame catches all the stars still near zero scale.
  ScenePlayer::Frames(1);
  auto* d = CurrentAs<RateUsDialog>();
  ASSERT_NE(d, nullptr);
  auto scale = [&](int n) { return Star(d, n)->transform().localScale.x; };
  for (int n = 1; n <= 5; ++n) EXPECT_LT(scale(n), 0.05f) << n;
  ScenePlayer::Seconds(0.3f);
  // Part of the way through, the first star must be ahead of the fifth, which shows the delay
  // between them. By about 1.1 s all five have reached full size.
  EXPECT_GT(scale(1), scale(5));
  ScenePlayer::Seconds(0.8f);
  for (int n = 1; n <= 5; ++n) EXPECT_NEAR(scale(n), 1.f, 1e-3f) << n;
}

TEST_F(RatingDialogs, FiveStarsReplaceTheDialogWhoseRateButtonOpensTheStorePage) {
  struct Case {
    const char* button;
    const char* event;
    bool rated, storeOpened;
  };
  for (const Case& c : {Case{"rate", "Submit5Stars", true, true}, Case{"no thanks", "NoThanks5Stars", false, false},
                        Case{"close", "Close5Stars", false, false}}) {
    SCOPED_TRACE(c.button);
    Game::SetDidRate(false);
    events_.clear();
    // Cleared for each case, since the rate button opens the store page and the two cases after it
    // must open nothing.
    opened_.clear();
    RateUsDialog* d = ShowRateUs();
    ASSERT_NE(d, nullptr);
    // The fifth star needs no submit: the tap itself brings up the follow-up dialog, and the wait
    // gives it time to take the place of the first.
    Tap(Star(d, 5));
    ScenePlayer::Seconds(0.6f);
    auto* submit = CurrentAs<RateUsSubmitDialog>();
    ASSERT_NE(submit, nullptr) << "the five-star dialog";
    EXPECT_EQ(Dialogs()->LiveDialogs().size(), 1u) << "it replaced the star dialog";
    EXPECT_EQ(submit->rate->text, "Rate 5 stars in Google Play");
    EXPECT_FALSE(Game::DidRate()) << "choosing five stars alone marks nothing by default";
    Tap(Part(submit, c.button));
    ScenePlayer::Frames(1);
    EXPECT_FALSE(Dialogs()->IsDialogShowing());
    EXPECT_EQ(events_, std::vector<std::string>{c.event});
    EXPECT_EQ(Game::DidRate(), c.rated);
    EXPECT_EQ(opened_, c.storeOpened ? std::vector<std::string>{kStorePage} : std::vector<std::string>{});
  }

  // With the remote flag, the fifth star marks the rating at once.
  eng::RemoteSettings::SetBool("DoSetRatingAfterChoosing5Star", true);
  Game::SetDidRate(false);
  RateUsDialog* d = ShowRateUs();
  ASSERT_NE(d, nullptr);
  Tap(Star(d, 5));
  EXPECT_TRUE(Game::DidRate());
  // By now the follow-up is the current dialog, so the "close" looked up next is its button and
  // not the star dialog's.
  ScenePlayer::Seconds(0.6f);
  Tap(Part(Current(), "close"));
  EXPECT_TRUE(Game::DidRate()) << "closing does not take it back";
}

TEST_F(RatingDialogs, TheLevelClearAsksForARatingOverItselfUntilThePlayerHasRated) {
  // Shows a level clear for the given level and returns it once its follow-up is settled. The
  // ordinal goes both to the game's current level and to the dialog's parameter, so the two agree.
  auto clearAt = [&](int ordinal) -> LevelClearDialog* {
    Game::currentLevelOrdinal = ordinal;
    Dialogs()->ShowDialog(T::LevelClear, DialogShow::REPLACE_CURRENT,
                          std::make_shared<LevelClearDialogParam>(2, 8, 3, ordinal, 0));
    ScenePlayer::Frames(1);
    auto* clear = CurrentAs<LevelClearDialog>();
    // canShowOtherDialogs turning false is the signal that followUp() can be read. The limit of
    // 400 frames keeps a dialog that never gets there from hanging the test.
    for (int i = 0; i < 400 && clear && clear->canShowOtherDialogs; ++i) ScenePlayer::Frames(1);
    // Gives a prompt opened on top time to come up, so that it is the current dialog when clearAt
    // returns.
    ScenePlayer::Seconds(0.7f);
    return clear;
  };
  LevelClearDialog* clear = clearAt(27);
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(clear->followUp(), "rate");
  auto* rate = CurrentAs<RateUsDialog>();
  ASSERT_NE(rate, nullptr) << "the star dialog over the clear dialog";
  EXPECT_TRUE(clear->IsShowing()) << "the clear dialog stays visible underneath";
  EXPECT_EQ(Dialogs()->LiveDialogs().size(), 2u);
  Tap(Star(rate, 2));
  ScenePlayer::Frames(1);
  Tap(Part(rate, "submit"));
  ScenePlayer::Frames(1);
  EXPECT_EQ(Current(), clear) << "the clear dialog is current again";
  EXPECT_TRUE(Game::DidRate());
  Tap(clear->continueButton);
  ScenePlayer::Frames(2);
  EXPECT_FALSE(Dialogs()->IsDialogShowing());

  // Rated: the next prompt level asks nothing, and the same level asks nothing either.
  for (int ordinal : {58, 27}) {
    clear = clearAt(ordinal);
    ASSERT_NE(clear, nullptr);
    // Another follow-up may still be chosen at these levels, so only "rate" is ruled out.
    EXPECT_NE(clear->followUp(), "rate") << ordinal;
    EXPECT_EQ(CurrentAs<RateUsDialog>(), nullptr) << ordinal;
    clear->Close();
    ScenePlayer::Frames(1);
  }

  // The pause dialog's rate button still opens the star dialog.
  Dialogs()->ShowDialog(T::Pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  ScenePlayer::Seconds(0.6f);
  // The player counts as rated at this point, so this also shows that the mark holds back the
  // automatic prompt only.
  Tap(Part(Current(), "rate"));
  ScenePlayer::Seconds(0.6f);
  EXPECT_NE(CurrentAs<RateUsDialog>(), nullptr);
}

// The real game server on 127.0.0.1 with a SQLite store in the test's folder.
class PreferToServer : public RatingDialogs {
 protected:
  void SetUp() override {
    RatingDialogs::SetUp();
    db_ = dataDir_ / "server.sqlite";
    wfs::ServerConfig config;
    config.threads = 2;
    config.keepAliveSeconds = 1;
    config.root = (dataDir_ / "served").string();
    std::filesystem::create_directories(config.root);
    server_ = std::make_unique<wf_test::InProcessServer>(config, wfs::OpenStore("sqlite:" + db_.string()));
    // The port is taken from the running server, and both the probe and the game's base address
    // are built from it.
    port_ = server_->port();
    // Serving before the test goes on (a stop before the listening starts would be lost).
    httplib::Client probe("127.0.0.1", port_);
    // The result is true once any HTTP response arrives, whatever its status, so an error answer
    // to this GET also ends the wait. The pauses add up to about one second at most.
    for (int i = 0; i < 500 && !probe.Get("/prefer"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The address has to be in the settings before the HTTP client is configured from them.
    eng::Settings::Set("server_base_url", "http://127.0.0.1:" + std::to_string(port_));
    eng::ConfigureHttpFromSettings();
    eng::InstallHttpPump();
    Game::SetUserID(kUser);
  }
  void TearDown() override {
    // The server goes first because its database and served folder lie under the test's data
    // folder. Resetting an empty pointer does nothing, so a test may already have stopped the
    // server itself.
    StopServer();
    RatingDialogs::TearDown();
  }
  void StopServer() { server_.reset(); }

  // The preference votes the server stored: "value level user app" per row.
  std::vector<std::string> Votes() const {
    std::vector<std::string> out;
    sqlite3* h = nullptr;
    // A second, read-only connection to the server's file. If it can't be opened the list stays
    // empty, which shows up as a mismatch wherever votes are expected.
    if (sqlite3_open_v2(db_.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* st = nullptr;
      // Ordering by id gives the votes in the order they were stored. If the statement can't be
      // prepared, st stays null, the loop is skipped and finalizing null does nothing.
      sqlite3_prepare_v2(h, "SELECT value, level_ordinal, user_id, app_id FROM prefers ORDER BY id", -1, &st, nullptr);
      while (st && sqlite3_step(st) == SQLITE_ROW) {
        std::string row;
        for (int i = 0; i < 4; ++i) {
          if (i) row += " ";
          // SQLite converts numbers to text here, so level 12 reads as "12" and a row starts "like
          // 12 ".
          row += reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        }
        out.push_back(row);
      }
      sqlite3_finalize(st);
    }
    // SQLite normally hands back a handle even when opening fails, so it is closed on both paths,
    // and after the statement is finalized, since an open statement would make the close fail.
    sqlite3_close(h);
    return out;
  }
  // Frames until the request has left and been answered (or about 4 s).
  static void UntilQuiet() {
    for (int i = 0; i < 2000; ++i) {
      ScenePlayer::Frames(1);
      // A count of zero in the first frames may only mean that the request has not started, so at
      // least seven frames run before zero is accepted as finished.
      if (eng::Http().ActiveCount() == 0 && i > 5) break;
      // Real time has to pass for the server's threads to answer; 2000 rounds of 2 ms make the
      // limit of about 4 s.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  PreferDialog* ShowPrefer() {
    Dialogs()->ShowDialog(T::PreferDialog, DialogShow::OVER_CURRRENT, std::make_shared<PreferDialogParam>("Main"));
    ScenePlayer::Seconds(0.6f);
    return CurrentAs<PreferDialog>();
  }

  static constexpr const char* kUser = "0123456789abcdef0123456789abcdef";
  std::filesystem::path db_;
  std::unique_ptr<wf_test::InProcessServer> server_;
  int port_ = 0;
};

TEST_F(PreferToServer, LikeAndDislikeReachTheServerThenTheThanksShowAndTheDialogCloses) {
  Game::currentLevelOrdinal = 12;
  // Votes() reads the whole table, so the expected rows pile up: one after "like", two after
  // "dislike".
  std::vector<std::string> expected;
  for (const char* button : {"like", "dislike"}) {
    SCOPED_TRACE(button);
    PreferDialog* d = ShowPrefer();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->currentParam->Source, "Main");
    Tap(Part(d, button));
    EXPECT_EQ(d->answer(), button);
    EXPECT_FALSE(d->mainPanel->gameObject()->activeSelf()) << "the panel goes at once";
    ASSERT_NE(d->tip, nullptr);
    EXPECT_TRUE(d->tip->activeInHierarchy());
    ScenePlayer::Seconds(1.0f);
    EXPECT_TRUE(Dialogs()->IsDialogShowing()) << "the tip still shows";
    // The vote must have been answered before the database is read below; the dialog itself gets
    // its remaining time from the next wait.
    UntilQuiet();
    ScenePlayer::Seconds(0.8f);
    EXPECT_FALSE(Dialogs()->IsDialogShowing()) << "closed after the tip";
    expected.push_back(std::string(button) + " 12 " + kUser + " com.wordfarer.game");
    EXPECT_EQ(Votes(), expected);
  }

  // Closing sends nothing.
  PreferDialog* d = ShowPrefer();
  ASSERT_NE(d, nullptr);
  Tap(Part(d, "close"));
  // Nothing should be sent, but a request sent by mistake gets time to arrive, so the unchanged
  // table really shows that closing casts no vote.
  UntilQuiet();
  EXPECT_FALSE(Dialogs()->IsDialogShowing());
  EXPECT_EQ(Votes(), expected);
}

TEST_F(PreferToServer, ADislikeWithTheServerGoneStillThanksAndCloses) {
  // The settings still hold the old address, so the vote goes to a port where the test's server no
  // longer listens.
  StopServer();
  PreferDialog* d = ShowPrefer();
  ASSERT_NE(d, nullptr);
  Tap(Part(d, "dislike"));
  UntilQuiet();
  // The same total time as in the test with a live server, 1.0 s and 0.8 s: a failed request must
  // not keep the dialog open.
  ScenePlayer::Seconds(1.8f);
  EXPECT_FALSE(Dialogs()->IsDialogShowing());
}

TEST_F(PreferToServer, TheLevelClearOpensThePreferencePromptOverItself) {
  Game::currentLevelOrdinal = 9;  // past the first five levels, no rating due
  LevelClearDialog* clear = nullptr;
  // One chance in ten per clear (seeded): clear until it comes.
  for (int tries = 0; tries < 60; ++tries) {
    Dialogs()->ShowDialog(T::LevelClear, DialogShow::REPLACE_CURRENT,
                          std::make_shared<LevelClearDialogParam>(2, 8, 3, 9, 0));
    ScenePlayer::Frames(1);
    clear = CurrentAs<LevelClearDialog>();
    ASSERT_NE(clear, nullptr);
    for (int i = 0; i < 400 && clear->canShowOtherDialogs; ++i) ScenePlayer::Frames(1);
    // Leaves the loop with this clear dialog still open, as the prompt must appear over it.
    // Otherwise the dialog is closed before the next try.
    if (clear->followUp() == "prefer") break;
    EXPECT_EQ(CurrentAs<PreferDialog>(), nullptr);
    clear->Close();
    ScenePlayer::Frames(1);
  }
  ASSERT_EQ(clear->followUp(), "prefer");
  ScenePlayer::Seconds(0.6f);
  auto* prefer = CurrentAs<PreferDialog>();
  ASSERT_NE(prefer, nullptr);
  EXPECT_EQ(prefer->currentParam->Source, "Main");
  EXPECT_TRUE(clear->IsShowing());
  Tap(Part(prefer, "like"));
  UntilQuiet();
  ScenePlayer::Seconds(1.8f);
  EXPECT_EQ(Current(), clear) << "back to the clear dialog";
  // Exactly one row: the clears without a prompt stored nothing, and the vote carries level 9, the
  // current level set at the top.
  EXPECT_EQ(Votes(), std::vector<std::string>{std::string("like 9 ") + kUser + " com.wordfarer.game"});
}

}  // namespace
}  // namespace wf::scene_test
