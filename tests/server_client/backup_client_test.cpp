// The journey's backup and the transfer code, from the game's side, against the real server on
// 127.0.0.1 over both stores: installs are preference stores of their own (a real SQLite file
// each), switched in and out of this process as a phone would be picked up; two installs
// redeeming at once and a restore killed midway are child processes.
#include "server_client/backup_client.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "content/backup_prefs.h"
#include "content/currency.h"
#include "content/level_state.h"
#include "content/player_prefs.h"
#include "content/progress.h"
#include "content/progress_cache.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/clock.h"
#include "engine/services/files.h"
#include "engine/services/http.h"
#include "engine/services/http_pump.h"
#include "engine/services/prefs.h"
#include "engine/services/settings.h"
#include "server_client/server_utils.h"
#include "tests/engine_services/child_process.h"
#include "tests/engine_services/loopback.h"
#include "tests/engine_services/required_part.h"
#include "tests/engine_services/test_dir.h"
#include "tests/server/live_server.h"
#include "tests/server/pg_temp.h"
#include "tools/server/server.h"

namespace wf {
namespace {

namespace fs = std::filesystem;
using BackupClient::Preview;
using BackupClient::RestoreResult;
using BackupClient::SendResult;
using eng::Prefs;

// One install: its own data folder and preference store.
struct Install {
  std::string name;
  fs::path dir;
};

class Backups : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    dir_ = wf_test::TestDir("backup-", "-" + GetParam());
    url_ = wf_test::StoreUrl(GetParam(), dir_.string());
    if (url_.empty()) WF_SKIP_MISSING_PART(wf_test::TempPostgres::Get().why());
    eng::Engine::Reset();
    eng::Settings::LoadDefault();
    eng::Clock::SetNow(eng::Clock::FromLocal(2027, 1, 3, 10));
    eng::InstallHttpPump();
    StartServer();
  }
  void TearDown() override {
    server_.reset();
    eng::Engine::Reset();
    BackupClient::ResetState();
    ServerUtils::ResetState();
    Prefs::Close();
    GameOptions::ResetLoaded();
    eng::Files::SetDataDir({});
    eng::Clock::Reset();
    eng::Settings::Clear();
    eng::ConfigureHttpFromSettings();
  }

  void StartServer(wfs::ServerConfig config = {}) {
    server_.reset();
    config.threads = 4;
    config.root = (dir_ / "root").string();
    config.keepAliveSeconds = 1;
    config.logRequests = false;
    server_ = std::make_unique<wf_test::InProcessServer>(config, wfs::OpenStore(url_, 4), [this] { return serverNow_.load(); });
    PointAt(server_->Base());
  }
  void PointAt(const std::string& base) {
    eng::Settings::Set("server_base_url", base);
    eng::ConfigureHttpFromSettings();
  }
  // In a child process: the server under another name, so that the HTTP client opens
  // connections of its own instead of writing into the parent's kept-alive ones.
  void OwnConnections() { PointAt("http://localhost:" + std::to_string(server_->port())); }

