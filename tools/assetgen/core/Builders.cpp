/*
 * Turns painting and rendering functions into inventory entries. A builder fills in the metadata
 * at once and stores a produce closure, so pictures and sounds are made only when the generator
 * calls it. The closures own copies of the paths and functions they need, because the entry itself
 * is moved into the inventory. They return bytes and write nothing to disk.
 */
#include "core/Builders.h"

#include <algorithm>
#include <stdexcept>

#include "atlas/AtlasBuilder.h"
#include "paint/Png.h"

namespace assetgen {

// 32-bit FNV-1a. Unlike std::hash it gives the same value on every platform and run; empty text
// gives the starting value, 2166136261.
uint32_t stableHash(const std::string& text) {
  uint32_t h = 2166136261u;
  // unsigned char keeps bytes above 127 from being sign-extended before the xor.
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

namespace {
std::string fileName(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Draws the frames in list order, numbered from 0 within an animation. An empty naming function
// selects frameName, which is how Sparrow atlases get their names.
AtlasBuilder buildFrames(const std::vector<AnimSpec>& anims,
                         const std::function<std::string(const std::string&, int)>& naming,
                         bool trim) {
  AtlasBuilder b(trim);
  for (const AnimSpec& a : anims)
    for (int f = 0; f < a.frames; ++f) {
      Image picture = a.draw(f);
      b.addFrame(naming ? naming(a.nameBase(), f) : frameName(a.nameBase(), f), std::move(picture));
    }
  return b;
}

// Records the prefix the game asks for, not the base that the frame names are built from.
std::vector<AnimRequirement> requirements(const std::vector<AnimSpec>& anims) {
  std::vector<AnimRequirement> out;
  for (const AnimSpec& a : anims) out.push_back({a.prefix, a.frames});
  return out;
}
}  // namespace

AssetSpec imageAsset(std::string library, std::string key, int width, int height,
                     std::function<Image()> paint) {
  AssetSpec s;
  s.library = std::move(library);
  s.file = std::move(key) + ".png";
  s.kind = AssetKind::Image;
  s.width = width;
  s.height = height;
  // One unit per 400,000 pixels, at least 1: 1280 x 720 costs 2, while 400 x 400 or a free size
  // costs 1.
  s.cost = std::max(1, width * height / 400000);
  std::string path = s.relativePath();
  s.produce = [path, width, height, paint = std::move(paint)](const GenContext&) {
    Image img = paint();
    // A declared size of 0 leaves that side unchecked.
    if ((width && img.width() != width) || (height && img.height() != height))
      throw std::runtime_error(path + ": painted at the wrong size");
    return std::vector<OutputFile>{{path, encodePng(img)}};
  };
  return s;
}

namespace {
// Sparrow atlases trim their frames and name them prefix + four digits;
// packer atlases keep whole frames under the names `naming` gives.
AssetSpec atlasAsset(std::string library, std::string key, AssetKind kind,
                     std::vector<AnimSpec> anims,
                     std::function<std::string(const std::string&, int)> naming, int cost) {
  AssetSpec s;
  s.library = std::move(library);
  s.file = std::move(key) + ".png";
  s.kind = kind;
  // Must run before anims is moved into the closure below.
  s.anims = requirements(anims);
  s.cost = cost;
  bool sparrow = kind == AssetKind::SparrowAtlas;
  // Both paths depend on library, file and kind, so those are set first.
  std::string png = s.relativePath(), description = s.descriptionPath();
  s.produce = [png, description, sparrow, anims = std::move(anims),
               naming = std::move(naming)](const GenContext&) {
    PackedAtlas atlas = buildFrames(anims, naming, sparrow).pack();
    std::string text = sparrow ? sparrowXml(atlas, fileName(png)) : packerText(atlas);
    // The sheet and its description come from the same packing, so their coordinates agree.
    return std::vector<OutputFile>{{png, encodePng(atlas.sheet)}, {description, bytesOf(text)}};
  };
  return s;
}
}  // namespace

AssetSpec sparrowAsset(std::string library, std::string key, std::vector<AnimSpec> anims,
                       int cost) {
  return atlasAsset(std::move(library), std::move(key), AssetKind::SparrowAtlas, std::move(anims),
                    nullptr, cost);
}

AssetSpec packerAsset(std::string library, std::string key, std::vector<AnimSpec> anims,
                      std::function<std::string(const std::string&, int)> naming) {
  return atlasAsset(std::move(library), std::move(key), AssetKind::PackerAtlas, std::move(anims),
                    std::move(naming), 1);
}

AssetSpec soundAsset(std::string library, std::string key, bool music, double minSeconds,
                     double maxSeconds, std::function<PcmBuffer()> render, int cost) {
  AssetSpec s;
  s.library = std::move(library);
  s.file = std::move(key) + ".ogg";
  s.kind = music ? AssetKind::Music : AssetKind::Sound;
  s.minSeconds = minSeconds;
  s.maxSeconds = maxSeconds;
  s.cost = cost;
  std::string path = s.relativePath();
  s.produce = [path, render = std::move(render)](const GenContext&) {
    PcmBuffer pcm = render();
    // Sounds longer than 20 seconds are encoded at the lower quality. The hash depends on the path
    // alone, so it stays the same between runs.
    float quality = pcm.seconds() > 20 ? 0.25f : 0.4f;
    return std::vector<OutputFile>{{path, encodeOggVorbis(pcm, stableHash(path), quality)}};
  };
  return s;
}

// produce stays empty, which makes the generator skip the entry; the file itself arrives with the
// copied text content.
AssetSpec textAsset(std::string library, std::string file) {
  AssetSpec s;
  s.library = std::move(library);
  s.file = std::move(file);
  s.kind = AssetKind::Text;
  return s;
}

}  // namespace assetgen
