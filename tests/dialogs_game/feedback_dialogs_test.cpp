// The feedback dialogs and the landmark picture dialog over the real play screen, pressed with
// pointer events; the submissions go to the real game server on 127.0.0.1 (SQLite store),
// started here on a free port, and are read back from its store.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <fstream>
#include <thread>

#include "content/catalogue.h"
#include "content/level_state.h"
#include "content/text_utils.h"
#include "dialogs/game/clear_dialogs.h"
#include "dialogs/game/feedback_dialogs.h"
#include "dialogs/game/image_dialog.h"
#include "engine/services/files.h"
#include "engine/services/http.h"
#include "engine/services/http_pump.h"
#include "engine/services/images.h"
#include "engine/services/resources.h"
#include "engine/services/settings.h"
#include "engine/ui/localized_text.h"
#include "play/letter.h"
#include "server_client/server_utils.h"
#include "server_client/thumbnails.h"
#include "tests/dialogs_game/dialog_scene.h"
#include "tests/engine_services/loopback.h"
#include "tests/server/live_server.h"
#include "tools/server/server.h"
#include "tools/server/store.h"

namespace wf::scene_test {
namespace {

using T = DialogType;
namespace fs = std::filesystem;

// The game server with a SQLite store in `dir`, serving the files of `root`.
std::unique_ptr<wfs::Store> SqliteStore(const fs::path& dir) {
  // SQLite creates a missing database file but not its folder, so the folder has to exist before
  // the store is opened.
  fs::create_directories(dir);
  return wfs::OpenStore("sqlite:" + (dir / "server.sqlite").string());
}
// The root is created here as well, so a test that puts no files in it can still start the server.
wfs::ServerConfig Serving(const fs::path& root) {
  wfs::ServerConfig config;
  config.threads = 2;
  config.keepAliveSeconds = 1;
  config.root = root.string();
  fs::create_directories(root);
  return config;
}
// Keeps the store's folder apart from the served root. Tests point the client at Base() and read
// what arrived through store(), in the same process.
struct LiveServer : wf_test::InProcessServer {
  LiveServer(const fs::path& dir, const fs::path& root) : InProcessServer(Serving(root), SqliteStore(dir)) {}
};

// Looks through the active scene's roots in order and gives the first match. A root's own name is
// compared separately, before its descendants are searched; null means no scene or no such object.
eng::GameObject* FindInScene(const std::string& name) {
  eng::Scene* scene = eng::SceneManager::GetActiveScene();
  if (!scene) return nullptr;
  for (eng::GameObject* root : scene->GetRootGameObjects())
    if (eng::GameObject* go = root->name() == name ? root : root->FindInChildren(name)) return go;
  return nullptr;
}

std::string U8(const std::u16string& s) { return TextUtils::Utf16ToUtf8(s); }

class FeedbackDialogs : public DialogScene {
 protected:
  // The world is started first, since the user id is then stored in this test's own data folder.
  // The collected words are static and outlive a test, so they are emptied here and again in
  // TearDown.
  void SetUp() override {
    DialogScene::SetUp();
    eng::InstallHttpPump();
    Game::SetUserID(wfs::NewUserId());
    Game::SwipeWordsToSubmit.clear();
  }
  // Requests still running are given time to end before the world they report to is stopped. The
  // server address is process-wide, so it is unset and the HTTP client configured again; otherwise
  // the next test would inherit an address that no longer answers.
  void TearDown() override {
    RunWhileBusy();
    Game::SwipeWordsToSubmit.clear();
    DialogScene::TearDown();
    eng::Settings::Set("server_base_url", nullptr);
    eng::ConfigureHttpFromSettings();
  }
  // Changing the setting is not enough by itself: the HTTP client takes up the address when it is
  // configured from the settings.
  void PointAt(const std::string& base) {
    eng::Settings::Set("server_base_url", base);
    eng::ConfigureHttpFromSettings();
  }
  // Frames with real time passing for the sockets, until `done` (or about 10 s).
  static bool RunUntil(const std::function<bool()>& done) {
    // 3000 rounds with a 3 ms sleep make 9 s, plus the time the frames take. The condition is
    // tested before the first frame, so one that already holds costs nothing.
    for (int i = 0; i < 3000; ++i) {
      if (done()) return true;
      ScenePlayer::Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    // One more look, because the last frame may have brought the awaited result.
    return done();
  }
  static void RunWhileBusy() {
    // The outcome is ignored on purpose of cleaning up: after the time limit the teardown goes on
    // even if a request is still active.
    RunUntil([] { return eng::Http().ActiveCount() == 0; });
  }
  template <class D>
  D* Open(T type) {
    // Replaces whatever dialog is showing and lets 0.7 s of game time pass for it to open. The
    // cast gives null when a dialog of another class is on top, so callers assert the result.
    Dialogs()->ShowDialog(type, DialogShow::REPLACE_CURRENT, std::make_shared<DialogBaseParam>("Main"));
    ScenePlayer::Seconds(0.7f);
    return CurrentAs<D>();
  }
  static std::string Label(SubmitWordsDialog* d) {
    // Compares by the localisation term where there is one, so the expected labels do not depend
    // on the translated text; without a LocalizedText the plain text is returned.
    auto* loc = d->submitButtonLabel->GetComponent<eng::ui::LocalizedText>();
    return loc ? loc->term() : d->submitButtonLabel->text;
  }
  static std::vector<std::string> ItemTexts(SubmitWordsDialog* d) {
    std::vector<std::string> out;
    for (eng::GameObject* item : d->Items())
      out.push_back(item->FindInChildren("text")->GetComponent<eng::ui::Text>()->text);
    return out;
  }
  // The background's colour is how a row shows its tick: black when ticked, white when not. An
  // index past the end throws from at() and fails the test instead of reading outside the list.
  static eng::Color ItemColor(SubmitWordsDialog* d, std::size_t i) {
    return d->Items().at(i)->FindInChildren("bg")->GetComponent<eng::ui::Image>()->color;
  }
  // A tap on a list item (on its face).
  void TapItem(SubmitWordsDialog* d, std::size_t i) {
    auto items = d->Items();
    // The assertion leaves just this helper; the calling test continues and fails on its next
    // expectations.
    ASSERT_LT(i, items.size());
    Tap(items[i]->FindInChildren("bg"));
  }
  // Swipes a word on the dialog's wheel (the first free box of each letter) and releases.
  void SwipeInDialog(PanMissingWords* pan, const std::u16string& word) {
    std::vector<eng::Vec2> points;
    // Marks the boxes already used, so a word with a letter twice needs two boxes of that letter:
    // the second occurrence passes over the first box and takes the next one.
    std::vector<bool> taken(pan->letters.size(), false);
    for (char16_t ch : word) {
      for (std::size_t i = 0; i < pan->letters.size(); ++i) {
        if (!taken[i] && pan->letters[i]->value == ch) {
          taken[i] = true;
          // The letters and their positions share an index. Positions are converted to screen
          // points because the drag is sent as pointer input.
          points.push_back(ScenePlayer::ScreenOf(eng::Vec3{pan->letterPoses[i].x, pan->letterPoses[i].y, 0}));
          break;
        }
      }
    }
    // A letter without a free box adds no point, so fewer points than letters means the word
    // cannot be swiped, and no shortened word is sent.
    ASSERT_EQ(points.size(), word.size()) << "the dialog's wheel cannot spell " << U8(word);
    player_.Drag(points);
  }
  // A word of three of the level's letters that is neither an answer nor an extra word.
  static std::u16string NewWord(int skip = 0) {
    const auto& level = Game::levelState.gameLevel;
    const std::u16string& l = level.letters;
    auto known = [&](const std::u16string& w) {
      return std::find(level.answers.begin(), level.answers.end(), w) != level.answers.end() ||
             std::find(level.extraWords.begin(), level.extraWords.end(), w) != level.extraWords.end();
    };
    // Tries ordered triples of different positions. For the letters "cat" the first is "cat" (0,
    // 1, 2), the next "cta" (0, 2, 1).
    for (std::size_t a = 0; a < l.size(); ++a)
      for (std::size_t b = 0; b < l.size(); ++b)
        for (std::size_t c = 0; c < l.size(); ++c) {
          if (a == b || b == c || a == c) continue;
          std::u16string w{l[a], l[b], l[c]};
          // The count goes down only for words that are not known, thanks to the short circuit.
          // With skip 1 the first candidate lowers it to 0 and the second is returned. A repeated
          // letter can produce the same word twice, and both count.
          if (!known(w) && skip-- <= 0) return w;
        }
    // An empty word tells the caller that these letters offer no further candidate.
    return {};
  }
};

// Walks both submission dialogs from the play screen through the options. One press of back after
// each must leave no dialog, which would fail if the options were still underneath.
TEST_F(FeedbackDialogs, TheFeedbackButtonsOpenTheOptionsWhoseButtonsReplaceThemWithTheSubmissionDialogs) {
  struct Case {
    const char* button;
    T opens;
  };
  eng::GameObject* button = FindInScene("feedback");
  ASSERT_NE(button, nullptr) << "the play screen's feedback button";
  for (const Case& c : {Case{"missing", T::SubmitMissingWords}, Case{"difficult", T::SubmitDifficultWordsDialog}}) {
    Tap(button);
    ScenePlayer::Seconds(0.7f);
    auto* options = CurrentAs<FeedBackOptionsDialog>();
    ASSERT_NE(options, nullptr) << "the play screen's feedback button";
    Tap(Part(options, c.button));
    ScenePlayer::Seconds(0.7f);
    ASSERT_NE(Current(), nullptr) << c.button;
    EXPECT_EQ(Current()->dialogType, c.opens) << c.button;
    // The origin given when the options opened has to be handed on to the dialog that replaces
    // them.
    auto param = std::dynamic_pointer_cast<DialogBaseParam>(Current()->dialogParam());
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->From, "Main");
    Back();
    EXPECT_FALSE(Dialogs()->IsDialogShowing()) << "the options were replaced, not stacked";
  }
  // The options opened directly this time, to check their own close button rather than the back
  // key.
  MainController::instance->OnFeedbackClicked();
  ScenePlayer::Seconds(0.7f);
  Tap(Part(Current(), "close"));
  EXPECT_FALSE(Dialogs()->IsDialogShowing());
}

TEST_F(FeedbackDialogs, FromTheLevelClearDialogTheSubmissionReturnsToIt) {
  // Unlocking level 3 puts level 2 behind the player's progress, which decides what the list of
  // difficult words contains below.
  if (Game::GetUnlockedLevelOrdinal() < 3) Game::SetUnlockedLevelOrdinal(3);
  Game::currentLevelOrdinal = 2;
  Game::LoadCurrentLevelState();
  // The board is set up from the state loaded just above, so the load has to come first; the clear
  // dialog is then asked for on that board.
  MainController::instance->SetGame();
  ScenePlayer::Frames(1);
  MainController::instance->ShowClearDialog();
  // Long enough for the celebration to end, so that the feedback button can be pressed.
  ScenePlayer::Seconds(4.5f);
  auto* clear = CurrentAs<LevelClearDialog>();
  ASSERT_NE(clear, nullptr);
  Tap(clear->feedbackButton);
  ScenePlayer::Seconds(0.7f);
  auto* options = CurrentAs<FeedBackOptionsDialog>();
  ASSERT_NE(options, nullptr) << "the clear dialog's feedback button";
  EXPECT_TRUE(clear->IsShowing()) << "opened over the clear dialog";
  Tap(Part(options, "difficult"));
  ScenePlayer::Seconds(0.7f);
  auto* difficult = CurrentAs<SubmitDifficultWordsDialog>();
  ASSERT_NE(difficult, nullptr);
  // A level behind the player's progress lists all its answers.
  EXPECT_EQ(difficult->Items().size(), Game::levelState.gameLevel.answers.size());
  // The submission took the place of the options, not of the clear dialog below them, so closing
  // it uncovers the same clear dialog object.
  Tap(Part(difficult, "close"));
  EXPECT_EQ(Current(), clear);
}

// The cases run one after another on a single dialog, and their order matters: the new word is
// accepted the first time and refused as a duplicate the second.
TEST_F(FeedbackDialogs, SwipedWordsAreJudgedInOrderAndOnlyNewOnesJoinTheList) {
  auto* d = Open<SubmitMissingWordsDialog>(T::SubmitMissingWords);
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->pan, nullptr);
  ASSERT_EQ(d->pan->letters.size(), Game::levelState.gameLevel.letters.size()) << "built when the dialog opened";
  EXPECT_EQ(Label(d), "Close");
  const auto& level = Game::levelState.gameLevel;
  const std::u16string fresh = NewWord();
  ASSERT_FALSE(fresh.empty());
  std::u16string extra;
  // The extra word needs at least three letters, or the length tip would come instead of the one
  // expected, and it may not be longer than the wheel. If the level has no such word the case is
  // left out.
  for (const auto& w : level.extraWords)
    if (w.size() >= 3 && w.size() <= level.letters.size()) {
      extra = w;
      break;
    }
  struct Case {
    std::u16string word;
    std::string tip;  // empty: accepted
  };
  std::vector<Case> cases = {
      {level.letters.substr(0, 2), "Min_Length_3_Tip"},
      {level.answers.front(), "This word is part of the level"},
      {fresh, ""},
      {fresh, "Word already added"},
  };
  if (!extra.empty()) cases.push_back({extra, "This word is an extra word"});
  std::vector<std::u16string> listed;
  for (const Case& c : cases) {
    // Tips are compared by how much the count grows, since it keeps rising over the life of the
    // dialog: by one for a refused word, by nothing for an accepted one.
    const int tips = d->tipCount;
    SwipeInDialog(d->pan, c.word);
    ScenePlayer::Frames(2);
    if (c.tip.empty()) {
      listed.push_back(c.word);
      EXPECT_EQ(d->tipCount, tips) << U8(c.word);
    } else {
      EXPECT_EQ(d->tipCount, tips + 1) << U8(c.word);
      EXPECT_EQ(d->lastTip, c.tip) << U8(c.word);
    }
    // The whole list is compared after each swipe, so a refused word that slipped in, or a change
    // of order, shows at the case that caused it.
    EXPECT_EQ(Game::SwipeWordsToSubmit, listed) << U8(c.word);
    ScenePlayer::Seconds(1.8f);  // the tip goes
  }
  EXPECT_EQ(Label(d), "Submit");
  // Four or five swipes leave a single row. The row shows the display form of the word, so the
  // expected text goes through the same conversion.
  EXPECT_EQ(ItemTexts(d), std::vector<std::string>{TextPreview::DisplayText(fresh)});

