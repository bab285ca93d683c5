/*
 * Runs the options screen as two lists in one group of lines: first the categories, then the
 * entries of the opened one, with isCat telling which is shown. Each frame update() passes input
 * to handleInput() while acceptInput is set, then flushes the save slot. Moving, opening a
 * category and leaving it end in changeSelection(), which wraps the index, refreshes the
 * description and bottom line, and places and fades the lines. LEFT and RIGHT step the selected
 * entry's value if it takes one and the note offset otherwise. The key-binding overlay finds this
 * screen through the static instance and switches acceptInput.
 */
#include "options/OptionsMenu.h"

#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "display/FlxSprite.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "menus/Alphabet.h"
#include "menus/MainMenuState.h"
#include "menus/MenuBackdrop.h"
#include "menus/MenuIndex.h"
#include "options/AccuracyDOption.h"
#include "options/AccuracyOption.h"
#include "options/BotPlay.h"
#include "options/CpuStrums.h"
#include "options/CustomizeGameplay.h"
#include "options/DFJKOption.h"
#include "options/DistractionsAndEffectsOption.h"
#include "options/DownscrollOption.h"
#include "options/FPSCapOption.h"
#include "options/FPSOption.h"
#include "options/FlashingLightsOption.h"
#include "options/GhostTapOption.h"
#include "options/Judgement.h"
#include "options/NPSDisplayOption.h"
#include "options/RainbowFPSOption.h"
#include "options/ReplayOption.h"
#include "options/ResetButtonOption.h"
#include "options/ScrollSpeedOption.h"
#include "options/SongPositionOption.h"
#include "options/WatermarkOption.h"
#include "shell/HelperFunctions.h"
#include "shell/Paths.h"
#include "shell/StateOrigin.h"
#include "tween/FlxTimer.h"
#include "tween/FlxTween.h"
#include "util/FloatText.h"
#include "util/JsonValue.h"

// Weak, so neither static keeps a closed screen or its text alive; users must lock() and cope with
// null.
std::weak_ptr<OptionsMenu> OptionsMenu::instance;
std::weak_ptr<FlxText> OptionsMenu::versionShit;

namespace {

constexpr double kFirstRowY = 30;
constexpr double kRowHeight = 70;
// The bottom line starts below the view and springs up into it.
constexpr double kBottomStartBelow = 40;
constexpr double kBottomEndAbove = 18;
constexpr double kBottomSlideTime = 2;
constexpr double kBorderExtraWidth = 900;
constexpr double kBorderExtraHeight = 600;
constexpr double kBorderAlpha = 0.5;
// The list shows up a moment after the screen.
constexpr double kListDelay = 0.9;
constexpr double kFadeDelay = 0.05;
constexpr double kNeighbourAlpha = 0.6;
constexpr double kScrollVolume = 0.4;
constexpr double kOffsetStep = 0.1;

const char* const kDescriptionSeparator = " - Description - ";

std::shared_ptr<OptionList> entries(std::initializer_list<OptionPtr> list) {
  return std::make_shared<OptionList>(list);
}

double savedOffset() {
  return vexa::json::getFloat(FlxG::save.data, "offset");
}

}  // namespace

OptionsMenu::OptionsMenu(std::shared_ptr<TransitionData> transIn,
                         std::shared_ptr<TransitionData> transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)) {
  auto controls = PlayerSettings::player1 ? PlayerSettings::player1->controls : nullptr;
  options = {
      std::make_shared<OptionCategory>(
          "Gameplay",
          entries({
              Option::create<DFJKOption>(controls),
              Option::create<DownscrollOption>("Change the layout of the strumline."),
              Option::create<GhostTapOption>(
                  "Ghost Tapping is when you tap a direction and it doesn't give you a miss."),
              Option::create<Judgement>("Customize your Hit Timings (LEFT or RIGHT)"),
              Option::create<FPSCapOption>("Cap your FPS"),
              Option::create<ScrollSpeedOption>("Change your scroll speed (1 = Chart dependent)"),
              Option::create<AccuracyDOption>("Change how accuracy is calculated. (Accurate = "
                                              "Simple, Complex = Milisecond Based)"),
              Option::create<ResetButtonOption>("Toggle pressing R to gameover."),
              Option::create<CustomizeGameplay>(
                  "Drag'n'Drop Gameplay Modules around to your preference"),
          })),
      std::make_shared<OptionCategory>(
          "Appearance",
          entries({
              Option::create<DistractionsAndEffectsOption>(
                  "Toggle stage distractions that can hinder your gameplay."),
              Option::create<RainbowFPSOption>("Make the FPS Counter Rainbow"),
              Option::create<AccuracyOption>("Display accuracy information."),
              Option::create<NPSDisplayOption>("Shows your current Notes Per Second."),
              Option::create<SongPositionOption>("Show the songs current position (as a bar)"),
              Option::create<CpuStrums>("CPU's strumline lights up when a note hits it."),
          })),
      std::make_shared<OptionCategory>(
          "Misc",
          entries({
              Option::create<FPSOption>("Toggle the FPS Counter"),
              Option::create<ReplayOption>("View replays"),
              Option::create<FlashingLightsOption>(
                  "Toggle flashing lights that can cause epileptic seizures and strain."),
              Option::create<WatermarkOption>("Enable and disable all watermarks from the engine."),
              Option::create<BotPlay>("Showcase your charts and mods with autoplay."),
          })),
  };
}

