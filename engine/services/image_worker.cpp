#include "engine/services/image_worker.h"

#include <thread>
#include <utility>

namespace eng {

std::shared_ptr<ImageDecodeTask> ImageDecodeTask::Start(std::string bytes, DecodeLimits limits) {
  auto task = std::make_shared<ImageDecodeTask>();
  task->bytes_ = std::move(bytes);
  task->limits_ = limits;
  // Decodes are rare (a picture when a screen shows it): a thread each, which ends with it.
  std::thread([task] {
    std::string error;
    auto pixels = Images::Decode(task->bytes_.data(), task->bytes_.size(), &error, task->limits_);
    task->bytes_.clear();
    task->bytes_.shrink_to_fit();
    task->pixels_ = std::move(pixels);
    task->error_ = std::move(error);
    task->done_.store(true, std::memory_order_release);
  }).detach();
  return task;
}

}  // namespace eng
