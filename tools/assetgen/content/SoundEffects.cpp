// Every short sound the game plays: menu sounds, misses, the countdown in
// its normal and pixel forms, stage sounds (fireworks, lights, the train),
// the game-over sting, the dialogue's typing and click sounds and the
// chart editor's hit sound.
#include <cmath>

#include "audio/Dsp.h"
#include "audio/Instruments.h"
#include "content/Modules.h"
#include "core/Builders.h"

namespace assetgen {

namespace in = instruments;
using dsp::kRate;

namespace {

using Samples = std::vector<float>;

// Adds src into dst from the given second onward, growing dst with silence when src would run past
// its end. That lets callers start from an empty buffer and add layers in any order. Sums aren't
// clamped here; mono levels the finished mix. The time must not be negative, as it is cast to an
// unsigned index.
void mixInto(Samples& dst, const Samples& src, float at, float gain) {
  size_t start = static_cast<size_t>(at * kRate);
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * gain;
}

// A tone whose pitch glides from f0 to f1 with an exponential decay.
Samples sweep(double f0, double f1, float seconds, float decay, int wave = 0) {
  // The pitch moves by equal ratios in equal times, so halfway from 400 to 40 Hz it stands at
  // about 126 Hz, not 220. Both ends must be above zero, because f0 is a divisor and the ratio is
  // raised to a power.
  Samples out(static_cast<size_t>(seconds * kRate));
  double ph = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate, k = t / seconds;
    double hz = f0 * std::pow(f1 / f0, k);
    // The phase is summed in cycles, sample by sample. Multiplying the time by the current pitch
    // instead would bend the glide, since the pitch changes throughout.
    ph += hz / kRate;
    float v = wave == 0   ? dsp::sine(ph)
              : wave == 1 ? dsp::square(ph, 0.5) * 0.5f
                          : dsp::triangle(ph);
    // The 3 ms rise here and the 10 ms fall on the next line bring both ends to silence, so
    // layered sweeps start and stop without a click.
    float attack = std::min(1.0f, t / 0.003f);
    out[i] = v * std::exp(-t * decay) * attack * std::min(1.0f, (seconds - t) / 0.01f);
  }
  return out;
}

// Unlike sweep, this has no closing fade, so decay times seconds must be large enough to quiet the
// tail: 90 over 0.05 s leaves e^-4.5, about 1% of the level.
Samples noiseBurst(uint32_t seed, float seconds, float cutoff, float decay, bool highpass = false) {
  dsp::Noise n(seed);
  dsp::Svf f;
  Samples out(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    auto o = f.process(n.next(), cutoff, 0.9f);
    out[i] = (highpass ? o.high : o.low) * std::exp(-t * decay);
  }
  return out;
}

// The finished mix is scaled to the given peak, so the gains used while mixing set the balance
// between layers and not the final loudness.
PcmBuffer mono(Samples s, float peak = 0.85f) {
  PcmBuffer p;
  p.channels = 1;
  p.samples = dsp::normalized(std::move(s), peak);
  return p;
}

Samples chord(const std::vector<double>& hz, float seconds, bool chip) {
  Samples out;
  for (double f : hz)
    mixInto(out, chip ? in::chip(f, seconds, 0.5, 3.0f) : in::keys(f, seconds), 0, 0.4f);
  return out;
}

// Steps 0 to 2 index the count and 3 is "go"; other values would read outside the pitch table.
PcmBuffer countdown(int step, bool pixel) {
  // "three", "two", "one" rise towards "go".
  const double pitch[4] = {dsp::midiHz(67), dsp::midiHz(69), dsp::midiHz(71), dsp::midiHz(74)};
  Samples s;
  if (step < 3) {
    s = pixel ? in::chip(pitch[step], 0.28f, 0.25, 4.0f)
              : in::voice(pitch[step], 0.3f, in::Timbre::Bright, step);
    // Both ends of the sweep are equal, so this is a steady blip an octave above the note, with a
    // square wave in the pixel form.
    mixInto(s, sweep(pitch[step] * 2, pitch[step] * 2, 0.12f, 20, pixel ? 1 : 0), 0, 0.3f);
  } else {
    s = chord({dsp::midiHz(74), dsp::midiHz(78), dsp::midiHz(81), dsp::midiHz(86)}, 0.6f, pixel);
    mixInto(s,
            pixel ? in::chip(pitch[3] * 2, 0.4f, 0.125, 3.0f)
                  : in::voice(pitch[3] * 2, 0.45f, in::Timbre::Bright, 0),
            0, 0.8f);
    if (!pixel) {
      dsp::Noise n(9);
      mixInto(s, in::crash(n, 0.8f), 0, 0.3f);
    }
  }
  return mono(std::move(s));
}

// The variants run from 1 to 3, each lower and longer than the last: base pitches of 132, 114 and
// 96 Hz, with main sweeps of 0.35, 0.38 and 0.41 s.
PcmBuffer miss(int variant) {
  double base = 150.0 - variant * 18.0;
  Samples s = sweep(base * 1.6, base * 0.6, 0.32f + variant * 0.03f, 7.0f, 2);
  mixInto(s, noiseBurst(40 + variant, 0.12f, 600, 30), 0, 0.6f);
  mixInto(s, sweep(base * 3.1, base * 1.2, 0.2f, 14.0f, 1), 0.01f, 0.25f);
  return mono(std::move(s), 0.7f);
}

PcmBuffer firework(bool big) {
  Samples s;
  // The whistle lasts 0.45 s, exactly the time at which the burst and the kick come in. Change all
  // three together.
  mixInto(s, sweep(700, big ? 1600 : 2200, 0.45f, 1.0f), 0, 0.25f);
  mixInto(s,
          noiseBurst(big ? 71 : 72, big ? 1.0f : 0.6f, big ? 900.0f : 2400.0f, big ? 3.5f : 6.0f),
          0.45f, 1.0f);
  mixInto(s, in::kick(big ? 1.4f : 1.0f, 0.5f), 0.45f, big ? 0.9f : 0.5f);
  dsp::Noise n(big ? 5 : 6);
  for (int i = 0; i < 26; ++i) {
    // A noise value between -1 and 1 becomes an offset between 0 and 1 s, which scatters the
    // crackles from 0.55 to 1.55 s, after the bang.
    float at = 0.55f + (n.next() + 1) * 0.5f;
    mixInto(s, noiseBurst(100 + i, 0.02f, 6000, 120, true), at, 0.4f);
  }
  return mono(std::move(s));
}

PcmBuffer lights(bool on) {
  Samples s;
  mixInto(s, in::kick(0.8f, 0.25f), 0, 0.8f);
  mixInto(s, noiseBurst(81, 0.08f, 3000, 40), 0, 0.7f);
  Samples hum(static_cast<size_t>(1.1f * kRate));
  double ph = 0;
  for (size_t i = 0; i < hum.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float level = on ? std::min(1.0f, t * 2.0f) * std::exp(-t * 0.8f) : std::exp(-t * 4.0f);
    // Switching on lifts the hum from 60 to 120 Hz in two thirds of a second; switching off lets
    // it sag from 120 to 50 Hz over one second.
    double hz = on ? 60 + 60 * std::min(1.0f, t * 1.5f) : 120 - 70 * std::min(1.0f, t);
    ph += hz / kRate;
    hum[i] = (dsp::saw(ph) * 0.5f + dsp::sine(ph * 2) * 0.3f) * level;
  }
  mixInto(s, hum, 0.05f, 0.35f);
  return mono(std::move(s));
}

PcmBuffer trainPasses() {
  // Far off at first, loudest as the cars rush past (from 4.7 s), then gone.
  const float length = 8.5f;
  // Nearness grows with the square of time and then falls in a straight line: 0.25 at 2.35 s, 1 at
  // 4.7 s, 0.5 at 6.5 s and 0 from 8.3 s. It drives the loudness of the rumble and the rail
  // clicks, and the rumble's cutoff from 180 to 780 Hz.
  auto nearness = [](float t) {
    return t < 4.7f ? std::pow(t / 4.7f, 2.0f) : std::max(0.0f, 1.0f - (t - 4.7f) / 3.6f);
  };
  Samples s(static_cast<size_t>(length * kRate), 0.0f);
  dsp::Noise n(91);
  dsp::Svf rumble;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float near = nearness(t);
    s[i] = rumble.process(n.next(), 180 + 600 * near, 0.7f).low * (0.2f + 0.8f * near);
  }
  for (float t = 0.3f; t < length - 0.5f; t += 0.16f) {
    mixInto(s, noiseBurst(static_cast<uint32_t>(t * 100), 0.05f, 2500, 60), t, 0.5f * nearness(t));
  }
  // The horn, twice, as it comes into view.
  for (float at : {3.6f, 4.3f}) {
    Samples horn;
    mixInto(horn, in::chip(311.0, 0.45f, 0.5, 0.5f), 0, 0.5f);
    mixInto(horn, in::chip(370.0, 0.45f, 0.5, 0.5f), 0, 0.5f);
    mixInto(s, horn, at, 0.8f);
  }
  // mixInto may have lengthened the buffer, so it is cut back to the fixed length.
  s.resize(static_cast<size_t>(length * kRate));
  return mono(std::move(s));
}

