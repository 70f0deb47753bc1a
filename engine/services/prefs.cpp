#include "engine/services/prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/services/files.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

// A stored value as read back; kind Absent for a key the store does not have.
struct Value {
  enum Kind { Absent, Int, Float, Text, Other } kind = Absent;
  std::int64_t i = 0;
  double f = 0;
  std::string s;
};

struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view k) const { return std::hash<std::string_view>{}(k); }
};

std::function<void(std::string_view)>& WriteHook() {
  static std::function<void(std::string_view)> hook;
  return hook;
}
void CallHook(std::string_view what) {
  if (WriteHook()) WriteHook()(what);
}
std::function<void()>& FailHandler() {
  static std::function<void()> handler;
  return handler;
}

// How long opening the store (and a read) waits for a lock held by another process.
constexpr int kOpenWaitMs = 1000;

// One open database, its prepared statements, and a cache of what was read or written: this
// process is the store's only writer, so after the first read a get costs a hash lookup.
class Store {
 public:
  ~Store() { CloseDb(); }

  // Opens `file`; false when it is not a usable store (the caller moves it aside).
  bool OpenFile(const fs::path& file, std::string& why) {
    path_ = file;
    int rc = sqlite3_open_v2(file.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
      why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
      lastError_ = rc & 0xff;
      CloseDb();
      return false;
    }
    bool ok = Setup(why, true);
    if (!ok) {
      lastError_ = sqlite3_errcode(db_) & 0xff;
      return false;
    }
    // Opened, but only for reading (a read-only file or folder): every write would fail.
    if (sqlite3_db_readonly(db_, "main") == 1) {
      why = "the file can only be read";
      lastError_ = SQLITE_READONLY;
      CloseDb();
      return false;
    }
    return true;
  }

  // Another process holds the database locked: the file is fine, just not ours right now.
  bool WasBusy() const { return lastError_ == SQLITE_BUSY || lastError_ == SQLITE_LOCKED; }
  // SQLite found the file damaged or not a database: the only case for moving it aside.
  bool WasCorrupt() const { return corrupt_ || lastError_ == SQLITE_CORRUPT || lastError_ == SQLITE_NOTADB; }

  // Reads every row that can still be read from the store file `from` into this store (one
  // step); returns how many. A damaged file gives the rows before the damage.
  int CopyRowsFrom(const fs::path& from) {
    std::string uri = "file:";
    for (char c : from.string()) {
      if (c == '?' || c == '#' || c == '%') {
        static const char* hex = "0123456789ABCDEF";
        uri += '%';
        uri += hex[(static_cast<unsigned char>(c) >> 4) & 15];
        uri += hex[static_cast<unsigned char>(c) & 15];
      } else {
        uri += c;
      }
    }
    int copied = 0;
    // Read-only first (sees a write-ahead log); where even that needs a write (a full disk,
    // a read-only folder), as an unchanging file.
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
      sqlite3* src = nullptr;
      sqlite3_stmt* rows = nullptr;
      if (sqlite3_open_v2((uri + mode).c_str(), &src, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
          sqlite3_prepare_v2(src, "SELECT key, value FROM prefs", -1, &rows, nullptr) == SQLITE_OK) {
        Begin();
        while (sqlite3_step(rows) == SQLITE_ROW) {
          Value v;
          switch (sqlite3_column_type(rows, 1)) {
            case SQLITE_INTEGER: v.kind = Value::Int, v.i = sqlite3_column_int64(rows, 1); break;
            case SQLITE_FLOAT: v.kind = Value::Float, v.f = sqlite3_column_double(rows, 1); break;
            case SQLITE_TEXT:
              v.kind = Value::Text;
              v.s.assign(reinterpret_cast<const char*>(sqlite3_column_text(rows, 1)),
                         static_cast<size_t>(sqlite3_column_bytes(rows, 1)));
              break;
            default: continue;
          }
          const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
          if (k && Put(std::string_view(k, static_cast<size_t>(sqlite3_column_bytes(rows, 0))), v)) ++copied;
        }
        sqlite3_finalize(rows);
        sqlite3_close_v2(src);
        if (!End(true)) copied = 0;
        if (copied > 0) break;
        continue;
      }
      sqlite3_finalize(rows);
      if (src) sqlite3_close_v2(src);
    }
    cache_.clear();
    listed_.clear();
    return copied;
  }

