/*
 * Ends the run step by step; the queue is cleared after the wait because a worker may still post
 * until it finishes.
 */
#include "core/EngineShutdown.h"

#include "base/MainThread.h"
#include "base/Workers.h"
#include "core/FlxG.h"
#include "core/FlxGame.h"
#include "save/FlxSave.h"

namespace vexa {

void shutDownEngine() {
  FlxG::sound.close();
  FlxGame::endState();
  waitForWorkers();
  mainThreadQueue().clear();
  FlxSave::flushAll();
}

}  // namespace vexa
