#pragma once
// Decoding pictures off the frame path: a decode runs on a thread of its own, within its
// limits (the time bound among them), and the main loop picks the result up when it is there.
//
//   auto task = eng::ImageDecodeTask::Start(std::move(bytes), limits);
//   co_await eng::WaitForDecode(task);
//   if (task->pixels()) ... else log(task->error());
//
// The thread only touches the task's own bytes and result; a task nobody waits for any more
// finishes and is freed on its own.
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/pixels.h"
#include "engine/core/routine.h"
#include "engine/services/images.h"

namespace eng {

class ImageDecodeTask {
 public:
  static std::shared_ptr<ImageDecodeTask> Start(std::string bytes, DecodeLimits limits);

  bool Done() const { return done_.load(std::memory_order_acquire); }
  // Once Done(): the picture, or nothing and why.
  std::optional<Pixels>& pixels() { return pixels_; }
  const std::string& error() const { return error_; }

 private:
  std::string bytes_;
  DecodeLimits limits_;
  std::optional<Pixels> pixels_;
  std::string error_;
  std::atomic<bool> done_{false};
};

// Resumes the routine once `task` is done. Pass a named task (the awaitable keeps its own
// reference).
inline WaitUntil WaitForDecode(const std::shared_ptr<ImageDecodeTask>& task) {
  auto done = [task] { return !task || task->Done(); };
  return WaitUntil{done};
}

}  // namespace eng
