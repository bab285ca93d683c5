/*
 * Turns a song's key, style and chart into two tracks: the backing music and the singing. Both ask
 * chordOfBar() for the chord by index, so bars made by barsOfChart() and the chart's sections
 * agree in harmony. The instrumental mixes drums, bass and chords bar by bar onto a stereo bus;
 * the voices are first gathered as a list of notes, then shortened and mixed. Each renderer
 * finishes its bus with reverb, then mastering, then conversion to PCM. Chart times are in
 * milliseconds and the bus takes seconds, so times are divided by 1000 on the way.
 */
#include "audio/Arranger.h"

#include <algorithm>
#include <cmath>

#include "audio/Dsp.h"
#include "audio/Instruments.h"

namespace assetgen {

namespace in = instruments;

namespace {

// Semitones above the key's root for each scale degree. The minor scale lowers the third, sixth
// and seventh by one.
const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

// Degrees may lie outside 0 to 6. Degree 9 is octave 1, step 2. For negative ones the division
// must round down: -1 gives octave -1 and step 6, in major one semitone below the root, where
// plain division would give the index -1.
int scaleNote(const SongInfo& song, int degree) {
  const int* scale = song.minor ? kMinor : kMajor;
  int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
  int d = degree - octave * 7;
  return song.keyRoot + scale[d] + 12 * octave;
}

bool isChip(MusicStyle style) {
  return style == MusicStyle::Chip || style == MusicStyle::ChipDark;
}

// Each drum is rendered once per song and then mixed in at every hit.
struct Kit {
  in::Samples kick, snare, clap, hatClosed, hatOpen, crash;
};

Kit makeKit(const SongInfo& song) {
  dsp::Noise noise(song.seed * 31 + 7);
  Kit k;
  bool chip = isChip(song.style);
  k.kick = in::kick(song.style == MusicStyle::Dark || song.style == MusicStyle::Rock ? 1.3f : 1.0f,
                    chip ? 0.18f : 0.35f);
  k.snare =
      in::snare(noise, song.style == MusicStyle::Spooky ? 160.0f : 200.0f, chip ? 0.12f : 0.22f);
  k.clap = in::clap(noise);
  k.hatClosed = in::hat(noise, false);
  k.hatOpen = in::hat(noise, true);
  k.crash = in::crash(noise);
  // Rounds to sixths: 0.40 becomes round(2.4) / 6, about 0.33.
  if (chip) {
    // Crunch the drums down to a few bits, as an old sound chip would.
    for (in::Samples* s : {&k.kick, &k.snare, &k.hatClosed, &k.hatOpen, &k.clap, &k.crash})
      for (float& v : *s) v = std::round(v * 6.0f) / 6.0f;
  }
  return k;
}

}  // namespace

// The progression repeats, so bar 5 of a four-chord progression takes entry 1, and an empty one
// stays on the home chord. In minor with root 57, degree 4 gives 64, 67 and 71, and the raised
// third makes it 64, 68 and 71.
std::vector<int> chordOfBar(const SongInfo& song, size_t index) {
  int degree = song.progression.empty() ? 0 : song.progression[index % song.progression.size()];
  int root = scaleNote(song, degree), third = scaleNote(song, degree + 2),
      fifth = scaleNote(song, degree + 4);
  // A minor key's dominant chord is major.
  if (song.minor && degree == 4) third += 1;
  return {root, third, fifth};
}

// One bar per section, in the same order, so a bar's index can stand for its section's index.
std::vector<Bar> barsOfChart(const Chart& chart) {
  std::vector<Bar> bars;
  auto timings = sectionTimings(chart);
  for (size_t i = 0; i < timings.size(); ++i)
    bars.push_back({timings[i].startMs, timings[i].bpm, chart.sections[i].lengthInSteps});
  return bars;
}

std::vector<Bar> steadyBars(double bpm, int count) {
  std::vector<Bar> bars;
  // Milliseconds per step, a quarter of a beat: 125 at 120 bpm, so each bar lasts 2000.
  double step = 60000.0 / bpm / 4.0;
  for (int i = 0; i < count; ++i) bars.push_back({i * 16 * step, bpm, 16});
  return bars;
}

PcmBuffer renderInstrumental(const SongInfo& song, const std::vector<Bar>& bars, double tailSeconds,
                             bool loop) {
  // The last bar's start already reflects all earlier tempo changes, so only its own length is
  // added.
  double endMs =
      bars.empty() ? 0 : bars.back().startMs + bars.back().steps * 60000.0 / bars.back().bpm / 4.0;
  double lengthSeconds = endMs / 1000.0 + tailSeconds;
  // A loop gets three extra seconds to catch notes and reverb that ring past its end; they are
  // folded back to the start below.
  double renderSeconds = lengthSeconds + (loop ? 3.0 : 0.0);
  dsp::StereoBus bus(renderSeconds);
  Kit kit = makeKit(song);
  dsp::Noise noise(song.seed * 13 + 1);
  const MusicStyle st = song.style;
  bool chip = isChip(st);

  for (size_t b = 0; b < bars.size(); ++b) {
    const Bar& bar = bars[b];
    double step = 60.0 / bar.bpm / 4.0;  // seconds
    double t0 = bar.startMs / 1000.0;
    std::vector<int> chord = chordOfBar(song, b);
    // A loop has neither intro nor ending, because its last bar runs straight into its first.
    bool intro = b == 0 && !loop;
    bool last = b + 1 == bars.size() && !loop;
    bool phraseStart = b % 4 == 0;
    // Kick and snare grow louder over the first half: with 10 bars the factor is 0.7 at bar 0,
    // 0.88 at bar 3 and 1.0 from bar 5. Hats, claps and crashes keep their own gain.
    float energy =
        loop ? 0.9f : static_cast<float>(0.7 + 0.3 * std::min(1.0, b / (bars.size() * 0.5)));

    // Drums.
    for (int s = 0; s < bar.steps; ++s) {
      double t = t0 + s * step;
      // Patterns are written for 16 steps; a longer bar starts the pattern again and a shorter one
      // cuts it off.
      int beatStep = s % 16;
      auto kick = [&](float g) { bus.mix(kit.kick, t, g * energy); };
      auto snare = [&](float g) { bus.mix(kit.snare, t, g * energy, 0.05f); };
      auto hat = [&](bool open, float g) {
        bus.mix(open ? kit.hatOpen : kit.hatClosed, t, g, 0.3f);
      };
      if (intro) {
        if (beatStep % 4 == 0) hat(false, 0.35f);
        continue;
      }
      // Four steps make a beat, so steps 4 and 12 are the second and fourth beats of the bar.
      switch (st) {
        case MusicStyle::Tutorial:
          if (beatStep == 0 || beatStep == 8) kick(0.7f);
          if (beatStep == 4 || beatStep == 12) bus.mix(kit.clap, t, 0.35f);
          if (beatStep % 4 == 2) hat(false, 0.25f);
          break;
        case MusicStyle::Pop:
        case MusicStyle::Holiday:
          if (beatStep == 0 || beatStep == 8 || beatStep == 10) kick(0.9f);
          if (beatStep == 4 || beatStep == 12) snare(0.7f), bus.mix(kit.clap, t, 0.3f);
          if (beatStep % 2 == 0) hat(beatStep % 4 == 2, beatStep % 4 == 2 ? 0.22f : 0.28f);
          break;
        case MusicStyle::Funk:
          if (beatStep == 0 || beatStep == 3 || beatStep == 7 || beatStep == 10) kick(0.85f);
          if (beatStep == 4 || beatStep == 12) snare(0.75f);
          hat(false, beatStep % 2 ? 0.16f : 0.27f);
          break;
        case MusicStyle::Rock:
          if (beatStep == 0 || beatStep == 6 || beatStep == 8 || beatStep == 11) kick(1.0f);
          if (beatStep == 4 || beatStep == 12) snare(0.9f);
          if (beatStep % 2 == 0) hat(false, 0.3f);
          break;
        case MusicStyle::Electro:
          if (beatStep % 4 == 0) kick(1.0f);
          if (beatStep == 4 || beatStep == 12) bus.mix(kit.clap, t, 0.55f);
          if (beatStep % 4 == 2) hat(true, 0.3f);
          if (beatStep % 2 == 1) hat(false, 0.15f);
          break;
        case MusicStyle::Spooky:
          if (beatStep == 0 || beatStep == 10) kick(0.9f);
          if (beatStep == 8) snare(0.8f);
          if (beatStep % 3 == 0) hat(false, 0.22f);
          break;
        case MusicStyle::Dark:
          if (beatStep == 0 || beatStep == 2 || beatStep == 8 || beatStep == 9) kick(1.0f);
          if (beatStep == 4 || beatStep == 12) snare(0.9f);
          if (beatStep % 2 == 0) hat(false, 0.2f);
          break;
        case MusicStyle::Chip:
        case MusicStyle::ChipDark:
          if (beatStep == 0 || beatStep == 8 || (st == MusicStyle::Chip && beatStep == 11))
            kick(0.8f);
          if (beatStep == 4 || beatStep == 12) snare(0.6f);
          if (beatStep % 2 == 0) hat(false, 0.2f);
          break;
      }
    }
    // Falls on bars 0, 4, 8 and so on. Outside a loop bar 0 is the intro, so the first crash comes
    // at bar 4.
    if (phraseStart && !intro && st != MusicStyle::Tutorial) bus.mix(kit.crash, t0, 0.35f, -0.2f);

    // Bass: the chord root, with octave moves on the busier styles.
    double root = dsp::midiHz(chord[0] - 24);
    // Takes the start and length in steps, and octaves above a root that already lies two octaves
    // below the chord.
    auto bassNote = [&](int s, float len, int octave, float gain) {
      in::BassKind kind = chip ? in::BassKind::Square
                          : st == MusicStyle::Electro || st == MusicStyle::Rock ? in::BassKind::Saw
                          : st == MusicStyle::Tutorial || st == MusicStyle::Spooky
                              ? in::BassKind::Sub
                          : st == MusicStyle::Funk ? in::BassKind::Pluck
                                                   : in::BassKind::Saw;
      bus.mix(in::bass(root * std::pow(2.0, octave), static_cast<float>(len * step), kind,
                       st == MusicStyle::Dark ? 0.6f : 1.0f),
              t0 + s * step, gain);
    };
    if (!intro) {
      switch (st) {
        case MusicStyle::Electro:
          // Steps 2, 6, 10 and 14 fall between the kicks of this style, which are on every beat.
          for (int s = 2; s < 16; s += 4) bassNote(s, 1.6f, 0, 0.5f);
          break;
        case MusicStyle::Rock:
        case MusicStyle::Dark:
          for (int s = 0; s < 16; s += 2) bassNote(s, 1.7f, (s == 6 || s == 14) ? 1 : 0, 0.45f);
          break;
        case MusicStyle::Funk:
          for (int s : {0, 3, 6, 8, 10, 14}) bassNote(s, 1.2f, s == 6 || s == 14 ? 1 : 0, 0.6f);
          break;
        case MusicStyle::Tutorial:
        case MusicStyle::Spooky:
          bassNote(0, 7.5f, 0, 0.6f);
          bassNote(8, 7.5f, 0, 0.5f);
          break;
        default:
          for (int s = 0; s < 16; s += 4) bassNote(s, 3.5f, s == 8 ? 1 : 0, 0.5f);
      }
    }

    // Chords and the arpeggio.
    std::vector<double> hz;
    for (int n : chord) hz.push_back(dsp::midiHz(n));
    float barSeconds = static_cast<float>(bar.steps * step);
    if (chip) {
      for (int s = 0; s < 16; s += 2) {
        // Steps through root, third and fifth, with every second group of three an octave up:
        // steps 0, 2, 4 are plain, 6, 8, 10 raised, and 12, 14 plain again.
        int n = chord[(s / 2) % 3] + ((s / 6) % 2) * 12;
        bus.mix(in::chip(dsp::midiHz(n), static_cast<float>(step * 1.6), 0.25, 6.0f), t0 + s * step,
                st == MusicStyle::ChipDark ? 0.16f : 0.2f, s % 4 ? 0.4f : -0.4f);
      }
      bus.mix(in::chip(hz[0] * 2, barSeconds * 0.95f, 0.5, 1.2f), t0, 0.08f, 0.0f);
    } else {
      float brightness = st == MusicStyle::Dark || st == MusicStyle::Spooky ? 0.35f : 0.8f;
      if (st == MusicStyle::Tutorial || st == MusicStyle::Funk) {
        // Short chords on three steps, their notes spread from left to right at -0.3, 0 and 0.3.
        for (int s : {0, 6, 10})
          for (size_t k = 0; k < hz.size(); ++k)
            bus.mix(in::keys(hz[k], static_cast<float>(step * 3)), t0 + s * step, 0.13f,
                    -0.3f + 0.3f * k);
      } else {
        auto p = in::pad(hz, barSeconds, brightness);
        bus.mix(p, t0, st == MusicStyle::Electro ? 0.28f : 0.34f, -0.15f);
      }
      if (!intro && (st == MusicStyle::Holiday || st == MusicStyle::Spooky ||
                     st == MusicStyle::Electro || st == MusicStyle::Pop)) {
        // Every third step gives six notes in a bar, every second one eight. Notes walk through
        // the chord and alternate between the right and left sides.
        int every = st == MusicStyle::Spooky ? 3 : 2;
        for (int s = 0; s < 16; s += every) {
          int n = chord[(s / every) % 3] + 12 + (st == MusicStyle::Holiday ? 12 : 0);
          auto note = st == MusicStyle::Holiday
                          ? in::keys(dsp::midiHz(n), static_cast<float>(step))
                          : in::pluck(dsp::midiHz(n), static_cast<float>(step), noise,
                                      st == MusicStyle::Spooky ? 0.2f : 0.6f);
          bus.mix(note, t0 + s * step, 0.12f, (s / every) % 2 ? 0.45f : -0.45f);
        }
      }
    }
    // Lands on the end of the last bar, together with the closing chord and kick mixed in after
    // the loop.
    if (last) bus.mix(kit.crash, t0 + bar.steps * step, 0.4f);
  }
  if (!loop && !bars.empty()) {
    // Ring out on the home chord after the last bar.
    std::vector<double> home;
    for (int n : chordOfBar(song, 0)) home.push_back(dsp::midiHz(n));
    auto p = chip ? in::chip(home[0] * 2, static_cast<float>(tailSeconds * 0.7), 0.5, 1.5f)
                  : in::pad(home, static_cast<float>(tailSeconds * 0.6), 0.5f);
    bus.mix(p, endMs / 1000.0, 0.3f);
    bus.mix(in::kick(1.0f), endMs / 1000.0, 0.8f);
  }
  // Must run before the track is cut to length, so that a loop's reverb tail is also there to fold
  // back.
  bus.reverb(
      chip ? 0.08f
           : (song.style == MusicStyle::Spooky || song.style == MusicStyle::Dark ? 0.3f : 0.18f));

  size_t frames = static_cast<size_t>(lengthSeconds * dsp::kRate);
  auto& l = bus.left();
  auto& r = bus.right();
  if (loop) {
    // In a 10 second loop, what sounds at 10.5 seconds is added at 0.5, so the repeat carries the
    // tail on. This has to happen before the resize drops those samples.
    for (size_t i = frames; i < bus.frames(); ++i) {
      l[i - frames] += l[i];
      r[i - frames] += r[i];
    }
  }
  l.resize(frames);
  r.resize(frames);
  if (!loop) {
    // Fade the very end so the track stops cleanly.
    size_t fade = std::min<size_t>(frames, dsp::kRate / 2);
    // Walks back from the end: the last sample is multiplied by 0 and earlier ones by ever more,
    // over half a second or the whole track if that is shorter.
    for (size_t i = 0; i < fade; ++i) {
      float k = static_cast<float>(i) / fade;
      l[frames - 1 - i] *= k;
      r[frames - 1 - i] *= k;
    }
  }
  // Comes after folding, cutting and fading, so it works on exactly the samples that are kept.
  bus.master(0.85f);
  PcmBuffer pcm;
  pcm.channels = 2;
  pcm.samples = bus.interleaved(2);
  return pcm;
}

PcmBuffer renderVoices(const SongInfo& song, const Chart& chart, double totalSeconds) {
  dsp::StereoBus bus(totalSeconds);
  auto timings = sectionTimings(chart);
  // Mind the units: time is in milliseconds as in the chart, seconds is in seconds.
  struct Sung {
    double time, seconds;
    int midi, lane;
    bool player, alt;
  };
  std::vector<Sung> sung;
  for (size_t i = 0; i < chart.sections.size(); ++i) {
    const ChartSection& sec = chart.sections[i];
    double stepMs = timings[i].stepMs();
    std::vector<int> chord = chordOfBar(song, i);
    for (const ChartNote& n : sec.notes) {
      bool player = isPlayerNote(sec, n);
      int lane = n.lane % 4;
      // The player sings an octave above the chord and the opponent at the song's chosen octave,
      // one higher still in sections with altAnim.
      int base = player ? 12 : 12 * song.opponentOctave;
      if (!player && sec.altAnim) base += 12;
      int tones[4] = {chord[0], chord[1], chord[2], chord[0] + 12};
      // The lane picks the chord tone. The result is then moved by whole octaves into 43 to 84,
      // which keeps its place in the chord; 96 becomes 84. The range is wider than an octave, so
      // the second loop can't push a note past the top.
      int midi = tones[lane] + base;
      while (midi > 84) midi -= 12;
      while (midi < 43) midi += 12;
      // A held note lasts its sustain plus one step, a tap 1.8 steps. With steps of 125 ms a tap
      // lasts 0.225 s and a sustain of 500 ms gives 0.625 s.
      double secs = (n.sustain > 0 ? n.sustain + stepMs : stepMs * 1.8) / 1000.0;
      sung.push_back({n.time, secs, midi, lane, player, !player && sec.altAnim});
    }
  }
  // The search below takes the first later note it meets as the next one, which needs the list in
  // time order.
  std::stable_sort(sung.begin(), sung.end(),
                   [](const Sung& a, const Sung& b) { return a.time < b.time; });
  for (size_t k = 0; k < sung.size(); ++k) {
    // A singer stops a note when they start the next one.
    double len = sung[k].seconds;
    // Only a strictly later note of the same singer cuts this one, so notes struck together all
    // sound. Notes at 1000 and 1200 ms leave the first at most 0.19 s, with a 10 ms gap.
    for (size_t j = k + 1; j < sung.size(); ++j)
      if (sung[j].player == sung[k].player && sung[j].time > sung[k].time) {
        len = std::min(len, (sung[j].time - sung[k].time) / 1000.0 - 0.01);
        break;
      }
    VoiceTimbre v = sung[k].player ? song.playerVoice : song.opponentVoice;
    if (sung[k].alt) v = VoiceTimbre::Warm;
    // The lower limit is needed because the gap can leave almost nothing, or less: notes 5 ms
    // apart give -0.005 s.
    auto tone = in::voice(dsp::midiHz(sung[k].midi), static_cast<float>(std::max(0.07, len)), v,
                          sung[k].lane);
    // Square waves are loud for their peak; keep the chip voices level with the others.
    bus.mix(tone, sung[k].time / 1000.0, v == VoiceTimbre::Chip ? 0.3f : 0.55f);
  }
  // The voices end as a single channel, unlike the stereo backing track.
  bus.reverb(0.12f, 0.05f);
  bus.master(0.8f);
  PcmBuffer pcm;
  pcm.channels = 1;
  pcm.samples = bus.interleaved(1);
  return pcm;
}

}  // namespace assetgen
