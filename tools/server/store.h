#pragma once
// What the game server keeps: users and their last progress report, the diamonds an operator
// grants, the players' votes and word submissions, the content version served per language,
// and the journeys' backups with their transfer codes. Two implementations behind one interface: SQLite (one file, the default) and
// PostgreSQL (shared by several server processes). Every method may be called from any of
// the server's threads; values always travel as bound parameters.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace wfs {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Device {
  std::string appId, deviceModel, os, lang;
};

struct ProgressReport {
  std::int64_t coins = 0;
  std::int64_t maxLevel = 0;
  int focus = 0;
  std::string appVersion, deviceModel, os, lang;
};

struct UserRecord {
  std::string id, appId, deviceModel, os, lang, appVersion;
  std::int64_t coins = 0, maxLevel = 0;
  std::int64_t registeredAt = 0, updatedAt = 0;  // unix seconds; updatedAt 0: never reported
  std::int64_t updates = 0;
};

struct WordCount {
  std::string kind;  // "difficult" or "extra"
  std::string lang;
  std::string word;
  std::int64_t count = 0;
};

struct Submission {
  std::string kind, appId, userId, lang, text;
  std::int64_t levelOrdinal = 0;
  std::vector<std::string> words;
  // Beside each word, the word as the language's wheel spells it (Spelling::WheelFormUtf8):
  // the key under which reports of one word meet; empty for one the alphabet cannot spell.
  std::vector<std::string> keys;
};

// The reports of one word, as the review groups them: by kind, language and key.
struct ReportedWord {
  std::string kind, lang, key;
  std::string sample;             // one of the spellings players sent
  std::int64_t installs = 0;      // different installs (a report without a user id counts alone)
  std::int64_t reports = 0;
  std::int64_t firstAt = 0, lastAt = 0;  // unix seconds
};

// An operator's decision on a reported word. "accepted": a missing word becomes a word of the
// game, a difficult word is never again an answer; "rejected": nothing comes of it.
struct WordDecision {
  std::int64_t id = 0;
  std::string kind, lang, key;
  std::string written;    // how the word is written out (Spelling::WrittenForm)
  std::string decision;   // "accepted" or "rejected"
  std::int64_t decidedAt = 0;
  std::int64_t publishedVersion = 0, publishedAt = 0;  // 0: not in published content yet
};

// A grant of an operator as offered to the game: it stays offered until the game claims it.
struct GrantOffer {
  std::int64_t id = 0, diamonds = 0;
  // A thank-you for a word the player sent: the word as written, its language and the
  // content version that first carries it. Empty for a plain grant.
  std::string word, lang;
  std::int64_t version = 0;
  bool operator==(const GrantOffer&) const = default;
};
inline constexpr std::size_t kMaxGrantsOffered = 20;  // per answer, oldest first

struct LanguageStats {
  std::string lang;
  std::int64_t users = 0, activeLastDay = 0;
};

struct Stats {
  std::int64_t users = 0, activeLastDay = 0;
  std::vector<LanguageStats> byLanguage;
};

// Connections of a store: how many it keeps and how many are lent out now.
struct PoolUse {
  int size = 0, inUse = 0;
};

// The newest backup of an install: the packed snapshot as it came, and what the server read
// from it.
struct BackupRecord {
  std::string userId;
  std::int64_t version = 0;
  std::string checksum;
  std::string body;     // packed, at most backup::kMaxPackedBytes
  std::string summary;  // JSON: {"levels":{"en":57},"balance":1234,"extra_words":3}
  std::int64_t balance = 0, extraWords = 0;
  std::int64_t movesAcked = 0;  // how many of its moves the install has taken off its balance
  std::int64_t updatedAt = 0;
};

// What an install handed to other installs through its transfer codes, in total.
struct MovedTotals {
  std::int64_t count = 0, balance = 0, extraWords = 0;
};

struct BackupSaved {
  enum Result { Stored, Older, Moved, UnknownUser } result = Stored;
  std::int64_t storedVersion = 0;  // Older: the version the server keeps
  MovedTotals moved;               // Moved: the totals the install has not taken off yet
};