  // Closed and opened again on the same level: the list is still there; a tap removes a word.
  Tap(Part(d, "close"));
  ScenePlayer::Frames(2);
  // Opening again gives a dialog to look up anew; the pointer from before the close must not be
  // used any more.
  d = Open<SubmitMissingWordsDialog>(T::SubmitMissingWords);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->Items().size(), 1u);
  TapItem(d, 0);
  EXPECT_TRUE(Game::SwipeWordsToSubmit.empty());
  EXPECT_TRUE(d->Items().empty());
  EXPECT_EQ(Label(d), "Close");
  // With nothing collected the submit button closes the dialog.
  Tap(d->submitButton);
  EXPECT_FALSE(Dialogs()->IsDialogShowing());

  // Another level's state starts with an empty list.
  Game::SwipeWordsToSubmit = {fresh};
  // Closing and reopening kept the words, so it is loading the state of another level that has to
  // drop them.
  Game::currentLevelOrdinal += 1;
  Game::LoadCurrentLevelState();
  EXPECT_TRUE(Game::SwipeWordsToSubmit.empty());
}

TEST_F(FeedbackDialogs, TheWheelOfTheDialogTakesWordsOnASolvedLevelToo) {
  // Answers are marked by index straight in the state, without playing them, so the level counts
  // as solved before the dialog opens. A wheel that refused input on a finished level would leave
  // the list empty.
  for (std::size_t i = 0; i < Game::levelState.gameLevel.answers.size(); ++i) Game::levelState.FoundAnswer(static_cast<int>(i));
  ASSERT_TRUE(Game::levelState.IsSolved());
  auto* d = Open<SubmitMissingWordsDialog>(T::SubmitMissingWords);
  ASSERT_NE(d, nullptr);
  const std::u16string fresh = NewWord();
  SwipeInDialog(d->pan, fresh);
  EXPECT_EQ(Game::SwipeWordsToSubmit, std::vector<std::u16string>{fresh});
}

