/*
 * Checks that global engine state returns to its start values, both through a direct reset and
 * when a new harness is built. The table from engineStates pairs a change with a test for the
 * start value, and both tests walk that table. The first takes one row at a time, which ties a
 * failure to its row. The second makes all the changes together and leaves the reset to the
 * harness.
 */
#include "core/StaticResets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "assets/Assets.h"
#include "core/FlxG.h"
#include "core/FlxState.h"
#include "core/FlxTransitionableState.h"
#include "display/FlxCamera.h"
#include "display/FlxGraphic.h"
#include "harness/Harness.h"
#include "input/FlxKey.h"
#include "save/FlxSave.h"
#include "sound/FlxSound.h"
#include "tween/FlxTimer.h"
#include "ui/FlxUI.h"
#include "ui/FlxUIInputText.h"

namespace {

// One piece of engine state: how a game leaves it and whether it is back
// at its start.
struct EngineState {
  // Serves as the failure label and as the key by which the second test leaves rows out.
  std::string what;
  std::function<void()> change;
  // Has to turn false after change(), or the row would pass without any reset.
  std::function<bool()> atStart;
};

// Some rows keep a reference to saves, so it must outlive the returned list.
std::vector<EngineState> engineStates(const testing_support::TempDir& saves) {
  // Kept alive by the rows, so only the reset can end the focus or the hold.
  auto field = std::make_shared<FlxUIInputText>();
  // An owner outside the engine matters here: a holder that simply died could look like a hold
  // that was reset.
  auto holder = std::make_shared<FlxBasic>();
  return {
      {"master volume", [] { FlxG::sound.setVolume(0.3); },
       [] { return FlxG::sound.getVolume() == 1; }},
      {"mute", [] { FlxG::sound.muted = true; }, [] { return !FlxG::sound.muted; }},
      {"sound list", [] { FlxG::sound.list.add(std::make_shared<FlxSound>()); },
       [] { return FlxG::sound.list.members.empty(); }},
      {"music", [] { FlxG::sound.music = std::make_shared<FlxSound>(); },
       [] { return FlxG::sound.music == nullptr; }},
      {"cameras",
       [] {
         FlxG::cameras.add(std::make_shared<FlxCamera>());
         FlxG::camera = FlxG::cameras.list.back();
       },
       [] { return FlxG::cameras.list.empty() && !FlxG::camera; }},
      {"default cameras", [] { FlxCamera::defaultCameras = {std::make_shared<FlxCamera>()}; },
       [] { return FlxCamera::defaultCameras.empty(); }},
      {"default zoom", [] { FlxCamera::defaultZoom = 2; },
       [] { return FlxCamera::defaultZoom == 1; }},
      {"save slot",
       [&saves] {
         // The root is set before bind, so that the slot belongs to the temporary folder and not
         // to the one in use before.
         FlxSave::setStorageRoot(saves.path());
         FlxG::save.bind("slot", "game");
         FlxG::save.data["kept"] = 1;
       },
       [&saves] {
         return !FlxG::save.isBound() && FlxG::save.data.empty() &&
                FlxSave::storageRoot() != saves.path();
       }},
      {"random seed", [] { FlxG::random.setInitialSeed(4242); },
       [] { return FlxG::random.getInitialSeed() != 4242; }},
      {"held key", [] { FlxG::keys.onKeyDown(FlxKey::A); },
       [] { return !FlxG::keys.anyPressedAtAll(); }},
      {"gamepad", [] { FlxG::gamepads.connectVirtual(); },
       [] { return FlxG::gamepads.numActiveGamepads() == 0; }},
      {"timers", [] { FlxTimer::create()->start(10); }, [] { return FlxG::timers.size() == 0; }},
      {"frame loop switches",
       [] {
         // Each of the three gets a value other than its start value, and the check joins them, so
         // a reset that misses one fails.
         FlxG::fixedTimestep = false;
         FlxG::autoPause = false;
         FlxG::timeScale = 0.5;
       },
       [] { return FlxG::fixedTimestep && FlxG::autoPause && FlxG::timeScale == 1; }},
      {"graphics persist", [] { FlxGraphic::defaultPersist = true; },
       [] { return !FlxGraphic::defaultPersist; }},
      {"skipped transitions", [] { FlxTransitionableState::skipNextTransIn = true; },
       [] { return !FlxTransitionableState::skipNextTransIn; }},
      {"focused text field", [field] { field->setHasFocus(true); },
       [] { return FlxUIInputText::focused() == nullptr; }},
      {"widget holding the mouse", [holder] { FlxUI::takeMouse(holder); },
       [] { return !FlxUI::mouseTakenFrom(nullptr); }},
      {"asset root", [&saves] { Assets::setRoot(saves.path()); },
       [&saves] { return Assets::root() != saves.path(); }},
  };
}

TEST(StaticResets, TheEngineListPutsEveryFacilityBack) {
  testing_support::TempDir saves{"vexa-reset-saves"};
  for (const auto& state : engineStates(saves)) {
    SCOPED_TRACE(state.what);
    // A row that is already off before its change says nothing about the reset, so the test stops
    // here instead of carrying on.
    ASSERT_TRUE(state.atStart()) << "not at its start before the change";
    state.change();
    ASSERT_FALSE(state.atStart()) << "the change did not take";
    vexa::resetEngineStatics();
    EXPECT_TRUE(state.atStart());
  }
}

TEST(StaticResets, ANewHostStartsFromTheStartValues) {
  testing_support::TempDir saves{"vexa-reset-saves"};
  const auto states = engineStates(saves);
  // Nothing calls the reset directly in this test. The harness has to do it, with all the changes
  // in place at once.
  for (const auto& state : states) state.change();
  Harness h;
  // The host keeps slot data filled before it and uses its own folders.
  const std::vector<std::string> hostsOwn = {"save slot", "asset root"};
  for (const auto& state : states) {
    if (std::find(hostsOwn.begin(), hostsOwn.end(), state.what) != hostsOwn.end()) continue;
    EXPECT_TRUE(state.atStart()) << state.what;
  }
  // The save slot row is skipped above because it also asks for empty data and another root. The
  // binding itself must still be gone.
  EXPECT_FALSE(FlxG::save.isBound());
}

}  // namespace
