/*
 * Plays a long track through a ring of decoded stereo frames that covers source frames ringStart_
 * to ringStart_ + count_. The prefetch thread appends chunks, while read() moves the ring to the
 * wanted frame, copies from it and decodes whatever is still lacking. One mutex guards the ring
 * and the decoder together, so their positions always agree. A decoding error ends the stream for
 * good, and later reads get silence once the held frames are used up.
 */
#include "sound/SoundStream.h"

#include <algorithm>
#include <cstring>

namespace vexa::audio {

SoundStream::SoundStream(const OggInput& input)
    : decoder_(input),
      frames_(decoder_.frames()),
      rate_(decoder_.sampleRate()),
      ring_(static_cast<size_t>(kRingFrames) * 2),
      scratch_(static_cast<size_t>(kChunkFrames) * 2) {}

// Setting ended_ as well stops decodeChunk() from touching the decoder again; only the first
// message is kept.
void SoundStream::fail(const std::string& message) {
  failed_ = true;
  ended_ = true;
  if (failure_.empty()) failure_ = message;
}

std::string SoundStream::takeFailure() {
  std::lock_guard lock(mutex_);
  if (failure_.empty() || failureTaken_) return {};
  failureTaken_ = true;
  return failure_;
}

int SoundStream::buffered() const {
  std::lock_guard lock(mutex_);
  return count_;
}

// Appends up to one chunk at the ring's tail. False means that nothing was added: the stream has
// ended or failed, or the ring is full.
bool SoundStream::decodeChunk() {
  if (ended_) return false;
  int space = kRingFrames - count_;
  if (space <= 0) return false;
  int want = std::min(space, kChunkFrames);
  int n = 0;
  try {
    n = decoder_.read(scratch_.data(), want);
  } catch (const SoundLoadError& e) {
    fail(e.what());
    return false;
  }
  if (n == 0) {
    ended_ = true;
    return false;
  }
  // The tail may wrap: with head_ 30000 and count_ 1000 it is 31000, so of 4096 frames 1768 go to
  // the end of the 32768-frame ring and 2328 to its start.
  int tail = (head_ + count_) % kRingFrames;
  int firstPart = std::min(n, kRingFrames - tail);
  std::memcpy(ring_.data() + static_cast<size_t>(tail) * 2, scratch_.data(),
              static_cast<size_t>(firstPart) * 2 * sizeof(float));
  if (n > firstPart)
    std::memcpy(ring_.data(), scratch_.data() + static_cast<size_t>(firstPart) * 2,
                static_cast<size_t>(n - firstPart) * 2 * sizeof(float));
  count_ += n;
  return true;
}

// Makes `first` the oldest held frame, by dropping and decoding forward when it is near, else by a
// seek. Holding 0 to 999 and asked for 3000, it drops all 1000, decodes 1000 to 5095, then drops
// 2000 more.
void SoundStream::positionAt(std::int64_t first) {
  std::int64_t end = ringStart_ + count_;
  if (first >= ringStart_ && first <= end + kChunkFrames) {
    // Close ahead: drop what lies before `first`, decoding forward if needed.
    while (ringStart_ + count_ < first && !ended_) {
      std::int64_t drop = std::min<std::int64_t>(count_, first - ringStart_);
      head_ = static_cast<int>((head_ + drop) % kRingFrames);
      count_ -= static_cast<int>(drop);
      ringStart_ += drop;
      if (!decodeChunk()) break;
    }
    std::int64_t drop = std::clamp<std::int64_t>(first - ringStart_, 0, count_);
    head_ = static_cast<int>((head_ + drop) % kRingFrames);
    count_ -= static_cast<int>(drop);
    ringStart_ += drop;
    // After the end, ringStart_ may stay short of `first`; read() then finds nothing available and
    // fills with silence.
    if (ringStart_ == first || ended_) return;
  }
  // A failed stream must leave here, before ended_ is cleared below, or it would decode again.
  if (failed_) {
    ringStart_ = first;
    head_ = count_ = 0;
    return;
  }
  head_ = count_ = 0;
  ended_ = false;
  std::int64_t target = std::clamp<std::int64_t>(first, 0, frames_);
  try {
    decoder_.seek(target);
  } catch (const SoundLoadError& e) {
    fail(e.what());
  }
  ringStart_ = target;
}

void SoundStream::prepare(std::int64_t first) {
  std::lock_guard lock(mutex_);
  positionAt(std::max<std::int64_t>(first, 0));
  // One chunk at most, to keep the caller's wait short; prefetch() fills the rest.
  if (count_ < kChunkFrames) decodeChunk();
}

void SoundStream::prefetch(int maxChunks) {
  std::lock_guard lock(mutex_);
  // Decodes only when a full chunk fits, so small gaps left by reads don't cause tiny decodes.
  for (int i = 0; i < maxChunks && count_ + kChunkFrames <= kRingFrames; ++i)
    if (!decodeChunk()) break;
}

// Fills all `count` frames whatever happens: silence before frame 0, then ring data, then silence
// once no more can be decoded.
void SoundStream::read(std::int64_t first, int count, float* stereo) {
  std::lock_guard lock(mutex_);
  float* out = stereo;
  // Frames before the start are silence.
  if (first < 0) {
    int pre = static_cast<int>(std::min<std::int64_t>(-first, count));
    std::memset(out, 0, static_cast<size_t>(pre) * 2 * sizeof(float));
    out += static_cast<size_t>(pre) * 2;
    count -= pre;
    first += pre;
  }
  if (count <= 0) return;
  positionAt(first);
  int done = 0;
  while (done < count) {
    std::int64_t offset = first + done - ringStart_;
    int avail = static_cast<int>(count_ - offset);
    if (avail <= 0) {
      // Everything held is read. A full ring keeps only its last frame:
      // an interpolating reader starts its next read up to a frame back.
      if (count_ == kRingFrames) {
        head_ = (head_ + count_ - 1) % kRingFrames;
        ringStart_ += count_ - 1;
        // Without this room decodeChunk() would return false and a read longer than the ring would
        // end in silence.
        count_ = 1;
      }
      if (!decodeChunk()) break;
      continue;
    }
    int n = std::min(avail, count - done);
    int at = static_cast<int>((head_ + offset) % kRingFrames);
    int firstPart = std::min(n, kRingFrames - at);
    std::memcpy(out + static_cast<size_t>(done) * 2, ring_.data() + static_cast<size_t>(at) * 2,
                static_cast<size_t>(firstPart) * 2 * sizeof(float));
    if (n > firstPart)
      std::memcpy(out + static_cast<size_t>(done + firstPart) * 2, ring_.data(),
                  static_cast<size_t>(n - firstPart) * 2 * sizeof(float));
    done += n;
  }
  if (done < count)
    std::memset(out + static_cast<size_t>(done) * 2, 0,
                static_cast<size_t>(count - done) * 2 * sizeof(float));
}

}  // namespace vexa::audio
