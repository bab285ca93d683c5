#pragma once
// The program's root display object, the display root's first child. This
// holds its frame-rate interface: the cap is the stage's frame rate, the
// measured rate and the colour are those of the frame-rate counter.
#include <cstdint>
#include <memory>

#include "app/DisplayObject.h"
#include "display/FPS.h"

class Main : public DisplayObject {
 public:
  // The display root's first child when it is a Main, otherwise none.
  static std::shared_ptr<Main> current();

  // The frame-rate counter, once the game is set up.
  std::shared_ptr<FPS> fpsCounter;

  void setFPSCap(double cap);
  double getFPSCap() const;
  // The counter's measured frames per second (0 without a counter).
  double getFPS() const;
  void changeFPSColor(std::uint32_t color);

 private:
  Stage* targetStage() const;
};
