// The generator makes the same bytes every time: a fresh run into an empty
// folder, with another number of threads, matches the tree the build made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GeneratorDeterminism, AFreshRunMatchesTheBuiltTree) {
  testing_support::TempDir out("vexa-assetgen");
  std::string cmd = std::string("\"") + VEXA_ASSETGEN_EXE + "\" --quiet --jobs 3 --source \"" +
                    (testing_support::sourceRoot() / "assets").string() + "\" --out \"" +
                    out.path().string() + "\"";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  size_t compared = 0;
  for (const char* top : {"assets", "manifest"})
    for (const auto& e : fs::recursive_directory_iterator(out.path() / top)) {
      if (!e.is_regular_file()) continue;
      fs::path rel = fs::relative(e.path(), out.path());
      fs::path built = testing_support::builtGameRoot() / rel;
      ASSERT_TRUE(fs::exists(built)) << rel;
      EXPECT_TRUE(read(e.path()) == read(built)) << rel << " differs between two runs";
      ++compared;
    }
  EXPECT_GT(compared, 300u);
}

}  // namespace
