#pragma once
// The preference store: a persistent map from string keys to one typed value each (int, float
// or string), kept in one SQLite database file in the persistent data directory.
//
// Every setter writes through to the database at once, in its own transaction; the database
// runs in WAL mode with synchronous=NORMAL, so a committed write survives the process being
// killed at any moment (a power cut may lose the last few writes, a process kill loses none).
// A write that fails (full disk, read-only file, another writer) is kept in memory and tried
// again with the next write or Save() (and, with InstallRetryOnFrames, every second); it never
// waits for another process's lock. The cache of what was read only holds what is on disk.
//
// A store file that SQLite reports damaged or not a database is moved aside (renamed to
// "<name>.broken-<n>"), and a fresh store starts with every value that could still be read from
// it (the log says how many); nothing is silently overwritten. A store that cannot be written
// (read-only, a full disk, an I/O error, locked by another process) is left as it is: the run
// works on its values in memory, IsPersistent() is false, and the log says so.
//
// Several setters that belong together (diamonds and what they pay for) are saved as one step
// with a Transaction: a kill at any moment leaves all of them or none.
//
//   {
//     eng::Prefs::Transaction tx;
//     eng::Prefs::SetInt("currency_amount", balance - price);
//     eng::Prefs::SetString("LevelState cross12_en", stateWithTheLetter);
//     if (!tx.Commit()) { /* nothing of the two is on disk */ }
//   }  // a Transaction left without Commit() takes its setters back (getters too)
//
// Inside a transaction the getters already see its values. Transactions nest: an inner one
// joins the outer one, only the outermost Commit() writes, and an inner one left without
// Commit() makes the whole step fail. Commit() returns once the step is durable (synced).
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Prefs {
 public:
  // Opens (creating if needed) the store at `file`, closing any store that was open.
  // Returns false when the store had to fall back to memory.
  static bool Open(const std::filesystem::path& file);
  // False while the store runs in memory (nothing set in this run reaches the disk); true
  // for a store on disk and before any store is opened.
  static bool IsPersistent();
  // Opens "prefs.sqlite" in the persistent data directory (Files::DataDir()).
  static bool OpenDefault();
  // A store in memory holding what `file` holds now (nothing when it is absent or unreadable):
  // the run reads the stored values and keeps its changes to itself; the file is not touched.
  static void OpenCopyOf(const std::filesystem::path& file);
  // Closes the store; the next call of any operation opens the default store.
  static void Close();
  static bool IsOpen();
  // The file of the open store (empty when closed or in memory).
  static std::filesystem::path Path();

  static bool HasKey(std::string_view key);
  // The stored value when the key holds a value of that type, else `defaultValue`.
  // An int key read as float gives its value as a float; a number stored as text (the whole
  // text) reads as that number; a stored integer wider than int reads clamped to int's range;
  // other type mismatches give the default.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});

  // A key holds one value: setting it replaces whatever value (of any type) it held.
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  // The keys that begin with `prefix` (all keys for an empty one), in byte order: what is on
  // disk together with this run's unsaved and not yet committed changes. Their values are read
  // in the same go, so getting them next costs a hash lookup each. The listing is kept and
  // follows every write from then on: listing the prefix again, and getting a key under it
  // that does not exist, need no read of the file.
  static std::vector<std::string> KeysWithPrefix(std::string_view prefix);

  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Makes everything set so far durable: each setter already writes at once; Save() tries
  // again what could not be written before (a full disk, a lock held by another process).
  static void Save();
  // A change that could not be written stays in this run's memory (the getters see it) and is
  // written with the next setter or Save(); until then this is true.
  static bool HasUnsavedChanges();
  // Called each time a change could not be written (the game tells the player once).
  static void SetWriteFailedHandler(std::function<void()> handler);
  // Ties the store to the main loop: while changes wait unsaved (another process holds the
  // store's write lock, a full disk), they are tried again once every kRetrySeconds of real
  // time, so they reach the disk without waiting for the next change. Installed once; survives
  // Engine::Reset. A write never waits for a lock: it fails at once and is kept.
  static constexpr double kRetrySeconds = 1.0;
  static void InstallRetryOnFrames();

  class Transaction {
   public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    // Ends the step. True when every setter of it is on disk (for an inner transaction: when
    // nothing of the step failed so far). When it could not be written, the whole step stays
    // in memory as unsaved changes and is written, still as one, with the next write or
    // Save(). A second call returns the first result.
    bool Commit();
    // Like Commit(), except that a step that could not be written is taken back instead of
    // kept as unsaved changes: the getters see the values from before it again. For a step
    // that is made again later when it fails (a reward that stays owed until it is paid). An
    // inner transaction takes back nothing of its own: it ends as Commit() does.
    bool CommitOrTakeBack();

   private:
    bool done_ = false;
    bool result_ = false;
  };
  static bool InTransaction();

  // Tests only: called after each write statement ran (with its key; "" for DeleteAll) and
  // with "commit" right before a transaction commits and "committed" right after it, so a test
  // can stop a process between the writes of one step. Empty by default.
  static void SetWriteHookForTests(std::function<void(std::string_view)> hook);
};

}  // namespace eng
