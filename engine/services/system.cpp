/*
 * Reaches the platform through SDL and, on Linux and the BSDs, through a child process. Open never
 * calls its callback directly: the answer comes from a frame hook that removes itself, so the
 * engine's frames have to keep running for it to arrive.
 */
#include "engine/services/system.h"

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#if defined(__linux__) || defined(__FreeBSD__) || defined(__OpenBSD__) || defined(__NetBSD__)
#include <spawn.h>
#include <sys/wait.h>
#define WF_XDG_OPEN 1
extern char** environ;
#endif

namespace eng::System {

std::string PlatformName() {
  const char* name = SDL_GetPlatform();
  return name && *name ? name : "unknown";
}

namespace {

// Calls `done` with `opened` on the next frame (never from inside the caller's own call).
void Answer(std::function<void(bool)> done, bool opened) {
  if (!done) return;
  // The id is known only once AddFrameHook has returned, yet the hook needs it to remove itself.
  // Sharing the pointer lets the hook read the value filled in afterwards.
  auto id = std::make_shared<HookId>();
  *id = Engine::AddFrameHook(Phase::BeforeUpdate, [id, done = std::move(done), opened]() mutable {
    Engine::RemoveFrameHook(*id);
    if (auto call = std::move(done)) call(opened);
  });
}

}  // namespace

void Open(const std::string& target, std::function<void(bool opened)> done) {
#ifdef WF_XDG_OPEN
  std::vector<char*> argv{const_cast<char*>("xdg-open"), const_cast<char*>(target.c_str()), nullptr};
  pid_t pid = 0;
  if (target.empty() || posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
    log::Info("open: no system opener for " + target);
    Answer(std::move(done), false);
    return;
  }
  log::Info("open: " + target + " with xdg-open");
  // Its answer comes when it ends: 0 when a program took the link.
  auto id = std::make_shared<HookId>();
  const double until = Time::unscaledTime() + kOpenSeconds;
  *id = Engine::AddFrameHook(Phase::BeforeUpdate, [id, pid, until, target, done = std::move(done)]() mutable {
    int status = 0;
    // With WNOHANG this returns 0 while the opener runs, its pid once it has ended, and -1 on an
    // error.
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == 0 && Time::unscaledTime() < until) return;
    Engine::RemoveFrameHook(*id);
    // Still running at the deadline counts as opened; an exit status of 3, death by a signal or a
    // waitpid error does not.
    const bool opened = r == 0 || (r == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    if (!opened) log::Info("open: nothing here opened " + target);
    if (auto call = std::move(done)) call(opened);
  });
#else
  log::Info("open: no system opener on this platform for " + target);
  Answer(std::move(done), false);
#endif
}

bool CopyToClipboard(const std::string& text) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace eng::System
