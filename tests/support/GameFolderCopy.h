#pragma once
// A game folder seen through links, with a copy of its own of the data
// folder: a play writes the song's offset file there, never into the build
// or into a folder another test plays from. Removed with the object.
//
//   testing_support::GameFolderCopy folder;   // the built game folder
//   options.assetRoot = folder.path();
#include <filesystem>

#include "TestPaths.h"

namespace testing_support {

class GameFolderCopy {
 public:
  // `source` holds manifest/ and assets/ (the built game folder by default).
  explicit GameFolderCopy(const std::filesystem::path& source = builtGameRoot());
  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  TempDir dir_{"vexa-game-copy"};
};

// One copy of the built game folder for a whole process (the benchmarks):
// made at first use, removed at exit.
const std::filesystem::path& builtGameCopy();

}  // namespace testing_support
