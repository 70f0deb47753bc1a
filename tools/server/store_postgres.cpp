// The PostgreSQL store: a small pool of connections, each with every statement prepared once;
// values are always sent as parameters. Several server processes may share one database:
// the server keeps nothing of its own, and the migrations take an advisory lock.
#include <libpq-fe.h>
#include <poll.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <type_traits>

#include "tools/server/store.h"

namespace wfs {
namespace {

// Keeps users, diamond grants, word reports, backups and transfers in tables and answers the Store
// interface from them. A store method goes through Retrying or Once, which lease a connection, run
// prepared statements picked by Sql index and turn each Result into plain records; InStep adds a
// transaction around steps that must hold together. The constructor migrates before it opens the
// pool, because preparing a statement needs its tables. The calls share the list of free
// connections, guarded by a mutex. In this array entry v - 1 brings the schema to version v, so a
// new migration goes at the end.
const char* const kMigrations[] = {
    // 1: users, grants, votes, submissions, content versions
    R"(CREATE TABLE users (
         id TEXT PRIMARY KEY, app_id TEXT NOT NULL, device_model TEXT NOT NULL,
         os TEXT NOT NULL, lang TEXT NOT NULL, app_version TEXT NOT NULL DEFAULT '',
         coins BIGINT NOT NULL DEFAULT 0, max_level BIGINT NOT NULL DEFAULT 0,
         focus INTEGER NOT NULL DEFAULT 0, updates BIGINT NOT NULL DEFAULT 0,
         registered_at BIGINT NOT NULL, updated_at BIGINT NOT NULL DEFAULT 0);
       CREATE INDEX users_updated ON users(updated_at);
       CREATE TABLE grants (
         id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
         user_id TEXT NOT NULL REFERENCES users(id),
         diamonds BIGINT NOT NULL, created_at BIGINT NOT NULL,
         given_at BIGINT, claimed_at BIGINT);
       CREATE INDEX grants_open ON grants(user_id) WHERE claimed_at IS NULL;
       CREATE TABLE prefers (
         id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, app_id TEXT NOT NULL,
         level_ordinal BIGINT NOT NULL, user_id TEXT NOT NULL, value TEXT NOT NULL,
         created_at BIGINT NOT NULL);
       CREATE TABLE submissions (
         id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, kind TEXT NOT NULL,
         app_id TEXT NOT NULL, user_id TEXT NOT NULL, lang TEXT NOT NULL,
         level_ordinal BIGINT NOT NULL, text TEXT NOT NULL, created_at BIGINT NOT NULL);
       CREATE TABLE submission_words (
         id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
         submission_id BIGINT NOT NULL REFERENCES submissions(id), kind TEXT NOT NULL,
         lang TEXT NOT NULL, word TEXT NOT NULL, created_at BIGINT NOT NULL);
       CREATE INDEX submission_words_lang ON submission_words(lang, created_at);
       CREATE TABLE content_versions (lang TEXT PRIMARY KEY, version BIGINT NOT NULL);)",
    // 2: journeys' backups, transfer codes, transfers, the totals moved away, tries counted
    R"(CREATE TABLE backups (
         user_id TEXT PRIMARY KEY REFERENCES users(id), version BIGINT NOT NULL,
         checksum TEXT NOT NULL, body BYTEA NOT NULL, summary TEXT NOT NULL,
         balance BIGINT NOT NULL, extra_words BIGINT NOT NULL, moves_acked BIGINT NOT NULL,
         updated_at BIGINT NOT NULL);
       CREATE TABLE moved (
         user_id TEXT PRIMARY KEY REFERENCES users(id), count BIGINT NOT NULL,
         balance BIGINT NOT NULL, extra_words BIGINT NOT NULL);
       CREATE TABLE transfer_codes (
         user_id TEXT PRIMARY KEY REFERENCES users(id), code_hash TEXT NOT NULL UNIQUE,
         created_at BIGINT NOT NULL, expires_at BIGINT NOT NULL);
       CREATE INDEX transfer_codes_expiry ON transfer_codes(expires_at);
       CREATE TABLE transfers (
         id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
         source_id TEXT NOT NULL REFERENCES users(id), target_id TEXT NOT NULL REFERENCES users(id),
         code_hash TEXT NOT NULL UNIQUE, version BIGINT NOT NULL, checksum TEXT NOT NULL, body BYTEA,
         summary TEXT NOT NULL, balance BIGINT NOT NULL, extra_words BIGINT NOT NULL,
         created_at BIGINT NOT NULL);
       CREATE INDEX transfers_created ON transfers(created_at);
       CREATE TABLE tries (key TEXT PRIMARY KEY, window_start BIGINT NOT NULL, count BIGINT NOT NULL);
       CREATE INDEX tries_window ON tries(window_start);)",
    // 3: the review of reported words: each report's key, the operator's decisions, and the
    // thank-you grants for words that made it into the content
    R"(ALTER TABLE submission_words ADD COLUMN word_key TEXT;
       CREATE INDEX submission_words_key ON submission_words(kind, lang, word_key);
       CREATE TABLE word_decisions (
         id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, kind TEXT NOT NULL,
         lang TEXT NOT NULL, word_key TEXT NOT NULL, written TEXT NOT NULL,
         decision TEXT NOT NULL, decided_at BIGINT NOT NULL, undone_at BIGINT,
         published_version BIGINT, published_at BIGINT);
       CREATE INDEX word_decisions_word ON word_decisions(kind, lang, word_key, id);
       ALTER TABLE grants ADD COLUMN thanks_lang TEXT, ADD COLUMN thanks_key TEXT,
         ADD COLUMN thanks_word TEXT, ADD COLUMN thanks_version BIGINT;
       CREATE UNIQUE INDEX grants_thanks ON grants(user_id, thanks_lang, thanks_key)
         WHERE thanks_key IS NOT NULL;)",
    // 4: one report per install, kind, language and word: a list sent again (a retry after a
    // lost answer or a failed later batch) counts once. The reports kept twice go.
    R"(ALTER TABLE submission_words ADD COLUMN user_id TEXT NOT NULL DEFAULT '';
       UPDATE submission_words w SET user_id = s.user_id FROM submissions s WHERE s.id = w.submission_id;
       DELETE FROM submission_words WHERE user_id <> '' AND id NOT IN
         (SELECT MIN(id) FROM submission_words WHERE user_id <> '' GROUP BY user_id, kind, lang, word);
       CREATE UNIQUE INDEX submission_words_once ON submission_words(user_id, kind, lang, word)
         WHERE user_id <> '';)",
};

