// Renaming the per-song offset file: the name carries the value.
#include "play/SongOffsetFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TestPaths.h"
#include "TraceCapture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::TraceCapture;

void touch(const fs::path& file) {
  // Opening the stream creates the file empty, and the temporary closes it at the end of the
  // statement, before any rename.
  std::ofstream(file, std::ios::binary);
}

// Whole values are written without a decimal point, so 0 and -12 give plain names; a fraction
// keeps its own dot before the extension.
TEST(SongOffsetFile, NamesCarryTheValue) {
  EXPECT_EQ(SongOffsetFile::fileName(0), "0.offset");
  EXPECT_EQ(SongOffsetFile::fileName(-12), "-12.offset");
  EXPECT_EQ(SongOffsetFile::fileName(2.5), "2.5.offset");
}

// Goes to -1 and back to 0, so the sign is covered both ways. The chart beside it must stay as it
// is.
TEST(SongOffsetFile, RenameMovesTheFileToTheNewValue) {
  TempDir dir;
  touch(dir / "0.offset");
  touch(dir / "chart.json");
  EXPECT_TRUE(SongOffsetFile::rename(dir.path(), 0, -1));
  EXPECT_FALSE(fs::exists(dir / "0.offset"));
  EXPECT_TRUE(fs::exists(dir / "-1.offset"));
  EXPECT_TRUE(fs::exists(dir / "chart.json"));
  EXPECT_TRUE(SongOffsetFile::rename(dir.path(), -1, 0));
  EXPECT_TRUE(fs::exists(dir / "0.offset"));
  EXPECT_FALSE(fs::exists(dir / "-1.offset"));
}

// A missing old file is no failure: an empty one is made under the new value, the old value is not
// created, and one trace is left.
TEST(SongOffsetFile, AMissingFileIsCreatedUnderTheNewValue) {
  TempDir dir;
  TraceCapture traces;
  EXPECT_TRUE(SongOffsetFile::rename(dir.path(), 3, 4));
  EXPECT_TRUE(fs::exists(dir / "4.offset"));
  EXPECT_EQ(fs::file_size(dir / "4.offset"), 0u);
  EXPECT_EQ(traces.count("No offset file"), 1);
}

TEST(SongOffsetFile, AnExistingTargetIsNeverReplaced) {
  TempDir dir;
  touch(dir / "5.offset");
  // The source is empty, so the text in the target tells a kept file from one that was
  // overwritten.
  std::ofstream(dir / "6.offset") << "kept";
  TraceCapture traces;
  EXPECT_FALSE(SongOffsetFile::rename(dir.path(), 5, 6));
  EXPECT_TRUE(fs::exists(dir / "5.offset"));
  std::ifstream in(dir / "6.offset");
  std::string body;
  in >> body;
  EXPECT_EQ(body, "kept");
  EXPECT_EQ(traces.count("Could not rename"), 1);
}

// The failure comes back as false with one trace, and the folder is not created on the way.
TEST(SongOffsetFile, AMissingFolderFailsQuietly) {
  TempDir dir;
  TraceCapture traces;
  EXPECT_FALSE(SongOffsetFile::rename(dir / "nowhere", 0, 1));
  EXPECT_FALSE(fs::exists(dir / "nowhere"));
  EXPECT_EQ(traces.count("Could not rename"), 1);
}

// A title that climbs out of the data folder or names a nested path gets no folder, so the result
// tests as false.
TEST(SongOffsetFile, ASongWithoutAFolderOfItsOwnHasNone) {
  EXPECT_FALSE(SongOffsetFile::folder(".."));
  EXPECT_FALSE(SongOffsetFile::folder("a/b"));
}

}  // namespace
