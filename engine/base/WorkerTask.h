#pragma once
// One job run once on a worker thread of its own, its result collected on
// the main thread when it is done (poll take() once per frame). The job
// must only build objects of its own: it may decode and parse, never touch
// what the main thread uses. Dropping the task waits for the worker.
//
//   auto task = std::make_unique<vexa::WorkerTask<Thing>>([] { return buildThing(); });
//   ...
//   if (auto thing = task->take()) use(*thing);
#include <atomic>
#include <exception>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

#include "base/Log.h"

namespace vexa {

template <typename T>
class WorkerTask {
 public:
  explicit WorkerTask(std::function<T()> job)
      : thread_([this, job = std::move(job)] { run(job); }) {}
  ~WorkerTask() {
    if (thread_.joinable()) thread_.join();
  }
  WorkerTask(const WorkerTask&) = delete;
  WorkerTask& operator=(const WorkerTask&) = delete;

  bool done() const { return done_.load(std::memory_order_acquire); }

  // The result once the job is done, the first time it is asked for; none
  // before, after, or when the job threw (the error is logged).
  std::optional<T> take() {
    if (!done() || taken_) return std::nullopt;
    taken_ = true;
    return std::move(result_);
  }

 private:
  void run(const std::function<T()>& job) {
    try {
      result_ = job();
    } catch (const std::exception& e) {
      trace("A worker's job failed: ", e.what());
    }
    done_.store(true, std::memory_order_release);
  }

  std::optional<T> result_;
  bool taken_ = false;
  std::atomic<bool> done_{false};
  // Last, so that it starts once the rest is built.
  std::thread thread_;
};

}  // namespace vexa
