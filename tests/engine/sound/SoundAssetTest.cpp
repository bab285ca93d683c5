/*
 * Loads sounds through FlxG::sound inside a Harness, by asset id in the first test and by file
 * path on a worker in the second. The id test needs its files, manifests and libraries in place
 * before it asks for a sound. The worker test waits until success and failure have both been
 * answered, then checks the cache.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "AssetTree.h"
#include "SoundTestKit.h"
#include "TestPaths.h"
#include "assets/Assets.h"
#include "core/FlxG.h"
#include "harness/Harness.h"
#include "sound/SoundAsset.h"

// Sounds by asset id: the manifest's kind decides whether a sound is decoded
// whole and shared or streamed per track.
TEST(SoundAsset, ManifestKindsDecideDecodingOrStreaming) {
  testing_support::AssetTree tree;
  namespace fs = std::filesystem;
  fs::create_directories(tree.root() / "assets/songs/tune");
  fs::create_directories(tree.root() / "assets/shared/sounds");
  soundkit::writeOgg(tree.root() / "assets/songs/tune/Inst.ogg", soundkit::sine(2.0, 220));
  soundkit::writeOgg(tree.root() / "assets/shared/sounds/hit.ogg", soundkit::sine(0.2, 880));
  // The files are on disk before they are adopted, and the manifests are written before the
  // libraries that they describe are loaded.
  tree.adoptFiles();

  Harness::Options options;
  options.assetRoot = tree.root();
  Harness h(options);
  tree.writeManifests({"songs", "shared"});
  h.loadLibraries({"songs", "shared"});
  h.start<FlxState>();

  auto inst = FlxG::sound.cache("songs:assets/songs/tune/Inst.ogg");
  auto hit = FlxG::sound.cache("shared:assets/shared/sounds/hit.ogg");
  ASSERT_TRUE(inst && hit);
  EXPECT_TRUE(inst->streamed());
  EXPECT_FALSE(hit->streamed());
  EXPECT_TRUE(FlxG::sound.isCached("songs:assets/songs/tune/Inst.ogg"));
  // Comparing shared pointers compares addresses, so a second decode with equal content would fail
  // here.
  EXPECT_EQ(FlxG::sound.cache("shared:assets/shared/sounds/hit.ogg"), hit)
      << "shared from the cache";

  FlxG::sound.playMusic("songs:assets/songs/tune/Inst.ogg", 1, false);
  // Sixty steps make 500 ms of music, so one step is 1/120 s.
  h.step(60);
  EXPECT_NEAR(FlxG::sound.music->getTime(), 500, 1e-6);
  EXPECT_NEAR(FlxG::sound.music->getLength(), 2000, 1e-9);

  // An id that leaves the asset tree is not a sound.
  EXPECT_EQ(FlxG::sound.cache("shared:../manifest/shared.json"), nullptr);
  EXPECT_TRUE(h.traced("Could not find a sound asset"));
  // Assets is static state that outlives the test; clearing it keeps this tree's libraries away
  // from later tests.
  Assets::reset();
}

TEST(SoundAsset, LoadsOnAWorkerAndAnswersOnTheMainThread) {
  testing_support::TempDir dir;
  auto good = soundkit::writeOgg(dir / "good.ogg", soundkit::sine(0.5, 440)).string();
  Harness h;
  h.start<FlxState>();
  std::shared_ptr<const vexa::audio::SoundAsset> loaded;
  std::string error;
  // Both callbacks write to locals of this test, so it has to wait for the two answers before it
  // goes on.
  FlxG::sound.loadAsync(good).onComplete([&](const auto& a) { loaded = a; });
  FlxG::sound.loadAsync((dir / "absent.ogg").string()).onError([&](const auto& e) { error = e; });
  // The wait is bounded. If the good file never arrives, `loaded` is still null and the assertion
  // below ends the test before it is dereferenced.
  h.settle([&] { return loaded && !error.empty(); }, 500, std::chrono::milliseconds(2));
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(FlxG::sound.isCached(good));
  EXPECT_NEAR(loaded->lengthMs(), 500, 1e-9);
  EXPECT_NE(error.find("absent.ogg"), std::string::npos) << error;
  // Cached already: the answer comes at once.
  bool now = false;
  // No step runs between this call and the check, so the handler has to be called inside
  // onComplete itself.
  FlxG::sound.loadAsync(good).onComplete([&](const auto&) { now = true; });
  EXPECT_TRUE(now);
}
