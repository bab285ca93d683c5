#pragma once
// The options screen: the list of categories, or the entries of the open
// one, in menu text over the sliding city, and a bottom line showing the
// note offset (or the selected entry's value) with a help text. UP and DOWN
// move the selection, ACCEPT opens a category or presses an entry, BACK
// closes the category or leaves for the main menu, LEFT and RIGHT step the
// selected value or the note offset (SHIFT changes how), RESET zeroes the
// offset. The save slot is flushed every frame.
#include <memory>
#include <string>
#include <vector>

#include "beat/MusicBeatState.h"
#include "core/FlxGroup.h"
#include "options/OptionCategory.h"

class Alphabet;
class FlxSprite;
class FlxText;

class OptionsMenu : public MusicBeatState {
 public:
  explicit OptionsMenu(std::shared_ptr<TransitionData> transIn = nullptr,
                       std::shared_ptr<TransitionData> transOut = nullptr);

  // The screen whose create ran last; held weakly, since an overlay may
  // still reach it while the screen is going.
  static std::weak_ptr<OptionsMenu> instance;
  // The bottom line of that screen.
  static std::weak_ptr<FlxText> versionShit;
  // Back to the start values (tests).
  static void resetStatics();

  int curSelected = 0;
  std::vector<std::shared_ptr<OptionCategory>> options;
  // False while the key-binding overlay holds the input.
  bool acceptInput = true;
  std::string currentDescription;
  std::shared_ptr<FlxTypedGroup<Alphabet>> grpControls;
  std::shared_ptr<OptionCategory> currentSelectedCat;
  std::shared_ptr<FlxSprite> blackBorder;
  std::shared_ptr<FlxSprite> bg;
  // A category is open: its entries are listed.
  bool isCat = false;

  void create() override;
  void update(double elapsed) override;
  void changeSelection(int change = 0);

  // The bottom line for the current selection.
  std::string bottomLine() const;

 private:
  void handleInput();
  void stepSelectedValue();
  void stepOffset();
  void accept();
  // Replaces the list by one bold line per text, at rows 0, 1, ...
  void fillList(const std::vector<std::string>& lines);
  void listCategories();
  // The selected entry of the open category, none when no category is open.
  OptionPtr selectedEntry() const;
  std::shared_ptr<Alphabet> makeLine(const std::string& text, int row) const;

  // Strong while this screen lives; the static above is weak.
  std::shared_ptr<FlxText> bottomText_;
};
