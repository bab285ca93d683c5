#pragma once
// How a character atlas is made: its animations (the game's prefixes, the
// motion each shows and the draw offset the game applies to it) and a
// painter for one frame. Every frame of an atlas shares one size; each
// animation's picture is shifted inside it by the game's offset, so that the
// figure's feet stay in one place on screen whichever animation plays.
#include <functional>
#include <string>
#include <vector>

#include "content/Poses.h"
#include "core/Builders.h"

namespace assetgen {

struct CharAnim {
  std::string prefix;  // as the game asks for it
  Motion motion;
  int frames;
  float ox = 0, oy = 0;  // the game's offset of the animation that shows these frames
  std::string base;      // frame-name base when it differs from the prefix
  bool looped = false;
};

struct CharacterArt {
  std::string library = "default";
  std::string key;                // "images/characters/bf" (no extension)
  int width = 400, height = 400;  // room for the figure itself
  Vec2 ground{200, 390};          // the feet in that room
  float nativeFacing = 1;         // the way the painter draws it (+1 right)
  bool shownMirrored = false;     // the game shows it flipped
  float offsetScale = 1;          // screen pixels per frame pixel (6 for pixel art)
  float idleOx = 0, idleOy = 0;   // the offset of the resting animation
  bool packer = false;
  std::vector<CharAnim> anims;
  // Paints one frame with the feet at `ground`.
  std::function<void(Canvas&, Vec2 ground, const CharAnim&, int frame)> paint;
  bool hardEdges = false;
};

AssetSpec characterAtlas(const CharacterArt& art);

// The pose of an animation's frame for a figure drawn facing `nativeFacing`
// and shown mirrored or not, honouring looping sing animations (which must
// not jump when they wrap).
Pose framePose(float nativeFacing, bool mirrored, const CharAnim& a, int frame, const Pose& base);

}  // namespace assetgen
