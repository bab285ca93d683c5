#pragma once
// A night city in layers: sky, skyline, the lit windows of that skyline
// (in two alternating sets) and a rooftop in front. The menus, the metro
// stage and the ending video all stand in it.
#include <cstdint>

#include "paint/Image.h"

namespace assetgen {

struct CityStyle {
  uint32_t seed = 7;
  Color skyTop = Color::hex(0x0B1030), skyHorizon = Color::hex(0x6A3A8C),
        glow = Color::hex(0xFF8A5C);
  Color building = Color::hex(0x1A1838), buildingFar = Color::hex(0x2E2A5A);
  Color window = Color::hex(0xFFD27A);
  float horizon = 0.7f;   // of the height
  float density = 0.55f;  // share of windows that are lit
  bool stars = true, moon = true;
  float snow = 0;  // 0..1 snow caps on the roofs
};

// The town of week 2: a green-lit night with few windows lit.
CityStyle spookyCity(uint32_t seed);

Image citySky(int w, int h, const CityStyle& s);
// The skyline alone (transparent above it).
Image citySkyline(int w, int h, const CityStyle& s);
// Only the lit windows of the skyline; `set` 0 or 1 picks every other one.
Image cityLights(int w, int h, const CityStyle& s, int set);
// A rooftop ledge across the bottom, transparent above; the same in every style.
Image cityRooftop(int w, int h);
// All of it in one picture.
Image cityScene(int w, int h, const CityStyle& s);

}  // namespace assetgen
