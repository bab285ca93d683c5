/*
 * Maps case and trims by comparing plain byte values, so no locale is consulted and non-ASCII
 * bytes pass through unchanged.
 */
#include "util/StringUtil.h"

namespace vexa {

std::string toLowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::string toUpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

bool isTrimSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// For all-blank text begin reaches end, the second loop does not run and the result is empty.
std::string trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isTrimSpace(text[begin])) ++begin;
  while (end > begin && isTrimSpace(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

}  // namespace vexa
