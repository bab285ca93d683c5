#pragma once
// The generated tree as the game sees it: the library manifests read back,
// and lookups by asset id and kind with the rules of the asset system
// ("lib:assets/lib/..." for a library, "assets/..." for the default one;
// SOUND and MUSIC answer for each other, TEXT for BINARY).
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

struct TreeEntry {
  std::string library, path, type;
  uint64_t size = 0;
};

class AssetTree {
 public:
  // Reads manifest/<library>.json for every library under gameRoot.
  static AssetTree load(const std::filesystem::path& gameRoot);

  const std::filesystem::path& root() const { return root_; }
  // The entry of an id as the game's asset paths write it.
  std::optional<TreeEntry> find(const std::string& id) const;
  // Whether the id exists with a type the kind accepts ("IMAGE", "SOUND", ...).
  bool exists(const std::string& id, const std::string& kind) const;
  const std::vector<TreeEntry>& entries() const { return entries_; }
  // Problems met while reading the manifests.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::filesystem::path root_;
  std::vector<TreeEntry> entries_;
  std::map<std::string, size_t> byKey_;  // library + "|" + id
  std::vector<std::string> problems_;
};

bool kindAccepts(const std::string& wanted, const std::string& actual);

// The frame names of an atlas description: Sparrow XML or packer text.
std::vector<std::string> atlasFrameNames(const std::filesystem::path& description);
// Whether frames prefix + 0 .. prefix + (count - 1) all exist (numbers read
// as the animation system does: leading zeros allowed).
bool hasNumberedFrames(const std::vector<std::string>& names, const std::string& prefix, int count);
bool hasPrefix(const std::vector<std::string>& names, const std::string& prefix);

}  // namespace assetgen