  // Picks an install up: its store, its files, none of the other's memory.
  Install& Use(Install& i) {
    // The phone put down does nothing more in this process.
    if (ServerUtils::Host::instance) ServerUtils::Host::instance->StopAllRoutines();
    Prefs::Close();
    fs::create_directories(i.dir);
    eng::Files::SetDataDir(i.dir);
    EXPECT_TRUE(Prefs::Open(i.dir / "prefs.sqlite"));
    GameOptions::ResetLoaded();
    BackupClient::ResetState();
    ServerUtils::ResetState();
    return i;
  }
  Install NewInstall(const std::string& name) {
    Install i{name, dir_ / name};
    Use(i);
    ServerUtils::Register();
    EXPECT_TRUE(RunUntil([] { return Game::IsRegister(); })) << name << " registers";
    return i;
  }

  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
    return eng::Engine::RunUntil(
        [&] {
          if (done()) return true;
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return false;
        },
        0.1f, maxFrames);
  }

  SendResult Send() {
    std::optional<SendResult> r;
    BackupClient::SendNow([&](SendResult s) { r = s; });
    EXPECT_TRUE(RunUntil([&] { return r.has_value(); }));
    return r.value_or(SendResult::NotOk);
  }
  BackupClient::CodeResult Code() {
    std::optional<BackupClient::CodeResult> r;
    BackupClient::RequestCode([&](BackupClient::CodeResult c) { r = c; });
    EXPECT_TRUE(RunUntil([&] { return r.has_value(); }));
    return r.value_or(BackupClient::CodeResult{});
  }
  Preview Look(const std::string& code) {
    std::optional<Preview> r;
    BackupClient::PreviewCode(code, [&](Preview p) { r = p; });
    EXPECT_TRUE(RunUntil([&] { return r.has_value(); }));
    return r.value_or(Preview{});
  }
  RestoreResult Restore(const std::string& code) {
    std::optional<RestoreResult> r;
    BackupClient::Restore(code, [&](RestoreResult x) { r = x; });
    EXPECT_TRUE(RunUntil([&] { return r.has_value(); }));
    return r.value_or(RestoreResult::NotOk);
  }

  // A player's journey in a language: `level` unlocked, every level before it solved and
  // rewarded with some extra words found and paid, the level itself half-done.
  static void Play(const std::string& lang, int level) {
    Prefs::Transaction tx;
    Prefs::SetInt(PrefKeys::UnlockedLevelKey(lang), level);
    Prefs::SetInt(PrefKeys::XPKey(lang), 10 + 5 * level);
    for (int n = 1; n < level; ++n) {
      Prefs::SetInt(PrefKeys::LevelRewardedKey(n, lang), 1);
      StoredLevelState s{{n % 2 == 0, true, false}, {{false, false, false}, {false, false, false, false}},
                         {n % 2 == 0, true, false}};
      Prefs::SetString(PrefKeys::LevelStateKey(n - 1, lang), s.ToJson());
    }
    for (int c = 1; c <= level / 10; ++c) Prefs::SetInt(PrefKeys::ChapterRewardedKey(c, lang), 1);
    StoredLevelState now{{true, false, false}, {{true, true, true}, {false, true, false, false}}, {false, false, false}};
    Prefs::SetString(PrefKeys::LevelStateKey(level - 1, lang), now.ToJson());
    ASSERT_TRUE(tx.Commit());
  }
  static void Balance(int diamonds) { CurrencyController::SetBalance(diamonds, false); }
  // The journey as the store holds it, for comparing before and after.
  static std::string Journey() {
    backup::Snapshot s = BackupPrefs::Read();
    s.moved = {};
    return backup::ToJson(s);
  }

  fs::path dir_;
  std::string url_;
  std::atomic<std::int64_t> serverNow_{1'799'000'000};
  std::unique_ptr<wf_test::InProcessServer> server_;
};

#define SKIP_IF_NO_STORE() \
  if (url_.empty()) return

