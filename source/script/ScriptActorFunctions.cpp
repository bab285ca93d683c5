// Actors by id (ModchartState::getActorByName, looked up anew at every
// call): their numeric properties by name, flips, sizes and animations.
// The id comes last, except in playActorAnimation. Positions and angles
// are whole numbers; alpha and the scale factors keep fractions.
#include "core/FlxBasic.h"
#include "script/ModchartState.h"
#include "script/ScriptActor.h"
#include "script/ScriptFunctions.h"
#include "script/ScriptTargets.h"

namespace {

using namespace ScriptTargets;
void write(FlxBasic& target, const char* function, const std::string& id, const char* property,
           double value) {
  if (!target.setField(property, value))
    throw failure(function, "the actor '" + id + "' has no property " + property);
}

// setActorX(x, id) and its kin: the value first, the id second.
ScriptFunction setter(const char* function, const char* property, bool whole) {
  return [function, property, whole](ModchartState& self, const ScriptArgs& args) {
    const auto id = args.string(1);
    const auto target = actor(self, function, id);
    auto value = finite(function, args, 0);
    if (value && whole) value = ScriptArgs::toInt32(*value);
    if (value) write(*target, function, *id, property, *value);
    return ScriptValue();
  };
}

ScriptFunction flipSetter(const char* function, const char* property) {
  return [function, property](ModchartState& self, const ScriptArgs& args) {
    const auto id = args.string(1);
    write(*actor(self, function, id), function, *id, property, args.flag(0) ? 1 : 0);
    return ScriptValue();
  };
}

// A property the actor lacks gives the script no value.
ScriptFunction getter(const char* function, const char* property) {
  return [function, property](ModchartState& self, const ScriptArgs& args) {
    const auto value = actor(self, function, args.string(0))->getField(property);
    return value ? ScriptValue(*value) : ScriptValue();
  };
}

// setGraphicSize by factors of the hitbox, which keeps its size: the same
// call twice gives the same size.
ScriptValue scaleActor(ModchartState& self, const char* function, const ScriptArgs& args,
                       bool both) {
  const std::size_t idAt = both ? 2 : 1;
  const auto id = args.string(idAt);
  const auto target = actor(self, function, id);
  const auto fx = finite(function, args, 0);
  const auto fy = both ? finite(function, args, 1) : std::optional<double>(0);
  if (!fx || !fy) return {};
  const int width = ScriptArgs::toInt32(*fx * target->getField("width").value_or(0));
  const int height = both ? ScriptArgs::toInt32(*fy * target->getField("height").value_or(0)) : 0;
  if (!ScriptActor::setGraphicSize(*target, width, height))
    throw failure(function, "the actor '" + *id + "' cannot be resized");
  return {};
}

}  // namespace

ScriptFunctions::Entries ScriptFunctions::actors() {
  return {
      {"setActorX", setter("setActorX", "x", true)},
      {"playActorAnimation",
       [](ModchartState& self, const ScriptArgs& args) {
         const auto id = args.string(0);
         const auto target = actor(self, "playActorAnimation", id);
         if (!ScriptActor::playAnim(*target, args.string(1).value_or(""), args.flag(2),
                                    args.flag(3)))
           throw failure("playActorAnimation", "the actor '" + *id + "' has no animations to play");
         return ScriptValue();
       }},
      {"setActorAlpha", setter("setActorAlpha", "alpha", false)},
      {"setActorY", setter("setActorY", "y", true)},
      {"setActorAngle", setter("setActorAngle", "angle", true)},
      {"setActorScale",
       [](ModchartState& self, const ScriptArgs& args) {
         return scaleActor(self, "setActorScale", args, false);
       }},
      {"setActorScaleXY",
       [](ModchartState& self, const ScriptArgs& args) {
         return scaleActor(self, "setActorScaleXY", args, true);
       }},
      {"setActorFlipX", flipSetter("setActorFlipX", "flipX")},
      {"setActorFlipY", flipSetter("setActorFlipY", "flipY")},
      {"getActorWidth", getter("getActorWidth", "width")},
      {"getActorHeight", getter("getActorHeight", "height")},
      {"getActorAlpha", getter("getActorAlpha", "alpha")},
      {"getActorAngle", getter("getActorAngle", "angle")},
      {"getActorX", getter("getActorX", "x")},
      {"getActorY", getter("getActorY", "y")},
  };
}
