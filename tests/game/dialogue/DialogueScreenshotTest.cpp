// Opening dialogues drawn by the real renderer over their stage, after each
// song's own intro: week 1's background picture, speaker portrait, speech
// bubble and typed line, and the pixel week's boxes with the wraith's face.
// Set VEXA_DUMP_SCENES to a folder to look at the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "../stages/StageFixture.h"
#include "GLScene.h"
#include "PngFile.h"
#include "core/FlxG.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/Portrait.h"
#include "display/FlxTypeText.h"
#include "play/PlayState.h"
#include "shell/Paths.h"

namespace {

using testing_support::GLScene;
using testing_support::rgb;
using Pixels = std::vector<std::uint32_t>;

// Story mode and the current level are put back when the scene goes.
struct StoryModeReset {
  ~StoryModeReset() {
    PlayState::isStoryMode = false;
    Paths::currentLevel.reset();
  }
};

// A story play of a song in a real window, run through the song's intro and
// the box's opening until the first spoken line is typed out.
struct TypedDialogue {
  StoryModeReset story;
  std::unique_ptr<GLScene> scene;
  DialogueBox* box = nullptr;
  Pixels seen;
  int w = 0, h = 0;

  void open(const std::string& song, int week) {
    stage_test::loadWeekLibraries(week);
    stage_test::preparePlay(Song::loadFromJson(song, song), week);
    PlayState::isStoryMode = true;
    scene = std::make_unique<GLScene>(1280, 720, [] { return std::make_shared<PlayState>(); });
    scene->frame(w, h);
    auto& play = dynamic_cast<PlayState&>(*FlxG::state);
    ASSERT_TRUE(play.doof);
    box = play.doof.get();
    for (int i = 0; i < 1800 && !(box->dialogueStarted && !box->swagDialogue->typing()); ++i)
      scene->frame(w, h);
    ASSERT_TRUE(box->dialogueStarted);
    seen = scene->frame(w, h);
    ASSERT_EQ(w, 1280);
    if (const char* dir = std::getenv("VEXA_DUMP_SCENES"))
      testing_support::writePng(std::string(dir) + "/dialogue-" + song + ".png", w, h,
                                [&](int x, int y) { return seen[y * w + x] | 0xFF000000u; });
  }
  // The frame drawn with `part` hidden.
  Pixels without(FlxSprite& part) {
    part.visible = false;
    Pixels frame = scene->frame(w, h);
    part.visible = true;
    return frame;
  }
  // How many pixels of [x0, x1) x [y0, y1) differ from the frame `other`.
  int changedFrom(const Pixels& other, int x0, int y0, int x1, int y1) const {
    int changed = 0;
    for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(w, x1); ++x)
        changed += rgb(seen, w, x, y) != rgb(other, w, x, y);
    return changed;
  }
  int changedFrom(const Pixels& other, const FlxSprite& part) const {
    return changedFrom(other, static_cast<int>(part.x), static_cast<int>(part.y),
                       static_cast<int>(part.x + part.width),
                       static_cast<int>(part.y + part.height));
  }
  // The mean brightness (0 black, 1 white) of [x0, x1) x [y0, y1) of `px`.
  double brightness(const Pixels& px, int x0, int y0, int x1, int y1) const {
    double sum = 0;
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x, ++count) {
        const std::uint32_t c = rgb(px, w, x, y);
        sum += ((c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF)) / (3 * 255.0);
      }
    return count > 0 ? sum / count : 0;
  }
};

// Where the typed line goes (the text's place and field width).
constexpr int kTextLeft = 140, kTextTop = 510, kTextRight = 908, kTextBottom = 560;

TEST(DialogueScreenshot, TheOpeningOfHopscotchShowsItsBackgroundPortraitBubbleAndText) {
  TypedDialogue t;
  t.open("hopscotch", 1);
  if (HasFatalFailure()) return;
  DialogueBox& box = *t.box;
  ASSERT_EQ(box.curCharacter, "dad");

  // A point of each part, and what is seen there once that part is hidden.
  struct Part {
    const char* name;
    std::shared_ptr<FlxSprite> sprite;
    int x, y;
  };
  const Part parts[] = {
      {"background picture", box.cutsceneImage, 640, 60},
      {"dad's portrait", box.portraitDAD,
       static_cast<int>(box.portraitDAD->x + box.portraitDAD->width / 2),
       static_cast<int>(box.portraitDAD->y + box.portraitDAD->height / 2)},
      {"speech bubble", box.box, 640, static_cast<int>(box.box->y + box.box->height / 2)},
  };
  EXPECT_TRUE(box.cutsceneImage->visible);
  EXPECT_TRUE(box.portraitDAD->visible);
  for (const Part& part : parts) {
    SCOPED_TRACE(part.name);
    EXPECT_EQ(t.changedFrom(t.without(*part.sprite), part.x, part.y, part.x + 1, part.y + 1), 1)
        << "the part is what is seen there";
  }
  // Shown mirrored, the bubble's tail rises on the left, towards the
  // speakers standing there; only the tail reaches above the bubble's body.
  const auto withoutBubble = t.without(*box.box);
  const int top = static_cast<int>(box.box->y);
  EXPECT_GT(t.changedFrom(withoutBubble, 0, top, 640, top + 40), 200);
  EXPECT_EQ(t.changedFrom(withoutBubble, 640, top, 1280, top + 40), 0);
  // The typed line draws on the bubble: hiding it changes the bubble's area.
  EXPECT_GT(
      t.changedFrom(t.without(*box.swagDialogue), kTextLeft, kTextTop, kTextRight, kTextBottom),
      200)
      << "the text shows on the bubble";
}

TEST(DialogueScreenshot, EachPixelSongShowsItsBoxAndTypedLineAfterItsIntro) {
  for (const char* song : {"idol", "lilies", "brambles"}) {
    SCOPED_TRACE(song);
    TypedDialogue t;
    t.open(song, 6);
    if (HasFatalFailure()) return;
    DialogueBox& box = *t.box;
    const FlxSprite& frame = *box.box;
    const auto withoutBox = t.without(*box.box);
    EXPECT_GT(t.changedFrom(withoutBox, frame), static_cast<int>(frame.width * frame.height / 4))
        << "the box covers its place";
    // The line starts at x 140: the box reaches further left on its rows.
    int boxLeft = 0;
    while (boxLeft < t.w && rgb(t.seen, t.w, boxLeft, 530) == rgb(withoutBox, t.w, boxLeft, 530))
      ++boxLeft;
    EXPECT_LT(boxLeft, kTextLeft - 8) << "the line begins inside the box";

    const auto withoutText = t.without(*box.swagDialogue);
    EXPECT_GT(t.changedFrom(withoutText, kTextLeft, kTextTop, kTextRight, kTextBottom), 200)
        << "the line shows on the box";
    // The line types in white: what it is typed over has to be dark.
    EXPECT_LT(t.brightness(withoutText, kTextLeft, kTextTop, kTextRight, kTextBottom), 0.45)
        << "the white line reads";

    if (box.wraithFace) {
      EXPECT_GT(t.changedFrom(t.without(*box.wraithFace), *box.wraithFace), 100)
          << "the wraith's face shows";
    }
  }
}

}  // namespace
