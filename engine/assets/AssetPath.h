#pragma once
// Asset ids and the paths they stand for. "lib:assets/lib/x.png" names the
// id "assets/lib/x.png" of library "lib" (split at the first colon); an id
// without a prefix, or with an empty one, is in library "default".
#include <optional>
#include <string>
#include <string_view>

namespace vexa::assets {

struct AssetId {
  std::string library;
  std::string path;
};

AssetId parseId(std::string_view id);

// A relative path that stays inside the root: no "..", no "." segment, no
// absolute path, no NUL, no backslash and nothing empty.
bool isSafeRelativePath(std::string_view path);

// The path with its "." segments dropped ("./manifest/x.json" names
// "manifest/x.json"); everything else is left for isSafeRelativePath.
std::string withoutDotSegments(std::string_view path);

}  // namespace vexa::assets
