#pragma once
// One background thread that runs jobs in the order they were posted, so
// that the network never blocks the main thread. The destructor waits for
// the job in hand and drops the rest.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace online {

class RequestWorker {
 public:
  RequestWorker();
  ~RequestWorker();
  RequestWorker(const RequestWorker&) = delete;
  RequestWorker& operator=(const RequestWorker&) = delete;

  void post(std::function<void()> job);

 private:
  void run(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> jobs_;
  std::jthread thread_;  // last: starts after, and stops before, the queue
};

}  // namespace online
