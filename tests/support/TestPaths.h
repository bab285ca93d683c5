#pragma once
// Where the tests find the built game folder and the source tree, and a
// self-deleting temporary folder for files a test writes.
#include <filesystem>
#include <string>

namespace testing_support {

// The folder that holds the built executable, its assets/ and manifest/.
std::filesystem::path builtGameRoot();
// The repository's root folder.
std::filesystem::path sourceRoot();

class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "vexa-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& child) const { return path_ / child; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
