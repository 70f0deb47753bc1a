/*
 * Locates the data directory, claims it with a lock, and reads and writes files in it or at plain
 * paths. Relative names pass through DataPath(), which checks them before joining them to
 * DataDir(); ReadData() and WriteData() then hand over to the plain-path functions.
 * WriteFileAtomic() and ReplaceFile() normally fill a temporary sibling and rename it over the
 * target, while WriteFileInPlace() writes to the target itself. SetDataDir() has to come before
 * LockDataDir(), because the lock stays on the folder that was current at the first successful
 * claim.
 */
#include "engine/services/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

fs::path& OverrideDir() {
  static fs::path dir;
  return dir;
}

// write() may take fewer bytes than asked, so the loop moves on by what was taken until nothing is
// left. A call interrupted by a signal is repeated. On false, errno holds the cause for the caller
// to report.
bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {  // nothing taken and no error: treat as a full device
      errno = ENOSPC;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

void Files::SetDataDir(const fs::path& dir) { OverrideDir() = dir; }

fs::path Files::DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as the XDG base directory specification asks, and HOME is
  // tried next.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "wordfarer";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "wordfarer";
  return fs::current_path() / "wordfarer-data";
}

bool Files::LockDataDir(std::string* why) {
  static int held = -1;
  if (held >= 0) return true;
  const fs::path file = DataDir() / "wordfarer.lock";
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    // A folder that cannot hold the lock cannot hold a second writer's files either.
    if (why) *why = "cannot make " + file.string() + ": " + std::strerror(errno);
    return errno == EROFS || errno == ENOSPC || errno == EACCES;
  }
  // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for the
  // other process to end.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close() may overwrite errno.
    const int e = errno;
    ::close(fd);
    if (why) {
      *why = e == EWOULDBLOCK ? "another Wordfarer is already running with the data folder " + DataDir().string()
                              : "cannot lock " + file.string() + ": " + std::strerror(e);
    }
    return false;
  }
  // Left open on purpose, since closing it would release the lock. The kernel closes it when the
  // process ends, even by a crash, so a leftover lock file does not block the next start.
  held = fd;
  return true;
}

fs::path Files::DataDir() {
  fs::path dir = OverrideDir().empty() ? DefaultDataDir() : OverrideDir();
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    fs::create_directories(dir, ec);
    // A failure is only logged and the path is still returned, so callers must expect their own
    // file operations to fail.
    if (ec) log::Error("cannot create the data directory " + dir.string() + ": " + ec.message());
  }
  return dir;
}

