#pragma once
// The mixer: any number of voices summed in float, each with its own gain
// per side, under one master gain, with a soft limit against clipping. The
// device's thread calls render(); the main thread starts, moves, stops and
// reads voices. Both sides hold one mutex, briefly.
//
// Positions follow the device: a voice's position is the source frame at
// the device frame the device has taken by a given moment (DeviceClock),
// not the frame the mixer has rendered ahead to.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "sound/AudioFormat.h"
#include "sound/DeviceClock.h"
#include "sound/SoundSource.h"
#include "sound/VoiceTimeline.h"

namespace vexa::audio {

class Mixer;

// One playing (or ready) instance of a source. Its state belongs to the
// mixer; the owner only holds it.
class Voice {
 public:
  explicit Voice(std::shared_ptr<SoundSource> source, int deviceRate);
  const std::shared_ptr<SoundSource>& source() const { return source_; }
  // Source frames per device frame.
  double step() const { return step_; }

 private:
  friend class Mixer;
  std::shared_ptr<SoundSource> source_;
  double step_;
  bool listed_ = false;    // in the mixer's list
  bool finished_ = false;  // rendered up to its end
  double pos_ = 0;         // next source frame to render
  std::int64_t startDevice_ = 0;
  bool looped_ = false;
  double loopStart_ = 0;
  double end_ = 0;
  float gainL_ = 1, gainR_ = 1;
  float curL_ = 1, curR_ = 1;
  VoiceTimeline timeline_;
};

class Mixer {
 public:
  explicit Mixer(int sampleRate = kSampleRate, int bufferFrames = kBufferFrames);

  int sampleRate() const { return rate_; }
  int bufferFrames() const { return bufferFrames_; }

  // Device thread: fills `frames` stereo frames; `seconds` is the clock
  // time at which the device asked for them.
  void render(float* out, int frames, double seconds);

  // Main thread.
  double devicePosition(double seconds);
  std::int64_t producedFrames() const;
  std::shared_ptr<Voice> createVoice(std::shared_ptr<SoundSource> source);
  // End (exclusive) and loop start in source frames; the end is clamped to
  // the source.
  void setLoop(Voice& voice, bool looped, double loopStart, double end);
  void setGain(Voice& voice, float left, float right);
  void setMasterGain(float gain);
  // Starts from source frame `from` with the next device buffer; the
  // position waits at `from` until the device gets there.
  void start(const std::shared_ptr<Voice>& voice, double from);
  // Plays on as if the voice had stood at `from` at device frame
  // `reference`: the position runs on without a jump and stays aligned with
  // voices read at the same reference.
  void continueFrom(const std::shared_ptr<Voice>& voice, double from, double reference);
  // Stops at once; returns the position at `reference`.
  double stop(const std::shared_ptr<Voice>& voice, double reference);
  VoiceTimeline::Reading read(Voice& voice, double reference);
  bool isListed(const Voice& voice) const;
  int voiceCount() const;

 private:
  void place(const std::shared_ptr<Voice>& voice, double pos, const TimelineAnchor& anchor);
  void renderVoice(Voice& voice, std::int64_t blockStart, int blockFrames);
  void accumulate(const float* src, int frames, Voice& voice, int at, int blockFrames);

  const int rate_;
  const int bufferFrames_;
  mutable std::mutex mutex_;
  DeviceClock clock_;
  std::int64_t produced_ = 0;
  std::vector<std::shared_ptr<Voice>> voices_;
  float masterGain_ = 1;
  float currentMaster_ = 1;
  std::vector<float> mix_;
  std::vector<float> resampled_;
  std::vector<float> scratch_;
};

}  // namespace vexa::audio
