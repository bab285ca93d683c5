#pragma once
// The hand-over of decoded pictures from LibVLC's video thread to the main
// thread. LibVLC fixes the picture format (RV32: 32-bit B, G, R, X pixels)
// and gets two buffers of that size; it writes into one while the main
// thread may copy the newest finished one. The mutex is held only to pick a
// buffer or hand one over, never while pixels are written or copied, and a
// buffer being copied is never written.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace vlc {

class FrameContext {
 public:
  // One picture buffer, in the size LibVLC accepted (which may be larger
  // than the visible picture: decoders pad their lines).
  struct Picture {
    Picture(unsigned width, unsigned height);
    unsigned width;
    unsigned height;
    unsigned pitch;  // bytes per line
    std::size_t size() const { return static_cast<std::size_t>(pitch) * height; }
    std::unique_ptr<unsigned char[], void (*)(void*)> bytes;
  };

  // LibVLC's video thread.
  // The format callback: asks for RV32 at the proposed size and makes the
  // buffers; 0 (no buffers) when the size is unusable or memory runs out.
  unsigned format(char* chroma, unsigned* width, unsigned* height, unsigned* pitches,
                  unsigned* lines);
  // The buffer for the next picture (the lock callback).
  void* lock(void** planes);
  // The picture handed out by lock() is complete (the unlock callback).
  void unlock();

  // Main thread: runs `copy` with the newest complete picture when one came
  // since the last call; false when there was none. `copy` runs without the
  // mutex, and LibVLC does not write that buffer meanwhile.
  bool copyLatest(const std::function<void(const Picture&)>& copy);

  // Drops both buffers (LibVLC must be stopped).
  void release();
  // Pictures completed so far.
  std::uint64_t completed() const;

 private:
  mutable std::mutex mutex_;
  std::array<std::shared_ptr<Picture>, 2> buffers_;
  std::shared_ptr<Picture> ready_;    // newest complete picture
  Picture* writing_ = nullptr;        // handed to LibVLC
  const Picture* reading_ = nullptr;  // being copied by the main thread
  std::uint64_t completed_ = 0;
  std::uint64_t copied_ = 0;
};

}  // namespace vlc
