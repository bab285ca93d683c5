/*
 * Covers the play screen's construction, teardown and shared helpers. Construction reads two
 * dialogue lists, and a list that cannot be read does not stop the screen from opening. destroy
 * clears what the base class does not know of, the unspawned notes, the start timer and the
 * opponent build, before handing over to it. The helpers read save values, find the chart section
 * for the current step and publish a set of fields by name.
 */
#include "play/PlayState.h"

#include <algorithm>
#include <cmath>

#include "assets/Assets.h"
#include "base/Log.h"
#include "characters/BackgroundDancer.h"
#include "characters/BackgroundGirls.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "charts/Replay.h"
#include "core/FlxG.h"
#include "display/FlxBar.h"
#include "display/FlxText.h"
#include "script/ModchartState.h"
#include "shell/CoolUtil.h"
#include "sound/FlxSound.h"
#include "util/JsonValue.h"

namespace {
// A text list of the default library; a missing or unreadable list is an
// empty one.
std::vector<std::string> songList(const std::string& id) {
  if (!Assets::exists(id)) return {};
  try {
    return CoolUtil::coolTextFile(id);
  } catch (const AssetError& e) {
    // A failed read is logged and play goes on with an empty list.
    trace("Could not read ", id, ": ", e.what());
    return {};
  }
}
}  // namespace

PlayState::PlayState()
    : dialogueList(songList("assets/data/dialogueList.txt")),
      dialogueEndList(songList("assets/data/dialogueEndList.txt")) {}

PlayState::~PlayState() = default;

std::shared_ptr<FlxState> PlayState::newInstance() const {
  return std::make_shared<PlayState>();
}

void PlayState::destroy() {
  // The notes not yet spawned are not members of the screen. Each holds the
  // note made before it: letting go of the latest first keeps the release
  // of that chain from recursing through all of it.
  while (!unspawnNotes.empty()) {
    // Moved out first, so the note stays alive through its destroy call after its slot is gone.
    NotePtr note = std::move(unspawnNotes.back());
    unspawnNotes.pop_back();
    if (note) note->destroy();
  }
  // Cancelled so that its callback does not fire into a screen already torn down.
  if (startTimer) startTimer->cancel();
  // Waits for a worker still building.
  corruptedOpponentBuild.reset();
  MusicBeatState::destroy();
}

void PlayState::addObject(const std::shared_ptr<FlxBasic>& object) {
  if (object) add(object);
}

void PlayState::removeObject(const std::shared_ptr<FlxBasic>& object) {
  // The true flag closes the gap in the member list instead of leaving a null slot.
  remove(object, true);
}

bool PlayState::NearlyEquals(double value1, double value2, double unimportantDifference) {
  // Both values are rounded to one decimal before they are compared: 0.96 and 1.04 both become 1
  // and differ by 0, while 1.04 and 1.06 become 1 and 1.1. The comparison is strict, so a
  // tolerance of 0 rejects even equal values.
  const double a = std::round(value1 * 10) / 10;
  const double b = std::round(value2 * 10) / 10;
  return std::abs(a - b) < unimportantDifference;
}

bool PlayState::saveFlag(std::string_view key) {
  return vexa::json::getBool(FlxG::save.data, key);
}

double PlayState::saveNumber(std::string_view key) {
  return vexa::json::getFloat(FlxG::save.data, key);
}

std::weak_ptr<PlayState> PlayState::weakSelf() {
  // Needs a shared_ptr to own the screen already, so it cannot be used from the constructor, where
  // shared_from_this throws.
  return std::static_pointer_cast<PlayState>(shared_from_this());
}

std::optional<Section> PlayState::currentSection() const {
  // Integer division rounds toward zero, so without this test step -1 would give section 0.
  if (curStep < 0) return std::nullopt;
  // A section spans 16 steps: step 35 falls in section 2. Past the last section of the chart there
  // is no result.
  const auto index = static_cast<std::size_t>(curStep / 16);
  if (index >= SONG.sectionCount()) return std::nullopt;
  return SONG.section(index);
}

const FieldTable& PlayState::fields() const {
  // Built on the first call and then shared by all instances, so the entries describe members of
  // the class and not the values of one screen.
  static const FieldTable table(&MusicBeatState::fields(),
                                {
                                    VEXA_FIELD(PlayState, "health", health),
                                    VEXA_FIELD(PlayState, "combo", combo),
                                    VEXA_FIELD(PlayState, "songScore", songScore),
                                    VEXA_FIELD(PlayState, "songScoreDef", songScoreDef),
                                    VEXA_FIELD(PlayState, "accuracy", accuracy),
                                    VEXA_FIELD(PlayState, "songLength", songLength),
                                    VEXA_FIELD(PlayState, "songPositionBar", songPositionBar),
                                    VEXA_FIELD(PlayState, "defaultCamZoom", defaultCamZoom),
                                    VEXA_FIELD(PlayState, "gfSpeed", gfSpeed),
                                    VEXA_FIELD(PlayState, "camZooming", camZooming),
                                    VEXA_FIELD(PlayState, "bfpassOut", bfpassOut),
                                    VEXA_FIELD(PlayState, "nps", nps),
                                    VEXA_FIELD(PlayState, "maxNPS", maxNPS),
                                    VEXA_FIELD(PlayState, "totalPlayed", totalPlayed),
                                    VEXA_FIELD(PlayState, "totalNotesHit", totalNotesHit),
                                    VEXA_FIELD(PlayState, "mashViolations", mashViolations),
                                });
  return table;
}