// The whole move: a journey in three languages with purchases goes to a fresh install through
// a code; the new install keeps its id; the old one's diamonds are frozen by the move.
TEST_P(Backups, AJourneyInThreeLanguagesWithPurchasesMovesToAFreshPhone) {
  SKIP_IF_NO_STORE();
  Install oldPhone = NewInstall("old");
  Play("en", 40);
  Play("es", 12);
  Play("tr", 5);
  BackupPrefs::RecordDeliveredPurchase("sandbox-1", "gems_1002", 100, 1'798'000'000);
  BackupPrefs::RecordDeliveredPurchase("sandbox-2", "gems_50002", 5000, 1'798'000'100);
  Balance(5734);
  CPlayerPrefs::SetBool(PrefKeys::GetGuideKey(PrefKeys::GuideType::HintTip), true);
  const std::string oldId = Game::GetUserID();
  const std::string journey = Journey();
  BackupClient::CodeResult code = Code();
  ASSERT_EQ(code.kind, BackupClient::CodeResult::Ok);
  ASSERT_EQ(code.code.size(), 11u);
  EXPECT_EQ(code.expiresAt, serverNow_ + 24 * 3600);
  EXPECT_TRUE(server_->store().GetBackup(oldId)) << "the code request sent a backup first";

  Install newPhone = NewInstall("new");
  const std::string newId = Game::GetUserID();
  Preview p = Look(code.code);
  ASSERT_EQ(p.kind, Preview::Ok);
  EXPECT_EQ(p.levels, (std::map<std::string, int>{{"en", 40}, {"es", 12}, {"tr", 5}}));
  EXPECT_EQ(p.diamonds, 5734);
  EXPECT_EQ(CurrencyController::GetBalance(), 600) << "a look changes nothing";
  int restored = 0;
  BackupClient::SetRestoredHandler([&] { ++restored; });
  ASSERT_EQ(Restore(code.code), RestoreResult::Restored);
  EXPECT_EQ(restored, 1);
  EXPECT_EQ(Game::GetUserID(), newId) << "the restored install keeps its own id";
  EXPECT_EQ(CurrencyController::GetBalance(), 5734);
  EXPECT_EQ(Journey(), journey) << "the new phone holds the old phone's journey";
  EXPECT_FALSE(BackupClient::HasPendingRestore());
  ASSERT_EQ(Restore(code.code), RestoreResult::Restored) << "the same transfer again";
  EXPECT_EQ(CurrencyController::GetBalance(), 5734) << "applied once";

  // The old phone hears of it at its next backup: the diamonds that moved are taken off, the
  // journey stays; then it may back up and move again, with what it has now.
  Use(oldPhone);
  Balance(5734 + 25);  // earned after the code was made
  int movedOff = -1;
  BackupClient::SetMovedHandler([&](int d) { movedOff = d; });
  EXPECT_EQ(Send(), SendResult::Moved);
  EXPECT_EQ(movedOff, 5734);
  EXPECT_EQ(CurrencyController::GetBalance(), 25);
  EXPECT_EQ(Game::GetUnlockedLevelOrdinal("en"), 40);
  EXPECT_EQ(Send(), SendResult::Sent) << "the move taken off, its backups are kept again";
  EXPECT_EQ(CurrencyController::GetBalance(), 25);
  BackupClient::CodeResult again = Code();
  ASSERT_EQ(again.kind, BackupClient::CodeResult::Ok) << "the backup with the move taken off went first";
  EXPECT_EQ(server_->store().GetBackup(oldId)->balance, 25);
}

// Restoring onto an install with a journey of its own: the further journey per language, the
// backup's diamonds plus what the install earned, and nothing counted twice.
TEST_P(Backups, TheMergeKeepsTheFurtherJourneyAndCopiesNoDiamonds) {
  SKIP_IF_NO_STORE();
  Install a = NewInstall("a");
  Play("en", 40);
  Play("es", 3);
  Balance(1500);
  BackupClient::CodeResult code = Code();
  ASSERT_EQ(code.kind, BackupClient::CodeResult::Ok);

  Install b = NewInstall("b");
  Play("en", 10);
  Play("es", 20);
  Balance(900);  // 300 earned beyond the start gift
  Preview p = Look(code.code);
  ASSERT_EQ(p.kind, Preview::Ok);
  EXPECT_EQ(p.levels, (std::map<std::string, int>{{"en", 40}, {"es", 20}}));
  EXPECT_EQ(p.diamonds, 1800);
  ASSERT_EQ(Restore(code.code), RestoreResult::Restored);
  EXPECT_EQ(Game::GetUnlockedLevelOrdinal("en"), 40);
  EXPECT_EQ(Game::GetUnlockedLevelOrdinal("es"), 20);
  EXPECT_EQ(CurrencyController::GetBalance(), 1800);
  const int bAfter = CurrencyController::GetBalance();

  // The old install cannot hand the same diamonds out again: its next code carries what it
  // has after the move.
  Use(a);
  EXPECT_EQ(Send(), SendResult::Moved);
  EXPECT_EQ(CurrencyController::GetBalance(), 0);
  BackupClient::CodeResult second = Code();
  ASSERT_EQ(second.kind, BackupClient::CodeResult::Ok);
  Install c = NewInstall("c");
  ASSERT_EQ(Restore(second.code), RestoreResult::Restored);
  EXPECT_EQ(CurrencyController::GetBalance(), 600) << "a fresh install: nothing more came";
  EXPECT_EQ(Game::GetUnlockedLevelOrdinal("en"), 40) << "the journey itself may be shared";
  // The install that restored keeps its diamonds; a backup of it is an ordinary backup.
  Use(b);
  EXPECT_EQ(CurrencyController::GetBalance(), bAfter);
  EXPECT_EQ(Send(), SendResult::Sent);
}

TEST_P(Backups, CodesUsedTwiceExpiredWrongOrOwnChangeNothing) {
  SKIP_IF_NO_STORE();
  Install a = NewInstall("a");
  Play("en", 30);
  Balance(2000);
  BackupClient::CodeResult code = Code();
  ASSERT_EQ(code.kind, BackupClient::CodeResult::Ok);
  EXPECT_EQ(Look(code.code).kind, Preview::OwnCode);
  EXPECT_EQ(Restore(code.code), RestoreResult::OwnCode);
  EXPECT_EQ(CurrencyController::GetBalance(), 2000);

  Install b = NewInstall("b");
  const std::string before = Journey();
  std::string wrong = code.code;
  wrong[0] = wrong[0] == '7' ? '8' : '7';
  for (const std::string& typed : {wrong, std::string("not a code"), std::string("")}) {
    EXPECT_EQ(Look(typed).kind, Preview::Invalid) << typed;
    EXPECT_EQ(Restore(typed), RestoreResult::Invalid) << typed;
  }
  EXPECT_EQ(Journey(), before);
  EXPECT_FALSE(BackupClient::HasPendingRestore());
  ASSERT_EQ(Restore(code.code), RestoreResult::Restored);

  Install c = NewInstall("c");
  const std::string fresh = Journey();
  EXPECT_EQ(Look(code.code).kind, Preview::Invalid) << "used";
  EXPECT_EQ(Restore(code.code), RestoreResult::Invalid);
  // An expired code: a day later.
  Use(a);
  EXPECT_EQ(Send(), SendResult::Moved);
  BackupClient::CodeResult later = Code();
  ASSERT_EQ(later.kind, BackupClient::CodeResult::Ok);
  serverNow_ += 24 * 3600;
  Use(c);
  EXPECT_EQ(Look(later.code).kind, Preview::Invalid) << "expired";
  EXPECT_EQ(Restore(later.code), RestoreResult::Invalid);
  EXPECT_EQ(Journey(), fresh);
}

// Two phones redeem one code at the same moment (two processes): one gets the journey, the
// other stays as it was.
TEST_P(Backups, TwoInstallsRedeemingAtOnceGiveTheJourneyToOne) {
  SKIP_IF_NO_STORE();
  Install a = NewInstall("a");
  Play("en", 25);
  Balance(3000);
  BackupClient::CodeResult code = Code();
  ASSERT_EQ(code.kind, BackupClient::CodeResult::Ok);
  std::vector<Install> phones = {NewInstall("b"), NewInstall("c")};
  Prefs::Close();
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  std::vector<pid_t> children;
  for (Install& phone : phones) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(go[1]);
      char start = 0;
      (void)!::read(go[0], &start, 1);
      Use(phone);
      OwnConnections();
      std::optional<RestoreResult> r;
      BackupClient::Restore(code.code, [&](RestoreResult x) { r = x; });
      RunUntil([&] { return r.has_value(); });
      Prefs::Close();
      ::_exit(r == RestoreResult::Restored ? 10 : r == RestoreResult::Invalid ? 11 : 12);
    }
    children.push_back(pid);
  }
  ::close(go[0]);
  (void)!::write(go[1], "gg", 2);  // both at once
  ::close(go[1]);
  std::vector<int> results;
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    results.push_back(WEXITSTATUS(status));
  }
  std::sort(results.begin(), results.end());
  EXPECT_EQ(results, (std::vector<int>{10, 11})) << "one restored, one refused";
  int withJourney = 0;
  for (Install& phone : phones) {
    Use(phone);
    if (Game::GetUnlockedLevelOrdinal("en") == 25) {
      ++withJourney;
      EXPECT_EQ(CurrencyController::GetBalance(), 3000);
    } else {
      EXPECT_EQ(CurrencyController::GetBalance(), 600);
    }
  }
  EXPECT_EQ(withJourney, 1);
}