// Every statement the store runs, prepared on each connection under its index.
enum Sql {
  // No ON CONFLICT here: an id that is already taken fails on the primary key and surfaces as a
  // StoreError.
  kAddUser,
  // The final SELECT reads FROM c because a plain SELECT in a WITH runs only when something refers
  // to it; without that the set_config would be skipped. Two open grants give two rows, none gives
  // one row with a NULL grant id.
  kUpdate,
  kExists,
  // Claims just the grants that an update has offered (given_at set), so one created after the
  // last offer stays open for the next.
  kClaim,
  // The user id in the WHERE keeps one user from claiming another's grant: a foreign, unknown or
  // already claimed id simply returns no row.
  kClaimGrants,
  kGrant,
  kGetUser,
  // SUM over no rows is NULL, hence the COALESCE. Grants not offered yet count too.
  kPending,
  kPrefer,
  kSubmission,
  // A row dropped by the conflict returns nothing, so the number of rows tells a new word (1) from
  // a repeated one (0).
  kSubmissionWord,
  // A NULL parameter switches its filter off. The casts give the server a type for a parameter
  // that is otherwise just tested for NULL.
  kCountWords,
  kSubmissions,
  kSubmissionWords,
  kContentVersion,
  kSetContentVersion,
  kStats,
  // The lock names u alone because PostgreSQL refuses FOR UPDATE on the optional side of an outer
  // join. Version and acknowledged moves come without COALESCE, so a NULL version means there is
  // no backup.
  kLockInstall,
  // The WHERE on the conflict branch lets a higher version replace the row; an equal or lower one
  // changes nothing and raises no error.
  kSaveBackup,
  kGetBackup,
  // Selects NULL where kGetBackup has the body, so BackupOf reads both by the same column numbers
  // while the body stays in the database.
  kBackupHead,
  // The count comes first, as in kLockInstall; Look reads column 0 of whichever of the two it ran.
  kMoves,
  kForgetCodes,
  // Drops the body but keeps the row, so the code hash is still known as redeemed while its copy
  // can no longer be fetched.
  kForgetCopies,
  kForgetTransfers,
  // The user id is the key, so an install has at most one code and issuing a new one makes the
  // former unusable.
  kIssueCode,
  kCodeForUpdate,
  kCode,
  kTransferByCode,
  kTransferById,
  // Copies the backup inside the database, without a trip through the server. With no backup it
  // inserts nothing and returns no row, which Redeem checks.
  kCopyBackup,
  kUseCode,
  // Adds to the running totals: a first move of balance 50 and a second of 30 leave count 2 and
  // balance 80.
  kCountMove,
  kForgetTries,
  // window_start is written by the insert alone; later tries raise the count and do not extend the
  // window.
  kCountTry,
  // Takes at most 1000 rows at a time, which keeps each transaction of FillWordKeys short.
  kUnkeyedWords,
  kSetWordKey,
  // Groups by key, so spellings that share a key become one row, with MIN(w.word) standing for
  // them. Words without a key are left out until FillWordKeys has given them one.
  kReportedWords,
  // The standing decision on a word is its highest id not undone. With decisions 5 and 9, undoing
  // 9 brings 5 back.
  kDecisions,
  kDecide,
  // Marks the row rather than deleting it, so the history stays; RETURNING tells Undo whether
  // there was a decision to take back.
  kUndo,
  // The NULL test keeps the first published version: publishing the word again does not overwrite
  // it.
  kMarkPublished,
  // The unique index spans user, language and key but not the version, so publishing the same word
  // in a later version thanks nobody twice. The rows returned are the new grants.
  kThankReporters,
  // Stays last: it sizes kSql and ends the loop in PrepareAll.
  kSqlCount
};

