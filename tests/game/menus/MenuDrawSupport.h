#pragma once
// Drawing the menus from the built asset tree through the real GL renderer:
// the libraries loaded, the save slot holding the menu defaults and player
// 1's controls set up; frames written as PNG files under
// <build>/screenshots/ for a person to look at.
#include <cstdint>
#include <string>
#include <vector>

#include "GLScene.h"

namespace menu_draw {

using Pixels = std::vector<std::uint32_t>;

struct OnBuiltAssets {
  OnBuiltAssets();
  ~OnBuiltAssets();
};

void save(const Pixels& px, int w, int h, const std::string& name);

// Share of the pixels in a box that are not black.
double litShare(const Pixels& px, int w, int x0, int y0, int x1, int y1);

// Frames of 1/60 s until `done` holds (at most `frames`).
template <typename Done>
void run(testing_support::GLScene& scene, Done done, int frames) {
  int w = 0, h = 0;
  for (int i = 0; i < frames && !done(); ++i) scene.frame(w, h);
}

}  // namespace menu_draw
