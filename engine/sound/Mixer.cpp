/*
 * Sums the playing voices into stereo device frames: render() works through blocks of limited
 * size, adds each listed voice into mix_, then applies the master gain and the limiter. produced_,
 * the count of frames rendered so far, is the common time axis on which voices are started,
 * timeline turns are marked and device positions are read. A voice enters voices_ through place()
 * and leaves it by stop() or by reaching its end. Every entry point that touches shared state
 * takes mutex_, which is not recursive, so place(), renderVoice() and accumulate() rely on their
 * caller holding it.
 */
#include "sound/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vexa::audio {
namespace {

// Longest block mixed in one pass. The work buffers are sized from it once in the constructor, so
// render() never has to grow them.
constexpr int kMaxBlock = 1024;
// Sources up to 8 times the device rate are read in one piece per block.
constexpr int kMaxStep = 8;

// Linear up to the knee, then a smooth approach to full scale, so a loud
// sum bends instead of clipping.
inline float limit(float x) {
  // The curve leaves the knee with slope 1, so the two parts join without a corner. An input of
  // 1.0 gives 0.8 + 0.2 * tanh(1), about 0.95.
  constexpr float kKnee = 0.8f;
  float a = std::fabs(x);
  if (a <= kKnee) return x;
  float y = kKnee + (1.0f - kKnee) * std::tanh((a - kKnee) / (1.0f - kKnee));
  return std::copysign(y, x);
}

}  // namespace

// The initialisers read source_, not the moved-from parameter, which relies on source_ being
// declared first. A 22050 Hz source on a 44100 Hz device gets a step of 0.5.
Voice::Voice(std::shared_ptr<SoundSource> source, int deviceRate)
    : source_(std::move(source)),
      step_(static_cast<double>(source_->sampleRate()) / deviceRate),
      end_(static_cast<double>(source_->frames())) {}

Mixer::Mixer(int sampleRate, int bufferFrames)
    : rate_(sampleRate),
      bufferFrames_(bufferFrames),
      clock_(sampleRate, bufferFrames),
      mix_(static_cast<size_t>(kMaxBlock) * 2),
      resampled_(static_cast<size_t>(kMaxBlock) * 2),
      scratch_(static_cast<size_t>(kMaxBlock * kMaxStep + 4) * 2) {}

double Mixer::devicePosition(double seconds) {
  std::lock_guard lock(mutex_);
  return clock_.position(seconds);
}

std::int64_t Mixer::producedFrames() const {
  std::lock_guard lock(mutex_);
  return produced_;
}

std::shared_ptr<Voice> Mixer::createVoice(std::shared_ptr<SoundSource> source) {
  auto v = std::make_shared<Voice>(std::move(source), rate_);
  // The cap keeps the source span of one block inside scratch_: 1024 frames at step 8 need at most
  // 1023 * 8 + 2 = 8186 frames, and it holds 8196.
  if (v->step_ > kMaxStep) v->step_ = kMaxStep;
  return v;
}

void Mixer::setLoop(Voice& voice, bool looped, double loopStart, double end) {
  std::lock_guard lock(mutex_);
  double length = static_cast<double>(voice.source_->frames());
  // The end is settled first because the loop start is clamped against it. That keeps 0 <=
  // loopStart_ <= end_ <= length.
  voice.end_ = std::clamp(end, 0.0, length);
  voice.loopStart_ = std::clamp(loopStart, 0.0, voice.end_);
  voice.looped_ = looped;
}

void Mixer::setGain(Voice& voice, float left, float right) {
  std::lock_guard lock(mutex_);
  if (!voice.listed_) {
    // A silent voice takes its gain at once; a playing one glides there.
    voice.curL_ = left;
    voice.curR_ = right;
  }
  voice.gainL_ = left;
  voice.gainR_ = right;
}

void Mixer::setMasterGain(float gain) {
  std::lock_guard lock(mutex_);
  // Only the target changes here; render() glides currentMaster_ to it over the next block.
  masterGain_ = gain;
}

// Puts a voice at `pos` for the next frame to be rendered. The caller holds mutex_. A voice
// already listed is moved without a second entry, and its current gains stay, so a restart still
// glides to the targets.
void Mixer::place(const std::shared_ptr<Voice>& voice, double pos, const TimelineAnchor& anchor) {
  voice->pos_ = pos;
  voice->startDevice_ = produced_;
  voice->finished_ = false;
  voice->timeline_.reset(anchor);
  if (!voice->listed_) {
    voice->listed_ = true;
    voice->curL_ = voice->gainL_;
    voice->curR_ = voice->gainR_;
    voices_.push_back(voice);
  }
}

