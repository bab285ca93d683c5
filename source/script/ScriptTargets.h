#pragma once
// What the game functions of the script interface act on, found anew at
// every call: the play screen, its cameras, an actor by id, a rendered note
// by index. What cannot be found raises a ScriptError for the script, all
// in one form: "error! <function>: <what went wrong>".
#include <memory>
#include <optional>
#include <string>

#include "script/ScriptArgs.h"
#include "script/ScriptError.h"

class FlxBasic;
class FlxCamera;
class ModchartState;
class Note;
class PlayState;

namespace ScriptTargets {

// The error a game function raises when it cannot do its work.
ScriptError failure(const std::string& function, const std::string& what);

std::shared_ptr<PlayState> play(const std::string& function);
// The engine's default camera (the stage's) and the play screen's HUD camera.
std::shared_ptr<FlxCamera> gameCamera(const std::string& function);
std::shared_ptr<FlxCamera> hudCamera(const std::string& function);
// The object the id names (ModchartState::getActorByName).
std::shared_ptr<FlxBasic> actor(const ModchartState& runtime, const std::string& function,
                                const std::optional<std::string>& id);
// The rendered note at the index, counted in the play's note list as it
// stands now.
std::shared_ptr<Note> note(const std::string& function, int index);

// The number argument when it is finite; otherwise none, with a trace that
// the call is ignored. (A NaN health would never kill nor be capped.)
std::optional<double> finite(const std::string& function, const ScriptArgs& args, std::size_t i);
// The whole-number argument (cut toward zero) when it is finite; likewise.
std::optional<int> finiteWhole(const std::string& function, const ScriptArgs& args, std::size_t i);

}  // namespace ScriptTargets