// Matched to Sql by position alone, so a statement is added, moved or removed in both places at
// once. A surplus string does not compile, but a missing one leaves a null pointer at the end and
// swapped ones go unnoticed until they run.
const char* const kSql[kSqlCount] = {
    "INSERT INTO users (id, app_id, device_model, os, lang, registered_at) "
    "VALUES ($1, $2, $3, $4, $5, $6)",
    // One round trip: the report and the offer of the grants not claimed yet (a row with a
    // NULL grant when there is none; the first column tells whether the user is known). $11 is
    // this statement's synchronous_commit: "off" lets its commit return before the disk has it.
    "WITH c AS (SELECT set_config('synchronous_commit', $11, true)), "
    "u AS (UPDATE users SET coins = $1, max_level = $2, focus = $3, app_version = $4, "
    "device_model = $5, os = $6, lang = $7, updated_at = $8, updates = updates + 1 "
    "WHERE id = $9 RETURNING id), "
    "o AS (SELECT id, diamonds, COALESCE(thanks_word, '') AS word, COALESCE(thanks_lang, '') AS lang, "
    "COALESCE(thanks_version, 0) AS version FROM grants WHERE user_id = $9 AND claimed_at IS NULL AND "
    "EXISTS (SELECT 1 FROM u) ORDER BY id LIMIT $10), "
    "g AS (UPDATE grants SET given_at = $8 WHERE id IN (SELECT id FROM o) AND given_at IS NULL) "
    "SELECT (SELECT COUNT(*) FROM u), o.id, o.diamonds, o.word, o.lang, o.version FROM c "
    "LEFT JOIN o ON true ORDER BY o.id",
    "SELECT 1 FROM users WHERE id = $1",
    "UPDATE grants SET claimed_at = $1 WHERE user_id = $2 AND given_at IS NOT NULL AND "
    "claimed_at IS NULL",
    // A row lock per grant: of two claims at once, the second finds it claimed.
    "UPDATE grants SET claimed_at = $1 WHERE user_id = $2 AND claimed_at IS NULL AND "
    "id = ANY($3::bigint[]) RETURNING diamonds",
    "INSERT INTO grants (user_id, diamonds, created_at) VALUES ($1, $2, $3)",
    "SELECT id, app_id, device_model, os, lang, app_version, coins, max_level, registered_at, "
    "updated_at, updates FROM users WHERE id = $1",
    "SELECT COALESCE(SUM(diamonds), 0) FROM grants WHERE user_id = $1 AND claimed_at IS NULL",
    "INSERT INTO prefers (app_id, level_ordinal, user_id, value, created_at) "
    "VALUES ($1, $2, $3, $4, $5)",
    "INSERT INTO submissions (kind, app_id, user_id, lang, level_ordinal, text, created_at) "
    "VALUES ($1, $2, $3, $4, $5, $6, $7) RETURNING id",
    "INSERT INTO submission_words (submission_id, kind, lang, word, created_at, word_key, user_id) "
    "VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT DO NOTHING RETURNING submission_id",
    "SELECT kind, lang, word, COUNT(*) AS n FROM submission_words "
    "WHERE ($1::text IS NULL OR lang = $1::text) AND ($2::bigint IS NULL OR created_at >= "
    "$2::bigint) GROUP BY kind, lang, word ORDER BY n DESC, kind, lang, word",
    "SELECT id, kind, app_id, user_id, lang, level_ordinal, text FROM submissions ORDER BY id",
    "SELECT word FROM submission_words WHERE submission_id = $1 ORDER BY id",
    "SELECT version FROM content_versions WHERE lang = $1",
    "INSERT INTO content_versions (lang, version) VALUES ($1, $2) "
    "ON CONFLICT (lang) DO UPDATE SET version = EXCLUDED.version",
    "SELECT lang, COUNT(*), SUM(CASE WHEN updated_at >= $1 THEN 1 ELSE 0 END) FROM users "
    "GROUP BY lang ORDER BY lang",
    // An install's row locked for the step (backups and redemptions of one install queue up),
    // with its moved totals and its backup's version and acknowledged moves.
    "SELECT COALESCE(m.count, 0), COALESCE(m.balance, 0), COALESCE(m.extra_words, 0), b.version, "
    "b.moves_acked FROM users u LEFT JOIN moved m ON m.user_id = u.id LEFT JOIN backups b ON "
    "b.user_id = u.id WHERE u.id = $1 FOR UPDATE OF u",
    "INSERT INTO backups (user_id, version, checksum, body, summary, balance, extra_words, moves_acked, "
    "updated_at) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9) ON CONFLICT (user_id) DO UPDATE SET "
    "version = EXCLUDED.version, checksum = EXCLUDED.checksum, body = EXCLUDED.body, "
    "summary = EXCLUDED.summary, balance = EXCLUDED.balance, extra_words = EXCLUDED.extra_words, "
    "moves_acked = EXCLUDED.moves_acked, updated_at = EXCLUDED.updated_at "
    "WHERE backups.version < EXCLUDED.version",
    "SELECT version, checksum, body, summary, balance, extra_words, moves_acked, updated_at "
    "FROM backups WHERE user_id = $1",
    "SELECT version, checksum, NULL, summary, balance, extra_words, moves_acked, updated_at "
    "FROM backups WHERE user_id = $1",
    "SELECT count, balance, extra_words FROM moved WHERE user_id = $1",
    "DELETE FROM transfer_codes WHERE expires_at <= $1",
    "UPDATE transfers SET body = NULL WHERE created_at < $1 AND body IS NOT NULL",
    "DELETE FROM transfers WHERE created_at < $1",
    "INSERT INTO transfer_codes (user_id, code_hash, created_at, expires_at) VALUES ($1, $2, $3, $4) "
    "ON CONFLICT (user_id) DO UPDATE SET code_hash = EXCLUDED.code_hash, "
    "created_at = EXCLUDED.created_at, expires_at = EXCLUDED.expires_at",
    "SELECT user_id, expires_at FROM transfer_codes WHERE code_hash = $1 FOR UPDATE",
    "SELECT user_id, expires_at FROM transfer_codes WHERE code_hash = $1",
    "SELECT id, source_id, target_id, version, checksum, body, summary, balance, extra_words, created_at "
    "FROM transfers WHERE code_hash = $1",
    "SELECT id, source_id, target_id, version, checksum, body, summary, balance, extra_words, created_at "
    "FROM transfers WHERE id = $1",
    "INSERT INTO transfers (source_id, target_id, code_hash, version, checksum, body, summary, balance, "
    "extra_words, created_at) SELECT user_id, $2, $3, version, checksum, body, summary, balance, "
    "extra_words, $4 FROM backups WHERE user_id = $1 "
    "RETURNING id, source_id, target_id, version, checksum, body, summary, balance, extra_words, created_at",
    "DELETE FROM transfer_codes WHERE code_hash = $1",
    "INSERT INTO moved (user_id, count, balance, extra_words) VALUES ($1, 1, $2, $3) "
    "ON CONFLICT (user_id) DO UPDATE SET count = moved.count + 1, balance = moved.balance + "
    "EXCLUDED.balance, extra_words = moved.extra_words + EXCLUDED.extra_words",
    "DELETE FROM tries WHERE window_start <= $1",
    "INSERT INTO tries (key, window_start, count) VALUES ($1, $2, 1) "
    "ON CONFLICT (key) DO UPDATE SET count = tries.count + 1 RETURNING count",
    "SELECT id, lang, word FROM submission_words WHERE word_key IS NULL ORDER BY id LIMIT 1000",
    "UPDATE submission_words SET word_key = $1 WHERE id = $2",
    "SELECT w.kind, w.lang, w.word_key, MIN(w.word), "
    "COUNT(DISTINCT CASE WHEN s.user_id <> '' THEN s.user_id END) + "
    "SUM(CASE WHEN s.user_id = '' THEN 1 ELSE 0 END), COUNT(*), MIN(w.created_at), MAX(w.created_at) "
    "FROM submission_words w JOIN submissions s ON s.id = w.submission_id "
    "WHERE ($1::text IS NULL OR w.lang = $1::text) AND w.word_key IS NOT NULL "
    "GROUP BY w.kind, w.lang, w.word_key ORDER BY w.kind, w.lang, w.word_key",
    "SELECT d.id, d.kind, d.lang, d.word_key, d.written, d.decision, d.decided_at, "
    "COALESCE(d.published_version, 0), COALESCE(d.published_at, 0) FROM word_decisions d "
    "WHERE d.undone_at IS NULL AND ($1::text IS NULL OR d.lang = $1::text) AND d.id = (SELECT MAX(e.id) "
    "FROM word_decisions e WHERE e.kind = d.kind AND e.lang = d.lang AND e.word_key = d.word_key "
    "AND e.undone_at IS NULL) ORDER BY d.kind, d.lang, d.word_key",
    "INSERT INTO word_decisions (kind, lang, word_key, written, decision, decided_at) "
    "VALUES ($1, $2, $3, $4, $5, $6)",
    "UPDATE word_decisions SET undone_at = $1 WHERE id = (SELECT MAX(id) FROM word_decisions "
    "WHERE kind = $2 AND lang = $3 AND word_key = $4 AND undone_at IS NULL) RETURNING id",
    "UPDATE word_decisions SET published_version = $1, published_at = $2 WHERE id = $3 AND "
    "published_version IS NULL",
    // Every registered player who sent the word, once (the unique index drops a second).
    "INSERT INTO grants (user_id, diamonds, created_at, thanks_lang, thanks_key, thanks_word, "
    "thanks_version) SELECT DISTINCT s.user_id, $1::bigint, $2::bigint, $3::text, $4::text, $5::text, "
    "$6::bigint FROM submission_words w JOIN submissions s ON s.id = w.submission_id "
    "JOIN users u ON u.id = s.user_id WHERE w.kind = 'extra' AND w.lang = $3::text AND "
    "w.word_key = $4::text ON CONFLICT DO NOTHING RETURNING id",
};

// A result that clears itself.
class Result {
 public:
  // Takes ownership of the libpq result, null included: PQclear accepts null, and
  // Connection::Check turns a null result into an error.
  explicit Result(PGresult* r) : r_(r) {}
  ~Result() { PQclear(r_); }
  // Empties the source, so that the result is cleared once, by its last owner.
  Result(Result&& o) noexcept : r_(o.r_) { o.r_ = nullptr; }
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  int Rows() const { return PQntuples(r_); }
  // Built from the reported length. A NULL column reads as an empty string, so callers that must
  // tell the two apart ask IsNull.
  std::string Text(int row, int col) const {
    return std::string(PQgetvalue(r_, row, col), static_cast<std::size_t>(PQgetlength(r_, row, col)));
  }
  // Parses the text form, which also suits the numeric type that SUM over BIGINT returns. NULL
  // becomes 0; where 0 and NULL differ in meaning, as for a backup's version, IsNull comes first.
  std::int64_t Int(int row, int col) const {
    if (PQgetisnull(r_, row, col)) return 0;
    return std::stoll(PQgetvalue(r_, row, col));
  }
  bool IsNull(int row, int col) const { return PQgetisnull(r_, row, col) != 0; }
  // A bytea column in the text form ("\\x" and hex digits).
  std::string Bytes(int row, int col) const {
    std::size_t n = 0;
    // libpq allocates the decoded bytes, so they are copied into a string and then released with
    // PQfreemem.
    unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(PQgetvalue(r_, row, col)), &n);
    if (!raw) throw StoreError("postgresql: cannot read a bytea value");
    std::string out(reinterpret_cast<const char*>(raw), n);
    PQfreemem(raw);
    return out;
  }
  PGresult* get() const { return r_; }

 private:
  PGresult* r_;
};

