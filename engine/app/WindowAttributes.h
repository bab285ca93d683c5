/*
 * Plain settings that are read when a window is created; changing them afterwards does not alter
 * that window.
 */
#pragma once
// The attributes a window and its rendering context are created with.
#include <optional>
#include <string>

struct ContextAttributes {
  // Samples per pixel; 0 requests no multisampling.
  int antialiasing = 0;
  unsigned int background = 0x000000;
  int colorDepth = 32;
  bool depth = true;
  bool hardware = true;
  bool stencil = true;
  std::optional<std::string> type;
  bool vsync = false;
};

struct WindowAttributes {
  bool allowHighDPI = false;
  bool alwaysOnTop = false;
  bool borderless = false;
  // Unset keeps the stage's current cap; 0 removes the cap.
  std::optional<int> frameRate;
  bool fullscreen = false;
  int height = 720;
  bool hidden = false;
  bool maximized = false;
  bool minimized = false;
  bool resizable = true;
  std::string title;
  int width = 1280;
  // An unset coordinate centres the SDL window on that axis.
  std::optional<int> x;
  std::optional<int> y;
  ContextAttributes context;
};
