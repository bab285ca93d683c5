#pragma once
// The decoder thread: keeps the rings of every live stream filled ahead of
// playback so the audio thread seldom decodes. Streams are held weakly and
// dropped when their track goes away.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "sound/SoundStream.h"

namespace vexa::audio {

class StreamPrefetcher {
 public:
  StreamPrefetcher();
  ~StreamPrefetcher();
  StreamPrefetcher(const StreamPrefetcher&) = delete;
  StreamPrefetcher& operator=(const StreamPrefetcher&) = delete;

  void add(const std::shared_ptr<SoundStream>& stream);
  void wake();
  // Ends the thread and waits for it; streams added later are decoded as
  // they are played.
  void stop();

 private:
  void run(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::vector<std::weak_ptr<SoundStream>> streams_;
  bool woken_ = false;
  std::jthread thread_;
};

}  // namespace vexa::audio
