/*
 * Builds the asset table once, on the first call, by letting the content modules append to one
 * vector in turn; later calls return that same table. Library names come straight from
 * AssetLayout.
 */
#include "core/Inventory.h"

#include "content/Modules.h"
#include "shell/AssetLayout.h"

namespace assetgen {

const std::vector<std::string>& libraryNames() {
  return AssetLayout::libraries();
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
