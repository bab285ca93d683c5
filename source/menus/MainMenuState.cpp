/*
 * Builds the hub menu in create() and starts five backdrop slides; when the one on `bg` ends,
 * finishIntroSlide() brings in the items, which were created transparent. update() turns key
 * presses into changeItem() and accept(), and accept() reaches goToState() a second later through
 * a flicker or a timer. The static curSelected links these steps: it is matched against each
 * sprite's ID and indexes optionShit when the next screen is chosen. StateOrigin::stateFrom is
 * read on entry to place the backdrop and written on the way out.
 */
#include "menus/MainMenuState.h"

#include "base/Log.h"
#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "display/FlxAtlasFrames.h"
#include "display/FlxSprite.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "menus/CreditsSubState.h"
#include "menus/FreeplayState.h"
#include "menus/MenuIndex.h"
#include "menus/StoryMenuState.h"
#include "options/OptionsMenu.h"
#include "shell/Paths.h"
#include "shell/StateOrigin.h"
#include "sound/FlxSound.h"
#include "tween/FlxFlicker.h"
#include "tween/FlxTimer.h"
#include "tween/FlxTween.h"
#include "util/JsonValue.h"

int MainMenuState::curSelected = 0;
bool MainMenuState::debugTools = false;
bool MainMenuState::firstStart = true;
std::string MainMenuState::gameVer = "0.2.7.1";

void MainMenuState::resetStatics() {
  curSelected = 0;
  debugTools = false;
  firstStart = true;
  gameVer = "0.2.7.1";
}

namespace {

constexpr double kLayerY = -300;
constexpr double kSlideY = -90;
constexpr double kSlideEndX = -1300;
constexpr double kSlideTime = 1;
constexpr double kBannerX = 500;
constexpr double kBannerEndX = -670;
constexpr int kBannerWidth = 700;
constexpr double kItemStartX = -50;
constexpr double kItemStartY = -240;
constexpr int kItemWidth = 400;
// update() writes this x after the base update, so the items sit at 50 although they are created
// at -50.
constexpr double kItemX = 50;
constexpr double kFirstRowY = 100;
constexpr double kRowHeight = 130;
constexpr double kItemGlideTime = 0.5;
constexpr double kFadeOutTime = 1.3;
constexpr double kLeaveTime = 1;
constexpr double kFlickerInterval = 0.06;
constexpr double kMusicTarget = 0.8;
constexpr double kMusicFadeRate = 0.5;

// Where the backdrop starts its slide, by the screen the menu was entered from.
double slideStartX(const std::string& from) {
  // The slide ends at -1300 after one second whatever the start, so the start sets the distance:
  // 1170 px from the title, 700 px from "freeplay" and 1300 px otherwise.
  if (from == "title") return -130;
  if (from == "freeplay") return -600;
  return 0;
}

}  // namespace

// Each name is the prefix of the item's atlas animations and the key that goToState() compares,
// and its position becomes the sprite's ID. Renaming an entry means changing the atlas and
// goToState() too.
MainMenuState::MainMenuState() : optionShit{"story mode", "freeplay", "options", "donate"} {}

std::shared_ptr<FlxSprite> MainMenuState::addLayer(const std::string& image, double x, double y,
                                                   double scroll) {
  auto layer = std::make_shared<FlxSprite>(x, y);
  layer->loadGraphic(Paths::image(image));
  layer->antialiasing = true;
  layer->scrollFactor.set(scroll, scroll);
  add(layer);
  return layer;
}

void MainMenuState::create() {
  const std::string from = StateOrigin::stateFrom;
  const double startX = slideStartX(from);
  if (from == "freeplay") trace("Came from freeplay");

  bg = addLayer("menuAssets/SkyBG", startX, kLayerY, 0.8);
  city = addLayer("menuAssets/buildings", startX, kLayerY, 0.9);
  light0 = addLayer("menuAssets/lights0", -130, -90, 0.9);
  light0->visible = false;
  light1 = addLayer("menuAssets/lights1", -130, -90, 0.9);
  wall = addLayer("menuAssets/Walls", startX, kLayerY, 1);

  // Every layer runs the same motion, so all of them end at one place
  // whatever they were created at; the first one reveals the items.
  for (const auto& layer : {bg, city, light0, light1, wall}) {
    TweenOptions slide;
    slide.ease = FlxEase::expoInOut;
    // One layer carries the callback; on all five, finishIntroSlide() would run five times and
    // start rival tweens on the items.
    if (layer == bg) slide.onComplete = [this](FlxTween& tween) { finishIntroSlide(tween); };
    FlxTween::linearMotion(layer, startX, kSlideY, kSlideEndX, kSlideY, kSlideTime, true, slide);
  }

  if (!FlxG::sound.music || !FlxG::sound.music->getPlaying())
    FlxG::sound.playMusic(Paths::music("menuLoop"));

  if (from == "title") {
    banner = std::make_shared<FlxSprite>(kBannerX, 0);
    banner->loadGraphic(Paths::image("mainMenuBanner"));
    banner->antialiasing = true;
    banner->setGraphicSize(kBannerWidth);
    banner->updateHitbox();
    add(banner);
    TweenOptions slide;
    slide.ease = FlxEase::expoInOut;
    FlxTween::linearMotion(banner, kBannerX, 0, kBannerEndX, 0, kSlideTime, true, slide);
  }

  menuItems = std::make_shared<FlxTypedGroup<FlxSprite>>();
  add(menuItems);
  auto atlas = Paths::getSparrowAtlas("main_menu");
  for (size_t i = 0; i < optionShit.size(); ++i) {
    const std::string& name = optionShit[i];
    auto item = std::make_shared<FlxSprite>(kItemStartX, kItemStartY);
    if (atlas) item->setFrames(atlas);
    item->animation.addByPrefix("idle", name + " basic", 24);
    item->animation.addByPrefix("selected", name + " white", 24);
    item->animation.play("idle");
    item->ID = static_cast<int>(i);
    item->setGraphicSize(kItemWidth);
    menuItems->add(item);
    item->setAlpha(0);
    item->scrollFactor.set(0, 0);
    item->antialiasing = true;
  }

  auto versionShit =
      std::make_shared<FlxText>(5, FlxG::height - 18, 0, gameVer + " ZBZ - VEXA v 3.0 ", 12);
  versionShit->setFormat(Paths::font("vcr.ttf"), 16, 0xFFFFFFFF, "left",
                         FlxTextBorderStyle::OUTLINE, 0xFF000000);
  versionShit->scrollFactor.set(0, 0);
  add(versionShit);

  const bool dfjk = vexa::json::getBool(FlxG::save.data, "dfjk");
  getControls().setKeyboardScheme(dfjk ? KeyboardScheme::Solo() : KeyboardScheme::Duo(true), true);

  // A step of 0 keeps the remembered item, shows it as selected and refreshes the hitboxes after
  // the resize to 400 px. The group must be filled first: with no items, wrap() would reset
  // curSelected to 0.
  changeItem(0);
  MusicBeatState::create();
}

