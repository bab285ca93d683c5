/*
 * Splits text into trimmed lines and turns a difficulty index or a pair of bounds into a name or a
 * list.
 */
#include "shell/CoolUtil.h"

#include "assets/Assets.h"
#include "play/PlayState.h"
#include "util/StringUtil.h"

const std::vector<std::string> CoolUtil::difficultyArray = {"EASY", "NORMAL", "HARD"};

using vexa::trim;

std::vector<std::string> CoolUtil::coolTextFile(const std::string& id) {
  return coolStringFile(Assets::getText(id));
}

std::vector<std::string> CoolUtil::coolStringFile(const std::string& text) {
  const std::string whole = trim(text);
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = whole.find('\n', start);
    if (end == std::string::npos) {
      // The last line has no newline after it. Empty text ends here too and gives a list with one
      // empty string, not an empty list.
      lines.push_back(trim(whole.substr(start)));
      return lines;
    }
    // Blank lines in the middle stay as empty strings, which keeps the later lines at their
    // positions.
    lines.push_back(trim(whole.substr(start, end - start)));
    start = end + 1;
  }
}

std::optional<std::string> CoolUtil::difficultyString() {
  const int index = PlayState::storyDifficulty;
  if (index < 0 || index >= static_cast<int>(difficultyArray.size())) return std::nullopt;
  return difficultyArray[static_cast<size_t>(index)];
}

std::vector<int> CoolUtil::numberArray(int max, int min) {
  std::vector<int> numbers;
  // A max at or below min gives an empty list.
  for (int i = min; i < max; ++i) numbers.push_back(i);
  return numbers;
}
