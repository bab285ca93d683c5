/*
 * Ties a screen to the song clock: an update derives curStep from Conductor::songPosition and
 * curBeat from curStep, then calls stepHit when the step changed, which calls beatHit on multiples
 * of four. The same update cycles the counter's colour and applies a changed saved frame cap
 * through Main. The base update runs last, after the counters are current.
 */
#include "MusicBeatState.h"

#include <cmath>
#include <limits>

#include "Conductor.h"
#include "Main.h"
#include "core/FlxG.h"
#include "core/Log.h"

int MusicBeatState::currentColor = 0;

namespace {

// The highest saved cap that the per-update sync applies.
constexpr double kMaxSyncedCap = 290;
// Updates between two rainbow colours, minus one.
constexpr int kRainbowSkip = 6;

// A stored null counts as absent. The pointer refers into FlxG::save.data, so use it before the
// save data changes.
const nlohmann::ordered_json* saveKey(const char* key) {
  const auto& data = FlxG::save.data;
  if (!data.is_object()) return nullptr;
  auto it = data.find(key);
  if (it == data.end() || it->is_null()) return nullptr;
  return &*it;
}

double saveNumber(const char* key) {
  const auto* v = saveKey(key);
  if (!v) return 0;
  if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
  return v->is_number() ? v->get<double>() : 0;
}

// Stricter than saveNumber: a stored number 1 does not count as true.
bool saveBool(const char* key) {
  const auto* v = saveKey(key);
  return v && v->is_boolean() && v->get<bool>();
}

// Casting NaN or a value outside int's range is undefined behaviour, so those cases are settled
// before the cast.
int clampToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (v <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace

MusicBeatState::MusicBeatState(std::shared_ptr<TransitionData> transIn,
                               std::shared_ptr<TransitionData> transOut)
    : FlxUIState(std::move(transIn), std::move(transOut)), array{0xFF9400D3, 0xFF4B0082, 0xFF0000FF,
                                                                 0xFF00FF00, 0xFFFFFF00, 0xFFFF7F00,
                                                                 0xFFFF0000} {}

void MusicBeatState::create() {
  if (auto main = Main::current()) main->setFPSCap(saveNumber("fpsCap"));
  if (transIn) trace("reg ", toString(transIn->region));
  FlxUIState::create();
}

void MusicBeatState::update(double elapsed) {
  const int oldStep = curStep;
  updateCurStep();
  updateBeat();
  // Step 0 and the negative steps before the song starts raise no hit, so beatHit comes from here
  // at step 4 at the earliest.
  if (oldStep != curStep && curStep > 0) stepHit();

  auto main = Main::current();
  if (saveBool("fpsRain") && skippedFrames >= kRainbowSkip) {
    // currentColor is static, so the cycle carries on across screens; wrapping before the lookup
    // keeps the index within 0 to 6.
    if (currentColor >= static_cast<int>(array.size())) currentColor = 0;
    if (main) main->changeFPSColor(array[currentColor]);
    ++currentColor;
    skippedFrames = 0;
  } else {
    ++skippedFrames;
  }

  if (main && saveKey("fpsCap")) {
    double cap = saveNumber("fpsCap");
    if (cap != main->getFPSCap() && cap <= kMaxSyncedCap) main->setFPSCap(cap);
  }

  FlxUIState::update(elapsed);
}

// Counts steps from the last tempo change reached, so bpmChangeMap must be in ascending time
// order. The remainder is divided by the current stepCrochet, not by a length taken from the
// entry's bpm, so changeBPM must have set the matching tempo. With an entry at step 16 and 2400 ms
// and a stepCrochet of 125, position 3000 gives 16 + floor(600 / 125) = 20. The flag decides
// whether a position exactly on an entry counts as past it.
int MusicBeatState::stepAtSongPosition(bool includeEntryAtPosition) {
  int stepTime = 0;
  double songTime = 0;
  const double position = Conductor::songPosition;
  for (const auto& entry : Conductor::bpmChangeMap) {
    bool reached = includeEntryAtPosition ? position >= entry.songTime : position > entry.songTime;
    if (reached) {
      stepTime = entry.stepTime;
      songTime = entry.songTime;
    }
  }
  return clampToInt(stepTime + std::floor((position - songTime) / Conductor::stepCrochet));
}

void MusicBeatState::updateCurStep() {
  curStep = stepAtSongPosition(true);
}

void MusicBeatState::updateBeat() {
  lastBeat = curStep;
  // Flooring a real quotient puts step -1 in beat -1; integer division would round it to beat 0.
  curBeat = static_cast<int>(std::floor(curStep / 4.0));
}

void MusicBeatState::stepHit() {
  if (curStep % 4 == 0) beatHit();
}

void MusicBeatState::beatHit() {}

const FieldTable& MusicBeatState::fields() const {
  static const FieldTable table(&FlxUIState::fields(),
                                {
                                    VEXA_FIELD(MusicBeatState, "lastBeat", lastBeat),
                                    VEXA_FIELD(MusicBeatState, "lastStep", lastStep),
                                    VEXA_FIELD(MusicBeatState, "curStep", curStep),
                                    VEXA_FIELD(MusicBeatState, "curBeat", curBeat),
                                    VEXA_FIELD(MusicBeatState, "skippedFrames", skippedFrames),
                                });
  return table;
}