void OptionsMenu::resetStatics() {
  instance.reset();
  versionShit.reset();
}

void OptionsMenu::create() {
  // Set here and not in the constructor, where shared_from_this() has no owner to share with yet.
  instance = std::dynamic_pointer_cast<OptionsMenu>(shared_from_this());

  bg = std::make_shared<FlxSprite>(-1300, -300);
  bg->loadGraphic(Paths::image("mainMenuCity"));
  add(bg);
  MenuBackdrop::slideIn(bg);

  grpControls = std::make_shared<FlxTypedGroup<Alphabet>>();
  listCategories();

  currentDescription = "none";

  bottomText_ = std::make_shared<FlxText>(5, FlxG::height + kBottomStartBelow, 0, bottomLine(), 12);
  bottomText_->scrollFactor.set(0, 0);
  bottomText_->setFormat(Paths::font("vcr.ttf"), 16, 0xFFFFFFFF, "left",
                         FlxTextBorderStyle::OUTLINE, 0xFF000000);
  versionShit = bottomText_;

  blackBorder = std::make_shared<FlxSprite>(-30, FlxG::height + kBottomStartBelow);
  // Made once from the width of the first text; the extra 900 leaves room for longer descriptions.
  blackBorder->makeGraphic(static_cast<int>(bottomText_->width + kBorderExtraWidth),
                           static_cast<int>(bottomText_->height + kBorderExtraHeight), 0xFF000000);
  blackBorder->setAlpha(kBorderAlpha);

  add(blackBorder);
  add(bottomText_);

  TweenOptions spring;
  spring.ease = FlxEase::elasticInOut;
  // At a screen height of 720 the line and its border travel from y 760 up to 702.
  const double bottomY = FlxG::height - kBottomEndAbove;
  FlxTween::tween(bottomText_, {{"y", bottomY}}, kBottomSlideTime, spring);
  FlxTween::tween(blackBorder, {{"y", bottomY}}, kBottomSlideTime, spring);

  // The group is already filled and joins the screen when the timer fires, so the selection below
  // can count and place lines that are not drawn yet.
  FlxTimer::create()->start(kListDelay, [this](FlxTimer&) { add(grpControls); });

  changeSelection(0);
  MusicBeatState::create();
}

// Row 2 starts at y 30 + 70 * 2 = 170. targetY is left to the caller: fillList sets it, and
// accept() relies on the changeSelection(0) at its end.
std::shared_ptr<Alphabet> OptionsMenu::makeLine(const std::string& text, int row) const {
  auto line = std::make_shared<Alphabet>(0, kFirstRowY + kRowHeight * row, text, true, false);
  line->isMenuItem = true;
  return line;
}

// Leaves curSelected alone; after a switch of lists the caller must reset it and call
// changeSelection, or it would still hold a row of the previous list.
void OptionsMenu::fillList(const std::vector<std::string>& lines) {
  grpControls->clear();
  for (size_t i = 0; i < lines.size(); ++i) {
    auto line = makeLine(lines[i], static_cast<int>(i));
    line->targetY = static_cast<double>(i);
    grpControls->add(line);
  }
}

void OptionsMenu::listCategories() {
  std::vector<std::string> names;
  for (const auto& category : options) names.push_back(category->getName());
  fillList(names);
}

// Null in the category list and for an empty category, so callers test it before use.
OptionPtr OptionsMenu::selectedEntry() const {
  if (!isCat || !currentSelectedCat) return nullptr;
  const auto& list = *currentSelectedCat->getOptions();
  if (curSelected < 0 || curSelected >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(curSelected)];
}

// Follows the same test as handleInput, so the line shows the value or the offset according to
// which of them LEFT and RIGHT change.
std::string OptionsMenu::bottomLine() const {
  const auto entry = selectedEntry();
  if (entry && entry->getAccept())
    return entry->getValue() + kDescriptionSeparator + currentDescription;
  return "Offset (Left, Right, Shift for slow): " +
         vexa::floatToText(HelperFunctions::truncateFloat(savedOffset(), 2)) +
         kDescriptionSeparator + currentDescription;
}