struct CodeIssued {
  enum Result { Issued, NoBackup, Moved, UnknownUser } result = Issued;
  MovedTotals moved;
};

// A code's redemption: the backup it moved, frozen at that moment.
struct Transfer {
  std::int64_t id = 0;
  std::string sourceId, targetId;
  BackupRecord backup;
  std::int64_t createdAt = 0;
};

struct CodeLookup {
  // Invalid: no such code, expired, or redeemed by another install (one answer for all).
  enum Result { Found, Invalid, OwnCode } result = Invalid;
  BackupRecord backup;  // Found: what the code brings (body filled by Redeem only)
  std::int64_t transferId = 0;  // set once redeemed
};

class Store {
 public:
  virtual ~Store() = default;

  virtual PoolUse Pool() { return {1, 0}; }

  // The schema version after the migrations ran.
  virtual int SchemaVersion() = 0;

  virtual void AddUser(const std::string& id, const Device& device, std::int64_t now) = 0;
  // Records the report and offers the grants not claimed yet (the oldest kMaxGrantsOffered,
  // into `offered` when given): a grant is offered at every update until it is claimed.
  // Returns their diamonds, or nothing when the user is unknown.
  virtual std::optional<std::int64_t> Update(const std::string& id, const ProgressReport& report,
                                             std::int64_t now,
                                             std::vector<GrantOffer>* offered = nullptr) = 0;
  // Claims the grants offered so far (a game that names no grants); false when the user is
  // unknown.
  virtual bool CoinsClaimed(const std::string& id, std::int64_t now) = 0;
  // Claims the named grants of the user; a grant already claimed (or another user's) is not
  // counted again. Returns the diamonds newly claimed, or nothing when the user is unknown.
  virtual std::optional<std::int64_t> ClaimGrants(const std::string& id,
                                                  const std::vector<std::int64_t>& grants,
                                                  std::int64_t now) = 0;
  // A grant of an operator; false when the user is unknown.
  virtual bool Grant(const std::string& id, std::int64_t diamonds, std::int64_t now) = 0;
  virtual std::optional<UserRecord> GetUser(const std::string& id) = 0;
  // Grants not yet collected (handed out or not).
  virtual std::int64_t PendingGrants(const std::string& id) = 0;

  virtual void AddPrefer(const std::string& appId, std::int64_t levelOrdinal,
                         const std::string& userId, const std::string& value, std::int64_t now) = 0;
  // Keeps one report per install, kind, language and word: a word an install sent before (a
  // list sent again after a lost answer) is not counted again, and a submission that brings
  // nothing new is not kept. Reports without a user id are each kept.
  virtual void AddSubmission(const Submission& s, std::int64_t now) = 0;
  // Words counted by kind and language (installs that sent each; a report without a user id
  // counts alone), most asked first; filters are optional.
  virtual std::vector<WordCount> CountWords(const std::optional<std::string>& lang,
                                            std::optional<std::int64_t> since) = 0;
  virtual std::vector<Submission> Submissions() = 0;

  // 0 when the language has never been published.
  virtual std::int64_t ContentVersion(const std::string& lang) = 0;
  virtual void SetContentVersion(const std::string& lang, std::int64_t version) = 0;

  virtual Stats GetStats(std::int64_t now) = 0;