  bool OpenMemory(std::string& why) {
    path_.clear();
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK) {
      why = "cannot open an in-memory database";
      return false;
    }
    return Setup(why, false);
  }

  void CloseDb() {
    if (db_ && depth_ == 0) Flush();
    cache_.clear();
    listed_.clear();
    depth_ = 0;
    doomed_ = abandoned_ = clearedInStep_ = false;
    step_.clear();
    pending_.clear();
    for (sqlite3_stmt* s : {get_, set_, del_, delAll_, range_, rangeAll_}) sqlite3_finalize(s);
    get_ = set_ = del_ = delAll_ = range_ = rangeAll_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
  }

  const fs::path& Path() const { return path_; }

  // Unsaved changes first (what this run set but could not write yet), then the cache of
  // what is on disk, then the disk.
  const Value& Lookup(std::string_view key) {
    if (auto it = pending_.find(key); it != pending_.end()) return it->second;
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    // Under a prefix listed in full, a key the listing does not hold is absent.
    for (const auto& [prefix, keys] : listed_)
      if (key.substr(0, prefix.size()) == prefix && !keys.count(std::string(key))) {
        static const Value absent;
        return absent;
      }
    Value v;
    Reset(get_);
    Bind(get_, key);
    // A read waits a little for a lock (in WAL mode only a recovery takes one); writes never do.
    sqlite3_busy_timeout(db_, kOpenWaitMs);
    int rc = sqlite3_step(get_);
    sqlite3_busy_timeout(db_, 0);
    if (rc == SQLITE_ROW) {
      v = ColumnValue(get_, 0);
    } else if (rc != SQLITE_DONE) {
      Fail("read");
      sqlite3_reset(get_);
      static const Value absent;
      return absent;  // not cached: the next read tries again
    }
    sqlite3_reset(get_);
    return cache_.emplace(std::string(key), std::move(v)).first->second;
  }

  std::vector<std::string> KeysWithPrefix(std::string_view prefix) {
    // Listed before: the listing has followed every write since.
    if (auto it = listed_.find(prefix); it != listed_.end()) return {it->second.begin(), it->second.end()};
    std::set<std::string> keys;
    bool whole = true;
    // After a DeleteAll of a step that failed, what is on disk is no longer what the run sees.
    if (!(clearedInStep_ && doomed_)) {
      std::string end(prefix);
      while (!end.empty() && static_cast<unsigned char>(end.back()) == 0xff) end.pop_back();
      if (!end.empty()) end.back() = static_cast<char>(static_cast<unsigned char>(end.back()) + 1);
      sqlite3_stmt* s = end.empty() ? rangeAll_ : range_;
      Reset(s);
      Bind(s, prefix);
      if (!end.empty()) sqlite3_bind_text(s, 2, end.data(), static_cast<int>(end.size()), SQLITE_TRANSIENT);
      int rc;
      sqlite3_busy_timeout(db_, kOpenWaitMs);  // a read, as in Lookup
      while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(s, 0)));
        if (!cache_.count(key) && !pending_.count(key)) cache_.emplace(key, ColumnValue(s, 1));
        keys.insert(std::move(key));
      }
      sqlite3_busy_timeout(db_, 0);
      if (rc != SQLITE_DONE) {
        Fail("list");
        whole = false;
      }
      Reset(s);
    } else {
      whole = false;
    }
    // The cache holds this step's writes and what was deleted; unsaved changes come on top.
    for (const auto* changes : {&cache_, &pending_})
      for (const auto& [key, v] : *changes) {
        if (key.compare(0, prefix.size(), prefix) != 0) continue;
        if (v.kind == Value::Absent)
          keys.erase(key);
        else
          keys.insert(key);
      }
    std::vector<std::string> out(keys.begin(), keys.end());
    // Kept, and kept up to date by every write, so that the next listing and every get of a key
    // under the prefix is answered from memory.
    if (whole && !doomed_) listed_.emplace(std::string(prefix), std::move(keys));
    return out;
  }

  // A key set or deleted: the listings it belongs to follow.
  void Listed(std::string_view key, bool present) {
    for (auto& [prefix, keys] : listed_)
      if (key.substr(0, prefix.size()) == prefix) {
        if (present)
          keys.emplace(key);
        else
          keys.erase(std::string(key));
      }
  }

  // Sets (or, for an Absent value, deletes) one key. Outside a step, a write that fails is kept
  // as an unsaved change and tried again, together with the next write or Save().
  void Write(std::string_view key, Value v) {
    if (depth_ == 0 && !pending_.empty()) {
      Begin();
      Write(key, std::move(v));
      End(true);
      return;
    }
    // A step that already failed writes nothing more (SQLite may have rolled it back, and a
    // write now would be committed on its own); its values live in the cache until its end.
    const bool ok = doomed_ || Put(key, v);
    if (ok && depth_ == 0) Written();
    if (!listed_.empty()) Listed(key, v.kind != Value::Absent);
    if (depth_ > 0) {
      step_[std::string(key)] = v;
      cache_[std::string(key)] = std::move(v);
    } else if (ok) {
      cache_[std::string(key)] = std::move(v);
    } else {
      cache_.erase(std::string(key));  // the cache keeps what is on disk
      pending_[std::string(key)] = std::move(v);
      WriteFailed();
    }
    CallHook(key);
  }

  void DeleteAll() {
    listed_.clear();
    if (depth_ > 0) {
      if (!doomed_) Run(delAll_, "delete all");
      cache_.clear();
      step_.clear();
      clearedInStep_ = true;
    } else {
      pending_.clear();
      if (!Run(delAll_, "delete all")) WriteFailed();
      cache_.clear();
    }
    CallHook("");
  }

  // Tries the unsaved changes again.
  void Flush() {
    if (depth_ > 0 || pending_.empty()) return;
    Begin();
    End(true);
  }
  bool HasUnsaved() const { return !pending_.empty(); }

  bool InTransaction() const { return depth_ > 0; }

  // The outermost Begin opens a write transaction at once (so a lock held elsewhere fails the
  // step here, not half-way through it) and writes the unsaved changes first; the commit is
  // synced to the disk.
  void Begin() {
    if (depth_++ > 0) return;
    doomed_ = abandoned_ = clearedInStep_ = false;
    step_.clear();
    std::string why;
    if (!path_.empty()) Exec("PRAGMA synchronous=FULL", why);
    if (!Exec("BEGIN IMMEDIATE", why)) {
      Fail("begin", why);
      doomed_ = true;
      return;
    }
    for (const auto& [key, v] : pending_)
      if (!Put(key, v)) break;
  }

  // Ends one level; the outermost one commits. A step given up (left without Commit()) is
  // forgotten; a step that could not be written stays as unsaved changes, tried again with the
  // next write. True when the step is on disk (inner levels: when nothing failed so far).
  bool End(bool commit, bool keepOnFailure = true) {
    if (depth_ == 0) return false;
    if (!commit) abandoned_ = true;
    if (--depth_ > 0) return !doomed_ && !abandoned_;
    std::string why;
    bool ok = !doomed_ && !abandoned_;
    if (ok) {
      CallHook("commit");
      if (!Exec("COMMIT", why)) {
        Fail("commit", why);
        ok = false;
      }
    }
    if (!ok && !sqlite3_get_autocommit(db_)) Exec("ROLLBACK", why);
    if (ok) {
      pending_.clear();
      Written();
      CallHook("committed");
    } else {
      // The cache keeps what is on disk; the listings are read again when next asked for.
      listed_.clear();
      if (clearedInStep_) {
        cache_.clear();
      } else {
        for (const auto& [key, v] : step_) cache_.erase(key);
      }
      if (!abandoned_ && keepOnFailure) {
        for (auto& [key, v] : step_) pending_[key] = std::move(v);
        WriteFailed();
      } else if (!abandoned_) {
        WriteFailed();
      }
    }
    if (!path_.empty()) Exec("PRAGMA synchronous=NORMAL", why);
    doomed_ = abandoned_ = clearedInStep_ = false;
    step_.clear();
    return ok;
  }

 private:
  // One statement: set `key` to `v`, or delete it when `v` is Absent.
  bool Put(std::string_view key, const Value& v) {
    if (v.kind == Value::Absent) {
      Reset(del_);
      Bind(del_, key);
      return Run(del_, "delete");
    }
    Reset(set_);
    Bind(set_, key);
    switch (v.kind) {
      case Value::Int: sqlite3_bind_int64(set_, 2, v.i); break;
      case Value::Float: sqlite3_bind_double(set_, 2, v.f); break;
      default:
        // A null pointer would bind SQL NULL; an empty string must stay an empty string.
        sqlite3_bind_text(set_, 2, v.s.data(), static_cast<int>(v.s.size()), SQLITE_TRANSIENT);
        break;
    }
    return Run(set_, "write");
  }

  bool Run(sqlite3_stmt* s, const char* what) {
    bool ok = sqlite3_step(s) == SQLITE_DONE;
    if (!ok) Fail(what);
    if (!ok && depth_ > 0) doomed_ = true;
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return ok;
  }

  void WriteFailed();

  bool Exec(const char* sql, std::string& why) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
      why = err ? err : sqlite3_errmsg(db_);
      sqlite3_free(err);
      return false;
    }
    return true;
  }

  bool Setup(std::string& why, bool onDisk) {
    sqlite3_busy_timeout(db_, kOpenWaitMs);
    if (onDisk) {
      // The integrity check reads the whole file: it is small, and a damaged store must be
      // found now rather than when a value goes missing mid-game.
      sqlite3_stmt* check = nullptr;
      if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db_);
        return false;
      }
      int rc = sqlite3_step(check);
      std::string result =
          rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
      if (rc != SQLITE_ROW) why = sqlite3_errmsg(db_);
      sqlite3_finalize(check);
      if (rc != SQLITE_ROW) return false;
      if (result != "ok") {
        why = "integrity check failed: " + result;
        corrupt_ = true;
        return false;
      }
      if (!Exec("PRAGMA journal_mode=WAL", why)) return false;
      if (!Exec("PRAGMA synchronous=NORMAL", why)) return false;
    }
    // No declared type on `value`: SQLite keeps each value's own type (integer, real, text).
    if (!Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) "
              "WITHOUT ROWID",
              why))
      return false;
    struct {
      sqlite3_stmt** stmt;
      const char* sql;
    } const statements[] = {
        {&get_, "SELECT value FROM prefs WHERE key = ?1"},
        {&set_, "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&del_, "DELETE FROM prefs WHERE key = ?1"},
        {&delAll_, "DELETE FROM prefs"},
        {&range_, "SELECT key, value FROM prefs WHERE key >= ?1 AND key < ?2 ORDER BY key"},
        {&rangeAll_, "SELECT key, value FROM prefs WHERE key >= ?1 ORDER BY key"},
    };
    for (const auto& s : statements) {
      if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr) !=
          SQLITE_OK) {
        why = sqlite3_errmsg(db_);
        return false;
      }
    }
    // From here on a write that meets another process's lock fails at once and is kept as an
    // unsaved change: a frame never waits for the lock.
    sqlite3_busy_timeout(db_, 0);
    return true;
  }

  static Value ColumnValue(sqlite3_stmt* s, int col) {
    Value v;
    switch (sqlite3_column_type(s, col)) {
      case SQLITE_INTEGER:
        v.kind = Value::Int;
        v.i = sqlite3_column_int64(s, col);
        break;
      case SQLITE_FLOAT:
        v.kind = Value::Float;
        v.f = sqlite3_column_double(s, col);
        break;
      case SQLITE_TEXT:
        v.kind = Value::Text;
        v.s.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, col)),
                   static_cast<size_t>(sqlite3_column_bytes(s, col)));
        break;
      default:  // NULL or a blob (not written by us): a key whose value no getter reads
        v.kind = Value::Other;
        break;
    }
    return v;
  }

  static void Reset(sqlite3_stmt* s) {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  }
  static void Bind(sqlite3_stmt* s, std::string_view key) {
    sqlite3_bind_text(s, 1, key.data() ? key.data() : "", static_cast<int>(key.size()),
                      SQLITE_TRANSIENT);
  }
  void Fail(const char* what) { Fail(what, sqlite3_errmsg(db_)); }
  // A lock held by another process is said once until the store can be written again (the
  // writes are tried again every second meanwhile); every other failure is logged.
  void Fail(const char* what, const std::string& why) {
    const int code = sqlite3_errcode(db_) & 0xff;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
      if (locked_) return;
      locked_ = true;
      log::Warning(std::string("preference store: ") + what + " failed: " + why +
                   " (another process holds the store's write lock); the changes are kept and written when it is free");
      return;
    }
    log::Error(std::string("preference store: ") + what + " failed: " + why);
  }
  void Written() {
    if (!locked_) return;
    locked_ = false;
    log::Info("preference store: the write lock is free again; the changes kept meanwhile are written");
  }

  sqlite3* db_ = nullptr;
  fs::path path_;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* del_ = nullptr;
  sqlite3_stmt* delAll_ = nullptr;
  sqlite3_stmt* range_ = nullptr;
  sqlite3_stmt* rangeAll_ = nullptr;
  int lastError_ = 0;
  bool corrupt_ = false;
  bool locked_ = false;  // the last write met a lock held by another process
  int depth_ = 0;          // nesting of open transactions
  bool doomed_ = false;    // something of the open step failed to write
  bool abandoned_ = false; // a level of the open step ended without Commit()
  bool clearedInStep_ = false;
  // What the open step set, and what this run set but could not write (Absent: deleted).
  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> step_, pending_;
  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> cache_;
  // Prefixes listed in full, with the keys under each as the run sees them.
  std::map<std::string, std::set<std::string>, std::less<>> listed_;
};

