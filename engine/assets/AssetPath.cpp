/*
 * Splits asset ids and checks paths purely as text, one segment between slashes at a time, without
 * touching the disk.
 */
#include "assets/AssetPath.h"

namespace vexa::assets {

AssetId parseId(std::string_view id) {
  auto colon = id.find(':');
  if (colon == std::string_view::npos) return {"default", std::string(id)};
  std::string library(id.substr(0, colon));
  if (library.empty()) library = "default";
  return {library, std::string(id.substr(colon + 1))};
}

bool isSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos)
    return false;
  size_t start = 0;
  // The <= lets the loop see the empty segment after a trailing slash: for "a/" start reaches 2,
  // the size, and the empty part is refused.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string withoutDotSegments(std::string_view path) {
  std::string out;
  bool first = true;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    // Empty segments are kept, so "/a" and "a//b" come out unchanged and isSafeRelativePath can
    // still refuse them.
    if (part != ".") {
      if (!first) out += '/';
      out += part;
      first = false;
    }
    start = end + 1;
  }
  return out;
}

}  // namespace vexa::assets
