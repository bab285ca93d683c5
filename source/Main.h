#pragma once
// The program's root display object, the display root's first child. This
// holds its frame-rate interface: the cap is the stage's frame rate, the
// colour is that of the frame-rate counter.
#include <cstdint>
#include <memory>

#include "app/DisplayObject.h"

class Main : public DisplayObject {
 public:
  // The display root's first child when it is a Main, otherwise none.
  static std::shared_ptr<Main> current();

  void setFPSCap(double cap);
  double getFPSCap() const;
  // The measured frames per second of the counter.
  double getFPS() const;
  virtual void changeFPSColor(std::uint32_t color);

 private:
  Stage* targetStage() const;
};
