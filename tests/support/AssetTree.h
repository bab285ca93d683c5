#pragma once
// A small asset tree in a temporary folder, laid out like the built one:
// files under assets/<library>/ belong to that library, every other file
// under assets/ to "default", and install() writes manifest/<name>.json for
// each library, makes the folder the asset root and loads the libraries.
//
//   AssetTree tree;
//   tree.file("assets/shared/images/x.png").file("assets/data/a.txt", "text");
//   tree.install({"shared", "default"});
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "assets/AssetType.h"

namespace testing_support {

class AssetTree {
 public:
  AssetTree();
  ~AssetTree();
  AssetTree(const AssetTree&) = delete;
  AssetTree& operator=(const AssetTree&) = delete;

  const std::filesystem::path& root() const { return dir_.path(); }

  // Writes a file (relative to the root). The kind follows the extension
  // as in the built tree unless one is given.
  AssetTree& file(const std::string& relativePath, const std::string& content = "x",
                  std::optional<AssetType> type = std::nullopt);
  // A w x h PNG of one colour (0xAARRGGBB).
  AssetTree& png(const std::string& relativePath, int width = 4, int height = 4,
                 std::uint32_t argb = 0xFFFFFFFF);
  // A real Ogg Vorbis file of silence, `seconds` long.
  AssetTree& ogg(const std::string& relativePath, double seconds = 0.05);
  // Lists every file under assets/ that was written by other means (kinds
  // by extension), so that the manifests name it too.
  AssetTree& adoptFiles();
  // Writes manifests for these libraries, makes the tree the asset root,
  // registers the manifest paths and loads the libraries.
  void install(const std::vector<std::string>& libraries);
  // Writes the manifests and registers their paths without loading.
  void writeManifests(const std::vector<std::string>& libraries);

  // The kind the built tree gives a file.
  static AssetType typeFor(const std::string& library, const std::string& relativePath);
  // The library the built tree puts a file in.
  static std::string libraryOf(const std::string& relativePath);

 private:
  struct Entry {
    std::string path;
    AssetType type;
  };

  TempDir dir_{"vexa-assets"};
  std::vector<Entry> entries_;
};

}  // namespace testing_support
