#pragma once
// Work that other threads hand to the main thread. Workers may decode and
// parse, but only the main thread touches game objects, textures and the
// screen; they post a closure here and the loop runs it at the start of
// the next frame, in posting order.
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vexa {

class MainThreadQueue {
 public:
  void post(std::function<void()> task);
  // Runs everything posted so far (tasks posted meanwhile wait for the next call).
  void drain();
  void clear();
  size_t pending() const;

  // Marks the calling thread as the main thread.
  static void adoptCurrentThread();
  static bool isMainThread();

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
};

MainThreadQueue& mainThreadQueue();

}  // namespace vexa
