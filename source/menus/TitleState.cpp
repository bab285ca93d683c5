/*
 * Builds the title scene behind a black cover, fills that cover with text on set beats, then
 * removes it and waits for the confirming press. create() loads the art and starts a timer, and
 * startIntro() builds the scene when it fires; until then the scene pointers are null, so the beat
 * and text methods check them first. update() passes the music's time to the Conductor and turns
 * presses into skipIntro() or confirm(). The static initialized outlives the screen and tells a
 * first entry, which plays the intro, from a later one, which drops the cover at once.
 */
#include "menus/TitleState.h"

#include <ctime>

#include "assets/Assets.h"
#include "base/Log.h"
#include "beat/Conductor.h"
#include "core/FlxG.h"
#include "display/FlxAtlasFrames.h"
#include "input/FlxGamepadInputID.h"
#include "input/FlxKey.h"
#include "menus/MainMenuState.h"
#include "menus/StoryMenuState.h"
#include "online/NGio.h"
#include "shell/Paths.h"
#include "shell/StateOrigin.h"
#include "tween/FlxTimer.h"
#include "tween/FlxTween.h"
#include "util/JsonValue.h"

bool TitleState::initialized = false;

void TitleState::resetStatics() {
  initialized = false;
}

namespace {

constexpr double kIntroDelay = 1.0;
// A beat lasts 60 / 102, about 0.588 s, so beat 17, where beatHit() ends the intro, comes 10 s
// into the music.
constexpr double kMenuBpm = 102;
constexpr const char* kMenuMusic = "menuLoop";
constexpr double kMusicVolume = 0.7;
constexpr double kMusicFadeIn = 4;
constexpr double kLayerX = -130;
constexpr double kLayerY = -90;
constexpr double kFlashTime = 0.5;
constexpr double kLeaveTime = 1.0;
constexpr double kFirstRowY = 200;
constexpr double kRowHeight = 60;

// The city scene, back to front.
constexpr const char* kSceneLayers[] = {"menuAssets/SkyBG",   "menuAssets/buildings",
                                        "menuAssets/lights0", "menuAssets/lights1",
                                        "menuAssets/Walls",   "VEXAlogo"};
constexpr const char* kAtlases[] = {"titleEnter", "alphabet"};

// The separator must not be empty, or the search would never move on. Empty parts are kept: "a--b"
// gives "a" and "b", "a--" gives "a" and an empty string, and a text without the separator comes
// back whole.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string::npos;
       start = at + separator.size())
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

int localWeekday() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_wday;
}

}  // namespace

std::vector<FlxGraphicPtr> TitleState::preload() {
  // What is missing is left to the screen itself to report.
  auto there = [](const char* key) { return Assets::exists(Paths::image(key), AssetType::IMAGE); };
  const std::string music = Paths::music(kMenuMusic);
  if (Assets::exists(music, AssetType::MUSIC) || Assets::exists(music, AssetType::SOUND))
    FlxG::sound.cache(music);
  std::vector<FlxGraphicPtr> kept;
  for (const char* key : kSceneLayers)
    if (there(key))
      if (auto graphic = FlxG::bitmap.add(Paths::image(key))) kept.push_back(graphic);
  for (const char* key : kAtlases)
    if (there(key))
      if (auto atlas = Paths::getSparrowAtlas(key)) kept.push_back(atlas->parent());
  return kept;
}

void TitleState::create() {
  auto pairs = getIntroTextShit();
  if (const auto* pick = FlxG::random.getObject(pairs)) curWacky = *pick;

  MusicBeatState::create();
  introArt_ = preload();

  if (vexa::json::isSet(FlxG::save.data, "weekUnlocked")) {
    auto& unlocked = StoryMenuState::weekUnlocked;
    // A list of fewer than four gets an unlocked week put in front, moving the rest up by one:
    // {true, false, true} becomes {true, true, false, true}. An empty list gains its first entry
    // this way, so index 0 exists on the next line.
    if (unlocked.size() < 4) unlocked.insert(unlocked.begin(), true);
    if (!unlocked[0]) unlocked[0] = true;
  }

  FlxTimer::create()->start(kIntroDelay, [this](FlxTimer&) { startIntro(); });
}

