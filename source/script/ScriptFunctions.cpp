#include "script/ScriptFunctions.h"

const std::vector<ScriptFunctions::Entry>& ScriptFunctions::all() {
  static const std::vector<Entry> functions;
  return functions;
}
