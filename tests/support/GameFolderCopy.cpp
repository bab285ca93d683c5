#include "GameFolderCopy.h"

#include "TestPaths.h"

namespace testing_support {

namespace fs = std::filesystem;

const fs::path& builtGameCopy() {
  static TempDir dir("vexa-game-copy");
  static const bool made = [] {
    const fs::path built = builtGameRoot();
    fs::create_directory_symlink(built / "manifest", dir / "manifest");
    fs::create_directories(dir / "assets");
    for (const auto& entry : fs::directory_iterator(built / "assets")) {
      const fs::path target = dir / "assets" / entry.path().filename();
      if (entry.path().filename() == "data")
        fs::copy(entry.path(), target, fs::copy_options::recursive);
      else
        fs::create_directory_symlink(entry.path(), target);
    }
    return true;
  }();
  (void)made;
  return dir.path();
}

}  // namespace testing_support