// Needs no scene, because the geometry is computed from the letter count and the two distances
// alone.
TEST(PanMissingWordsGeometry, CircleOrEllipseByLettersAndRoom) {
  struct Case {
    int n;
    // Half a box comes off each distance: with a box of 140, 300 above leaves 230 and 350 at the
    // side leaves 280. With plenty of room the radius stops at a limit that grows with the
    // letters: 250 for three, 260 for four, 280 for six, although 400 would leave 320 or 330.
    float roomAbove, roomSide;  // the marks' distances (a box's half is taken off)
    int box;
    bool ellipse;
    float rx, ry;
  };
  const Case cases[] = {
      {7, 230 + 70, 280 + 70, 140, true, 280, 230},   // V 230 < H 280: an ellipse
      {5, 230 + 70, 280 + 70, 140, false, 230, 230},  // min(230, 270)
      {6, 400, 400, 140, false, 280, 280},
      {3, 400, 400, 160, false, 250, 250},
      {4, 400, 400, 160, false, 260, 260},
      {7, 400, 300, 140, false, 230, 230},            // V > H: a circle
  };
  // The message carries the letter count, but seven letters appear in two rows, so the expected
  // values are needed to tell those apart.
  for (const Case& c : cases) {
    auto g = PanMissingWords::ComputeGeometry(c.n, c.roomAbove, c.roomSide);
    EXPECT_EQ(g.boxSize, c.box) << c.n;
    EXPECT_EQ(g.ellipse, c.ellipse) << c.n;
    EXPECT_FLOAT_EQ(g.radiusX, c.rx) << c.n;
    EXPECT_FLOAT_EQ(g.radiusY, c.ry) << c.n;
  }
  // With a box of 140 this is 70 * 0.7 * 1.41421, about 69.3. The second value, for four letters,
  // is about 148.5.
  EXPECT_NEAR(PanMissingWords::ComputeGeometry(7, 400, 400).radius2, 70 * 0.7f * std::sqrt(2.f), 1e-3);
  EXPECT_NEAR(PanMissingWords::ComputeGeometry(4, 400, 400).radiusBig, 105 * std::sqrt(2.f), 1e-3);
}