// A restore killed at each moment (a SIGKILL of a child process): after the code was written
// down (before it is redeemed), in the middle of writing the journey (after the redemption),
// just before and just after its step is on disk. The next start finds the old journey or the new
// one, never a mix, and finishes the restore: applied exactly once.
TEST_P(Backups, ARestoreKilledAtAnyMomentLeavesTheOldOrTheNewJourney) {
  SKIP_IF_NO_STORE();
  Install a = NewInstall("a");
  Play("en", 30);
  Play("es", 6);
  Balance(2500);
  struct Case {
    const char* name;
    const char* stopAt;  // a write hook's key, "commit" or "committed"; the n-th such write
    int nth;
    bool onDisk;  // the new journey is there after the kill
  } const cases[] = {
      {"after the code is written down", "backup.pending_restore", 1, false},
      {"midway through the journey", "crossLevelRewarded 12_en", 1, false},
      {"at the commit", "commit", 1, false},
      {"after the commit", "committed", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Use(a);
    ASSERT_NE(Send(), SendResult::NetworkError);
    BackupClient::CodeResult code = Code();
    ASSERT_EQ(code.kind, BackupClient::CodeResult::Ok);
    // The old install took the previous move off: restore its journey as it stands.
    const std::string moving = Journey();
    const int movingBalance = CurrencyController::GetBalance();
    Install b = NewInstall(std::string("b-") + std::to_string(&c - cases));
    Play("en", 5);
    Balance(650);
    const std::string own = Journey();
    Prefs::Close();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(ready[0]);
      Use(b);
      OwnConnections();
      int seen = 0;
      Prefs::SetWriteHookForTests([&, fd = ready[1]](std::string_view what) {
        if (what != c.stopAt || ++seen < c.nth) return;
        char one = '1';
        (void)!::write(fd, &one, 1);
        for (;;) ::pause();
      });
      BackupClient::Restore(code.code, [](RestoreResult) {});
      RunUntil([] { return false; }, 300);
      ::_exit(3);  // not reached: the parent kills the child at the hook
    }
    ASSERT_NO_FATAL_FAILURE(wf_test::KillWhenReady(pid, ready));
    Use(b);
    const std::string after = Journey();
    backup::Snapshot ownSnap = *backup::FromJson(own), movingSnap = *backup::FromJson(moving);
    const std::string merged = backup::ToJson(backup::Merge(ownSnap, movingSnap,
                                                            {eng::Clock::DayOfYear(), eng::Clock::UnixSeconds()}));
    EXPECT_TRUE(after == own || after == merged) << "a mix of the two journeys";
    EXPECT_EQ(after == merged, c.onDisk);
    // The next start finishes it.
    std::optional<RestoreResult> r;
    BackupClient::ResumePendingRestore([&](RestoreResult x) { r = x; });
    if (BackupClient::HasPendingRestore() || r) {
      ASSERT_TRUE(RunUntil([&] { return r.has_value(); }));
    }
    EXPECT_EQ(Journey(), merged);
    EXPECT_EQ(CurrencyController::GetBalance(), backup::MergedBalance(650, movingBalance));
    EXPECT_FALSE(BackupClient::HasPendingRestore());
  }
}

