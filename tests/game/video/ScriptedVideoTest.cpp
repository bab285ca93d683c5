// A video plays to its end in a process whose song scripts run on LuaJIT:
// LibVLC's own Lua modules stay off, so they never meet the game's Lua.
#include <gtest/gtest.h>

#include "../script/ScriptFixture.h"
#include "VideoClip.h"
#include "core/FlxG.h"
#include "script/LuaState.h"
#include "video/MP4Handler.h"
#include "video/VlcBitmap.h"

namespace {

using ScriptedVideo = video_test::VideoTest;

TEST_F(ScriptedVideo, PlaysToTheEndBesideARunningScript) {
  LuaState script;
  ASSERT_EQ(script_test::runChunk(script, "frames = 0 return 1").status, 0);

  auto bitmap = std::make_shared<vlc::VlcBitmap>();
  int completed = 0;
  int failed = 0;
  bitmap->onComplete = [&] { ++completed; };
  bitmap->onError = [&] { ++failed; };
  FlxG::addChildBelowMouse(bitmap);
  bitmap->play(MP4Handler::checkFile(clip().path().string()));
  ASSERT_TRUE(video_test::stepUntilReal(h, [&] {
    script_test::runChunk(script, "frames = frames + 1");
    return completed > 0 || failed > 0;
  }));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_GT(script_test::runChunk(script, "return frames").value.toNumber(), 0);
  bitmap->dispose();
}

}  // namespace
