#pragma once
// The kinds of asset, as manifests name them.
#include <optional>
#include <string>
#include <string_view>

enum class AssetType { BINARY, FONT, IMAGE, MUSIC, SOUND, TEXT };

std::optional<AssetType> assetTypeFromString(std::string_view name);
const char* toString(AssetType type);
// Whether an asset of kind `actual` answers a request for `requested`: no
// kind or BINARY matches anything, SOUND and MUSIC match each other, and a
// BINARY asset answers a TEXT request.
bool assetTypeMatches(AssetType actual, std::optional<AssetType> requested);
