#pragma once
// A save slot (filled in by the save layer).
#include <nlohmann/json.hpp>
#include <string>

class FlxSave {
 public:
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  bool bind(const std::string& /*name*/, const std::string& /*path*/ = "") { return true; }
  bool flush() { return true; }
};
