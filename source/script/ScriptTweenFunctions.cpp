// The 32 tween functions, made from one table of kinds (what is tweened and
// how the arguments read) and one of eases (the name's ending). Each call
// takes its target once and starts one engine tween that nothing cancels;
// when it has run its full time it calls the script function the call
// named, with "camera" for the camera and HUD kinds or the actor's id as
// given.
#include <array>
#include <cmath>
#include <stdexcept>

#include "core/FlxBasic.h"
#include "display/FlxCamera.h"
#include "script/ModchartState.h"
#include "script/ScriptFunctions.h"
#include "script/ScriptTargets.h"
#include "tween/FlxEase.h"
#include "tween/FlxTween.h"

namespace {

using namespace ScriptTargets;

enum class Target { Camera, Hud, Actor };

struct Property {
  const char* name = nullptr;
  // Whole numbers (cut toward zero): positions, and the angle of tweenAngle.
  bool whole = false;
};

struct Kind {
  const char* name;
  Target target;
  std::array<Property, 2> properties;
};

struct Ease {
  const char* suffix;
  FlxEase::Fn curve;
};

constexpr Kind kKinds[] = {
    {"tweenCameraPos", Target::Camera, {{{"x", true}, {"y", true}}}},
    {"tweenCameraAngle", Target::Camera, {{{"angle"}}}},
    {"tweenCameraZoom", Target::Camera, {{{"zoom"}}}},
    {"tweenHudPos", Target::Hud, {{{"x", true}, {"y", true}}}},
    {"tweenHudAngle", Target::Hud, {{{"angle"}}}},
    {"tweenHudZoom", Target::Hud, {{{"zoom"}}}},
    {"tweenPos", Target::Actor, {{{"x", true}, {"y", true}}}},
    {"tweenPosXAngle", Target::Actor, {{{"x", true}, {"angle"}}}},
    {"tweenPosYAngle", Target::Actor, {{{"y", true}, {"angle"}}}},
    {"tweenAngle", Target::Actor, {{{"angle", true}}}},
};

const Ease kEases[] = {
    {"", &FlxEase::linear}, {"Out", &FlxEase::cubeOut}, {"In", &FlxEase::cubeIn}};

// Both fades carry the actor to the alpha given; only the curve differs.
const std::pair<Kind, Ease> kFades[] = {
    {{"tweenFadeIn", Target::Actor, {{{"alpha"}}}}, {"", &FlxEase::circIn}},
    {{"tweenFadeOut", Target::Actor, {{{"alpha"}}}}, {"", &FlxEase::circOut}},
};

// The completion: nothing for no name or an empty one (a name of blanks is
// a name); nothing once the runtime has ended. It holds the target, so a
// tween goes on with the object it found even after a character swap has
// let go of it.
TweenCallback completion(ModchartState& runtime, std::optional<std::string> name,
                         std::string argument, std::shared_ptr<FlxBasic> target) {
  std::weak_ptr<ModchartState> owner = runtime.weak_from_this();
  return [owner, name = std::move(name), argument = std::move(argument),
          target = std::move(target)](FlxTween&) {
    if (!name || name->empty()) return;
    if (const auto runtime = owner.lock()) runtime->callLua(*name, {ScriptValue(argument)});
  };
}

ScriptValue startTween(ModchartState& self, const std::string& function, const Kind& kind,
                       const Ease& ease, const ScriptArgs& args) {
  const bool onActor = kind.target == Target::Actor;
  const std::size_t first = onActor ? 1 : 0;
  const auto id = onActor ? args.string(0) : std::nullopt;
  std::shared_ptr<FlxBasic> target = onActor ? actor(self, function, id)
                                     : kind.target == Target::Hud
                                         ? std::shared_ptr<FlxBasic>(hudCamera(function))
                                         : std::shared_ptr<FlxBasic>(gameCamera(function));

  TweenValues values;
  std::size_t at = first;
  for (const Property& property : kind.properties) {
    if (!property.name) break;
    const auto value = finite(function, args, at++);
    if (!value) return {};
    values.emplace_back(property.name, property.whole ? ScriptArgs::toInt32(*value) : *value);
  }
  const double time = args.number(at);
  // A time of 0, below 0 or NaN never runs: nothing moves, nothing completes.
  if (!(time > 0)) return {};

  TweenOptions options;
  options.ease = ease.curve;
  options.onComplete =
      completion(self, args.string(at + 1), onActor ? *id : std::string("camera"), target);
  try {
    FlxTween::tween(target, values, time, options);
  } catch (const std::invalid_argument&) {
    throw failure(function, "the actor '" + id.value_or("camera") + "' cannot be tweened that way");
  }
  return {};
}

void add(ScriptFunctions::Entries& entries, const Kind& kind, const Ease& ease) {
  const std::string name = std::string(kind.name) + ease.suffix;
  entries.emplace_back(name, [name, kind, ease](ModchartState& self, const ScriptArgs& args) {
    return startTween(self, name, kind, ease, args);
  });
}

}  // namespace

ScriptFunctions::Entries ScriptFunctions::tweens() {
  Entries entries;
  for (const Ease& ease : kEases)
    for (const Kind& kind : kKinds) add(entries, kind, ease);
  for (const auto& [kind, ease] : kFades) add(entries, kind, ease);
  return entries;
}
