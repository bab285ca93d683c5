// The receptors: four arrows per side on the strum line, built when the
// countdown starts.
#include <array>

#include "core/FlxG.h"
#include "display/FlxAtlasFrames.h"
#include "play/PlayState.h"
#include "shell/Paths.h"
#include "tween/FlxTween.h"

namespace {

// How far up and left of centre the confirm art of the normal notes sits.
constexpr double kConfirmOffset = 13;

struct LaneArt {
  const char* staticPrefix;
  const char* pressPrefix;
  const char* confirmPrefix;
  std::vector<int> pixelPressed;
  std::vector<int> pixelConfirm;
};

const std::array<LaneArt, 4> kLanes = {{
    {"arrowLEFT", "left press", "left confirm", {4, 8}, {12, 16}},
    {"arrowDOWN", "down press", "down confirm", {5, 9}, {13, 17}},
    {"arrowUP", "up press", "up confirm", {6, 10}, {14, 18}},
    {"arrowRIGHT", "right press", "right confirm", {7, 11}, {15, 19}},
}};

void addNormalArt(FlxSprite& arrow, int lane) {
  arrow.setFrames(Paths::getSparrowAtlas("NOTE_assets"));
  arrow.animation.addByPrefix("green", "arrowUP");
  arrow.animation.addByPrefix("blue", "arrowDOWN");
  arrow.animation.addByPrefix("purple", "arrowLEFT");
  arrow.animation.addByPrefix("red", "arrowRIGHT");
  arrow.antialiasing = true;
  arrow.setGraphicSize(static_cast<int>(arrow.width * 0.7));
  const LaneArt& art = kLanes[static_cast<std::size_t>(lane)];
  arrow.x += Note::swagWidth * lane;
  arrow.animation.addByPrefix("static", art.staticPrefix);
  arrow.animation.addByPrefix("pressed", art.pressPrefix, 24, false);
  arrow.animation.addByPrefix("confirm", art.confirmPrefix, 24, false);
}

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
      addNormalArt(*arrow, lane);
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
  if (arrow.animation.name() == "confirm" && !curStage.starts_with("school")) {
    arrow.offset.x -= kConfirmOffset;
    arrow.offset.y -= kConfirmOffset;
  }
}