// A server that is down, slow, or answers garbage: nothing of the journey changes, and each
// operation says which it was.
TEST_P(Backups, AServerDownSlowOrAnsweringGarbageChangesNothing) {
  SKIP_IF_NO_STORE();
  Install b = NewInstall("b");
  Play("en", 8);
  Balance(777);
  const std::string before = Journey();
  // A stand-in that answers everything with one body, or nothing for a long time.
  httplib::Server fake;
  std::atomic<int> mode{0};
  std::atomic<bool> stopping{false};
  auto answer = [&](const httplib::Request&, httplib::Response& res) {
    switch (mode.load()) {
      case 0: res.set_content("<html>garbage</html>", "text/html"); break;
      case 1:
        res.set_content(R"({"result":"ok","transfer":7,"checksum":"00000000","backup":"AAAA","levels":{"en":99},"balance":5})",
                        "application/json");
        break;
      case 2:
        for (int i = 0; i < 300 && !stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        res.set_content(R"({"result":"ok"})", "application/json");
        break;
      case 3: res.status = 500; break;
    }
  };
  fake.Get(".*", answer);
  fake.Post(".*", answer);
  const int port = fake.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { fake.listen_after_bind(); });
  struct Case {
    const char* name;
    int mode;  // -1: nothing listens
    Preview::Kind look;
    RestoreResult restore;
    bool pendingKept;
  } const cases[] = {
      {"down", -1, Preview::NetworkError, RestoreResult::NetworkError, true},
      {"garbage", 0, Preview::NotOk, RestoreResult::NotOk, true},
      {"a backup that does not check", 1, Preview::Ok, RestoreResult::NotOk, true},
      {"slow", 2, Preview::NetworkError, RestoreResult::NetworkError, true},
      {"failing", 3, Preview::NetworkError, RestoreResult::NetworkError, true},
  };
  eng::Settings::Set("http.timeout_ms", 500);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mode = c.mode;
    PointAt("http://127.0.0.1:" + std::to_string(c.mode < 0 ? wf_test::ClosedPort() : port));
    EXPECT_EQ(Look("7KQ2M-XD4PA").kind, c.look);
    EXPECT_EQ(Restore("7KQ2M-XD4PA"), c.restore);
    EXPECT_EQ(BackupClient::HasPendingRestore(), c.pendingKept) << "kept for the next start";
    EXPECT_NE(Code().kind, BackupClient::CodeResult::Ok);
    if (c.mode != 1) {
      EXPECT_NE(Send(), SendResult::Sent);
    }
    EXPECT_EQ(Journey(), before);
  }
  stopping = true;
  fake.stop();
  serving.join();
  // The server is back: the restore written down is looked at again and refused (no such
  // code), and the mark goes.
  eng::Settings::Set("http.timeout_ms", 60000);
  PointAt(server_->Base());
  std::optional<RestoreResult> r;
  BackupClient::ResumePendingRestore([&](RestoreResult x) { r = x; });
  ASSERT_TRUE(RunUntil([&] { return r.has_value(); }));
  EXPECT_EQ(*r, RestoreResult::Invalid);
  EXPECT_FALSE(BackupClient::HasPendingRestore());
  EXPECT_EQ(Journey(), before);
}

