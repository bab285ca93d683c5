/*
 * Builds a mock play screen on which the rating sprite can be dragged, and keeps its place in the
 * save. create lays out the stage, the HUD camera, the arrow rows and the help line, then puts the
 * sprite at its saved or default place. Each frame update eases both zooms back to rest, moves the
 * sprite with the pointer, and handles release, reset and leaving, while beatHit pushes the zooms
 * up again. The save keys changedHitX, changedHitY and changedHit carry the result.
 */
#include "options/GameplayCustomizeState.h"

#include "base/Log.h"
#include "beat/Conductor.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "controls/Controls.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "display/FlxSprite.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "options/OptionsMenu.h"
#include "play/ReceptorArt.h"
#include "presence/Discord.h"
#include "shell/Paths.h"
#include "sound/FlxSound.h"
#include "tween/FlxTween.h"
#include "util/JsonValue.h"

namespace {

const char* const kShared = "shared";
constexpr double kTempo = 102;
constexpr double kGameZoom = 0.9;
constexpr double kHudZoom = 1;
// Each frame keeps this much of the zoom's distance from its rest value.
constexpr double kZoomKeep = 0.95;
constexpr double kGameBeatZoom = 0.015;
constexpr double kHudBeatZoom = 0.01;
constexpr double kFollowLerp = 0.01;
constexpr double kStageScroll = 0.9;
constexpr int kStrumLineHeight = 14;
constexpr double kStrumLineAlpha = 0.4;
constexpr double kDownscrollFromBottom = 165;
constexpr double kArrowsLeft = 50;
constexpr double kBottomStartBelow = 40;
constexpr double kBottomEndAbove = 18;

std::shared_ptr<FlxSprite> sharedImage(double x, double y, const std::string& key) {
  auto sprite = std::make_shared<FlxSprite>(x, y);
  sprite->loadGraphic(Paths::image(key, std::string(kShared)));
  return sprite;
}

double savedNumber(const char* key) {
  return vexa::json::getFloat(FlxG::save.data, key);
}

}  // namespace

// On a 1280 by 720 screen the default place is x = 704 - 135 = 569 and y = 360 - 50 = 310.
GameplayCustomizeState::GameplayCustomizeState(std::shared_ptr<TransitionData> transIn,
                                               std::shared_ptr<TransitionData> transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)),
      defaultX(FlxG::width * 0.55 - 135),
      defaultY(FlxG::height * 0.5 - 50) {}

void GameplayCustomizeState::create() {
  DiscordClient::changePresence("Customizing Gameplay", std::nullopt);

  sick = sharedImage(0, 0, "sick");
  sick->scrollFactor.set(0, 0);
  background = sharedImage(-600, -200, "stageback");
  curt = sharedImage(-500, -300, "stagecurtains");
  front = sharedImage(-650, 600, "stagefront");

  Conductor::changeBPM(kTempo);
  MusicBeatState::create();

  camHUD = std::make_shared<FlxCamera>();
  // Clears the alpha byte and keeps the colour, so the HUD camera does not paint over the game
  // beneath it.
  camHUD->bgColor &= 0x00FFFFFF;
  // Not a default target: only what is given this camera draws on it, as in play.
  FlxG::cameras.add(camHUD, false);

  for (const auto& piece : {background, curt, front})
    piece->scrollFactor.set(kStageScroll, kStageScroll);
  // Order of adding is order of drawing: the curtains cover the stage front, and the characters
  // added later stand before both.
  add(background);
  add(front);
  add(curt);

  camFollow_ = std::make_shared<FlxObject>(0, 0, 1, 1);
  dad = std::make_shared<Character>(100, 100, "dad");
  bf = std::make_shared<Boyfriend>(770, 450, "bf");
  const auto middle = dad->getGraphicMidpoint();
  camFollow_->setPosition(middle.x + 400, middle.y);

  add(bf);
  add(dad);
  add(sick);
  add(camFollow_);

  FlxG::camera->follow(camFollow_, FlxCameraFollowStyle::LOCKON, kFollowLerp);
  FlxG::camera->setZoom(kGameZoom);
  // Places the camera on its target at once; following alone, at a lerp of 0.01, would drift there
  // slowly.
  FlxG::camera->focusOn(FlxPoint(camFollow_->x, camFollow_->y));

  strumLine = std::make_shared<FlxSprite>(0, savedNumber("strumline"));
  strumLine->makeGraphic(FlxG::width, kStrumLineHeight, 0xFFFFFFFF);
  strumLine->scrollFactor.set(0, 0);
  strumLine->setAlpha(kStrumLineAlpha);
  add(strumLine);
  // Downscroll overrides the saved height: on a screen 720 high the line sits at 555. This has to
  // be settled before the arrows are generated, since they take their y from the line.
  if (vexa::json::getBool(FlxG::save.data, "downscroll"))
    strumLine->y = FlxG::height - kDownscrollFromBottom;

  strumLineNotes = std::make_shared<FlxTypedGroup<FlxSprite>>();
  add(strumLineNotes);
  playerStrums = std::make_shared<FlxTypedGroup<FlxSprite>>();

  sick->setCameras({camHUD});
  strumLine->setCameras({camHUD});
  playerStrums->setCameras({camHUD});

  generateStaticArrows(0);
  generateStaticArrows(1);

  // Text and border start 40 pixels below the screen's bottom edge, out of sight, and the tweens
  // bring both to 18 above it.
  text = std::make_shared<FlxText>(5, FlxG::height + kBottomStartBelow, 0,
                                   "Drag around gameplay elements, R to reset, Escape to go back.",
                                   12);
  text->scrollFactor.set(0, 0);
  text->setFormat("VCR OSD Mono", 16, 0xFFFFFFFF, "left", FlxTextBorderStyle::OUTLINE, 0xFF000000);

  blackBorder = std::make_shared<FlxSprite>(-30, FlxG::height + kBottomStartBelow);
  blackBorder->makeGraphic(static_cast<int>(text->width + 900),
                           static_cast<int>(text->height + 600), 0xFF000000);
  blackBorder->setAlpha(0.5);
  add(blackBorder);
  add(text);

  TweenOptions spring;
  spring.ease = FlxEase::elasticInOut;
  FlxTween::tween(text, {{"y", FlxG::height - kBottomEndAbove}}, 2, spring);
  FlxTween::tween(blackBorder, {{"y", FlxG::height - kBottomEndAbove}}, 2, spring);

  // Until a place has been chosen, the defaults are written to the save first, so the two reads
  // below find valid numbers in either case.
  if (!vexa::json::getBool(FlxG::save.data, "changedHit")) {
    FlxG::save.data["changedHitX"] = defaultX;
    FlxG::save.data["changedHitY"] = defaultY;
  }
  sick->x = savedNumber("changedHitX");
  sick->y = savedNumber("changedHitY");

  FlxG::mouse.setVisible(true);
}

