// The pixel week's dialogue boxes drawn by the real renderer over their
// stage, after each song's own intro: the box of the song, the wraith's face
// of "brambles" and the typed line on the box.
// Set VEXA_DUMP_SCENES to a folder to look at the pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "../stages/StageFixture.h"
#include "GLScene.h"
#include "PngFile.h"
#include "core/FlxG.h"
#include "dialogue/DialogueBox.h"
#include "display/FlxTypeText.h"
#include "play/PlayState.h"
#include "shell/Paths.h"

namespace {

using testing_support::GLScene;
using testing_support::rgb;

struct StoryModeOn {
  StoryModeOn() { PlayState::isStoryMode = true; }
  ~StoryModeOn() {
    PlayState::isStoryMode = false;
    Paths::currentLevel.reset();
  }
};

// How many pixels of the box [x0, x1) x [y0, y1) differ between two frames.
int changedPixels(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int w,
                  int x0, int y0, int x1, int y1) {
  int changed = 0;
  for (int y = std::max(0, y0); y < std::min(720, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(w, x1); ++x)
      changed += rgb(a, w, x, y) != rgb(b, w, x, y);
  return changed;
}

// The mean brightness (0 black, 1 white) of the box [x0, x1) x [y0, y1).
double brightness(const std::vector<std::uint32_t>& px, int w, int x0, int y0, int x1, int y1) {
  double sum = 0;
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++count) {
      const std::uint32_t c = rgb(px, w, x, y);
      sum += ((c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF)) / (3 * 255.0);
    }
  return count > 0 ? sum / count : 0;
}

TEST(DialogueVariantsDraw, EachPixelSongShowsItsBoxAndTypedLineAfterItsIntro) {
  for (const char* song : {"idol", "lilies", "brambles"}) {
    SCOPED_TRACE(song);
    stage_test::loadWeekLibraries(6);
    stage_test::preparePlay(Song::loadFromJson(song, song), 6);
    StoryModeOn story;
    GLScene scene(1280, 720, [] { return std::make_shared<PlayState>(); });
    int w = 0, h = 0;
    scene.frame(w, h);
    auto& play = dynamic_cast<PlayState&>(*FlxG::state);
    ASSERT_TRUE(play.doof);
    DialogueBox& box = *play.doof;
    // The song's intro, the box's opening, then the first line typed out.
    for (int i = 0; i < 1800 && !(box.dialogueStarted && !box.swagDialogue->typing()); ++i)
      scene.frame(w, h);
    ASSERT_TRUE(box.dialogueStarted);
    const auto seen = scene.frame(w, h);
    if (const char* dir = std::getenv("VEXA_DUMP_SCENES"))
      testing_support::writePng(std::string(dir) + "/dialogue-" + song + ".png", w, h,
                                [&](int x, int y) { return seen[y * w + x] | 0xFF000000u; });

    const FlxSprite& frame = *box.box;
    const int x0 = static_cast<int>(frame.x), y0 = static_cast<int>(frame.y);
    const int x1 = static_cast<int>(frame.x + frame.width),
              y1 = static_cast<int>(frame.y + frame.height);
    EXPECT_GT(x0, 0);
    EXPECT_LT(x1, 1280);
    box.box->visible = false;
    const auto withoutBox = scene.frame(w, h);
    box.box->visible = true;
    EXPECT_GT(changedPixels(seen, withoutBox, w, x0, y0, x1, y1), (x1 - x0) * (y1 - y0) / 4)
        << "the box covers its place";
    // The line starts at x 140: the box reaches further left on its rows.
    int boxLeft = 0;
    while (boxLeft < w && rgb(seen, w, boxLeft, 530) == rgb(withoutBox, w, boxLeft, 530)) ++boxLeft;
    EXPECT_LT(boxLeft, 140 - 8) << "the line begins inside the box";

    box.swagDialogue->visible = false;
    const auto withoutText = scene.frame(w, h);
    box.swagDialogue->visible = true;
    EXPECT_GT(changedPixels(seen, withoutText, w, 140, 510, 908, 560), 200)
        << "the line shows on the box";
    // The line types in white: what it is typed over has to be dark.
    EXPECT_LT(brightness(withoutText, w, 140, 510, 908, 560), 0.45) << "the white line reads";

    if (box.wraithFace) {
      const FlxSprite& face = *box.wraithFace;
      box.wraithFace->visible = false;
      const auto withoutFace = scene.frame(w, h);
      box.wraithFace->visible = true;
      EXPECT_GT(changedPixels(seen, withoutFace, w, static_cast<int>(face.x),
                              static_cast<int>(face.y), static_cast<int>(face.x + face.width),
                              static_cast<int>(face.y + face.height)),
                100)
          << "the wraith's face shows";
    }
  }
}

}  // namespace
