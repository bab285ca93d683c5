/*
 * Builds a temporary asset folder and makes the global Assets use it. The file methods write to
 * disk and record an entry with path and kind; writeManifests later sorts those entries into one
 * manifest per library, and install then loads them. Files must therefore be added before the
 * manifests are written.
 */
#include "AssetTree.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "PngFile.h"
#include "SoundTestKit.h"
#include "assets/Assets.h"
#include "shell/AssetLayout.h"

namespace fs = std::filesystem;

namespace testing_support {

AssetTree::AssetTree() = default;

// Assets is shared by the whole process, so its contents and root are reset before the next test.
// This body runs before the members are destroyed, so the folder still exists at this point.
AssetTree::~AssetTree() {
  Assets::reset();
  Assets::setRoot(std::nullopt);
}

std::string AssetTree::libraryOf(const std::string& relativePath) {
  return AssetLayout::libraryOf(relativePath);
}

AssetType AssetTree::typeFor(const std::string& library, const std::string& path) {
  // A kind name that has no matching AssetType counts as binary.
  return assetTypeFromString(AssetLayout::typeOf(path, library)).value_or(AssetType::BINARY);
}

AssetTree& AssetTree::file(const std::string& relativePath, const std::string& content,
                           std::optional<AssetType> type) {
  fs::path target = root() / relativePath;
  fs::create_directories(target.parent_path());
  // The temporary stream closes at the end of this statement, so the content is on disk before the
  // method returns.
  std::ofstream(target, std::ios::binary) << content;
  entries_.push_back({relativePath, type.value_or(typeFor(libraryOf(relativePath), relativePath))});
  return *this;
}

AssetTree& AssetTree::png(const std::string& relativePath, int width, int height,
                          std::uint32_t argb) {
  writeSolidPng(root() / relativePath, width, height, argb);
  entries_.push_back({relativePath, AssetType::IMAGE});
  return *this;
}

AssetTree& AssetTree::ogg(const std::string& relativePath, double seconds) {
  soundkit::Clip clip;
  clip.channels = 2;
  // Stereo samples are interleaved. The cast comes before the doubling, which keeps the count
  // even: 0.05 s at a rate of 48000 gives 2400 frames and 4800 values.
  clip.samples.assign(static_cast<size_t>(seconds * clip.sampleRate) * 2, 0.0f);
  auto bytes = soundkit::encodeOgg(clip);
  return file(relativePath, std::string(bytes.begin(), bytes.end()));
}

AssetTree& AssetTree::adoptFiles() {
  // Files already listed are skipped, so they get no second entry and keep a kind that was given
  // by hand.
  std::set<std::string> known;
  for (const auto& e : entries_) known.insert(e.path);
  std::vector<std::string> found;
  // Throws when the tree has no assets folder yet.
  for (const auto& f : fs::recursive_directory_iterator(root() / "assets"))
    if (f.is_regular_file()) found.push_back(f.path().lexically_relative(root()).generic_string());
  // Directory order is unspecified; sorting makes the manifests the same on each run.
  std::sort(found.begin(), found.end());
  for (const auto& path : found)
    if (!known.count(path)) entries_.push_back({path, typeFor(libraryOf(path), path)});
  return *this;
}

void AssetTree::writeManifests(const std::vector<std::string>& libraries) {
  Assets::setRoot(root());
  for (const auto& name : libraries) {
    nlohmann::json manifest = {{"name", name},
                               {"rootPath", name == "default" ? "assets/" : "assets/" + name + "/"},
                               {"assets", nlohmann::json::array()}};
    for (const auto& e : entries_) {
      // An entry whose library is not among the requested ones ends up in no manifest.
      if (libraryOf(e.path) != name) continue;
      manifest["assets"].push_back(
          {{"id", e.path}, {"path", e.path}, {"type", toString(e.type)}, {"size", 1}});
    }
    fs::create_directories(root() / "manifest");
    std::ofstream(root() / "manifest" / (name + ".json")) << manifest.dump();
    Assets::setLibraryPath(name, "manifest/" + name + ".json");
  }
}

void AssetTree::install(const std::vector<std::string>& libraries) {
  writeManifests(libraries);
  for (const auto& name : libraries) Assets::loadLibraryNow(name);
}

}  // namespace testing_support
