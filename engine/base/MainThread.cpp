/*
 * Queues closures from other threads under a mutex, runs or drops them in batches outside it, and
 * remembers which thread is the main one.
 */
#include "base/MainThread.h"

namespace vexa {
namespace {
// Starts as the thread that runs static initialisation, until adoptCurrentThread is called.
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
    // Swapped out so that tasks run unlocked and may post without deadlock.
    batch.swap(tasks_);
  }
  for (auto& task : batch)
    if (task) task();
}

void MainThreadQueue::clear() {
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(tasks_);
  }
  // Let go outside the lock: what a task holds may post as it goes.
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
