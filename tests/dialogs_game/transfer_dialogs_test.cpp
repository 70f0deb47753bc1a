// The journey's move in the settings dialog, as a player does it, in the real play scene against
// the real game server on 127.0.0.1: "Move to another phone" shows a code, "I have a code" takes
// one typed in, shows what will come and restores it; a wrong code, an own code and a server
// that is not there each say so and change nothing. Every message fits its box in every
// language.
#include <gtest/gtest.h>

#include <thread>

#include "content/backup/snapshot.h"
#include "content/backup/transfer_code.h"
#include "content/backup_prefs.h"
#include "content/currency.h"
#include "content/progress.h"
#include "core/events.h"
#include "core/reg.h"
#include "dialogs/game/frame_dialogs.h"
#include "dialogs/game/transfer_dialogs.h"
#include "engine/services/http.h"
#include "engine/services/http_pump.h"
#include "engine/ui/localized_text.h"
#include "server_client/server_utils.h"
#include "tests/dialogs_game/dialog_scene.h"
#include "tests/engine_services/loopback.h"
#include "tests/server/live_server.h"
#include "tools/server/server.h"

namespace wf::scene_test {
namespace {

using T = DialogType;

// Plays the move of a journey between two phones against an in-process server whose database lies
// in the test's data directory. The tests press the dialogs' buttons, run frames until the answer
// arrives, then compare the dialog's texts with the game's preferences and the server's store. The
// other phone is only a set of records written straight into that store. The server address is a
// global setting, so a test can switch to a closed port midway and must point back itself. The
// message tests at the end need no server: they hand made-up answers to the dialogs and measure
// the texts.
class TransferDialogs : public DialogScene {
 protected:
  void SetUp() override {
    DialogScene::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so without this check the
    // server would start on a half-built scene.
    if (HasFatalFailure()) return;
    wfs::ServerConfig config;
    config.threads = 4;
    config.keepAliveSeconds = 1;
    config.logRequests = false;
    config.root = (dataDir_ / "root").string();
    server_ = std::make_unique<wf_test::InProcessServer>(
        config, wfs::OpenStore("sqlite:" + (dataDir_ / "server.sqlite").string()));
    // Only possible once the server exists, because Base() gives its address.
    PointAt(server_->Base());
    eng::InstallHttpPump();
    // The counter is static and outlives a test, so each one starts it from zero.
    restoredEvents_ = 0;
    Reg::EventDispatcher().AddEventListener(events::kJourneyRestored, &OnRestored);
  }
  // Undoes SetUp from the outside in: the client's state is reset while the server still exists,
  // and the server goes before the base class cleans up the scene that owns dataDir_.
  void TearDown() override {
    Reg::EventDispatcher().RemoveEventListener(events::kJourneyRestored, &OnRestored);
    BackupClient::ResetState();
    server_.reset();
    DialogScene::TearDown();
  }
  // The setting has to be stored first, as the second call configures HTTP from it.
  static void PointAt(const std::string& base) {
    eng::Settings::Set("server_base_url", base);
    eng::ConfigureHttpFromSettings();
  }
  // Sleeps a millisecond after each miss because the server answers in real time while frames play
  // in steps of kDt. With the default 900 frames that is at least 0.9 seconds of waiting before it
  // gives up and returns false.
  static bool RunUntil(const std::function<bool()>& done, int frames = 900) {
    return eng::Engine::RunUntil(
        [&] {
          if (done()) return true;
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return false;
        },
        kDt, frames);
  }
  // Registration finishes some frames after the call. Tests that look up the store by
  // Game::GetUserID() need it done first.
  void Register() {
    ServerUtils::Register();
    ASSERT_TRUE(RunUntil([] { return Game::IsRegister(); }));
  }
  // Another phone with a journey on the server, and a code for it, as its owner got it.
  std::string OldPhoneWithCode(int enLevel, int balance) {
    const std::string id = wfs::NewUserId();
    auto& store = server_->store();
    store.AddUser(id, {"app", "m", "o", "en"}, 1);
    backup::Snapshot s;
    s.version = 1;
    s.balance = balance;
    s.langs["en"].unlocked = enLevel;
    s.langs["tr"].unlocked = 4;
    wfs::BackupRecord b;
    b.userId = id;
    b.version = 1;
    b.body = backup::Pack(s);
    // Taken over the packed body, so the body must be set before it.
    b.checksum = backup::Checksum(b.body);
    // Repeats the snapshot's figures by hand, and the two must stay in step. For level 57 and
    // balance 2000 it reads {"levels":{"en":57,"tr":4},"balance":2000}.
    b.summary = R"({"levels":{"en":)" + std::to_string(enLevel) + R"(,"tr":4},"balance":)" + std::to_string(balance) + "}";
    b.balance = balance;
    EXPECT_EQ(store.SaveBackup(b, 2).result, wfs::BackupSaved::Stored);
    const std::string code = wfs::NewTransferCode();
    // The store is given only the hash; the plain code exists just here and goes back to the
    // caller in its grouped form.
    EXPECT_EQ(store.IssueCode(id, wfs::CodeHash(code), 3, 4'000'000'000).result, wfs::CodeIssued::Issued);
    return backup::GroupCode(code);
  }
  // The settings dialog from the pause dialog, as a player opens it.
  SettingDialog* OpenSettings() {
    Dialogs()->ShowDialog(T::Setting, DialogShow::REPLACE_CURRENT);
    ScenePlayer::Seconds(0.8f);
    return CurrentAs<SettingDialog>();
  }
  // Sends the text as an input event, so it reaches a field only if that field has the focus,
  // unlike SetText. The frame lets the event be handled.
  void Type(const std::string& text) {
    world_.backend()->Input().Push(eng::input::Event::OfText(text));
    ScenePlayer::Frames(1);
  }
  static std::string Shown(eng::ui::Text* t) { return t ? t->text : std::string("(none)"); }
  // Static so that its plain address can be registered and the same address removed again in
  // TearDown.
  static void OnRestored(AppEvent&) { ++restoredEvents_; }

  std::unique_ptr<wf_test::InProcessServer> server_;
  static inline int restoredEvents_ = 0;
};

TEST_F(TransferDialogs, MoveToAnotherPhoneShowsACodeFromTheServer) {
  Register();
  SettingDialog* settings = OpenSettings();
  ASSERT_NE(settings, nullptr);
  Tap(Part(settings, "move"));
  ScenePlayer::Seconds(0.3f);
  auto* d = CurrentAs<TransferCodeDialog>();
  ASSERT_NE(d, nullptr) << "the code dialog opens over the settings";
  // The box appears only when the server's answer has come. On a timeout the failure prints the
  // message the dialog shows instead.
  ASSERT_TRUE(RunUntil([&] { return d->codeBox->activeInHierarchy(); })) << Shown(d->message);
  EXPECT_FALSE(d->busy->activeInHierarchy());
  ASSERT_TRUE(backup::NormaliseCode(d->codeText->text)) << d->codeText->text;
  // Ten characters and the hyphen between the groups of five.
  EXPECT_EQ(d->codeText->text.size(), 11u);
  EXPECT_TRUE(server_->store().GetBackup(Game::GetUserID())) << "a backup went first";
  // Closing it returns to the settings.
  Tap(Part(d, "ok"));
  ScenePlayer::Seconds(0.6f);
  // The same pointer as before: the settings dialog stayed open underneath and was not built anew.
  EXPECT_EQ(Current(), settings);
}

TEST_F(TransferDialogs, IHaveACodeShowsWhatWillComeAndRestoresIt) {
  Register();
  Game::SetUnlockedLevelOrdinal(6);
  // Only 100 of these 700 count as earned here, so the restore should give 2,000 + 100 = 2,100 and
  // not 2,700.
  CurrencyController::SetBalance(700, false);
  const std::string code = OldPhoneWithCode(57, 2000);
  Tap(Part(OpenSettings(), "have code"));
  ScenePlayer::Seconds(0.6f);
  auto* d = CurrentAs<EnterCodeDialog>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->State(), "entry");
  EXPECT_TRUE(d->codeInput->isFocused()) << "ready to type";
  std::string typed = code;
  // Typed in lower case to show that case does not matter. The cast to unsigned char is needed
  // because std::tolower is undefined for negative values.
  for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  Type(typed);
  Tap(Part(d, "next"));
  ASSERT_TRUE(RunUntil([&] { return d->State() == "confirm"; })) << Shown(d->message);
  std::vector<std::string> rows;
  // Rows without a language stay in the list but are inactive, so only the visible ones are
  // compared.
  for (eng::ui::Text* r : d->levelRows)
    if (r->gameObject()->activeInHierarchy()) rows.push_back(r->text);
  EXPECT_EQ(rows, (std::vector<std::string>{"English: level 57", "Turkish: level 4"}));
  EXPECT_EQ(d->diamondsText->text, "2,100") << "the backup's 2,000 and the 100 earned here";
  EXPECT_EQ(CurrencyController::GetBalance(), 700) << "nothing changed before the confirmation";
  // Cancel goes back; Next and Restore go on.
  Tap(Part(d, "cancel"));
  ScenePlayer::Frames(2);
  EXPECT_EQ(d->State(), "entry");
  // Nothing is typed again: the code must have stayed in the field after Cancel.
  Tap(Part(d, "next"));
  ASSERT_TRUE(RunUntil([&] { return d->State() == "confirm"; }));
  Tap(Part(d, "restore"));
  ASSERT_TRUE(RunUntil([&] { return d->State() == "done"; }));
  EXPECT_EQ(eng::Localization::Translate(d->doneText->GetComponent<eng::ui::LocalizedText>()->term()),
            "Your journey is here!");
  EXPECT_EQ(Game::GetUnlockedLevelOrdinal("en"), 57);
  EXPECT_EQ(Game::GetUnlockedLevelOrdinal("tr"), 4);
  EXPECT_EQ(CurrencyController::GetBalance(), 2100);
  // The restore has already changed the preferences, but the event waits until the player closes
  // the dialog with "ok".
  EXPECT_EQ(restoredEvents_, 0);
  Tap(Part(d, "ok"));
  ScenePlayer::Seconds(0.6f);
  EXPECT_EQ(restoredEvents_, 1) << "the dialog hands the restore back";
  EXPECT_FALSE(dynamic_cast<EnterCodeDialog*>(Current()));
}

// Each way it can go wrong says what happened in the dialog and changes nothing.
TEST_F(TransferDialogs, WrongOwnAndUnreachableSayWhatHappened) {
  Register();
  Game::SetUnlockedLevelOrdinal(6);
  // The whole backup state as one string, so a change to any part of it shows in a single
  // comparison.
  const std::string before = backup::ToJson(BackupPrefs::Read());
  // This install's own code.
  ASSERT_EQ(server_->store().SaveBackup([&] {
              wfs::BackupRecord b;
              b.userId = Game::GetUserID();
              b.version = 1;
              b.body = backup::Pack(BackupPrefs::Read());
              b.checksum = backup::Checksum(b.body);
              b.summary = "{}";
              return b;
            }(), 1).result,
            wfs::BackupSaved::Stored);
  const std::string own = wfs::NewTransferCode();
  ASSERT_EQ(server_->store().IssueCode(Game::GetUserID(), wfs::CodeHash(own), 2, 4'000'000'000).result,
            wfs::CodeIssued::Issued);
  // The terms are the untranslated keys, so the checks do not depend on a translation. "server
  // down" types the same code as "no such code", which leaves the connection as the only
  // difference.
  struct Case {
    const char* name;
    std::string typed;
    bool serverDown;
    const char* term;
  } const cases[] = {
      {"too short", "7KQ2M", false, "A code has 10 letters and digits, like ABCDE-12345."},
      {"no such code", "7KQ2M-XD4PA", false, "This code is not valid. Check it, or make a new one."},
      {"own code", own, false, "This code was made on this phone. Enter it on your new phone."},
      {"server down", "7KQ2M-XD4PA", true, "No connection to the server. Try again later."},
  };
  Tap(Part(OpenSettings(), "have code"));
  ScenePlayer::Seconds(0.6f);
  auto* d = CurrentAs<EnterCodeDialog>();
  ASSERT_NE(d, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set anew for each case, so the closed port of one cannot carry over to another.
    PointAt(c.serverDown ? "http://127.0.0.1:" + std::to_string(wf_test::ClosedPort()) : server_->Base());
    d->codeInput->SetText(c.typed);
    // The message of the previous case would otherwise end the wait below before the new answer
    // has come.
    d->message->gameObject()->SetActive(false);
    Tap(Part(d, "next"));
    // Both conditions are needed: the message is up and the request is no longer running.
    ASSERT_TRUE(RunUntil([&] { return d->message->gameObject()->activeInHierarchy() && !d->busy->activeInHierarchy(); }));
    EXPECT_EQ(d->State(), "entry");
    EXPECT_EQ(d->message->GetComponent<eng::ui::LocalizedText>()->term(), c.term);
    EXPECT_EQ(backup::ToJson(BackupPrefs::Read()), before);
  }
  // The code dialog with no server: its message, and nothing else.
  PointAt("http://127.0.0.1:" + std::to_string(wf_test::ClosedPort()));
  d->Close();
  ScenePlayer::Seconds(0.6f);
  Dialogs()->ShowDialog(T::TransferCode, DialogShow::OVER_CURRRENT);
  auto* codeDialog = CurrentAs<TransferCodeDialog>();
  ASSERT_NE(codeDialog, nullptr);
  ASSERT_TRUE(RunUntil([&] { return codeDialog->message->gameObject()->activeInHierarchy(); }));
  EXPECT_FALSE(codeDialog->codeBox->activeInHierarchy());
  EXPECT_EQ(codeDialog->message->GetComponent<eng::ui::LocalizedText>()->term(),
            "No connection to the server. Try again later.");
}

// The messages are set as the answers come; each one, in each language, fits where it shows.
class TransferMessages : public DialogScene, public ::testing::WithParamInterface<std::string> {
 protected:
  // The scene starts in the language of the test's parameter.
  std::string Lang() const override { return GetParam(); }
};

TEST_P(TransferMessages, FitTheirBoxesInEveryLanguage) {
  using K = BackupClient::CodeResult::Kind;
  using P = BackupClient::Preview::Kind;
  using R = BackupClient::RestoreResult;
  Dialogs()->ShowDialog(T::TransferCode, DialogShow::REPLACE_CURRENT);
  ScenePlayer::Seconds(0.6f);
  auto* code = CurrentAs<TransferCodeDialog>();
  ASSERT_NE(code, nullptr);
  // The frame lets the layout take in the new text before it is measured. EXPECT rather than
  // ASSERT, so one run reports all the texts that do not fit.
  auto fits = [](eng::ui::Text* t, const std::string& what) {
    ScenePlayer::Frames(1);
    EXPECT_TRUE(t->FitsBox()) << what << ": \"" << t->text << "\"";
  };
  // Ok is left out here because it shows a code instead of a message; it is measured separately
  // below.
  for (K kind : {K::NoBackup, K::TooMany, K::NetworkError, K::NotOk}) {
    code->ShowCode({kind, "", 0});
    fits(code->message, TransferCodeDialog::MessageOf(kind));
  }
  // W is among the widest letters, and the text keeps the shape of a real code: five, a hyphen,
  // five.
  code->ShowCode({K::Ok, "WWWWW-WWWWW", 0});
  fits(code->codeText, "the widest code");
  code->Close();
  ScenePlayer::Seconds(0.6f);
  Dialogs()->ShowDialog(T::EnterTransferCode, DialogShow::REPLACE_CURRENT);
  ScenePlayer::Seconds(0.6f);
  auto* enter = CurrentAs<EnterCodeDialog>();
  ASSERT_NE(enter, nullptr);
  for (P kind : {P::Invalid, P::OwnCode, P::TooMany, P::NetworkError, P::NotOk}) {
    enter->ShowPreview({kind, {}, {}, 0});
    fits(enter->message, EnterCodeDialog::MessageOf(kind));
  }
  // Eight letters, short of the ten a code has, so the click is answered with the message about
  // the shape and needs no server.
  enter->codeInput->SetText("nonsense");
  enter->OnNextClick();
  fits(enter->message, "the shape of a code");
  // The largest signed 32-bit value, which gives the longest balance: ten digits plus separators.
  BackupClient::Preview all{P::Ok, {}, {}, 2147483647};
  // One entry for each language the game knows, with a five-digit level, so that the rows are
  // filled with long texts before all of them are measured.
  for (std::string_view lang : LanguageUtils::codes) all.levels[std::string(lang)] = 88888;
  enter->ShowPreview(all);
  for (eng::ui::Text* row : enter->levelRows) fits(row, "a row");
  fits(enter->diamondsText, "the largest balance");
  // Restored is in this list too, since success and failure share the same text field at the end.
  for (R r : {R::Restored, R::Invalid, R::OwnCode, R::TooMany, R::NetworkError, R::NotOk}) {
    enter->ShowRestored(r);
    fits(enter->doneText, EnterCodeDialog::MessageOf(r));
  }
}

// The language code becomes the test's name, which works because googletest accepts letters and
// digits there. The list is written out by hand, so a language added to LanguageUtils::codes must
// be added here as well to be tested.
INSTANTIATE_TEST_SUITE_P(Languages, TransferMessages, ::testing::Values("en", "es", "tr", "ru", "pt", "ar", "fa"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace wf::scene_test
