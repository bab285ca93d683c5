/*
 * Declares one function per content module, all with the same signature, so a caller can pass a
 * single vector through them in turn and gather the whole inventory there. A new module needs its
 * declaration here and a call beside the others.
 */
#pragma once
// Each content module adds its assets to the inventory.
#include <vector>

#include "core/Asset.h"

namespace assetgen {

void addFontAssets(std::vector<AssetSpec>& out);
void addTextAssets(std::vector<AssetSpec>& out);
void addSongAudioAssets(std::vector<AssetSpec>& out);
void addSoundEffectAssets(std::vector<AssetSpec>& out);
void addMusicAssets(std::vector<AssetSpec>& out);
void addVideoAssets(std::vector<AssetSpec>& out);
void addCharacterAssets(std::vector<AssetSpec>& out);
void addIconAssets(std::vector<AssetSpec>& out);
void addHudAssets(std::vector<AssetSpec>& out);
void addAlphabetAssets(std::vector<AssetSpec>& out);
void addMenuAssets(std::vector<AssetSpec>& out);
void addStageAssets(std::vector<AssetSpec>& out);
void addDialogueAssets(std::vector<AssetSpec>& out);

}  // namespace assetgen
