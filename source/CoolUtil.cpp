/*
 * Splits text assets into trimmed lines, names the current difficulty and builds number ranges.
 * coolTextFile fetches the text and leaves the splitting to coolStringFile.
 */
#include "CoolUtil.h"

#include "PlayState.h"
#include "assets/Assets.h"

// The order matters, since PlayState::storyDifficulty is the index: 0 is EASY and 2 is HARD.
const std::vector<std::string> CoolUtil::difficultyArray = {"EASY", "NORMAL", "HARD"};

namespace {
// Tab, line feed, vertical tab, form feed, carriage return and the blank.
bool isWhiteSpace(char c) {
  return (c >= 9 && c <= 13) || c == ' ';
}

std::string trim(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && isWhiteSpace(text[begin])) ++begin;
  while (end > begin && isWhiteSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}
}  // namespace

std::vector<std::string> CoolUtil::coolTextFile(const std::string& id) {
  return coolStringFile(Assets::getText(id));
}

std::vector<std::string> CoolUtil::coolStringFile(const std::string& text) {
  // Trimming the whole text first drops blank lines at both ends, while those in the middle stay
  // as empty entries. Empty text still yields one empty line.
  const std::string whole = trim(text);
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = whole.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(trim(whole.substr(start)));
      return lines;
    }
    // The trim also removes the carriage return of a CRLF ending.
    lines.push_back(trim(whole.substr(start, end - start)));
    start = end + 1;
  }
}

std::optional<std::string> CoolUtil::difficultyString() {
  const int index = PlayState::storyDifficulty;
  if (index < 0 || index >= static_cast<int>(difficultyArray.size())) return std::nullopt;
  return difficultyArray[static_cast<size_t>(index)];
}

// max is left out: numberArray(5, 2) gives 2, 3, 4, and max at or below min gives an empty list.
std::vector<int> CoolUtil::numberArray(int max, int min) {
  std::vector<int> numbers;
  for (int i = min; i < max; ++i) numbers.push_back(i);
  return numbers;
}