// A parameter: text, or SQL NULL.
using Param = std::optional<std::string>;

// One libpq connection with its prepared statements. It has no lock of its own: a libpq connection
// serves one thread at a time, which Lease ensures by taking it out of the pool.
class Connection {
 public:
  explicit Connection(const std::string& conninfo) {
    conn_ = PQconnectdb(conninfo.c_str());
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
      // The message lives inside the connection object, so it is copied before PQfinish frees it.
      // The destructor does not run when the constructor throws, so the handle must be closed
      // here.
      std::string why = conn_ ? PQerrorMessage(conn_) : "out of memory";
      PQfinish(conn_);
      conn_ = nullptr;
      throw StoreError("postgresql: cannot connect: " + why);
    }
  }
  ~Connection() { PQfinish(conn_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // PQexec accepts several statements in one string, which the migrations rely on; a prepared
  // statement holds just one.
  void Exec(const std::string& sql) {
    Result r(PQexec(conn_, sql.c_str()));
    Check(r, sql);
  }
  void PrepareAll() {
    for (int i = 0; i < kSqlCount; ++i) {
      // No parameter types are given, so the server infers them from the statement, with casts in
      // the SQL where the context leaves them open. Any failure here throws and the connection is
      // never used.
      Result r(PQprepare(conn_, Name(i).c_str(), kSql[i], 0, nullptr));
      Check(r, kSql[i]);
    }
  }
  // `binary`: the 1-based number of a parameter sent as raw bytes (a bytea), 0 for none.
  Result Run(Sql which, const std::vector<Param>& params, int binary = 0) {
    std::vector<const char*> values;
    std::vector<int> lengths, formats;
    values.reserve(params.size());
    for (std::size_t i = 0; i < params.size(); ++i) {
      const auto& p = params[i];
      // A null pointer is how libpq is told SQL NULL; an empty string stays an empty string.
      values.push_back(p ? p->data() : nullptr);
      lengths.push_back(p ? static_cast<int>(p->size()) : 0);
      formats.push_back(static_cast<int>(i + 1) == binary ? 1 : 0);
    }
    // The last argument, 0, asks for results in text form, which Result's Int and Bytes depend on.
    Result r(PQexecPrepared(conn_, Name(which).c_str(), static_cast<int>(values.size()), values.data(),
                            lengths.data(), formats.data(), 0));
    Check(r, kSql[which]);
    return r;
  }
  // For SQL outside kSql. It needs no prepared statements, so Migrate can use it on a bare
  // connection.
  Result Query(const std::string& sql) {
    Result r(PQexec(conn_, sql.c_str()));
    Check(r, sql);
    return r;
  }
  // Reports what libpq has already noticed, without touching the socket; a connection cut while
  // idle still looks healthy here.
  bool Broken() const { return PQstatus(conn_) != CONNECTION_OK; }
  // Broken, or sure to be at its next use: a connection at rest has nothing to read, so bytes
  // (or the end of the stream) waiting on it are the server's goodbye, a restart or a
  // terminated backend. Nothing has been sent on it, so replacing it repeats nothing.
  bool Stale() const {
    if (Broken()) return true;
    pollfd p{PQsocket(conn_), POLLIN, 0};
    // A zero timeout makes this a glance, not a wait. An error from poll (-1) counts as stale as
    // well, at the price of one reconnect.
    return ::poll(&p, 1, 0) != 0;
  }

 private:
  static std::string Name(int i) { return "wf" + std::to_string(i); }
  void Check(const Result& r, const std::string& what) {
    // PQresultStatus reports a null result as a fatal error, so running out of memory or failing
    // to send also ends in the throw below.
    auto st = PQresultStatus(r.get());
    if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) return;
    throw StoreError(std::string("postgresql: ") + PQresultErrorMessage(r.get()) + " in: " +
                     what.substr(0, 80));
  }
  PGconn* conn_ = nullptr;
};

// Parameters travel as text, so numbers are written out in decimal.
std::string Num(std::int64_t v) { return std::to_string(v); }

// Methods may be called from several threads: each operation has a connection to itself, and the
// pool's mutex is held just while one is taken or given back, never while a statement runs.
class PostgresStore final : public Store {
 public:
  PostgresStore(const std::string& conninfo, int connections, bool durableProgress)
      : conninfo_(conninfo), durableProgress_(durableProgress) {
    // At least one connection, or the first Lease would wait forever.
    if (connections < 1) connections = 1;
    size_ = connections;
    {
      // The migration runs on a connection of its own, closed at the end of this block. Pool
      // connections come after it because Open prepares statements against tables that a fresh
      // database does not have yet.
      Connection c(conninfo_);
      Migrate(c);
    }
    for (int i = 0; i < connections; ++i) free_.push_back(Open());
  }

  // In use is the size less the free ones: 8 connections with 5 free give 3. One being reopened
  // counts as in use.
  PoolUse Pool() override {
    std::lock_guard lock(mu_);
    return {size_, size_ - static_cast<int>(free_.size())};
  }

  int SchemaVersion() override {
    return Retrying([&](Connection* c) -> int {
      Result r = c->Query("SELECT COALESCE(MAX(version), 0) FROM schema_version");
      return static_cast<int>(r.Int(0, 0));
    });
  }

  // Runs Once: a second run after a lost answer would meet its own row and report a failure for a
  // user who was in fact added.
  void AddUser(const std::string& id, const Device& d, std::int64_t now) override {
    return Once([&](Connection* c) -> void {
      c->Run(kAddUser, {id, d.appId, d.deviceModel, d.os, d.lang, Num(now)});
    });
  }

  // Runs Once because each run adds 1 to the user's update counter. Returns nullopt for an unknown
  // user, otherwise the diamonds of the grants offered now, at most kMaxGrantsOffered of them:
  // offers of 5 and 10 return 15.
  std::optional<std::int64_t> Update(const std::string& id, const ProgressReport& r,
                                     std::int64_t now, std::vector<GrantOffer>* offered) override {
    return Once([&](Connection* c) -> std::optional<std::int64_t> {
      Result res = c->Run(kUpdate, {Num(r.coins), Num(r.maxLevel), Num(r.focus), r.appVersion, r.deviceModel, r.os,
                                    r.lang, Num(now), id, Num(static_cast<std::int64_t>(kMaxGrantsOffered)),
                                    std::string(durableProgress_ ? "on" : "off")});
      // Column 0 holds the number of users updated and repeats on every row, so the first row is
      // enough.
      if (res.Rows() == 0 || res.Int(0, 0) == 0) return std::nullopt;
      std::int64_t sum = 0;
      std::vector<GrantOffer> grants;
      for (int i = 0; i < res.Rows(); ++i) {
        // The row that stands for no grants has a NULL id; without this skip it would become an
        // offer with id 0.
        if (PQgetisnull(res.get(), i, 1)) continue;
        grants.push_back({res.Int(i, 1), res.Int(i, 2), res.Text(i, 3), res.Text(i, 4), res.Int(i, 5)});
        sum += grants.back().diamonds;
      }
      // The caller may pass null when the sum is enough. For an unknown user the vector is left as
      // it was.
      if (offered) *offered = std::move(grants);
      return sum;
    });
  }

