#pragma once
// Helpers for the pixel-art pieces: the wraith, a pixel word, and the
// dark outline every pixel sprite gets.
#include <string>

#include "paint/Canvas.h"

namespace assetgen {

// The wraith of the pixel week: a hooded spirit floating at `centre`.
// `sway` moves its rags, `reach` -1 left .. 1 right, `rise` -1 down .. 1 up.
void drawWraith(Canvas& c, Vec2 centre, float size, float sway, float reach, float rise,
                bool mouthOpen);

// Block capitals 5 pixels tall, one pixel apart, with their top-left at `at`.
void drawPixelWord(Image& img, const std::string& word, int x, int y, const Color& color,
                   int scale = 1);
int pixelWordWidth(const std::string& word, int scale = 1);

// A one-pixel dark outline around everything opaque.
void pixelOutline(Image& img, const Color& c = Color::hex(0x1A1226));

}  // namespace assetgen
