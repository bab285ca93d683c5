#pragma once
// The key-binding overlay opened over the options screen. For now it only
// says that the screen is coming; like the finished overlay it holds the
// options screen's input while open and gives it back on closing.
#include <cstdint>

#include "core/FlxSubState.h"

class KeyBindMenu : public FlxSubState {
 public:
  explicit KeyBindMenu(std::uint32_t bgColor = 0x00000000) : FlxSubState(bgColor) {}

  void create() override;
  void update(double elapsed) override;

 private:
  void quit();

  // The actions read in the frame the overlay opens still hold the press
  // that opened it.
  bool justOpened_ = true;
};
