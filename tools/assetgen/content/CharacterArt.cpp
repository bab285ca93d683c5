/*
 * Turns a CharacterArt description into an AssetSpec. characterAtlas measures how far the
 * animations' offsets spread, enlarges the frame by that spread, and gives each animation a draw
 * function that paints on a ground point moved to match. Painters can call framePose to get the
 * pose of a frame.
 */
#include "content/CharacterArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen {

Pose framePose(float nativeFacing, bool mirrored, const CharAnim& a, int frame, const Pose& base) {
  if (a.looped && isSing(a.motion)) {
    // Frame 0 of 1 holds the sung pose still, so nothing jumps at the wrap; the mouth and a
    // 2-pixel change on odd frames supply the movement.
    Pose p = motionPose(a.motion, 0, 1, base, nativeFacing, mirrored);
    p.mouth = frame % 2 ? Mouth::Open : Mouth::Sing;
    p.y += frame % 2 ? 2.0f : 0.0f;
    return p;
  }
  return motionPose(a.motion, frame, a.frames, base, nativeFacing, mirrored);
}

AssetSpec characterAtlas(const CharacterArt& art) {
  // The shift of each animation relative to the resting one, in frame pixels.
  std::vector<Vec2> shift;
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const CharAnim& a : art.anims) {
    float dx = (a.ox - art.idleOx) / art.offsetScale, dy = (a.oy - art.idleOy) / art.offsetScale;
    if (art.shownMirrored) dx = -dx;
    dx = std::round(dx), dy = std::round(dy);
    shift.push_back({dx, dy});
    minX = std::min(minX, dx), maxX = std::max(maxX, dx);
    minY = std::min(minY, dy), maxY = std::max(maxY, dy);
  }
  // For bf, dx runs from -12 to 83 and dy from -51 to 50, so 700 x 470 grows to 795 x 571.
  // Subtracting the minimum below keeps each shift at zero or more.
  int w = art.width + static_cast<int>(maxX - minX), h = art.height + static_cast<int>(maxY - minY);
  std::vector<AnimSpec> specs;
  for (size_t i = 0; i < art.anims.size(); ++i) {
    const CharAnim a = art.anims[i];
    Vec2 ground = art.ground + Vec2{shift[i].x - minX, shift[i].y - minY};
    AnimSpec s;
    s.prefix = a.prefix;
    s.base = a.base;
    s.frames = a.frames;
    auto paint = art.paint;
    bool hard = art.hardEdges;
    // The captures are copies, so the function can still run after art is gone.
    s.draw = [paint, a, ground, w, h, hard](int f) {
      Image img(w, h);
      Canvas c(img, hard);
      paint(c, ground, a, f);
      return img;
    };
    specs.push_back(std::move(s));
  }
  if (art.packer)
    return packerAsset(art.library, art.key, std::move(specs), [](const std::string& base, int f) {
      char n[8];
      std::snprintf(n, sizeof n, "%02d", f);
      return base + n;
    });
  return sparrowAsset(art.library, art.key, std::move(specs), 12);
}

}  // namespace assetgen
