#pragma once
// What every character id is built from: its atlas, its animations in the
// order they are added, the draw offset of each animation, its health-bar
// colour, its facing and the pixel-art steps. Character reads one entry.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CharacterAnimation {
  std::string name;
  // Atlas frame-name prefix.
  std::string prefix;
  // Frame numbers under the prefix, in play order; empty: every frame of
  // the prefix.
  std::vector<int> indices;
  double frameRate = 24;
  bool looped = false;
};

struct CharacterOffset {
  std::string name;
  double x = 0;
  double y = 0;
};

enum class CharacterAtlas { Sparrow, Packer };

struct CharacterEntry {
  std::string id = {};
  std::string atlasKey = {};
  CharacterAtlas atlas = CharacterAtlas::Sparrow;
  std::vector<CharacterAnimation> animations = {};
  std::vector<CharacterOffset> offsets = {};
  // Absent: the character keeps the default colour.
  std::optional<std::uint32_t> healthbarColor = std::nullopt;
  bool flipX = false;
  // Started once the offsets are stored.
  std::string firstAnimation = {};
  // Pixel art: scaled by this factor and drawn without smoothing; 0 for none.
  double pixelScale = 0;
  // Scale from the first frame before the first animation starts (it
  // changes the frame size the scale is taken from).
  bool scaleBeforeFirstAnimation = false;
  // Taken off the hit box (not the image) after scaling.
  double hitboxShrink = 0;
  // Steps a sing animation is held before an opponent falls back to its dance.
  double singSteps = 4;
};

// The entry of an id (exact, case-sensitive), or null for an unknown id.
const CharacterEntry* findCharacterEntry(std::string_view id);
// Every entry, in table order.
const std::vector<CharacterEntry>& characterTable();
