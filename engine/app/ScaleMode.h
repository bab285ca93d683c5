#pragma once
// How the game area maps onto the window: the default letterbox keeps the
// game's aspect ratio, fills the tighter axis and centres the picture.
struct ScaleModeResult {
  double scaleX = 1;
  double scaleY = 1;
  double offsetX = 0;  // window pixels
  double offsetY = 0;
  int gameWidth = 0;  // window pixels covered by the game
  int gameHeight = 0;
};

// windowW x windowH window, gameW x gameH game pixels shown at initialZoom.
ScaleModeResult ratioScaleMode(int windowW, int windowH, int gameW, int gameH, double initialZoom);
