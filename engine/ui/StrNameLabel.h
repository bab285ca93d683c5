#pragma once
// An entry of a widget list: its id (`name`) and the text shown (`label`).
#include <string>

struct StrNameLabel {
  std::string name;
  std::string label;

  bool operator==(const StrNameLabel&) const = default;
};
