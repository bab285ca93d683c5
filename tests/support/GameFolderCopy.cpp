/*
 * Mirrors a game folder with symbolic links and copies only assets/data for real. Writing through
 * a link would change the source, so the folders on the way down to data are made as real ones.
 */
#include "GameFolderCopy.h"

#include <string>

namespace testing_support {

namespace fs = std::filesystem;

namespace {
// Links every entry of `from` into `to` but `own`, which the caller fills.
void linkAllBut(const fs::path& from, const fs::path& to, const std::string& own) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    if (entry.path().filename() == own) continue;
    const fs::path target = to / entry.path().filename();
    if (entry.is_directory())
      fs::create_directory_symlink(entry.path(), target);
    else
      fs::create_symlink(entry.path(), target);
  }
}
}  // namespace

GameFolderCopy::GameFolderCopy(const fs::path& source) {
  const fs::path& dir = dir_.path();
  linkAllBut(source, dir, "assets");
  // Without an assets folder the links made so far are the whole result.
  if (!fs::is_directory(source / "assets")) return;
  linkAllBut(source / "assets", dir / "assets", "data");
  if (fs::is_directory(source / "assets" / "data"))
    fs::copy(source / "assets" / "data", dir / "assets" / "data", fs::copy_options::recursive);
}

const fs::path& builtGameCopy() {
  // A local static is built on the first call, even with several threads, and destroyed at exit.
  static const GameFolderCopy copy;
  return copy.path();
}

}  // namespace testing_support