  // Can be retried: a second run finds the first run's grants claimed and leaves their time alone.
  // True means the user exists, even when there was nothing to claim.
  bool CoinsClaimed(const std::string& id, std::int64_t now) override {
    return Retrying([&](Connection* c) -> bool {
      if (c->Run(kExists, {id}).Rows() == 0) return false;
      c->Run(kClaim, {Num(now), id});
      return true;
    });
  }

  // Runs Once because the answer is the sum of what this run claimed: a second run after a lost
  // answer would find the grants claimed and return 0. Zero means a known user with nothing
  // claimed, nullopt an unknown one.
  std::optional<std::int64_t> ClaimGrants(const std::string& id, const std::vector<std::int64_t>& grants,
                                          std::int64_t now) override {
    return Once([&](Connection* c) -> std::optional<std::int64_t> {
      if (c->Run(kExists, {id}).Rows() == 0) return std::nullopt;
      // Builds a PostgreSQL array literal, so that any number of ids fits one parameter: ids 3 and
      // 7 become {3,7}. An empty list becomes {}, which matches no grant.
      std::string array = "{";
      for (std::size_t i = 0; i < grants.size(); ++i) {
        if (i) array += ',';
        array += Num(grants[i]);
      }
      array += "}";
      Result r = c->Run(kClaimGrants, {Num(now), id, array});
      std::int64_t claimed = 0;
      for (int i = 0; i < r.Rows(); ++i) claimed += r.Int(i, 0);
      return claimed;
    });
  }

  // Runs Once, since a second run would give the diamonds twice. Looking the user up first turns
  // an unknown id into false instead of a foreign key error.
  bool Grant(const std::string& id, std::int64_t diamonds, std::int64_t now) override {
    return Once([&](Connection* c) -> bool {
      if (c->Run(kExists, {id}).Rows() == 0) return false;
      c->Run(kGrant, {id, Num(diamonds), Num(now)});
      return true;
    });
  }

  std::optional<UserRecord> GetUser(const std::string& id) override {
    return Retrying([&](Connection* c) -> std::optional<UserRecord> {
      Result r = c->Run(kGetUser, {id});
      if (r.Rows() == 0) return std::nullopt;
      UserRecord u;
      // The column numbers follow the SELECT list of kGetUser; a column added in its middle shifts
      // the ones after it.
      u.id = r.Text(0, 0);
      u.appId = r.Text(0, 1);
      u.deviceModel = r.Text(0, 2);
      u.os = r.Text(0, 3);
      u.lang = r.Text(0, 4);
      u.appVersion = r.Text(0, 5);
      u.coins = r.Int(0, 6);
      u.maxLevel = r.Int(0, 7);
      u.registeredAt = r.Int(0, 8);
      u.updatedAt = r.Int(0, 9);
      u.updates = r.Int(0, 10);
      return u;
    });
  }

  std::int64_t PendingGrants(const std::string& id) override {
    return Retrying([&](Connection* c) -> std::int64_t {
      return c->Run(kPending, {id}).Int(0, 0);
    });
  }

  // Runs Once: votes have no unique key, so a second run would store a second vote.
  void AddPrefer(const std::string& appId, std::int64_t level, const std::string& userId,
                 const std::string& value, std::int64_t now) override {
    return Once([&](Connection* c) -> void {
      c->Run(kPrefer, {appId, Num(level), userId, value, Num(now)});
    });
  }

  // Handles its transaction itself instead of using InStep, because it must be able to roll back
  // without an error: the submission row has to come first to give the words an id, and is kept
  // only if at least one word was new.
  void AddSubmission(const Submission& s, std::int64_t now) override {
    return Once([&](Connection* c) -> void {
      c->Exec("BEGIN");
      try {
        Result r = c->Run(kSubmission,
                          {s.kind, s.appId, s.userId, s.lang, Num(s.levelOrdinal), s.text, Num(now)});
        std::string sid = r.Text(0, 0);
        int added = 0;
        // keys may be shorter than words. A word without a key is stored with NULL and picked up
        // later by FillWordKeys.
        for (std::size_t i = 0; i < s.words.size(); ++i)
          added += c->Run(kSubmissionWord, {sid, s.kind, s.lang, s.words[i], Num(now),
                                            i < s.keys.size() ? Param(s.keys[i]) : Param(), s.userId})
                       .Rows();
        // A list this install had sent already leaves nothing behind.
        c->Exec(added > 0 ? "COMMIT" : "ROLLBACK");
      } catch (...) {
        // On a broken connection the ROLLBACK would throw and hide the first error; there the
        // server drops the open transaction by itself.
        if (!c->Broken()) c->Exec("ROLLBACK");
        throw;
      }
    });
  }

  std::vector<WordCount> CountWords(const std::optional<std::string>& lang,
                                    std::optional<std::int64_t> since) override {
    return Retrying([&](Connection* c) -> std::vector<WordCount> {
      // An absent language or time goes out as NULL, which means no limit.
      Result r = c->Run(kCountWords, {lang, since ? Param(Num(*since)) : Param()});
      std::vector<WordCount> out;
      for (int i = 0; i < r.Rows(); ++i)
        out.push_back({r.Text(i, 0), r.Text(i, 1), r.Text(i, 2), r.Int(i, 3)});
      return out;
    });
  }

  std::vector<Submission> Submissions() override {
    return Retrying([&](Connection* c) -> std::vector<Submission> {
      Result r = c->Run(kSubmissions, {});
      std::vector<Submission> out;
      for (int i = 0; i < r.Rows(); ++i) {
        // The fields are filled in the order of the struct, text before level ordinal, hence
        // column 6 before column 5. The keys stay empty, as the statement does not read them.
        Submission s{r.Text(i, 1), r.Text(i, 2), r.Text(i, 3), r.Text(i, 4), r.Text(i, 6),
                     r.Int(i, 5), {}, {}};
        // One more query per submission, so 500 submissions take 501 round trips.
        Result w = c->Run(kSubmissionWords, {r.Text(i, 0)});
        for (int j = 0; j < w.Rows(); ++j) s.words.push_back(w.Text(j, 0));
        out.push_back(std::move(s));
      }
      return out;
    });
  }

  std::int64_t ContentVersion(const std::string& lang) override {
    return Retrying([&](Connection* c) -> std::int64_t {
      Result r = c->Run(kContentVersion, {lang});
      // A language with no stored version reads as 0.
      return r.Rows() ? r.Int(0, 0) : 0;
    });
  }

  // Overwrites whatever is stored, a higher version included. A second run writes the same value,
  // so it can be retried.
  void SetContentVersion(const std::string& lang, std::int64_t version) override {
    return Retrying([&](Connection* c) -> void {
      c->Run(kSetContentVersion, {lang, Num(version)});
    });
  }

