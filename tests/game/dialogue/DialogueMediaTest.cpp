// What the commands that name files do with them: background pictures,
// sounds and music from the dialogue folders, and every way such a command
// can fail (a missing file, a name that leaves its folder, a picture too
// large, no current music), each logged and skipped while the script goes on.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "AssetTree.h"
#include "DialogueHost.h"
#include "display/FlxGraphic.h"
#include "display/FlxTypeText.h"
#include "input/FlxKey.h"

namespace {

using dialogue_test::BoxHost;
using dialogue_test::kFrame;
using Lines = std::vector<std::string>;

TEST(DialogueMedia, BackgroundPicturesShowUnscaledAndHide) {
  BoxHost host;
  // Commands run on the way to the next shown line, so ready() returns with the rooftop already up
  // and the first bf line showing.
  auto box =
      host.ready({":bg:rooftop:", ":bf:happy:a", ":bg:hide:", ":bg:graveyard:", ":gf:happy:b",
                  ":bg:hide:", ":dad:smirk:c"});
  // A reference to the box's one picture sprite, so the later checks see each change of graphic
  // and visibility.
  const auto& picture = *box->cutsceneImage;
  EXPECT_TRUE(picture.visible);
  EXPECT_NE(picture.getGraphic()->key().find("assets/dialogue/images/bg/rooftop.png"),
            std::string::npos);
  EXPECT_EQ(picture.frameWidth, 1280);
  EXPECT_EQ(picture.frameHeight, 720);
  EXPECT_DOUBLE_EQ(picture.scale.x, 1);
  EXPECT_DOUBLE_EQ(picture.x, 0);
  // This one advance runs both ":bg:hide:" and ":bg:graveyard:" before it stops at the gf line.
  // The later command wins, so the picture must be visible again.
  host.advance();
  EXPECT_TRUE(picture.visible);
  EXPECT_NE(picture.getGraphic()->key().find("graveyard.png"), std::string::npos);
  host.advance();
  EXPECT_FALSE(picture.visible);
}

TEST(DialogueMedia, ASoundPlaysOnceAndTheNextOneStopsIt) {
  BoxHost host;
  auto box = host.ready({":sound:thud:", ":bf:happy:a", ":sound:ding:", ":gf:happy:b"});
  // Keeps the first sound in hand, because box->sound refers to the next one after the advance.
  auto thud = box->sound;
  ASSERT_TRUE(thud);
  EXPECT_NE(thud->assetId().find("assets/dialogue/sounds/thud.ogg"), std::string::npos);
  EXPECT_TRUE(thud->getPlaying());
  EXPECT_FALSE(thud->looped);
  host.advance();
  EXPECT_FALSE(thud->getPlaying());
  EXPECT_NE(box->sound->assetId().find("ding.ogg"), std::string::npos);
  EXPECT_TRUE(box->sound->getPlaying());
}

TEST(DialogueMedia, MusicCommandsPlayFadeAndStopTheCurrentMusic) {
  BoxHost host;
  // Each shown line ends a group of commands. The first tap runs the stop and the fade-in
  // together, the second the fade-out, and the last advance the final stop.
  auto box =
      host.ready({":music:lullaby:0.4", ":bf:happy:a", ":music:stop:", ":music:fadeIn:0.7",
                  ":bf:happy:b", ":music:fadeOut:", ":bf:happy:c", ":music:stop:", ":bf:happy:d"});
  auto music = FlxG::sound.music;
  ASSERT_TRUE(music);
  EXPECT_NE(music->assetId().find("assets/dialogue/music/lullaby.ogg"), std::string::npos);
  EXPECT_DOUBLE_EQ(music->getVolume(), 0.4);
  EXPECT_TRUE(music->looped);
  EXPECT_TRUE(music->getPlaying());

  // A bare tap rather than advance(), whose extra 0.2 s would already have moved the fade off its
  // starting volume of 0.
  host.h.tap(FlxKey::A);
  EXPECT_TRUE(music->getPlaying()) << "stopped, then started again by the fade";
  EXPECT_DOUBLE_EQ(music->getVolume(), 0);
  // Half of a 1.5 s fade to 0.7 gives 0.35. One frame moves the volume by about 0.7 / 90 = 0.008,
  // so the tolerance of 0.01 allows for a frame more or less.
  host.h.stepSeconds(0.75);
  EXPECT_NEAR(music->getVolume(), 0.35, 0.01);
  // The extra frame takes the fade past its end despite rounding in the summed frame times, so the
  // exact final volume can be checked.
  host.h.stepSeconds(0.75 + kFrame);
  EXPECT_DOUBLE_EQ(music->getVolume(), 0.7);

  host.h.tap(FlxKey::A);
  host.h.stepSeconds(0.75);
  EXPECT_NEAR(music->getVolume(), 0.35, 0.01);
  host.h.stepSeconds(0.75 + kFrame);
  EXPECT_DOUBLE_EQ(music->getVolume(), 0);
  EXPECT_TRUE(music->getPlaying()) << "a fade-out keeps it playing";

  host.advance();
  EXPECT_FALSE(music->getPlaying());
}

TEST(DialogueMedia, AVolumeThatIsNoNumberLeavesTheVolumeAsItIs) {
  BoxHost host;
  // Neither "loud" nor "soft" starts with a number. The 0.3 set for the lullaby must therefore
  // carry over to the tension music and through the later fade-in.
  auto box = host.ready({":music:lullaby:0.3", ":bf:happy:a", ":music:tension:loud", ":bf:happy:b",
                         ":music:stop:", ":music:fadeIn:soft", ":bf:happy:c"});
  host.advance();
  // Fetched only after the advance, when the tension music has taken the lullaby's place.
  auto music = FlxG::sound.music;
  EXPECT_NE(music->assetId().find("tension.ogg"), std::string::npos);
  EXPECT_DOUBLE_EQ(music->getVolume(), 0.3);
  host.advance();
  EXPECT_TRUE(music->getPlaying()) << "the fade-in still starts the music";
  EXPECT_DOUBLE_EQ(music->getVolume(), 0.3);
}

// A tree with the speech bubble and a few dialogue files, good and bad.
struct BrokenMedia {
  testing_support::AssetTree tree;
  BrokenMedia() {
    for (const char* file : {"assets/shared/images/speech_bubble_talking.png",
                             "assets/shared/images/speech_bubble_talking.xml"}) {
      // Binary mode copies the picture's bytes unchanged on platforms that translate line ends in
      // text files.
      std::ifstream in(testing_support::builtGameRoot() / file, std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      tree.file(file, bytes.str());
    }
    // 4096 is the largest side allowed, so edge.png must load, while wide.png and tall.png each
    // exceed it by one pixel on a different side. The two outside files really exist where the
    // climbing names lead: from assets/dialogue/images/bg, "../../../images/outside" reaches
    // assets/images/outside.png. Those names are thus refused for leaving their folder, not for a
    // missing file.
    tree.png("assets/dialogue/images/bg/edge.png", 4096, 2)
        .png("assets/dialogue/images/bg/wide.png", 4097, 2)
        .png("assets/dialogue/images/bg/tall.png", 2, 4097)
        .file("assets/dialogue/images/bg/broken.png", "not a picture")
        .png("assets/images/outside.png")
        .ogg("assets/sounds/outside.ogg");
  }
};

TEST(DialogueMedia, FailingCommandsAreLoggedAndSkippedAndTheScriptGoesOn) {
  struct Case {
    const char* command;
    const char* logged;  // "" when the command is expected to work
  };
  // No case may leave music playing: the last three expect no current music, and all the cases
  // share one host.
  const Case cases[] = {
      {":bg:edge:", ""},
      {":bg:nowhere:", "No dialogue file assets/dialogue/images/bg/nowhere.png"},
      {":bg:wide:", "is 4097 x 2 pixels, larger than 4096 on a side"},
      {":bg:tall:", "is 2 x 4097 pixels, larger than 4096 on a side"},
      {":bg:broken:", "assets/dialogue/images/bg/broken.png is not an image"},
      {":bg:../../../images/outside:",
       "Refused the dialogue file name \"../../../images/outside\""},
      {":bg:/etc/hostname:", "Refused the dialogue file name \"/etc/hostname\""},
      {":bg:..\\..\\..\\images\\outside:", "Refused the dialogue file name"},
      {":sound:nowhere:", "No dialogue file assets/dialogue/sounds/nowhere.ogg"},
      {":sound:../../sounds/outside:", "Refused the dialogue file name"},
      {":music:nowhere:0.5", "No dialogue file assets/dialogue/music/nowhere.ogg"},
      {":music:../../sounds/outside:0.5", "Refused the dialogue file name"},
      {":music:fadeIn:0.5", "The dialogue's music command \"fadeIn\" finds no current music"},
      {":music:fadeOut:", "The dialogue's music command \"fadeOut\" finds no current music"},
      {":music:stop:", "The dialogue's music command \"stop\" finds no current music"},
  };
  // Declared before the host, which works over its tree, so that the tree is destroyed after it.
  BrokenMedia media;
  BoxHost host(&media.tree);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Without this, a message from an earlier case could satisfy a later one, as several expect
    // the same "Refused the dialogue file name".
    host.h.clearTraces();
    auto box = host.ready({c.command, ":bf:happy:after"});
    EXPECT_EQ(box->swagDialogue->finalText(), "after") << "the script went on";
    const bool fails = *c.logged != '\0';
    const std::string command = c.command;
    if (fails) {
      EXPECT_TRUE(host.h.traced(c.logged));
    }
    if (command.starts_with(":bg:")) {
      // The picture must show just when the command works, which among the background cases is
      // edge.png alone.
      EXPECT_EQ(box->cutsceneImage->visible, !fails);
    } else if (command.starts_with(":sound:")) {
      EXPECT_FALSE(box->sound);
    } else {
      EXPECT_FALSE(FlxG::sound.music);
    }
    // The end copes with no current music.
    host.h.tap(FlxKey::A);
    // Gives the box time to finish closing after its only line, so the next case starts with a
    // fresh box.
    host.h.stepSeconds(1.3);
    EXPECT_FALSE(box->alive);
  }
}

}  // namespace
