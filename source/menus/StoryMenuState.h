#pragma once
// The story-mode week menu: the city slides in, and after a short pause the
// week titles, the selected week's name, track list and opponent, the
// difficulty selector and the stored week score appear. UP and DOWN pick
// the week, LEFT and RIGHT the difficulty, ACCEPT starts the week's first
// song (one second later), BACK returns to the main menu. The class also
// keeps which weeks are unlocked.
#include <memory>
#include <string>
#include <vector>

#include "beat/MusicBeatState.h"
#include "core/FlxGroup.h"
#include "menus/MenuCharacter.h"
#include "menus/MenuItem.h"

class FlxAtlasFrames;
class FlxText;

class StoryMenuState : public MusicBeatState {
 public:
  explicit StoryMenuState(std::shared_ptr<TransitionData> transIn = nullptr,
                          std::shared_ptr<TransitionData> transOut = nullptr);

  // One flag per week index (0 the tutorial week); an index past the end
  // counts as locked. The play screen unlocks the next week at a week's end.
  static std::vector<bool> weekUnlocked;
  // The selected week; kept between visits.
  static int curWeek;
  static void resetStatics();

  // Whether the week of that index is unlocked (false past the end).
  static bool isUnlocked(int week);
  // The songs of every week, by week index (0 the tutorial week).
  static std::vector<std::vector<std::string>> songsByWeek();

  std::shared_ptr<FlxText> scoreText;
  std::shared_ptr<FlxSprite> bg;
  // The songs of each week, in play order.
  std::vector<std::vector<std::string>> weekData;
  // 0 easy, 1 normal, 2 hard; every visit starts at normal.
  int curDifficulty = 1;
  // The opponent shown for each week; empty: none.
  std::vector<std::string> weekCharacters;
  std::vector<std::string> weekNames;
  std::shared_ptr<FlxText> txtWeekTitle;
  std::shared_ptr<FlxText> txtTracklist;
  std::shared_ptr<FlxTypedGroup<MenuItem>> grpWeekText;
  std::shared_ptr<FlxTypedGroup<MenuCharacter>> grpWeekCharacters;
  // One lock per locked week, its ID the week; never drawn.
  std::shared_ptr<FlxTypedGroup<FlxSprite>> grpLocks;
  // The arrows and the difficulty word, shown for an unlocked week only.
  std::shared_ptr<FlxGroup> difficultySelectors;
  std::shared_ptr<FlxSprite> sprDifficulty;
  std::shared_ptr<FlxSprite> leftArrow;
  std::shared_ptr<FlxSprite> rightArrow;
  std::shared_ptr<FlxSprite> top;
  std::shared_ptr<FlxSprite> nottop;
  // BACK was taken: no more input.
  bool movedBack = false;
  // A week was started: only ACCEPT is still read.
  bool selectedWeek = false;
  // The first start played its sound and flash; later ACCEPTs do not.
  bool stopspamming = false;
  // The score shown, easing towards intendedScore.
  int lerpScore = 0;
  int intendedScore = 0;

  void create() override;
  void update(double elapsed) override;
  void changeWeek(int change = 0);
  void changeDifficulty(int change = 0);
  void updateText();
  // Starts the selected week if it is unlocked and its first chart reads.
  void selectWeek();

 private:
  // The atlas of the locks, arrows and difficulty words.
  std::shared_ptr<FlxSprite> uiSprite(double x, double y) const;
  void reveal();
  void readInput();

  std::shared_ptr<FlxAtlasFrames> ui_;
  // A start timer already asked for the play screen.
  bool leaving_ = false;
};
