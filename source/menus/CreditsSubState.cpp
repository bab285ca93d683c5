/*
 * Shows a backdrop, a sheet of contributors and a highlight sprite laid over it. create loads the
 * layers in drawing order, gives the highlight one animation per contributor and starts the
 * entrance tweens. After that update polls the controls, and curSelected links everything:
 * changeSelection uses it to choose the animation and openPage to choose the link. personShit and
 * contributors must therefore keep the same length and order.
 */
#include "menus/CreditsSubState.h"

#include "base/Log.h"
#include "core/FlxG.h"
#include "display/FlxAtlasFrames.h"
#include "display/FlxSprite.h"
#include "input/FlxKey.h"
#include "menus/MainMenuState.h"
#include "menus/MenuBackdrop.h"
#include "menus/MenuIndex.h"
#include "shell/Paths.h"
#include "shell/StateOrigin.h"
#include "tween/FlxTween.h"

// The links come from the build (source/CMakeLists.txt), which accepts
// only https links.
const std::array<CreditsSubState::Contributor, CreditsSubState::kContributorCount>
    CreditsSubState::contributors = {{
        {"Fessik", VEXA_CREDIT_LINK_FESSIK},
        {"Sunwick", VEXA_CREDIT_LINK_SUNWICK},
        {"Driftlace", VEXA_CREDIT_LINK_DRIFTLACE},
        {"Mordo", VEXA_CREDIT_LINK_MORDO},
        {"Quillon", VEXA_CREDIT_LINK_QUILLON},
        {"Ashvane", VEXA_CREDIT_LINK_ASHVANE},
        {"Thimbrel", VEXA_CREDIT_LINK_THIMBREL},
        {"Pallow", ""},
        {"Ruvo", VEXA_CREDIT_LINK_RUVO},
    }};

namespace {

constexpr double kSheetX = -600;
constexpr double kSheetY = -90;
constexpr double kOffStageX = -1300;
constexpr double kRise = 70;
constexpr double kRiseTime = 0.7;
constexpr double kScrollVolume = 0.4;

// Starts the sprite kRise pixels low and transparent and lifts it into place.
void riseIn(const std::shared_ptr<FlxSprite>& sprite) {
  TweenOptions rise;
  rise.ease = FlxEase::smoothStepOut;
  FlxTween::tween(sprite, {{"y", sprite->y - kRise}, {"alpha", 1}}, kRiseTime, rise);
}

// Must run before riseIn, which aims at the current y minus kRise. From -90 this gives -20, and
// the tween then ends at -90 again.
void lower(FlxSprite& sprite) {
  sprite.y += kRise;
  sprite.setAlpha(0);
}

}  // namespace

CreditsSubState::CreditsSubState() : personShit{"0", "1", "2", "3", "4", "5", "6", "7", "8"} {}

std::shared_ptr<FlxSprite> CreditsSubState::addImage(const std::string& key, double x, double y) {
  auto sprite = std::make_shared<FlxSprite>(x, y);
  // Drawing order is the order of these calls, so a later image covers an earlier one.
  add(sprite);
  sprite->loadGraphic(Paths::image(key));
  return sprite;
}

void CreditsSubState::create() {
  bg = MenuBackdrop::addCity(*this);

  unselected = addImage("creditsAssets/Unselected", kSheetX, kSheetY);
  lower(*unselected);

  credits = addImage("creditsAssets/CREDITS", kOffStageX, kSheetY);

  daHelpers = addImage("creditsAssets/Helpers", kSheetX, kSheetY);
  daHelpers->visible = false;

  selection = std::make_shared<FlxSprite>(kSheetX, kSheetY);
  if (auto atlas = Paths::getSparrowAtlas("creditsAssets/Select")) selection->setFrames(atlas);
  // Animation i is named by its index but finds its frames by the contributor's name, so changing
  // a name there also changes which frames are looked up.
  for (size_t i = 0; i < personShit.size(); ++i)
    selection->animation.addByPrefix(personShit[i], contributors[i].name, 1);
  selection->antialiasing = true;
  add(selection);
  selection->animation.play("2");
  lower(*selection);

  riseIn(selection);
  MenuBackdrop::slideIn(credits);
  riseIn(unselected);

  // A step of 0 keeps the starting choice and plays its animation by curSelected, so the highlight
  // agrees with the index even if the default changes. It also plays the scroll sound once on
  // opening.
  changeSelection(0);
  MusicBeatState::create();
}

void CreditsSubState::update(double elapsed) {
  MusicBeatState::update(elapsed);
  auto& controls = getControls();

  if (controls.getACCEPT()) openPage();

  // Only visibility changes here: with SHIFT held, LEFT, RIGHT and ACCEPT still act on the hidden
  // highlight.
  const bool helpers = FlxG::keys.pressed(FlxKey::SHIFT);
  unselected->visible = !helpers;
  selection->visible = !helpers;
  daHelpers->visible = helpers;

  if (controls.getLEFT_P()) changeSelection(-1);
  if (controls.getRIGHT_P()) changeSelection(1);

  // The flag stops a second BACK from playing the sound and asking for the switch again while this
  // screen is still updated.
  if (controls.getBACK() && !movedBack) {
    FlxG::sound.play(Paths::sound("cancelMenu"));
    movedBack = true;
    StateOrigin::stateFrom = "freeplay";
    FlxG::switchState(std::make_shared<MainMenuState>());
  }
}

void CreditsSubState::openPage() const {
  const Contributor& person = contributors.at(static_cast<size_t>(curSelected));
  // A contributor without a link is a normal case, so it is logged and the browser is not called.
  if (std::string(person.link).empty()) {
    trace(person.name, " has no page to open");
    return;
  }
  if (!FlxG::openURL(person.link, "_blank"))
    trace("could not open the page of ", person.name, ": ", person.link);
}

void CreditsSubState::changeSelection(int step) {
  FlxG::sound.play(Paths::sound("scrollMenu"), kScrollVolume);
  // wrap has to bring the sum back into 0 to 8, because at() below and in openPage throws on any
  // other index.
  curSelected = MenuIndex::wrap(curSelected + step, kContributorCount);
  selection->animation.play(personShit.at(static_cast<size_t>(curSelected)));
}