TEST_F(FeedbackDialogs, MissingWordsReachTheServerIntactAndTheListEmpties) {
  LiveServer server(dataDir_ / "server", dataDir_ / "server-root");
  PointAt(server.Base());
  Game::currentLevelOrdinal = 1;
  // Characters that have a meaning in query strings, JSON or comma-separated lists. Without proper
  // encoding "a+b c" could arrive as "a b c", and "A,B" as two words. They are put in the list
  // directly, as the wheel does not offer such characters.
  const std::vector<std::u16string> words = {u"X&Y", u"K=V", u"say \"hi\"", u"A,B", u"100%", u"a+b c"};
  Game::SwipeWordsToSubmit = words;
  auto* d = Open<SubmitMissingWordsDialog>(T::SubmitMissingWords);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Label(d), "Submit");
  Tap(d->submitButton);
  // The tip appears once the reply has been handled, so after it the store can be read without a
  // further wait.
  ASSERT_TRUE(RunUntil([&] { return d->tipCount > 0; }));
  EXPECT_EQ(d->lastTip, SubmitWordsDialog::kThanks);
  EXPECT_TRUE(Game::SwipeWordsToSubmit.empty());
  EXPECT_FALSE(d->mainPanel->gameObject()->activeSelf()) << "the panel hides behind the thanks";
  auto subs = server.store().Submissions();
  ASSERT_EQ(subs.size(), 1u);
  // The client holds UTF-16 and the store UTF-8, so the words are converted before they are
  // compared, with their order kept.
  std::vector<std::string> expected;
  for (const auto& w : words) expected.push_back(U8(w));
  EXPECT_EQ(subs[0].words, expected);
  EXPECT_EQ(subs[0].kind, "extra");
  EXPECT_EQ(subs[0].lang, "en");
  EXPECT_EQ(subs[0].levelOrdinal, 1);
  EXPECT_EQ(subs[0].userId, Game::GetUserID());
  // The dialog closes by itself after a success, unlike after a failed submission, where it stays
  // open.
  ScenePlayer::Seconds(1.8f);
  EXPECT_FALSE(Dialogs()->IsDialogShowing()) << "closed once the thanks have gone";
}

