#pragma once
// The persistent data directory and file operations on it.
//
// The directory is $XDG_DATA_HOME/wordfarer, else ~/.local/share/wordfarer, unless the game
// was given --data-dir (SetDataDir). It is created on first use.
//
// Names passed to the *Data* functions are relative to the data directory ("game_data_en.txt",
// "thumbnails/x.png"). A name that would leave the directory (empty, absolute, containing "..",
// a backslash or a NUL) is refused with a log line. Writes go to a temporary file that is
// flushed and then renamed over the target, so a crash never leaves half a file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Files {
 public:
  // Overrides the data directory (--data-dir, tests). An empty path restores the default.
  static void SetDataDir(const std::filesystem::path& dir);
  // The data directory, created when missing.
  static std::filesystem::path DataDir();
  // The directory the environment names ($XDG_DATA_HOME/wordfarer or ~/.local/share/wordfarer).
  static std::filesystem::path DefaultDataDir();
  // Claims the data directory for this process (a lock on "wordfarer.lock" in it, held until
  // the process ends), so that two games never write one folder. False when another process
  // holds it (`why` says so) or the lock file cannot be made; a second call is a no-op.
  static bool LockDataDir(std::string* why = nullptr);

  // True when `relative` is a safe name inside a folder: not empty, not absolute, no "..",
  // no "." part, no backslash, no NUL, no empty part.
  static bool IsSafeRelativePath(std::string_view relative);
  // DataDir() / relative, or nullopt (logged) when the name is not safe.
  static std::optional<std::filesystem::path> DataPath(std::string_view relative);

  static bool DataExists(std::string_view relative);
  static std::optional<std::string> ReadData(std::string_view relative);
  // Writes atomically, creating parent folders. False (logged) on failure; an old file stays.
  static bool WriteData(std::string_view relative, std::string_view bytes);
  static bool RemoveData(std::string_view relative);

  // The same on plain paths.
  static std::optional<std::string> ReadFile(const std::filesystem::path& path);
  static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
  // Writes `bytes` to exactly this path and nothing else: no parent folders, no temporary
  // name (a device such as /dev/stdout works too). Every write, the flush of a regular file
  // and the close are checked; on failure `error` says why, and a file this call created is
  // removed again.
  static bool WriteFileInPlace(const std::filesystem::path& path, std::string_view bytes,
                               std::string* error = nullptr);
  // Writes `bytes` to a temporary file beside `path` and renames it over `path`, so that a
  // failure (a full disk) leaves a file that was there as it was. No parent folders are made.
  // A path that exists and is not a regular file (a device such as /dev/stdout, a pipe) is
  // written in place. Every write, the flush and the close are checked; on failure `error`
  // says why and no temporary file is left.
  static bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                          std::string* error = nullptr);
  // Whether `path` (which need not exist) lies inside the folder `dir`, symbolic links and
  // ".." resolved.
  static bool IsInside(const std::filesystem::path& path, const std::filesystem::path& dir);
};

}  // namespace eng
