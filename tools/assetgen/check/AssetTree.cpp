/*
 * Reads the library manifests into one list of entries with a key map beside it, and answers
 * lookups from memory. A missing or malformed manifest is noted in problems_ and the load goes on,
 * so a failed lookup may have its cause there. The atlas functions do not use the tree: one reads
 * frame names from a description file, the others test such a list.
 */
#include "check/AssetTree.h"

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "core/Inventory.h"

namespace assetgen {

namespace fs = std::filesystem;

AssetTree AssetTree::load(const fs::path& gameRoot) {
  AssetTree t;
  t.root_ = gameRoot;
  for (const std::string& lib : libraryNames()) {
    fs::path m = gameRoot / "manifest" / (lib + ".json");
    std::ifstream in(m);
    if (!in) {
      t.problems_.push_back("missing manifest " + m.string());
      continue;
    }
    try {
      nlohmann::json j = nlohmann::json::parse(in);
      if (j.value("name", "") != lib) t.problems_.push_back(m.string() + ": wrong name");
      for (const auto& a : j.at("assets")) {
        TreeEntry e{lib, a.at("path").get<std::string>(), a.at("type").get<std::string>(),
                    a.at("size").get<uint64_t>()};
        std::string id = a.at("id").get<std::string>();
        // The index is taken before push_back, so it is that of the new entry. If an id occurs
        // twice in a library, both entries stay in the list and find gives the later one.
        t.byKey_[lib + "|" + id] = t.entries_.size();
        t.entries_.push_back(e);
      }
    } catch (const std::exception& e) {
      t.problems_.push_back(m.string() + ": " + e.what());
    }
  }
  return t;
}

std::optional<TreeEntry> AssetTree::find(const std::string& id) const {
  // An id without a colon, or with nothing before it, belongs to the default library: assets/a.png
  // and :assets/a.png both look up default|assets/a.png.
  std::string lib = "default", rest = id;
  auto colon = id.find(':');
  if (colon != std::string::npos) {
    lib = id.substr(0, colon);
    rest = id.substr(colon + 1);
    if (lib.empty()) lib = "default";
  }
  auto it = byKey_.find(lib + "|" + rest);
  if (it == byKey_.end()) return std::nullopt;
  return entries_[it->second];
}

// Not symmetric: a TEXT request takes a BINARY asset and a BINARY or empty request takes any type,
// but an IMAGE request takes only IMAGE.
bool kindAccepts(const std::string& wanted, const std::string& actual) {
  if (wanted.empty() || wanted == "BINARY") return true;
  if (wanted == actual) return true;
  if ((wanted == "SOUND" || wanted == "MUSIC") && (actual == "SOUND" || actual == "MUSIC"))
    return true;
  return wanted == "TEXT" && actual == "BINARY";
}

bool AssetTree::exists(const std::string& id, const std::string& kind) const {
  auto e = find(id);
  return e && kindAccepts(kind, e->type);
}

// An unreadable file gives an empty list, the same as one without frames. In packer text the name
// is what stands before the first equals sign, so "hero_0 = 0 0 16 16" gives hero_0.
std::vector<std::string> atlasFrameNames(const fs::path& description) {
  std::vector<std::string> names;
  if (description.extension() == ".xml") {
    pugi::xml_document doc;
    if (!doc.load_file(description.c_str())) return names;
    for (pugi::xml_node n : doc.document_element().children("SubTexture"))
      names.push_back(n.attribute("name").value());
    return names;
  }
  std::ifstream in(description);
  std::string line;
  while (std::getline(in, line)) {
    auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string name = line.substr(0, eq);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    names.push_back(name);
  }
  return names;
}

bool hasPrefix(const std::vector<std::string>& names, const std::string& prefix) {
  for (const std::string& n : names)
    if (n.rfind(prefix, 0) == 0) return true;
  return false;
}

// With prefix idle and count 2, idle0000 and idle0001 are enough. idle hair0001 is passed over
// because a digit must follow the prefix directly, and idle1b because nothing may follow the
// digits. A count of 0 gives true.
bool hasNumberedFrames(const std::vector<std::string>& names, const std::string& prefix,
                       int count) {
  std::vector<bool> seen(static_cast<size_t>(count), false);
  for (const std::string& n : names) {
    if (n.rfind(prefix, 0) != 0) continue;
    std::string rest = n.substr(prefix.size());
    if (rest.empty() || !std::isdigit(static_cast<unsigned char>(rest[0]))) continue;
    size_t digits = 0;
    while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
    if (digits != rest.size()) continue;
    long v = std::stol(rest);
    if (v >= 0 && v < count) seen[static_cast<size_t>(v)] = true;
  }
  for (bool b : seen)
    if (!b) return false;
  return true;
}

}  // namespace assetgen