bool Files::IsSafeRelativePath(std::string_view rel) {
  if (rel.empty() || rel.front() == '/') return false;
  if (rel.find('\\') != std::string_view::npos) return false;
  if (rel.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // The bound is <= so that a trailing slash is caught: for "a/" the second round starts at 2, the
  // size, finds an empty part and refuses the name.
  while (start <= rel.size()) {
    size_t end = rel.find('/', start);
    if (end == std::string_view::npos) end = rel.size();
    std::string_view part = rel.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<fs::path> Files::DataPath(std::string_view rel) {
  if (!IsSafeRelativePath(rel)) {
    std::string shown(rel);
    for (char& c : shown)
      if (c == '\0') c = '?';
    log::Error("refused a data file name that leaves the data directory: \"" + shown + "\"");
    return std::nullopt;
  }
  return DataDir() / fs::path(std::string(rel));
}

bool Files::DataExists(std::string_view rel) {
  auto p = DataPath(rel);
  std::error_code ec;
  return p && fs::is_regular_file(*p, ec);
}

std::optional<std::string> Files::ReadData(std::string_view rel) {
  auto p = DataPath(rel);
  if (!p) return std::nullopt;
  return ReadFile(*p);
}

bool Files::WriteData(std::string_view rel, std::string_view bytes) {
  auto p = DataPath(rel);
  if (!p) return false;
  return WriteFileAtomic(*p, bytes);
}

bool Files::RemoveData(std::string_view rel) {
  auto p = DataPath(rel);
  if (!p) return false;
  std::error_code ec;
  // fs::remove also returns false when there was nothing to delete, so false does not always mean
  // an error.
  return fs::remove(*p, ec);
}

std::optional<std::string> Files::ReadFile(const fs::path& path) {
  std::error_code ec;
  // Missing files and folders end here without a log line, which keeps optional files quiet.
  // Failures after this point are logged.
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::Error("cannot open " + path.string());
    return std::nullopt;
  }
  std::ostringstream ss;
  // An empty file sets the fail bit on `ss`, not on `in`, so it comes back as an empty string and
  // not as nullopt.
  ss << in.rdbuf();
  if (in.bad()) {
    log::Error("cannot read " + path.string());
    return std::nullopt;
  }
  return std::move(ss).str();
}

bool Files::WriteFileAtomic(const fs::path& path, std::string_view bytes) {
  static std::atomic<unsigned> counter{0};
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  fs::path tmp = path;
  // The process id and the counter keep names apart between processes and between calls. The file
  // sits beside its target because rename() cannot cross file systems.
  tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log::Error("cannot write " + path.string() + ": " + std::strerror(errno));
    return false;
  }
  // The data must be on disk before the rename, or a power loss could leave the new name pointing
  // at incomplete contents.
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int err = errno;
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    log::Error("cannot write " + path.string() + ": " + std::strerror(err));
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    log::Error("cannot move " + tmp.string() + " into place: " + std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable.
  fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The file is already in place by now, so failing to open the folder does not make the write a
  // failure.
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool Files::WriteFileInPlace(const fs::path& path, std::string_view bytes, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what;
    return false;
  };
  // O_EXCL first, so that we know whether the file is ours to remove after a failure.
  bool created = true;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0 && errno == EEXIST) {
    created = false;
    // Truncated so that shorter new contents do not leave the old tail behind.
    fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  }
  if (fd < 0) return fail(std::strerror(errno));
  struct stat st {};
  // Pipes and terminals reject fsync, so only regular files are flushed. The same flag keeps the
  // cleanup from unlinking a device.
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  bool ok = WriteAll(fd, bytes);
  // A full disk may only show when the data is flushed (delayed allocation).
  if (ok && regular) ok = ::fsync(fd) == 0;
  int err = errno;
  // A close error is reported only when nothing failed earlier, so `err` keeps the first cause.
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok) return true;
  if (created && regular) ::unlink(path.c_str());
  return fail(std::strerror(err));
}

bool Files::ReplaceFile(const fs::path& path, std::string_view bytes, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what;
    return false;
  };
  struct stat st {};
  // A rename would replace a device or pipe instead of writing to it. stat() follows symbolic
  // links, so a link to a device is written in place too.
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return WriteFileInPlace(path, bytes, error);
  static std::atomic<unsigned> counter{0};
  fs::path tmp = path;
  tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  // O_EXCL refuses a name that already exists, so the unlink below can only remove a file made by
  // this call.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return fail(std::strerror(errno));
  // A full disk may only show when the data is flushed (delayed allocation).
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (ok) return true;
  ::unlink(tmp.c_str());
  return fail(std::strerror(err));
}

// Compares resolved paths part by part and not as text, so "/a/bc" is not inside "/a/b". A folder
// counts as inside itself, and a path that cannot be resolved counts as outside.
bool Files::IsInside(const fs::path& path, const fs::path& dir) {
  std::error_code ec;
  const fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
  if (ec) return false;
  const fs::path d = fs::weakly_canonical(fs::absolute(dir, ec), ec);
  if (ec || d.empty()) return false;
  auto pi = p.begin();
  for (auto di = d.begin(); di != d.end(); ++di, ++pi) {
    if (di->empty()) continue;  // a trailing separator
    if (pi == p.end() || *pi != *di) return false;
  }
  return true;
}

}  // namespace eng
