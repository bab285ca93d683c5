#pragma once
// The generated game folder, its manifests read once for all the content tests.
#include "TestPaths.h"
#include "check/AssetTree.h"

namespace content_tests {

inline const assetgen::AssetTree& builtTree() {
  static const assetgen::AssetTree tree =
      assetgen::AssetTree::load(testing_support::builtGameRoot());
  return tree;
}

}  // namespace content_tests
