/*
 * Builds the pause menu, moves its selection and carries out the chosen item. The rows in
 * grpMenuShit mirror the texts in menuItems, and choose works by text rather than index, so the
 * list can shrink without renumbering the actions. changeSelection must follow regenMenu, because
 * it gives the new rows their position and brightness. Resuming plays an out-animation before the
 * overlay closes, with returning blocking a second resume meanwhile, while the other items switch
 * the screen at once.
 */
#include "play/PauseSubState.h"

#include <cmath>

#include "charts/ReplaySettings.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "display/FlxSprite.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "menus/Alphabet.h"
#include "menus/MainMenuState.h"
#include "menus/MenuIndex.h"
#include "play/PlayState.h"
#include "play/SongOffsetFile.h"
#include "shell/CoolUtil.h"
#include "shell/Paths.h"
#include "sound/FlxSound.h"
#include "tween/FlxFlicker.h"
#include "tween/FlxTimer.h"
#include "tween/FlxTween.h"
#include "util/FloatText.h"

namespace {

constexpr double kMusicVolume = 0.5;
// At this rate the climb from 0 to 0.5 takes about 50 seconds.
constexpr double kMusicFadeInPerSecond = 0.01;
constexpr double kItemSpacing = 70;

std::shared_ptr<FlxText> levelText(double y, const std::string& text) {
  auto t = std::make_shared<FlxText>(20, y, 0, text, 32);
  t->scrollFactor.set(0, 0);
  t->setFormat(Paths::font("vcr.ttf"), 32);
  // Comes after the format is set, since create uses the width to align the text to the right.
  t->updateHitbox();
  return t;
}

TweenOptions quartInOut(double startDelay = 0) {
  TweenOptions options;
  options.ease = FlxEase::quartInOut;
  options.startDelay = startDelay;
  return options;
}

}  // namespace

PauseSubState::PauseSubState(double, double) {}

std::string PauseSubState::offsetLine() {
  return "Additive Offset (Left, Right): " + vexa::floatToText(PlayState::songOffset) +
         " - Description - " + "Adds value to global offset, per song.";
}

void PauseSubState::create() {
  MusicBeatSubstate::create();

  pauseMusic = std::make_shared<FlxSound>();
  pauseMusic->loadEmbedded(Paths::music("breakfast"), true, true);
  pauseMusic->setVolume(0);
  // The music starts at a random point in its first half: a length of 60001 gives 30000 as the
  // latest start, and a length of 0 leaves only 0.
  const int latestStart = static_cast<int>(std::floor(pauseMusic->getLength() / 2));
  pauseMusic->play(false, FlxG::random.int_(0, latestStart));
  FlxG::sound.list.add(pauseMusic);

  bg = std::make_shared<FlxSprite>();
  bg->makeGraphic(FlxG::width, FlxG::height, 0xFF000000);
  bg->setAlpha(0);
  bg->scrollFactor.set(0, 0);
  add(bg);

  levelInfo = levelText(15, PlayState::SONG.song());
  add(levelInfo);
  levelDifficulty = levelText(47, CoolUtil::difficultyString().value_or(""));
  add(levelDifficulty);
  for (const auto& text : {levelInfo, levelDifficulty}) {
    text->setAlpha(0);
    // Leaves a 20 pixel margin on the right: a text 300 wide on a screen 1280 wide starts at 960.
    text->x = FlxG::width - (text->width + 20);
  }

  FlxTween::tween(bg, {{"alpha", 0.6}}, 0.4, quartInOut());
  FlxTween::tween(levelInfo, {{"alpha", 1}, {"y", 20}}, 0.4, quartInOut(0.3));
  // Slides from 47 to 52, the same 5 pixels that levelInfo travels from 15 to 20, but starts 0.2
  // seconds after it.
  FlxTween::tween(levelDifficulty, {{"alpha", 1}, {"y", levelDifficulty->y + 5}}, 0.4,
                  quartInOut(0.5));

  grpMenuShit = std::make_shared<FlxTypedGroup<Alphabet>>();
  add(grpMenuShit);

  perSongOffset = std::make_shared<FlxText>(5, FlxG::height - 18, 0, offsetLine(), 12);
  perSongOffset->scrollFactor.set(0, 0);
  perSongOffset->setFormat(Paths::font("vcr.ttf"), 16, 0xFFFFFFFF, "left",
                           FlxTextBorderStyle::OUTLINE, 0xFF000000);
  add(perSongOffset);

  regenMenu();
  changeSelection();
  useTopCamera();
}

void PauseSubState::regenMenu() {
  for (std::size_t i = 0; i < menuItems.size(); ++i) {
    // The rows start at heights 30, 100 and 170.
    auto item = std::make_shared<Alphabet>(0, 30 + kItemSpacing * static_cast<double>(i),
                                           menuItems[i], true, false);
    item->isMenuItem = true;
    item->targetY = static_cast<double>(i);
    grpMenuShit->add(item);
  }
}

void PauseSubState::useTopCamera() {
  if (!FlxG::cameras.list.empty()) setCameras({FlxG::cameras.list.back()});
}

