#pragma once
// The main menu, the hub every other menu returns to: the city backdrop
// slides sideways into place (from where the player came from), then four
// items glide in on the left. UP and DOWN move the highlight, ACCEPT fades
// the others out, flickers the chosen one and a second later opens the
// week menu, free play, the options or the credits. Ctrl+D flips the debug
// tools that the play screen checks before its debug keys.
#include <memory>
#include <string>
#include <vector>

#include "beat/MusicBeatState.h"
#include "core/FlxGroup.h"
#include "display/FlxSprite.h"

class FlxTween;

class MainMenuState : public MusicBeatState {
 public:
  MainMenuState();

  // The highlighted item; kept between visits.
  static int curSelected;
  // Toggled on the main menu; lets the play screen open the animation viewer.
  static bool debugTools;
  // True from start-up; the title screen sets it again on confirm.
  static bool firstStart;
  static std::string gameVer;
  static void resetStatics();

  // The item names, in menu order.
  std::vector<std::string> optionShit;
  // One sprite per item; its ID is its index in optionShit.
  std::shared_ptr<FlxTypedGroup<FlxSprite>> menuItems;
  std::shared_ptr<FlxSprite> bg;
  std::shared_ptr<FlxSprite> city;
  std::shared_ptr<FlxSprite> light0;
  std::shared_ptr<FlxSprite> light1;
  std::shared_ptr<FlxSprite> wall;
  // Shown only when the title screen opened the menu.
  std::shared_ptr<FlxSprite> banner;
  // ACCEPT was taken: the menu no longer reads UP, DOWN or ACCEPT.
  bool selectedSomethin = false;

  void create() override;
  void update(double elapsed) override;
  void changeItem(int step = 0);
  // The end of the backdrop slide: the items glide to their rows.
  void finishIntroSlide(FlxTween& tween);
  // Switches to the screen of the highlighted item.
  void goToState();

 private:
  std::shared_ptr<FlxSprite> addLayer(const std::string& image, double x, double y, double scroll);
  void accept();
};
