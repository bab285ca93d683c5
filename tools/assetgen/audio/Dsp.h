#pragma once
// The building blocks of every sound the generator makes: oscillators,
// envelopes, noise, filters and a stereo mix bus. Everything is plain
// arithmetic on floats with seeded noise, so a sound is the same each run.
#include <cmath>
#include <cstdint>
#include <vector>

namespace assetgen::dsp {

inline constexpr int kRate = 44100;
inline constexpr double kTau = 6.283185307179586;

inline double midiHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// A sine from a table with linear interpolation: cheap, and the same on
// every run.
float sineTable(double cycles);

// Oscillators over a phase counted in cycles.
inline float sine(double ph) {
  return sineTable(ph);
}
inline float saw(double ph) {
  return static_cast<float>(2.0 * (ph - std::floor(ph + 0.5)));
}
inline float square(double ph, double width = 0.5) {
  return (ph - std::floor(ph)) < width ? 1.0f : -1.0f;
}
inline float triangle(double ph) {
  double f = ph - std::floor(ph);
  return static_cast<float>(f < 0.5 ? 4 * f - 1 : 3 - 4 * f);
}

// Deterministic white noise.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }
  uint32_t nextInt() {
    next();
    return state_;
  }

 private:
  uint32_t state_;
};

// Attack, decay to a sustain level, release after `hold` seconds.
struct Adsr {
  float attack = 0.005f, decay = 0.1f, sustain = 0.7f, release = 0.1f;
  float at(float t, float hold) const {
    if (t < 0) return 0;
    if (t > hold) {
      float r = (t - hold) / release;
      return r >= 1 ? 0 : held(hold) * (1 - r);
    }
    return held(t);
  }
  // The level at t while the note is still held.
  float held(float t) const {
    if (t < attack) return t / attack;
    if (t < attack + decay) return 1.0f - (1.0f - sustain) * (t - attack) / decay;
    return sustain;
  }
  float length(float hold) const { return hold + release; }
};

// State-variable filter in the trapezoidal form, stable at any cutoff:
// low, band and high pass at once.
class Svf {
 public:
  struct Out {
    float low, band, high;
  };
  Out process(float x, float cutoffHz, float resonance) {
    // The coefficients follow the cutoff at a fine enough grain without a
    // tangent per sample.
    if (std::fabs(cutoffHz - cutoff_) > cutoff_ * 0.002f || resonance != resonance_) {
      cutoff_ = cutoffHz;
      resonance_ = resonance;
      double g = std::tan(3.141592653589793 * std::fmin(cutoffHz, kRate * 0.45) / kRate);
      k_ = 1.0 / std::fmax(0.3f, resonance);
      a1_ = 1.0 / (1.0 + g * (g + k_)), a2_ = g * a1_, a3_ = g * a2_;
    }
    double k = k_, a1 = a1_, a2 = a2_, a3 = a3_;
    double v3 = x - ic2_;
    double v1 = a1 * ic1_ + a2 * v3;
    double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k * v1 - v2)};
  }

 private:
  double ic1_ = 0, ic2_ = 0;
  float cutoff_ = -1, resonance_ = -1;
  double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
};

class OnePole {
 public:
  float lowpass(float x, float cutoffHz) {
    float a = 1.0f - static_cast<float>(std::exp(-kTau * cutoffHz / kRate));
    y_ += a * (x - y_);
    return y_;
  }

 private:
  float y_ = 0;
};

// A stereo bus that mono sounds are mixed into at a time and pan.
class StereoBus {
 public:
  explicit StereoBus(double seconds)
      : left_(static_cast<size_t>(seconds * kRate) + 1, 0.0f), right_(left_) {}
  size_t frames() const { return left_.size(); }
  std::vector<float>& left() { return left_; }
  std::vector<float>& right() { return right_; }

  // pan -1 (left) .. 1 (right), equal power.
  void mix(const std::vector<float>& mono, double startSeconds, float gain, float pan = 0);
  void mixStereo(const std::vector<float>& l, const std::vector<float>& r, double startSeconds,
                 float gain);
  // A simple room: a few feedback delays, added back at `wet`.
  void reverb(float wet, float roomSeconds = 0.07f);
  // Soft-clips and scales so that the loudest sample sits at `peak`.
  void master(float peak);
  // Interleaved (channels 2) or the left channel only (channels 1).
  std::vector<float> interleaved(int channels) const;

 private:
  std::vector<float> left_, right_;
};

std::vector<float> normalized(std::vector<float> v, float peak);

}  // namespace assetgen::dsp
