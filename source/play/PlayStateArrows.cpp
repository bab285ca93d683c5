// The receptors: four arrows per side on the strum line, built when the
// countdown starts.
#include <array>

#include "core/FlxG.h"
#include "display/FlxAtlasFrames.h"
#include "play/PlayState.h"
#include "play/ReceptorArt.h"
#include "shell/Paths.h"
#include "stages/StageBuilder.h"
#include "tween/FlxTween.h"

namespace {

// How far up and left of centre the confirm art of the normal notes sits.
constexpr double kConfirmOffset = 13;

// The pixel style's frames of each lane.
struct LaneArt {
  std::vector<int> pixelPressed;
  std::vector<int> pixelConfirm;
};

const std::array<LaneArt, 4> kLanes = {{
    {{4, 8}, {12, 16}},
    {{5, 9}, {13, 17}},
    {{6, 10}, {14, 18}},
    {{7, 11}, {15, 19}},
}};

void addPixelArt(FlxSprite& arrow, int lane) {
  arrow.loadGraphic(Paths::image("retro/pixelUI/arrows-pixels"), true, 17, 17);
  arrow.animation.add("green", {6});
  arrow.animation.add("red", {7});
  arrow.animation.add("blue", {5});
  arrow.animation.add("purplel", {4});
  arrow.setGraphicSize(static_cast<int>(arrow.width * PlayState::daPixelZoom));
  arrow.updateHitbox();
  arrow.antialiasing = false;
  const LaneArt& art = kLanes[static_cast<std::size_t>(lane)];
  arrow.x += Note::swagWidth * lane;
  arrow.animation.add("static", {lane});
  arrow.animation.add("pressed", art.pixelPressed, 12, false);
  // The up lane's confirm runs at half the others' rate.
  arrow.animation.add("confirm", art.pixelConfirm, lane == 2 ? 12 : 24, false);
}

}  // namespace

void PlayState::generateStaticArrows(int player) {
  const bool pixel = SONG.noteStyle() == "pixel";
  for (int lane = 0; lane < 4; ++lane) {
    auto arrow = std::make_shared<FlxSprite>(0, strumLine->y);
    if (pixel)
      addPixelArt(*arrow, lane);
    else
      ReceptorArt::addNormal(*arrow, lane);
    arrow->updateHitbox();
    arrow->scrollFactor.set(0, 0);

    if (!isStoryMode) {
      arrow->y -= 10;
      arrow->setAlpha(0);
      TweenOptions options;
      options.ease = FlxEase::circOut;
      options.startDelay = 0.5 + 0.2 * lane;
      FlxTween::tween(arrow, {{"y", arrow->y + 10}, {"alpha", 1}}, 1, options);
    }

    arrow->ID = lane;
    if (player == 0)
      cpuStrums->add(arrow);
    else if (player == 1)
      playerStrums->add(arrow);

    arrow->animation.play("static");
    arrow->x += 50;
    arrow->x += FlxG::width / 2.0 * player;

    cpuStrums->forEach([](const std::shared_ptr<FlxSprite>& spr) { spr->centerOffsets(); });
    strumLineNotes->add(arrow);
  }
}

void PlayState::centerReceptorOffsets(FlxSprite& arrow) {
  arrow.centerOffsets();
  if (arrow.animation.name() == "confirm" && !StageBuilder::pixelArt()) {
    arrow.offset.x -= kConfirmOffset;
    arrow.offset.y -= kConfirmOffset;
  }
}
