// Backups, transfer codes and their redemption in both stores: the newest backup kept, a code
// used once (also by two installs at once), the move counted against the old install, tries
// counted, what is stored kept bounded, and a kill inside a redemption.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "tests/engine_services/child_process.h"
#include "tests/engine_services/test_dir.h"
#include "tests/server/pg_temp.h"
#include "tools/server/server.h"

namespace {

namespace fs = std::filesystem;
using wfs::BackupSaved;
using wfs::CodeIssued;
using wfs::CodeLookup;

// Three install ids of 32 hex digits that differ in the last one. The first gives its journey
// away, the second redeems it, and the third stands for another install that must be refused
// unless it has a code of its own.
const std::string kOld = "0000000000000000000000000000000a";
const std::string kNew = "0000000000000000000000000000000b";
const std::string kThird = "0000000000000000000000000000000c";

// Builds a record whose parts follow from the arguments, so a test can call it again with the same
// numbers and compare the bytes. The checksum is a fixed text not computed from the body, so these
// tests rely on the store taking it as given. `acked` is how many moves the install says it has
// taken off its own balance.
wfs::BackupRecord Backup(const std::string& id, std::int64_t version, std::int64_t balance, std::int64_t acked = 0) {
  wfs::BackupRecord b;
  b.userId = id;
  b.version = version;
  // The bytes of a packed snapshot, NUL and high bytes included.
  b.body = std::string("\x78\x9c\0\xff packed ", 12) + std::to_string(version);
  b.checksum = "0badc0de";
  // The version doubles as the English level: version 7 with balance 1234 gives
  // {"levels":{"en":7},"balance":1234}.
  b.summary = R"({"levels":{"en":)" + std::to_string(version) + R"(},"balance":)" + std::to_string(balance) + "}";
  b.balance = balance;
  b.extraWords = 2;
  b.movesAcked = acked;
  return b;
}

// Runs its tests once per kind of store, named by the parameter. Time is handed to the store as an
// argument in these tests, so days and months pass without waiting.
class BackupStore : public ::testing::TestWithParam<std::string> {
 protected:
  // The users must exist before a backup is saved, because SaveBackup answers UnknownUser for an
  // id that was not added.
  std::unique_ptr<wfs::Store> Open(const std::string& url) {
    auto s = wfs::OpenStore(url, 8);
    for (const auto& id : {kOld, kNew, kThird}) s->AddUser(id, {"app", "m", "o", "en"}, 1);
    return s;
  }
  // The store is given the hash and not the code itself; issuing, looking and redeeming must use
  // the same hash to meet the same row.
  const std::string hash = wfs::CodeHash("7KQ2MXD4PA");
};

TEST_P(BackupStore, TheNewestBackupIsKeptAndAnOlderOneRefused) {
  fs::path dir = wf_test::TestDir("server-");
  WF_STORE_URL_OR_SKIP(url, GetParam(), dir.string());
  auto s = Open(url);
  // Both stores must report the same schema version, so a schema change has to reach both and this
  // number too.
  EXPECT_EQ(s->SchemaVersion(), 4);
  EXPECT_FALSE(s->GetBackup(kOld));
  EXPECT_EQ(s->SaveBackup(Backup("ffffffffffffffffffffffffffffffff", 1, 600), 10).result, BackupSaved::UnknownUser);
  EXPECT_EQ(s->SaveBackup(Backup(kOld, 3, 700), 10).result, BackupSaved::Stored);
  EXPECT_EQ(s->SaveBackup(Backup(kOld, 5, 800), 11).result, BackupSaved::Stored);
  // The same version counts as older: a backup must be strictly newer than the stored 5 to replace
  // it. The balance of 1 would show up below if one of these had overwritten it.
  for (std::int64_t older : {5, 4, 1}) {
    BackupSaved refused = s->SaveBackup(Backup(kOld, older, 1), 12);
    EXPECT_EQ(refused.result, BackupSaved::Older) << older;
    EXPECT_EQ(refused.storedVersion, 5);
  }
  auto kept = s->GetBackup(kOld);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->version, 5);
  EXPECT_EQ(kept->body, Backup(kOld, 5, 800).body) << "the bytes as they came";
  EXPECT_EQ(kept->balance, 800);
  // The time of the last accepted save, 11, and not 12, the time of the refused ones.
  EXPECT_EQ(kept->updatedAt, 11);
}

