// "Wassail" on the mall: its fades, and the corrupted opponent built once on
// a worker and swapped in with the corrupted stage by the main thread, at
// beat 224 or, when the worker is late, in the first frame after it is done.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "StageFixture.h"
#include "characters/Character.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "play/PlayState.h"

namespace {

using stage_test::emptyChart;
using stage_test::StageHost;
using Build = vexa::WorkerTask<std::shared_ptr<Character>>;

// The song's own tempo: beat 224 comes after 67 s of play.
Song wassail() {
  // 200 beats a minute is 0.3 s a beat, so beat 224 falls at 67.2 s.
  Song song = emptyChart("Wassail", 200);
  song.data["player2"] = "parents-christmas";
  return song;
}

Harness::Options options() {
  Harness::Options o;
  o.frameSeconds = 1.0 / 60;
  return o;
}

// The caller must take oldIndex before the swap, since PlayState::dad already points to the new
// opponent here. The expected x of -280 is 120 to the right of the -400 that the late worker below
// passes to the constructor.
void expectCorrupted(PlayState& p, int oldIndex) {
  EXPECT_EQ(PlayState::dad->curCharacter, "parents-creepy");
  EXPECT_DOUBLE_EQ(PlayState::dad->x, -280);
  EXPECT_DOUBLE_EQ(PlayState::dad->y, 100);
  EXPECT_EQ(p.indexOf(PlayState::dad), oldIndex) << "drawn in the old opponent's place";
  EXPECT_FALSE(p.sky->visible);
  EXPECT_TRUE(p.skyCorrupt->visible);
  EXPECT_FALSE(p.bgEscalator->visible);
  EXPECT_FALSE(p.fgSnow->visible);
  EXPECT_TRUE(p.stagecorrupted->visible);
  EXPECT_FALSE(p.Boppers2->visible);
  EXPECT_FALSE(p.Boppers3->visible);
  EXPECT_FALSE(PlayState::gf->visible);
}

TEST(CorruptedMall, OneWorkerBuildsTheOpponentAndBeat224SwapsItIn) {
  StageHost host(wassail(), 5, options());
  host.start();
  auto& p = host.play();
  EXPECT_FALSE(p.corruptedOpponentBuild) << "nothing is built before the song's first beat";
  ASSERT_TRUE(host.h.stepUntil([&] { return p.curBeat >= 1; }, 600));
  ASSERT_TRUE(p.corruptedOpponentBuild);
  // Kept to compare addresses later: the same pointer at beat 12 means that no later beat replaced
  // the build. It may be used only while the play still holds the build.
  Build* worker = p.corruptedOpponentBuild.get();
  // With the build finished this early, beat 224 finds it ready and takes the on-time path.
  ASSERT_TRUE(host.h.settle([&] { return worker->done(); }, 2000));
  ASSERT_TRUE(host.h.stepUntil([&] { return p.curBeat >= 12; }, 600));
  EXPECT_EQ(p.corruptedOpponentBuild.get(), worker) << "no worker per beat";

  // Copying the shared pointer keeps the old opponent alive, so the comparisons below stay valid.
  const auto christmas = PlayState::dad;
  const int oldIndex = p.indexOf(christmas);
  ASSERT_TRUE(host.h.stepUntil([&] { return p.curBeat >= 220; }, 9000));
  EXPECT_EQ(PlayState::dad, christmas);
  host.h.stepSeconds(0.3);
  EXPECT_LT(FlxG::camera->alpha, 1) << "fading out from beat 220";

  ASSERT_TRUE(host.h.stepUntil([&] { return p.curBeat >= 223; }, 600));
  EXPECT_EQ(PlayState::dad, christmas);
  while (p.curBeat < 224) host.h.step();
  // The loop steps one frame at a time, so this looks at the first frame of beat 224, with no
  // slack for a later swap.
  expectCorrupted(p, oldIndex);
  EXPECT_FALSE(p.corruptedOpponentBuild);
  const double dark = FlxG::camera->alpha;
  host.h.stepSeconds(5);
  EXPECT_GT(FlxG::camera->alpha, dark) << "fading back in over 22.3 s";
  EXPECT_EQ(PlayState::dad->curCharacter, "parents-creepy") << "one way";
}

TEST(CorruptedMall, ALateWorkerIsSwappedInTheFirstFrameAfterItIsDone) {
  StageHost host(wassail(), 5, options());
  host.start();
  auto& p = host.play();
  std::promise<void> gate;
  std::shared_future<void> opened = gate.get_future().share();
  // Opens the gate at most once, because a second set_value on a promise throws. The destructor
  // opens it as well, so an ASSERT that leaves the test early does not keep the worker waiting for
  // ever. Being declared after the host and the promise, it is destroyed before both.
  struct Release {
    std::promise<void>& gate;
    bool done = false;
    void operator()() {
      if (!done) gate.set_value();
      done = true;
    }
    ~Release() { (*this)(); }
  } release{gate};
  // Put in place before the first beat, so the play finds a build already there and starts none of
  // its own. The lambda holds its own copy of the shared future.
  p.corruptedOpponentBuild = std::make_unique<Build>([opened] {
    opened.wait();
    return std::make_shared<Character>(-400, 100, "parents-creepy");
  });
  Build* worker = p.corruptedOpponentBuild.get();

  const auto christmas = PlayState::dad;
  const int oldIndex = p.indexOf(christmas);
  // Six beats, or 1.8 s, past the normal swap, with the worker still blocked.
  ASSERT_TRUE(host.h.stepUntil([&] { return p.curBeat >= 230; }, 9000));
  EXPECT_EQ(p.corruptedOpponentBuild.get(), worker) << "the given worker is the only one";
  EXPECT_EQ(PlayState::dad, christmas) << "not ready: nothing changes";
  EXPECT_TRUE(p.sky->visible);

  release();
  // Waits in real time, about five seconds at least before giving up, and steps no frame
  // meanwhile. The single step below is thus the first frame that can see the finished build.
  for (int i = 0; i < 5000 && !worker->done(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(worker->done());
  host.h.step();
  expectCorrupted(p, oldIndex);
}

}  // namespace
