/*
 * Keeps one sprite with an animation per opponent id and switches between them. The constructor
 * loads the atlas and registers the animations; setCharacter() then looks the id up in `settings`,
 * shows or hides the sprite and mirrors it.
 */
#include "menus/MenuCharacter.h"

#include <array>

#include "base/Log.h"
#include "display/FlxAtlasFrames.h"
#include "shell/Paths.h"

const std::map<std::string, CharacterSetting> MenuCharacter::settings = {
    {"dad", CharacterSetting(-15, 130)},
    {"eerie", CharacterSetting(-60, 70)},
    {"blaze", CharacterSetting(20, -20, 1.0, true)},
    {"mom", CharacterSetting(-40, 40)},
    {"parents-christmas", CharacterSetting(70, 130)},
    {"idol", CharacterSetting(-40, -60)},
};

namespace {

struct Portrait {
  const char* id;
  const char* prefix;  // as the atlas names the frames ("week 4" is lower case)
};

// The ids must match the keys of `settings`: setCharacter() checks the id there but plays the
// animation registered under it here.
constexpr std::array<Portrait, 6> kPortraits = {{
    {"dad", "Week 1"},
    {"eerie", "Week 2"},
    {"blaze", "Week 3"},
    {"mom", "week 4"},
    {"parents-christmas", "week 5"},
    {"idol", "IDOL idle Black Lines"},
}};

constexpr double kPortraitFps = 24;

}  // namespace

MenuCharacter::MenuCharacter(int x_, int y_, double /*scale*/, bool flipped_)
    : FlxSprite(x_, y_), flipped(flipped_) {
  antialiasing = true;
  if (auto atlas = Paths::getSparrowAtlas("menuAssets/storyShit")) {
    setFrames(atlas);
    hasPortraits_ = true;
  }
  visible = hasPortraits_;
  for (const auto& portrait : kPortraits)
    animation.addByPrefix(portrait.id, portrait.prefix, kPortraitFps);
}

void MenuCharacter::setCharacter(const std::string& character) {
  auto setting = settings.find(character);
  if (character.empty() || setting == settings.end()) {
    if (!character.empty()) trace("no week-menu portrait for \"", character, "\"");
    visible = false;
    return;
  }
  visible = hasPortraits_;
  animation.play(character);
  // Two mirrorings cancel out: "blaze" is mirrored on a sprite whose `flipped` is false and not on
  // one where it is true.
  flipX = flipped != setting->second.flipped;
}
