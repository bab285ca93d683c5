#pragma once
// Finds the asset ids the game's own code names and checks them against the
// generated tree: every `Paths::image("key")`, `Paths::sound("key", "lib")`,
// `Paths::getSparrowAtlas(...)` and the like with literal arguments, and the
// animation prefixes a file asks of the atlases it loads.
#include <filesystem>
#include <string>
#include <vector>

#include "check/AssetTree.h"

namespace assetgen {

struct AssetReference {
  std::string file;  // where it was found
  int line = 0;
  std::string function;  // image, sound, music, txt, json, xml, lua, lyric, video, font,
                         // getSparrowAtlas, getPackerAtlas
  std::string key;
  std::string library;  // empty when none is given
};

struct PrefixReference {
  std::string file;
  int line = 0;
  std::string prefix;
};

std::vector<AssetReference> findAssetReferences(const std::string& fileName,
                                                const std::string& text);
std::vector<PrefixReference> findPrefixReferences(const std::string& fileName,
                                                  const std::string& text);

// The id the game's asset paths build for a reference: with a library, that
// library's id; without one, the first of the week-free searches that holds
// it ("shared", then the default library), else the default library's id.
std::string resolveReference(const AssetTree& tree, const AssetReference& ref,
                             std::string* kind = nullptr);

// Every problem of the sources under `dir`: references that do not resolve
// with the right kind, atlases without their description, and prefixes that
// no atlas loaded in the same file holds. A missing folder, or one without
// sources, is a problem of its own.
std::vector<std::string> checkSourceReferences(const AssetTree& tree,
                                               const std::filesystem::path& dir);
std::vector<std::string> checkSourceText(const AssetTree& tree, const std::string& fileName,
                                         const std::string& text);

}  // namespace assetgen