// Backups go out after a level and on the way to the background, at most once a minute, and
// not at all when nothing changed.
TEST_P(Backups, BackupsGoOutAtMostOnceAMinuteAndOnlyWithSomethingNew) {
  SKIP_IF_NO_STORE();
  Install a = NewInstall("a");
  const std::string id = Game::GetUserID();
  Play("en", 3);
  auto kept = [&] {
    auto b = server_->store().GetBackup(id);
    return b ? b->version : 0;
  };
  BackupClient::BackupSoon();
  BackupClient::BackupSoon();
  ASSERT_TRUE(RunUntil([&] { return kept() == 1; }));
  const double first = eng::Time::unscaledTime();
  Play("en", 4);
  BackupClient::BackupSoon();
  ASSERT_TRUE(RunUntil([&] { return kept() == 2; }, 2000));
  EXPECT_GE(eng::Time::unscaledTime() - first, BackupClient::kSecondsBetweenBackups - 0.5) << "a minute between them";
  // Nothing new: the minute passes and nothing goes.
  BackupClient::BackupSoon();
  eng::Engine::RunFrames(700, 0.1f);
  RunUntil([] { return eng::Http().ActiveCount() == 0; });
  EXPECT_EQ(kept(), 2);
}

INSTANTIATE_TEST_SUITE_P(Stores, Backups, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace wf
