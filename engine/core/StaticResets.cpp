/*
 * Returns global state to its start values, the engine's own first and then whatever was
 * registered through addStaticResets().
 */
#include "core/StaticResets.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "app/Fatal.h"
#include "assets/Assets.h"
#include "base/Clock.h"
#include "base/MainThread.h"
#include "base/Workers.h"
#include "core/FlxG.h"
#include "core/FlxTransitionableState.h"
#include "display/FlxCamera.h"
#include "display/FlxGraphic.h"
#include "save/FlxSave.h"
#include "ui/FlxUI.h"
#include "ui/FlxUIInputText.h"
#include "util/UrlOpener.h"

namespace vexa {

namespace {
std::mutex listsMutex;
// A function-local static exists from its first use, so lists can be added even while other files'
// statics are being initialised.
std::vector<StaticResets>& addedLists() {
  static std::vector<StaticResets> lists;
  return lists;
}
}  // namespace

void resetEngineStatics() {
  // A load still running would post into what comes next.
  waitForWorkers();
  // Clearing comes after the wait, because a worker's last post would otherwise land in a queue
  // that was already emptied.
  mainThreadQueue().clear();
  FlxG::resetStatics();
  FlxCamera::resetStatics();
  FlxGraphic::resetStatics();
  FlxTransitionableState::resetStatics();
  FlxSave::resetStatics();
  Assets::resetStatics();
  FlxUI::resetStatics();
  FlxUIInputText::resetStatics();
  setClock(nullptr);
  setFatalHandler(nullptr);
  setUrlOpener({});
}

void addStaticResets(StaticResets resets) {
  std::lock_guard lock(listsMutex);
  auto& lists = addedLists();
  if (std::find(lists.begin(), lists.end(), resets) == lists.end()) lists.push_back(resets);
}

void resetAllStatics() {
  resetEngineStatics();
  std::vector<StaticResets> lists;
  {
    std::lock_guard lock(listsMutex);
    // Running a copy lets the lock go first, so a list may call addStaticResets() without
    // deadlock. What it adds then runs at the next reset.
    lists = addedLists();
  }
  for (StaticResets resets : lists) resets();
}

}  // namespace vexa
