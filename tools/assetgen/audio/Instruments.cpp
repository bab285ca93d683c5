/*
 * Renders single notes and drum hits, each into its own mono buffer, sample by sample. Most follow
 * one path: a phase in cycles advances by frequency over sample rate, an oscillator or noise gives
 * the raw tone, a filter shapes it and an envelope sets the level. Pitched notes return more
 * samples than the held time, to leave room for a release or tail. Sounds that take a Noise
 * advance the caller's generator, so the order of calls changes the result.
 */
#include "audio/Instruments.h"

#include <algorithm>
#include <cmath>

namespace assetgen::instruments {

using dsp::kRate;

namespace {
size_t count(float seconds) {
  return static_cast<size_t>(std::max(0.0f, seconds) * kRate);
}
}  // namespace

Samples kick(float punch, float lengthSeconds) {
  Samples out(count(lengthSeconds));
  double ph = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    // With punch 1 the pitch drops from 155 Hz towards 45 Hz. Adding up the phase per sample keeps
    // the wave continuous during the sweep.
    double hz = 45.0 + 110.0 * punch * std::exp(-t * 28.0);
    ph += hz / kRate;
    // The exponent reaches -2.625 at the end whatever the length, which leaves about 7 percent of
    // the level there.
    float env = std::exp(-t * 7.5f / lengthSeconds * 0.35f);
    float click = t < 0.004f ? (1.0f - t / 0.004f) * 0.6f : 0.0f;
    out[i] = (dsp::sine(ph) * env + click) * 0.95f;
  }
  return out;
}

Samples snare(dsp::Noise& noise, float tone, float lengthSeconds) {
  Samples out(count(lengthSeconds));
  dsp::Svf filter;
  double ph = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    ph += tone * (1.0 + 0.5 * std::exp(-t * 40)) / kRate;
    float body = dsp::sine(ph) * std::exp(-t * 30.0f);
    float n = filter.process(noise.next(), 4200.0f, 0.8f).band;
    float hiss = n * std::exp(-t * 13.0f / lengthSeconds * 0.22f);
    out[i] = body * 0.55f + hiss * 1.1f;
  }
  return dsp::normalized(out, 0.8f);
}

Samples clap(dsp::Noise& noise) {
  Samples out(count(0.25f));
  dsp::Svf filter;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float bursts = 0;
    for (int k = 0; k < 3; ++k) {
      float tk = t - k * 0.011f;
      // Three bursts start at 0, 11 and 22 ms; the last fades slowly and forms the tail. Taking
      // the maximum keeps the envelope at or below 1 where they overlap.
      if (tk >= 0) bursts = std::max(bursts, std::exp(-tk * (k == 2 ? 22.0f : 140.0f)));
    }
    out[i] = filter.process(noise.next(), 1500.0f, 1.5f).band * bursts;
  }
  return dsp::normalized(out, 0.7f);
}

namespace {
// High-passed noise fading away at `fade` per second: the metal of the kit.
Samples cymbal(dsp::Noise& noise, float seconds, float cutoffHz, float resonance, float fade,
               float peak) {
  Samples out(count(seconds));
  dsp::Svf filter;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float n = filter.process(noise.next(), cutoffHz, resonance).high;
    out[i] = n * std::exp(-t * fade);
  }
  return dsp::normalized(out, peak);
}
}  // namespace

Samples hat(dsp::Noise& noise, bool open) {
  return cymbal(noise, open ? 0.3f : 0.06f, 9000.0f, 0.7f, open ? 9.0f : 60.0f, 0.45f);
}

Samples crash(dsp::Noise& noise, float lengthSeconds) {
  return cymbal(noise, lengthSeconds, 7000.0f, 0.6f, 3.0f, 0.5f);
}

Samples bass(double hz, float seconds, BassKind kind, float brightness) {
  dsp::Adsr env{0.004f, 0.12f, 0.75f, 0.06f};
  Samples out(count(env.length(seconds)));
  dsp::Svf filter;
  double ph = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    ph += hz / kRate;
    float raw = 0, cutoff = 0;
    switch (kind) {
      case BassKind::Saw:
        // The phase is not wrapped, since dropping whole cycles would make the copy running at
        // 1.005 times the pitch jump.
        raw = dsp::saw(ph) * 0.7f + dsp::saw(ph * 1.005) * 0.3f;
        cutoff = (180.0f + 1400.0f * brightness * std::exp(-t * 9.0f));
        break;
      case BassKind::Square:
        raw = dsp::square(ph, 0.35);
        cutoff = (200.0f + 900.0f * brightness * std::exp(-t * 6.0f));
        break;
      case BassKind::Sub:
        raw = dsp::sine(ph) * 0.9f + dsp::triangle(ph * 2) * 0.15f;
        cutoff = 900.0f;
        break;
      case BassKind::Pluck:
        raw = dsp::saw(ph);
        cutoff = (150.0f + 2500.0f * brightness * std::exp(-t * 18.0f));
        break;
    }
    float y = filter.process(raw, cutoff, 1.4f).low;
    // The pluck ignores the envelope and fades from the start, with a 3 ms rise to avoid a click;
    // its buffer still includes the envelope's release time.
    float level = kind == BassKind::Pluck ? std::exp(-t * 5.0f) * (t < 0.003f ? t / 0.003f : 1.0f)
                                          : env.at(t, seconds);
    out[i] = y * level * 0.8f;
  }
  return out;
}

