#pragma once
// Pieces the stage painters combine: floors in perspective, crowds that bop,
// speaker stacks, curtains, fireworks, fog and snow.
#include <cstdint>

#include "paint/Canvas.h"

namespace assetgen {

// Wooden planks from y0 (far edge) to the bottom of the picture.
void drawPlankFloor(Image& img, float y0, Color wood, Color gap);
// Silhouettes of heads and shoulders along the bottom; `bop` 0..1 lifts
// them on the beat. Coloured highlights pick out the rims.
void drawCrowd(Image& img, uint32_t seed, float baseline, float bop, Color body, Color rim,
               float scale = 1);
// A stack of two speaker cabinets whose cones push out with `bump`.
void drawSpeakerStack(Image& img, float x, float y, float w, float h, float bump, Color trim);
// Theatre curtains down both sides and a valance along the top.
void drawCurtains(Image& img, Color cloth, float panelShare = 0.16f);
// One firework burst at `t` (0 launch .. 1 faded) centred at c.
void drawFirework(Image& img, Vec2 c, float radius, float t, Color colour, uint32_t seed);
// Soft fog banks (transparent above).
void drawFog(Image& img, uint32_t seed, Color colour, float density);
// Snow lying from y0 down, with a wavy top edge.
void drawSnowGround(Image& img, float y0, uint32_t seed);
void drawFallingSnow(Image& img, uint32_t seed, int flakes);
// A bare tree or a pine silhouette.
void drawPine(Canvas& c, Vec2 base, float height, Color colour, float snow);
void drawBareTree(Canvas& c, Vec2 base, float height, Color colour, uint32_t seed);

}  // namespace assetgen
