/*
 * Runs one thread that tops up the rings of registered streams. add() and wake() set woken_ under
 * the mutex and notify; run() otherwise wakes on a timer, collects the streams still alive and
 * decodes until their rings stop growing.
 */
#include "sound/StreamPrefetcher.h"

#include <chrono>

namespace vexa::audio {

// The thread starts at once and uses the other members, so thread_ must stay declared last.
StreamPrefetcher::StreamPrefetcher() : thread_([this](std::stop_token stop) { run(stop); }) {}

StreamPrefetcher::~StreamPrefetcher() {
  stop();
}

void StreamPrefetcher::stop() {
  // Makes a second call harmless, as when the destructor follows an explicit stop().
  if (!thread_.joinable()) return;
  thread_.request_stop();
  wake_.notify_all();
  thread_.join();
}

void StreamPrefetcher::add(const std::shared_ptr<SoundStream>& stream) {
  {
    std::lock_guard lock(mutex_);
    streams_.push_back(stream);
    woken_ = true;
  }
  wake_.notify_all();
}

void StreamPrefetcher::wake() {
  {
    std::lock_guard lock(mutex_);
    woken_ = true;
  }
  wake_.notify_all();
}

void StreamPrefetcher::run(std::stop_token stop) {
  using namespace std::chrono_literals;
  while (!stop.stop_requested()) {
    // Strong references keep the streams alive for this pass, so decoding can run without mutex_
    // and add() need not wait for it.
    std::vector<std::shared_ptr<SoundStream>> live;
    {
      std::unique_lock lock(mutex_);
      // A 20 ms pace covers a 512-frame device buffer many times over.
      wake_.wait_for(lock, stop, 20ms, [this] { return woken_; });
      woken_ = false;
      std::erase_if(streams_, [](const auto& w) { return w.expired(); });
      for (auto& w : streams_)
        if (auto s = w.lock()) live.push_back(std::move(s));
    }
    // One chunk per stream per pass keeps every track moving.
    bool more = true;
    while (more && !stop.stop_requested()) {
      more = false;
      for (auto& s : live) {
        int before = s->buffered();
        s->prefetch(1);
        // A full, ended or failed stream doesn't grow; when none does, the thread goes back to
        // waiting.
        if (s->buffered() > before) more = true;
      }
    }
  }
}

}  // namespace vexa::audio
