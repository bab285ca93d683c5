/*
 * Puts a headless game under the options tests and clears up after each one. Both ways of opening
 * it go through openScene, hang a CounterMain on the display root, start a state and step one
 * frame, so the helpers that read the menu or press keys need one of them called first. The static
 * fields outlive a test, so they are reset before and after it.
 */
#include "OptionsScene.h"

#include <cmath>

#include "beat/Conductor.h"
#include "beat/MusicBeatState.h"
#include "core/FlxG.h"
#include "core/FlxState.h"
#include "display/FPS.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "menus/Alphabet.h"
#include "menus/MainMenuState.h"
#include "options/OptionsMenu.h"
#include "play/PlayState.h"
#include "shell/Paths.h"
#include "shell/StateOrigin.h"
#include "sound/FlxSound.h"

namespace options_test {

CounterMain::CounterMain() {
  fpsCounter = std::make_shared<FPS>(10, 3, 0xFFFFFF);
}

std::uint32_t CounterMain::color() const {
  return fpsCounter->textColor();
}

void OptionsTest::resetStatics() {
  OptionsMenu::resetStatics();
  StateOrigin::stateFrom = "none";
  Main::watermarks = false;
  MainMenuState::curSelected = 0;
  MusicBeatState::currentColor = 0;
  PlayState::SONG = Song();
  PlayState::isStoryMode = false;
  PlayState::storyWeek = 0;
  PlayState::storyDifficulty = 1;
  PlayState::offsetTesting = false;
  Paths::currentLevel.reset();
  // The start-up hit window.
  FlxG::save.data = Json::object();
  // Takes the hit window from the save, so it has to come after the save is emptied.
  Conductor::recalculateTimings();
}

void OptionsTest::SetUp() {
  resetStatics();
}

void OptionsTest::TearDown() {
  // The game goes first and the statics last, so values left by the closing game do not reach the
  // next test.
  scene.reset();
  root.reset();
  resetStatics();
}

void OptionsTest::openGame(Json save) {
  openScene(std::move(save));
  // The display root's first child, where the game looks for Main.
  root = std::make_shared<CounterMain>();
  h->app().root()->addChild(root);
  h->start<FlxState>();
  h->step();
}

OptionsMenu& OptionsTest::openMenu(Json save, const std::function<void()>& prepare) {
  openScene(std::move(save));
  // Runs before the screen is started, so the statics it sets are in place when the menu is built.
  if (prepare) prepare();
  root = std::make_shared<CounterMain>();
  h->app().root()->addChild(root);
  h->start<OptionsMenu>();
  h->step();
  return menu();
}

OptionsMenu& OptionsTest::menu() const {
  return h->current<OptionsMenu>();
}

std::vector<std::string> OptionsTest::lines() const {
  std::vector<std::string> texts;
  for (const auto& l : menu().grpControls->members) texts.push_back(l ? l->text : "<none>");
  return texts;
}

std::shared_ptr<Alphabet> OptionsTest::line(int index) const {
  return menu().grpControls->members.at(static_cast<size_t>(index));
}

std::string OptionsTest::bottomLine() const {
  return OptionsMenu::versionShit.lock()->getText();
}

std::vector<double> OptionsTest::soundVolumes(const std::string& name) {
  std::vector<double> volumes;
  // Sounds are told apart by length alone, within 5 ms, so two of equal length count as the same
  // one; a name missing from the table throws.
  const double seconds = menu_test::kSoundSeconds.at(name);
  for (const auto& sound : FlxG::sound.list.members)
    if (sound && sound->exists && std::abs(sound->getLength() - seconds * 1000) < 5)
      volumes.push_back(sound->getVolume());
  return volumes;
}

void OptionsTest::hold(const std::vector<int>& keys, int frames) {
  for (int key : keys) h->press(key);
  h->step(frames);
  for (int key : keys) h->release(key);
  h->step();
}

void OptionsTest::openCategory(int index) {
  select(index);
  h->tap(FlxKey::ENTER);
}

void OptionsTest::select(int index) {
  for (int i = 0; i < index; ++i) h->tap(FlxKey::DOWN);
}

}  // namespace options_test