void MainMenuState::finishIntroSlide(FlxTween&) {
  for (int i = 0; i < menuItems->length(); ++i) {
    auto item = menuItems->members[i];
    if (!item) continue;
    TweenOptions glide;
    glide.ease = FlxEase::expoInOut;
    // Row i ends at 100 + 130 * i, so the four items land at 100, 230, 360 and 490. Only y and
    // alpha are tweened, since update() owns x.
    FlxTween::tween(item, {{"y", kFirstRowY + kRowHeight * i}, {"alpha", 1}}, kItemGlideTime,
                    glide);
  }
}

void MainMenuState::update(double elapsed) {
  // Raises quiet music by 0.5 per second, about 1.6 s from silence to 0.8. The volume is tested
  // before the step, so the last step can end slightly above the target.
  if (auto& music = FlxG::sound.music; music && music->getVolume() < kMusicTarget)
    music->setVolume(music->getVolume() + kMusicFadeRate * FlxG::elapsed);

  if (FlxG::keys.justPressed(FlxKey::D) && FlxG::keys.pressed(FlxKey::CONTROL)) {
    debugTools = !debugTools;
    trace("debug tools: ", debugTools ? "true" : "false");
    FlxG::sound.play(Paths::sound("confirmMenu", "preload"));
  }

  if (!selectedSomethin) {
    auto& controls = getControls();
    // The three keys are tested one after another: UP and DOWN in one update cancel out, and an
    // ACCEPT in the same update takes the item just moved to.
    if (controls.getUP_P()) {
      FlxG::sound.play(Paths::sound("scrollMenu"));
      changeItem(-1);
    }
    if (controls.getDOWN_P()) {
      FlxG::sound.play(Paths::sound("scrollMenu"));
      changeItem(1);
    }
    if (controls.getACCEPT()) accept();
  }

  MusicBeatState::update(elapsed);

  for (const auto& item : menuItems->members)
    if (item) item->x = kItemX;
}

void MainMenuState::changeItem(int step) {
  // With four items, UP on item 0 gives -1 and wraps to 3, and DOWN on item 3 gives 4 and wraps to
  // 0.
  curSelected = MenuIndex::wrap(curSelected + step, menuItems->length());

  for (const auto& item : menuItems->members) {
    if (!item) continue;
    item->animation.play("idle");
    if (item->ID == curSelected) item->animation.play("selected");
    item->updateHitbox();
  }
}

void MainMenuState::accept() {
  // Without this flag a second ACCEPT would schedule goToState() again.
  selectedSomethin = true;
  FlxG::sound.play(Paths::sound("confirmMenu"));

  for (const auto& item : menuItems->members) {
    if (!item) continue;
    if (item->ID != curSelected) {
      TweenOptions fade;
      fade.ease = FlxEase::quadOut;
      // The weak pointer adds no owner, and the callback does nothing if the sprite is already
      // gone.
      std::weak_ptr<FlxSprite> weakItem = item;
      fade.onComplete = [weakItem](FlxTween&) {
        if (auto faded = weakItem.lock()) faded->kill();
      };
      FlxTween::tween(item, {{"alpha", 0}}, kFadeOutTime, fade);
      continue;
    }
    if (vexa::json::getBool(FlxG::save.data, "flashing")) {
      FlxFlicker::flicker(item, kLeaveTime, kFlickerInterval, false, false,
                          [this](FlxFlicker&) { goToState(); });
    } else {
      // With flashing lights off, a plain timer takes the same second as the flicker, so both
      // settings leave after an equal wait.
      FlxTimer::create()->start(kLeaveTime, [this](FlxTimer&) { goToState(); });
    }
  }
}

void MainMenuState::goToState() {
  const std::string& name = optionShit.at(static_cast<size_t>(curSelected));
  StateOrigin::stateFrom = "mainmenu";
  if (name == "story mode") {
    FlxG::switchState(std::make_shared<StoryMenuState>());
    trace("Story Menu Selected");
  } else if (name == "freeplay") {
    FlxG::switchState(std::make_shared<FreeplayState>());
    trace("Freeplay Menu Selected");
  } else if (name == "options") {
    FlxG::switchState(std::make_shared<OptionsMenu>());
  } else if (name == "donate") {
    trace("Credits selected lol");
    FlxG::switchState(std::make_shared<CreditsSubState>());
  }
}