void Store::WriteFailed() {
  if (FailHandler()) FailHandler()();
}

std::unique_ptr<Store>& Current() {
  static std::unique_ptr<Store> store;
  return store;
}

// Renames `file` (and its WAL and shared-memory files) to the first free "<name>.broken-<n>".
bool MoveAside(const fs::path& file, fs::path& movedTo) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    fs::path target = file;
    target += ".broken-" + std::to_string(n);
    if (fs::exists(target, ec)) continue;
    fs::rename(file, target, ec);
    if (ec) return false;
    for (const char* suffix : {"-wal", "-shm"}) {
      fs::path side = file;
      side += suffix;
      if (fs::exists(side, ec)) {
        fs::path sideTarget = target;
        sideTarget += suffix;
        fs::rename(side, sideTarget, ec);
      }
    }
    movedTo = target;
    return true;
  }
  return false;
}

Store& S() {
  if (!Current()) Prefs::OpenDefault();
  return *Current();
}

}  // namespace

bool Prefs::Open(const fs::path& file) {
  Current().reset();
  auto store = std::make_unique<Store>();
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  std::string why;
  if (store->OpenFile(file, why)) {
    Current() = std::move(store);
    return true;
  }
  store->CloseDb();
  // Only a file that SQLite calls damaged or not a database is moved aside, and what can
  // still be read of it goes into the fresh store. Anything else (a lock held by another
  // process, a read-only file, a full disk, an I/O error) leaves the file as it is: the run
  // works on a copy of its values in memory.
  if (store->WasCorrupt() && fs::is_regular_file(file, ec)) {
    fs::path movedTo;
    if (MoveAside(file, movedTo)) {
      std::string why2;
      if (store->OpenFile(file, why2)) {
        const int salvaged = store->CopyRowsFrom(movedTo);
        log::Error("preference store " + file.string() + " is unusable (" + why + "); moved it to " +
                   movedTo.string() + " and started a fresh store with the " + std::to_string(salvaged) +
                   " values that could still be read");
        Current() = std::move(store);
        return true;
      }
      log::Error("preference store " + file.string() + " is unusable (" + why + "); moved it to " +
                 movedTo.string() + ", and a fresh store cannot be made (" + why2 + ")");
      store->CloseDb();
      std::string whyMem;
      store->OpenMemory(whyMem);
      const int salvaged = store->CopyRowsFrom(movedTo);
      log::Error("preference store: keeping preferences in memory for this run (" + std::to_string(salvaged) +
                 " values read from " + movedTo.string() + "); progress cannot be saved");
      Current() = std::move(store);
      return false;
    }
  }
  const bool busy = store->WasBusy();
  std::string whyMem;
  store->OpenMemory(whyMem);
  const int read = fs::is_regular_file(file, ec) ? store->CopyRowsFrom(file) : 0;
  if (busy) {
    log::Error("preference store " + file.string() + " is in use by another process (" + why +
               "); keeping preferences in memory for this run (" + std::to_string(read) + " values read)");
  } else {
    log::Error("preference store " + file.string() + " cannot be written (" + why +
               "); it is left as it is and preferences are kept in memory for this run (" + std::to_string(read) +
               " values read); progress cannot be saved");
  }
  Current() = std::move(store);
  return false;
}