  // --- the review of reported words -------------------------------------------------------
  // Reports kept from before their keys were recorded get them here (`key` as for a
  // Submission); returns how many were filled.
  virtual std::int64_t FillWordKeys(
      const std::function<std::string(const std::string& lang, const std::string& word)>& key) = 0;
  // Every reported word with its counts (keys "" included: the unspellable reports), by kind,
  // language and key; `lang` filters.
  virtual std::vector<ReportedWord> ReportedWords(const std::optional<std::string>& lang) = 0;
  // The decisions in force (the latest of each word that is not undone).
  virtual std::vector<WordDecision> Decisions(const std::optional<std::string>& lang) = 0;
  // Records the decisions (kind, lang, key, written, decision) at `now`, all or none.
  virtual void Decide(const std::vector<WordDecision>& decisions, std::int64_t now) = 0;
  // Undoes the decisions in force of the given words (kind, lang, key), all or none: the one
  // before each, if any, is in force again. Returns false, undoing nothing, when one of the
  // words has no decision in force.
  virtual bool Undo(const std::vector<WordDecision>& words, std::int64_t now) = 0;
  // Records that the given decisions are in the published content `version` of `lang`, and
  // grants every registered player who reported one of the missing words among them
  // `thanksDiamonds` with a thank-you naming the word, once per player and word; one step.
  // Returns the number of grants made.
  virtual std::int64_t RecordPublished(const std::string& lang, const std::vector<WordDecision>& decisions,
                                       std::int64_t version, std::int64_t thanksDiamonds, std::int64_t now) = 0;

  // A consistent copy of the whole store in `path`, taken while it serves (SQLite's online
  // backup). PostgreSQL stores throw: pg_dump does that for them.
  virtual void BackupTo(const std::string& path) {
    (void)path;
    throw StoreError("this store is backed up with pg_dump (see the README)");
  }

  // Backups. A backup is kept when it is newer than the one kept and the install has taken
  // every move of its journey off its balance (else Moved, with the totals to take off).
  virtual BackupSaved SaveBackup(const BackupRecord& backup, std::int64_t now) = 0;
  virtual std::optional<BackupRecord> GetBackup(const std::string& userId) = 0;
  virtual MovedTotals Moves(const std::string& userId) = 0;

  // Transfer codes, stored as a hash of the code. One live code per install: a new one
  // replaces it. Issuing also forgets expired codes and old transfers.
  virtual CodeIssued IssueCode(const std::string& userId, const std::string& codeHash, std::int64_t now,
                               std::int64_t expiresAt) = 0;
  // What a code would bring to `targetId`, changing nothing.
  virtual CodeLookup PeekCode(const std::string& codeHash, const std::string& targetId, std::int64_t now) = 0;
  // Redeems a code for `targetId` in one step: the source's backup is copied into a transfer,
  // the code is used up, and the source's moved totals grow. Redeeming again by the same
  // install gives the same transfer (a restore cut short is fetched again); by any other, or
  // after expiry, Invalid.
  virtual CodeLookup Redeem(const std::string& codeHash, const std::string& targetId, std::int64_t now) = 0;
  virtual std::optional<Transfer> GetTransfer(std::int64_t id) = 0;

  // Counts one try under `key` in a window of `windowSeconds`; false once more than `limit`
  // tries fell into the window. Windows that ended are forgotten.
  virtual bool CountTry(const std::string& key, std::int64_t now, std::int64_t windowSeconds, std::int64_t limit) = 0;
};

// How long a redeemed transfer keeps its copy of the backup, and its record.
inline constexpr std::int64_t kTransferCopySeconds = 7 * 86400;
inline constexpr std::int64_t kTransferRecordSeconds = 90 * 86400;

// Tests: called at named points inside the store's multi-statement steps, so that a test can
// stop a process there. Empty by default.
void SetStoreHookForTests(std::function<void(const char*)> hook);
void StoreHook(const char* where);

// "sqlite:PATH" or "postgresql://..." / "postgres://..." (libpq's URI form). Runs the
// migrations. `connections` is the number of database connections a PostgreSQL store keeps.
// `durableProgress`: a PostgreSQL store's progress reports (Update) wait for the disk at their
// commit like every other write; by default they do not (PostgreSQL's asynchronous commit: a
// crash of the database, never of the server, may lose the last fraction of a second of
// reports, which every game sends again at its next start or focus change; nothing else is
// written that way). A SQLite store is not changed by it.
std::unique_ptr<Store> OpenStore(const std::string& url, int connections = 8, bool durableProgress = false);

std::unique_ptr<Store> OpenSqliteStore(const std::string& path);
std::unique_ptr<Store> OpenPostgresStore(const std::string& conninfo, int connections, bool durableProgress = false);

}  // namespace wfs
