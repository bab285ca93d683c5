#include "core/Inventory.h"

#include "content/Modules.h"

namespace assetgen {

const std::vector<std::string>& libraryNames() {
  static const std::vector<std::string> names = {"songs", "shared",   "tutorial", "week1",
                                                 "week2", "week3",    "week4",    "week5",
                                                 "week6", "dialogue", "default"};
  return names;
}

const std::vector<AssetSpec>& inventory() {
  static const std::vector<AssetSpec> all = [] {
    std::vector<AssetSpec> v;
    addFontAssets(v);
    addTextAssets(v);
    addSongAudioAssets(v);
    addSoundEffectAssets(v);
    addMusicAssets(v);
    addVideoAssets(v);
    addCharacterAssets(v);
    addIconAssets(v);
    addHudAssets(v);
    addAlphabetAssets(v);
    addMenuAssets(v);
    addStageAssets(v);
    addDialogueAssets(v);
    return v;
  }();
  return all;
}

}  // namespace assetgen
