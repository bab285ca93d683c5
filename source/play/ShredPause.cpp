/*
 * Builds the screen once in create, then lets update turn key presses into a choice and a state
 * switch. The choice lives in replaySelect; changeThing flips it and redraws both buttons from it,
 * so flag and picture stay in step as long as nothing else writes the flag. Both buttons must
 * exist before changeThing runs.
 */
#include "play/ShredPause.h"

#include "charts/ReplaySettings.h"
#include "core/FlxG.h"
#include "display/FlxAtlasFrames.h"
#include "display/FlxSprite.h"
#include "menus/MainMenuState.h"
#include "play/PlayState.h"
#include "shell/Paths.h"
#include "sound/FlxSound.h"

namespace {
constexpr double kDanceFps = 13;
constexpr double kReplayX = 0.28;
constexpr double kCancelX = 0.58;
constexpr double kButtonsY = 0.7;
}  // namespace

ShredPause::ShredPause() = default;

void ShredPause::create() {
  if (FlxG::sound.music) FlxG::sound.music->stop();

  auto bg = std::make_shared<FlxSprite>(0, 0);
  bg->loadGraphic(Paths::image("pauseAlt/pauseBG"));
  add(bg);

  auto bf = std::make_shared<FlxSprite>(0, 30);
  bf->setFrames(Paths::getSparrowAtlas("pauseAlt/bfLol"));
  bf->animation.addByPrefix("lol", "funnyThing", kDanceFps);
  bf->animation.play("lol");
  add(bf);
  bf->screenCenter(FlxAxes::X);

  replayButton =
      button(kReplayX * FlxG::width, kButtonsY * FlxG::height, "bluereplay", "yellowreplay");
  // Takes its height from the replay button, so moving that one moves both.
  cancelButton = button(kCancelX * FlxG::width, replayButton->y, "bluecancel", "cancelyellow");

  // replaySelect starts false, so this first toggle makes replay the initial choice and gives both
  // buttons their matching frame.
  changeThing();
  MusicBeatState::create();
}

std::shared_ptr<FlxSprite> ShredPause::button(double x, double y, const char* offPrefix,
                                              const char* onPrefix) {
  auto sprite = std::make_shared<FlxSprite>(x, y);
  sprite->setFrames(Paths::getSparrowAtlas("pauseAlt/pauseUI"));
  auto& anims = sprite->animation;
  // The frames of both prefixes, one after the other, in one held animation.
  std::vector<int> frames;
  // The two prefix animations exist just long enough to look up their frame indices, which are
  // copied before the removal. With one frame per prefix the list is {off, on}, which is what
  // makes frame 1 the chosen look.
  for (const char* prefix : {offPrefix, onPrefix}) {
    anims.addByPrefix(prefix, prefix, 0, false);
    if (auto part = anims.getByName(prefix))
      frames.insert(frames.end(), part->frames.begin(), part->frames.end());
    anims.remove(prefix);
  }
  anims.add("selected", frames, 0, false);
  anims.play("selected");
  add(sprite);
  return sprite;
}

void ShredPause::changeThing() {
  replaySelect = !replaySelect;
  auto show = [](FlxSprite& button, bool chosen) {
    if (auto& anim = button.animation.curAnim) anim->setCurFrame(chosen ? 1 : 0);
  };
  show(*cancelButton, !replaySelect);
  show(*replayButton, replaySelect);
}

void ShredPause::update(double elapsed) {
  const Controls& controls = getControls();
  // Toggling comes before the accept check, so a direction and accept pressed in the same update
  // act on the new choice.
  if (controls.getLEFT_P() || controls.getRIGHT_P()) changeThing();
  if (controls.getACCEPT()) {
    if (replaySelect) {
      // loadRep is left as it is here, unlike on the cancel path.
      FlxG::switchState(std::make_shared<PlayState>());
    } else {
      // Leaving ends a replay that was playing.
      ReplaySettings::restore();
      PlayState::loadRep = false;
      FlxG::switchState(std::make_shared<MainMenuState>());
    }
  }
  MusicBeatState::update(elapsed);
}
