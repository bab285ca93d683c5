// Script sprites off the screen, the HUD and game cameras' place, angle and
// zoom, the player's health and the strum line. Camera x / y is where the
// camera's picture stands in the game view, not its scroll.
#include "display/FlxCamera.h"
#include "display/FlxSprite.h"
#include "play/PlayState.h"
#include "script/ModchartState.h"
#include "script/ScriptFunctions.h"
#include "script/ScriptTargets.h"

namespace {

using namespace ScriptTargets;
using Camera = std::shared_ptr<FlxCamera> (*)(const std::string&);

ScriptValue nothing() {
  return {};
}

// setHudPosition / setCamPosition: whole numbers, x then y.
ScriptFunction placeCamera(const char* name, Camera camera) {
  return [name, camera](ModchartState&, const ScriptArgs& args) {
    const auto x = finiteWhole(name, args, 0);
    const auto y = finiteWhole(name, args, 1);
    if (!x || !y) return nothing();
    const auto target = camera(name);
    target->x = *x;
    target->y = *y;
    return nothing();
  };
}

ScriptFunction cameraX(const char* name, Camera camera) {
  return
      [name, camera](ModchartState&, const ScriptArgs&) -> ScriptValue { return camera(name)->x; };
}

ScriptFunction cameraY(const char* name, Camera camera) {
  return
      [name, camera](ModchartState&, const ScriptArgs&) -> ScriptValue { return camera(name)->y; };
}

// A zoom of 0 (also a missing one) is the default zoom, by the camera's rule.
ScriptFunction zoomCamera(const char* name, Camera camera) {
  return [name, camera](ModchartState&, const ScriptArgs& args) {
    if (const auto zoom = finite(name, args, 0)) camera(name)->setZoom(*zoom);
    return nothing();
  };
}

}  // namespace

ScriptFunctions::Entries ScriptFunctions::hud() {
  return {
      // Off the screen but kept under its id: the actor functions still
      // reach it, and a second call answers true again.
      {"destroySprite",
       [](ModchartState&, const ScriptArgs& args) -> ScriptValue {
         const auto id = args.string(0);
         const auto found =
             id ? ModchartState::luaSprites.find(*id) : ModchartState::luaSprites.end();
         if (found == ModchartState::luaSprites.end() || !found->second) return false;
         play("destroySprite")->removeObject(found->second);
         return true;
       }},
      {"setHudAngle",
       [](ModchartState&, const ScriptArgs& args) {
         if (const auto angle = finite("setHudAngle", args, 0))
           hudCamera("setHudAngle")->angle = *angle;
         return nothing();
       }},
      // Unclamped: the play caps it at 2 on its next update.
      {"setHealth",
       [](ModchartState&, const ScriptArgs& args) {
         if (const auto health = finite("setHealth", args, 0)) play("setHealth")->health = *health;
         return nothing();
       }},
      {"setHudPosition", placeCamera("setHudPosition", hudCamera)},
      {"getHudX", cameraX("getHudX", hudCamera)},
      {"getHudY", cameraY("getHudY", hudCamera)},
      {"setCamPosition", placeCamera("setCamPosition", gameCamera)},
      {"getCameraX", cameraX("getCameraX", gameCamera)},
      {"getCameraY", cameraY("getCameraY", gameCamera)},
      {"setCamZoom", zoomCamera("setCamZoom", gameCamera)},
      {"setHudZoom", zoomCamera("setHudZoom", hudCamera)},
      // The receptors were placed at its y when they were made; they stay.
      {"setStrumlineY",
       [](ModchartState&, const ScriptArgs& args) {
         const auto y = finite("setStrumlineY", args, 0);
         const auto screen = play("setStrumlineY");
         if (y && screen->strumLine) screen->strumLine->y = *y;
         return nothing();
       }},
  };
}
