#pragma once
// The program's root display object, the display root's first child: it
// creates the game object (first screen Init) and the frame-rate counter on
// top of it, and holds the frame-rate interface the rest of the game uses
// (the cap is the stage's frame rate, the measured rate and the colour are
// those of the counter).
#include <cstdint>
#include <memory>

#include "app/DisplayObject.h"
#include "core/FlxGame.h"
#include "display/FPS.h"

class Main : public DisplayObject {
 public:
  // Whether watermarks are wanted (the save key "watermark").
  static bool watermarks;
  static void resetStatics();

  // The zoom and game area for a stage: the zoom of the tighter axis, the
  // game area widened along the other one to fill the stage.
  struct GameArea {
    double zoom;
    int width;
    int height;
  };
  static GameArea fitToStage(int stageWidth, int stageHeight, int gameWidth, int gameHeight);

  Main();

  int gameWidth = 1280;
  int gameHeight = 720;
  FlxGame::StateFactory initialState;
  // -1: taken from the stage size.
  double zoom = -1;
  int framerate = 120;
  bool skipSplash = true;
  bool startFullscreen = false;
  std::shared_ptr<FlxGame> game;
  std::shared_ptr<FPS> fpsCounter;

  // Constructs a Main and puts it under the display root.
  static void main();
  // The display root's first child when it is a Main, otherwise none.
  static std::shared_ptr<Main> current();

  void onAddedToStage() override;
  void init();
  void setupGame();

  void setFPSCap(double cap);
  double getFPSCap() const;
  // The counter's measured frames per second (0 without a counter).
  double getFPS() const;
  void changeFPSColor(std::uint32_t color);

 private:
  Stage* targetStage() const;
  bool initialized_ = false;
};