  Stats GetStats(std::int64_t now) override {
    return Retrying([&](Connection* c) -> Stats {
      // The past 24 hours in seconds: with now at 1000000, users updated at 913600 or later count
      // as active.
      Result r = c->Run(kStats, {Num(now - 86400)});
      Stats s;
      for (int i = 0; i < r.Rows(); ++i) {
        LanguageStats l{r.Text(i, 0), r.Int(i, 1), r.Int(i, 2)};
        // Each user has exactly one language, so adding up the languages counts nobody twice.
        s.users += l.users;
        s.activeLastDay += l.activeLastDay;
        s.byLanguage.push_back(l);
      }
      return s;
    });
  }

  // Runs Once: after a lost answer a second run would find its own version stored and report
  // Older. The refusals return normally, so their transaction commits with nothing written.
  BackupSaved SaveBackup(const BackupRecord& b, std::int64_t now) override {
    return Once([&](Connection* c) {
      return InStep(c, [&] {
        Result install = c->Run(kLockInstall, {b.userId});
        BackupSaved out;
        if (install.Rows() == 0) return BackupSaved{BackupSaved::UnknownUser, 0, {}};
        out.moved = {install.Int(0, 0), install.Int(0, 1), install.Int(0, 2)};
        // With 2 moves counted, a backup that acknowledges 1 is refused and handed the moved
        // totals. This comes before the version check, so a backup that fails both is reported as
        // Moved.
        if (b.movesAcked < out.moved.count) {
          out.result = BackupSaved::Moved;
          return out;
        }
        // An equal version is refused too: with 7 stored, sending 7 gives Older and storedVersion
        // 7. The NULL test lets a first backup through whatever its version.
        if (!install.IsNull(0, 3) && install.Int(0, 3) >= b.version) {
          out.result = BackupSaved::Older;
          out.storedVersion = install.Int(0, 3);
          return out;
        }
        // The closing 4 marks the body as raw bytes, so it may contain any byte and needs no
        // escaping. It must follow the body if the parameters are ever reordered.
        c->Run(kSaveBackup, {b.userId, Num(b.version), b.checksum, b.body, b.summary, Num(b.balance),
                             Num(b.extraWords), Num(b.movesAcked), Num(now)},
               4);
        out.result = BackupSaved::Stored;
        return out;
      });
    });
  }

  std::optional<BackupRecord> GetBackup(const std::string& userId) override {
    return Retrying([&](Connection* c) -> std::optional<BackupRecord> {
      Result r = c->Run(kGetBackup, {userId});
      if (r.Rows() == 0) return std::nullopt;
      return BackupOf(userId, r, true);
    });
  }

  MovedTotals Moves(const std::string& userId) override {
    return Retrying([&](Connection* c) -> MovedTotals {
      Result r = c->Run(kMoves, {userId});
      // An install that nothing was moved away from has no row, which reads as zero totals.
      if (r.Rows() == 0) return {};
      return {r.Int(0, 0), r.Int(0, 1), r.Int(0, 2)};
    });
  }

  // Can be retried: a second run writes the same hash and times over the first. The checks run
  // under the install's row lock, and a refusal leaves any earlier code in place.
  CodeIssued IssueCode(const std::string& userId, const std::string& codeHash, std::int64_t now,
                       std::int64_t expiresAt) override {
    return Retrying([&](Connection* c) {
      return InStep(c, [&] {
        Result install = c->Run(kLockInstall, {userId});
        if (install.Rows() == 0) return CodeIssued{CodeIssued::UnknownUser, {}};
        if (install.IsNull(0, 3)) return CodeIssued{CodeIssued::NoBackup, {}};
        MovedTotals moved{install.Int(0, 0), install.Int(0, 1), install.Int(0, 2)};
        // Column 4 is the number of moves the stored backup acknowledges. While it lags behind the
        // count no code is issued, and the totals go back with the refusal.
        if (install.Int(0, 4) < moved.count) return CodeIssued{CodeIssued::Moved, moved};
        // Issuing a code also clears out old rows, those of other installs included, so no
        // separate cleaning job is needed for them.
        c->Run(kForgetCodes, {Num(now)});
        // Old transfers go in two stages: past kTransferCopySeconds the body is dropped, past
        // kTransferRecordSeconds the whole row.
        c->Run(kForgetCopies, {Num(now - kTransferCopySeconds)});
        c->Run(kForgetTransfers, {Num(now - kTransferRecordSeconds)});
        c->Run(kIssueCode, {userId, codeHash, Num(now), Num(expiresAt)});
        return CodeIssued{CodeIssued::Issued, {}};
      });
    });
  }

  // Takes no row locks and writes nothing, so the same code can be looked up again and redeemed
  // afterwards. The answer comes without the body.
  CodeLookup PeekCode(const std::string& codeHash, const std::string& targetId, std::int64_t now) override {
    return Retrying([&](Connection* c) {
      return Look(c, codeHash, targetId, now, false);
    });
  }

  // Can be retried although it writes: if the first run was committed, the second finds the code
  // gone and the transfer made for this target, and returns it without counting another move. If
  // it was not, the rollback left the code usable.
  CodeLookup Redeem(const std::string& codeHash, const std::string& targetId, std::int64_t now) override {
    return Retrying([&](Connection* c) {
      return InStep(c, [&] {
        CodeLookup out = Look(c, codeHash, targetId, now, true);
        // A transfer id already set means Look found an earlier redemption by the same install;
        // going on would count the move again.
        if (out.result != CodeLookup::Found || out.transferId != 0) return out;
        Result t = c->Run(kCopyBackup, {out.backup.userId, targetId, codeHash, Num(now)});
        // The backup was gone by the time of the copy; the default CodeLookup is returned and
        // nothing has been written.
        if (t.Rows() == 0) return CodeLookup{};
        Transfer copy = TransferOf(t);
        out.transferId = copy.id;
        // Look brought the backup without its body; the copy just written has it. The move below
        // is counted from this copy, so the totals match what was handed over.
        out.backup = std::move(copy.backup);
        // The hooks stand between the writes of one transaction: an exception from any of them
        // undoes the writes before it.
        StoreHook("redeem: transfer written");
        c->Run(kUseCode, {codeHash});
        StoreHook("redeem: code used");
        c->Run(kCountMove, {out.backup.userId, Num(out.backup.balance), Num(out.backup.extraWords)});
        StoreHook("redeem: move counted");
        return out;
      });
    });
  }

  std::optional<Transfer> GetTransfer(std::int64_t id) override {
    return Retrying([&](Connection* c) -> std::optional<Transfer> {
      Result r = c->Run(kTransferById, {Num(id)});
      if (r.Rows() == 0) return std::nullopt;
      return TransferOf(r);
    });
  }

  // Runs Once, as a second run would count one try twice. With a limit of 3 the first three tries
  // return true and the fourth false; refused tries are counted as well.
  bool CountTry(const std::string& key, std::int64_t now, std::int64_t window, std::int64_t limit) override {
    return Once([&](Connection* c) {
      // Removing run-out windows first is what lets a key start again at 1. With a window of 60
      // and a first try at 100, the row is still there at 159 and goes at 160.
      c->Run(kForgetTries, {Num(now - window)});
      Result r = c->Run(kCountTry, {key, Num(now)});
      return r.Int(0, 0) <= limit;
    });
  }