TEST_F(FeedbackDialogs, DifficultWordsAreTickedUntickedAndSentInTheOrderTheyWereTicked) {
  LiveServer server(dataDir_ / "server", dataDir_ / "server-root");
  PointAt(server.Base());
  // A level behind the player's progress: all its answers are listed.
  if (Game::GetUnlockedLevelOrdinal() < 3) Game::SetUnlockedLevelOrdinal(3);
  Game::currentLevelOrdinal = 2;
  Game::LoadCurrentLevelState();
  auto* d = Open<SubmitDifficultWordsDialog>(T::SubmitDifficultWordsDialog);
  ASSERT_NE(d, nullptr);
  // The rows are expected in the order of this list, so that index i of the one stands for index i
  // of the other; the size check guards that assumption. Two words are needed to tell the order of
  // ticking from the order of the list.
  const auto words = Game::levelState.GetSolvedWordsForDifficultWordsDialog();
  ASSERT_GE(words.size(), 2u);
  ASSERT_EQ(d->Items().size(), words.size());
  EXPECT_EQ(Label(d), "Close");
  ASSERT_NE(d->emptyNote, nullptr);
  EXPECT_FALSE(d->emptyNote->activeSelf()) << "words listed: no note";

  TapItem(d, 0);
  EXPECT_EQ(d->selectedWords, std::vector<std::u16string>{words[0]});
  EXPECT_EQ(ItemColor(d, 0), eng::Color(0, 0, 0, 1));
  // The neighbouring row is checked too, as a tick must colour the tapped row alone.
  EXPECT_EQ(ItemColor(d, 1), eng::Color(1, 1, 1, 1));
  EXPECT_EQ(Label(d), "Submit");
  TapItem(d, 0);
  EXPECT_TRUE(d->selectedWords.empty()) << "a second tap unticks";
  EXPECT_EQ(ItemColor(d, 0), eng::Color(1, 1, 1, 1));
  EXPECT_EQ(Label(d), "Close");

  // Ticked from the bottom up on purpose: the server must get word 1 before word 0, which a
  // submission built in list order would not give.
  TapItem(d, 1);
  TapItem(d, 0);
  Tap(d->submitButton);
  ASSERT_TRUE(RunUntil([&] { return d->tipCount > 0; }));
  EXPECT_EQ(d->lastTip, SubmitWordsDialog::kThanks);
  EXPECT_TRUE(d->selectedWords.empty());
  auto subs = server.store().Submissions();
  ASSERT_EQ(subs.size(), 1u);
  EXPECT_EQ(subs[0].kind, "difficult");
  EXPECT_EQ(subs[0].words, (std::vector<std::string>{U8(words[1]), U8(words[0])}));
  EXPECT_EQ(subs[0].levelOrdinal, 2);
}