Samples pad(const std::vector<double>& hz, float seconds, float brightness) {
  dsp::Adsr env{0.09f, 0.3f, 0.8f, 0.35f};
  Samples out(count(env.length(seconds)));
  dsp::Svf filter;
  // Two phases per chord note, at 2k and 2k + 1, detuned up and down by 0.3 percent so that they
  // beat slowly against each other.
  std::vector<double> phase(hz.size() * 2, 0.0);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float sum = 0;
    for (size_t k = 0; k < hz.size(); ++k) {
      phase[2 * k] += hz[k] * 1.003 / kRate;
      phase[2 * k + 1] += hz[k] * 0.997 / kRate;
      sum += dsp::saw(phase[2 * k]) + dsp::saw(phase[2 * k + 1]);
    }
    float wobble = 0.5f + 0.5f * std::sin(t * 2.1f);
    float y =
        filter.process(sum / (hz.size() * 2.0f), 700.0f + 1500.0f * brightness * wobble, 1.0f).low;
    out[i] = y * env.at(t, seconds);
  }
  return out;
}

Samples pluck(double hz, float seconds, dsp::Noise& noise, float brightness) {
  Samples out(count(seconds + 0.3f));
  // The ring holds one period, cut to whole samples: 441 Hz gives 100. The minimum of 2 keeps the
  // two blended samples distinct.
  size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / hz));
  std::vector<float> ring(period);
  for (float& s : ring) s = noise.next();
  size_t idx = 0;
  // Brightness 0 averages neighbours evenly and loses treble fastest; brightness 1 keeps 95
  // percent of the current sample.
  float blend = 0.5f + 0.45f * brightness;
  for (size_t i = 0; i < out.size(); ++i) {
    float cur = ring[idx], next = ring[(idx + 1) % period];
    float t = static_cast<float>(i) / kRate;
    // The loss applies once per trip round the ring, so high notes die sooner than low ones; after
    // the held time it grows to 6 percent to mute the string.
    float damp = t > seconds ? 0.94f : 0.996f;
    ring[idx] = (cur * blend + next * (1 - blend)) * damp;
    out[i] = cur * 0.6f;
    idx = (idx + 1) % period;
  }
  return out;
}

Samples keys(double hz, float seconds) {
  dsp::Adsr env{0.003f, 0.6f, 0.35f, 0.25f};
  Samples out(count(env.length(seconds)));
  double ph = 0, mod = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    ph += hz / kRate;
    mod += hz * 2.0 / kRate;
    float index = 1.2f * std::exp(-t * 4.0f);
    // The index is a phase swing in radians, and dividing by kTau turns it into the cycles that
    // sine expects. As the index fades, the tone gets purer.
    out[i] = dsp::sine(ph + index * dsp::sine(mod) / dsp::kTau) * env.at(t, seconds) * 0.5f;
  }
  return out;
}

namespace {
struct Formants {
  float f1, f2;
};
// "ah", "oh", "ee", "oo"
constexpr Formants kVowels[4] = {{800, 1200}, {500, 900}, {320, 2300}, {380, 950}};
}  // namespace

Samples voice(double hz, float seconds, Timbre timbre, int vowel) {
  seconds = std::max(seconds, 0.09f);
  dsp::Adsr env{0.012f, 0.08f, 0.8f, 0.08f};
  if (timbre == Timbre::Ghost) env = {0.05f, 0.1f, 0.75f, 0.2f};
  Samples out(count(env.length(seconds)));
  dsp::Svf f1, f2;
  // Wraps the vowel number into 0..3, negatives included: -1 gives 3.
  Formants f = kVowels[((vowel % 4) + 4) % 4];
  double ph = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    // Vibrato waits 0.16 s, so short notes stay straight, then grows over 0.2 s to 1.2 percent at
    // about 5 Hz.
    float vib = t > 0.16f ? 0.012f * std::sin(t * 33.0f) * std::min(1.0f, (t - 0.16f) * 5) : 0.0f;
    // A little scoop into the pitch, as singers do.
    float scoop = 1.0f - 0.03f * std::exp(-t * 40.0f);
    ph += hz * (1.0 + vib) * scoop / kRate;
    float src = 0;
    switch (timbre) {
      case Timbre::Bright:
        src = dsp::saw(ph) * 0.7f + dsp::square(ph, 0.3) * 0.3f;
        break;
      case Timbre::Warm:
        src = dsp::saw(ph) * 0.5f + dsp::triangle(ph) * 0.5f;
        break;
      case Timbre::Chip:
        src = dsp::square(ph, 0.25);
        break;
      case Timbre::Ghost:
        src = dsp::triangle(ph) * 0.8f + dsp::sine(ph * 2.0) * 0.2f;
        break;
    }
    float y;
    // The chip timbre skips the formant filters, so the vowel makes no difference to it.
    if (timbre == Timbre::Chip) {
      y = src * 0.5f;
    } else {
      float a = f1.process(src, f.f1, 4.0f).band;
      float b = f2.process(src, f.f2, 5.0f).band;
      y = a * 0.9f + b * 0.6f + src * 0.12f;
    }
    out[i] = y * env.at(t, seconds);
  }
  return dsp::normalized(out, 0.7f);
}

Samples chip(double hz, float seconds, double pulseWidth, float decay) {
  Samples out(count(seconds + 0.02f));
  double ph = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    ph += hz / kRate;
    float level = decay > 0 ? std::exp(-t * decay) : 1.0f;
    // The last 20 ms ramp down to zero, as a pulse cut off at full level would click.
    if (t > seconds) level *= std::max(0.0f, 1.0f - (t - seconds) / 0.02f);
    out[i] = dsp::square(ph, pulseWidth) * level * 0.35f;
  }
  return out;
}

}  // namespace assetgen::instruments