bool Prefs::IsPersistent() { return !Current() || !Current()->Path().empty(); }

bool Prefs::OpenDefault() { return Open(Files::DataDir() / "prefs.sqlite"); }

void Prefs::OpenCopyOf(const fs::path& file) {
  Current().reset();
  auto store = std::make_unique<Store>();
  std::string why;
  store->OpenMemory(why);
  std::error_code ec;
  const int read = fs::is_regular_file(file, ec) ? store->CopyRowsFrom(file) : 0;
  log::Info("preference store: a copy in memory of " + file.string() + " (" + std::to_string(read) +
            " values); nothing set in this run is kept");
  Current() = std::move(store);
}
void Prefs::Close() { Current().reset(); }
bool Prefs::IsOpen() { return Current() != nullptr; }
fs::path Prefs::Path() { return Current() ? Current()->Path() : fs::path(); }

bool Prefs::HasKey(std::string_view key) { return S().Lookup(key).kind != Value::Absent; }

namespace {
// A number written as text (by another tool, or an older version): the whole text must be the
// number, else it is no number.
std::optional<std::int64_t> TextInt(const std::string& s) {
  std::int64_t n = 0;
  const char* b = s.data();
  const char* e = b + s.size();
  if (b != e && *b == '+') ++b;
  auto [end, ec] = std::from_chars(b, e, n);
  if (ec == std::errc::result_out_of_range) {
    // Wider than 64 bits: held at the end its sign points to.
    return s.find('-') == std::string::npos ? INT64_MAX : INT64_MIN;
  }
  if (ec != std::errc() || end != e || b == e) return std::nullopt;
  return n;
}
std::optional<double> TextFloat(const std::string& s) {
  double d = 0;
  const char* b = s.data();
  const char* e = b + s.size();
  if (b != e && *b == '+') ++b;
  auto [end, ec] = std::from_chars(b, e, d);
  if (ec != std::errc() || end != e || b == e || !std::isfinite(d)) return std::nullopt;
  return d;
}
int ClampInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }
}  // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) {
  const Value& v = S().Lookup(key);
  // A value wider than int is held at the nearest end, never cut to its low bits.
  if (v.kind == Value::Int) return ClampInt(v.i);
  if (v.kind == Value::Text) {
    if (auto n = TextInt(v.s)) return ClampInt(*n);
  }
  return defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
  const Value& v = S().Lookup(key);
  if (v.kind == Value::Float) return static_cast<float>(v.f);
  if (v.kind == Value::Int) return static_cast<float>(v.i);
  if (v.kind == Value::Text) {
    if (auto d = TextFloat(v.s)) return static_cast<float>(*d);
  }
  return defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  const Value& v = S().Lookup(key);
  return v.kind == Value::Text ? v.s : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
  Value v;
  v.kind = Value::Int;
  v.i = value;
  S().Write(key, std::move(v));
}

