#pragma once
// A small asset tree for the character tests, made once per test program:
// one atlas per atlas key of the character table holding every prefix its
// animations ask for, the icon grid and the background actors' atlases.
// Every atlas frame is the whole 20 x 30 image: red left half, blue right
// half. Icon cell n is split the same way into cellColor(n, false) and
// cellColor(n, true).
#include <cstdint>
#include <filesystem>
#include <string>

#include "SparrowXml.h"
#include "TestPaths.h"

namespace character_test {

constexpr int kFrameWidth = 20;
constexpr int kFrameHeight = 30;
constexpr std::uint32_t kLeftHalf = 0xFFFF0000;
constexpr std::uint32_t kRightHalf = 0xFF0000FF;
// Frames written under a prefix that is only played whole.
constexpr int kPrefixFrames = 14;

using testing_support::numbered;

// Cell n of the icon grid: the left or the right half's colour.
std::uint32_t cellColor(int cell, bool rightHalf);

// Writes those files under `root` (other game-folder fixtures reuse them).
void writeCharacterAssets(const std::filesystem::path& root);

// The shared tree (written at first use, removed at exit).
const std::filesystem::path& assetRoot();

}  // namespace character_test
