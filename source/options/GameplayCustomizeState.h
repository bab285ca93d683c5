#pragma once
// The HUD layout screen: the default stage with both characters and both
// rows of lane arrows, and the rating sprite, which the player drags with
// the mouse to where play should show ratings. Releasing it over the sprite
// keeps the place, R puts it back, BACK returns to a new options screen.
// The sprite lives on the HUD camera, as in play, so it is hit-tested and
// placed in that camera's space.
#include <memory>

#include "beat/MusicBeatState.h"
#include "core/FlxGroup.h"

class Boyfriend;
class Character;
class FlxCamera;
class FlxObject;
class FlxSprite;
class FlxText;

class GameplayCustomizeState : public MusicBeatState {
 public:
  explicit GameplayCustomizeState(std::shared_ptr<TransitionData> transIn = nullptr,
                                  std::shared_ptr<TransitionData> transOut = nullptr);

  // Where the rating sprite sits until it is moved.
  const double defaultX;
  const double defaultY;

  std::shared_ptr<FlxSprite> background;
  std::shared_ptr<FlxSprite> curt;
  std::shared_ptr<FlxSprite> front;
  std::shared_ptr<FlxSprite> sick;
  std::shared_ptr<FlxText> text;
  std::shared_ptr<FlxSprite> blackBorder;
  std::shared_ptr<Boyfriend> bf;
  std::shared_ptr<Character> dad;
  std::shared_ptr<FlxSprite> strumLine;
  std::shared_ptr<FlxTypedGroup<FlxSprite>> strumLineNotes;
  std::shared_ptr<FlxTypedGroup<FlxSprite>> playerStrums;
  std::shared_ptr<FlxCamera> camHUD;

  void create() override;
  void update(double elapsed) override;
  void beatHit() override;
  // The four arrows of one row: 0 the opponent's, 1 the player's.
  void generateStaticArrows(int player);

 private:
  void dragRating();
  bool pointerOnRating() const;
  // Stores the sprite's place; `moved` says whether play is to use it.
  void storeRatingPlace(bool moved);

  std::shared_ptr<FlxObject> camFollow_;
};
