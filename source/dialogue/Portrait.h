#pragma once
// The picture of one dialogue speaker: every expression of the character
// comes from one atlas, each a still of the first frame of its prefix. A
// shown portrait stands with its left edge on `refx` and its bottom on
// `refy`, whatever the size of the expression. The stage effects are one
// tween each; a move replaces only a running move and a fade only a
// running fade. No effect shows or hides the portrait.
#include <string>
#include <vector>

#include "display/FlxSprite.h"
#include "tween/FlxTween.h"

class Portrait : public FlxSprite {
 public:
  // A hidden portrait of `character`; a name without a portrait atlas of
  // its own gets bf's.
  Portrait(double x, double y, const std::string& character);

  // Where the portrait stands when shown: the left edge and the bottom line.
  double refx = 0;
  double refy = 0;
  // Kept for the scripts' sake; nothing reads it.
  double resize = 0.35;
  // The characters that have a portrait atlas.
  std::vector<std::string> characters;
  // The running (or last) position and alpha tweens; either may be empty.
  FlxTweenPtr posTween;
  FlxTweenPtr alphaTween;

  void defineCharacter(const std::string& character);
  // One expression: the frames of `prefix`, frame rate 0, not looped.
  void addAnim(const std::string& name, const std::string& prefix);

  // Shows the expression (an unknown one keeps the picture) unmirrored at
  // the reference position; tweens and alpha are left alone.
  void playFrame(const std::string& frame = "default");
  // Stops both tweens, alpha back to 1, invisible; position and mirroring stay.
  void hide();

  void effectFadeOut(double time = 1);
  void effectFadeIn(double time = 1);
  void effectExitStageLeft(double time = 1);
  void effectExitStageRight(double time = 1);
  void effectEnterStageLeft(double time = 1);
  void effectEnterStageRight(double time = 1);
  // From the reference x to the mirror x, and back.
  void effectToRight(double time = 1);
  void effectToLeft(double time = 1);
  // Mirrors the picture until the next playFrame (sets, does not toggle).
  void effectFlipDirection();

  // The x at which the portrait stands as far from the right edge as `refx`
  // stands from the left one.
  double mirrorX() const;

 private:
  void slideX(double to, double time, EaseFunction ease);
  void fadeTo(double to, double time);
};