void Mixer::start(const std::shared_ptr<Voice>& voice, double from) {
  // At step 1 frames are copied without interpolation, so the position must be whole: 100.6
  // becomes 101.
  double pos = voice->step_ == 1.0 ? std::round(from) : from;
  // Called before the lock is taken, so that the device thread does not wait in render() while the
  // source gets ready.
  voice->source_->prepare(static_cast<std::int64_t>(pos));
  std::lock_guard lock(mutex_);
  TimelineAnchor a;
  a.deviceFrame = static_cast<double>(produced_);
  a.source = pos;
  a.step = voice->step_;
  a.floor = pos;
  place(voice, pos, a);
}

// With 10000 frames produced, a reference of 9000, `from` 500 and a step of 0.5, rendering resumes
// at 500 + 1000 * 0.5 = 1000, while the timeline still reads 500 at device frame 9000.
void Mixer::continueFrom(const std::shared_ptr<Voice>& voice, double from, double reference) {
  // Decode ahead where the voice will pick up, roughly; the exact frame is
  // fixed under the lock below.
  double ahead = std::max(0.0, static_cast<double>(producedFrames()) - reference);
  voice->source_->prepare(static_cast<std::int64_t>(from + ahead * voice->step_));
  std::lock_guard lock(mutex_);
  // Rendering picks up at the next unrendered frame, before or after the
  // reference; either way the voice stands at `from` at the reference.
  double pos = from + (static_cast<double>(produced_) - reference) * voice->step_;
  // Only the rendering position is rounded; the anchor keeps the exact `from`, so reported
  // positions do not shift.
  if (voice->step_ == 1.0) pos = std::round(pos);
  TimelineAnchor a;
  a.deviceFrame = reference;
  a.source = from;
  a.step = voice->step_;
  a.floor = from;
  place(voice, pos, a);
}

double Mixer::stop(const std::shared_ptr<Voice>& voice, double reference) {
  std::lock_guard lock(mutex_);
  // The timeline may extrapolate past an end that has not been rendered yet, hence the cap at
  // end_.
  double at = std::min(voice->timeline_.sourceAt(reference), voice->end_);
  if (voice->listed_) {
    voice->listed_ = false;
    std::erase(voices_, voice);
  }
  return at;
}

VoiceTimeline::Reading Mixer::read(Voice& voice, double reference) {
  std::lock_guard lock(mutex_);
  auto reading = voice.timeline_.read(reference);
  // The device may run a little ahead of a turn not yet rendered.
  reading.source = std::min(reading.source, voice.end_);
  return reading;
}

bool Mixer::isListed(const Voice& voice) const {
  std::lock_guard lock(mutex_);
  return voice.listed_;
}

int Mixer::voiceCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(voices_.size());
}

// Adds `frames` frames to the block from frame `at` on. A looping voice may call this several
// times per block; counting the ramp from the block's start keeps it continuous across those
// pieces. For a glide from 0 to 1 over 1000 frames, a piece at 250 begins with gain 0.251, and the
// block's last frame gets the full target.
void Mixer::accumulate(const float* src, int frames, Voice& v, int at, int blockFrames) {
  // Gains glide to their targets over the block: no zipper noise.
  float dl = (v.gainL_ - v.curL_) / static_cast<float>(blockFrames);
  float dr = (v.gainR_ - v.curR_) / static_cast<float>(blockFrames);
  float* dst = mix_.data() + static_cast<size_t>(at) * 2;
  for (int i = 0; i < frames; ++i) {
    float k = static_cast<float>(at + i + 1);
    dst[2 * i] += src[2 * i] * (v.curL_ + dl * k);
    dst[2 * i + 1] += src[2 * i + 1] * (v.curR_ + dr * k);
  }
}

