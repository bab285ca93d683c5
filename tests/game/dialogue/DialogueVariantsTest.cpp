// The speech box of the pixel songs: their atlases, music and sounds, the
// box's size, its mirroring only from the first line on, the wraith's face
// of "brambles", and a script played without portraits.
#include <gtest/gtest.h>

#include "DialogueHost.h"
#include "display/FlxGraphic.h"
#include "display/FlxTypeText.h"
#include "input/FlxKey.h"

namespace {

using dialogue_test::BoxHost;
using dialogue_test::kFrame;

struct PixelCase {
  const char* song;
  const char* atlas;
  // The full name of the frame on display once the box has opened and plays "normal".
  const char* restingFrame;
  const char* music;  // "" when the box starts none
  bool angrySound;
};

const PixelCase kPixelSongs[] = {
    {"Idol", "retro/pixelUI/dialogueBox-pixel.png", "Text Box Appear0004", "Recess.ogg", false},
    {"Lilies", "retro/pixelUI/dialogueBox-idolMad.png", "IDOL ANGRY IMPACT SPEECH0004", "", true},
    {"Brambles", "retro/pixelUI/dialogueBox-evil.png", "Wraith Textbox spawn0011",
     "RecessScary.ogg", false},
};

TEST(DialogueVariants, EachPixelSongHasItsBoxMusicAndSound) {
  for (const PixelCase& c : kPixelSongs) {
    SCOPED_TRACE(c.song);
    // A new host for each song, so that music or sounds of the song before cannot be found by the
    // checks.
    BoxHost host;
    auto box = host.show({":dad:default:Welcome!", ":bf:default:Hi!"}, c.song);
    auto& frame = *box->box;
    EXPECT_NE(frame.getGraphic()->key().find(c.atlas), std::string::npos)
        << frame.getGraphic()->key();
    EXPECT_EQ(host.soundsOf("ANGRY_TEXT_BOX.ogg").size(), c.angrySound ? 1u : 0u);
    if (*c.music) {
      auto music = FlxG::sound.music;
      ASSERT_TRUE(music);
      EXPECT_NE(music->assetId().find(c.music), std::string::npos) << music->assetId();
      EXPECT_DOUBLE_EQ(music->getVolume(), 0);
      host.h.stepSeconds(0.5);
      // The volume rises evenly from 0 to 0.8 in one second, so it is about 0.4 half-way. One
      // frame is worth 0.8 / 60, about 0.013, which the tolerance covers.
      EXPECT_NEAR(music->getVolume(), 0.4, 0.02);
      host.h.stepSeconds(0.5 + kFrame);
      EXPECT_DOUBLE_EQ(music->getVolume(), 0.8);
    } else {
      EXPECT_FALSE(FlxG::sound.music);
    }

    // Three truncated steps: frame width x 6 x 0.9, then x 0.9 twice.
    int width = static_cast<int>(frame.frameWidth * 6 * 0.9);
    // The cut to a whole number after each step matters. A frame 104 wide gives 561, then 504,
    // then 453, while a single multiplication would give 454.
    width = static_cast<int>(width * 0.9);
    width = static_cast<int>(width * 0.9);
    EXPECT_DOUBLE_EQ(frame.width, width);
    // Centred with the final width: x computed before the last resize would be too far left.
    EXPECT_DOUBLE_EQ(frame.x, (1280 - frame.width) / 2);
    EXPECT_DOUBLE_EQ(frame.y, 45);

    host.open(*box);
    EXPECT_EQ(frame.animation.name(), "normal");
    EXPECT_EQ(frame.animation.getFrameName(), c.restingFrame);
    EXPECT_TRUE(frame.flipX) << "the first line mirrors it";
  }
}

TEST(DialogueVariants, APixelBoxIsNotMirroredWhileItOpens) {
  BoxHost host;
  auto box = host.show({":dad:default:Hi"}, "Idol");
  // The limit ends the loop if the box never opens, and the check after the loop then fails.
  for (int i = 0; i < 120 && !box->dialogueStarted; ++i) {
    // Checked before each step, so the frame in which the dialogue starts, and the box may be
    // mirrored, is left out.
    EXPECT_FALSE(box->box->flipX);
    host.h.step();
  }
  EXPECT_TRUE(box->dialogueStarted);
}

TEST(DialogueVariants, BramblesShowsTheWraithsFaceBehindTheBox) {
  BoxHost host;
  // Lower case here and capitalised in the table above: the box of the song is found either way.
  auto box = host.show({":dad:default:Hi"}, "brambles");
  ASSERT_TRUE(box->wraithFace);
  const auto& face = *box->wraithFace;
  EXPECT_DOUBLE_EQ(face.x, 320);
  EXPECT_DOUBLE_EQ(face.y, 170);
  EXPECT_NE(face.getGraphic()->key().find("retro/wraithFaceForward.png"), std::string::npos);
  EXPECT_DOUBLE_EQ(face.frameWidth * face.scale.x, static_cast<int>(face.frameWidth * 6));
  EXPECT_DOUBLE_EQ(face.scale.y, face.scale.x);
  // Members are drawn from first to last, so the face listed before the box appears behind it. The
  // comparison is by pointer and covers the whole list, so an extra member such as a portrait
  // would fail it.
  const std::vector<std::shared_ptr<FlxSprite>> drawOrder = {
      box->bgFade, box->cutsceneImage, box->wraithFace, box->box, box->skipText, box->swagDialogue};
  EXPECT_EQ(box->members(), drawOrder);
}

TEST(DialogueVariants, APixelSongPlaysEveryKindOfLineWithoutPortraits) {
  BoxHost host;
  // "no speaker" has no colons and loses its first three characters, which leaves "speaker". The
  // effects before and between the lines run with no portraits to act on.
  auto box =
      host.show({":effect:fadeIn:0.5", ":effect:toRight:", ":effect:flip:", ":dad:default:One",
                 "no speaker", ":noChar:x:Two", ":effect:exitStageLeft:1", ":bf:default:Three"},
                "Lilies");
  EXPECT_FALSE(box->portraitBF);
  EXPECT_FALSE(box->portraitNOCHAR);
  EXPECT_TRUE(box->portraitArray().empty());
  host.open(*box);
  EXPECT_EQ(box->swagDialogue->finalText(), "One");
  EXPECT_FALSE(box->box->flipX) << "toRight unmirrors the box without portraits too";
  for (const char* text : {"speaker", "Two", "Three"}) {
    // A key counts only while the box can advance, so each pass waits for that first.
    host.h.stepUntil([&] { return box->canAdvance; }, 60);
    host.advance();
    EXPECT_EQ(box->swagDialogue->finalText(), text);
  }
  // "Three" was the last line, so this key starts the ending.
  host.h.tap(FlxKey::A);
  host.h.stepSeconds(1.3);
  // Exactly one: the finish callback must neither be missed nor repeated.
  EXPECT_EQ(host.finished, 1);
}

}  // namespace