void PauseSubState::update(double elapsed) {
  // The volume is tested before the step is added, so the last step may end slightly above the
  // limit, after which the climb stops.
  if (pauseMusic->getVolume() < kMusicVolume)
    pauseMusic->setVolume(pauseMusic->getVolume() + kMusicFadeInPerSecond * elapsed);

  MusicBeatSubstate::update(elapsed);

  const Controls& controls = getControls();
  const bool upP = controls.getUP_P();
  const bool downP = controls.getDOWN_P();
  const bool leftP = controls.getLEFT_P();
  const bool rightP = controls.getRIGHT_P();
  const bool accepted = controls.getACCEPT();
  const bool shiftP = FlxG::keys.justPressed(FlxKey::SHIFT);

  // One branch runs per frame, so UP wins over DOWN, and either of them wins over an offset
  // change.
  if (upP)
    changeSelection(-1);
  else if (downP)
    changeSelection(1);
  else if (leftP && shiftP)
    changeOffset(-1);
  else if (rightP && shiftP)
    changeOffset(1);

  // The range is checked before the cast, as a negative index would become a huge unsigned one.
  if (accepted && curSelected >= 0 && curSelected < static_cast<int>(menuItems.size()))
    choose(menuItems[static_cast<std::size_t>(curSelected)]);
}

void PauseSubState::changeOffset(int change) {
  const double old = PlayState::songOffset;
  // The new value is set before the rename, which needs both the old and the new offset. If the
  // rename from 5 to 6 fails, the offset returns to 5 and the method leaves early, so Resume stays
  // on the menu.
  PlayState::songOffset = old + change;
  // A song whose title names no folder of its own keeps no offset file.
  if (const auto folder = SongOffsetFile::folder(PlayState::SONG.song())) {
    if (!SongOffsetFile::rename(*folder, old, PlayState::songOffset)) {
      PlayState::songOffset = old;
      perSongOffset->setText(offsetLine());
      return;
    }
  }
  perSongOffset->setText(offsetLine());
  // The menu is rebuilt on the first successful shift only; later ones just refresh the offset
  // line.
  if (offsetChanged) return;

  // Loops over a copy, because remove changes the members list during the loop.
  for (const auto& item : std::vector(grpMenuShit->members))
    if (item) grpMenuShit->remove(item, true);
  // These texts must match the ones choose compares with, or the item does nothing.
  menuItems = {"Restart Song", "Exit to menu"};
  regenMenu();
  // Fits curSelected to the shorter list, where index 2 no longer has an item.
  changeSelection();
  useTopCamera();
  offsetChanged = true;
}

void PauseSubState::changeSelection(int change) {
  // Keeps the selection fixed during the out-animation, so the fading rows do not get their
  // brightness set again.
  if (returning) return;
  curSelected = MenuIndex::wrap(curSelected + change, static_cast<int>(menuItems.size()));

  int k = 0;
  for (const auto& item : grpMenuShit->members) {
    if (!item) continue;
    // The target is the distance from the selected row: with row 1 of three selected, the rows get
    // -1, 0 and 1, and only the one at 0 is fully opaque.
    item->targetY = k - curSelected;
    item->setAlpha(item->targetY == 0 ? 1 : 0.6);
    ++k;
  }
}

void PauseSubState::choose(const std::string& item) {
  if (item == "Resume") {
    if (returning) return;
    FlxG::sound.play(Paths::sound("confirmMenu"));
    closeState();
    returning = true;
  } else if (item == "Restart Song") {
    // The next play makes its own script runtime.
    PlayState::closeLuaModchart();
    FlxG::switchState(std::make_shared<PlayState>());
  } else if (item == "Exit to menu") {
    // loadRep has to be read here, before the next line clears it.
    if (PlayState::loadRep) ReplaySettings::restore();
    PlayState::loadRep = false;
    PlayState::closeLuaModchart();
    PlayState::restoreMenuFpsCap();
    FlxG::sound.play(Paths::sound("cancelMenu"));
    FlxG::switchState(std::make_shared<MainMenuState>());
  }
}

void PauseSubState::closeState() {
  FlxTween::tween(bg, {{"alpha", 0}}, daTime);
  for (std::size_t i = 0; i < grpMenuShit->members.size(); ++i) {
    const auto& item = grpMenuShit->members[i];
    if (!item) continue;
    if (static_cast<int>(i) == curSelected) {
      FlxFlicker::flicker(item, 1, 0.06, false, false);
    } else {
      TweenOptions options;
      options.ease = FlxEase::quadIn;
      // Takes 0.4 seconds, so with the default daTime of 0.5 the rows are gone before the overlay
      // closes.
      FlxTween::tween(item, {{"alpha", 0}}, 0.4, options);
    }
  }
  for (const auto& text : {levelInfo, levelDifficulty})
    FlxTween::tween(text, {{"alpha", 0}, {"y", 15}}, daTime, quartInOut());
  FlxTween::tween(perSongOffset, {{"alpha", 0}}, daTime, quartInOut());

  // The timer holds only a weak reference, so it neither keeps the overlay alive nor touches it
  // once it is gone.
  std::weak_ptr<FlxBasic> self = weak_from_this();
  FlxTimer::create()->start(daTime, [self](FlxTimer&) {
    if (auto overlay = self.lock()) std::static_pointer_cast<PauseSubState>(overlay)->close();
  });
}

void PauseSubState::destroy() {
  // The sound is made in create, so it is null if the overlay is destroyed before that ran.
  if (pauseMusic) pauseMusic->destroy();
  MusicBeatSubstate::destroy();
}
