#pragma once
// A cartoon figure built from a few proportions and colours and posed by a
// handful of angles. The painters of every character draw through it, so
// that each character keeps one look across all of its animations while its
// poses change: the bob of the idle, the reach of each sing direction, the
// slump of a miss, the fall of a death.
#include <optional>

#include "paint/Canvas.h"

namespace assetgen {

enum class Hair { None, Spiky, Long, Bob, Flame, Ponytail, Bun, Slick, Curly };
enum class Hat { None, Cap, Santa, Beanie, Bow, Horns, Tiara };
enum class Outfit { Hoodie, Suit, Dress, Jacket, Coat, Robe, Tee };
enum class Eyes { Open, Closed, Happy, Angry, Sad, Wide, Dead, Glow };
enum class Mouth { Smile, Open, Oh, Frown, Grit, Flat, Grin, Sing };

struct Build {
  float headR = 46;
  float neck = 10;
  float torso = 110;     // shoulder to hip
  float shoulderW = 54;  // half width at the shoulders
  float hipW = 36;
  float upperArm = 62, foreArm = 58;
  float thigh = 66, shin = 64;
  float limb = 15;  // limb radius
  float outline = 4.5f;
  Color skin = Color::hex(0xF2C9A0), hair = Color::hex(0x2A86D8), top = Color::hex(0x44C26E),
        bottom = Color::hex(0x2B3A67), shoes = Color::hex(0xE84A5F), accent = Color::hex(0xFFFFFF),
        eyes = Color::hex(0x1A1A2E);
  Hair hairStyle = Hair::Spiky;
  Hat hat = Hat::Cap;
  Color hatColor = Color::hex(0xE84A5F);
  Outfit outfit = Outfit::Hoodie;
  bool mic = true;
  bool skirt = false;
  bool glasses = false;
  bool scarf = false;
  Color scarfColor = Color::hex(0xD83A3A);
  float headSquash = 1.0f;  // ellipse height / width
};

// Angles in radians, measured in the figure's own facing space: an arm at
// 0 hangs down, at pi/2 points forward, at pi points up; negative points
// back. Knee bends are positive forwards.
struct Limb {
  float angle = 0;
  float bend = 0;
};

struct Pose {
  float x = 0, y = 0;  // body shift (the feet stay put unless `jump`)
  float jump = 0;      // lifts the whole figure
  float lean = 0;      // torso tilt, positive forwards
  float headTilt = 0;  // extra tilt of the head
  float look = 0;      // eyes: -1 back, 0 ahead, 1 forward, 2 up, -2 down
  float crouch = 0;    // hip drop in pixels
  float squash = 1;    // vertical scale about the feet
  float stride = 0;    // feet apart beyond the default
  Limb armFront{0.25f, 0.4f}, armBack{-0.2f, 0.5f};
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
  float hairSwing = 0;  // -1 .. 1 sideways sway of long hair
  float lying = 0;      // 0 standing .. 1 flat on the ground (death)
  float sit = 0;        // 1: sitting on a ledge at the ground line, legs hanging down in front
  std::optional<Color> tint;
  float tintAmount = 0;
  float alpha = 1;
};

// Draws the figure with its feet at `ground`, facing right (+1) or left (-1),
// at `scale` times its build size.
void drawFigure(Canvas& c, const Build& b, const Pose& p, Vec2 ground, float facing, float scale);

// Only the head (for icons and portraits), centred at `centre`.
void drawHead(Canvas& c, const Build& b, const Pose& p, Vec2 centre, float facing, float scale);

}  // namespace assetgen
