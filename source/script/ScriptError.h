#pragma once
// An error a game function raises for the script: its message becomes the
// Lua error the script's call sees.
#include <stdexcept>

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
