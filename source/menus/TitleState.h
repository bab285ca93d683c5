#pragma once
// The title screen: the menu music at 102 beats per minute, a beat-timed
// intro of credit and joke lines on black, then (at beat 17 or on a press)
// the city scene with the logo and the prompt under a white flash. A press
// after that confirms: sound, fade, and one second later the main menu.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "beat/MusicBeatState.h"
#include "core/FlxGroup.h"
#include "menus/Alphabet.h"

class TitleState : public MusicBeatState {
 public:
  using MusicBeatState::MusicBeatState;

  // Medals of the online service unlocked by the confirm.
  static constexpr int TITLE_MEDAL = 60960;
  static constexpr int WEEKDAY_MEDAL = 61034;
  // Local weekday (Sunday 0) that also unlocks WEEKDAY_MEDAL.
  static constexpr int MEDAL_WEEKDAY = 5;

  // The screen was built once in this run; later entries skip the intro.
  static bool initialized;
  static void resetStatics();

  std::shared_ptr<FlxSprite> blackScreen;
  // Drawn over the title scene during the intro: the black screen and texts.
  std::shared_ptr<FlxGroup> credGroup;
  // The intro texts shown now, in the order added (drawn through credGroup).
  std::shared_ptr<FlxTypedGroup<Alphabet>> textGroup;
  // The intro pair chosen for this entry.
  std::vector<std::string> curWacky;
  std::shared_ptr<FlxSprite> logoBl;
  std::shared_ptr<FlxSprite> titleText;
  std::shared_ptr<FlxSprite> bg;
  std::shared_ptr<FlxSprite> city;
  std::shared_ptr<FlxSprite> wall;
  std::shared_ptr<FlxSprite> light0;
  std::shared_ptr<FlxSprite> light1;
  bool transitioning = false;
  bool skippedIntro = false;

  // Decodes the menu music into the sound cache and the scene's pictures and
  // the prompt's and intro texts' atlases into the graphics cache, so that
  // the intro does not stop to read them. Safe off the main thread; returns
  // the graphics for the caller to keep.
  static std::vector<FlxGraphicPtr> preload();

  void create() override;
  // The lines of the intro text file, each cut at "--"; none when the file
  // cannot be read (the reason is logged).
  std::vector<std::vector<std::string>> getIntroTextShit();
  void startIntro();
  void createCoolText(const std::vector<std::string>& textArray);
  // A missing text still takes a row.
  void addMoreText(const std::optional<std::string>& text);
  void deleteCoolText();
  void skipIntro();
  void beatHit() override;
  void update(double elapsed) override;

 private:
  // The intro's art, asked for as the screen is made: what an earlier screen
  // switch gave back is read again then, behind the transition, not in the
  // middle of the intro.
  std::vector<FlxGraphicPtr> introArt_;
  void addTextRow(const std::string& text, int row);
  std::shared_ptr<FlxSprite> addLayer(const std::string& image, double scale);
  void confirm();
};
