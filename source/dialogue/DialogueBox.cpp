/*
 * Plays a scripted conversation: lines are typed out in a speech box while portraits, pictures,
 * sounds and music change around it. The constructor builds the sprites, and update waits for the
 * box to finish opening before it starts the first line. startDialogue parses the front of
 * dialogueList, carries out command lines in a row and stops at the first line that is to stay.
 * That line remains at the front until the player advances, which is how update recognises the
 * last one. Queued effects run once such a line has started, and both ways of ending go through
 * endDialogue.
 */
#include "dialogue/DialogueBox.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "dialogue/DialogueMedia.h"
#include "dialogue/Portrait.h"
#include "display/FlxAtlasFrames.h"
#include "display/FlxText.h"
#include "display/FlxTypeText.h"
#include "input/FlxKey.h"
#include "shell/Paths.h"
#include "sound/FlxSound.h"
#include "tween/FlxTimer.h"
#include "tween/FlxTween.h"
#include "util/StringUtil.h"

namespace {

// The scale of pixel art (the play screen's own).
constexpr double kPixelZoom = 6;
// Seconds in which a press to advance is ignored: this one counts from construction, the next one
// from each advance.
constexpr double kAdvanceLock = 0.5;
constexpr double kRelock = 0.15;
constexpr double kEndSeconds = 1.2;
constexpr double kMusicFadeSeconds = 1.5;
constexpr double kTypingDelay = 0.04;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// A speech box: its atlas, the prefix of its opening, and the frame of that
// prefix it rests on (none: the looping "normal" prefix of the bubble).
struct BoxArt {
  const char* atlas;
  Paths::Library library;
  const char* openPrefix;
  int restingFrame;
};

// The song name must be in lower case already. A song added here needs its own entry in boxArtOf
// too, because pixel boxes rest on a numbered frame and the fallback entry has none.
bool isPixelSong(const std::string& song) {
  return song == "idol" || song == "lilies" || song == "brambles";
}

BoxArt boxArtOf(const std::string& song) {
  if (song == "idol")
    return {"retro/pixelUI/dialogueBox-pixel", std::nullopt, "Text Box Appear", 4};
  if (song == "lilies")
    return {"retro/pixelUI/dialogueBox-idolMad", std::nullopt, "IDOL ANGRY IMPACT SPEECH", 4};
  if (song == "brambles")
    return {"retro/pixelUI/dialogueBox-evil", std::nullopt, "Wraith Textbox spawn", 11};
  return {"speech_bubble_talking", "shared", "Speech Bubble Normal Open", -1};
}

// A timed effect's seconds from its parameter text; what is no usable
// duration (not a number, zero or negative) gives the default second.
double effectSeconds(const std::string& text) {
  // "2.5" gives 2.5, while "0" and "-3" give 1. The finite test also keeps an endless duration
  // out.
  const double seconds = leadingNumber(text);
  return std::isfinite(seconds) && seconds > 0 ? seconds : 1;
}

bool contains(const std::vector<int>& keys, int key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

DialogueBox::DialogueBox(bool, std::vector<std::string> lines, const std::string& title)
    : FlxSpriteGroup(0, 0), dialogueList(std::move(lines)) {
  const std::string song = vexa::toLowerCase(title);
  // Runs through after, so the callback does nothing if the box is gone by then.
  after(kAdvanceLock, [this] { canAdvance = true; });

  if (song == "idol" || song == "brambles") {
    // Starts silent, then rises to 0.8 within a second; playMusic has to come first because the
    // fade works on the music it sets.
    FlxG::sound.playMusic(Paths::music(song == "idol" ? "Recess" : "RecessScary"), 0);
    FlxG::sound.music->fadeIn(1, 0, 0.8);
  }

  // Larger than the view and begun above and to the left of it, so that no edge shows. Members are
  // drawn in the order they are added, which puts this backdrop behind everything else and the
  // cutscene picture directly above it.
  bgFade = std::make_shared<FlxSprite>(-200, -200);
  bgFade->makeGraphic(static_cast<int>(FlxG::width * 1.3), static_cast<int>(FlxG::height * 1.3),
                      0xFFB3DFD8);
  bgFade->scrollFactor.set(0, 0);
  bgFade->setAlpha(0);
  add(bgFade);
  cutsceneImage = std::make_shared<FlxSprite>(0, 0);
  cutsceneImage->visible = false;
  add(cutsceneImage);
  TweenOptions fadeIn;
  fadeIn.ease = FlxEase::circOut;
  FlxTween::tween(bgFade, {{"alpha", 0.7}}, 1, fadeIn);

  buildBox(song);
  buildTexts();
}

// The face and the portraits are added before the box, so the box is drawn over them. Portraits
// are built only for songs without pixel art; for the pixel songs those pointers stay null, and
// the code that uses them has to allow for it.
void DialogueBox::buildBox(const std::string& song) {
  const BoxArt art = boxArtOf(song);
  const bool pixel = isPixelSong(song);
  box = std::make_shared<FlxSprite>(-20, 45);
  if (song == "lilies") FlxG::sound.play(Paths::sound("ANGRY_TEXT_BOX"));
  box->setFrames(Paths::getSparrowAtlas(art.atlas, art.library));
  box->animation.addByPrefix("normalOpen", art.openPrefix, 24, false);
  // A pixel atlas has no separate resting animation, so "normal" is a single frame of the opening
  // one. Both names must exist, because update switches from "normalOpen" to "normal".
  if (pixel)
    box->animation.addByIndices("normal", art.openPrefix, {art.restingFrame}, "", 24);
  else
    box->animation.addByPrefix("normal", "speech bubble normal", 24);
  if (song == "brambles") {
    wraithFace = std::make_shared<FlxSprite>(320, 170, Paths::image("retro/wraithFaceForward"));
    wraithFace->setGraphicSize(static_cast<int>(wraithFace->width * kPixelZoom));
    add(wraithFace);
  }
  if (!pixel) {
    box->y += 345;
    box->flipX = true;
    buildPortraits();
  }

  box->animation.play("normalOpen");
  if (pixel) {
    // Each round scales the width left by the one before, so updateHitbox must follow every
    // resize. A frame 100 pixels wide becomes 540, then 486 and 437 in the loop, the fraction
    // being cut off.
    box->setGraphicSize(static_cast<int>(box->width * kPixelZoom * 0.9));
    box->updateHitbox();
    add(box);
    for (int i = 0; i < 2; ++i) {
      box->animation.play("normalOpen");
      box->setGraphicSize(static_cast<int>(box->width * 0.9));
      box->updateHitbox();
    }
  } else {
    add(box);
  }
  // Comes last because centring needs the final width; it replaces the x given at construction.
  box->screenCenter(FlxAxes::X);
}

void DialogueBox::buildPortraits() {
  // The table pairs a member pointer with a character and a position, so one loop can create and
  // add every portrait. Its order is also the drawing order.
  struct Place {
    std::shared_ptr<Portrait> DialogueBox::*field;
    const char* character;
    double x, y;
  };
  static constexpr Place places[] = {
      {&DialogueBox::portraitBF, "bf", 700, 70},
      {&DialogueBox::portraitGF, "gf", 170, 120},
      {&DialogueBox::portraitDAD, "dad", 100, 85},
      {&DialogueBox::portraitDADCHRISTMAS, "dadchristmas", 100, 85},
      {&DialogueBox::portraitEERIE, "eerie", 120, 110},
      {&DialogueBox::portraitSOOTY, "sooty", 120, 110},
      {&DialogueBox::portraitMONSTER, "monster", 170, 125},
      {&DialogueBox::portraitBLAZE, "blaze", 140, 85},
      {&DialogueBox::portraitMOM, "mom", 120, 25},
      {&DialogueBox::portraitMOMCHRISTMAS, "momchristmas", 120, 25},
      // Below the view: the speaker without a face.
      {&DialogueBox::portraitNOCHAR, "bf", 0, 9999},
  };
  for (const Place& place : places) {
    this->*place.field = std::make_shared<Portrait>(place.x, place.y, place.character);
    add(this->*place.field);
  }
}

// Called after buildBox, so that both texts are drawn above the box.
void DialogueBox::buildTexts() {
  skipText = std::make_shared<FlxText>(5, 695, 640, "Press SPACE to skip the dialogue.\n", 20);
  skipText->setFormat(Paths::font("hyeon.ttf"), 20, kWhite, "left", FlxTextBorderStyle::OUTLINE,
                      0xFF000000);
  skipText->setBorderSize(2);
  skipText->setBorderQuality(1);
  skipText->scrollFactor.set(0, 0);
  add(skipText);

  swagDialogue =
      std::make_shared<FlxTypeText>(140, 510, static_cast<int>(FlxG::width * 0.6), "", 32);
  swagDialogue->setFormat(Paths::font("neuropolitical rg.ttf"), 32, kWhite);
  swagDialogue->sounds = {FlxG::sound.load(Paths::sound("pixelText"), 0.6)};
  swagDialogue->finishSounds = true;
  add(swagDialogue);
}

// The timer may outlive the box, and the callbacks capture a bare this. The weak pointer expires
// together with life_, so a late timer finds it gone and never calls fn.
void DialogueBox::after(double seconds, std::function<void()> fn) {
  std::weak_ptr<char> life = life_;
  FlxTimer::create()->start(seconds, [life, fn = std::move(fn)](FlxTimer&) {
    if (!life.expired()) fn();
  });
}

bool DialogueBox::skipPressed() const {
  const auto& player = PlayerSettings::player1;
  // SPACE works without any player; the BACK action counts only once player1 and its controls
  // exist.
  return FlxG::keys.justPressed(FlxKey::SPACE) ||
         (player && player->controls && player->controls->getBACK());
}

bool DialogueBox::advancePressed() const {
  const auto& player = PlayerSettings::player1;
  // Tested ahead of the key filter, so a key bound to ACCEPT advances even if ignoredKeys lists
  // it.
  if (player && player->controls && player->controls->getACCEPT()) return true;
  if (!FlxG::keys.anyJustPressedAtAll()) return false;
  for (int key : FlxG::keys.getIsDown()) {
    // getIsDown also reports keys held since earlier frames, so only those that went down in this
    // frame count. Volume and mute keys are passed over, as they already have a job.
    if (!FlxG::keys.justPressed(key) || contains(ignoredKeys, key)) continue;
    if (contains(FlxG::sound.volumeUpKeys, key) || contains(FlxG::sound.volumeDownKeys, key) ||
        contains(FlxG::sound.muteKeys, key))
      continue;
    return true;
  }
  return false;
}

void DialogueBox::update(double elapsed) {
  // Switching to "normal" changes the animation's name, so this branch is left after one run. The
  // two flags then make sure the first line starts once.
  if (box->animation.name() == "normalOpen" && box->animation.finished()) {
    box->animation.play("normal");
    dialogueOpened = true;
  }
  if (dialogueOpened && !dialogueStarted) {
    startDialogue();
    dialogueStarted = true;
  }
  // Skipping is tested before advancing because SPACE is also an ACCEPT key: isEnding, once set,
  // keeps the same press from advancing too. canAdvance is not consulted, so a skip works even
  // during the lock.
  if (!isEnding && skipPressed()) {
    isEnding = true;
    endDialogue();
  }
  if (dialogueStarted && canAdvance && !isEnding && advancePressed()) {
    canAdvance = false;
    after(kRelock, [this] { canAdvance = true; });
    FlxG::sound.play(Paths::sound("clickText"), 0.8);
    // The line on screen is still at the front, so a size of 1 means nothing follows it. With
    // three entries, the press drops the first and startDialogue goes on with the remaining two.
    if (dialogueList.size() == 1) {
      isEnding = true;
      endDialogue();
    } else {
      if (!dialogueList.empty()) dialogueList.erase(dialogueList.begin());
      startDialogue();
    }
  }
  FlxSpriteGroup::update(elapsed);
}

void DialogueBox::endDialogue() {
  hideAll();
  if (sound) sound->stop();
  TweenOptions fade;
  fade.ease = FlxEase::circOut;
  // The casts give all the list's entries one type, which the braced list needs in order to be
  // deduced. Portraits are not in it, as hideAll has already hidden them.
  for (const std::shared_ptr<FlxSprite>& part :
       {box, bgFade, cutsceneImage, std::static_pointer_cast<FlxSprite>(swagDialogue),
        std::static_pointer_cast<FlxSprite>(skipText)})
    FlxTween::tween(part, {{"alpha", 0}}, kEndSeconds, fade);
  if (FlxG::sound.music) FlxG::sound.music->fadeOut(kEndSeconds, 0);
  // Waits exactly as long as the fades take, so finishThing is called and the music stopped only
  // when the fades have run their time.
  after(kEndSeconds, [this] {
    if (finishThing) finishThing();
    kill();
    if (FlxG::sound.music) FlxG::sound.music->stop();
  });
}

// Leaves the front entry holding only the text of the line, with its command part cut off. It must
// therefore run once per entry, since a second run would parse the text itself as a command.
DialogueLine DialogueBox::cleanDialog() {
  while (!dialogueList.empty() && dialogueList.front().empty())
    dialogueList.erase(dialogueList.begin());
  // Guarantees a front entry for the callers. A script that ends in command lines thus comes to an
  // empty line.
  if (dialogueList.empty()) dialogueList.emplace_back();
  DialogueLine line = DialogueLine::parse(dialogueList.front());
  curCharacter = line.word;
  curAnim = line.argument;
  dialogueList.front() = line.text;
  return line;
}

// Command lines are worked off within the same call, so the player never has to press a key for
// them. Every pass hides the portraits and turns the box back to its default side, so a flip made
// by an effect lasts for one line.
void DialogueBox::startDialogue() {
  for (;;) {
    const DialogueLine line = cleanDialog();
    hideAll();
    box->visible = true;
    box->flipX = true;
    swagDialogue->visible = true;
    if (runCommand(line)) {
      dialogueList.erase(dialogueList.begin());
      continue;
    }
    // For Hidden, runCommand has already emptied the text, and the entry's own text must not
    // replace that.
    if (line.command != DialogueCommand::Hidden) swagDialogue->resetText(dialogueList.front());
    swagDialogue->start(kTypingDelay, true);
    // Has to come after the loop's reset and after the speaker's portrait is shown; run earlier,
    // its changes would be overwritten.
    runEffectsQue();
    return;
  }
}

// The result comes from the line, not from the branch taken: true makes startDialogue drop the
// entry and read the next, false keeps it as the current line.
bool DialogueBox::runCommand(const DialogueLine& line) {
  using C = DialogueCommand;
  switch (line.command) {
    case C::Speaker:
      // A word without a portrait, or a song that built none, leaves the speaker unseen and the
      // text still appears.
      if (auto portrait = speakerPortrait(line.word)) portrait->playFrame(line.argument);
      break;
    case C::NoChar:
      if (portraitNOCHAR) portraitNOCHAR->playFrame("default");
      changeSound("momText", 0);
      break;
    case C::Hidden:
      box->visible = false;
      swagDialogue->visible = false;
      swagDialogue->resetText("");
      break;
    case C::QueueEffect:
      // Name and parameter are pushed together, because runEffectsQue pairs the two lists by
      // index.
      effectQue.push_back(line.argument);
      effectParamQue.push_back(line.text);
      break;
    case C::HideBackground:
      cutsceneImage->visible = false;
      break;
    case C::ShowBackground:
      showBackground(line.argument);
      break;
    case C::PlaySound:
      playCommandSound(line.argument);
      break;
    case C::MusicFadeIn:
    case C::MusicFadeOut:
    case C::MusicStop:
    case C::PlayMusic:
      runMusicCommand(line);
      break;
    case C::Unknown:
      trace("default dialogue event");
      if (portraitBF) portraitBF->playFrame("default");
      break;
  }
  return line.consumed();
}

void DialogueBox::showBackground(const std::string& name) {
  const auto id = DialogueMedia::background(name);
  if (!id) return;
  cutsceneImage->loadGraphic(*id);
  cutsceneImage->visible = true;
}

void DialogueBox::playCommandSound(const std::string& name) {
  // The name is looked up before the old sound is stopped, so an unknown name leaves that one
  // playing. Otherwise a new sound cuts off the previous one.
  const auto file = DialogueMedia::sound(name);
  if (!file) return;
  if (sound) sound->stop();
  sound = FlxG::sound.load(*file);
  sound->play();
}

void DialogueBox::runMusicCommand(const DialogueLine& line) {
  // Not a number: the volume stays as it is.
  const double volume = leadingNumber(line.text);
  const bool hasVolume = !std::isnan(volume);
  auto& music = FlxG::sound.music;
  // Handled ahead of the null check because it needs no current music. The old volume is read
  // before playMusic replaces the track, and with no track to read from it is 1.
  if (line.command == DialogueCommand::PlayMusic) {
    const auto file = DialogueMedia::music(line.argument);
    if (!file) return;
    const double keep = music ? music->getVolume() : 1;
    FlxG::sound.playMusic(*file, hasVolume ? volume : keep);
    return;
  }
  if (!music) {
    trace("The dialogue's music command \"", line.argument,
          "\" finds no current music; the command is skipped.");
    return;
  }
  switch (line.command) {
    case DialogueCommand::MusicFadeIn:
      // With "0.6" as its text the music climbs from 0 to 0.6 in 1.5 seconds. Without a number
      // there is no target, so music that is not playing is just started and playing music is left
      // alone.
      if (hasVolume)
        music->fadeIn(kMusicFadeSeconds, 0, volume);
      else if (!music->getPlaying())
        music->play();
      break;
    case DialogueCommand::MusicFadeOut:
      music->fadeOut(kMusicFadeSeconds, 0);
      break;
    default:
      music->stop();
      break;
  }
}

// Runs the effects in the order they were queued; a name that matches nothing is passed over. The
// portrait effects apply to every portrait of portraitArray, not just the speaker's.
void DialogueBox::runEffectsQue() {
  const size_t count = effectQue.size();
  for (size_t i = 0; i < count; ++i) {
    const std::string& name = effectQue[i];
    const std::string param = i < effectParamQue.size() ? effectParamQue[i] : "";
    if (name == "fadeOut")
      effectFadeOut(effectSeconds(param));
    else if (name == "fadeIn")
      effectFadeIn(effectSeconds(param));
    else if (name == "exitStageLeft")
      effectExitStageLeft(effectSeconds(param));
    else if (name == "exitStageRight")
      effectExitStageRight(effectSeconds(param));
    else if (name == "enterStageLeft")
      effectEnterStageLeft(effectSeconds(param));
    else if (name == "enterStageRight")
      effectEnterStageRight(effectSeconds(param));
    else if (name == "rightSide")
      effectFlipRight();
    else if (name == "flip")
      effectFlipDirection();
    else if (name == "toLeft")
      effectToLeft();
    else if (name == "toRight")
      effectToRight();
  }
  // Both lists restart with one empty entry, which matches no effect. They keep equal lengths, so
  // the next queued effect and its parameter both land at index 1.
  effectQue = {""};
  effectParamQue = {""};
}

// Replaces the typing sound for this and later lines until the next call. The NoChar command
// passes volume 0, which makes the typing silent.
void DialogueBox::changeSound(const std::string& name, double volume) {
  swagDialogue->sounds = {FlxG::sound.load(Paths::sound(name, "dialogue"), volume)};
}

// portraitNOCHAR is left out, so hiding and effects never touch it. Portraits that were not built
// are dropped, so callers may dereference every entry.
std::vector<std::shared_ptr<Portrait>> DialogueBox::portraitArray() const {
  std::vector<std::shared_ptr<Portrait>> portraits;
  for (const auto& p :
       {portraitBF, portraitGF, portraitDAD, portraitEERIE, portraitMOM, portraitMONSTER,
        portraitSOOTY, portraitBLAZE, portraitMOMCHRISTMAS, portraitDADCHRISTMAS})
    if (p) portraits.push_back(p);
  return portraits;
}

std::shared_ptr<Portrait> DialogueBox::speakerPortrait(const std::string& word) const {
  if (word == "bf") return portraitBF;
  if (word == "gf") return portraitGF;
  if (word == "dad") return portraitDAD;
  if (word == "dadchristmas") return portraitDADCHRISTMAS;
  if (word == "eerie") return portraitEERIE;
  if (word == "sooty") return portraitSOOTY;
  if (word == "monster") return portraitMONSTER;
  if (word == "blaze") return portraitBLAZE;
  if (word == "mom") return portraitMOM;
  if (word == "momchristmas") return portraitMOMCHRISTMAS;
  return nullptr;
}

void DialogueBox::forEachPortrait(const std::function<void(Portrait&)>& fn) const {
  for (const auto& portrait : portraitArray()) fn(*portrait);
}

void DialogueBox::hideAll() {
  forEachPortrait([](Portrait& p) { p.hide(); });
}

void DialogueBox::effectFadeOut(double time) {
  forEachPortrait([time](Portrait& p) { p.effectFadeOut(time); });
}

void DialogueBox::effectFadeIn(double time) {
  forEachPortrait([time](Portrait& p) { p.effectFadeIn(time); });
}

void DialogueBox::effectExitStageLeft(double time) {
  forEachPortrait([time](Portrait& p) { p.effectExitStageLeft(time); });
}

void DialogueBox::effectExitStageRight(double time) {
  forEachPortrait([time](Portrait& p) { p.effectExitStageRight(time); });
}

void DialogueBox::effectEnterStageLeft(double time) {
  forEachPortrait([time](Portrait& p) { p.effectEnterStageLeft(time); });
}

void DialogueBox::effectEnterStageRight(double time) {
  forEachPortrait([time](Portrait& p) { p.effectEnterStageRight(time); });
}

// Turns only the box; toRight does the same and moves the portraits as well, while toLeft leaves
// the box on the side startDialogue gave it.
void DialogueBox::effectFlipRight() {
  box->flipX = false;
}

void DialogueBox::effectFlipDirection() {
  forEachPortrait([](Portrait& p) { p.effectFlipDirection(); });
}

void DialogueBox::effectToLeft() {
  forEachPortrait([](Portrait& p) { p.effectToLeft(1); });
}

void DialogueBox::effectToRight() {
  forEachPortrait([](Portrait& p) { p.effectToRight(1); });
  box->flipX = false;
}