// The whole life of a code: issued for a backup, looked at, redeemed once, fetched again by
// the install that redeemed it, refused to everyone else; the old install's balance is frozen
// until it has taken the move off its own.
TEST_P(BackupStore, ACodeMovesTheBackupOnceAndFreezesTheOldInstall) {
  fs::path dir = wf_test::TestDir("server-");
  WF_STORE_URL_OR_SKIP(url, GetParam(), dir.string());
  auto s = Open(url);
  const std::int64_t now = 1000;
  // A code points at a stored backup, so there is nothing to issue before the first one is saved.
  EXPECT_EQ(s->IssueCode(kOld, hash, now, now + 86400).result, CodeIssued::NoBackup);
  ASSERT_EQ(s->SaveBackup(Backup(kOld, 7, 1234), now).result, BackupSaved::Stored);
  ASSERT_EQ(s->IssueCode(kOld, hash, now, now + 86400).result, CodeIssued::Issued);

  // The giver may neither look at nor redeem its own code, and the refused attempt does not use
  // the code up: kNew still redeems it below.
  EXPECT_EQ(s->PeekCode(hash, kOld, now).result, CodeLookup::OwnCode);
  EXPECT_EQ(s->Redeem(hash, kOld, now).result, CodeLookup::OwnCode);
  EXPECT_EQ(s->PeekCode(wfs::CodeHash("0000000000"), kNew, now).result, CodeLookup::Invalid);
  CodeLookup peek = s->PeekCode(hash, kNew, now + 1);
  ASSERT_EQ(peek.result, CodeLookup::Found);
  EXPECT_EQ(peek.backup.balance, 1234);
  EXPECT_EQ(peek.transferId, 0) << "a look changes nothing";
  EXPECT_TRUE(peek.backup.body.empty());

  CodeLookup got = s->Redeem(hash, kNew, now + 2);
  ASSERT_EQ(got.result, CodeLookup::Found);
  EXPECT_NE(got.transferId, 0);
  EXPECT_EQ(got.backup.body, Backup(kOld, 7, 1234).body);
  EXPECT_EQ(got.backup.version, 7);
  // The same install gets the same transfer id and bytes again. The repeat is not a second move,
  // which is why the count checked below is still 1.
  CodeLookup again = s->Redeem(hash, kNew, now + 3);
  ASSERT_EQ(again.result, CodeLookup::Found) << "a restore cut short fetches the same transfer";
  EXPECT_EQ(again.transferId, got.transferId);
  EXPECT_EQ(again.backup.body, got.backup.body);
  EXPECT_EQ(s->Redeem(hash, kThird, now + 4).result, CodeLookup::Invalid) << "used once";
  EXPECT_EQ(s->PeekCode(hash, kThird, now + 4).result, CodeLookup::Invalid);
  auto transfer = s->GetTransfer(got.transferId);
  ASSERT_TRUE(transfer);
  EXPECT_EQ(transfer->sourceId, kOld);
  EXPECT_EQ(transfer->targetId, kNew);

  // The old install: its backup is no longer a way to move diamonds until it took them off.
  const wfs::MovedTotals moved = s->Moves(kOld);
  // The totals come from the redeemed backup, version 7: one move, 1234 diamonds and the 2 extra
  // words that Backup() sets.
  EXPECT_EQ(moved.count, 1);
  EXPECT_EQ(moved.balance, 1234);
  EXPECT_EQ(moved.extraWords, 2);
  const std::string second = wfs::CodeHash("ABCDEFGHJK");
  // The stored backup acknowledges 0 moves while 1 has been counted, so no second code is issued.
  // Otherwise the same 1234 diamonds could be moved twice.
  CodeIssued frozen = s->IssueCode(kOld, second, now + 5, now + 86400);
  EXPECT_EQ(frozen.result, CodeIssued::Moved);
  EXPECT_EQ(frozen.moved.balance, 1234);
  // Version 8 is newer than 7, yet it is turned away because it still acknowledges 0 of 1 moves.
  // The answer carries the totals, so the install can learn what to take off.
  BackupSaved told = s->SaveBackup(Backup(kOld, 8, 1300, /*acked=*/0), now + 6);
  EXPECT_EQ(told.result, BackupSaved::Moved);
  EXPECT_EQ(told.moved.count, 1);
  EXPECT_EQ(s->GetBackup(kOld)->version, 7) << "not kept while the move is not taken off";
  // 66 is 1300 less the 1234 that moved, and acked=1 now matches the count, so the backup is
  // stored and codes can be issued again.
  ASSERT_EQ(s->SaveBackup(Backup(kOld, 9, 66, /*acked=*/1), now + 7).result, BackupSaved::Stored);
  EXPECT_EQ(s->IssueCode(kOld, second, now + 8, now + 86400).result, CodeIssued::Issued);
  EXPECT_EQ(s->Redeem(second, kThird, now + 9).backup.balance, 66);
  // The totals add up over the moves: 1234 from the first and 66 from the second make 1300.
  EXPECT_EQ(s->Moves(kOld).balance, 1300);
}

