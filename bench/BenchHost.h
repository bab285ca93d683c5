#pragma once
// A headless host over a copy of the built game, with week 1's libraries,
// the save defaults and the player's controls in place.
#include "GameFolderCopy.h"
#include "controls/PlayerSettings.h"
#include "harness/Harness.h"
#include "shell/Paths.h"
#include "shell/TarnEngineData.h"

inline Harness::Options benchOptions() {
  Harness::Options o;
  o.assetRoot = testing_support::builtGameCopy();
  return o;
}

inline void prepare(Harness& h) {
  h.loadLibraries({"default", "shared", "songs", "week1"});
  TarnEngineData::initSave();
  PlayerSettings::init();
  Paths::setCurrentLevel("week1");
}
