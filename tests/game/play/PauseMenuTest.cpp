// The pause menu: opening, navigation, resume, restart, exit and the
// per-song offset with its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "PlayFixture.h"
#include "assets/Assets.h"
#include "charts/Replay.h"
#include "charts/ReplaySettings.h"
#include "core/FlxG.h"
#include "core/FlxGame.h"
#include "display/FlxCamera.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "menus/Alphabet.h"
#include "menus/MainMenuState.h"
#include "play/PauseSubState.h"
#include "script/ModchartState.h"
#include "sound/FlxSound.h"

using play_test::chart;
using play_test::PlayHost;
using play_test::section;

namespace {

namespace fs = std::filesystem;

// The data folder of "Pause Song", made for one test and removed after it,
// so that the offset file's renames touch nothing else.
struct SongFolder {
  // The path is looked up through Assets, so the harness and its asset root have to exist first.
  // Whatever an earlier test left is deleted, because leftover offset files would upset the has()
  // checks.
  SongFolder() {
    path = *Assets::filePath("assets/data/pause-song");
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~SongFolder() { fs::remove_all(path); }
  bool has(const std::string& name) const { return fs::exists(path / name); }
  fs::path path;
};

// One pause in a thousand opens the other pause screen instead; a fixed seed
// keeps every play of these tests on the menu. The harness seeds the game's
// generator once the game is made (making it draws a new seed).
Harness::Options seededOptions() {
  Harness::Options options;
  options.randomSeed = 2024;
  return options;
}

// A play of "Pause Song" paused with ENTER once the countdown runs.
struct PauseHost : PlayHost {
  PauseHost()
      : PlayHost(chart(150, {section(true, {{3000, 0}})}, "Pause Song"), seededOptions()) {}
  // Keeps a pointer to the play that was paused. After a restart play() gives the new screen, so a
  // test can compare the two to see that a switch took place.
  void startPaused() {
    start();
    playScreen = &play();
    h.tap(FlxKey::ENTER);
  }
  // Throws when the menu is not there, so a test stops with a reason instead of following a null
  // pointer. The trace text separates the two causes: the other pause screen came up, or no pause
  // menu opened at all.
  PauseSubState& pause() {
    auto sub = std::dynamic_pointer_cast<PauseSubState>(playScreen->subState);
    if (!sub)
      throw std::runtime_error(h.traced("SHRED MAN EASTER EGG")
                                   ? "the pause opened the other pause screen"
                                   : "the pause menu is not open");
    return *sub;
  }
  std::vector<std::string> shownItems() {
    std::vector<std::string> texts;
    for (const auto& item : pause().grpMenuShit->members)
      if (item) texts.push_back(item->text);
    return texts;
  }
  // Looks at the screen that has been asked for but not yet switched to, so it has to run before
  // the next step. With no request, the cast of a null pointer gives null and the answer is false.
  template <typename S>
  bool nextIs() {
    return dynamic_cast<S*>(h.game().requestedState().get()) != nullptr;
  }
  // Press these keys together for one frame.
  void chord(std::initializer_list<int> keys) {
    // All keys are down before the step, so the menu sees them go down in the same frame. They are
    // released without a further step, yet a second chord straight after still counts as a new
    // press; the offset test relies on that.
    for (int key : keys) h.press(key);
    h.step();
    for (int key : keys) h.release(key);
  }
  // As a member of the derived host it is made after the PlayHost base has set up the asset root,
  // but before start(), and it is removed before the base is torn down.
  SongFolder folder;
  PlayState* playScreen = nullptr;
};

const std::vector<std::string> kAllItems = {"Resume", "Restart Song", "Exit to menu"};

TEST(PauseMenu, OpensOverTheFrozenPlay) {
  PauseHost host;
  host.startPaused();
  auto& pause = host.pause();
  EXPECT_TRUE(host.playScreen->paused);
  EXPECT_EQ(pause.menuItems, kAllItems);
  EXPECT_EQ(host.shownItems(), kAllItems);
  EXPECT_EQ(pause.curSelected, 0);
  EXPECT_EQ(pause.levelInfo->getText(), "Pause Song");
  EXPECT_EQ(pause.levelDifficulty->getText(), "NORMAL");
  EXPECT_DOUBLE_EQ(pause.levelInfo->x, FlxG::width - (pause.levelInfo->width + 20));
  EXPECT_EQ(pause.perSongOffset->getText(),
            "Additive Offset (Left, Right): 0 - Description - Adds value to global offset, per "
            "song.");
  ASSERT_EQ(pause.getCameras().size(), 1u);
  EXPECT_EQ(pause.getCameras()[0], host.playScreen->camDialogue);
  EXPECT_EQ(pause.grpMenuShit->members[0]->getAlpha(), 1);
  EXPECT_EQ(pause.grpMenuShit->members[1]->getAlpha(), 0.6);

  host.h.stepSeconds(1);
  EXPECT_NEAR(pause.bg->getAlpha(), 0.6, 1e-9);
  EXPECT_NEAR(pause.levelInfo->y, 20, 1e-9);
  EXPECT_NEAR(pause.levelDifficulty->y, 52, 1e-9);
  // The music creeps in by a hundredth a second.
  EXPECT_NEAR(pause.pauseMusic->getVolume(), 0.01, 0.001);
  EXPECT_TRUE(pause.pauseMusic->getPlaying());
}

TEST(PauseMenu, UpAndDownWrapAndOtherKeysDoNothing) {
  PauseHost host;
  host.startPaused();
  auto& pause = host.pause();
  host.h.tap(FlxKey::UP);
  EXPECT_EQ(pause.curSelected, 2);
  host.h.tap(FlxKey::DOWN);
  EXPECT_EQ(pause.curSelected, 0);
  for (int key : {FlxKey::LEFT, FlxKey::RIGHT, FlxKey::ESCAPE, FlxKey::SHIFT}) {
    host.h.tap(key);
    EXPECT_EQ(pause.curSelected, 0);
    EXPECT_EQ(PlayState::songOffset, 0);
  }
  host.h.stepSeconds(1);
  EXPECT_EQ(host.playScreen->subState.get(), &pause);
}

// Choosing Resume sets returning and starts a fade of about half a second: the checks bracket it
// between 0.4 s, still open, and 0.6 s, closed. The reference pause belongs to the open menu, so
// nothing may read it after the last wait.
TEST(PauseMenu, ResumeFadesOutThenClosesOnce) {
  PauseHost host;
  host.startPaused();
  auto& pause = host.pause();
  host.h.tap(FlxKey::ENTER);
  EXPECT_TRUE(pause.returning);
  host.h.tap(FlxKey::DOWN);  // no moving while it closes
  EXPECT_EQ(pause.curSelected, 0);
  host.h.stepSeconds(0.4);
  EXPECT_EQ(host.playScreen->subState.get(), &pause);
  EXPECT_LT(pause.bg->getAlpha(), 0.2);
  host.h.stepSeconds(0.2);
  EXPECT_EQ(host.playScreen->subState, nullptr);
  EXPECT_FALSE(host.playScreen->paused);
}

// Index 1 is Restart Song. Replay mode has to survive the restart, while the script object is
// dropped so that the new play does not inherit it.
TEST(PauseMenu, RestartStartsTheSameSongAgain) {
  PauseHost host;
  PlayState::loadRep = true;
  PlayState::rep = std::make_shared<Replay>("na");
  host.startPaused();
  PlayState::luaModchart = ModchartState::withoutScript();
  host.h.tap(FlxKey::DOWN);
  host.h.tap(FlxKey::ENTER);
  EXPECT_TRUE(host.nextIs<PlayState>());
  EXPECT_TRUE(PlayState::loadRep);
  EXPECT_EQ(PlayState::luaModchart, nullptr);
  // The requested screen takes over in this step. From here on pause() would still go through the
  // old playScreen pointer, so use play() instead.
  host.h.step();
  EXPECT_NE(&host.play(), host.playScreen);
  EXPECT_EQ(host.play().curSong, "Pause Song");
}

TEST(PauseMenu, ExitDuringAReplayGivesThePlayersSettingsBack) {
  PauseHost host;
  // The host's constructor writes default settings, so these go in after it, and before the start,
  // where the replay puts its own values over them.
  FlxG::save.data["scrollSpeed"] = 2;
  FlxG::save.data["downscroll"] = true;
  PlayState::loadRep = true;
  PlayState::rep = std::make_shared<Replay>("na");
  host.startPaused();
  EXPECT_TRUE(ReplaySettings::forced());
  PlayState::luaModchart = ModchartState::withoutScript();
  // UP and ACCEPT in one frame: the selection moves first.
  host.chord({FlxKey::UP, FlxKey::ENTER});
  EXPECT_TRUE(host.nextIs<MainMenuState>());
  EXPECT_FALSE(PlayState::loadRep);
  EXPECT_EQ(PlayState::luaModchart, nullptr);
  EXPECT_EQ(FlxG::save.data["botplay"], false);
  EXPECT_EQ(FlxG::save.data["scrollSpeed"], 2);
  EXPECT_EQ(FlxG::save.data["downscroll"], true);
}

TEST(PauseMenu, ExitWithoutAReplayLeavesTheSettingsAlone) {
  PauseHost host;
  FlxG::save.data["botplay"] = true;
  host.startPaused();
  host.chord({FlxKey::UP, FlxKey::ENTER});
  EXPECT_TRUE(host.nextIs<MainMenuState>());
  EXPECT_EQ(FlxG::save.data["botplay"], true);
}

TEST(PauseMenu, TheFirstOffsetShiftRenamesTheFileAndDropsResume) {
  PauseHost host;
  host.startPaused();
  auto& pause = host.pause();
  ASSERT_TRUE(host.folder.has("0.offset"));

  host.chord({FlxKey::SHIFT, FlxKey::LEFT});
  EXPECT_EQ(PlayState::songOffset, -1);
  EXPECT_TRUE(host.folder.has("-1.offset"));
  EXPECT_FALSE(host.folder.has("0.offset"));
  EXPECT_NE(pause.perSongOffset->getText().find("(Left, Right): -1 - "), std::string::npos);
  EXPECT_TRUE(pause.offsetChanged);
  const std::vector<std::string> twoItems = {"Restart Song", "Exit to menu"};
  EXPECT_EQ(host.shownItems(), twoItems);
  // Kept to tell a rebuilt menu from an untouched one: the first shift replaces the items, later
  // ones must leave this very object in place.
  const auto first = pause.grpMenuShit->members[0];

  // Later shifts rename only.
  host.chord({FlxKey::SHIFT, FlxKey::RIGHT});
  host.chord({FlxKey::SHIFT, FlxKey::RIGHT});
  EXPECT_EQ(PlayState::songOffset, 1);
  EXPECT_TRUE(host.folder.has("1.offset"));
  EXPECT_FALSE(host.folder.has("-1.offset"));
  EXPECT_EQ(pause.grpMenuShit->members[0], first);
  EXPECT_EQ(host.shownItems(), twoItems);

  // Index 1 is now "Exit to menu".
  host.h.tap(FlxKey::DOWN);
  host.h.tap(FlxKey::ENTER);
  EXPECT_TRUE(host.nextIs<MainMenuState>());
}

TEST(PauseMenu, ASelectionPastTheShorterMenuWrapsToItsStart) {
  PauseHost host;
  host.startPaused();
  // UP selects index 2. The shift then cuts the menu to two entries, indices 0 and 1, so the
  // selection falls back to 0, which is now Restart Song.
  host.h.tap(FlxKey::UP);
  host.chord({FlxKey::SHIFT, FlxKey::RIGHT});
  EXPECT_EQ(host.pause().curSelected, 0);
  host.h.tap(FlxKey::ENTER);
  EXPECT_TRUE(host.nextIs<PlayState>());
}

TEST(PauseMenu, ShiftMustGoDownInTheSameFrame) {
  PauseHost host;
  host.startPaused();
  // SHIFT goes down one frame ahead of LEFT. It is still held when LEFT arrives, but no longer
  // newly pressed, so the offset stays at 0.
  host.h.press(FlxKey::SHIFT);
  host.h.step();
  host.h.tap(FlxKey::LEFT);
  host.h.release(FlxKey::SHIFT);
  host.h.step();
  EXPECT_EQ(PlayState::songOffset, 0);
  EXPECT_TRUE(host.folder.has("0.offset"));
}

TEST(PauseMenu, ARenameThatFailsPutsTheOffsetBack) {
  PauseHost host;
  host.startPaused();
  // Someone else's file already has the new name.
  std::ofstream(host.folder.path / "-1.offset") << "keep";
  host.chord({FlxKey::SHIFT, FlxKey::LEFT});
  auto& pause = host.pause();
  EXPECT_EQ(PlayState::songOffset, 0);
  EXPECT_TRUE(host.folder.has("0.offset"));
  // A plain filesystem rename can replace an existing target, so the size is checked: still the
  // four bytes of "keep".
  EXPECT_EQ(fs::file_size(host.folder.path / "-1.offset"), 4u);
  EXPECT_NE(pause.perSongOffset->getText().find("(Left, Right): 0 - "), std::string::npos);
  // A failed shift must not count as the first one, or Resume would vanish although nothing
  // changed.
  EXPECT_FALSE(pause.offsetChanged);
  EXPECT_EQ(host.shownItems(), kAllItems);
  EXPECT_TRUE(host.h.traced("Could not rename"));
}

TEST(PauseMenu, AMissingOffsetFileIsMadeUnderTheNewValue) {
  PauseHost host;
  host.startPaused();
  fs::remove(host.folder.path / "0.offset");
  host.chord({FlxKey::SHIFT, FlxKey::RIGHT});
  EXPECT_EQ(PlayState::songOffset, 1);
  EXPECT_TRUE(host.folder.has("1.offset"));
}

}  // namespace