PcmBuffer idolDies() {
  Samples s;
  const int notes[] = {84, 81, 77, 74, 72, 69, 65, 62, 60, 57, 53, 50};
  // Notes start 0.14 s apart and are asked to last 0.16 s, so they overlap slightly. The twelfth
  // starts at 1.54 s and leads into the noise and the long fall at 1.7 s.
  for (int i = 0; i < 12; ++i)
    mixInto(s, in::chip(dsp::midiHz(notes[i]), 0.16f, 0.125 + 0.0625 * (i % 3), 4.0f), i * 0.14f,
            0.7f);
  mixInto(s, noiseBurst(13, 1.6f, 1200, 1.8f), 1.7f, 1.0f);
  mixInto(s, sweep(400, 40, 2.6f, 1.0f, 1), 1.7f, 0.6f);
  // The falling sweep ends at 4.3 s, so this leaves a short silence behind it.
  s.resize(static_cast<size_t>(4.5f * kRate), 0.0f);
  return mono(std::move(s));
}

PcmBuffer lossSting(bool pixel) {
  Samples s;
  mixInto(s, in::kick(1.5f, 0.6f), 0, 1.0f);
  mixInto(s, noiseBurst(17, 0.4f, 1500, 8), 0, 0.6f);
  const int notes[] = {67, 63, 60, 55};
  for (int i = 0; i < 4; ++i)
    mixInto(s,
            pixel ? in::chip(dsp::midiHz(notes[i]), 0.4f, 0.25, 2.5f)
                  : in::keys(dsp::midiHz(notes[i]), 0.45f),
            0.25f + i * 0.3f, 0.6f);
  s.resize(static_cast<size_t>(2.3f * kRate), 0.0f);
  return mono(std::move(s));
}

