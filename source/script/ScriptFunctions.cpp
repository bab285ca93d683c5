/*
 * Joins the five groups of game functions into one list, built once on the first call.
 */
#include "script/ScriptFunctions.h"

const std::vector<ScriptFunctions::Entry>& ScriptFunctions::all() {
  static const Entries functions = [] {
    Entries list;
    for (Entries part : {hud(), renderedNotes(), actors(), window(), tweens()})
      for (auto& entry : part) list.push_back(std::move(entry));
    return list;
  }();
  return functions;
}
