/*
 * Shows one speaker's expressions from an atlas and moves or fades the picture with tweens. A
 * table maps each character to its expression names and frame prefixes; the constructor registers
 * them, measures the first picture to fix the reference point and leaves the portrait hidden.
 * playFrame() puts it back on that point, and the effects then start from there or from the
 * current place. posTween and alphaTween remember the last move and fade, so that a new effect or
 * hide() can cancel them.
 */
#include "dialogue/Portrait.h"

#include <optional>

#include "core/FlxG.h"
#include "display/FlxAtlasFrames.h"
#include "shell/Paths.h"

namespace {

struct Expression {
  const char* name;
  const char* prefix;
};

struct PortraitArt {
  const char* character;
  std::vector<Expression> expressions;
  // Played once the atlas is loaded; none leaves the atlas's first frame.
  std::optional<std::string> initial;
};

// The portrait atlases, in the order of Portrait::characters. The
// Christmas pair use the prefixes of the plain pair in atlases of their own.
const std::vector<PortraitArt>& portraitArt() {
  // Built once and kept for the whole run, so the references handed out by artOf() stay valid.
  static const std::vector<PortraitArt> art = {
      {"bf",
       {{"happy", "Vexa bf happy"},
        {"grimace", "Vexa bf grimace"},
        {"sweat", "Vexa bf sweat"},
        {"angry", "Vexa bf angry"},
        {"confused", "Vexa bf angy"}},
       "happy"},
      {"gf",
       {{"happy", "Vexa gf happy"}, {"sad", "Vexa gf sad"}, {"blush", "Vexa gf blush"}},
       "happy"},
      {"dad",
       {{"point", "Vexa dad point"},
        {"fist", "Vexa dad fist"},
        {"unhappy", "Vexa dad unhappy"},
        {"smirk", "Vexa dad smirk"}},
       "point"},
      {"eerie",
       {{"default", "Groan normal instance 1"},
        {"happy", "groak happy.png"},
        {"scared", "Groan scared instance 1"},
        {"sad", "groak sad.png"},
        {"irritated", "Creak Irritated  instance 1"},
        {"angry", "Creak angry instance 1"},
        {"nope", "Creak nope  instance 1"},
        {"point", "Creak point instance 1"},
        {"eyeglow", "creak eye glow instance 1"},
        {"bruh", "Groan bruh instance 1"}},
       "default"},
      // "default" is no expression of this atlas: its first frame stays.
      {"monster", {{"citrus1", "citrus frame 1"}, {"citrus2", "citrus frame 2"}}, "default"},
      {"blaze",
       {{"default", "Vexa blaze new dialouge shit one"},
        {"pissed", "Vexa blaze new dialouge shit two"},
        {"superpissed", "Vexa blaze new dialouge instance "},
        {"smirk", "Vexa blaze new dialouge shit three"},
        {"angry", "Vexa blaze new dialouge shit zorf you quillon"},
        {"shout", "Vexa blaze new dialouge shit five"},
        {"sad", "Vexa blaze new dialouge shit six"},
        {"confused", "Vexa blaze new dialouge shit seven"}},
       "default"},
      {"mom",
       {{"happy", "happy"}, {"laugh", "laugh"}, {"mad", "mad"}, {"point", "point"}},
       "happy"},
      {"sooty", {{"sooty1", "sooty1"}, {"sooty2", "sooty2"}}, std::nullopt},
      {"momchristmas",
       {{"momchristmas1", "happy"},
        {"momchristmas2", "laugh"},
        {"momchristmas3", "mad"},
        {"momchristmas4", "point"}},
       std::nullopt},
      {"dadchristmas",
       {{"dadchristmas1", "Vexa dad point"},
        {"dadchristmas2", "Vexa dad fist"},
        {"dadchristmas3", "Vexa dad unhappy"},
        {"dadchristmas4", "Vexa dad smirk"}},
       std::nullopt},
  };
  return art;
}

const PortraitArt& artOf(const std::string& character) {
  for (const PortraitArt& art : portraitArt())
    if (art.character == character) return art;
  // The fallback is whichever entry stands first in the table, so bf has to stay there.
  return portraitArt().front();
}

void cancel(const FlxTweenPtr& tween) {
  // The pointer is empty until the first effect of its kind has run.
  if (tween) tween->cancel();
}

}  // namespace

