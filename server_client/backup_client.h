#pragma once
// The journey's backup on the server, and the transfer code that moves it to another install.
//
// Backups: after a level is cleared and when the game goes to the background, BackupSoon()
// marks one due; it goes out once the install is registered and a minute has passed since the
// last one, built over a few frames (the install's part, then one language a frame, then the
// packing) and sent as a POST through the game's HTTP client with its time-outs. A backup that
// says nothing new is not sent. Nothing is retried: the next level or background tries again.
//
// The old phone ("Move to another phone"): RequestCode sends a fresh backup and asks for a code.
// When another install has redeemed it, the next backup's answer says so and the diamonds that
// moved are taken off this install's balance in one step (the journey stays).
//
// The new phone ("I have a code"): PreviewCode shows what would come, Restore redeems the code
// and merges the journey into this install's own (content/backup/snapshot.h, Merge) in one
// step. The code is written down before it is redeemed, so that a restore cut short (a kill,
// a lost answer) is finished by ResumePendingRestore at the next start; each transfer is
// applied once. A server that is down, slow or answers garbage changes nothing on the device.
//
// Every operation starts a routine on the server client's host and returns at once; its
// callback runs on the main thread when the answer is there.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "content/backup/snapshot.h"

namespace wf::BackupClient {

inline constexpr float kSecondsBetweenBackups = 60.0f;

void BackupSoon();

enum class SendResult { Sent, Unchanged, Older, Moved, NotRegistered, NetworkError, NotOk };
// Builds and sends a backup now, whatever the minute says (the code request does).
void SendNow(std::function<void(SendResult)> done);

struct CodeResult {
  enum Kind { Ok, NoBackup, TooMany, NotRegistered, NetworkError, NotOk } kind = NotOk;
  std::string code;           // "ABCDE-FGHJK"
  std::int64_t expiresAt = 0;  // unix seconds
};
void RequestCode(std::function<void(CodeResult)> done);

struct Preview {
  enum Kind { Ok, Invalid, OwnCode, TooMany, NotRegistered, NetworkError, NotOk } kind = NotOk;
  backup::Summary backup;               // what the code brings
  std::map<std::string, int> levels;    // this install after the restore: level per language
  int diamonds = 0;                     // and its diamonds
};
void PreviewCode(const std::string& typed, std::function<void(Preview)> done);

enum class RestoreResult { Restored, Invalid, OwnCode, TooMany, NotRegistered, NetworkError, NotOk };
void Restore(const std::string& typed, std::function<void(RestoreResult)> done);
// The restores that were cut short, finished (nothing when there is none); `done` is told for
// each.
bool HasPendingRestore();
void ResumePendingRestore(std::function<void(RestoreResult)> done);

// Told after a restore was written (the game reloads its model and screens), and after moved
// diamonds were taken off the balance (with their number). Empty by default.
void SetRestoredHandler(std::function<void()> handler);
void SetMovedHandler(std::function<void(int diamonds)> handler);

// Preference keys of the client's own bookkeeping.
inline constexpr std::string_view kPendingRestoreKey = "backup.pending_restore";  // codes (JSON)
inline constexpr std::string_view kRestoredKey = "backup.restored";  // transfers applied (JSON)

// The snapshot of this install as it stands, all at once (tests, the benchmark).
backup::Snapshot Snapshot();
// Forgets the schedule and the handlers (tests).
void ResetState();

}  // namespace wf::BackupClient
