#pragma once
// Builds the asset tree: runs every producer of the inventory on a pool of
// threads, copies the committed text content, and writes the manifests from
// the files it put into the tree. A file is rewritten only when its bytes
// change, so a regeneration leaves untouched files alone.
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

struct GeneratorOptions {
  std::filesystem::path sourceAssets;  // the repository's assets/ folder
  std::filesystem::path outputRoot;    // the game folder: gets assets/ and manifest/
  unsigned jobs = 0;                   // worker threads, 0 = one per core
  std::string only;  // when set, only assets whose path contains it (no manifests)
  bool quiet = false;
  bool timings = false;  // print the slowest assets
};

struct GeneratorReport {
  size_t produced = 0, copied = 0, rewritten = 0;
  double seconds = 0;
  std::vector<std::string> errors;
};

GeneratorReport generateTree(const GeneratorOptions& options);

// Writes bytes to path unless the file already holds exactly these bytes;
// returns whether it wrote. Writes go through a temporary file and a rename.
bool writeIfChanged(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace assetgen
