/*
 * Finds what a script function acts on and reads its numbers, with two ways to fail. A target that
 * cannot be found throws the error built by failure, which ends the call; a number that is not
 * finite is only traced and comes back empty, so that the caller can do nothing. Targets come back
 * as shared pointers, which keep them alive while the caller uses them.
 */
#include "script/ScriptTargets.h"

#include <cmath>

#include "base/Log.h"
#include "charts/Note.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "play/PlayState.h"
#include "script/ModchartState.h"
#include "util/FloatText.h"

namespace ScriptTargets {

ScriptError failure(const std::string& function, const std::string& what) {
  return ScriptError("error! " + function + ": " + what);
}

std::shared_ptr<PlayState> play(const std::string& function) {
  auto screen = PlayState::instance.lock();
  if (!screen) throw failure(function, "the play screen has gone");
  return screen;
}

std::shared_ptr<FlxCamera> gameCamera(const std::string& function) {
  if (!FlxG::camera) throw failure(function, "there is no game camera");
  return FlxG::camera;
}

std::shared_ptr<FlxCamera> hudCamera(const std::string& function) {
  auto camera = play(function)->camHUD;
  if (!camera) throw failure(function, "the play screen has no HUD camera");
  return camera;
}

std::shared_ptr<FlxBasic> actor(const ModchartState& runtime, const std::string& function,
                                const std::optional<std::string>& id) {
  auto found = runtime.getActorByName(id);
  if (!found) throw failure(function, "no actor has the id '" + id.value_or("nil") + "'");
  return found;
}

std::shared_ptr<Note> note(const std::string& function, int index) {
  const auto& notes = play(function)->notes;
  const int count = notes ? notes->length() : 0;
  std::shared_ptr<Note> found;
  // A slot within the range may be empty too, so the pointer is tested below, not just the index.
  if (index >= 0 && index < count) found = notes->members[static_cast<std::size_t>(index)];
  if (!found)
    throw failure(function, "no rendered note at index " + std::to_string(index) + " (" +
                                std::to_string(count) + " on screen)");
  return found;
}

std::optional<double> finite(const std::string& function, const ScriptArgs& args, std::size_t i) {
  const double value = args.number(i);
  // A missing argument reads as 0 and passes; only NaN and the infinities are turned away.
  if (std::isfinite(value)) return value;
  trace(function, ": ignored, argument ", i + 1, " is ", vexa::floatToText(value),
        " (not a finite number)");
  return std::nullopt;
}

std::optional<int> finiteWhole(const std::string& function, const ScriptArgs& args, std::size_t i) {
  const auto value = finite(function, args, i);
  if (!value) return std::nullopt;
  // Reached only by finite numbers: toInt32 alone would turn NaN into 0, and the call would act on
  // it.
  return ScriptArgs::toInt32(*value);
}

}  // namespace ScriptTargets