// Before any word of the level in play is found the difficult words' list says so.
TEST_F(FeedbackDialogs, AnEmptyListOfDifficultWordsSaysWhy) {
  // On the level in play the list holds the words found so far, unlike on a level behind the
  // player's progress. The assertion below makes sure that nothing has been found yet, as the note
  // depends on it.
  Game::currentLevelOrdinal = Game::GetUnlockedLevelOrdinal();
  Game::LoadCurrentLevelState();
  ASSERT_TRUE(Game::levelState.GetSolvedWordsForDifficultWordsDialog().empty());
  auto* d = Open<SubmitDifficultWordsDialog>(T::SubmitDifficultWordsDialog);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->Items().empty());
  ASSERT_NE(d->emptyNote, nullptr);
  EXPECT_TRUE(d->emptyNote->activeInHierarchy());
  // Compares the localisation term rather than the shown text, so the check does not depend on a
  // translation.
  EXPECT_EQ(d->emptyNote->GetComponent<eng::ui::LocalizedText>()->term(), "No words found in this level yet");
}

TEST_F(FeedbackDialogs, AFailedOrRefusedSubmissionKeepsTheDialogAndTheList) {
  // Nothing listens on the first address; the second answers a refusal with status 200.
  httplib::Server refusing;
  refusing.Get(".*", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"result":"error"})", "application/json");
  });
  // One request per connection, so that no idle connection is left open when the server is
  // stopped.
  refusing.set_keep_alive_max_count(1);
  // Bound on the test's own thread, so the port is known before the listening thread starts.
  const int port = refusing.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { refusing.listen_after_bind(); });
  // An ASSERT leaves the test early, and destroying a thread that was not joined would end the
  // process. Being declared last, this is destroyed first: it stops the server, which lets
  // listen_after_bind return, and then joins the thread.
  struct Stop {
    httplib::Server& s;
    std::thread& t;
    ~Stop() {
      s.stop();
      t.join();
    }
  } stop{refusing, thread};
  const int closed = wf_test::ClosedPort();
  struct Case {
    std::string base, tip;
  };
  // The two failures must give different tips: no connection is a network problem, while a reply
  // of 200 with an error in its body is a refusal. The second case shows that the status alone
  // does not count as success.
  for (const Case& c : {Case{"http://127.0.0.1:" + std::to_string(closed), SubmitWordsDialog::kNetworkProblem},
                        Case{"http://127.0.0.1:" + std::to_string(port), SubmitWordsDialog::kPleaseMail}}) {
    PointAt(c.base);
    // Filled again for each round, so that one round does not rely on what the other left behind.
    Game::SwipeWordsToSubmit = {u"cat"};
    auto* d = Open<SubmitMissingWordsDialog>(T::SubmitMissingWords);
    ASSERT_NE(d, nullptr);
    Tap(d->submitButton);
    ASSERT_TRUE(RunUntil([&] { return d->tipCount > 0; })) << c.base;
    EXPECT_EQ(d->lastTip, c.tip);
    // Longer than the 1.8 s after which a successful submission has closed its dialog, so a wrong
    // closing would have happened by now.
    ScenePlayer::Seconds(2.f);
    EXPECT_EQ(Current(), d) << "the dialog stays for another try";
    EXPECT_TRUE(d->mainPanel->gameObject()->activeSelf());
    EXPECT_EQ(Game::SwipeWordsToSubmit, std::vector<std::u16string>{u"cat"});
    Tap(Part(d, "close"));
    ScenePlayer::Frames(2);
  }
}