std::vector<std::vector<std::string>> TitleState::getIntroTextShit() {
  std::string text;
  try {
    text = Assets::getText(Paths::txt("introText"));
  } catch (const std::exception& e) {
    trace("could not read the intro texts: ", e.what());
    return {};
  }
  std::vector<std::vector<std::string>> pairs;
  for (const auto& line : split(text, "\n")) pairs.push_back(split(line, "--"));
  return pairs;
}

std::shared_ptr<FlxSprite> TitleState::addLayer(const std::string& image, double scale) {
  auto layer = std::make_shared<FlxSprite>(kLayerX, kLayerY);
  layer->loadGraphic(Paths::image(image));
  layer->antialiasing = true;
  // Not followed by a hitbox update: the layer shrinks about its centre.
  layer->scale.set(scale, scale);
  add(layer);
  return layer;
}

void TitleState::startIntro() {
  if (!initialized) {
    FlxG::sound.playMusic(Paths::music(kMenuMusic), 0);
    FlxG::sound.music->fadeIn(kMusicFadeIn, 0, kMusicVolume);
  }
  Conductor::changeBPM(kMenuBpm);

  bg = addLayer("menuAssets/SkyBG", 0.8);
  city = addLayer("menuAssets/buildings", 0.9);
  light0 = addLayer("menuAssets/lights0", 0.9);
  light1 = addLayer("menuAssets/lights1", 0.9);
  wall = addLayer("menuAssets/Walls", 1);

  logoBl = std::make_shared<FlxSprite>(500, 100);
  logoBl->loadGraphic(Paths::image("VEXAlogo"));
  logoBl->antialiasing = true;
  logoBl->setGraphicSize(700);
  logoBl->updateHitbox();
  add(logoBl);

  titleText = std::make_shared<FlxSprite>(300, FlxG::height * 0.75);
  if (auto atlas = Paths::getSparrowAtlas("titleEnter")) titleText->setFrames(atlas);
  titleText->animation.addByPrefix("idle", "Press Enter to Begin", 24);
  titleText->animation.addByPrefix("press", "ENTER PRESSED", 24);
  titleText->antialiasing = true;
  titleText->animation.play("idle");
  titleText->updateHitbox();
  // After the hitbox update: the prompt scales about its centre.
  titleText->setGraphicSize(1100);
  add(titleText);

  credGroup = std::make_shared<FlxGroup>();
  add(credGroup);
  textGroup = std::make_shared<FlxTypedGroup<Alphabet>>();

  blackScreen = std::make_shared<FlxSprite>();
  blackScreen->makeGraphic(FlxG::width, FlxG::height, 0xFF000000);
  credGroup->add(blackScreen);

  FlxG::mouse.setVisible(false);

  // Has to come last: skipIntro() does nothing until credGroup exists, and setting initialized any
  // earlier would make a first entry skip its own intro.
  if (initialized)
    skipIntro();
  else
    initialized = true;
}

void TitleState::addTextRow(const std::string& text, int row) {
  if (!credGroup) return;  // the scene is not built yet
  auto line = std::make_shared<Alphabet>(0, 0, text, true, false);
  line->screenCenter(FlxAxes::X);
  // Rows count from 0 and the line starts at y 0, so row 3 lands at 200 + 3 * 60 = 380.
  line->y += kFirstRowY + row * kRowHeight;
  credGroup->add(line);
  textGroup->add(line);
}

void TitleState::createCoolText(const std::vector<std::string>& textArray) {
  for (size_t i = 0; i < textArray.size(); ++i) addTextRow(textArray[i], static_cast<int>(i));
}

void TitleState::addMoreText(const std::optional<std::string>& text) {
  if (!textGroup) return;
  // The number of rows shown is the next free row: after beat 5 fills rows 0 and 1, the text of
  // beat 7 takes row 2, at y 320.
  addTextRow(text.value_or(""), textGroup->length());
}

