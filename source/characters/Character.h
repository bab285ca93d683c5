#pragma once
// A singer on the stage, built from a character id: its atlas, animations,
// per-animation draw offsets and health-bar colour come from the character
// table. It dances on beats, sings by playing named animations, and on the
// opponent's side falls back to its dance once a sing animation has been
// held for a few steps. An unknown id (or a missing atlas) gives an empty,
// invisible character that keeps its id.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "display/FlxSprite.h"

struct CharacterEntry;

class Character : public FlxSprite {
 public:
  explicit Character(double x, double y, const std::string& character = "bf",
                     bool isPlayer = false);

  std::map<std::string, std::array<double, 2>> animOffsets;
  // Set by tools: dance does nothing while it holds.
  bool debugMode = false;
  bool isPlayer = false;
  std::string curCharacter = "bf";
  // Seconds sing animations have been shown since the last fall-back.
  double holdTimer = 0;
  std::uint32_t healthbarColor = 0xFFFF0000;
  // Which half of a two-part dance comes next.
  bool danced = false;

  void addOffset(const std::string& name, double x = 0, double y = 0);
  void dance();
  void playAnim(const std::string& animName, bool force = false, bool reversed = false,
                int frame = 0);
  void update(double elapsed) override;
  const FieldTable& fields() const override;

 protected:
  // The name of the current animation; empty when there is none.
  std::string currentAnimation() const { return animation.name(); }
  // True when the current animation is `name` and has run to its end.
  bool finishedPlaying(const std::string& name) const;

 private:
  void build(const CharacterEntry& entry);
  void scaleAsPixelArt(double factor);
  // Exchanges the frame lists of two animations when both exist.
  void swapFrames(const std::string& a, const std::string& b);

  // False for an id the table does not know or an atlas that did not load:
  // nothing to play.
  bool known_ = false;
  double singSteps_ = 4;
};
