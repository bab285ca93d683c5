// The game's music: the menu loop (at the title screen's 102 beats per
// minute), the pause and game-over loops and their jingles, the pixel
// week's dialogue music and the music the dialogue scripts name.
#include "audio/Arranger.h"
#include "audio/Dsp.h"
#include "audio/Instruments.h"
#include "content/Modules.h"
#include "core/Builders.h"

namespace assetgen {

namespace {

// The fields not assigned here keep the defaults of SongInfo. The seed differs for each track
// below, so two tracks with the same style and chords need not come out alike.
SongInfo style(MusicStyle s, int key, bool minor, std::vector<int> progression, unsigned seed) {
  SongInfo info;
  info.style = s;
  info.keyRoot = key;
  info.minor = minor;
  info.progression = std::move(progression);
  info.seed = seed;
  return info;
}

// The 0 stands where the song tracks pass their tail length, so nothing is added after the last
// bar and the end can meet the start. Bars and tempo fix the length: in four-four time, 16 bars at
// 102 last 16 * 4 * 60 / 102 = 37.6 seconds, which must fall within the limits given for the
// asset.
PcmBuffer loop(const SongInfo& info, double bpm, int bars) {
  return renderInstrumental(info, steadyBars(bpm, bars), 0, true);
}

PcmBuffer jingle(bool pixel) {
  // A bright cadence that resolves: the retry is coming.
  dsp::StereoBus bus(3.6);
  const int notes[] = {60, 64, 67, 72, 76, 79, 84};
  for (int i = 0; i < 7; ++i) {
    auto n = pixel ? instruments::chip(dsp::midiHz(notes[i]), 0.3f, 0.25, 3.0f)
                   : instruments::keys(dsp::midiHz(notes[i]), 0.5f);
    bus.mix(n, i * 0.11, 0.5f, (i % 2) ? 0.3f : -0.3f);
  }
  std::vector<double> hz = {dsp::midiHz(60), dsp::midiHz(64), dsp::midiHz(67), dsp::midiHz(72)};
  for (double f : hz)
    bus.mix(pixel ? instruments::chip(f, 2.0f, 0.5, 1.2f) : instruments::keys(f, 2.0f), 0.85,
            0.35f);
  bus.mix(instruments::kick(1.0f), 0.85, 0.6f);
  // Reverb comes before mastering so that the final level takes the added tail into account.
  bus.reverb(0.25f);
  bus.master(0.85f);
  PcmBuffer p;
  p.channels = 2;
  p.samples = bus.interleaved(2);
  return p;
}

}  // namespace

void addMusicAssets(std::vector<AssetSpec>& out) {
  // This helper holds a reference to `out` and is used just inside this function. The makers
  // handed to it capture nothing, so they stay valid after the function has returned.
  auto music = [&](std::string library, std::string key, double lo, double hi,
                   std::function<PcmBuffer()> make) {
    out.push_back(soundAsset(std::move(library), "music/" + key, true, lo, hi, std::move(make), 6));
  };
  music("default", "menuLoop", 30, 60, [] {
    return loop(style(MusicStyle::Pop, 62, false, {0, 5, 3, 4}, 101), 102, 16);
  });
  music("default", "breakfast", 20, 60, [] {
    return loop(style(MusicStyle::Funk, 65, false, {1, 4, 0, 5}, 102), 92, 12);
  });
  music("default", "gameOver", 10, 40, [] {
    return loop(style(MusicStyle::Spooky, 57, true, {0, 5, 3, 4}, 103), 100, 8);
  });
  music("default", "gameOver-pixel", 10, 40, [] {
    return loop(style(MusicStyle::ChipDark, 57, true, {0, 5, 3, 4}, 104), 100, 8);
  });
  music("default", "gameOverEnd", 2, 6, [] { return jingle(false); });
  music("default", "gameOverEnd-pixel", 2, 6, [] { return jingle(true); });
  music("default", "Recess", 15, 60, [] {
    return loop(style(MusicStyle::Chip, 64, false, {0, 5, 3, 4}, 105), 120, 12);
  });
  music("default", "RecessScary", 15, 60, [] {
    return loop(style(MusicStyle::ChipDark, 59, true, {0, 6, 5, 4}, 106), 100, 10);
  });
  music("dialogue", "lullaby", 15, 60, [] {
    return loop(style(MusicStyle::Tutorial, 67, false, {0, 3, 4, 0}, 107), 84, 8);
  });
  music("dialogue", "tension", 15, 60, [] {
    return loop(style(MusicStyle::Dark, 62, true, {0, 1, 0, 6}, 108), 96, 8);
  });
}

}  // namespace assetgen
