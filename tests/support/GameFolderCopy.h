#pragma once
// The built game folder seen through links, with a copy of its data folder:
// a play writes the song's offset file there, never into the build. Made at
// first use, removed at exit.
#include <filesystem>

namespace testing_support {

const std::filesystem::path& builtGameCopy();

}  // namespace testing_support
