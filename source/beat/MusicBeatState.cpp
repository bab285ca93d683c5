/*
 * Fires step and beat callbacks from Conductor's song position and applies the saved frame-rate
 * options to Main. An update derives curStep, then curBeat, then calls stepHit, which leads to
 * beatHit, and runs the base update last, so that one already sees the new step. The step
 * arithmetic is in static functions, which lets MusicBeatSubstate use it without a screen object.
 * The rainbow index is static too, so the colours go on from one screen to the next.
 */
#include "beat/MusicBeatState.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/Log.h"
#include "beat/Conductor.h"
#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "shell/Main.h"
#include "shell/TarnEngineData.h"
#include "util/FlxRegex.h"
#include "util/JsonValue.h"
#include "util/UrlOpener.h"

int MusicBeatState::currentColor = 0;

void MusicBeatState::resetStatics() {
  currentColor = 0;
}

namespace {

// Updates between two rainbow colours, minus one.
constexpr int kRainbowSkip = 6;

// Casting NaN or a double beyond int's range is undefined behaviour, so NaN becomes 0 and the rest
// stops at the ends of the range.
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
  if (auto main = Main::current()) main->setFPSCap(vexa::json::getFloat(FlxG::save.data, "fpsCap"));
  if (transIn) trace("reg ", toString(transIn->region));
  FlxUIState::create();
}

void MusicBeatState::update(double elapsed) {
  const int oldStep = curStep;
  updateCurStep();
  updateBeat();
  // At most one stepHit runs per update, however far the clock moved. Step 0 and the negative
  // steps of a count-in fire nothing.
  if (oldStep != curStep && curStep > 0) stepHit();

  auto main = Main::current();
  if (vexa::json::getBool(FlxG::save.data, "fpsRain") && skippedFrames >= kRainbowSkip) {
    // After the last of seven colours the index is left at 7, so it must wrap here, before it is
    // used.
    if (currentColor >= static_cast<int>(array.size())) currentColor = 0;
    if (main) main->changeFPSColor(array[currentColor]);
    ++currentColor;
    skippedFrames = 0;
  } else {
    ++skippedFrames;
  }

  if (main && vexa::json::isSet(FlxG::save.data, "fpsCap")) {
    double cap = vexa::json::getFloat(FlxG::save.data, "fpsCap");
    // Main is called only on a change; a saved cap above MAX_FPS_CAP leaves the present one in
    // force.
    if (cap != main->getFPSCap() && cap <= TarnEngineData::MAX_FPS_CAP) main->setFPSCap(cap);
  }

  FlxUIState::update(elapsed);
}

int MusicBeatState::stepAtSongPosition(bool includeEntryAtPosition) {
  return stepAtTime(Conductor::songPosition, includeEntryAtPosition);
}

int MusicBeatState::stepAtTime(double position, bool includeEntryAtPosition) {
  int stepTime = 0;
  double songTime = 0;
  // The last entry reached wins, which relies on the map being in time order.
  for (const auto& entry : Conductor::bpmChangeMap) {
    bool reached = includeEntryAtPosition ? position >= entry.songTime : position > entry.songTime;
    if (reached) {
      stepTime = entry.stepTime;
      songTime = entry.songTime;
    }
  }
  // Steps count on from the tempo entry: with one at 8000 ms and step 64, and 125 ms steps, 8300
  // ms gives 64 + floor(2.4) = 66. Flooring puts -300 ms in step -3.
  return clampToInt(stepTime + std::floor((position - songTime) / Conductor::stepCrochet));
}

Controls& MusicBeatState::getControls() const {
  if (!PlayerSettings::player1) throw std::logic_error("player 1's controls are not set up yet");
  return *PlayerSettings::player1->controls;
}

void MusicBeatState::updateCurStep() {
  curStep = stepAtSongPosition(true);
}

void MusicBeatState::updateBeat() {
  lastBeat = curStep;
  // Floor keeps step -1 in beat -1, where integer division would give beat 0.
  curBeat = static_cast<int>(std::floor(curStep / 4.0));
}

void MusicBeatState::stepHit() {
  // An override of stepHit has to call this one, or beatHit no longer runs.
  if (curStep % 4 == 0) beatHit();
}

void MusicBeatState::beatHit() {}

void MusicBeatState::fancyOpenURL(const std::string& url) {
  static const FlxRegex webScheme("^https?://");
  // Handed straight to the browser: no shell ever sees the link.
  vexa::openUrl(webScheme.match(url) ? url : "http://" + url);
}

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
