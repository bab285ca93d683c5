/*
 * Passes jobs from posting threads to one worker thread through a queue guarded by the mutex.
 */
#include "online/RequestWorker.h"

namespace online {

RequestWorker::RequestWorker() : thread_([this](std::stop_token stop) { run(stop); }) {}

RequestWorker::~RequestWorker() {
  thread_.request_stop();
  thread_.join();
}

void RequestWorker::post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void RequestWorker::run(std::stop_token stop) {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [&] { return !jobs_.empty(); })) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Runs with the mutex released, so a slow job does not hold up post.
    job();
  }
}

}  // namespace online
