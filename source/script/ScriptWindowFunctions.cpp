// The game's window and its display, for scripts (ScriptWindow keeps it on
// the display and puts it back when the runtime ends).
#include "script/ScriptFunctions.h"
#include "script/ScriptTargets.h"
#include "script/ScriptWindow.h"

namespace {

using Reading = int (*)();

ScriptFunction read(Reading reading) {
  return [reading](ModchartState&, const ScriptArgs&) -> ScriptValue { return reading(); };
}

}  // namespace

ScriptFunctions::Entries ScriptFunctions::window() {
  return {
      {"setWindowPos",
       [](ModchartState&, const ScriptArgs& args) {
         const auto x = ScriptTargets::finiteWhole("setWindowPos", args, 0);
         const auto y = ScriptTargets::finiteWhole("setWindowPos", args, 1);
         if (x && y) ScriptWindow::move(*x, *y);
         return ScriptValue();
       }},
      {"getWindowX", read(&ScriptWindow::x)},
      {"getWindowY", read(&ScriptWindow::y)},
      {"resizeWindow",
       [](ModchartState&, const ScriptArgs& args) {
         const auto width = ScriptTargets::finiteWhole("resizeWindow", args, 0);
         const auto height = ScriptTargets::finiteWhole("resizeWindow", args, 1);
         if (width && height) ScriptWindow::resize(*width, *height);
         return ScriptValue();
       }},
      {"getScreenWidth", read(&ScriptWindow::screenWidth)},
      {"getScreenHeight", read(&ScriptWindow::screenHeight)},
      {"getWindowWidth", read(&ScriptWindow::width)},
      {"getWindowHeight", read(&ScriptWindow::height)},
  };
}
