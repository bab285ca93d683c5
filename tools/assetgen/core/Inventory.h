#pragma once
// The inventory: every asset the game's screens name, as one table that the
// generator works through and the tests walk.
#include <vector>

#include "core/Asset.h"

namespace assetgen {

const std::vector<AssetSpec>& inventory();

// The library folders of the asset tree, in the order the game registers them.
const std::vector<std::string>& libraryNames();

}  // namespace assetgen