void OptionsMenu::changeSelection(int change) {
  FlxG::sound.play(Paths::sound("scrollMenu"), kScrollVolume);

  curSelected = MenuIndex::wrap(curSelected + change, grpControls->length());

  const auto entry = selectedEntry();
  currentDescription = isCat ? (entry ? entry->getDescription() : "") : "Please select a category";
  if (bottomText_) bottomText_->setText(bottomLine());

  // Only the selected line and its two neighbours show; the line that has
  // just left that band goes at once, the others settle a moment later.
  for (int k = 0; k < grpControls->length(); ++k) {
    const auto& line = grpControls->members[static_cast<size_t>(k)];
    if (!line) continue;
    line->targetY = k - curSelected;
    // Moving down from row 3 to 4 puts row 2 at -2, so it vanishes at once; moving up hides the
    // row at 2. With a change of 0 the match is the selected row itself, which goes dark until the
    // timer shows it again. A wrap from the last row to the first finds no row at -2 and leaves
    // the fading to the timers.
    if (line->targetY == -2 * change) line->setAlpha(0);
    std::weak_ptr<Alphabet> weakLine = line;
    // The line may be gone before 0.05 s pass, for example when fillList swaps the lists, hence
    // the weak pointer. targetY is read when the timer fires, so after two quick moves the newest
    // position counts.
    FlxTimer::create()->start(kFadeDelay, [weakLine](FlxTimer&) {
      auto faded = weakLine.lock();
      if (!faded) return;
      faded->setAlpha(0);
      if (faded->targetY == 0)
        faded->setAlpha(1);
      else if (faded->targetY == 1 || faded->targetY == -1)
        faded->setAlpha(kNeighbourAlpha);
    });
  }
}

void OptionsMenu::update(double elapsed) {
  MusicBeatState::update(elapsed);
  if (acceptInput) handleInput();
  FlxG::save.flush();
}

void OptionsMenu::handleInput() {
  auto& controls = getControls();

  if (controls.getBACK() && !isCat) {
    StateOrigin::stateFrom = "freeplay";
    FlxG::sound.play(Paths::sound("cancelMenu"));
    FlxG::switchState(std::make_shared<MainMenuState>());
  } else if (controls.getBACK()) {
    // isCat must be cleared before changeSelection, which chooses the description by it. The
    // entry's row means nothing among the categories, so the index goes back to 0.
    isCat = false;
    listCategories();
    curSelected = 0;
    changeSelection(0);
  }

  if (controls.getUP_P()) changeSelection(-1);
  if (controls.getDOWN_P()) changeSelection(1);

  // Looked up after the moves above, so LEFT and RIGHT act on the row selected in this frame.
  const auto entry = selectedEntry();
  if (entry && entry->getAccept())
    stepSelectedValue();
  else
    stepOffset();

  if (isCat) bottomText_->setText(bottomLine());

  if (controls.getRESET()) FlxG::save.data["offset"] = 0;

  if (controls.getACCEPT()) accept();
}

// Called when the selected entry takes values, so entry is not null. The directions are tested
// separately, so both keys in one frame call right() and then left().
void OptionsMenu::stepSelectedValue() {
  const auto entry = selectedEntry();
  const auto& keys = FlxG::keys;
  // SHIFT: every frame while held; without: once per press.
  const bool fast = keys.pressed(FlxKey::SHIFT);
  if (fast ? keys.pressed(FlxKey::RIGHT) : keys.justPressed(FlxKey::RIGHT)) entry->right();
  if (fast ? keys.pressed(FlxKey::LEFT) : keys.justPressed(FlxKey::LEFT)) entry->left();
}

void OptionsMenu::stepOffset() {
  const auto& keys = FlxG::keys;
  // The other way round: SHIFT is the slow mode, one step per press.
  const bool slow = keys.pressed(FlxKey::SHIFT);
  double by = 0;
  // Held RIGHT adds 0.1 per frame, so ten frames make about 1; with SHIFT one press adds 0.1.
  // RIGHT wins when both keys count.
  if (slow ? keys.justPressed(FlxKey::RIGHT) : keys.pressed(FlxKey::RIGHT))
    by = kOffsetStep;
  else if (slow ? keys.justPressed(FlxKey::LEFT) : keys.pressed(FlxKey::LEFT))
    by = -kOffsetStep;
  if (by != 0) FlxG::save.data["offset"] = savedOffset() + by;
}

void OptionsMenu::accept() {
  if (isCat) {
    const auto entry = selectedEntry();
    // getDisplay() returns the stored text, so an entry that returns true from press() has to
    // update display itself first, or the new line repeats the old text.
    if (entry && entry->press()) {
      const auto old = grpControls->members.at(static_cast<size_t>(curSelected));
      grpControls->remove(old);
      // Into the slot the old line left.
      grpControls->add(makeLine(entry->getDisplay(), curSelected));
    }
  } else {
    // The category is picked while curSelected still indexes the category list; the index is reset
    // once the entry lines are in place.
    currentSelectedCat = options.at(static_cast<size_t>(curSelected));
    isCat = true;
    std::vector<std::string> lines;
    for (const auto& option : *currentSelectedCat->getOptions())
      lines.push_back(option->getDisplay());
    fillList(lines);
    curSelected = 0;
  }
  changeSelection(0);
}