// The index must be 0 to 3, which is why the GF_1 to GF_4 entries pass their number less one.
PcmBuffer vocalBlip(int i) {
  const double hz[4] = {dsp::midiHz(72), dsp::midiHz(76), dsp::midiHz(79), dsp::midiHz(74)};
  return mono(in::voice(hz[i], 0.16f, in::Timbre::Warm, i), 0.6f);
}

}  // namespace

// Each entry stores a function that makes its sound. The loops capture their index by value,
// because the loop variable is gone once this function returns. The two numbers bracket the length
// in seconds, as 6 and 12 do for the train's 8.5, so check them when a length changes.
void addSoundEffectAssets(std::vector<AssetSpec>& out) {
  auto sound = [&](std::string library, std::string key, double lo, double hi,
                   std::function<PcmBuffer()> make) {
    out.push_back(soundAsset(std::move(library), "sounds/" + key, false, lo, hi, std::move(make)));
  };
  sound("default", "scrollMenu", 0.02, 1, [] { return mono(sweep(880, 1175, 0.09f, 30), 0.6f); });
  sound("default", "confirmMenu", 0.2, 2, [] {
    Samples s;
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) mixInto(s, in::keys(dsp::midiHz(notes[i]), 0.5f), i * 0.06f, 0.6f);
    mixInto(s, sweep(2093, 4186, 0.6f, 5), 0.2f, 0.12f);
    return mono(std::move(s));
  });
  sound("default", "cancelMenu", 0.1, 1, [] {
    Samples s = sweep(660, 640, 0.14f, 10, 1);
    // The second tone enters at 0.13 s, just as the first begins its last 10 ms of fade, so no gap
    // is heard.
    mixInto(s, sweep(440, 420, 0.22f, 9, 1), 0.13f, 1.0f);
    return mono(std::move(s), 0.6f);
  });
  for (int i = 1; i <= 3; ++i)
    sound("shared", "missnote" + std::to_string(i), 0.1, 1, [i] { return miss(i); });
  const char* names[4] = {"intro3", "intro2", "intro1", "introGo"};
  for (int step = 0; step < 4; ++step) {
    sound("shared", names[step], 0.1, 2, [step] { return countdown(step, false); });
    sound("shared", std::string(names[step]) + "-pixel", 0.1, 2,
          [step] { return countdown(step, true); });
  }
  sound("default", "firework", 0.5, 3, [] { return firework(false); });
  sound("default", "firework2", 0.5, 3, [] { return firework(true); });
  sound("default", "Lights_Shut_off", 0.3, 3, [] { return lights(false); });
  sound("default", "Lights_Turn_On", 0.3, 3, [] { return lights(true); });
  sound("default", "train_passes", 6, 12, trainPasses);
  sound("default", "Idol_Dies", 3.3, 8, idolDies);
  sound("default", "zbz_loss_sfx", 1, 4, [] { return lossSting(false); });
  sound("default", "zbz_loss_sfx-pixel", 1, 4, [] { return lossSting(true); });
  sound("default", "pixelText", 0.01, 0.5,
        [] { return mono(in::chip(1318.0, 0.035f, 0.25, 30.0f), 0.5f); });
  sound("default", "clickText", 0.01, 0.5, [] {
    Samples s = noiseBurst(3, 0.012f, 5000, 200, true);
    mixInto(s, sweep(2000, 1500, 0.03f, 60), 0, 0.6f);
    return mono(std::move(s), 0.6f);
  });
  sound("default", "ANGRY_TEXT_BOX", 0.2, 2, [] {
    Samples s(static_cast<size_t>(0.5f * kRate));
    double ph = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      float t = static_cast<float>(i) / kRate;
      // The pitch wobbles between 80 and 140 Hz about nine and a half times a second. The tanh on
      // the next line flattens the saw's slopes for a harsh buzz.
      ph += (110 + 30 * std::sin(t * 60)) / kRate;
      s[i] = std::tanh(dsp::saw(ph) * 4) * std::exp(-t * 4);
    }
    mixInto(s, in::kick(1.2f, 0.3f), 0, 0.8f);
    return mono(std::move(s));
  });
  for (int i = 1; i <= 4; ++i)
    sound("default", "GF_" + std::to_string(i), 0.05, 1, [i] { return vocalBlip(i - 1); });
  sound("default", "SNAP", 0.02, 0.5, [] {
    Samples s = noiseBurst(5, 0.05f, 3000, 90);
    mixInto(s, sweep(1800, 1200, 0.02f, 80), 0, 0.5f);
    return mono(std::move(s), 0.7f);
  });
  sound("dialogue", "momText", 0.01, 0.5, [] { return mono(sweep(700, 760, 0.05f, 40), 0.5f); });
  // The sounds the dialogue scripts call for by name.
  sound("dialogue", "thud", 0.1, 2, [] {
    Samples s = in::kick(1.3f, 0.5f);
    mixInto(s, noiseBurst(21, 0.2f, 800, 15), 0, 0.6f);
    return mono(std::move(s));
  });
  sound("dialogue", "ding", 0.2, 3, [] {
    return mono(chord({dsp::midiHz(84), dsp::midiHz(91)}, 1.2f, false));
  });
}

}  // namespace assetgen
