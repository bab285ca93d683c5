/*
 * Points the global asset, save and control state at the built game for the lifetime of an
 * OnBuiltAssets object, and offers helpers that store a drawn frame or measure how much of it is
 * lit.
 */
#include "MenuDrawSupport.h"

#include <filesystem>

#include "PngFile.h"
#include "TestPaths.h"
#include "assets/Assets.h"
#include "beat/Conductor.h"
#include "controls/PlayerSettings.h"
#include "core/FlxG.h"

namespace menu_draw {

namespace fs = std::filesystem;
using testing_support::rgb;

OnBuiltAssets::OnBuiltAssets() {
  Assets::reset();
  Assets::setRoot(testing_support::builtGameRoot());
  // Each manifest file is registered under its stem, so songs.json becomes the library "songs".
  // This has to come before the loads below, which go by those names.
  for (const auto& entry : fs::directory_iterator(testing_support::builtGameRoot() / "manifest")) {
    std::string name = entry.path().stem().string();
    Assets::setLibraryPath(name, "manifest/" + name + ".json");
  }
  for (const char* name : {"default", "shared", "songs"}) Assets::loadLibraryNow(name);
  FlxG::save.data = {{"flashing", true}, {"fpsCap", 120}};
  PlayerSettings::reset();
  PlayerSettings::init();
  Conductor::songPosition = 0;
}

OnBuiltAssets::~OnBuiltAssets() {
  PlayerSettings::reset();
  Assets::reset();
  Assets::setRoot(std::nullopt);
}

// Alpha is forced to full, so the picture shows the colours whatever alpha the frame holds.
void save(const Pixels& px, int w, int h, const std::string& name) {
  testing_support::writePng(
      testing_support::builtGameRoot().parent_path() / "screenshots" / name, w, h,
      [&](int x, int y) { return px[static_cast<size_t>(y) * w + x] | 0xFF000000u; });
}

// The right and bottom edges are excluded, and the box must hold at least one pixel because the
// count is the divisor.
double litShare(const Pixels& px, int w, int x0, int y0, int x1, int y1) {
  int lit = 0, all = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++all)
      if (rgb(px, w, x, y) != 0) ++lit;
  return static_cast<double>(lit) / all;
}

}  // namespace menu_draw
