#pragma once
// The key-binding overlay opened over the options screen: the four lanes
// with their letter and arrow keys, a marker moved with UP and DOWN, ENTER
// to give the marked lane a new key (the next key pressed; ENTER again for
// the lane's default letter, ESCAPE to keep the old one), ESCAPE to store
// and leave, BACKSPACE to store the defaults and leave. It holds the options
// screen's input while open and fades out before it closes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/FlxSubState.h"

class FlxSprite;
class FlxText;

class KeyBindMenu : public FlxSubState {
 public:
  explicit KeyBindMenu(std::uint32_t bgColor = 0x00000000);

  std::shared_ptr<FlxText> keyTextDisplay;
  // By list index: 0 LEFT, 1 DOWN, 2 UP, 3 RIGHT.
  std::vector<std::string> keyText = {"LEFT", "DOWN", "UP", "RIGHT"};
  std::vector<std::string> defaultKeys = {"A", "S", "W", "D", "R"};
  int curSelected = 0;
  // The key name of each lane; "" for none, "?" while the lane is edited.
  std::vector<std::string> keys;
  // The edited lane's key before the edit.
  std::string tempKey;
  std::vector<std::string> blacklist = {"ESCAPE", "ENTER", "BACKSPACE", "SPACE"};
  std::shared_ptr<FlxSprite> blackBox;
  std::shared_ptr<FlxText> infoText;
  // "select", "input", "waiting" or "exiting".
  std::string state = "select";

  void create() override;
  void update(double elapsed) override;

  void textUpdate();
  void changeItem(int amount = 0);
  // Gives the marked lane the key; false (and nothing changed) when the key
  // may not drive that lane.
  bool addKey(const std::string& r);
  void save();
  void reset();
  void quit();

 private:
  void updateSelect();
  void updateWaiting();
  // Puts the marked lane's key back as it was before the edit.
  void cancelEdit();
  void bindAndSave(const std::string& key);

  // The press that opened the overlay is still down in its first frame.
  bool justOpened_ = true;
};
