#pragma once
// The character the player controls: always on the player's side; it holds
// its sing timer only while singing, returns from a finished miss to its
// idle and turns the first death animation into the death loop.
#include <string>

#include "characters/Character.h"

class Boyfriend : public Character {
 public:
  explicit Boyfriend(double x, double y, const std::string& character = "bf");

  // While set, gameplay's miss handling does nothing.
  bool stunned = false;

  void update(double elapsed) override;
  const FieldTable& fields() const override;
};
