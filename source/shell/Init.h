#pragma once
// The first screen: a still image and a status line while one worker does
// the start-up work (replay folder, save slot and its defaults, chat
// presence, player 1's controls, high scores, engine switches, the
// free-play list, three cached sounds, the title's music and art) and then asks for
// the title screen.
//
// Only the main thread touches game objects: the worker posts the settings
// step, each status text and the final switch to it, in that order, and
// keeps the slow, thread-safe work (charts, sound decoding) for itself.
// Every step is guarded: a song whose chart fails is logged and left out,
// any other failure is logged and shown, and the switch always comes.
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/FlxUIState.h"

class FlxSprite;
class FlxText;

class Init : public FlxUIState {
 public:
  // One row of the free-play list: its songs, the week number they are
  // listed under, their characters, and the week that must be unlocked
  // (none: always listed).
  struct FreeplayRow {
    std::vector<std::string> songs;
    int week;
    std::vector<std::string> characters;
    int unlockedBy;
  };
  static const std::vector<FreeplayRow> freeplayRows;
  static const std::vector<std::string> missSounds;
  static const std::vector<std::string> statusTexts;

  explicit Init(std::shared_ptr<TransitionData> transIn = nullptr,
                std::shared_ptr<TransitionData> transOut = nullptr);
  ~Init() override;

  std::shared_ptr<FlxSprite> loadingImage;
  bool calledDone = false;
  static std::shared_ptr<FlxText> loadTxt;
  static void resetStatics();

  void create() override;
  void destroy() override;

  // The worker's body.
  void cache();
  // Creates the replay folder and posts the settings step.
  void initSettings();
  // Posts the switch to a new title screen.
  void end();

  // The settings step itself (main thread): save slot, chat presence, exit
  // listener (ends chat presence and the online core), controls, save
  // defaults, high scores, engine switches.
  static void applySettings();

 protected:
  // Shows a status text (main thread).
  virtual void showStatus(const std::string& text);

 private:
  // Posts a status text to the main thread.
  void setStatus(const std::string& text);
  // What the worker's posts hold on to: gone once the screen is.
  std::weak_ptr<Init> self_;
  std::thread worker_;
};
