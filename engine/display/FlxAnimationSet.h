#pragma once
// Animations built once for one frame collection and shared by every sprite
// that shows those frames: the definitions only (name, frames, rate,
// looping, flips), in name order. Each sprite plays its own copy of the one
// it plays, so sharing changes nothing a sprite can see.
#include <memory>
#include <string>
#include <vector>

#include "display/FlxAnimation.h"

struct FlxAnimationSet {
  // Never played; parentless.
  std::vector<std::shared_ptr<const FlxAnimation>> animations;

  const FlxAnimation* find(const std::string& name) const;
};

using FlxAnimationSetPtr = std::shared_ptr<const FlxAnimationSet>;
