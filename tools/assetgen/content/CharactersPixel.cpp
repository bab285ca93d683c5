// The pixel-art characters of the school week, drawn at a sixth of their
// size on screen and without smoothing.
#include <cmath>

#include "content/Builds.h"
#include "content/Characters.h"
#include "content/PixelArt.h"
#include "content/Props.h"

namespace assetgen {

namespace {

CharAnim pixelAnim(std::string prefix, Motion m, int frames, float ox = 0, float oy = 0,
                   bool looped = false) {
  return {std::move(prefix), m, frames, ox, oy, {}, looped};
}

// Sizes and the ground point are in the atlas's own small pixels: a ground of {32, 58} in a frame
// 60 high leaves two rows below the feet.
CharacterArt pixelArt(std::string key, int w, int h, Vec2 ground) {
  CharacterArt art;
  art.key = std::move(key);
  art.width = w, art.height = h;
  art.ground = ground;
  art.offsetScale = 6;
  art.hardEdges = true;
  return art;
}

// Paints on a layer of its own, so that the dark outline goes round this
// piece alone, then lays the layer over the frame.
void drawOutlined(Canvas& c, const std::function<void(Canvas&)>& paint) {
  // The layer is as large as the frame, so paint can use the frame's own coordinates and the
  // result goes back at 0, 0. The outline has to come after paint, since it is worked out from the
  // finished pixels.
  Image layer(c.image().width(), c.image().height());
  Canvas lc(layer, true);
  paint(lc);
  pixelOutline(layer);
  c.image().draw(layer, 0, 0);
}

std::function<void(Canvas&, Vec2, const CharAnim&, int)> pixelFigure(Build b, float facing,
                                                                     bool mirrored,
                                                                     Pose base = {}) {
  // The function is kept in art.paint and runs after this call has returned, so it holds its own
  // copies of the build and the base pose. The inner lambda may refer to locals because
  // drawOutlined runs it at once.
  return [=](Canvas& c, Vec2 ground, const CharAnim& a, int f) {
    Pose p = framePose(facing, mirrored, a, f, base);
    drawOutlined(c, [&](Canvas& lc) { drawFigure(lc, b, p, ground, facing, 1.0f); });
  };
}

CharacterArt bfPixel() {
  CharacterArt art = pixelArt("images/retro/bfPixel", 64, 60, {32, 58});
  art.nativeFacing = -1;
  art.anims = {pixelAnim("BF IDLE", Motion::Idle, 6),
               pixelAnim("BF UP NOTE", Motion::SingUp, 2),
               pixelAnim("BF LEFT NOTE", Motion::SingLeft, 2),
               pixelAnim("BF RIGHT NOTE", Motion::SingRight, 2),
               pixelAnim("BF DOWN NOTE", Motion::SingDown, 2),
               pixelAnim("BF UP MISS", Motion::MissUp, 2),
               pixelAnim("BF LEFT MISS", Motion::MissLeft, 2),
               pixelAnim("BF RIGHT MISS", Motion::MissRight, 2),
               pixelAnim("BF DOWN MISS", Motion::MissDown, 2)};
  art.paint = pixelFigure(builds::pixelBoyfriend(), -1, false);
  return art;
}

CharacterArt bfPixelDead() {
  CharacterArt art = pixelArt("images/retro/bfPixelsDEAD", 90, 70, {50, 66});
  art.nativeFacing = -1;
  art.anims = {pixelAnim("BF Dies pixel", Motion::FirstDeath, 18),
               pixelAnim("Retry Loop", Motion::DeathLoop, 8, -37, 0, true),
               pixelAnim("RETRY CONFIRM", Motion::DeathConfirm, 12, -37, 0)};
  Build b = builds::pixelBoyfriend();
  art.paint = [b](Canvas& c, Vec2 ground, const CharAnim& a, int f) {
    // Falling back the whole way from his heels he would lie half out of
    // the frame, through its floor: he lands a little forward of where he
    // stood, on top of the floor.
    constexpr float kFallSlide = 12, kFallLift = 6;
    const Pose p = framePose(-1, false, a, f, {});
    // At a lying of 1 the ground point {50, 66} becomes {38, 60}; in between, the shift follows
    // the fall in proportion.
    const Vec2 at{ground.x - kFallSlide * p.lying, ground.y - kFallLift * p.lying};
    drawOutlined(c, [&](Canvas& lc) { drawFigure(lc, b, p, at, -1, 1.0f); });
    if (a.motion == Motion::FirstDeath) return;
    // In the retry loop the first three of every four frames show the word and the fourth hides
    // it, so eight frames blink twice. The confirm keeps it on and flashes yellow on even frames,
    // white on odd ones.
    bool on = a.motion == Motion::DeathConfirm || f % 4 < 3;
    Color col = a.motion == Motion::DeathConfirm ? (f % 2 ? colors::white : Color::hex(0xFFE14A))
                                                 : Color::hex(0xFF4A6E);
    if (!on) return;
    // The word gets an image of its own with a pixel to spare at each side, so its outline has
    // room and goes round the letters alone.
    Image word(pixelWordWidth("RETRY") + 2, 7);
    drawPixelWord(word, "RETRY", 1, 1, col);
    pixelOutline(word);
    c.image().draw(word, static_cast<int>(ground.x) - word.width() / 2,
                   static_cast<int>(ground.y) - 52);
  };
  return art;
}

CharacterArt gfPixel() {
  CharacterArt art = pixelArt("images/retro/gfPixel", 70, 84, {35, 82});
  art.anims = {pixelAnim("GF IDLE", Motion::DanceBeat, 31)};
  Build b = builds::pixelGirlfriend();
  art.paint = [b](Canvas& c, Vec2 ground, const CharAnim& a, int f) {
    drawOutlined(c, [&](Canvas& lc) {
      // The bump is 1 on frames 0, 15 and 30 and decays in between, to about 0.37 after three
      // frames and 0.01 after fourteen.
      float bump = std::exp(-(f % 15) / 3.0f);
      // Speaker and figure share one layer, so a single outline goes round the two. Her ground
      // point is raised by the same 26 as the speaker's, to seat her on it.
      drawSpeaker(lc, {ground.x, ground.y - 26}, 48, 26, bump, 1);
      drawFigure(lc, b, seatedPose(a.motion, f, a.frames), {ground.x - 4, ground.y - 26}, 1, 1.0f);
    });
  };
  return art;
}

CharacterArt idol() {
  CharacterArt art = pixelArt("images/retro/idol", 70, 72, {34, 70});
  const float up[2] = {5, 37}, left[2] = {40, 0}, down[2] = {14, 0};
  for (bool angry : {false, true}) {
    // The two sets differ in more than the leading word: the calm one gives "Idol Idle" and "IDOL
    // UP NOTE", the angry one "Angry Idol Idle" and "Angry Idol UP NOTE".
    std::string who = angry ? "Angry Idol " : "";
    std::string shout = angry ? "Angry Idol " : "IDOL ";
    art.anims.push_back(pixelAnim(who + (angry ? "Idle" : "Idol Idle"), Motion::Idle, 8));
    art.anims.push_back(pixelAnim(shout + "UP NOTE", Motion::SingUp, 3, up[0], up[1]));
    art.anims.push_back(pixelAnim(shout + "LEFT NOTE", Motion::SingLeft, 3, left[0], left[1]));
    art.anims.push_back(pixelAnim(shout + "RIGHT NOTE", Motion::SingRight, 3));
    art.anims.push_back(pixelAnim(shout + "DOWN NOTE", Motion::SingDown, 3, down[0], down[1]));
  }
  Build calm = builds::pixelIdol(false), mad = builds::pixelIdol(true);
  art.paint = [calm, mad](Canvas& c, Vec2 ground, const CharAnim& a, int f) {
    // The mood is read from the start of the animation's name, so the names above also decide
    // which build is painted.
    bool angry = a.prefix.rfind("Angry", 0) == 0;
    Pose base;
    if (angry) base.eyes = Eyes::Angry, base.mouth = Mouth::Grit;
    Pose p = framePose(1, false, a, f, base);
    // Set again because the motion may have put its own eyes in the pose; the mouth is left as the
    // motion has it.
    if (angry) p.eyes = Eyes::Angry;
    drawOutlined(c, [&](Canvas& lc) { drawFigure(lc, angry ? mad : calm, p, ground, 1, 1.0f); });
  };
  return art;
}

CharacterArt wraith() {
  CharacterArt art = pixelArt("images/retro/wraith", 84, 96, {42, 92});
  art.packer = true;
  art.idleOx = -220, art.idleOy = -280;
  art.anims = {pixelAnim("idle wraith_", Motion::Idle, 8, -220, -280),
               pixelAnim("up_", Motion::SingUp, 3, -220, -240),
               pixelAnim("right_", Motion::SingRight, 3, -220, -280),
               pixelAnim("left_", Motion::SingLeft, 3, -200, -280),
               pixelAnim("wraith down_", Motion::SingDown, 3, 170, 110)};
  art.paint = [](Canvas& c, Vec2 ground, const CharAnim& a, int f) {
    // The guard keeps an animation without frames from dividing by zero. With eight frames t ends
    // at 0.875, so the last frame does not repeat the first.
    float t = static_cast<float>(f) / std::max(1, a.frames);
    float bob = std::sin(t * 2 * kPi) * 2;
    float reach = a.motion == Motion::SingLeft    ? -1.0f
                  : a.motion == Motion::SingRight ? 1.0f
                                                  : 0.0f;
    float rise = a.motion == Motion::SingUp ? 1.0f : a.motion == Motion::SingDown ? -1.0f : 0.0f;
    // A note eases off as it is held: over three frames k is 1, 0.9 and 0.8. Idle has no reach or
    // rise for it to scale.
    float k = a.motion == Motion::Idle ? 1.0f : 1.0f - 0.3f * t;
    drawOutlined(c, [&](Canvas& lc) {
      drawWraith(lc, {ground.x, ground.y - 40 + bob}, 44, std::sin(t * 6.28f), reach * k, rise * k,
                 a.motion != Motion::Idle);
    });
  };
  return art;
}

}  // namespace

std::vector<CharacterArt> pixelCharacters() {
  return {bfPixel(), bfPixelDead(), gfPixel(), idol(), wraith()};
}

}  // namespace assetgen