// Fills the voice's part of one block, piece by piece. Each pass renders up to the block's end or
// the voice's end, and an end reached is recorded on the timeline as a loop turn or a final stop.
void Mixer::renderVoice(Voice& v, std::int64_t blockStart, int blockFrames) {
  std::int64_t wait = v.startDevice_ - blockStart;
  if (wait >= blockFrames) return;
  int at = static_cast<int>(std::max<std::int64_t>(wait, 0));
  while (at < blockFrames && !v.finished_) {
    double remaining = v.end_ - v.pos_;
    // Nothing is left when a voice starts at or past its end, or when a loop shorter than the
    // overshoot wraps beyond it again. Such a pass goes straight to the turn below.
    if (remaining > 0) {
      int room = blockFrames - at;
      int k;
      if (v.step_ == 1.0) {
        // Rounding up lets a fractional end be reached: 10.5 frames left are played as 11, so pos_
        // cannot stall just short of end_.
        k = static_cast<int>(std::min<double>(room, std::ceil(remaining)));
        v.source_->read(static_cast<std::int64_t>(v.pos_), k, scratch_.data());
        accumulate(scratch_.data(), k, v, at, blockFrames);
        v.pos_ += k;
      } else {
        // Counts the output frames whose position lies before the end. With 5 source frames left
        // and a step of 2 that is 3 (at offsets 0, 2 and 4), which leaves pos_ 1 past the end.
        k = static_cast<int>(std::min<double>(room, std::ceil(remaining / v.step_)));
        double base = std::floor(v.pos_);
        // The last output frame is interpolated between two neighbours, hence the 2. From 10.25 at
        // step 0.5, 4 output frames end at 11.75 and need source frames 10 to 12, a span of 3.
        int span = static_cast<int>(std::floor(v.pos_ + (k - 1) * v.step_) - base) + 2;
        v.source_->read(static_cast<std::int64_t>(base), span, scratch_.data());
        const float* s = scratch_.data();
        float* o = resampled_.data();
        for (int j = 0; j < k; ++j) {
          double p = v.pos_ + j * v.step_ - base;
          int i = static_cast<int>(p);
          float f = static_cast<float>(p - i);
          o[2 * j] = s[2 * i] + (s[2 * i + 2] - s[2 * i]) * f;
          o[2 * j + 1] = s[2 * i + 1] + (s[2 * i + 3] - s[2 * i + 1]) * f;
        }
        accumulate(o, k, v, at, blockFrames);
        v.pos_ += k * v.step_;
      }
      at += k;
    }
    if (v.pos_ < v.end_) continue;
    TimelineAnchor turn;
    // The turn is dated by the device frame at which it will be heard, not by the moment of
    // rendering.
    turn.from = turn.deviceFrame = static_cast<double>(blockStart + at);
    turn.step = v.step_;
    // An empty loop counts as an end; wrapping in it would never advance and this loop would not
    // finish.
    if (v.looped_ && v.loopStart_ < v.end_) {
      // The overshoot carries into the next round, so a resampled loop keeps its exact length: end
      // 5, position 6 and loop start 1 resume at 2.
      v.pos_ = v.loopStart_ + (v.pos_ - v.end_);
      if (v.step_ == 1.0) v.pos_ = v.loopStart_;
      turn.kind = TimelineAnchor::Kind::Loop;
      turn.source = turn.floor = v.pos_;
    } else {
      v.finished_ = true;
      turn.kind = TimelineAnchor::Kind::End;
      turn.source = turn.floor = v.end_;
      // A step of 0 makes the position rest at the end.
      turn.step = 0;
    }
    v.timeline_.add(turn);
  }
}

void Mixer::render(float* out, int frames, double seconds) {
  std::lock_guard lock(mutex_);
  clock_.observe(produced_, seconds, produced_ + frames);
  for (int done = 0; done < frames;) {
    int n = std::min(kMaxBlock, frames - done);
    std::memset(mix_.data(), 0, static_cast<size_t>(n) * 2 * sizeof(float));
    std::int64_t blockStart = produced_ + done;
    for (auto& v : voices_) {
      renderVoice(*v, blockStart, n);
      // Done after every block, this makes the glide land exactly on its target and keeps rounding
      // errors from adding up.
      v->curL_ = v->gainL_;
      v->curR_ = v->gainR_;
    }
    // Finished voices leave the list; their owners still hold them.
    std::erase_if(voices_, [](const auto& v) {
      if (!v->finished_) return false;
      v->listed_ = false;
      return true;
    });
    // The master gain glides over the block just like the voices' gains.
    float dm = (masterGain_ - currentMaster_) / static_cast<float>(n);
    float* dst = out + static_cast<size_t>(done) * 2;
    for (int i = 0; i < n; ++i) {
      float g = currentMaster_ + dm * static_cast<float>(i + 1);
      dst[2 * i] = limit(mix_[2 * i] * g);
      dst[2 * i + 1] = limit(mix_[2 * i + 1] * g);
    }
    currentMaster_ = masterGain_;
    done += n;
  }
  // Advanced once, after all blocks; until then each block's start is produced_ + done.
  produced_ += frames;
}

}  // namespace vexa::audio
