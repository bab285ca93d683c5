#include "base/Workers.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/MainThread.h"

namespace vexa {
namespace {

// Never destroyed: a finished worker notifies it on its way out, which may
// come after the last wait has returned, even after static teardown began.
class WorkerCount {
 public:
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

// The end of the program waits for the jobs still running: they post their
// results to the main thread's queue, built first so it goes after this.
class WaitAtExit {
 public:
  explicit WaitAtExit(WorkerCount& count) : count_(count) { mainThreadQueue(); }
  ~WaitAtExit() { count_.wait(); }
  WaitAtExit(const WaitAtExit&) = delete;
  WaitAtExit& operator=(const WaitAtExit&) = delete;

 private:
  WorkerCount& count_;
};

WorkerCount& workers() {
  static WorkerCount& count = *new WorkerCount;
  static WaitAtExit waitAtExit(count);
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
