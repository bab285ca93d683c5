/*
 * Returns the two root folders fixed at compile time, and ties a randomly named temporary folder
 * to the life of an object.
 */
#include "TestPaths.h"

#include <random>
#include <system_error>

namespace testing_support {

std::filesystem::path builtGameRoot() {
  return VEXA_BUILT_ASSET_ROOT;
}
std::filesystem::path sourceRoot() {
  return VEXA_SOURCE_ROOT;
}

TempDir::TempDir(const std::string& prefix) {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = base / (prefix + "-" + std::to_string(rd()));
    std::error_code ec;
    // False when the name is already taken, so a TempDir adopts, and later deletes, only a folder
    // it made itself.
    if (std::filesystem::create_directory(candidate, ec)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("could not create a temporary folder");
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
