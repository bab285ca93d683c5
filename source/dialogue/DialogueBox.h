#pragma once
// The overlay that plays one dialogue script: a tinted backdrop, an
// optional background picture, the speakers' portraits, a speech box whose
// art depends on the song, the typed line and the skip hint. The box opens
// with its opening animation, shows the lines one by one (DialogueLine
// says what each does) and fades everything out on the last line or on
// SPACE, then calls finishThing.
//
// Keys: any key that went down this frame advances, player 1's ACCEPT too
// (a gamepad player gets through), except the volume keys and the owner's
// `ignoredKeys`. SPACE and player 1's BACK skip. Advancing is locked for
// 0.5 s from construction and for 0.15 s after each accepted press.
//
// The pixel songs ("idol", "lilies", "brambles") have no portraits; every
// portrait operation leaves the missing ones out.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogue/DialogueLine.h"
#include "display/FlxSpriteGroup.h"

class FlxSound;
class FlxText;
class FlxTypeText;
class Portrait;

class DialogueBox : public FlxSpriteGroup {
 public:
  // The leading flag is not used. The box works through `dialogueList`
  // itself; `song` (the chart's title, any case) picks the box's art.
  DialogueBox(bool talkingRight, std::vector<std::string> dialogueList, const std::string& song);

  std::shared_ptr<FlxSprite> box;
  std::shared_ptr<FlxSprite> bgFade;
  std::shared_ptr<FlxSprite> cutsceneImage;
  // "brambles" only.
  std::shared_ptr<FlxSprite> wraithFace;
  std::shared_ptr<FlxText> skipText;
  std::shared_ptr<FlxTypeText> swagDialogue;
  // The last sound a "sound" command started.
  std::shared_ptr<FlxSound> sound;

  // The lines still to come; the first is the current one.
  std::vector<std::string> dialogueList;
  // Word and argument of the line parsed last.
  std::string curCharacter;
  std::string curAnim;
  // Effects queued for the next shown line, names and parameters.
  std::vector<std::string> effectQue{""};
  std::vector<std::string> effectParamQue{""};

  // None for the pixel songs.
  std::shared_ptr<Portrait> portraitBF, portraitGF, portraitDAD, portraitDADCHRISTMAS,
      portraitEERIE, portraitSOOTY, portraitMONSTER, portraitBLAZE, portraitMOM,
      portraitMOMCHRISTMAS, portraitNOCHAR;

  // Called once, when the end sequence is over.
  std::function<void()> finishThing;
  // Keys the owner keeps for itself: they never advance the dialogue.
  std::vector<int> ignoredKeys;

  bool canAdvance = false;
  bool dialogueOpened = false;
  bool dialogueStarted = false;
  bool isEnding = false;

  void update(double elapsed) override;

  // Hides the portraits, fades everything and the music out over 1.2 s,
  // then calls finishThing, kills the box and stops the music.
  void endDialogue();
  // Shows the current line, running the commands before it at once.
  void startDialogue();
  // Drops empty lines at the front, parses the first one and leaves its
  // text in its place.
  DialogueLine cleanDialog();
  void runEffectsQue();
  // The typing sound becomes `sound` of the dialogue library at `volume`.
  void changeSound(const std::string& sound, double volume);
  void hideAll();
  // The ten speaker portraits (not portraitNOCHAR) that exist.
  std::vector<std::shared_ptr<Portrait>> portraitArray() const;

  void effectFadeOut(double time = 1);
  void effectFadeIn(double time = 1);
  void effectExitStageLeft(double time = 1);
  void effectExitStageRight(double time = 1);
  void effectEnterStageLeft(double time = 1);
  void effectEnterStageRight(double time = 1);
  // The speech box is drawn unmirrored until the next shown line.
  void effectFlipRight();
  void effectFlipDirection();
  void effectToLeft();
  void effectToRight();

 private:
  void buildBox(const std::string& song);
  void buildPortraits();
  void buildTexts();
  // Runs the line's command; false when the line is to be shown.
  bool runCommand(const DialogueLine& line);
  void runMusicCommand(const DialogueLine& line);
  void showBackground(const std::string& name);
  void playCommandSound(const std::string& name);
  std::shared_ptr<Portrait> speakerPortrait(const std::string& word) const;
  void forEachPortrait(const std::function<void(Portrait&)>& fn) const;
  bool skipPressed() const;
  bool advancePressed() const;
  // Runs `fn` after `seconds` unless the box is gone by then.
  void after(double seconds, std::function<void()> fn);

  // Timers started in the constructor cannot hold a weak pointer to the
  // box yet; they hold one to this instead.
  std::shared_ptr<char> life_ = std::make_shared<char>();
};
