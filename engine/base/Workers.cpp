#include "base/Workers.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/MainThread.h"

namespace vexa {
namespace {

class WorkerCount {
 public:
  WorkerCount() {
    // Jobs post their results to the main thread's queue: build it first so
    // that it is torn down after this count has waited for them.
    mainThreadQueue();
  }
  ~WorkerCount() { wait(); }

  void started() {
    std::lock_guard lock(mutex_);
    ++running_;
  }
  void finishedOnThisThread() {
    std::unique_lock lock(mutex_);
    --running_;
    // Wakes the waiter only once this thread is gone, so nothing of it runs
    // after the wait returns.
    std::notify_all_at_thread_exit(idle_, std::move(lock));
  }
  void wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return running_ == 0; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable idle_;
  int running_ = 0;
};

WorkerCount& workers() {
  static WorkerCount count;
  return count;
}

}  // namespace

void startWorker(std::function<void()> job) {
  auto& count = workers();
  count.started();
  std::thread([&count, job = std::move(job)] {
    job();
    count.finishedOnThisThread();
  }).detach();
}

void waitForWorkers() {
  workers().wait();
}

}  // namespace vexa
