// The SQLite store: one file in WAL mode, one connection behind a mutex (SQLite writes one
// transaction at a time anyway), prepared statements with bound parameters.
#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <tuple>
#include <map>
#include <mutex>

#include "tools/server/store.h"

namespace wfs {
namespace {

// Numbered migrations; a store records the last one it ran in schema_version.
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
         id INTEGER PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users(id),
         diamonds BIGINT NOT NULL, created_at BIGINT NOT NULL,
         given_at BIGINT, claimed_at BIGINT);
       CREATE INDEX grants_open ON grants(user_id) WHERE claimed_at IS NULL;
       CREATE TABLE prefers (
         id INTEGER PRIMARY KEY, app_id TEXT NOT NULL, level_ordinal BIGINT NOT NULL,
         user_id TEXT NOT NULL, value TEXT NOT NULL, created_at BIGINT NOT NULL);
       CREATE TABLE submissions (
         id INTEGER PRIMARY KEY, kind TEXT NOT NULL, app_id TEXT NOT NULL,
         user_id TEXT NOT NULL, lang TEXT NOT NULL, level_ordinal BIGINT NOT NULL,
         text TEXT NOT NULL, created_at BIGINT NOT NULL);
       CREATE TABLE submission_words (
         submission_id BIGINT NOT NULL REFERENCES submissions(id), kind TEXT NOT NULL,
         lang TEXT NOT NULL, word TEXT NOT NULL, created_at BIGINT NOT NULL);
       CREATE INDEX submission_words_lang ON submission_words(lang, created_at);
       CREATE TABLE content_versions (lang TEXT PRIMARY KEY, version BIGINT NOT NULL);)",
    // 2: journeys' backups, transfer codes, transfers, the totals moved away, tries counted
    R"(CREATE TABLE backups (
         user_id TEXT PRIMARY KEY REFERENCES users(id), version BIGINT NOT NULL,
         checksum TEXT NOT NULL, body BLOB NOT NULL, summary TEXT NOT NULL,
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
         id INTEGER PRIMARY KEY, source_id TEXT NOT NULL REFERENCES users(id),
         target_id TEXT NOT NULL REFERENCES users(id), code_hash TEXT NOT NULL UNIQUE,
         version BIGINT NOT NULL, checksum TEXT NOT NULL, body BLOB, summary TEXT NOT NULL,
         balance BIGINT NOT NULL, extra_words BIGINT NOT NULL, created_at BIGINT NOT NULL);
       CREATE INDEX transfers_created ON transfers(created_at);
       CREATE TABLE tries (key TEXT PRIMARY KEY, window_start BIGINT NOT NULL, count BIGINT NOT NULL);
       CREATE INDEX tries_window ON tries(window_start);)",
    // 3: the review of reported words: each report's key, the operator's decisions, and the
    // thank-you grants for words that made it into the content
    R"(ALTER TABLE submission_words ADD COLUMN word_key TEXT;
       CREATE INDEX submission_words_key ON submission_words(kind, lang, word_key);
       CREATE TABLE word_decisions (
         id INTEGER PRIMARY KEY, kind TEXT NOT NULL, lang TEXT NOT NULL, word_key TEXT NOT NULL,
         written TEXT NOT NULL, decision TEXT NOT NULL, decided_at BIGINT NOT NULL,
         undone_at BIGINT, published_version BIGINT, published_at BIGINT);
       CREATE INDEX word_decisions_word ON word_decisions(kind, lang, word_key, id);
       ALTER TABLE grants ADD COLUMN thanks_lang TEXT;
       ALTER TABLE grants ADD COLUMN thanks_key TEXT;
       ALTER TABLE grants ADD COLUMN thanks_word TEXT;
       ALTER TABLE grants ADD COLUMN thanks_version BIGINT;
       CREATE UNIQUE INDEX grants_thanks ON grants(user_id, thanks_lang, thanks_key)
         WHERE thanks_key IS NOT NULL;)",
    // 4: one report per install, kind, language and word: a list sent again (a retry after a
    // lost answer or a failed later batch) counts once. The reports kept twice go.
    R"(ALTER TABLE submission_words ADD COLUMN user_id TEXT NOT NULL DEFAULT '';
       UPDATE submission_words SET user_id =
         (SELECT s.user_id FROM submissions s WHERE s.id = submission_words.submission_id);
       DELETE FROM submission_words WHERE user_id <> '' AND rowid NOT IN
         (SELECT MIN(rowid) FROM submission_words WHERE user_id <> '' GROUP BY user_id, kind, lang, word);
       CREATE UNIQUE INDEX submission_words_once ON submission_words(user_id, kind, lang, word)
         WHERE user_id <> '';)",
};