TEST_P(BackupStore, ExpiredAndReplacedCodesAreInvalid) {
  fs::path dir = wf_test::TestDir("server-");
  WF_STORE_URL_OR_SKIP(url, GetParam(), dir.string());
  auto s = Open(url);
  ASSERT_EQ(s->SaveBackup(Backup(kOld, 1, 900), 0).result, BackupSaved::Stored);
  ASSERT_EQ(s->IssueCode(kOld, hash, 100, 100 + 86400).result, CodeIssued::Issued);
  // The code ends at 100 + 86400 = 86500. At 86499 it is still found, at 86500 it is not: the end
  // itself is already too late.
  EXPECT_EQ(s->PeekCode(hash, kNew, 100 + 86399).result, CodeLookup::Found);
  EXPECT_EQ(s->PeekCode(hash, kNew, 100 + 86400).result, CodeLookup::Invalid) << "24 hours and no more";
  EXPECT_EQ(s->Redeem(hash, kNew, 100 + 86400).result, CodeLookup::Invalid);
  // A new code replaces the live one.
  const std::string next = wfs::CodeHash("ABCDEFGHJK");
  // The same hash can be issued again once its earlier code has expired.
  ASSERT_EQ(s->IssueCode(kOld, hash, 200, 200 + 86400).result, CodeIssued::Issued);
  ASSERT_EQ(s->IssueCode(kOld, next, 300, 300 + 86400).result, CodeIssued::Issued);
  EXPECT_EQ(s->Redeem(hash, kNew, 400).result, CodeLookup::Invalid);
  EXPECT_EQ(s->Redeem(next, kNew, 400).result, CodeLookup::Found);
  // The refused redemptions left no mark on the old install; the one that succeeded is counted.
  EXPECT_EQ(s->Moves(kOld).count, 1);
}

