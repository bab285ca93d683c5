#include "display/GraphicAssets.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vexa {
namespace {
// "library:path" names a file of that library; the path is what is read.
std::filesystem::path pathOf(const std::string& id) {
  auto colon = id.find(':');
  if (colon != std::string::npos && colon > 1) return id.substr(colon + 1);
  return id;
}
}  // namespace

std::optional<std::vector<unsigned char>> readAssetBytes(const std::string& id) {
  std::filesystem::path path = pathOf(id);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
}

std::optional<std::string> readAssetText(const std::string& id) {
  auto bytes = readAssetBytes(id);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace vexa