void TitleState::deleteCoolText() {
  if (!textGroup) return;
  // Removing with true takes the slot out of the group, so the length falls and members[0] becomes
  // the next row; slots left empty would keep this loop running.
  while (textGroup->length() > 0) {
    auto first = textGroup->members[0];
    credGroup->remove(first, true);
    textGroup->remove(first, true);
  }
}

// Reached from a press, from beat 17 and from a later entry; the skippedIntro check lets only the
// first of them flash. credGroup is taken off the screen but not reset, so text beats after an
// early skip still add rows, unseen.
void TitleState::skipIntro() {
  // Before the scene exists there is nothing to reveal.
  if (skippedIntro || !credGroup) return;
  FlxG::camera->flash(0xFFFFFFFF, kFlashTime);
  remove(credGroup);
  skippedIntro = true;
}

void TitleState::beatHit() {
  MusicBeatState::beatHit();
  if (light0 && light1) {
    // Comparing with 0 also works for a negative odd beat, since -1 % 2 is -1 in C++.
    const bool odd = curBeat % 2 != 0;
    light0->visible = odd;
    light1->visible = !odd;
  }
  switch (curBeat) {
    case 1:
      deleteCoolText();
      break;
    case 2:
      createCoolText({"Driftlace", "Pallow", "Thimbrel", "Quillon", "Mordo", "Ashvane", "Sunwick"});
      break;
    case 4:
      deleteCoolText();
      break;
    case 5:
      createCoolText({"A cool mod ", "for"});
      break;
    case 7:
      addMoreText("Zolmer Brume Zimbop");
      break;
    case 8:
      deleteCoolText();
      break;
    case 9:
      // An empty curWacky still takes row 0 here, so the text of beat 11 lands in row 1 either
      // way.
      createCoolText({curWacky.empty() ? std::string() : curWacky[0]});
      break;
    case 11:
      addMoreText(curWacky.size() > 1 ? std::optional<std::string>(curWacky[1]) : std::nullopt);
      break;
    case 12:
      deleteCoolText();
      break;
    case 13:
      addMoreText("Zolmer");
      break;
    case 14:
      addMoreText("Brume");
      break;
    case 15:
      addMoreText("Zimbop");
      break;
    case 16:
      addMoreText("Vexa");
      break;
    case 17:
      skipIntro();
      break;
    default:
      break;
  }
}

// update() calls this only once skippedIntro is set, which needs credGroup, so logoBl and
// titleText are already built.
void TitleState::confirm() {
  NGio::unlockMedal(TITLE_MEDAL);
  if (localWeekday() == MEDAL_WEEKDAY) NGio::unlockMedal(WEEKDAY_MEDAL);

  if (vexa::json::getBool(FlxG::save.data, "flashing")) titleText->animation.play("press");
  FlxG::sound.play(Paths::sound("confirmMenu"), 0.7);

  transitioning = true;
  MainMenuState::firstStart = true;

  FlxTween::tween(logoBl, {{"alpha", 0}}, 1);
  FlxTween::tween(titleText, {{"alpha", 0}}, 1);

  StateOrigin::stateFrom = "title";

  FlxTimer::create()->start(
      kLeaveTime, [](FlxTimer&) { FlxG::switchState(std::make_shared<MainMenuState>()); });
}

void TitleState::update(double elapsed) {
  // Set before the base update, so that whatever it works out from the song position uses this
  // frame's time.
  if (FlxG::sound.music) Conductor::songPosition = FlxG::sound.music->getTime();

  if (FlxG::keys.justPressed(FlxKey::F)) FlxG::setFullscreen(!FlxG::getFullscreen());

  bool pressedEnter = FlxG::keys.justPressed(FlxKey::ENTER);
  if (auto* pad = FlxG::gamepads.lastActive; pad && pad->justPressed(FlxGamepadInputID::START))
    pressedEnter = true;

  // The order matters: confirm() is tested before skipIntro() can set skippedIntro, so one press
  // cannot both reveal the scene and leave it.
  if (pressedEnter && !transitioning && skippedIntro) confirm();
  if (pressedEnter && !skippedIntro && initialized) skipIntro();

  MusicBeatState::update(elapsed);
}