Portrait::Portrait(double x_, double y_, const std::string& character) : FlxSprite(x_, y_) {
  for (const PortraitArt& art : portraitArt()) characters.emplace_back(art.character);
  // This has to come before refy is set, because the height used there is that of the loaded
  // picture.
  defineCharacter(character);
  scrollFactor.set(0, 0);
  antialiasing = true;
  refx = x_;
  // The bottom line is fixed once from the first picture. With y 100 and height 300 it is 400, and
  // an expression 250 high later stands at y 150.
  refy = y_ + height;
  playFrame();
  // playFrame() made the portrait visible, so hiding comes last.
  hide();
}

void Portrait::defineCharacter(const std::string& character) {
  const PortraitArt& art = artOf(character);
  setFrames(Paths::getSparrowAtlas(std::string("portrait/") + art.character, "dialogue"));
  // The prefixes refer to frames of the atlas set just above, so the order matters.
  for (const Expression& e : art.expressions) addAnim(e.name, e.prefix);
  if (art.initial && animation.exists(*art.initial)) animation.play(*art.initial);
}

void Portrait::addAnim(const std::string& name, const std::string& prefix) {
  animation.addByPrefix(name, prefix, 0, false);
}

void Portrait::playFrame(const std::string& frame) {
  visible = true;
  // The engine would log an unknown name; here it simply keeps the picture.
  if (animation.exists(frame)) animation.play(frame);
  flipX = false;
  // Width and height must follow the new frame before y is worked out from the height.
  updateHitbox();
  x = refx;
  y = refy - height;
}

void Portrait::hide() {
  // The tweens stop before alpha is reset; a fade still running would go on changing it.
  cancel(alphaTween);
  cancel(posTween);
  setAlpha(1);
  visible = false;
}

double Portrait::mirrorX() const {
  // Uses the width of the current expression: on a screen 1280 wide, refx 200 and width 300 give
  // 780, which leaves 200 free on the right.
  return FlxG::width - refx - width;
}

void Portrait::slideX(double to, double time, EaseFunction ease) {
  TweenOptions options;
  options.ease = std::move(ease);
  // shared_from_this() needs a std::shared_ptr that already owns the portrait, so no effect may be
  // started from the constructor.
  posTween = FlxTween::tween(shared_from_this(), {{"x", to}}, time, options);
}

void Portrait::fadeTo(double to, double time) {
  alphaTween = FlxTween::tween(shared_from_this(), {{"alpha", to}}, time);
}

void Portrait::effectFadeOut(double time) {
  cancel(alphaTween);
  // The fade starts from full alpha, even when it replaces a fade that was halfway.
  setAlpha(1);
  fadeTo(0, time);
}

void Portrait::effectFadeIn(double time) {
  cancel(alphaTween);
  setAlpha(0);
  fadeTo(1, time);
}

void Portrait::effectExitStageLeft(double time) {
  cancel(posTween);
  // Starts from the current x and ends with the right edge on the screen's left border.
  slideX(-width, time, FlxEase::circIn);
}

void Portrait::effectExitStageRight(double time) {
  cancel(posTween);
  slideX(FlxG::width, time, FlxEase::circIn);
}

void Portrait::effectEnterStageLeft(double time) {
  cancel(posTween);
  // The portrait returns to the x it has at the call, not to refx, so it should be placed before
  // it enters.
  const double from = x;
  x = -width;
  slideX(from, time, FlxEase::circOut);
}

void Portrait::effectEnterStageRight(double time) {
  cancel(posTween);
  const double from = x;
  x = FlxG::width;
  slideX(from, time, FlxEase::circOut);
}

void Portrait::effectToRight(double time) {
  cancel(posTween);
  // Both coordinates are reset first, so the slide covers the full way whatever move was
  // cancelled.
  x = refx;
  y = refy - height;
  slideX(mirrorX(), time, FlxEase::quintOut);
}

void Portrait::effectToLeft(double time) {
  cancel(posTween);
  // The start depends on the current width, so the expression should be chosen before this call.
  x = mirrorX();
  y = refy - height;
  slideX(refx, time, FlxEase::quintOut);
}

void Portrait::effectFlipDirection() {
  flipX = true;
}