// --- the landmark picture dialog ---------------------------------------------------------------

class ImageDialogs : public FeedbackDialogs {};

// On the phone the picture covers the screen; on a window of another shape (turned wide, a
// tablet across) it shows whole over its blurred copy, and it follows the window as it turns.
TEST_F(ImageDialogs, ThePlayScreensTitleShowsTheChaptersPictureForTheWindowsShapeAndMakesItsThumbnail) {
  const int chapter = Game::GetCurrentChapter();
  const std::string url = Game::GetLandmark(chapter).url();
  // A thumbnail that already exists is removed, so the later check shows that opening the dialog
  // made one.
  fs::remove(fs::path(dataDir_) / ServerUtils::ThumbnailFile(url));
  eng::GameObject* top = FindInScene("top bar");
  ASSERT_NE(top, nullptr);
  // Searched for below the top bar, not in the whole scene, so another object called "title"
  // cannot be hit.
  Tap(top->Find("title"));
  ScenePlayer::Frames(2);
  auto* d = CurrentAs<ImageDialog>();
  ASSERT_NE(d, nullptr);
  // 2 stands for the landmark's own picture; 0 and 1 are the default pictures for light and dark
  // levels.
  EXPECT_EQ(d->whatBGIsUsed, 2);
  EXPECT_EQ(d->lastUsedPath, url);
  ASSERT_NE(d->pictureFit, nullptr);
  eng::ui::Image* image = d->pictureFit->picture;
  ASSERT_NE(image->sprite, nullptr);
  // Covering means at least as large as the area in both directions, with a pixel of tolerance for
  // rounding, and so cut where the shapes differ. The rectangles are read afresh at each call, so
  // it can be asked again after the window has changed.
  auto covers = [&] {
    const auto pic = eng::ui::RectOf(image->gameObject())->ScreenRect();
    const auto area = d->canvasBG->ScreenRect();
    return !d->pictureFit->whole() && pic.w >= area.w - 1 && pic.h >= area.h - 1 &&
           image->aspect == eng::ui::AspectMode::Cover;
  };
  EXPECT_TRUE(covers()) << "on the phone it covers the screen";
  EXPECT_FALSE(d->pictureFit->backdrop->gameObject()->activeSelf());
  EXPECT_TRUE(ServerUtils::ThumbnailExists(url));
  // The window turns wide: the whole landmark, over its blurred copy; and back.
  eng::ui::Screen::SetSize(1920, 1080);
  ScenePlayer::Frames(2);
  EXPECT_TRUE(d->pictureFit->whole());
  EXPECT_TRUE(d->pictureFit->backdrop->gameObject()->activeInHierarchy());
  const auto pic = eng::ui::RectOf(image->gameObject())->ScreenRect();
  // A drawn shape with the same ratio as the sprite means nothing was cut or stretched; the height
  // then shows that the picture uses the room there is.
  EXPECT_NEAR(pic.w / pic.h, image->sprite->width() / image->sprite->height(), 0.01f) << "not cut";
  EXPECT_NEAR(pic.h, 1080, 1.5f) << "as tall as the window";
  eng::ui::Screen::SetSize(540, 960);
  ScenePlayer::Frames(2);
  EXPECT_TRUE(covers()) << "back on the phone's shape";
  // A weak pointer does not keep the sprite alive, so it expires only if closing the dialog
  // released the last owner. The image itself may be gone after the close and is not touched
  // again.
  std::weak_ptr<eng::ui::Sprite> shown = image->sprite;
  Tap(d->gameObject()->FindInChildren("close"));
  EXPECT_FALSE(Dialogs()->IsDialogShowing());
  EXPECT_TRUE(shown.expired()) << "the picture is let go";
}

