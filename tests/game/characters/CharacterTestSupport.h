#pragma once
// A headless game on an empty screen over the character test assets.
#include <memory>
#include <string>
#include <vector>

#include "CharacterAssets.h"
#include "core/FlxState.h"
#include "display/FlxSprite.h"
#include "harness/Harness.h"

namespace character_test {

inline Harness::Options characterOptions() {
  Harness::Options o;
  o.assetRoot = assetRoot();
  return o;
}

class CharacterScene {
 public:
  Harness harness{characterOptions()};
  CharacterScene() {
    harness.start<FlxState>();
    harness.step();
  }
};

// The atlas frame names an animation shows, in order.
inline std::vector<std::string> frameNames(const FlxSprite& sprite, const std::string& anim) {
  std::vector<std::string> names;
  auto a = sprite.animation.getByName(anim);
  if (!a) return names;
  for (int i : a->frames) names.push_back(sprite.getFrames()->frames[i].name);
  return names;
}

// Runs `sprite.update` in steps of 1/120 s for `seconds`.
template <typename S>
void run(S& sprite, double seconds) {
  for (double t = 0; t < seconds - 1e-9; t += 1.0 / 120) sprite.update(1.0 / 120);
}

}  // namespace character_test
