/*
 * Converts asset kinds to and from their manifest names through one table, and decides which kind
 * may stand in for another.
 */
#include "assets/AssetType.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<const char*, AssetType>, 6> kTypes{{
    {"BINARY", AssetType::BINARY},
    {"FONT", AssetType::FONT},
    {"IMAGE", AssetType::IMAGE},
    {"MUSIC", AssetType::MUSIC},
    {"SOUND", AssetType::SOUND},
    {"TEXT", AssetType::TEXT},
}};
}  // namespace

std::optional<AssetType> assetTypeFromString(std::string_view name) {
  // The match is exact and case-sensitive: "image" finds nothing.
  for (const auto& [n, t] : kTypes)
    if (name == n) return t;
  return std::nullopt;
}

const char* toString(AssetType type) {
  for (const auto& [n, t] : kTypes)
    if (t == type) return n;
  return "BINARY";
}

bool assetTypeMatches(AssetType actual, std::optional<AssetType> requested) {
  if (!requested || *requested == AssetType::BINARY || actual == *requested) return true;
  auto audio = [](AssetType t) { return t == AssetType::SOUND || t == AssetType::MUSIC; };
  if (audio(*requested) && audio(actual)) return true;
  // A BINARY asset answers TEXT here but not IMAGE or FONT, whereas a request for BINARY was
  // already accepted by the first test.
  return actual == AssetType::BINARY && *requested == AssetType::TEXT;
}