  // The callback gets language and word and runs while a connection is leased and a transaction is
  // open. It must not call back into this store: with a pool of one that would wait forever.
  std::int64_t FillWordKeys(
      const std::function<std::string(const std::string&, const std::string&)>& key) override {
    std::int64_t filled = 0;
    for (;;) {
      // Each batch commits by itself, so a failure keeps the earlier batches. A retried batch
      // selects afresh and sees just the rows still without a key.
      const std::int64_t batch = Retrying([&](Connection* c) -> std::int64_t {
        return InStep(c, [&]() -> std::int64_t {
          Result r = c->Run(kUnkeyedWords, {});
          for (int i = 0; i < r.Rows(); ++i) c->Run(kSetWordKey, {key(r.Text(i, 1), r.Text(i, 2)), r.Text(i, 0)});
          return r.Rows();
        });
      });
      // Ends when no row lacks a key. This is sure to come, because each row handled gets a
      // non-NULL key and drops out of the next select.
      if (batch == 0) return filled;
      filled += batch;
    }
  }

  std::vector<ReportedWord> ReportedWords(const std::optional<std::string>& lang) override {
    return Retrying([&](Connection* c) -> std::vector<ReportedWord> {
      Result r = c->Run(kReportedWords, {lang});
      std::vector<ReportedWord> out;
      for (int i = 0; i < r.Rows(); ++i)
        out.push_back({r.Text(i, 0), r.Text(i, 1), r.Text(i, 2), r.Text(i, 3), r.Int(i, 4), r.Int(i, 5),
                       r.Int(i, 6), r.Int(i, 7)});
      return out;
    });
  }

  std::vector<WordDecision> Decisions(const std::optional<std::string>& lang) override {
    return Retrying([&](Connection* c) -> std::vector<WordDecision> {
      Result r = c->Run(kDecisions, {lang});
      std::vector<WordDecision> out;
      for (int i = 0; i < r.Rows(); ++i)
        out.push_back({r.Int(i, 0), r.Text(i, 1), r.Text(i, 2), r.Text(i, 3), r.Text(i, 4), r.Text(i, 5),
                       r.Int(i, 6), r.Int(i, 7), r.Int(i, 8)});
      return out;
    });
  }

  // Stores all the decisions or none. Runs Once, since a second run would add every decision
  // again.
  void Decide(const std::vector<WordDecision>& decisions, std::int64_t now) override {
    Once([&](Connection* c) {
      return InStep(c, [&] {
        for (const auto& d : decisions) c->Run(kDecide, {d.kind, d.lang, d.key, d.written, d.decision, Num(now)});
        // InStep keeps the step's result in a variable, so a step cannot return void; this value
        // is not used.
        return decisions.size();
      });
    });
  }

  // Takes back the latest standing decision of each word, all or none: if one of three words has
  // none, the other two keep theirs and the answer is false.
  bool Undo(const std::vector<WordDecision>& words, std::int64_t now) override {
    // Not a StoreError, so Once lets it pass untouched, while InStep still rolls back on it.
    struct NothingUndone {};  // rolls the step back
    try {
      return Once([&](Connection* c) {
        return InStep(c, [&] {
          for (const auto& w : words)
            if (c->Run(kUndo, {Num(now), w.kind, w.lang, w.key}).Rows() == 0) throw NothingUndone{};
          return true;
        });
      });
    } catch (const NothingUndone&) {
      return false;
    }
  }

  // Marks the decisions published and thanks the reporters in one transaction, so neither is left
  // without the other. Returns the number of grants made, not of diamonds: two accepted words with
  // three new grants each give 6.
  std::int64_t RecordPublished(const std::string& lang, const std::vector<WordDecision>& decisions,
                               std::int64_t version, std::int64_t thanksDiamonds, std::int64_t now) override {
    return Once([&](Connection* c) {
      return InStep(c, [&] {
        std::int64_t granted = 0;
        for (const auto& d : decisions) {
          c->Run(kMarkPublished, {Num(version), Num(now), Num(d.id)});
          // Every decision passed in is marked, but thanks go just to accepted words of kind
          // extra, and with zero thanksDiamonds to none.
          if (d.kind != "extra" || d.decision != "accepted" || thanksDiamonds <= 0) continue;
          granted +=
              c->Run(kThankReporters, {Num(thanksDiamonds), Num(now), lang, d.key, d.written, Num(version)}).Rows();
        }
        return granted;
      });
    });
  }

 private:
  // Every connection of the pool comes from here, replacements included, because prepared
  // statements belong to a session and are lost with it.
  std::unique_ptr<Connection> Open() {
    auto c = std::make_unique<Connection>(conninfo_);
    c->PrepareAll();
    return c;
  }

  // How a broken connection is met. A connection that went stale while it waited in the pool
  // (the database restarted, an administrator ended it) is found so before anything is sent
  // and replaced (see Lease), so a restart fails no request. A connection that breaks while
  // `op` runs may have carried its statements out, the answer lost on the way back: `op` runs
  // once more on a new connection only when running it twice does what running it once does
  // (Retrying: reads, and writes of a value that a second run finds in place); every other
  // write runs Once and reports the break, saying it may have been carried out.
  template <class Op>
  std::invoke_result_t<Op&, Connection*> Retrying(Op&& op) {
    Lease c(*this);
    try {
      return op(c.get());
    } catch (const StoreError&) {
      // An error on a connection that still works came from the statement itself, such as a broken
      // constraint, and running it again would not help.
      if (!c.get()->Broken()) throw;
      c.Reopen();
      // Starts from the top, so op must not leave half a result outside itself. A second failure
      // goes to the caller.
      return op(c.get());
    }
  }
  template <class Op>
  std::invoke_result_t<Op&, Connection*> Once(Op&& op) {
    Lease c(*this);
    try {
      return op(c.get());
    } catch (const StoreError& e) {
      // Without a break the server's answer is known, so the error goes on unchanged, without the
      // note of doubt.
      if (!c.get()->Broken()) throw;
      throw StoreError(std::string(e.what()) +
                       " (the connection broke while the step ran: it may have been carried out)");
    }
  }

  // Borrows a connection for one operation; a connection that broke is replaced.
  class Lease {
   public:
    explicit Lease(PostgresStore& s) : store_(s) {
      std::unique_lock lock(s.mu_);
      // Waits without a time limit until another operation gives a connection back. An operation
      // must therefore not start a second one inside itself.
      s.cv_.wait(lock, [&] { return !s.free_.empty(); });
      conn_ = std::move(s.free_.back());
      s.free_.pop_back();
      // Reconnecting is slow and must not hold up the other threads; besides, Give locks the same
      // mutex and would deadlock on a held one.
      lock.unlock();
      if (conn_->Stale()) {
        try {
          conn_ = s.Open();
        } catch (...) {
          // The destructor does not run when the constructor throws. Without this the pool would
          // shrink by one at each failed reconnect; the stale connection goes back and the next
          // Lease tries again.
          Give();
          throw;
        }
      }
    }
    ~Lease() { Give(); }
    Connection* operator->() { return conn_.get(); }
    Connection* get() { return conn_.get(); }
    // If Open throws, the broken connection stays in place and returns to the pool, where the next
    // Lease finds it stale.
    void Reopen() { conn_ = store_.Open(); }

