/*
 * Passes pictures between two threads by moving two buffers through three roles: being written,
 * newest complete, being copied. lock() picks a buffer in neither of the last two roles, unlock()
 * makes it the newest, and copyLatest() reads it. format() has to succeed first, as it creates the
 * buffers.
 */
#include "video/FrameContext.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace vlc {

namespace {
// Larger pictures than this are refused rather than allocated.
constexpr unsigned kMaxSide = 16384;
constexpr std::size_t kAlignment = 64;

void* allocatePicture(std::size_t size) {
  // aligned_alloc wants a multiple of the alignment, so 100 bytes become 128.
  std::size_t rounded = (size + kAlignment - 1) / kAlignment * kAlignment;
  void* p = std::aligned_alloc(kAlignment, rounded);
  if (!p) throw std::bad_alloc();
  std::memset(p, 0, rounded);
  return p;
}
}  // namespace

FrameContext::Picture::Picture(unsigned w, unsigned h)
    : width(w), height(h), pitch(w * 4), bytes(nullptr, &std::free) {
  bytes.reset(static_cast<unsigned char*>(allocatePicture(size())));
}

unsigned FrameContext::format(char* chroma, unsigned* width, unsigned* height, unsigned* pitches,
                              unsigned* lines) {
  unsigned w = *width, h = *height;
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return 0;
  std::array<std::shared_ptr<Picture>, 2> fresh;
  try {
    // Both buffers are made before the mutex is taken, so a failed allocation leaves the old pair
    // untouched and the other thread never waits for it.
    for (auto& b : fresh) b = std::make_shared<Picture>(w, h);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  std::memcpy(chroma, "RV32", 4);
  pitches[0] = w * 4;
  lines[0] = h;
  std::lock_guard lock(mutex_);
  // A buffer the main thread is copying stays alive through its own
  // reference until the copy ends.
  buffers_ = std::move(fresh);
  ready_.reset();
  writing_ = nullptr;
  return 1;
}

void* FrameContext::lock(void** planes) {
  std::lock_guard lock(mutex_);
  Picture* pick = nullptr;
  for (auto& b : buffers_)
    if (b && b != ready_ && b.get() != reading_) {
      pick = b.get();
      break;
    }
  if (!pick && ready_) {
    // The other buffer is being copied: replace the newest picture, which
    // nobody reads yet.
    pick = ready_.get();
    ready_.reset();
  }
  writing_ = pick;
  planes[0] = pick ? pick->bytes.get() : nullptr;
  return nullptr;
}

void FrameContext::unlock() {
  std::lock_guard lock(mutex_);
  // Nothing is pending if format() or release() ran since lock(), so no picture is counted.
  if (!writing_) return;
  for (auto& b : buffers_)
    if (b.get() == writing_) ready_ = b;
  writing_ = nullptr;
  ++completed_;
}

bool FrameContext::copyLatest(const std::function<void(const Picture&)>& copy) {
  std::shared_ptr<const Picture> picture;
  {
    std::lock_guard lock(mutex_);
    if (!ready_ || copied_ == completed_) return false;
    picture = ready_;
    reading_ = picture.get();
    // Takes over the whole count, so pictures finished between two calls are skipped: after 5, 6
    // and 7 only 7 is copied.
    copied_ = completed_;
  }
  // Clears the mark even if `copy` throws; otherwise lock() would keep avoiding that buffer.
  struct Done {
    FrameContext* self;
    ~Done() {
      std::lock_guard lock(self->mutex_);
      self->reading_ = nullptr;
    }
  } done{this};
  copy(*picture);
  return true;
}

void FrameContext::release() {
  std::lock_guard lock(mutex_);
  buffers_ = {};
  ready_.reset();
  writing_ = nullptr;
}

std::uint64_t FrameContext::completed() const {
  std::lock_guard lock(mutex_);
  return completed_;
}

}  // namespace vlc
