/*
 * Composes a chart from a song's catalogue entry, with the seed as the only source of chance.
 * composeChart first lays out section tempos until the aimed length is reached, then arrange plans
 * who sings which pattern and lanes, and the last loop turns the plans into timed notes.
 * Difficulty matters only for the scroll speed and in that last loop, after the random draws are
 * done, so a song's three charts share one plan. Adding, removing or reordering a draw changes
 * what is composed after it.
 */
#include "charts/ChartComposer.h"

#include <algorithm>
#include <array>
#include <string>

namespace assetgen {

namespace {

// Xorshift generator whose sequence depends on the seed alone. A state of 0 would stay 0 for good;
// the offset makes seed 0 start at 12345 instead.
class Rng {
 public:
  explicit Rng(unsigned seed) : s_(seed * 2654435761u + 12345u) {}
  unsigned next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  int below(int n) { return static_cast<int>(next() % static_cast<unsigned>(n)); }
  bool chance(int percent) { return below(100) < percent; }

 private:
  unsigned s_;
};

// 16 steps: x a note, L a note held until shortly before the next one, . rest.
const std::array<const char*, 6> kSparse = {"x...x...x...L...", "x.......x...x...",
                                            "L.......x...x...", "x...x...L.......",
                                            "x.x.....x...L...", "x...L.......x..."};
const std::array<const char*, 7> kMedium = {
    "x.x.x...x.x.L...", "x...x.x.x...x.x.", "x..x..x.x...L...", "x.x.x.x.L.......",
    "..x.x.x...x.x.x.", "x..x..x...x.L...", "x.x...x.x.x.L..."};
const std::array<const char*, 5> kDense = {"x.xxx.x.x.xxL...", "xx.x.xx.x.x.x.x.",
                                           "x.x.xxx.x.x.xxx.", "x.xx.xx.x.x.L...",
                                           "x.x.x.xxx.x.x.L."};
const std::array<const char*, 4> kTutorial = {"x...x...x...x...", "x...x...L.......",
                                              "x.......x.......", "L.......L......."};

enum class Singer { Nobody, Opponent, Player, Duet };

struct Slot {
  int step;
  bool hold;
};

// The pattern needs 16 characters, so the count-in section with its empty pattern must not come
// here. With evenOnly, x.xxx.x.x.xxL... loses its notes on steps 3 and 11.
std::vector<Slot> slotsOf(const std::string& pattern, bool evenOnly) {
  std::vector<Slot> out;
  for (int i = 0; i < 16; ++i) {
    char c = pattern[i];
    if (c == '.') continue;
    if (evenOnly && i % 2 == 1) continue;
    out.push_back({i, c == 'L'});
  }
  return out;
}

// A melodic line over the lanes: runs, trills, zigzags and repeats.
std::vector<int> contour(size_t n, Rng& rng) {
  std::vector<int> lanes;
  int cur = rng.below(4);
  while (lanes.size() < n) {
    // Each case appends at least one lane, so the loop ends, and the next figure starts from the
    // last lane used.
    switch (rng.below(6)) {
      case 0:  // run up
        for (int k = 0; k < 4 && lanes.size() < n; ++k) lanes.push_back((cur + k) % 4);
        break;
      case 1:  // run down
        for (int k = 0; k < 4 && lanes.size() < n; ++k) lanes.push_back((cur + 4 - k) % 4);
        break;
      case 2: {  // trill
        // An offset of 1 to 3 modulo 4 cannot land on cur, so a trill has two different lanes.
        int other = (cur + 1 + rng.below(3)) % 4;
        for (int k = 0; k < 4 && lanes.size() < n; ++k) lanes.push_back(k % 2 ? other : cur);
        break;
      }
      case 3:  // zigzag between the outer and inner lanes
        for (int v : {0, 3, 1, 2})
          if (lanes.size() < n) lanes.push_back(v);
        break;
      case 4:  // repeated note
        lanes.push_back(cur);
        if (lanes.size() < n) lanes.push_back(cur);
        break;
      default:
        lanes.push_back(rng.below(4));
    }
    cur = lanes.back();
  }
  return lanes;
}

struct SectionPlan {
  Singer singer = Singer::Nobody;
  std::string pattern;
  std::vector<int> lanes;
  bool alt = false;
};

std::string pickPattern(const SongInfo& song, double intensity, Rng& rng) {
  if (song.style == MusicStyle::Tutorial) return kTutorial[rng.below(kTutorial.size())];
  int roll = rng.below(100);
  double dense = std::max(0.0, intensity - 0.3) * 100;  // later phrases get busier
  // With intensity 0.5, rolls 0-19 give a dense pattern, 20-72 a medium one and 73-99 a sparse
  // one; at 0.9 the limits are about 60 and 86.5.
  if (roll < dense) return kDense[rng.below(kDense.size())];
  if (roll < 55 + intensity * 35) return kMedium[rng.below(kMedium.size())];
  return kSparse[rng.below(kSparse.size())];
}

// The answer keeps the call's rhythm and turns its melody around.
std::vector<int> answer(const std::vector<int>& call, Rng& rng) {
  std::vector<int> out = call;
  switch (rng.below(3)) {
    case 0:
      for (int& l : out) l = 3 - l;
      break;
    case 1:
      for (int& l : out) l = (l + 1) % 4;
      break;
    default:
      if (!out.empty()) out.back() = (out.back() + 2) % 4;
  }
  return out;
}

// Fills the sections from 1 on with phrases of two calls and two answers, or one and one in the
// bridge. With 32 sections, phrases start at 1, 5, 9, 13, 17 and 21; 21 / 32 = 0.66 is in the
// bridge, so the next starts at 23. At least two sections are needed, or the last one would have a
// pattern but no lanes.
std::vector<SectionPlan> arrange(const SongInfo& song, int sections, Rng& rng) {
  std::vector<SectionPlan> plan(sections);
  // Section 0 is the count-in; the last section is the player's final word.
  int i = 1;
  int phrase = 0;
  while (i < sections) {
    double intensity = static_cast<double>(i) / sections;
    bool bridge = intensity > 0.55 && intensity < 0.7;
    int len = bridge ? 1 : 2;
    SectionPlan call;
    call.singer = Singer::Opponent;
    call.pattern = pickPattern(song, intensity, rng);
    call.alt = song.altSections && phrase % 2 == 1;
    std::vector<SectionPlan> calls;
    for (int k = 0; k < len; ++k) {
      SectionPlan c = call;
      if (k > 0) c.pattern = pickPattern(song, intensity, rng);
      c.lanes = contour(16, rng);
      calls.push_back(c);
    }
    // The bound on i cuts off a phrase that runs past the end, so a call may go without its
    // answer.
    for (int k = 0; k < len && i < sections; ++k) plan[i++] = calls[k];
    for (int k = 0; k < len && i < sections; ++k) {
      SectionPlan a = calls[k];
      a.singer = Singer::Player;
      a.alt = false;
      a.lanes = answer(calls[k].lanes, rng);
      plan[i++] = a;
    }
    ++phrase;
  }
  // A duet near the end for the songs long enough to have one: both sing.
  if (sections > 24) {
    int d = sections - 4;
    if (plan[d].singer == Singer::Player) plan[d].singer = Singer::Duet;
  }
  // The last section belongs to the player and ends on a held note.
  plan.back().singer = Singer::Player;
  plan.back().pattern = "x.x.x...L.......";
  return plan;
}

double noteGapSteps(const std::vector<Slot>& slots, size_t k) {
  return k + 1 < slots.size() ? slots[k + 1].step - slots[k].step : 16 - slots[k].step;
}

}  // namespace

Chart composeChart(const SongInfo& song, int difficulty) {
  Chart chart;
  chart.song = song.title;
  chart.bpm = song.bpm;
  chart.needsVoices = song.needsVoices;
  chart.speed = song.speed[difficulty];
  chart.player1 = song.player1;
  chart.player2 = song.player2;
  chart.gfVersion = song.gfVersion;
  chart.noteStyle = song.noteStyle;
  chart.stage = song.stage;

  // Enough sections for the aimed length, with the tempo changes in place.
  double bpm = song.bpm, pos = 0;
  std::vector<double> sectionBpm;
  // Tutorial, at 100 bpm and 64 s, adds sections of 2400 ms until 62500 ms is reached, which takes
  // 27. The minimum of 8 also gives arrange the sections it needs.
  while (pos < song.seconds * 1000.0 - 1500.0 || sectionBpm.size() < 8) {
    for (const TempoChange& t : song.tempoChanges)
      if (t.section == static_cast<int>(sectionBpm.size())) bpm = t.bpm;
    sectionBpm.push_back(bpm);
    pos += 60000.0 / bpm * 4.0;
  }
  int count = static_cast<int>(sectionBpm.size());

  Rng rng(song.seed);
  std::vector<SectionPlan> plan = arrange(song, count, rng);

  double start = 0;
  double running = song.bpm;
  for (int i = 0; i < count; ++i) {
    ChartSection sec;
    sec.bpm = sectionBpm[i];
    // Set only where the tempo differs from the section before, the same rule by which
    // sectionTimings finds the starts again.
    sec.changeBPM = sectionBpm[i] != running;
    running = sectionBpm[i];
    const SectionPlan& p = plan[i];
    sec.mustHitSection = p.singer == Singer::Player || p.singer == Singer::Duet;
    sec.altAnim = p.alt;
    double stepMs = 60000.0 / running / 4.0;
    if (p.singer != Singer::Nobody) {
      // The normal chart's notes; easy keeps a subset of them and hard adds
      // passing notes, so all three follow the same tune.
      std::vector<Slot> normal = slotsOf(p.pattern, stepMs < 88.0);
      struct Placed {
        int step;
        int lane;
        double hold;
      };
      std::vector<Placed> notes;
      for (size_t k = 0; k < normal.size(); ++k) {
        double hold = 0;
        if (normal[k].hold) {
          // A hold ends 1.5 steps before the next note and lasts 6 steps at most. An L on step 12
          // with nothing after it gets 16 - 12 - 1.5 = 2.5 steps; one on step 14 would get 0.5,
          // less than a step, and becomes a plain note.
          hold = std::min(6.0, noteGapSteps(normal, k) - 1.5) * stepMs;
          if (hold < stepMs) hold = 0;
        }
        notes.push_back({normal[k].step, p.lanes[k % p.lanes.size()], hold});
      }
      std::vector<Placed> chosen;
      for (size_t k = 0; k < notes.size(); ++k) {
        const Placed& n = notes[k];
        // Easy keeps every fourth step and the holds, plus the other even steps when a step
        // exceeds 130 ms, which is below about 115.4 bpm.
        if (difficulty == 0 &&
            !(n.step % 4 == 0 || n.hold > 0 || (stepMs > 130 && n.step % 2 == 0)))
          continue;
        chosen.push_back(n);
        if (difficulty == 2 && n.hold == 0) {
          int next = k + 1 < notes.size() ? notes[k + 1].step : 16;
          int gap = next - n.step;
          int step = n.step + gap / 2;
          // The passing note goes in the middle of a gap of 4 or more: between steps 0 and 4 it
          // lands on 2. When steps are shorter than 88 ms, an odd middle is left out.
          if (gap >= 4 && step < 15 && (stepMs >= 88 || step % 2 == 0))
            chosen.push_back({step, (n.lane + 1) % 4, 0});
        }
      }
      for (const Placed& n : chosen) {
        double t = start + n.step * stepMs;
        sec.notes.push_back({t, n.lane, n.hold});
        if (difficulty == 2 && n.hold > 0 && n.step % 8 == 0)
          sec.notes.push_back({t, (n.lane + 2) % 4, 0});  // a chord on the phrase's strong hold
        // A duet section has mustHitSection set, so codes 4-7 are the opponent's; lane 0 is
        // mirrored to code 7.
        if (p.singer == Singer::Duet && n.step % 4 == 0)
          sec.notes.push_back({t, 4 + (3 - n.lane), n.hold});  // the opponent sings along
      }
    }
    std::stable_sort(sec.notes.begin(), sec.notes.end(),
                     [](const ChartNote& a, const ChartNote& b) { return a.time < b.time; });
    chart.sections.push_back(std::move(sec));
    start += stepMs * 16;
  }
  return chart;
}

}  // namespace assetgen