   private:
    void Give() {
      std::lock_guard lock(store_.mu_);
      // Goes to the end, where the next Lease takes from, so recently used connections are
      // preferred.
      store_.free_.push_back(std::move(conn_));
      store_.cv_.notify_one();
    }
    PostgresStore& store_;
    std::unique_ptr<Connection> conn_;
  };

  // Reads the columns in the order shared by kGetBackup and kBackupHead. withBody must be false
  // for the latter, whose body column is NULL.
  static BackupRecord BackupOf(const std::string& userId, const Result& r, bool withBody) {
    BackupRecord b;
    b.userId = userId;
    b.version = r.Int(0, 0);
    b.checksum = r.Text(0, 1);
    if (withBody) b.body = r.Bytes(0, 2);
    b.summary = r.Text(0, 3);
    b.balance = r.Int(0, 4);
    b.extraWords = r.Int(0, 5);
    b.movesAcked = r.Int(0, 6);
    b.updatedAt = r.Int(0, 7);
    return b;
  }

  static Transfer TransferOf(const Result& r) {
    Transfer t;
    t.id = r.Int(0, 0);
    t.sourceId = r.Text(0, 1);
    t.targetId = r.Text(0, 2);
    // The backup in a transfer belongs to the install it came from, not to the one that redeemed
    // it.
    t.backup.userId = t.sourceId;
    t.backup.version = r.Int(0, 3);
    t.backup.checksum = r.Text(0, 4);
    // The body is NULL once kForgetCopies has passed over the row; it then stays empty while the
    // rest is still filled in.
    if (!r.IsNull(0, 5)) t.backup.body = r.Bytes(0, 5);
    t.backup.summary = r.Text(0, 6);
    t.backup.balance = r.Int(0, 7);
    t.backup.extraWords = r.Int(0, 8);
    t.createdAt = r.Int(0, 9);
    return t;
  }

  // Runs `step` in one transaction on the leased connection; a throw rolls it back.
  template <typename Step>
  static std::invoke_result_t<Step> InStep(Connection* c, Step step) {
    c->Exec("BEGIN");
    try {
      // Any ordinary return from the step commits, refusals included; only an exception rolls
      // back.
      auto out = step();
      c->Exec("COMMIT");
      return out;
    } catch (...) {
      if (!c->Broken()) c->Exec("ROLLBACK");
      throw;
    }
  }

  // The lookup of Peek and Redeem; inside Redeem's step the code's row stays locked.
  static CodeLookup Look(Connection* c, const std::string& codeHash, const std::string& targetId, std::int64_t now,
                         bool forRedeem) {
    // The default answer serves for an unknown code, an expired one and a source without a backup
    // alike, so the caller cannot tell them apart.
    CodeLookup out;
    // Of two redemptions at once the second waits here. When the first commits, its code row is
    // gone and the lookup goes on to the transfers below.
    Result code = c->Run(forRedeem ? kCodeForUpdate : kCode, {codeHash});
    if (code.Rows() == 0) {
      // Redeemed already: by this install, it is fetched again while its copy is kept.
      Result t = c->Run(kTransferByCode, {codeHash});
      // Column 2 is the target and column 5 the body: another install, or a copy whose body was
      // dropped, gets the default answer.
      if (t.Rows() > 0 && t.Text(0, 2) == targetId && !t.IsNull(0, 5)) {
        Transfer done = TransferOf(t);
        out.result = CodeLookup::Found;
        out.transferId = done.id;
        out.backup = std::move(done.backup);
        // A peek leaves the body out here too, as it does for a code not redeemed yet.
        if (!forRedeem) out.backup.body.clear();
      }
      return out;
    }
    const std::string source = code.Text(0, 0);
    // The expiry second itself is too late: a code that expires at 1000 is refused at 1000 and
    // accepted at 999. kForgetCodes draws the same line.
    if (code.Int(0, 1) <= now) return out;
    if (source == targetId) {
      out.result = CodeLookup::OwnCode;
      return out;
    }
    // Both statements have the move count in column 0; a redemption also locks the source
    // install's row, so its backups wait until the step ends.
    Result install = c->Run(forRedeem ? kLockInstall : kMoves, {source});
    const std::int64_t moves = install.Rows() ? install.Int(0, 0) : 0;
    Result b = c->Run(kBackupHead, {source});
    if (b.Rows() == 0) return out;
    out.backup = BackupOf(source, b, false);
    // Returns a fresh CodeLookup rather than out, which by now carries the source's backup
    // details.
    if (out.backup.movesAcked < moves) return CodeLookup{};
    out.result = CodeLookup::Found;
    return out;
  }

  static void Migrate(Connection& c) {
    // Keeps the notice of CREATE TABLE IF NOT EXISTS on an existing table quiet. The setting ends
    // with this connection, which is not part of the pool.
    c.Exec("SET client_min_messages = warning");
    c.Exec("BEGIN");
    try {
      // Several processes may start at once: one migrates, the others wait and find it done.
      c.Exec("SELECT pg_advisory_xact_lock(7265316)");
      // Comes after the lock, since two processes creating the same table at once can collide even
      // with IF NOT EXISTS. The lock belongs to the transaction and is released when it ends,
      // either way.
      c.Exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
      Result r = c.Query("SELECT COALESCE(MAX(version), 0) FROM schema_version");
      int have = static_cast<int>(r.Int(0, 0));
      int count = static_cast<int>(std::size(kMigrations));
      // An older server must not run on a schema it does not know, so it refuses to start.
      if (have > count)
        throw StoreError("postgresql: the store has schema " + std::to_string(have) +
                         ", newer than this server (" + std::to_string(count) + ")");
      // At version 2 of 4 this runs kMigrations[2] and kMigrations[3] and records 3 and 4. All of
      // it is one transaction: if the last one fails, the earlier ones are undone too. An entry
      // already recorded is not run again, so a change to it would not reach that database.
      for (int v = have + 1; v <= count; ++v) {
        c.Exec(kMigrations[v - 1]);
        c.Exec("INSERT INTO schema_version (version) VALUES (" + std::to_string(v) + ")");
      }
      c.Exec("COMMIT");
    } catch (...) {
      if (!c.Broken()) c.Exec("ROLLBACK");
      throw;
    }
  }

  // Kept after construction because broken connections are reopened with it.
  std::string conninfo_;
  // Chosen per store and sent with each progress update. When false, a database crash can lose the
  // latest updates already answered; other writes keep the server's own setting.
  bool durableProgress_ = false;
  // Set once in the constructor; the pool neither grows nor shrinks afterwards.
  int size_ = 1;
  // Guards free_; cv_ is signalled whenever a connection returns to it.
  std::mutex mu_;
  std::condition_variable cv_;
  // Holds the connections not leased at the moment, some possibly broken, but none of them null.
  std::vector<std::unique_ptr<Connection>> free_;
};

}  // namespace

// Returns once the schema is up to date and every connection is open. An unreachable database, a
// failed migration or a newer schema throws a StoreError instead.
std::unique_ptr<Store> OpenPostgresStore(const std::string& conninfo, int connections, bool durableProgress) {
  return std::make_unique<PostgresStore>(conninfo, connections, durableProgress);
}

}  // namespace wfs
