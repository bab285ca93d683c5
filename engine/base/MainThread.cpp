#include "base/MainThread.h"

namespace vexa {
namespace {
std::thread::id mainId = std::this_thread::get_id();
}

void MainThreadQueue::post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

void MainThreadQueue::drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(tasks_);
  }
  for (auto& task : batch)
    if (task) task();
}

void MainThreadQueue::clear() {
  std::lock_guard lock(mutex_);
  tasks_.clear();
}

size_t MainThreadQueue::pending() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

void MainThreadQueue::adoptCurrentThread() {
  mainId = std::this_thread::get_id();
}
bool MainThreadQueue::isMainThread() {
  return std::this_thread::get_id() == mainId;
}

MainThreadQueue& mainThreadQueue() {
  static MainThreadQueue queue;
  return queue;
}

}  // namespace vexa