// What a redemption keeps is bounded: the backup's copy goes after a week (then the code can
// no longer be fetched again), the record after three months.
TEST_P(BackupStore, TransfersKeepTheirCopyForAWeek) {
  fs::path dir = wf_test::TestDir("server-");
  WF_STORE_URL_OR_SKIP(url, GetParam(), dir.string());
  auto s = Open(url);
  ASSERT_EQ(s->SaveBackup(Backup(kOld, 1, 900), 0).result, BackupSaved::Stored);
  ASSERT_EQ(s->IssueCode(kOld, hash, 0, 86400).result, CodeIssued::Issued);
  const std::int64_t id = s->Redeem(hash, kNew, 10).transferId;
  // Another install needs a backup of its own to issue codes. Its issues below do the tidying,
  // which shows that the clean-up is not limited to the issuer's own transfers.
  ASSERT_EQ(s->SaveBackup(Backup(kThird, 1, 5), 0).result, BackupSaved::Stored);
  // Any issue of a code tidies up.
  ASSERT_EQ(s->IssueCode(kThird, wfs::CodeHash("ABCDEFGHJK"), 10 + wfs::kTransferCopySeconds + 1, 99999999).result,
            CodeIssued::Issued);
  // Redeemed at 10, so the copy is past its time. Even the install that redeemed the code is now
  // refused, while the record without its body is still there.
  EXPECT_EQ(s->Redeem(hash, kNew, 10 + wfs::kTransferCopySeconds + 2).result, CodeLookup::Invalid);
  ASSERT_TRUE(s->GetTransfer(id));
  EXPECT_TRUE(s->GetTransfer(id)->backup.body.empty());
  ASSERT_EQ(s->IssueCode(kThird, wfs::CodeHash("ABCDEFGHJM"), 10 + wfs::kTransferRecordSeconds + 1, 99999999).result,
            CodeIssued::Issued);
  EXPECT_FALSE(s->GetTransfer(id));
}

// Eight installs redeem one code at the same moment: exactly one gets the journey.
TEST_P(BackupStore, TwoRedeemsAtOnceGiveTheJourneyToOne) {
  fs::path dir = wf_test::TestDir("server-");
  WF_STORE_URL_OR_SKIP(url, GetParam(), dir.string());
  auto s = Open(url);
  std::vector<std::string> targets;
  for (int i = 0; i < 8; ++i) {
    targets.push_back("1000000000000000000000000000000" + std::to_string(i));
    s->AddUser(targets.back(), {"app", "m", "o", "en"}, 1);
  }
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    const std::string code = wfs::CodeHash("ROUND" + std::to_string(round));
    // Each round must acknowledge the moves of the rounds before it: round 2 sends version 12 with
    // acked 2, as two moves were counted by then. With fewer the save would answer Moved and no
    // code could be issued.
    ASSERT_EQ(s->SaveBackup(Backup(kOld, 10 + round, 500, round), 0).result, BackupSaved::Stored);
    ASSERT_EQ(s->IssueCode(kOld, code, 0, 86400).result, CodeIssued::Issued);
    std::atomic<int> winners{0};
    // Holds the threads back until they have all been started, so that their redemptions overlap
    // as much as possible.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (const auto& t : targets)
      threads.emplace_back([&, t] {
        while (!go) std::this_thread::yield();
        // The eight targets differ, so a second Found cannot be the permitted repeat by the same
        // install; it would be a second winner.
        if (s->Redeem(code, t, 5).result == CodeLookup::Found) ++winners;
      });
    go = true;
    // The threads use the store, the code and the counter by reference, so they must be joined
    // before the counter is read and the round's variables go away.
    for (auto& th : threads) th.join();
    EXPECT_EQ(winners.load(), 1);
    EXPECT_EQ(s->Moves(kOld).count, round + 1);
  }
}

TEST_P(BackupStore, TriesAreCountedPerKeyAndWindow) {
  fs::path dir = wf_test::TestDir("server-");
  WF_STORE_URL_OR_SKIP(url, GetParam(), dir.string());
  auto s = Open(url);
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(s->CountTry("address:1.2.3.4", 100, 3600, 3)) << i;
  EXPECT_FALSE(s->CountTry("address:1.2.3.4", 200, 3600, 3));
  EXPECT_TRUE(s->CountTry("address:5.6.7.8", 200, 3600, 3)) << "each key its own";
  // The window opens with the key's first try at 100 and lasts 3600 seconds: 3699 is 3599 seconds
  // in and still refused, 3700 starts a new one. The refused try at 200 did not push it back.
  EXPECT_FALSE(s->CountTry("address:1.2.3.4", 3699, 3600, 3));
  EXPECT_TRUE(s->CountTry("address:1.2.3.4", 3700, 3600, 3)) << "a new window";
}

