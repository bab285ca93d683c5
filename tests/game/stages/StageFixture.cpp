/*
 * Sets up a play of a real song's stage with a chart that has no notes, and names the members of
 * that stage for comparison. A title becomes an empty chart, preparePlay loads the week's
 * libraries and fills the PlayState statics, and start then creates the play from them. Those
 * statics outlive a host, so the destructor resets the ones a later test could trip over. scenery
 * walks the running play's members and labels each through labelOf.
 */
#include "StageFixture.h"

#include <algorithm>

#include "../play/PlayFixture.h"
#include "assets/Assets.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "display/FlxTrail.h"
#include "script/ModchartState.h"
#include "shell/Paths.h"

namespace stage_test {

Song emptyChart(const std::string& title, double bpm, int sections) {
  std::vector<nlohmann::ordered_json> empty(static_cast<size_t>(sections),
                                            play_test::section(false, {}));
  return play_test::chart(bpm, empty, title);
}

void loadWeekLibraries(int week) {
  const std::string level = "week" + std::to_string(week);
  // level.c_str() gives every entry of the list the same type, const char*. Each is copied into a
  // string for its turn.
  for (const std::string library : {"default", "shared", "songs", "dialogue", level.c_str()}) {
    // A library that already has a path keeps it; the default manifest path is only for one that
    // has none.
    if (!Assets::libraryPath(library))
      Assets::setLibraryPath(library, "manifest/" + library + ".json");
    Assets::loadLibraryNow(library);
  }
  Paths::setCurrentLevel(level);
}

void preparePlay(Song song, int week) {
  loadWeekLibraries(week);
  play_test::preparePlayStatics(std::move(song));
  // Set after the statics are prepared, so a week chosen there cannot replace this one.
  PlayState::storyWeek = week;
}

StageHost::StageHost(const std::string& title, int week, Harness::Options options)
    : StageHost(emptyChart(title), week, std::move(options)) {}

// folder is declared before h and so is built first, from the root the options name or the built
// game. The lambda then points the options at the copy before h receives them, so the game runs on
// the copy.
StageHost::StageHost(Song song, int week, Harness::Options options)
    : folder(options.assetRoot.value_or(testing_support::builtGameRoot())), h([&] {
        options.assetRoot = folder.path();
        return options;
      }()) {
  preparePlay(std::move(song), week);
}

StageHost::~StageHost() {
  // A song's script ends with its play.
  PlayState::luaModchart = nullptr;
  ModchartState::resetStatics();
  Paths::currentLevel.reset();
  PlayState::isStoryMode = false;
}

void StageHost::start() {
  h.start<PlayState>();
  h.step();
}

// The characters are tested first because they are sprites too and would otherwise be labelled by
// their image.
std::string labelOf(const std::shared_ptr<FlxBasic>& member) {
  if (member == PlayState::gf) return "gf";
  if (member == PlayState::dad) return "dad";
  if (member == PlayState::boyfriend) return "bf";
  if (std::dynamic_pointer_cast<FlxTrail>(member)) return "trail";
  auto sprite = std::dynamic_pointer_cast<FlxSprite>(member);
  if (!sprite) return "group";
  if (!sprite->getGraphic()) return "?";
  const std::string& key = sprite->getGraphic()->key();
  const auto images = key.find("images/");
  if (images == std::string::npos) return "rect";
  // Cuts the text up to and including "images/" (7 characters) and the four of ".png". For
  // "images/sky.png", 14 - 0 - 7 - 4 leaves 3 characters, "sky".
  return key.substr(images + 7, key.size() - images - 7 - 4);
}

std::vector<std::pair<std::string, std::shared_ptr<FlxBasic>>> scenery(PlayState& play) {
  std::vector<std::pair<std::string, std::shared_ptr<FlxBasic>>> out;
  auto madeByScript = [](const std::shared_ptr<FlxBasic>& m) {
    return std::any_of(ModchartState::luaSprites.begin(), ModchartState::luaSprites.end(),
                       [&](const auto& entry) { return entry.second == m; });
  };
  for (const auto& m : play.members) {
    // Members are drawn in list order, so everything from the strum line on lies in front of the
    // stage and is left out.
    if (m == PlayState::strumLineNotes) break;
    // A song's script may add sprites of its own; they are not the stage's.
    if (m && !madeByScript(m)) out.emplace_back(labelOf(m), m);
  }
  return out;
}

}  // namespace stage_test
