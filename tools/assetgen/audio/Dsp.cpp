/*
 * Provides a sine lookup and the stereo bus that finished sounds are added into. A bus is filled
 * with mix and mixStereo, can then be given reverb, goes through master and is read out with
 * interleaved. Reverb belongs before master, because it adds level that master then has to bring
 * back to the peak. Samples that fall outside the bus are dropped, so its length stays as
 * constructed.
 */
#include "audio/Dsp.h"

#include <algorithm>

namespace assetgen::dsp {

namespace {
constexpr int kTableSize = 4096;
const std::vector<float>& table() {
  static const std::vector<float> t = [] {
    // The one extra entry closes the cycle, so that interpolation from entry 4095 has a right-hand
    // neighbour.
    std::vector<float> v(kTableSize + 1);
    for (int i = 0; i <= kTableSize; ++i)
      v[i] = static_cast<float>(std::sin(kTau * i / kTableSize));
    return v;
  }();
  return t;
}
}  // namespace

float sineTable(double cycles) {
  double f = (cycles - std::floor(cycles)) * kTableSize;
  int i = static_cast<int>(f);
  float frac = static_cast<float>(f - i);
  const std::vector<float>& t = table();
  return t[i] + (t[i + 1] - t[i]) * frac;
}

void StereoBus::mix(const std::vector<float>& mono, double startSeconds, float gain, float pan) {
  long start = std::lround(startSeconds * kRate);
  // Pan -1..1 becomes an angle from 0 to a quarter turn. At pan 0 cosine and sine are both 0.707,
  // and the factor 1.414 brings each side back to the plain gain; hard left gives 1.414 and 0.
  float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
  float gl = gain * std::cos(angle) * 1.41421356f, gr = gain * std::sin(angle) * 1.41421356f;
  for (size_t i = 0; i < mono.size(); ++i) {
    long at = start + static_cast<long>(i);
    if (at < 0) continue;
    if (static_cast<size_t>(at) >= left_.size()) break;
    left_[at] += mono[i] * gl;
    right_[at] += mono[i] * gr;
  }
}

void StereoBus::mixStereo(const std::vector<float>& l, const std::vector<float>& r,
                          double startSeconds, float gain) {
  long start = std::lround(startSeconds * kRate);
  for (size_t i = 0; i < l.size() && i < r.size(); ++i) {
    long at = start + static_cast<long>(i);
    if (at < 0) continue;
    if (static_cast<size_t>(at) >= left_.size()) break;
    left_[at] += l[i] * gain;
    right_[at] += r[i] * gain;
  }
}

void StereoBus::reverb(float wet, float roomSeconds) {
  // Four feedback combs per side with slightly different lengths, then mixed.
  const float lengths[4] = {1.0f, 1.17f, 1.31f, 1.53f};
  // The combs write to separate buffers so that each one hears only the dry signal; the wet part
  // is added after both sides are done.
  std::vector<float> outL(left_.size(), 0.0f), outR(right_.size(), 0.0f);
  for (int side = 0; side < 2; ++side) {
    const std::vector<float>& in = side == 0 ? left_ : right_;
    std::vector<float>& out = side == 0 ? outL : outR;
    for (int k = 0; k < 4; ++k) {
      size_t delay =
          static_cast<size_t>(roomSeconds * lengths[k] * (side == 0 ? 1.0f : 1.07f) * kRate);
      std::vector<float> buf(delay, 0.0f);
      size_t idx = 0;
      float damp = 0;
      float* b = buf.data();
      for (size_t i = 0; i < in.size(); ++i) {
        float y = b[idx];
        damp = damp * 0.4f + y * 0.6f;
        // The feedback of 0.72 is below one, so the echoes die away, and the lowpass in damp dulls
        // them further on each pass.
        b[idx] = in[i] + damp * 0.72f;
        if (++idx == delay) idx = 0;
        out[i] += y * 0.25f;
      }
    }
  }
  for (size_t i = 0; i < left_.size(); ++i) {
    left_[i] += outL[i] * wet;
    right_[i] += outR[i] * wet;
  }
}

void StereoBus::master(float peak) {
  float loudest = 0;
  for (size_t i = 0; i < left_.size(); ++i) {
    left_[i] = std::tanh(left_[i]);
    right_[i] = std::tanh(right_[i]);
    loudest = std::max({loudest, std::fabs(left_[i]), std::fabs(right_[i])});
  }
  // A silent bus would divide by zero below.
  if (loudest <= 0) return;
  float k = peak / loudest;
  for (size_t i = 0; i < left_.size(); ++i) {
    left_[i] *= k;
    right_[i] *= k;
  }
}

std::vector<float> StereoBus::interleaved(int channels) const {
  if (channels == 1) return left_;
  std::vector<float> out(left_.size() * 2);
  for (size_t i = 0; i < left_.size(); ++i) {
    out[i * 2] = left_[i];
    out[i * 2 + 1] = right_[i];
  }
  return out;
}

std::vector<float> normalized(std::vector<float> v, float peak) {
  float loudest = 0;
  for (float s : v) loudest = std::max(loudest, std::fabs(s));
  if (loudest > 0)
    for (float& s : v) s *= peak / loudest;
  return v;
}

}  // namespace assetgen::dsp
