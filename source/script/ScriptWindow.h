#pragma once
// The game's window as song scripts move and size it. A script may move
// and resize it during the song, but it keeps at least kMinWidth x
// kMinHeight, at most its display's size, and stays on that display. The
// place and size from before the first change come back with restore(),
// which the runtime calls whenever it ends (song end, restart, exit).
// Without a window the getters read 0 and the changes do nothing.
#include <optional>

#include "app/WindowBackend.h"

class ScriptWindow {
 public:
  static constexpr int kMinWidth = 320;
  static constexpr int kMinHeight = 180;

  static int x();
  static int y();
  static int width();
  static int height();
  // The current mode of the window's display.
  static int screenWidth();
  static int screenHeight();

  static void move(int x, int y);
  static void resize(int width, int height);
  // Puts back what the window was before the script first changed it.
  static void restore();
  static void resetStatics();

 private:
  struct Geometry {
    int x, y, width, height;
  };
  static WindowBackend* window();
  // The window's property, 0 without a window.
  static int read(int (WindowBackend::*property)() const);
  static void remember(const WindowBackend& window);
  // The place that keeps a window of that size on its display.
  static void place(WindowBackend& window, int x, int y);
  static std::optional<Geometry> before_;
};
