/*
 * Runs a loading screen over a small asset tree and steps frames until it hands over to a Target.
 * Most tests call startScreen, which fixes the song, week and manifests before the screen is
 * built, then loading, which steps until the screen's callbacks object exists. The unfired ids in
 * that object show which loads were registered and in what order. Waiting mixes two clocks: the
 * intro is counted in stepped frames, while loads arrive from workers in real time, so tests
 * settle on a condition rather than step a fixed count.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AssetTree.h"
#include "harness/Harness.h"
#include "play/PlayState.h"
#include "shell/LoadingState.h"
#include "shell/Main.h"
#include "shell/Paths.h"

using testing_support::AssetTree;
using Ids = std::vector<std::string>;

namespace {

// A type of its own lets is<Target>() tell the handover from a switch to a plain FlxState.
class Target : public FlxState {};

// A root object that starts no game of its own: where screens find the cap.
struct IdleMain : Main {
  void onAddedToStage() override {}
};

class LoadingStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.file("assets/shared/images/x.png").file("assets/week2/images/y.png");
    tree.file("assets/tutorial/images/z.png").file("assets/data/a.txt");
  }
  // Ends the harness while the tree and target still exist. Left to the destructor, target,
  // declared last, would be released first.
  void TearDown() override { harness.reset(); }
  void addTracks(const std::string& folder) {
    tree.ogg("assets/songs/" + folder + "/Inst.ogg").ogg("assets/songs/" + folder + "/Voices.ogg");
  }
  // A fresh harness over the tree with these libraries registered (and
  // `prepare` run) showing a loading screen for the song in that week.
  Harness& startScreen(const std::string& title, bool needsVoices, int week,
                       const std::vector<std::string>& libraries = kAll,
                       const std::function<void()>& prepare = {}) {
    // make_unique builds the new harness before the assignment destroys the old one, so without
    // this reset two would be alive at once.
    harness.reset();
    harness = std::make_unique<Harness>(inTree(tree));
    setSong(title, needsVoices);
    PlayState::storyWeek = week;
    tree.writeManifests(libraries);
    // Runs after the song and manifests are set, since it may load libraries or ask for the song's
    // path, and before the screen exists, so that the screen finds its results in place.
    if (prepare) prepare();
    harness->startWith([this] { return std::make_shared<LoadingState>(target, false); });
    return *harness;
  }
  static Harness::Options inTree(const AssetTree& tree) {
    Harness::Options options;
    options.assetRoot = tree.root();
    return options;
  }
  // Static because startScreen uses it as a default argument, which cannot name a non-static
  // member.
  static inline const std::vector<std::string> kAll = {"songs", "shared", "tutorial", "week2",
                                                       "default"};
  void setSong(const std::string& title, bool needsVoices) {
    PlayState::SONG = Song(title, nlohmann::ordered_json::array(), 100);
    // Decides whether a Voices track is registered: a screen has five entries with it and four
    // without.
    PlayState::SONG.data["needsVoices"] = needsVoices;
  }
  static bool settle(Harness& h, const std::function<bool()>& done) { return h.settle(done, 2000); }
  // One entry may remain because introComplete waits on time, not on a load. The
  // is<LoadingState>() test comes first so that the screen is not looked up after the switch.
  static bool settleLoads(Harness& h) {
    return settle(h, [&] {
      return !h.is<LoadingState>() || h.current<LoadingState>().callbacks->numRemaining <= 1;
    });
  }
  // Steps until the loading screen has registered its loads (the songs
  // library arrives from a worker first).
  static LoadingState& loading(Harness& h) {
    bool ready = settle(h, [&] { return h.current<LoadingState>().callbacks != nullptr; });
    // Throws because gtest's ASSERT macros need a void function, and this one has to return a
    // reference.
    if (!ready) throw std::runtime_error("the loading screen never started loading");
    return h.current<LoadingState>();
  }
  AssetTree tree;
  std::unique_ptr<Harness> harness;
  // Kept by the fixture so a test can compare FlxG::state with the very object the screen was
  // given.
  std::shared_ptr<Target> target = std::make_shared<Target>();
};

TEST_F(LoadingStateTest, GetNextStateNamesTheWeekLevelAndReturnsItsTarget) {
  Harness h;
  h.start<FlxState>();
  for (int week : {0, 3, 6}) {
    PlayState::storyWeek = week;
    // A new object for each week, hiding the fixture's, so a pointer remembered from an earlier
    // call could not pass.
    auto target = std::make_shared<Target>();
    EXPECT_EQ(LoadingState::getNextState(target), target);
    EXPECT_EQ(Paths::currentLevel, "week" + std::to_string(week));
    EXPECT_EQ(LoadingState::getNextState(target, true), target);  // no music: nothing to stop
  }
}

TEST_F(LoadingStateTest, StopMusicStopsTheCurrentMusic) {
  tree.ogg("assets/music/menu.ogg", 2.0);
  Harness h(inTree(tree));
  tree.install({"default"});
  h.start<FlxState>();
  FlxG::sound.playMusic("assets/music/menu.ogg");
  h.step(2);
  ASSERT_TRUE(FlxG::sound.music && FlxG::sound.music->getPlaying());
  // With the second argument left out the music must play on, which shows that the flag, not the
  // call, stops it.
  LoadingState::getNextState(std::make_shared<Target>());
  EXPECT_TRUE(FlxG::sound.music->getPlaying());
  LoadingState::getNextState(std::make_shared<Target>(), true);
  EXPECT_FALSE(FlxG::sound.music->getPlaying());
}

TEST_F(LoadingStateTest, TrackIdsComeFromTheChartTitle) {
  setSong("Two Words", true);
  EXPECT_EQ(LoadingState::getSongPath(), "songs:assets/songs/two-words/Inst.ogg");
  EXPECT_EQ(LoadingState::getVocalPath(), "songs:assets/songs/two-words/Voices.ogg");
}

TEST_F(LoadingStateTest, LoadsEverythingInOrderAndSwitchesAfterTheIntro) {
  addTracks("first-song");
  Harness& h = startScreen("First Song", true, 2);
  auto& screen = loading(h);
  // Counted from the moment the loads are registered, because the wait for the songs library
  // before that takes a varying number of frames.
  const long long started = h.framesRun();
  EXPECT_EQ(screen.callbacks->getUnfired(),
            (Ids{"0:introComplete", "1:song:songs:assets/songs/first-song/Inst.ogg",
                 "2:song:songs:assets/songs/first-song/Voices.ogg", "3:library:shared",
                 "4:library:week2"}));
  // The loads land quickly; the intro still holds the switch for 1.5 s.
  ASSERT_TRUE(settleLoads(h));
  // 150 frames are 1.25 s, less than the intro's 180, so introComplete must still be unfired in
  // the checks below.
  ASSERT_LT(h.framesRun() - started, 150);
  EXPECT_TRUE(h.is<LoadingState>());
  EXPECT_EQ(h.current<LoadingState>().callbacks->getUnfired(), Ids{"0:introComplete"});
  EXPECT_TRUE(h.stepUntil([&] { return h.is<Target>(); }, 250));
  EXPECT_NEAR(h.framesRun() - started, 181, 2);  // 1.5 s at 120 frames a second
  EXPECT_EQ(FlxG::state, target);
}

TEST_F(LoadingStateTest, LoadsThatLandAfterTheScreenIsGoneSwitchNothing) {
  addTracks("late-song");
  Harness& h = startScreen("Late Song", true, 2);
  loading(h);
  FlxG::switchState(std::make_shared<FlxState>());
  h.step();
  ASSERT_FALSE(h.is<LoadingState>());
  // The pending loads still finish and fire; the screen they belonged to is gone.
  h.settle([] { return false; }, 300);
  EXPECT_FALSE(h.is<Target>());
  // A switch is requested first and taken up by a later step, so a pending request has to be ruled
  // out as well as a finished one.
  EXPECT_EQ(h.game().requestedState(), nullptr);
}

TEST_F(LoadingStateTest, WhatIsThereAlreadyIsSkipped) {
  addTracks("cached-song");
  Harness& h = startScreen("Cached Song", false, 0, kAll, [&] {
    for (const auto& name : kAll) Assets::loadLibraryNow(name);
    // A failed ASSERT leaves only this lambda; the failure is recorded, but startScreen and the
    // test carry on.
    ASSERT_TRUE(FlxG::sound.cache(LoadingState::getSongPath()));
  });
  auto& screen = loading(h);
  EXPECT_EQ(screen.callbacks->getUnfired(), Ids{"0:introComplete"});
  EXPECT_TRUE(h.traced("true"));  // checkLibrary logs loaded libraries too
  // 1.4 s is 168 frames, short of the intro's 180. The 30 further steps allowed below reach 198,
  // past the switch at about 181.
  h.stepSeconds(1.4);
  EXPECT_TRUE(h.is<LoadingState>());
  EXPECT_TRUE(h.stepUntil([&] { return h.is<Target>(); }, 30));
}

TEST_F(LoadingStateTest, TheWeekLibraryTable) {
  const std::pair<int, const char*> cases[] = {
      {-1, "library:tutorial"}, {0, "library:tutorial"}, {2, "library:week2"}};
  for (const auto& [week, entry] : cases) {
    // A song of its own each time: tracks stay cached once loaded.
    const std::string song = "week-song" + std::to_string(week + 1);
    addTracks(song);
    Harness& h = startScreen(song, false, week);
    auto unfired = loading(h).callbacks->getUnfired();
    // Without vocals the entries are 0 for the intro, 1 for Inst and 2 for shared, which leaves
    // number 3 for the week's library.
    EXPECT_EQ(unfired.back(), std::string("3:") + entry) << week;
    EXPECT_EQ(unfired.size(), 4u);  // no vocal track
    EXPECT_TRUE(settle(h, [&] { return h.is<Target>(); }));
  }
}

TEST_F(LoadingStateTest, FailedLoadsAreReportedAndTheSwitchStillComes) {
  // No tracks are added, so Inst cannot load, and week2 is registered but points at a missing
  // manifest. That is reported and passed over, unlike a library that was never registered, which
  // throws in the next test.
  Harness& h = startScreen("Silent Song", true, 2, {"songs", "shared"}, [] {
    Assets::setLibraryPath("week2", "manifest/week2.json");  // no such file
  });
  EXPECT_TRUE(settle(h, [&] { return h.is<Target>(); }));
  EXPECT_TRUE(h.traced("could not load songs:assets/songs/silent-song/Inst.ogg"));
  EXPECT_TRUE(h.traced("could not load library week2"));
}

TEST_F(LoadingStateTest, AnUnregisteredLibraryIsAnError) {
  addTracks("lost-song");
  Harness& h = startScreen("Lost Song", false, 5, {"songs", "shared"});
  bool thrown = false;
  // The error comes out of whichever step asks for the week's library, after songs has arrived, so
  // each step is tried in turn and 2000 rounds bound the wait.
  for (int i = 0; i < 2000 && !thrown; ++i) {
    try {
      // Gives the worker real time to deliver the songs library; bare steps could use up the
      // rounds first.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      h.step();
    } catch (const AssetError& e) {
      thrown = true;
      EXPECT_STREQ(e.what(), "Missing library: week5");
    }
  }
  EXPECT_TRUE(thrown);
}

TEST_F(LoadingStateTest, CreateSkipsTheBaseScreenCreate) {
  addTracks("capped-song");
  auto main = std::make_shared<IdleMain>();
  Harness& h = startScreen("Capped Song", false, 2, kAll, [&] {
    // The base screen's create would trace this transition's region.
    FlxTransitionableState::defaultTransIn = std::make_shared<TransitionData>();
    // Uses the member because h is not bound until startScreen returns, while the harness already
    // exists when this runs.
    harness->app().root()->addChild(main);
    FlxG::save.data["fpsCap"] = 300;  // above what the per-update sync applies
  });
  loading(h);
  EXPECT_NE(main->getFPSCap(), 300);
  EXPECT_FALSE(h.traced("reg "));
  EXPECT_TRUE(settle(h, [&] { return h.is<Target>(); }));
}

TEST_F(LoadingStateTest, GivesUpWaitingAfterTheTimeOut) {
  addTracks("stuck-song");
  Harness& h = startScreen("Stuck Song", false, 2);
  auto stuck = loading(h).callbacks->add("stuck");
  ASSERT_TRUE(settleLoads(h));
  // With stuck never fired, settleLoads ends only after the intro's 1.5 s. Stepping LOAD_TIMEOUT -
  // 3 more stops about 1.5 s before the time-out, and the 300 steps below, 2.5 s, go past it.
  h.stepSeconds(LoadingState::LOAD_TIMEOUT - 3);
  EXPECT_EQ(h.current<LoadingState>().callbacks->getUnfired(), Ids{"4:stuck"});
  EXPECT_TRUE(h.is<LoadingState>());
  EXPECT_TRUE(h.stepUntil([&] { return h.is<Target>(); }, 300));
  EXPECT_TRUE(h.traced("going on without: 4:stuck"));
  stuck();  // long after: nothing happens
}

}  // namespace
