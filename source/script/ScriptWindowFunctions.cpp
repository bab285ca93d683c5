// The game's window and its display, for scripts (ScriptWindow keeps it on
// the display and puts it back when the runtime ends).
#include "script/ScriptFunctions.h"
#include "script/ScriptTargets.h"
#include "script/ScriptWindow.h"

namespace {

using Reading = int (*)();
using Change = void (*)(int, int);

ScriptFunction read(Reading reading) {
  return [reading](ModchartState&, const ScriptArgs&) -> ScriptValue { return reading(); };
}

// setWindowPos (x, y) and resizeWindow (width, height): two whole numbers.
ScriptFunction change(const char* name, Change apply) {
  return [name, apply](ModchartState&, const ScriptArgs& args) {
    const auto first = ScriptTargets::finiteWhole(name, args, 0);
    const auto second = ScriptTargets::finiteWhole(name, args, 1);
    if (first && second) apply(*first, *second);
    return ScriptValue();
  };
}

}  // namespace

ScriptFunctions::Entries ScriptFunctions::window() {
  return {
      {"setWindowPos", change("setWindowPos", &ScriptWindow::move)},
      {"getWindowX", read(&ScriptWindow::x)},
      {"getWindowY", read(&ScriptWindow::y)},
      {"resizeWindow", change("resizeWindow", &ScriptWindow::resize)},
      {"getScreenWidth", read(&ScriptWindow::screenWidth)},
      {"getScreenHeight", read(&ScriptWindow::screenHeight)},
      {"getWindowWidth", read(&ScriptWindow::width)},
      {"getWindowHeight", read(&ScriptWindow::height)},
  };
}
