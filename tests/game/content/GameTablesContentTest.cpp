// The game's own tables against the default content, through the engine's
// atlas readers: every character id's atlas loads and holds every prefix and
// frame number its animations ask for.
#include <gtest/gtest.h>

#include <cctype>

#include "assets/Assets.h"
#include "characters/CharacterTable.h"
#include "display/FlxAtlasFrames.h"
#include "shell/Paths.h"

namespace {

// A match needs a digit right after the prefix. With prefix "idle", "idle0003" counts as frame 3,
// while "idle loop0003" is skipped because its rest starts with a space. The digit check also
// keeps std::stoi from throwing on a rest with no number.
bool hasFrame(const FlxFramesCollection& frames, const std::string& prefix, int number) {
  for (const FlxFrame& f : frames.frames) {
    if (f.name.rfind(prefix, 0) != 0) continue;
    std::string rest = f.name.substr(prefix.size());
    if (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest[0])) &&
        std::stoi(rest) == number)
      return true;
  }
  return false;
}

bool hasPrefix(const FlxFramesCollection& frames, const std::string& prefix) {
  for (const FlxFrame& f : frames.frames)
    if (f.name.rfind(prefix, 0) == 0) return true;
  return false;
}

TEST(GameTablesContent, EveryCharacterAnimationFindsItsFrames) {
  Assets::setRoot(std::nullopt);
  for (const CharacterEntry& e : characterTable()) {
    auto frames = e.atlas == CharacterAtlas::Packer ? Paths::getPackerAtlas(e.atlasKey)
                                                    : Paths::getSparrowAtlas(e.atlasKey);
    // ASSERT rather than EXPECT, since the loops below dereference frames.
    ASSERT_NE(frames, nullptr) << e.id << ": " << e.atlasKey;
    for (const CharacterAnimation& a : e.animations) {
      // Without an index list an animation needs one frame name that starts with its prefix; with
      // a list, each index must exist as a frame number.
      if (a.indices.empty()) {
        EXPECT_TRUE(hasPrefix(*frames, a.prefix))
            << e.id << " " << a.name << ": \"" << a.prefix << "\"";
        continue;
      }
      for (int i : a.indices)
        EXPECT_TRUE(hasFrame(*frames, a.prefix, i))
            << e.id << " " << a.name << ": \"" << a.prefix << "\" frame " << i;
    }
  }
}

}  // namespace
