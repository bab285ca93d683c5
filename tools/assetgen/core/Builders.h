#pragma once
// Shorthands that turn painting functions into inventory entries.
#include <functional>
#include <string>
#include <vector>

#include "audio/OggEncoder.h"
#include "core/Asset.h"
#include "paint/Image.h"

namespace assetgen {

struct AnimSpec {
  std::string prefix;  // the prefix the game asks for
  int frames = 1;
  std::function<Image(int frame)> draw;
  std::string base;  // frame names are base + number; empty: the prefix itself

  AnimSpec() = default;
  AnimSpec(std::string p, int n, std::function<Image(int)> d, std::string b = {})
      : prefix(std::move(p)), frames(n), draw(std::move(d)), base(std::move(b)) {}
  const std::string& nameBase() const { return base.empty() ? prefix : base; }
};

AssetSpec imageAsset(std::string library, std::string key, int width, int height,
                     std::function<Image()> paint);
// Each animation's frames are named prefix + four digits in the order given;
// frames are trimmed and identical pictures share one region of the sheet.
AssetSpec sparrowAsset(std::string library, std::string key, std::vector<AnimSpec> anims,
                       int cost = 2);
AssetSpec packerAsset(std::string library, std::string key, std::vector<AnimSpec> anims,
                      std::function<std::string(const std::string& prefix, int frame)> naming);
AssetSpec soundAsset(std::string library, std::string key, bool music, double minSeconds,
                     double maxSeconds, std::function<PcmBuffer()> render, int cost = 1);
// A committed text file of the given library, to be resolved by the checks.
AssetSpec textAsset(std::string library, std::string file);

uint32_t stableHash(const std::string& text);

}  // namespace assetgen