void Prefs::SetFloat(std::string_view key, float value) {
  Value v;
  v.kind = Value::Float;
  v.f = static_cast<double>(value);
  S().Write(key, std::move(v));
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  Value v;
  v.kind = Value::Text;
  v.s = std::string(value);
  S().Write(key, std::move(v));
}

std::vector<std::string> Prefs::KeysWithPrefix(std::string_view prefix) { return S().KeysWithPrefix(prefix); }

void Prefs::DeleteKey(std::string_view key) { S().Write(key, Value{}); }
void Prefs::DeleteAll() { S().DeleteAll(); }
void Prefs::Save() { S().Flush(); }
bool Prefs::HasUnsavedChanges() { return Current() && Current()->HasUnsaved(); }
void Prefs::InstallRetryOnFrames() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  static double lastTry = 0;
  auto add = [] {
    lastTry = Time::unscaledTime();
    Engine::AddFrameHook(Phase::AfterUpdate, [] {
      if (!HasUnsavedChanges() || Time::unscaledTime() - lastTry < kRetrySeconds) return;
      lastTry = Time::unscaledTime();
      Save();
    });
  };
  add();
  Engine::AddResetHook(add);  // Reset clears the frame hooks
}

void Prefs::SetWriteFailedHandler(std::function<void()> handler) { FailHandler() = std::move(handler); }

Prefs::Transaction::Transaction() { S().Begin(); }
Prefs::Transaction::~Transaction() {
  if (!done_ && Current()) Current()->End(false);
}
bool Prefs::Transaction::Commit() {
  if (done_) return result_;
  done_ = true;
  result_ = Current() && Current()->End(true);
  return result_;
}
bool Prefs::Transaction::CommitOrTakeBack() {
  if (done_) return result_;
  done_ = true;
  result_ = Current() && Current()->End(true, /*keepOnFailure=*/false);
  return result_;
}
bool Prefs::InTransaction() { return Current() && Current()->InTransaction(); }
void Prefs::SetWriteHookForTests(std::function<void(std::string_view)> hook) {
  WriteHook() = std::move(hook);
}

}  // namespace eng
