/*
 * Scans C++ source text for asset calls with literal names and reports those the generated tree
 * cannot satisfy. checkSourceReferences gathers the files and passes the text of each to
 * checkSourceText, which resolves the asset calls, collects the frames of the atlases that resolve
 * and then tests the animation prefixes against them. Frames are collected per file, so a prefix
 * is not matched against an atlas that another file loads. The result is a list of messages, empty
 * when no problem was found.
 */
#include "check/SourceReferences.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <system_error>

#include "core/Asset.h"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

int lineOf(const std::string& text, size_t pos) {
  return 1 +
         static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'));
}

struct Form {
  const char* folder;
  const char* extension;
  const char* kind;
};

// Names not listed fall through to the font form, so a function added to the pattern in
// findAssetReferences needs a line here too.
Form formOf(const std::string& fn) {
  if (fn == "image" || fn == "getSparrowAtlas" || fn == "getPackerAtlas")
    return {"images/", ".png", "IMAGE"};
  if (fn == "sound") return {"sounds/", ".ogg", "SOUND"};
  if (fn == "music") return {"music/", ".ogg", "MUSIC"};
  if (fn == "txt") return {"data/", ".txt", "TEXT"};
  if (fn == "json") return {"data/", ".json", "TEXT"};
  if (fn == "xml") return {"data/", ".xml", "TEXT"};
  if (fn == "lua") return {"data/", ".lua", "TEXT"};
  if (fn == "lyric") return {"data/", ".lyric", "TEXT"};
  if (fn == "video") return {"videos/", ".mp4", "BINARY"};
  return {"fonts/", "", "FONT"};  // font
}

std::string idIn(const std::string& library, const std::string& file) {
  return assetId(library.empty() || library == "preload" ? "default" : library, file);
}

}  // namespace

std::vector<AssetReference> findAssetReferences(const std::string& fileName,
                                                const std::string& text) {
  // Only calls with string literals as arguments match: Paths::image("a") and Paths::image("a",
  // "b") do, Paths::image("a" + n) does not. The match is on plain text, so a call inside a
  // comment counts as well.
  static const std::regex call(
      R"re(Paths::(image|sound|music|txt|json|xml|lua|lyric|video|font|getSparrowAtlas|getPackerAtlas)\(\s*"([^"]*)"\s*(?:,\s*"([^"]*)"\s*)?\))re");
  std::vector<AssetReference> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    out.push_back({fileName, lineOf(text, static_cast<size_t>(m.position(0))), m[1].str(),
                   m[2].str(), m[3].matched ? m[3].str() : std::string()});
  }
  return out;
}

std::vector<PrefixReference> findPrefixReferences(const std::string& fileName,
                                                  const std::string& text) {
  // Captures the second argument. The first has to be a literal too, and what follows the second
  // is not looked at.
  static const std::regex call(R"re((?:addByPrefix|addByIndices)\(\s*"[^"]*"\s*,\s*"([^"]*)")re");
  std::vector<PrefixReference> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator();
       ++it)
    out.push_back({fileName, lineOf(text, static_cast<size_t>(it->position(0))), (*it)[1].str()});
  return out;
}

std::string resolveReference(const AssetTree& tree, const AssetReference& ref, std::string* kind) {
  Form f = formOf(ref.function);
  std::string file = std::string(f.folder) + ref.key + f.extension;
  if (kind) *kind = f.kind;
  // A font key brings its own extension, and a library given with it is ignored.
  if (ref.function == "font") return "assets/fonts/" + ref.key;
  if (!ref.library.empty()) return idIn(ref.library, file);
  // Without a library, shared is tried before default: the sound tick resolves to sounds/tick.ogg
  // in shared if it is there. The default id is returned without a test, so the caller still has
  // to check that it exists.
  std::string shared = idIn("shared", file);
  if (tree.exists(shared, f.kind)) return shared;
  return idIn("default", file);
}

std::vector<std::string> checkSourceText(const AssetTree& tree, const std::string& fileName,
                                         const std::string& text) {
  std::vector<std::string> problems;
  std::vector<std::string> frames;  // of the atlases this file loads
  // This loop must finish before the prefixes are tested, since an atlas may be loaded further
  // down in the text than the animation that uses it.
  for (const AssetReference& r : findAssetReferences(fileName, text)) {
    std::string kind;
    std::string id = resolveReference(tree, r, &kind);
    std::string where = r.file + ":" + std::to_string(r.line) + ": ";
    if (!tree.exists(id, kind)) {
      problems.push_back(where + "Paths::" + r.function + "(\"" + r.key + "\") does not resolve (" +
                         id + ")");
      continue;
    }
    if (r.function == "getSparrowAtlas" || r.function == "getPackerAtlas") {
      std::string desc = atlasDescriptionOf(id, r.function == "getSparrowAtlas");
      auto e = tree.find(desc);
      // Asks for TEXT, which a description listed as BINARY satisfies too.
      if (!e || !kindAccepts("TEXT", e->type)) {
        problems.push_back(where + "atlas " + r.key + " has no description " + desc);
        continue;
      }
      std::vector<std::string> names = atlasFrameNames(tree.root() / e->path);
      frames.insert(frames.end(), names.begin(), names.end());
    }
  }
  // Without frames there is nothing to compare with, so the prefixes of a file that loads no atlas
  // by a literal name are not tested.
  if (!frames.empty())
    for (const PrefixReference& p : findPrefixReferences(fileName, text))
      if (!hasPrefix(frames, p.prefix))
        problems.push_back(p.file + ":" + std::to_string(p.line) +
                           ": no atlas this file loads has frames \"" + p.prefix + "\"");
  return problems;
}

std::vector<std::string> checkSourceReferences(const AssetTree& tree, const fs::path& dir) {
  std::vector<std::string> problems;
  // A folder that is gone (or holds no sources) would pass without a check.
  std::error_code error;
  if (!fs::is_directory(dir, error)) return {"no source folder at " + dir.string()};
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && (e.path().extension() == ".cpp" || e.path().extension() == ".h"))
      files.push_back(e.path());
  if (files.empty()) return {"no sources under " + dir.string()};
  // Directory iteration has no specified order; sorting keeps the messages in the same order from
  // run to run.
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    std::ifstream in(f);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto p = checkSourceText(tree, f.filename().string(), text);
    problems.insert(problems.end(), p.begin(), p.end());
  }
  return problems;
}

}  // namespace assetgen
