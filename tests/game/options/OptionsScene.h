#pragma once
// The options tests' fixture: the menu tests' asset tree and headless game,
// with a root object carrying a frame-rate counter (so the cap and the
// counter's colour can be read back) and the statics the options change
// put back after every test.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../menus/MenuAssets.h"
#include "shell/Main.h"

class Alphabet;
class OptionsMenu;

namespace options_test {

using Json = nlohmann::ordered_json;

// A Main under the display root that starts no game of its own.
struct CounterMain : Main {
  CounterMain();
  void onAddedToStage() override {}
  std::uint32_t color() const;
};

class OptionsTest : public menu_test::MenuTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A game over `save` with the root object in place, showing a plain screen.
  void openGame(Json save = Json::object());
  // A game over `save` showing a new options screen, one frame in;
  // `prepare` runs once the game's host has put the statics at their start.
  OptionsMenu& openMenu(Json save = Json::object(), const std::function<void()>& prepare = {});
  OptionsMenu& menu() const;
  // The lines of the list shown.
  std::vector<std::string> lines() const;
  std::shared_ptr<Alphabet> line(int index) const;
  std::string bottomLine() const;
  // The volumes of the live sounds that are the named one.
  static std::vector<double> soundVolumes(const std::string& name);
  // Holds the keys down for `frames` frames, then lets go (one more frame).
  void hold(const std::vector<int>& keys, int frames);
  // Opens the category at `index` from the category list.
  void openCategory(int index);
  // Selects the entry at `index` of the open list from its first line.
  void select(int index);

  std::shared_ptr<CounterMain> root;

 private:
  static void resetStatics();
};

}  // namespace options_test
