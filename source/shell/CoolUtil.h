#pragma once
// Text to trimmed lines, the difficulty names and integer ranges.
#include <optional>
#include <string>
#include <vector>

class CoolUtil {
 public:
  // Indexed by the difficulty index: 0 easy, 1 normal, 2 hard.
  static const std::vector<std::string> difficultyArray;

  // The lines of a text asset, each trimmed (the whole text is trimmed
  // first, so leading and trailing blank lines go). Throws AssetError when
  // there is no such text asset.
  static std::vector<std::string> coolTextFile(const std::string& id);
  // The same for text in hand.
  static std::vector<std::string> coolStringFile(const std::string& text);
  // The name of PlayState::storyDifficulty; none outside 0 to 2.
  static std::optional<std::string> difficultyString();
  // min, min + 1, ..., max - 1.
  static std::vector<int> numberArray(int max, int min = 0);
};
