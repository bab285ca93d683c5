// Week 1's opening dialogue drawn by the real renderer: the background
// picture of its first command, the speaker's portrait, the speech bubble
// in front of both and the typed line on the bubble.
// Set VEXA_DUMP_SCENES to a folder to look at the picture.
#include <gtest/gtest.h>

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

struct StoryModeOn {
  StoryModeOn() { PlayState::isStoryMode = true; }
  ~StoryModeOn() {
    PlayState::isStoryMode = false;
    Paths::currentLevel.reset();
  }
};

TEST(DialogueScreenshot, TheOpeningOfHopscotchShowsItsBackgroundPortraitBubbleAndText) {
  const std::string song = "hopscotch";
  stage_test::loadWeekLibraries(1);
  stage_test::preparePlay(Song::loadFromJson(song, song), 1);
  StoryModeOn story;
  GLScene scene(1280, 720, [] { return std::make_shared<PlayState>(); });
  int w = 0, h = 0;
  scene.frame(w, h);
  auto& play = dynamic_cast<PlayState&>(*FlxG::state);
  ASSERT_TRUE(play.doof);
  DialogueBox& box = *play.doof;
  // The opening, then the first spoken line typed to its end.
  for (int i = 0; i < 600 && !(box.dialogueStarted && !box.swagDialogue->typing()); ++i)
    scene.frame(w, h);
  ASSERT_TRUE(box.dialogueStarted);
  ASSERT_EQ(box.curCharacter, "dad");
  const auto seen = scene.frame(w, h);
  ASSERT_EQ(w, 1280);
  if (const char* dir = std::getenv("VEXA_DUMP_SCENES"))
    testing_support::writePng(std::string(dir) + "/dialogue-hopscotch.png", w, h,
                              [&](int x, int y) { return seen[y * w + x] | 0xFF000000u; });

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
    const auto all = rgb(seen, w, part.x, part.y);
    part.sprite->visible = false;
    const auto without = rgb(scene.frame(w, h), w, part.x, part.y);
    part.sprite->visible = true;
    EXPECT_NE(without, all) << "the part is what is seen there";
  }
  // Shown mirrored, the bubble's tail rises on the left, towards the
  // speakers standing there; only the tail reaches above the bubble's body.
  {
    box.box->visible = false;
    const auto withoutBubble = scene.frame(w, h);
    box.box->visible = true;
    int left = 0, right = 0;
    const int top = static_cast<int>(box.box->y);
    for (int y = top; y < top + 40; ++y)
      for (int x = 0; x < w; ++x)
        if (rgb(seen, w, x, y) != rgb(withoutBubble, w, x, y)) ++(x < w / 2 ? left : right);
    EXPECT_GT(left, 200);
    EXPECT_EQ(right, 0);
  }
  // The typed line draws on the bubble: hiding it changes the bubble's area.
  const auto withText = scene.frame(w, h);
  box.swagDialogue->visible = false;
  const auto withoutText = scene.frame(w, h);
  box.swagDialogue->visible = true;
  int changed = 0;
  for (int y = 510; y < 560; ++y)
    for (int x = 140; x < 908; ++x) changed += rgb(withText, w, x, y) != rgb(withoutText, w, x, y);
  EXPECT_GT(changed, 200) << "the text shows on the bubble";
}

}  // namespace
