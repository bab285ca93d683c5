#pragma once
// The per-song script runtime's face towards the play screen. The game has
// no script runtime yet: this is the seam filled in by the scripting layer.
// createModchartState reports that scripting is not available and gives
// none, so every script step of the play is skipped and the song plays on.
#include <memory>
#include <string>
#include <variant>
#include <vector>

class ModchartState {
 public:
  using Value = std::variant<double, std::string>;

  // A runtime for the song in PlayState::SONG, or none.
  static std::shared_ptr<ModchartState> createModchartState();

  // Calls the script's global function `name`; the call's status as text.
  std::string executeState(const std::string& name, const std::vector<Value>& args);
  // Script globals are numbers (a flag is 1 or 0).
  void setVar(const std::string& name, double value);
  // The global converted by "float", "int" or "bool"; 0 when it is missing.
  double getVar(const std::string& name, const std::string& type) const;
  void die();
};