// Needs strumLine and both groups to exist. The player's arrows go into both groups, the
// opponent's only into strumLineNotes.
void GameplayCustomizeState::generateStaticArrows(int player) {
  for (int lane = 0; lane < 4; ++lane) {
    auto arrow = std::make_shared<FlxSprite>(0, strumLine->y);
    ReceptorArt::addNormal(*arrow, lane, std::string(kShared));
    arrow->updateHitbox();
    arrow->scrollFactor.set(0, 0);
    arrow->ID = lane;
    if (player == 1) playerStrums->add(arrow);
    arrow->animation.play("static");
    // On a screen 1280 wide the opponent's row is shifted by 50 and the player's by 50 + 640 =
    // 690.
    arrow->x += kArrowsLeft + FlxG::width / 2.0 * player;
    strumLineNotes->add(arrow);
  }
}

void GameplayCustomizeState::update(double elapsed) {
  // Set before the base update, so that what runs there sees this frame's music time.
  if (FlxG::sound.music) Conductor::songPosition = FlxG::sound.music->getTime();
  MusicBeatState::update(elapsed);

  // Right after a beat from rest the zoom is 0.915; one frame later it is 0.9 + 0.015 * 0.95 =
  // 0.91425. The decay is per frame and does not use elapsed.
  FlxG::camera->setZoom(kGameZoom + (FlxG::camera->getZoom() - kGameZoom) * kZoomKeep);
  camHUD->setZoom(kHudZoom + (camHUD->getZoom() - kHudZoom) * kZoomKeep);

  dragRating();

  for (const auto& group : {playerStrums, strumLineNotes})
    for (const auto& arrow : group->members)
      if (arrow) arrow->y = strumLine->y;

  // The button is no longer held in this frame, so dragRating has not moved the sprite and the
  // place stored is the one from the last frame of the drag.
  if (FlxG::mouse.justReleased() && pointerOnRating()) storeRatingPlace(true);

  if (FlxG::keys.justPressed(FlxKey::R)) {
    sick->x = defaultX;
    sick->y = defaultY;
    // False marks the place as not chosen, so the next visit starts from the defaults again.
    storeRatingPlace(false);
  }

  if (getControls().getBACK()) {
    FlxG::mouse.setVisible(false);
    FlxG::sound.play(Paths::sound("cancelMenu"));
    FlxG::switchState(std::make_shared<OptionsMenu>());
  }
}

void GameplayCustomizeState::dragRating() {
  const bool held = FlxG::mouse.pressed() || FlxG::mouse.justPressed();
  if (!held || !pointerOnRating()) return;
  // The pointer holds the sprite by its bottom centre.
  const auto pointer = FlxG::mouse.getScreenPosition(camHUD.get());
  // With a sprite 200 wide and 80 high and the pointer at (600, 400), the sprite goes to (500,
  // 320).
  sick->x = pointer.x - sick->width / 2;
  sick->y = pointer.y - sick->height;
}

bool GameplayCustomizeState::pointerOnRating() const {
  // In the HUD camera's space, where the sprite is drawn (it does not
  // scroll). The bottom edge counts: the drag holds the sprite there.
  const auto p = FlxG::mouse.getScreenPosition(camHUD.get());
  return p.x >= sick->x && p.x <= sick->x + sick->width && p.y >= sick->y &&
         p.y <= sick->y + sick->height;
}

// All three keys are written together, so the flag always matches the stored coordinates.
void GameplayCustomizeState::storeRatingPlace(bool moved) {
  FlxG::save.data["changedHitX"] = sick->x;
  FlxG::save.data["changedHitY"] = sick->y;
  FlxG::save.data["changedHit"] = moved;
}

void GameplayCustomizeState::beatHit() {
  MusicBeatState::beatHit();
  bf->playAnim("idle");
  dad->dance();
  // Adds to the current zoom instead of setting it, so beats that come before the zoom has settled
  // build on what is left.
  FlxG::camera->setZoom(FlxG::camera->getZoom() + kGameBeatZoom);
  camHUD->setZoom(camHUD->getZoom() + kHudBeatZoom);
  trace("beat");
}
