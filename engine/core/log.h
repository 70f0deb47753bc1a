#pragma once
// Logging for the whole program: one line per message on standard error, with the level
// and the wall-clock time. Tests can install a sink to capture lines.
#include <functional>
#include <string>
#include <string_view>

namespace eng::log {

enum class Level { Debug, Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);
inline void Debug(std::string_view m) { Write(Level::Debug, m); }
inline void Info(std::string_view m) { Write(Level::Info, m); }
inline void Warning(std::string_view m) { Write(Level::Warning, m); }
inline void Error(std::string_view m) { Write(Level::Error, m); }

// Replaces where lines go (nullptr restores standard error). Returns the previous sink.
Sink SetSink(Sink sink);
// Lines below this level are dropped (default Info; WF_LOG=debug lowers it).
void SetMinLevel(Level level);
const char* LevelName(Level level);

// Captures every line written while it lives; for tests.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const std::string& Text() const { return text_; }
  bool Contains(std::string_view s) const { return text_.find(s) != std::string::npos; }
  void Clear() { text_.clear(); }

 private:
  std::string text_;
  Sink previous_;
};

}  // namespace eng::log
