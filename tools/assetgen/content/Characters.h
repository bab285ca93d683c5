#pragma once
// The character atlases, for the inventory and for the menus that reuse the
// same figures.
#include <vector>

#include "content/CharacterArt.h"

namespace assetgen {

std::vector<CharacterArt> smoothCharacters();
std::vector<CharacterArt> pixelCharacters();

}  // namespace assetgen
