/*
 * Hands a message to the installed sink or, without one, writes it to standard error. A sink gets
 * messages of every level; the minimum level and the time stamp apply only to standard error. Sink
 * and level live in function-local statics made on first use, so logging also works during static
 * initialisation. Capture builds on SetSink: it swaps in a sink of its own and puts the previous
 * one back when destroyed.
 */
#include "engine/core/log.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace eng::log {
namespace {

Sink& CurrentSink() {
  static Sink sink;
  return sink;
}

// WF_LOG is read once, on first use; a missing or unknown value means Info.
Level& MinLevel() {
  static Level level = [] {
    const char* env = std::getenv("WF_LOG");
    if (env && std::strcmp(env, "debug") == 0) return Level::Debug;
    if (env && std::strcmp(env, "warning") == 0) return Level::Warning;
    if (env && std::strcmp(env, "error") == 0) return Level::Error;
    return Level::Info;
  }();
  return level;
}

}  // namespace

const char* LevelName(Level level) {
  switch (level) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "?";
}

void Write(Level level, std::string_view message) {
  if (CurrentSink()) {
    CurrentSink()(level, message);
    return;
  }
  if (level < MinLevel()) return;
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  int ms = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm tm{};
  localtime_r(&t, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%H:%M:%S", &tm);
  // A standard error that was closed (a pipe whose reader went away, a closed descriptor)
  // is given up for good: the game goes on without its log.
  static bool gone = false;
  if (gone) return;
  if (std::fprintf(stderr, "%s.%03d [%s] %.*s\n", stamp, ms, LevelName(level),
                   static_cast<int>(message.size()), message.data()) < 0 ||
      std::fflush(stderr) != 0) {
    // Only these two errors end logging; after others the next message tries again.
    gone = errno == EPIPE || errno == EBADF;
    std::clearerr(stderr);
  }
}

Sink SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void SetMinLevel(Level level) { MinLevel() = level; }

Capture::Capture() {
  // The sink holds this object's address, so nested captures must end in reverse order of their
  // creation.
  previous_ = SetSink([this](Level level, std::string_view m) {
    text_ += LevelName(level);
    text_ += ": ";
    text_ += m;
    text_ += '\n';
  });
}

Capture::~Capture() { SetSink(std::move(previous_)); }

}  // namespace eng::log