// Owns one prepared statement, and turns failures of preparing and stepping into StoreError. Bind
// calls return the statement itself so they can be chained. Parameter numbers start at 1 and
// column numbers at 0, as in SQLite itself. It can't be copied, since two owners would finalize
// the same handle twice.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK)
      throw StoreError(std::string("sqlite: ") + sqlite3_errmsg(db) + " in: " + sql);
  }
  ~Statement() { sqlite3_finalize(st_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // SQLITE_TRANSIENT makes SQLite take its own copy, so a temporary may be passed and the cached
  // statement never points at a string that has gone. The length is passed too, so text is not cut
  // at a zero byte.
  Statement& Bind(int i, const std::string& v) {
    sqlite3_bind_text(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // Same copying rule as for text, but the value is stored as a BLOB and gets no text encoding. An
  // empty string goes in as a zero-length blob, not as NULL, which matters to Look: there a NULL
  // body means the copy has been dropped.
  Statement& BindBlob(int i, const std::string& v) {
    sqlite3_bind_blob(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(int i, std::int64_t v) {
    sqlite3_bind_int64(st_, i, v);
    return *this;
  }
  // True while there is a row.
  bool Step() {
    // A statement yields a row, ends, or fails. Anything but the first two, such as a broken
    // constraint or a lock still held after the busy timeout, becomes an exception, and an open
    // Transaction then rolls back as the stack unwinds.
    int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw StoreError(std::string("sqlite: ") + sqlite3_errmsg(db_));
  }
  // Steps to the end and drops any rows, for writes whose result is not read. The statement has
  // completed when this returns, so sqlite3_changes can be asked straight afterwards.
  void Run() {
    while (Step()) {
    }
  }
  std::int64_t Int(int col) { return sqlite3_column_int64(st_, col); }
  std::string Blob(int col) {
    // The pointer is fetched before the size, the order SQLite asks for. It is null for a NULL
    // column and also for a zero-length blob; both come back as an empty string, so a caller that
    // must tell them apart uses IsNull.
    const auto* p = static_cast<const char*>(sqlite3_column_blob(st_, col));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st_, col))) : std::string();
  }
  std::string Text(int col) {
    const auto* p = sqlite3_column_text(st_, col);
    return p ? std::string(reinterpret_cast<const char*>(p),
                           static_cast<std::size_t>(sqlite3_column_bytes(st_, col)))
             : std::string();
  }
  bool IsNull(int col) { return sqlite3_column_type(st_, col) == SQLITE_NULL; }
  void Reset() {
    // sqlite3_reset keeps the bound values, so they are cleared separately. Queries with optional
    // filters depend on it: a parameter left unbound must read as NULL, not as the value of an
    // earlier call.
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* st_ = nullptr;
};

// Public methods take mu_ before they touch db_, except BackupTo, which opens its own connections.
// The private helpers take no lock and expect the caller to hold it. The mutex is not recursive,
// so a public method must not call another one that locks. Methods that check and then write, or
// write several rows, mostly do so inside a Transaction declared after the lock, so a rollback
// finishes before the lock is released.
class SqliteStore final : public Store {
 public:
  explicit SqliteStore(const std::string& path) : path_(path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
      // SQLite usually hands back a handle even when opening fails, and it holds the error text.
      // The text is copied before the close, which frees it. The handle is null only when there
      // was no memory for it, and closing null does nothing.
      std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw StoreError("sqlite: cannot open " + path + ": " + why);
    }
    // Set first, so that the statements below, and later ones, wait up to 5 seconds for another
    // process's lock instead of failing at once.
    sqlite3_busy_timeout(db_, 5000);
    Exec("PRAGMA journal_mode=WAL");
    // In WAL mode this setting skips the sync at each commit. A power cut may lose the latest
    // commits but does not corrupt the file.
    Exec("PRAGMA synchronous=NORMAL");
    Exec("PRAGMA foreign_keys=ON");
    Migrate();
  }
  ~SqliteStore() override {
    // The statements must be finalized before the close: sqlite3_close refuses with SQLITE_BUSY
    // while any is left, and the map's own destructor would run only after this body.
    statements_.clear();
    sqlite3_close(db_);
  }

  int SchemaVersion() override {
    std::lock_guard lock(mu_);
    return ReadVersion();
  }

  // The id is the primary key, so adding one that exists throws StoreError. Coins, level and
  // update time start at the schema's default of 0 until the first Update.
  void AddUser(const std::string& id, const Device& d, std::int64_t now) override {
    std::lock_guard lock(mu_);
    Use("INSERT INTO users (id, app_id, device_model, os, lang, registered_at) "
        "VALUES (?, ?, ?, ?, ?, ?)")
        .Bind(1, id).Bind(2, d.appId).Bind(3, d.deviceModel).Bind(4, d.os).Bind(5, d.lang)
        .Bind(6, now).Run();
  }

  // Saves the progress report and returns the diamonds on offer, or nullopt for an unknown user.
  // An offer does not use a grant up: with open grants of 5 and 10 it returns 15 on this call and
  // on later ones, until CoinsClaimed or ClaimGrants closes them. The sum covers only the grants
  // offered here, at most kMaxGrantsOffered, oldest first.
  std::optional<std::int64_t> Update(const std::string& id, const ProgressReport& r,
                                     std::int64_t now, std::vector<GrantOffer>* offered) override {
    std::lock_guard lock(mu_);
    Transaction tx(*this);
    Use("UPDATE users SET coins = ?, max_level = ?, focus = ?, app_version = ?, "
        "device_model = ?, os = ?, lang = ?, updated_at = ?, updates = updates + 1 WHERE id = ?")
        .Bind(1, r.coins).Bind(2, r.maxLevel).Bind(3, std::int64_t{r.focus}).Bind(4, r.appVersion)
        .Bind(5, r.deviceModel).Bind(6, r.os).Bind(7, r.lang).Bind(8, now).Bind(9, id).Run();
    // sqlite3_changes speaks of the last completed write, so it is read before any other. No row
    // matched means no such user, and leaving here rolls the empty transaction back.
    if (sqlite3_changes(db_) == 0) return std::nullopt;
    auto& open = Use("SELECT id, diamonds, COALESCE(thanks_word, ''), COALESCE(thanks_lang, ''), "
                     "COALESCE(thanks_version, 0) FROM grants WHERE user_id = ? AND claimed_at IS NULL "
                     "ORDER BY id LIMIT ?");
    open.Bind(1, id).Bind(2, static_cast<std::int64_t>(kMaxGrantsOffered));
    std::vector<GrantOffer> grants;
    while (open.Step()) grants.push_back({open.Int(0), open.Int(1), open.Text(2), open.Text(3), open.Int(4)});
    // The rows were gathered first, so this read is closed before the loop below updates the same
    // table.
    open.Reset();
    std::int64_t sum = 0;
    for (const auto& g : grants) {
      sum += g.diamonds;
      // Only the first offer sets given_at; repeats keep the original time. A non-NULL given_at is
      // also what lets CoinsClaimed close the grant.
      Use("UPDATE grants SET given_at = ? WHERE id = ? AND given_at IS NULL").Bind(1, now).Bind(2, g.id).Run();
    }
    tx.Commit();
    // Filled only after the commit, so the caller never gets offers whose marks were rolled back.
    // The pointer may be null when only the sum is wanted.
    if (offered) *offered = std::move(grants);
    return sum;
  }

  // Claims whatever has been offered, without naming grants. One created since the last Update
  // still has no given_at, so it stays open and is offered next time. The result says whether the
  // user exists, not whether anything was claimed.
  bool CoinsClaimed(const std::string& id, std::int64_t now) override {
    std::lock_guard lock(mu_);
    if (!Exists(id)) return false;
    Use("UPDATE grants SET claimed_at = ? WHERE user_id = ? AND given_at IS NOT NULL AND "
        "claimed_at IS NULL")
        .Bind(1, now).Bind(2, id).Run();
    return true;
  }

  // Claims the named grants and returns the diamonds they held. Ids that are unknown, belong to
  // another user or are already claimed add nothing, so a retry is harmless: {7, 7} with 5
  // diamonds on grant 7 returns 5, and the same call again returns 0. An unknown user gives
  // nullopt instead of 0.
  std::optional<std::int64_t> ClaimGrants(const std::string& id, const std::vector<std::int64_t>& grants,
                                          std::int64_t now) override {
    std::lock_guard lock(mu_);
    if (!Exists(id)) return std::nullopt;
    Transaction tx(*this);
    std::int64_t claimed = 0;
    for (std::int64_t g : grants) {
      // The check and the claim are one statement, and RETURNING yields a row only when this call
      // did the claiming. That is what keeps a grant from being counted twice.
      auto& st = Use("UPDATE grants SET claimed_at = ? WHERE id = ? AND user_id = ? AND claimed_at IS NULL "
                     "RETURNING diamonds");
      st.Bind(1, now).Bind(2, g).Bind(3, id);
      while (st.Step()) claimed += st.Int(0);
      st.Reset();
    }
    tx.Commit();
    return claimed;
  }

  bool Grant(const std::string& id, std::int64_t diamonds, std::int64_t now) override {
    std::lock_guard lock(mu_);
    // Checked beforehand so that an unknown user gives false; the foreign key on grants would
    // otherwise turn the insert into an exception.
    if (!Exists(id)) return false;
    Use("INSERT INTO grants (user_id, diamonds, created_at) VALUES (?, ?, ?)")
        .Bind(1, id).Bind(2, diamonds).Bind(3, now).Run();
    return true;
  }

  std::optional<UserRecord> GetUser(const std::string& id) override {
    std::lock_guard lock(mu_);
    auto& st = Use("SELECT id, app_id, device_model, os, lang, app_version, coins, max_level, "
                   "registered_at, updated_at, updates FROM users WHERE id = ?");
    st.Bind(1, id);
    std::optional<UserRecord> out;
    if (st.Step()) {
      UserRecord u;
      u.id = st.Text(0);
      u.appId = st.Text(1);
      u.deviceModel = st.Text(2);
      u.os = st.Text(3);
      u.lang = st.Text(4);
      u.appVersion = st.Text(5);
      u.coins = st.Int(6);
      u.maxLevel = st.Int(7);
      u.registeredAt = st.Int(8);
      u.updatedAt = st.Int(9);
      u.updates = st.Int(10);
      out = u;
    }
    st.Reset();
    return out;
  }

  // Sums all unclaimed grants, offered or not and without the limit Update applies, so it can
  // exceed what Update returns. SUM over no rows is NULL, which COALESCE turns into 0; an unknown
  // user therefore also gives 0.
  std::int64_t PendingGrants(const std::string& id) override {
    std::lock_guard lock(mu_);
    auto& st = Use("SELECT COALESCE(SUM(diamonds), 0) FROM grants WHERE user_id = ? AND "
                   "claimed_at IS NULL");
    st.Bind(1, id);
    std::int64_t v = st.Step() ? st.Int(0) : 0;
    st.Reset();
    return v;
  }

  void AddPrefer(const std::string& appId, std::int64_t level, const std::string& userId,
                 const std::string& value, std::int64_t now) override {
    std::lock_guard lock(mu_);
    Use("INSERT INTO prefers (app_id, level_ordinal, user_id, value, created_at) "
        "VALUES (?, ?, ?, ?, ?)")
        .Bind(1, appId).Bind(2, level).Bind(3, userId).Bind(4, value).Bind(5, now).Run();
  }

  void AddSubmission(const Submission& s, std::int64_t now) override {
    std::lock_guard lock(mu_);
    Transaction tx(*this);
    Use("INSERT INTO submissions (kind, app_id, user_id, lang, level_ordinal, text, created_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, s.kind).Bind(2, s.appId).Bind(3, s.userId).Bind(4, s.lang)
        .Bind(5, s.levelOrdinal).Bind(6, s.text).Bind(7, now).Run();
    // Read before the words go in, since each inserted word row changes the connection's last
    // rowid.
    std::int64_t sid = sqlite3_last_insert_rowid(db_);
    int added = 0;
    for (std::size_t i = 0; i < s.words.size(); ++i) {
      // The unique index covers only rows with a user_id. A word this install has already sent for
      // the same kind and language is skipped, while reports with an empty user_id are stored
      // every time.
      auto& st = Use("INSERT INTO submission_words (submission_id, kind, lang, word, created_at, word_key, user_id) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING");
      st.Bind(1, sid).Bind(2, s.kind).Bind(3, s.lang).Bind(4, s.words[i]).Bind(5, now).Bind(7, s.userId);
      if (i < s.keys.size()) st.Bind(6, s.keys[i]);  // else NULL: filled in by the review
      st.Run();
      // A skipped word counts as 0 changes. If a list holds three words and two were sent before,
      // added ends at 1 and the submission is kept with just the new word.
      added += sqlite3_changes(db_);
    }
    // A list this install had sent already leaves nothing behind.
    if (added > 0) tx.Commit();
  }

  std::vector<WordCount> CountWords(const std::optional<std::string>& lang,
                                    std::optional<std::int64_t> since) override {
    std::lock_guard lock(mu_);
    // Each numbered parameter is used twice but bound once. Left unbound it is NULL, which makes
    // its condition true for every row, so one statement serves all four combinations of the
    // filters.
    auto& st = Use("SELECT kind, lang, word, COUNT(*) AS n FROM submission_words "
                   "WHERE (?1 IS NULL OR lang = ?1) AND (?2 IS NULL OR created_at >= ?2) "
                   "GROUP BY kind, lang, word ORDER BY n DESC, kind, lang, word");
    if (lang) st.Bind(1, *lang);
    if (since) st.Bind(2, *since);
    std::vector<WordCount> out;
    while (st.Step()) out.push_back({st.Text(0), st.Text(1), st.Text(2), st.Int(3)});
    st.Reset();
    return out;
  }

  // Reads the submissions first and then the words of each, so the outer read is finished before
  // the inner one starts. Words dropped as repeats in AddSubmission are not in the lists, and keys
  // are left empty.
  std::vector<Submission> Submissions() override {
    std::lock_guard lock(mu_);
    auto& st = Use("SELECT id, kind, app_id, user_id, lang, level_ordinal, text FROM submissions "
                   "ORDER BY id");
    std::vector<Submission> out;
    std::vector<std::int64_t> ids;
    while (st.Step()) {
      ids.push_back(st.Int(0));
      // Filled by position: the text (column 6) comes before the level (column 5) in the struct,
      // unlike in the query.
      out.push_back({st.Text(1), st.Text(2), st.Text(3), st.Text(4), st.Text(6), st.Int(5), {}, {}});
    }
    st.Reset();
    for (std::size_t i = 0; i < ids.size(); ++i) {
      auto& w = Use("SELECT word FROM submission_words WHERE submission_id = ? ORDER BY rowid");
      w.Bind(1, ids[i]);
      while (w.Step()) out[i].words.push_back(w.Text(0));
      w.Reset();
    }
    return out;
  }

  // A language with no stored version reads as 0.
  std::int64_t ContentVersion(const std::string& lang) override {
    std::lock_guard lock(mu_);
    auto& st = Use("SELECT version FROM content_versions WHERE lang = ?");
    st.Bind(1, lang);
    std::int64_t v = st.Step() ? st.Int(0) : 0;
    st.Reset();
    return v;
  }

  void SetContentVersion(const std::string& lang, std::int64_t version) override {
    std::lock_guard lock(mu_);
    Use("INSERT INTO content_versions (lang, version) VALUES (?, ?) "
        "ON CONFLICT(lang) DO UPDATE SET version = excluded.version")
        .Bind(1, lang).Bind(2, version).Run();
  }

  // The query groups users by language and the totals are added up from those groups, so they
  // agree with the list. Times are in seconds: a user is active when the last Update is at most
  // 86400 seconds old. One who has never sent an update has updated_at 0.
  Stats GetStats(std::int64_t now) override {
    std::lock_guard lock(mu_);
    Stats s;
    auto& st = Use("SELECT lang, COUNT(*), SUM(CASE WHEN updated_at >= ? THEN 1 ELSE 0 END) "
                   "FROM users GROUP BY lang ORDER BY lang");
    st.Bind(1, now - 86400);
    while (st.Step()) {
      LanguageStats l{st.Text(0), st.Int(1), st.Int(2)};
      s.users += l.users;
      s.activeLastDay += l.activeLastDay;
      s.byLanguage.push_back(l);
    }
    st.Reset();
    return s;
  }

  // Works in batches of up to 1000 rows, each committed by itself, so a failure loses only the
  // current batch and the next call carries on from there. With 2500 rows it writes 1000, 1000 and
  // 500, then finds none and returns 2500. The callback runs with the lock held and must not call
  // back into the store.
  std::int64_t FillWordKeys(
      const std::function<std::string(const std::string&, const std::string&)>& key) override {
    std::lock_guard lock(mu_);
    std::int64_t filled = 0;
    for (;;) {
      std::vector<std::tuple<std::int64_t, std::string, std::string>> rows;
      auto& st = Use("SELECT rowid, lang, word FROM submission_words WHERE word_key IS NULL LIMIT 1000");
      while (st.Step()) rows.emplace_back(st.Int(0), st.Text(1), st.Text(2));
      st.Reset();
      // The loop ends because each row of a batch gets a key that is not NULL, even if the
      // callback returns an empty string, and so drops out of the next query.
      if (rows.empty()) return filled;
      Transaction tx(*this);
      for (const auto& [rowid, lang, word] : rows)
        Use("UPDATE submission_words SET word_key = ? WHERE rowid = ?").Bind(1, key(lang, word)).Bind(2, rowid).Run();
      tx.Commit();
      filled += static_cast<std::int64_t>(rows.size());
    }
  }

  // Groups reports by word_key, so different spellings with one key are one entry, shown with the
  // spelling that sorts first. Rows still without a key are left out; FillWordKeys has to run
  // first for them to appear.
  std::vector<ReportedWord> ReportedWords(const std::optional<std::string>& lang) override {
    std::lock_guard lock(mu_);
    // The first count is of senders, the second of reports. Reports without a user can't be told
    // apart, so each counts as a sender: one user with two spellings plus two such reports gives 1
    // + 2 = 3 senders and 4 reports.
    auto& st = Use(
        "SELECT w.kind, w.lang, w.word_key, MIN(w.word), "
        "COUNT(DISTINCT CASE WHEN s.user_id <> '' THEN s.user_id END) + "
        "SUM(CASE WHEN s.user_id = '' THEN 1 ELSE 0 END), COUNT(*), MIN(w.created_at), MAX(w.created_at) "
        "FROM submission_words w JOIN submissions s ON s.id = w.submission_id "
        "WHERE (?1 IS NULL OR w.lang = ?1) AND w.word_key IS NOT NULL "
        "GROUP BY w.kind, w.lang, w.word_key ORDER BY w.kind, w.lang, w.word_key");
    if (lang) st.Bind(1, *lang);
    std::vector<ReportedWord> out;
    while (st.Step())
      out.push_back({st.Text(0), st.Text(1), st.Text(2), st.Text(3), st.Int(4), st.Int(5), st.Int(6), st.Int(7)});
    st.Reset();
    return out;
  }

  // Returns the decision in force for each word: the highest id among those not undone. Older ones
  // stay in the table but are hidden. Decisions not yet published have 0 as version and time.
  std::vector<WordDecision> Decisions(const std::optional<std::string>& lang) override {
    std::lock_guard lock(mu_);
    auto& st = Use(
        "SELECT d.id, d.kind, d.lang, d.word_key, d.written, d.decision, d.decided_at, "
        "COALESCE(d.published_version, 0), COALESCE(d.published_at, 0) FROM word_decisions d "
        "WHERE d.undone_at IS NULL AND (?1 IS NULL OR d.lang = ?1) AND d.id = (SELECT MAX(e.id) "
        "FROM word_decisions e WHERE e.kind = d.kind AND e.lang = d.lang AND e.word_key = d.word_key "
        "AND e.undone_at IS NULL) ORDER BY d.kind, d.lang, d.word_key");
    if (lang) st.Bind(1, *lang);
    std::vector<WordDecision> out;
    while (st.Step())
      out.push_back({st.Int(0), st.Text(1), st.Text(2), st.Text(3), st.Text(4), st.Text(5), st.Int(6), st.Int(7),
                     st.Int(8)});
    st.Reset();
    return out;
  }

  // Adds rows and never changes old ones; a later decision on the same word wins by its higher id.
  // That history is what Undo falls back on. The list is stored whole or not at all.
  void Decide(const std::vector<WordDecision>& decisions, std::int64_t now) override {
    std::lock_guard lock(mu_);
    Transaction tx(*this);
    for (const auto& d : decisions)
      Use("INSERT INTO word_decisions (kind, lang, word_key, written, decision, decided_at) "
          "VALUES (?, ?, ?, ?, ?, ?)")
          .Bind(1, d.kind).Bind(2, d.lang).Bind(3, d.key).Bind(4, d.written).Bind(5, d.decision).Bind(6, now)
          .Run();
    tx.Commit();
  }

  // Undoes the newest standing decision of each word, which puts the one before it back in force.
  // With id 4 accepted and id 9 rejected, one call marks 9 and Decisions then shows 4. If any word
  // has nothing to undo, none of the list is undone.
  bool Undo(const std::vector<WordDecision>& words, std::int64_t now) override {
    std::lock_guard lock(mu_);
    Transaction tx(*this);
    for (const auto& w : words) {
      Use("UPDATE word_decisions SET undone_at = ? WHERE id = (SELECT MAX(id) FROM word_decisions "
          "WHERE kind = ? AND lang = ? AND word_key = ? AND undone_at IS NULL)")
          .Bind(1, now).Bind(2, w.kind).Bind(3, w.lang).Bind(4, w.key).Run();
      if (sqlite3_changes(db_) == 0) return false;  // rolled back
    }
    tx.Commit();
    return true;
  }

  // Marks decisions as published and thanks the players who reported accepted extra words. The
  // marks and the grants commit together. Returns the number of grants made, not the diamonds.
  std::int64_t RecordPublished(const std::string& lang, const std::vector<WordDecision>& decisions,
                               std::int64_t version, std::int64_t thanksDiamonds, std::int64_t now) override {
    std::lock_guard lock(mu_);
    Transaction tx(*this);
    std::int64_t granted = 0;
    for (const auto& d : decisions) {
      // The first publication stays on record; publishing again leaves the version and time alone.
      Use("UPDATE word_decisions SET published_version = ?, published_at = ? WHERE id = ? AND "
          "published_version IS NULL")
          .Bind(1, version).Bind(2, now).Bind(3, d.id).Run();
      if (d.kind != "extra" || d.decision != "accepted" || thanksDiamonds <= 0) continue;
      // Every registered player who sent the word, once (the unique index drops a second).
      Use("INSERT INTO grants (user_id, diamonds, created_at, thanks_lang, thanks_key, thanks_word, "
          "thanks_version) SELECT DISTINCT s.user_id, ?, ?, ?, ?, ?, ? FROM submission_words w "
          "JOIN submissions s ON s.id = w.submission_id JOIN users u ON u.id = s.user_id "
          "WHERE w.kind = 'extra' AND w.lang = ? AND w.word_key = ? ON CONFLICT DO NOTHING")
          .Bind(1, thanksDiamonds).Bind(2, now).Bind(3, lang).Bind(4, d.key).Bind(5, d.written).Bind(6, version)
          .Bind(7, lang).Bind(8, d.key).Run();
      granted += sqlite3_changes(db_);
    }
    tx.Commit();
    return granted;
  }

  void BackupTo(const std::string& target) override {
    // A connection of its own, read-only: the copy reads one snapshot of the file (WAL lets the
    // server write meanwhile) and the server's connection is not held up.
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    // The copy is built beside the target and renamed at the end, so a failed backup leaves an
    // earlier one untouched, and the rename stays within one directory.
    const std::string tmp = target + ".tmp";
    std::remove(tmp.c_str());
    // Cleans up from any stage and then throws, so control does not come back to the line that
    // called it. Closing a null handle does nothing, which is why the handles are set to null once
    // closed. The message arrives as a string of its own, copied before the close frees SQLite's
    // text.
    auto fail = [&](const std::string& why) {
      sqlite3_close(src);
      sqlite3_close(dst);
      std::remove(tmp.c_str());
      throw StoreError("sqlite: backup to " + target + ": " + why);
    };
    if (sqlite3_open_v2(path_.c_str(), &src, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
      fail(src ? sqlite3_errmsg(src) : "out of memory");
    if (sqlite3_open_v2(tmp.c_str(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
      fail(dst ? sqlite3_errmsg(dst) : "out of memory");
    sqlite3_busy_timeout(src, 5000);
    sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
    // sqlite3_backup_init leaves its error on the destination connection.
    if (!b) fail(sqlite3_errmsg(dst));
    // -1 copies all pages in one step. The backup must be finished before dst is closed, since
    // SQLite won't close a connection with a backup still open on it.
    int rc = sqlite3_backup_step(b, -1);
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) fail(sqlite3_errstr(rc));
    if (sqlite3_close(dst) != SQLITE_OK) fail("cannot close the copy");
    dst = nullptr;
    sqlite3_close(src);
    src = nullptr;
    if (std::rename(tmp.c_str(), target.c_str()) != 0) fail("cannot rename the copy into place");
  }

  // Stores the backup unless the user is unknown, the install has not yet taken account of all
  // moves, or the stored version is as new. The refusals are checked in that order and write
  // nothing. Each user has one backup row, which a newer one replaces.
  BackupSaved SaveBackup(const BackupRecord& b, std::int64_t now) override {
    std::lock_guard lock(mu_);
    Transaction tx(*this);
    BackupSaved out;
    if (!Exists(b.userId)) return {BackupSaved::UnknownUser, 0, {}};
    out.moved = ReadMoved(b.userId);
    // After a move, the install must acknowledge it before its backups are accepted; otherwise a
    // state from before the move would come back. With a moved count of 2, a backup that
    // acknowledges 1 is refused, and the totals go back in out.moved so the install can catch up.
    if (b.movesAcked < out.moved.count) {
      out.result = BackupSaved::Moved;
      return out;
    }
    auto& st = Use("SELECT version FROM backups WHERE user_id = ?");
    st.Bind(1, b.userId);
    // An equal version also counts as older: with 7 stored, 7 is refused and 8 is kept. The stored
    // version is returned to the caller.
    if (st.Step() && st.Int(0) >= b.version) {
      out.result = BackupSaved::Older;
      out.storedVersion = st.Int(0);
      st.Reset();
      return out;
    }
    st.Reset();
    Use("INSERT INTO backups (user_id, version, checksum, body, summary, balance, extra_words, moves_acked, "
        "updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(user_id) DO UPDATE SET "
        "version = excluded.version, checksum = excluded.checksum, body = excluded.body, "
        "summary = excluded.summary, balance = excluded.balance, extra_words = excluded.extra_words, "
        "moves_acked = excluded.moves_acked, updated_at = excluded.updated_at")
        .Bind(1, b.userId).Bind(2, b.version).Bind(3, b.checksum).BindBlob(4, b.body).Bind(5, b.summary)
        .Bind(6, b.balance).Bind(7, b.extraWords).Bind(8, b.movesAcked).Bind(9, now).Run();
    tx.Commit();
    out.result = BackupSaved::Stored;
    return out;
  }

  std::optional<BackupRecord> GetBackup(const std::string& userId) override {
    std::lock_guard lock(mu_);
    return ReadBackup(userId, true);
  }

  MovedTotals Moves(const std::string& userId) override {
    std::lock_guard lock(mu_);
    return ReadMoved(userId);
  }

  // A code is given only for a backup that could be redeemed now: it exists and acknowledges all
  // moves, the same test Look makes. A user has one code at a time, so a new one replaces the old,
  // which stops working.
  CodeIssued IssueCode(const std::string& userId, const std::string& codeHash, std::int64_t now,
                       std::int64_t expiresAt) override {
    std::lock_guard lock(mu_);
    Transaction tx(*this);
    if (!Exists(userId)) return {CodeIssued::UnknownUser, {}};
    auto backup = ReadBackup(userId, false);
    if (!backup) return {CodeIssued::NoBackup, {}};
    MovedTotals moved = ReadMoved(userId);
    if (backup->movesAcked < moved.count) return {CodeIssued::Moved, moved};
    // Old data is swept here, in the same transaction as the new code, and only when a code is
    // really issued. A transfer loses its body once it is older than kTransferCopySeconds, and its
    // whole row once older than kTransferRecordSeconds.
    Use("DELETE FROM transfer_codes WHERE expires_at <= ?").Bind(1, now).Run();
    Use("UPDATE transfers SET body = NULL WHERE created_at < ? AND body IS NOT NULL")
        .Bind(1, now - kTransferCopySeconds).Run();
    Use("DELETE FROM transfers WHERE created_at < ?").Bind(1, now - kTransferRecordSeconds).Run();
    Use("INSERT INTO transfer_codes (user_id, code_hash, created_at, expires_at) VALUES (?, ?, ?, ?) "
        "ON CONFLICT(user_id) DO UPDATE SET code_hash = excluded.code_hash, "
        "created_at = excluded.created_at, expires_at = excluded.expires_at")
        .Bind(1, userId).Bind(2, codeHash).Bind(3, now).Bind(4, expiresAt).Run();
    tx.Commit();
    return {CodeIssued::Issued, {}};
  }

  CodeLookup PeekCode(const std::string& codeHash, const std::string& targetId, std::int64_t now) override {
    std::lock_guard lock(mu_);
    return Look(codeHash, targetId, now, false);
  }

  // Moves the source's backup to the target. The transfer row, the removal of the code and the
  // moved count commit together, so a failure at any point leaves the code usable and nothing
  // moved. The backup row itself stays, but it no longer acknowledges all moves, so it can't be
  // handed out again until the source saves a newer one.
  CodeLookup Redeem(const std::string& codeHash, const std::string& targetId, std::int64_t now) override {
    std::lock_guard lock(mu_);
    Transaction tx(*this);
    CodeLookup out = Look(codeHash, targetId, now, true);
    // A transferId other than 0 means this target redeemed the code before. The kept copy is
    // returned and nothing is written, so a retry after a lost answer does not count the move
    // twice.
    if (out.result != CodeLookup::Found || out.transferId != 0) return out;
    // A fresh redemption: the backup is copied, the code used up, the move counted.
    Use("INSERT INTO transfers (source_id, target_id, code_hash, version, checksum, body, summary, balance, "
        "extra_words, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, out.backup.userId).Bind(2, targetId).Bind(3, codeHash).Bind(4, out.backup.version)
        .Bind(5, out.backup.checksum).BindBlob(6, out.backup.body).Bind(7, out.backup.summary)
        .Bind(8, out.backup.balance).Bind(9, out.backup.extraWords).Bind(10, now).Run();
    out.transferId = sqlite3_last_insert_rowid(db_);
    StoreHook("redeem: transfer written");
    Use("DELETE FROM transfer_codes WHERE code_hash = ?").Bind(1, codeHash).Run();
    StoreHook("redeem: code used");
    // Totals build up over moves: balances of 50 and then 30 leave count 2 and balance 80. The
    // count is what SaveBackup, IssueCode and Look compare with movesAcked.
    Use("INSERT INTO moved (user_id, count, balance, extra_words) VALUES (?, 1, ?, ?) "
        "ON CONFLICT(user_id) DO UPDATE SET count = moved.count + 1, balance = moved.balance + excluded.balance, "
        "extra_words = moved.extra_words + excluded.extra_words")
        .Bind(1, out.backup.userId).Bind(2, out.backup.balance).Bind(3, out.backup.extraWords).Run();
    StoreHook("redeem: move counted");
    tx.Commit();
    return out;
  }

  std::optional<Transfer> GetTransfer(std::int64_t id) override {
    std::lock_guard lock(mu_);
    auto& st = Use("SELECT id, source_id, target_id, version, checksum, body, summary, balance, extra_words, "
                   "created_at FROM transfers WHERE id = ?");
    st.Bind(1, id);
    std::optional<Transfer> out;
    // The body is empty once IssueCode has swept the copy; the other fields can still be read
    // until the row is deleted.
    if (st.Step()) out = ReadTransfer(st);
    st.Reset();
    return out;
  }

  // Counts a try and says whether it is within the limit. The window starts at a key's first try
  // and is not extended by later ones. With window 60 and limit 5, a first try at 100 allows four
  // more; the sixth returns false, and at 160 the count starts again. Refused tries are counted
  // too.
  bool CountTry(const std::string& key, std::int64_t now, std::int64_t window, std::int64_t limit) override {
    std::lock_guard lock(mu_);
    Transaction tx(*this);
    Use("DELETE FROM tries WHERE window_start <= ?").Bind(1, now - window).Run();
    auto& st = Use("INSERT INTO tries (key, window_start, count) VALUES (?, ?, 1) "
                   "ON CONFLICT(key) DO UPDATE SET count = tries.count + 1 RETURNING count");
    st.Bind(1, key).Bind(2, now);
    const std::int64_t count = st.Step() ? st.Int(0) : 0;
    // One step of a RETURNING statement leaves it active, and SQLite refuses to commit while a
    // write is in progress, so it is reset first.
    st.Reset();
    tx.Commit();
    return count <= limit;
  }

 private:
  // Rolls back unless Commit was reached, so an early return or an exception undoes the writes.
  // BEGIN IMMEDIATE takes the write lock at the start, so what a method reads can't be changed by
  // another process before it writes. SQLite does not nest BEGIN, so only one may be open at a
  // time.
  struct Transaction {
    explicit Transaction(SqliteStore& s) : store(s) { store.Exec("BEGIN IMMEDIATE"); }
    ~Transaction() {
      // Calls sqlite3_exec directly because Exec throws, which a destructor must not do.
      if (!done) sqlite3_exec(store.db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void Commit() {
      // If COMMIT fails, Exec throws before done is set, and the destructor still rolls back.
      store.Exec("COMMIT");
      done = true;
    }
    SqliteStore& store;
    bool done = false;
  };

  void Exec(const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
      // The message is copied before it is freed, as SQLite allocated it.
      std::string why = err ? err : sqlite3_errmsg(db_);
      sqlite3_free(err);
      throw StoreError("sqlite: " + why);
    }
  }

  // The cached statement for `sql`, reset and ready to bind. Run() and Step()-to-the-end
  // leave it reusable; Reset() is called again on the next use either way.
  Statement& Use(const char* sql) {
    auto it = statements_.find(sql);
    if (it == statements_.end())
      it = statements_.emplace(sql, std::make_unique<Statement>(db_, sql)).first;
    it->second->Reset();
    return *it->second;
  }

  MovedTotals ReadMoved(const std::string& userId) {
    auto& st = Use("SELECT count, balance, extra_words FROM moved WHERE user_id = ?");
    st.Bind(1, userId);
    MovedTotals m;
    if (st.Step()) m = {st.Int(0), st.Int(1), st.Int(2)};
    st.Reset();
    return m;
  }

  // withBody false skips copying the body, for callers that need only the version and totals.
  std::optional<BackupRecord> ReadBackup(const std::string& userId, bool withBody) {
    auto& st = Use("SELECT version, checksum, body, summary, balance, extra_words, moves_acked, updated_at "
                   "FROM backups WHERE user_id = ?");
    st.Bind(1, userId);
    std::optional<BackupRecord> out;
    if (st.Step()) {
      BackupRecord b;
      b.userId = userId;
      b.version = st.Int(0);
      b.checksum = st.Text(1);
      if (withBody) b.body = st.Blob(2);
      b.summary = st.Text(3);
      b.balance = st.Int(4);
      b.extraWords = st.Int(5);
      b.movesAcked = st.Int(6);
      b.updatedAt = st.Int(7);
      out = std::move(b);
    }
    st.Reset();
    return out;
  }

  // Reads by position, so the column lists in GetTransfer and Look must both keep this order. A
  // transfer does not store movesAcked or updatedAt, so those keep their defaults in the backup.
  static Transfer ReadTransfer(Statement& st) {
    Transfer t;
    t.id = st.Int(0);
    t.sourceId = st.Text(1);
    t.targetId = st.Text(2);
    t.backup.userId = t.sourceId;
    t.backup.version = st.Int(3);
    t.backup.checksum = st.Text(4);
    t.backup.body = st.Blob(5);
    t.backup.summary = st.Text(6);
    t.backup.balance = st.Int(7);
    t.backup.extraWords = st.Int(8);
    t.createdAt = st.Int(9);
    return t;
  }

  // The lookup of Peek and Redeem (the caller holds the lock and, for Redeem, the step).
  CodeLookup Look(const std::string& codeHash, const std::string& targetId, std::int64_t now, bool withBody) {
    CodeLookup out;
    auto& code = Use("SELECT user_id, expires_at FROM transfer_codes WHERE code_hash = ?");
    code.Bind(1, codeHash);
    if (!code.Step()) {
      code.Reset();
      // Redeemed already: by this install, it is fetched again while its copy is kept.
      auto& t = Use("SELECT id, source_id, target_id, version, checksum, body, summary, balance, extra_words, "
                    "created_at FROM transfers WHERE code_hash = ?");
      t.Bind(1, codeHash);
      // Only the install that redeemed the code gets the copy again, and only while the body has
      // not been swept. Anyone else gets the same default result as for a code that does not
      // exist.
      if (t.Step() && t.Text(2) == targetId && !t.IsNull(5)) {
        Transfer done = ReadTransfer(t);
        out.result = CodeLookup::Found;
        out.transferId = done.id;
        out.backup = std::move(done.backup);
        if (!withBody) out.backup.body.clear();
      }
      t.Reset();
      return out;
    }
    const std::string source = code.Text(0);
    const std::int64_t expiresAt = code.Int(1);
    code.Reset();
    // A code is dead from the very second it expires, which matches the sweep in IssueCode. The
    // row is left in place here, since PeekCode must not write.
    if (expiresAt <= now) return out;
    if (source == targetId) {
      out.result = CodeLookup::OwnCode;
      return out;
    }
    auto backup = ReadBackup(source, withBody);
    // The source may have lost its claim to this backup since the code was issued. One that does
    // not acknowledge all moves is treated like an unknown code. The transferId stays unset on a
    // fresh find, which tells Redeem to go ahead.
    if (!backup || backup->movesAcked < ReadMoved(source).count) return out;
    out.result = CodeLookup::Found;
    out.backup = std::move(*backup);
    return out;
  }

  bool Exists(const std::string& id) {
    auto& st = Use("SELECT 1 FROM users WHERE id = ?");
    st.Bind(1, id);
    bool found = st.Step();
    st.Reset();
    return found;
  }

  int ReadVersion() {
    auto& st = Use("SELECT COALESCE(MAX(version), 0) FROM schema_version");
    int v = st.Step() ? static_cast<int>(st.Int(0)) : 0;
    st.Reset();
    return v;
  }

  // Brings the file up to the newest schema in one transaction, so a failed migration leaves the
  // schema as it was. The version is read after BEGIN IMMEDIATE: of two servers starting together,
  // the second waits and then finds the work done.
  void Migrate() {
    Exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    Exec("BEGIN IMMEDIATE");
    try {
      int have = ReadVersion();
      int count = static_cast<int>(std::size(kMigrations));
      // A file written by a newer server is refused, because its tables may not fit the queries
      // here.
      if (have > count)
        throw StoreError("sqlite: the store has schema " + std::to_string(have) +
                         ", newer than this server (" + std::to_string(count) + ")");
      // Version v is at index v - 1. A store at version 2 with 4 migrations runs indexes 2 and 3
      // and records 3 and 4; one that is up to date runs none. Entries must therefore only be
      // added at the end, never reordered.
      for (int v = have + 1; v <= count; ++v) {
        Exec(kMigrations[v - 1]);
        Use("INSERT INTO schema_version (version) VALUES (?)").Bind(1, std::int64_t{v}).Run();
      }
      Exec("COMMIT");
    } catch (...) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

  // Kept so BackupTo can open the same file on a connection of its own.
  std::string path_;
  sqlite3* db_ = nullptr;
  std::mutex mu_;
  std::map<std::string, std::unique_ptr<Statement>> statements_;
};

}  // namespace

namespace {
// A static inside a function is built on first use, so it does not depend on the order in which
// files are initialized.
std::function<void(const char*)>& Hook() {
  static std::function<void(const char*)> hook;
  return hook;
}
}  // namespace

void SetStoreHookForTests(std::function<void(const char*)> hook) { Hook() = std::move(hook); }
// Redeem calls this between its writes, inside the open transaction. A hook that throws there
// makes the transaction roll back, as a failure at that point would. With no hook set it does
// nothing.
void StoreHook(const char* where) {
  if (Hook()) Hook()(where);
}

// The constructor migrates, so a store that is returned has the current schema; otherwise
// StoreError is thrown.
std::unique_ptr<Store> OpenSqliteStore(const std::string& path) {
  return std::make_unique<SqliteStore>(path);
}

// Chooses the store by the start of the address; rfind with position 0 tests only the beginning.
// The number of connections and durableProgress are passed on for PostgreSQL only.
std::unique_ptr<Store> OpenStore(const std::string& url, int connections, bool durableProgress) {
  if (url.rfind("sqlite:", 0) == 0) {
    // Skips the 7 characters of the prefix, so sqlite:data.db opens data.db in the working
    // directory.
    std::string path = url.substr(7);
    // SQLite takes an empty name to mean a temporary database that vanishes on close, so it is
    // refused here.
    if (path.empty()) throw StoreError("store: sqlite: needs a file name (sqlite:PATH)");
    return OpenSqliteStore(path);
  }
  if (url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0)
    return OpenPostgresStore(url, connections, durableProgress);
  throw StoreError("store: unknown store address (use sqlite:PATH or postgresql://...)");
}

}  // namespace wfs
