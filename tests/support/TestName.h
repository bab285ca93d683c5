#pragma once
// A parameterised test's name from a case's description or id: runs of
// anything but letters and digits become one '_' ("story, last song" ->
// "story_last_song", "bf-pixel" -> "bf_pixel").
#include <cctype>
#include <string>

namespace testing_support {

inline std::string testName(const std::string& description) {
  std::string name;
  for (char c : description) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0)
      name += c;
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

}  // namespace testing_support