TEST_F(ImageDialogs, AMissingPictureShowsTheDefaultThenTheDownloadedOne) {
  // The first chapter without a built-in picture, made current.
  int chapter = 0;
  // Stops at the first match, because a chapter other than 0 ends the loop.
  for (int c = 1; c <= Game::GetTotalChapters() && !chapter; ++c) {
    const std::string u = Game::GetLandmark(c).url();
    // Resources are looked up without the file extension: "a/b.jpg" becomes "a/b". A name without
    // a dot stays whole, since substr accepts npos as a length.
    if (!eng::Resources::Exists(u.substr(0, u.find('.')))) chapter = c;
  }
  if (!chapter) GTEST_SKIP() << "every landmark picture is built in";
  const std::string url = Game::GetLandmark(chapter).url();
  const fs::path root = dataDir_ / "server-root";
  const fs::path file = root / "statics" / url;  // served at "/" + url
  fs::create_directories(file.parent_path());
  {
    // A plain opaque picture of 60 by 120 pixels, four bytes each, so the loop fills 28800 bytes
    // in steps of four.
    eng::Pixels pixels = eng::Pixels::Make(60, 120);
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
      pixels.rgba[i] = 0x33;
      pixels.rgba[i + 1] = 0x66;
      pixels.rgba[i + 2] = 0xCC;
      pixels.rgba[i + 3] = 0xFF;
    }
    auto png = eng::Images::EncodePng(pixels);
    ASSERT_TRUE(png.has_value());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the server is asked for it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png->data()),
                                                      static_cast<std::streamsize>(png->size()));
  }
  LiveServer server(dataDir_ / "server", root);
  PointAt(server.Base());
  const int first = Game::GetLevelOrdinal(chapter, 1);
  // Raises the progress to the chapter's first level if needed, but never lowers what the player
  // already has.
  Game::SetUnlockedLevelOrdinal(std::max(first, Game::GetUnlockedLevelOrdinal()));
  Game::currentLevelOrdinal = first;
  Game::LoadCurrentLevelState();

  Dialogs()->ShowDialog(T::ImageDialog, DialogShow::OVER_CURRRENT, std::make_shared<DialogBaseParam>("Main"));
  // A single frame, to catch the default picture before the download is given real time in
  // RunUntil.
  ScenePlayer::Frames(1);
  auto* d = CurrentAs<ImageDialog>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->whatBGIsUsed, Game::IsCurrentLevelLight() ? 0 : 1) << "the default while it downloads";
  ASSERT_TRUE(RunUntil([&] { return d->whatBGIsUsed == 2; })) << "shown when it arrives";
  EXPECT_EQ(d->lastUsedPath, url);
  // The download is also kept in the data folder under its persistent name, not just shown.
  EXPECT_TRUE(eng::Files::DataExists(Game::GetPersistantBGFileName(url)));
  Tap(d->gameObject()->FindInChildren("levels"));
  // The button leads to another scene, so time has to pass for the change before the active scene
  // is checked.
  ScenePlayer::Seconds(2.f);
  EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), SceneHelper::kLevel);
}

}  // namespace
}  // namespace wf::scene_test