// A redemption killed at each point inside its step leaves the code unused, no transfer and
// the old install's balance not frozen; the code is redeemed in full afterwards.
TEST_P(BackupStore, AKilledRedemptionLeavesAllOrNothing) {
  for (const char* stopAt : {"redeem: transfer written", "redeem: code used", "redeem: move counted"}) {
    SCOPED_TRACE(stopAt);
    fs::path dir = wf_test::TestDir("server-", std::to_string(std::hash<std::string>{}(stopAt) % 1000));
    WF_STORE_URL_OR_SKIP(url, GetParam(), dir.string());
    {
      // The block closes this store before the fork, so the child inherits no open database
      // connection from the parent; each side opens its own.
      auto s = Open(url);
      ASSERT_EQ(s->SaveBackup(Backup(kOld, 1, 900), 0).result, BackupSaved::Stored);
      ASSERT_EQ(s->IssueCode(kOld, hash, 0, 86400).result, CodeIssued::Issued);
    }
    // The child writes one byte here when it has reached the stop point, so the kill does not
    // depend on timing.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(ready[0]);
      auto s = wfs::OpenStore(url, 1);
      const std::string where = stopAt;
      // Redeem calls the hook at its named points. The others pass through; at the chosen one the
      // child reports and then stays there with the redemption half done.
      wfs::SetStoreHookForTests([&, fd = ready[1]](const char* at) {
        if (where != at) return;
        char one = '1';
        (void)!::write(fd, &one, 1);
        // pause() returns after a handled signal, hence the loop: the child must not go on and
        // finish the redemption.
        for (;;) ::pause();
      });
      s->Redeem(hash, kNew, 10);
      ::_exit(3);  // not reached: the parent kills the child at the hook
    }
    // A fatal failure inside a helper only leaves that helper; the macro makes the test stop as
    // well.
    ASSERT_NO_FATAL_FAILURE(wf_test::KillWhenReady(pid, ready));
    // Opened without Open(), since the users were added before the fork and are still stored.
    auto s = wfs::OpenStore(url, 2);
    EXPECT_EQ(s->Moves(kOld).count, 0);
    EXPECT_EQ(s->PeekCode(hash, kNew, 20).result, CodeLookup::Found);
    EXPECT_EQ(s->PeekCode(hash, kNew, 20).transferId, 0) << "no transfer was kept";
    CodeLookup got = s->Redeem(hash, kNew, 30);
    ASSERT_EQ(got.result, CodeLookup::Found);
    EXPECT_EQ(s->Moves(kOld).count, 1);
    EXPECT_EQ(s->Redeem(hash, kThird, 40).result, CodeLookup::Invalid);
  }
}

// The parameter is also the last part of the test's name, so it must be made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Stores, BackupStore, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

TEST(TransferCodes, AreRandomAndStoredOnlyAsAHash) {
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    const std::string code = wfs::NewTransferCode();
    ASSERT_EQ(code.size(), 10u);
    // The 32 allowed characters leave out I, L, O and U. Ten of them give 2^50 codes, so if they
    // are drawn evenly a repeat among 1000 is next to impossible.
    ASSERT_EQ(code.find_first_not_of("0123456789ABCDEFGHJKMNPQRSTVWXYZ"), std::string::npos);
    seen.insert(code);
  }
  EXPECT_EQ(seen.size(), 1000u);
  // The SHA-256 of "abc" in lower-case hex. Codes are found by this hash, so another function or
  // spelling would make codes already issued unfindable.
  EXPECT_EQ(wfs::CodeHash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
