/*
 * Keeps the song's tempo, hit window and tempo map as shared statics. changeBPM and
 * recalculateTimings update a base value together with the values derived from it, so writing bpm
 * or safeFrames directly would leave the others stale. mapBPMChanges walks a chart's sections and
 * records where the tempo changes, without altering the current tempo. MusicBeatState reads the
 * map, songPosition and stepCrochet to work out the current step.
 */
#include "beat/Conductor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "base/Log.h"
#include "charts/ChartLimits.h"
#include "charts/Song.h"
#include "core/FlxG.h"
#include "util/FloatText.h"
#include "util/JsonValue.h"

double Conductor::bpm = 100;
// Each initialiser uses the ones above it, so their order matters: 60 / 100 * 1000 gives 600 ms
// per beat, and a quarter of that is 150 ms per step.
double Conductor::crochet = (60 / Conductor::bpm) * 1000;
double Conductor::stepCrochet = Conductor::crochet / 4;
double Conductor::songPosition = 0;
double Conductor::lastSongPos = 0;
double Conductor::offset = 0;
int Conductor::safeFrames = 10;
// 10 frames are 166.67 ms, floored to 166, which makes the starting timeScale exactly 1.
double Conductor::safeZoneOffset = std::floor((Conductor::safeFrames / 60.0) * 1000);
double Conductor::timeScale = Conductor::safeZoneOffset / 166;
std::vector<BpmChangeEntry> Conductor::bpmChangeMap;

// Repeats the initial values above; a changed default has to be changed in both places. The
// derived values are computed after their sources.
void Conductor::resetStatics() {
  bpm = 100;
  crochet = (60 / bpm) * 1000;
  stepCrochet = crochet / 4;
  songPosition = 0;
  lastSongPos = 0;
  offset = 0;
  safeFrames = 10;
  safeZoneOffset = std::floor((safeFrames / 60.0) * 1000);
  timeScale = safeZoneOffset / 166;
  bpmChangeMap.clear();
}

namespace {

constexpr int kDefaultSafeFrames = 10;

}  // namespace

bool Conductor::usableBpm(double value) {
  return std::isfinite(value) && value >= chart_limits::kMinBpm && value <= chart_limits::kMaxBpm;
}

// At 120 the beat becomes 500 ms and the step 125 ms; a refused tempo leaves all three values as
// they were.
void Conductor::changeBPM(double newBpm) {
  if (!usableBpm(newBpm)) {
    trace("ignoring unusable bpm ", vexa::floatToText(newBpm));
    return;
  }
  bpm = newBpm;
  crochet = (60 / bpm) * 1000;
  stepCrochet = crochet / 4;
}

// A missing or non-numeric key becomes 0 and so ends at the default of 10. A saved 25 is cut to
// 20, giving floor(333.33) = 333 ms and a timeScale of about 2.
void Conductor::recalculateTimings() {
  const auto& saved = vexa::json::member(FlxG::save.data, "frames");
  int frames = saved.is_number() ? vexa::json::toInt(saved) : 0;
  // No window at all would judge every hit a miss.
  if (frames < MIN_SAFE_FRAMES) frames = kDefaultSafeFrames;
  if (frames > MAX_SAFE_FRAMES) frames = MAX_SAFE_FRAMES;
  safeFrames = frames;
  safeZoneOffset = std::floor((safeFrames / 60.0) * 1000);
  timeScale = safeZoneOffset / 166;
}

// Sums section lengths in steps and milliseconds at the running tempo. If section 0 has 16 steps
// at 100 bpm, it lasts 16 * 150 = 2400 ms; a change to 120 in section 1 is then stored as step 16,
// 2400 ms, 120 bpm. A change to the tempo already running adds no entry.
void Conductor::mapBPMChanges(const Song& song) {
  std::vector<BpmChangeEntry> map;

  double running = song.bpm();
  if (!usableBpm(running)) {
    trace("chart has no usable bpm, mapping at ", vexa::floatToText(bpm));
    running = bpm;
  }
  // Wide enough for any sum of lengths; an entry's step saturates.
  long long steps = 0;
  double position = 0;

  const std::vector<Section> sections = song.notes();
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const Section& section = sections[i];
    if (section.changeBPM()) {
      double tempo = section.bpm();
      if (!usableBpm(tempo)) {
        trace("section ", i, " changes to an unusable bpm; keeping ", vexa::floatToText(running));
      } else if (tempo != running) {
        running = tempo;
        // Stored before this section's length is added, because the change takes effect at the
        // section's start.
        map.push_back(
            {static_cast<int>(std::clamp<long long>(steps, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max())),
             position, running});
      }
    }
    int length = section.lengthInSteps();
    steps += length;
    position += ((60 / running) * 1000 / 4) * length;
  }

  // The map is built aside and swapped in whole, so the old one stays in place until the walk is
  // done.
  bpmChangeMap = std::move(map);
  trace("new BPM map BUDDY ", mapText(bpmChangeMap));
}

std::string Conductor::mapText(const std::vector<BpmChangeEntry>& map) {
  std::ostringstream out;
  out << '[';
  for (std::size_t i = 0; i < map.size(); ++i) {
    if (i) out << ',';
    out << "{stepTime: " << map[i].stepTime << ", songTime: " << vexa::floatToText(map[i].songTime)
        << ", bpm: " << vexa::floatToText(map[i].bpm) << '}';
  }
  out << ']';
  return out.str();
}
