/*
 * Computes the largest area with the game's aspect ratio that fits the window.
 */
#include "app/ScaleMode.h"

#include <cmath>

ScaleModeResult ratioScaleMode(int windowW, int windowH, int gameW, int gameH, double initialZoom) {
  ScaleModeResult r;
  // Sizes not above zero return the defaults, scale 1 and a covered area of 0 x 0, and avoid
  // dividing by zero.
  if (windowW <= 0 || windowH <= 0 || gameW <= 0 || gameH <= 0 || initialZoom <= 0) return r;
  double ratio = static_cast<double>(gameW) / gameH;
  // A 1000 x 1000 window with a 1280 x 720 game is too narrow: width 1000, height floor(562.5) =
  // 562, offsetY ceil(438 / 2) = 219.
  if (static_cast<double>(windowW) / windowH < ratio) {
    r.gameWidth = windowW;
    r.gameHeight = static_cast<int>(std::floor(windowW / ratio));
  } else {
    r.gameHeight = windowH;
    r.gameWidth = static_cast<int>(std::floor(windowH * ratio));
  }
  r.scaleX = r.gameWidth / (gameW * initialZoom);
  r.scaleY = r.gameHeight / (gameH * initialZoom);
  r.offsetX = std::ceil((windowW - r.gameWidth) / 2.0);
  r.offsetY = std::ceil((windowH - r.gameHeight) / 2.0);
  return r;
}
