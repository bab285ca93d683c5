/*
 * Runs Init, the start-up state, from an empty or prepared save folder to the title screen. Init
 * binds the save slot and fills in defaults, then a worker reads charts, sounds and title art
 * while status texts are posted to the screen, and the switch to TitleState follows the last text.
 * The fixture builds the asset tree that Init reads and resets the static song list, scores,
 * player settings and graphics default that Init fills. Libraries must be installed or given
 * manifests before Init starts, and the harness has to be settled for the worker's results to
 * arrive.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "../presence/FakePresenceServer.h"
#include "AssetTree.h"
#include "TestPaths.h"
#include "app/Stage.h"
#include "charts/Replay.h"
#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "display/FlxGraphic.h"
#include "display/FlxText.h"
#include "harness/Harness.h"
#include "menus/FreeplayState.h"
#include "menus/TitleState.h"
#include "online/NG.h"
#include "presence/Discord.h"
#include "shell/ApplicationMain.h"
#include "shell/Highscore.h"
#include "shell/Init.h"
#include "shell/Main.h"
#include "shell/Paths.h"

using Json = nlohmann::ordered_json;
using testing_support::AssetTree;
namespace fs = std::filesystem;

namespace {

// Every status text the worker posts, in the order they are shown.
std::vector<std::string> shown;

// Notes each text and then hands it on, so the line on the screen still changes as it does in the
// game.
struct RecordingInit : Init {
  void showStatus(const std::string& text) override {
    shown.push_back(text);
    Init::showStatus(text);
  }
};

// The order in which the songs must appear in the free play list. The fixture gives the song at
// index i a tempo of 100 + i, so a tempo identifies its song wherever it ends up.
const std::vector<std::string> kSongs = {"Tutorial", "Hopscotch", "Fresh",         "Faceoff",
                                         "Creakers", "South",     "Illusion",      "Blaze",
                                         "Metro",    "Blasted",   "Velvet-Gloves", "High",
                                         "Diva",     "Cider",     "Wassail",       "Hallucination"};
// Matched to kSongs by index: entry 4 puts Creakers in week 2. Both lists have to grow together.
const std::vector<int> kWeeks = {1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5};
const std::vector<std::string> kLibraries = {"songs", "shared",   "tutorial", "week1",
                                             "week2", "week3",    "week4",    "week5",
                                             "week6", "dialogue", "default"};

class InitTest : public ::testing::Test {
 protected:
  // These statics outlive a test. Songs left from an earlier run would be mixed with the new ones,
  // and a defaultPersist already true would hide an Init that never sets it.
  void SetUp() override {
    shown.clear();
    FreeplayState::songs.clear();
    FreeplayState::bpms.clear();
    Highscore::songScores.clear();
    PlayerSettings::reset();
    FlxGraphic::defaultPersist = false;
    tree.png("assets/shared/images/backwall.png", 64, 36, 0xFF203040);
    // One chart for each song, which the tests then remove or damage as they need before Init
    // runs.
    for (size_t i = 0; i < kSongs.size(); ++i) chart(kSongs[i], 100 + static_cast<int>(i));
    for (const char* sound : {"missnote1", "missnote2", "missnote3"})
      tree.ogg(std::string("assets/shared/sounds/") + sound + ".ogg");
    tree.ogg("assets/songs/" + Paths::songFolder("Tutorial") + "/Inst.ogg");
  }
  // The harness goes first, so the running game is gone before the lists it uses are emptied.
  void TearDown() override {
    harness.reset();
    PlayerSettings::reset();
    FlxGraphic::defaultPersist = false;
    FreeplayState::songs.clear();
    FreeplayState::bpms.clear();
  }
  // The smallest chart these tests need: no notes, just a name, tempo and speed. Folder and file
  // name both come from Paths::songFolder, so the chart lies where the game looks for that song.
  void chart(const std::string& song, int bpm) {
    const std::string folder = Paths::songFolder(song);
    Json file = {{"song", {{"song", song}, {"notes", Json::array()}, {"bpm", bpm}, {"speed", 1}}}};
    tree.file("assets/data/" + folder + "/" + folder + ".json", file.dump());
  }
  // A harness over the tree, its save folder holding `savedSlot` when given.
  Harness& startHarness(const std::optional<Json>& savedSlot = std::nullopt) {
    Harness::Options options;
    options.assetRoot = tree.root();
    options.saveRoot = saves.path();
    harness = std::make_unique<Harness>(options);
    // Written before Init is started, because Init is what binds the slot and reads it. Without a
    // given slot not even the folder is created, which the test with the unusable folder relies
    // on.
    if (savedSlot) {
      fs::create_directories(saves.path() / "vexa");
      std::ofstream(saves.path() / "vexa" / "save.json") << savedSlot->dump();
    }
    return *harness;
  }
  // Runs Init (with loaded libraries) until the title screen.
  // The sound as an earlier game left it: start-up turns it up and on.
  Harness& runToTitle(const std::optional<Json>& savedSlot = std::nullopt) {
    Harness& h = startHarness(savedSlot);
    FlxG::sound.setVolume(0.3);
    FlxG::sound.muted = true;
    // With the libraries installed directly, Init can be started on its own without
    // ApplicationMain and its preloading.
    tree.install(kLibraries);
    h.start<RecordingInit>();
    // Still the first text, since the worker's posts are taken in only once the harness runs on.
    EXPECT_EQ(Init::loadTxt->getText(), "initialized game");
    EXPECT_TRUE(h.settle([&] { return h.is<TitleState>(); }, 3000));
    return h;
  }
  std::vector<std::string> songNames() const {
    std::vector<std::string> names;
    for (const auto& s : FreeplayState::songs) names.push_back(s.songName);
    return names;
  }

  AssetTree tree;
  testing_support::TempDir saves{"vexa-saves"};
  // Declared last and so destroyed first: the asset and save folders outlast the game that uses
  // them.
  std::unique_ptr<Harness> harness;
};

TEST_F(InitTest, AnEmptySaveGoesThroughTheStatusTextsToTheTitleScreen) {
  Harness& h = runToTitle();
  EXPECT_EQ(shown,
            (std::vector<std::string>{"Loading Songs", "Loading Sounds", "Loaded Everything"}));
  EXPECT_TRUE(h.traced("starting caching.."));
  EXPECT_TRUE(h.traced("Finished caching..."));

  // The lists are compared whole before single entries are read, since songs[15] below needs all
  // sixteen to be there.
  ASSERT_EQ(songNames(), kSongs);
  std::vector<int> weeks;
  for (const auto& s : FreeplayState::songs) weeks.push_back(s.week);
  EXPECT_EQ(weeks, kWeeks);
  EXPECT_EQ(FreeplayState::songs[0].songCharacter, "gf");
  EXPECT_EQ(FreeplayState::songs[2].songCharacter, "dad");
  EXPECT_EQ(FreeplayState::songs[6].songCharacter, "monster");
  EXPECT_EQ(FreeplayState::songs[15].songCharacter, "monster-christmas");
  ASSERT_EQ(FreeplayState::bpms.size(), kSongs.size());
  // Tempos are kept in a list beside the songs, so an entry must have the same index as its song.
  for (size_t i = 0; i < kSongs.size(); ++i) EXPECT_EQ(FreeplayState::bpms[i], 100 + i);

  for (const char* sound : {"missnote1", "missnote2", "missnote3"})
    EXPECT_TRUE(FlxG::sound.isCached(Paths::sound(sound, "shared"))) << sound;
  EXPECT_TRUE(FlxG::sound.isCached(Paths::inst("Tutorial")));

  // The slot, its defaults, the controls and the engine switches.
  EXPECT_TRUE(FlxG::save.isBound());
  EXPECT_EQ(FlxG::save.name, "save");
  EXPECT_EQ(FlxG::save.path, "vexa");
  // The slot was empty, so these values are the defaults that Init filled in.
  EXPECT_EQ(FlxG::save.data["fpsCap"], 120);
  EXPECT_EQ(FlxG::save.data["killBind"], "R");
  EXPECT_TRUE(PlayerSettings::player1);
  EXPECT_TRUE(fs::is_directory(Replay::replayFolder()));
  EXPECT_FALSE(FlxG::fixedTimestep);
  EXPECT_FALSE(FlxG::autoPause);
  EXPECT_FALSE(FlxG::mouse.getVisible());
  EXPECT_TRUE(FlxG::mouse.getUseSystemCursor());
  EXPECT_TRUE(FlxGraphic::defaultPersist);
  EXPECT_EQ(FlxG::worldBounds.width, 0);
  // runToTitle left the volume at 0.3 and muted, so both values here are the work of start-up.
  EXPECT_EQ(FlxG::sound.getVolume(), 1);
  EXPECT_FALSE(FlxG::sound.muted);
}

// The picture is 64 x 36 and the screen 1280 x 720, so centring puts its corner at (1280 - 64) / 2
// = 608 and (720 - 36) / 2 = 342.
TEST_F(InitTest, TheStartUpScreenShowsItsImageAndStatusLine) {
  Harness& h = startHarness();
  tree.install(kLibraries);
  h.start<RecordingInit>();
  // Drawn at once, before the worker's posts are taken in.
  auto& app = h.app();
  // The frame is drawn by hand because settling the harness would also take in the worker's posts
  // and could leave this screen.
  app.window().beginFrame(app.stage());
  app.stage().render();
  app.window().endFrame(app.stage());
  auto image = h.lastFrame().quadsOf("shared:assets/shared/images/backwall.png");
  ASSERT_EQ(image.size(), 1u);
  EXPECT_EQ(image[0].left(), (1280 - 64) / 2);
  EXPECT_EQ(image[0].top(), (720 - 36) / 2);
  EXPECT_TRUE(image[0].smooth);
  ASSERT_EQ(h.lastFrame().cameras.size(), 1u);
  int texts = 0;
  for (const auto& q : h.lastFrame().cameras[0].quads) {
    // rfind with position 0 matches only at the start of the name, so this passes over quads whose
    // texture name does not begin with "text".
    if (q.texture.rfind("text", 0) != 0) continue;
    ++texts;
    EXPECT_EQ(q.left(), 0);
    EXPECT_EQ(q.top(), 600);
  }
  EXPECT_EQ(texts, 1);
  EXPECT_EQ(Init::loadTxt->y, 600);
  EXPECT_EQ(Init::loadTxt->x, 0);
  EXPECT_EQ(Init::loadTxt->getSize(), 16);
  EXPECT_EQ(Init::loadTxt->getAlignment(), FlxTextAlign::RIGHT);
  EXPECT_EQ(Init::loadTxt->getBorderStyle(), FlxTextBorderStyle::OUTLINE);
  // Lets start-up run to its end, so the test does not close the game in the middle of loading.
  EXPECT_TRUE(h.settle([&] { return h.is<TitleState>(); }, 3000));
}

TEST_F(InitTest, TheSwitchComesAfterTheLastStatusText) {
  Harness& h = startHarness();
  tree.install(kLibraries);
  h.start<RecordingInit>();
  size_t textsAtSwitch = 0;
  EXPECT_TRUE(h.settle(
      [&] {
        // Keeps the count from the first moment the title is seen. A switch that overtook the last
        // text would leave fewer than three here.
        if (h.is<TitleState>() && textsAtSwitch == 0) textsAtSwitch = shown.size();
        return h.is<TitleState>();
      },
      3000));
  EXPECT_EQ(textsAtSwitch, 3u);
}

// Three kinds of damage: a chart that is gone, one whose JSON breaks off, and a sound that is
// gone. Each costs only its own entry, and the start still ends at the title.
TEST_F(InitTest, BrokenChartsAndAMissingSoundAreSkipped) {
  fs::remove(tree.root() / "assets/data/south/south.json");
  tree.file("assets/data/metro/metro.json", "{\"song\": {\"bpm\": ");
  fs::remove(tree.root() / "assets/shared/sounds/missnote2.ogg");
  Harness& h = runToTitle();
  auto expected = kSongs;
  std::erase(expected, "South");
  std::erase(expected, "Metro");
  EXPECT_EQ(songNames(), expected);
  ASSERT_EQ(FreeplayState::bpms.size(), expected.size());
  // Illusion was made at index 6 with tempo 100 + 6 = 106. With South gone it moves up to index 5,
  // and its tempo has to move along with it.
  EXPECT_EQ(FreeplayState::bpms[5], 106);  // Illusion follows Creakers
  EXPECT_TRUE(h.traced("Skipped the song South"));
  EXPECT_TRUE(h.traced("Skipped the song Metro"));
  EXPECT_TRUE(FlxG::sound.isCached(Paths::sound("missnote1", "shared")));
  EXPECT_TRUE(FlxG::sound.isCached(Paths::sound("missnote3", "shared")));
  // The skipped songs and sound show up in the trace, not as additional status texts.
  EXPECT_EQ(shown.size(), 3u);
}

TEST_F(InitTest, TheTitlesMusicAndArtAreReadBeforeTheTitleScreen) {
  tree.ogg("assets/music/menuLoop.ogg");
  tree.png("assets/images/VEXAlogo.png", 8, 8, 0xFF00FF00);
  tree.png("assets/images/titleEnter.png", 8, 8, 0xFFFFFFFF);
  tree.file("assets/images/titleEnter.xml",
            R"(<TextureAtlas><SubTexture name="Press Enter to Begin0000" x="0" y="0" )"
            R"(width="8" height="8"/></TextureAtlas>)");
  Harness& h = runToTitle();
  // Before the title's intro has asked for anything.
  ASSERT_TRUE(h.is<TitleState>());
  // The title has not built its logo yet, so the pictures and music found below were cached by
  // Init and not by the title itself.
  EXPECT_FALSE(h.current<TitleState>().logoBl);
  const auto logo = FlxG::bitmap.get(Paths::image("VEXAlogo"));
  ASSERT_TRUE(logo);
  // A persistent graphic is kept when states change, so the title finds it still loaded after the
  // switch.
  EXPECT_TRUE(logo->persist);
  const auto prompt = FlxG::bitmap.get(Paths::image("titleEnter"));
  ASSERT_TRUE(prompt);
  // The picture alone is not enough: its XML must have been read as well, so that the frames are
  // ready.
  EXPECT_TRUE(prompt->atlasFrames);
  EXPECT_TRUE(FlxG::sound.isCached(Paths::music("menuLoop")));
  // A picture that is not there is left for the title to report.
  EXPECT_FALSE(FlxG::bitmap.get(Paths::image("menuAssets/Walls")));
}

TEST_F(InitTest, APartlyFilledSlotKeepsItsValues) {
  // Holds values unlike the defaults and leaves other keys out, so the test can tell a kept value
  // from one filled in.
  const Json saved = Json::parse(R"({"fpsCap": 290, "offset": 12.5, "downscroll": true,
                                     "watermark": false, "songScores": {"Fresh": 4200}})");
  runToTitle(saved);
  EXPECT_EQ(FlxG::save.data["fpsCap"], 290);
  // The kind of number counts too: 12.5 has to remain a fraction and not be made whole.
  EXPECT_TRUE(FlxG::save.data["offset"].is_number_float());
  EXPECT_EQ(FlxG::save.data["downscroll"], true);
  // Not in the saved slot, so this one is a default added beside the kept values.
  EXPECT_EQ(FlxG::save.data["ghost"], true);
  // The saved setting must also reach the static that the game reads, not just stay in the slot.
  EXPECT_FALSE(Main::watermarks);
  EXPECT_EQ(Highscore::songScores["Fresh"], 4200);
}

TEST_F(InitTest, TheReplayFolderIsCreatedOnceAndLeftAlone) {
  runToTitle();
  const fs::path kept = Replay::replayFolder() / "replay-kept.tarnReplay";
  std::ofstream(kept) << "{}";
  // Ends the first game before the second is built. Assigning a new harness would construct it
  // while the old one was still running.
  harness.reset();
  runToTitle();
  EXPECT_TRUE(fs::exists(kept));
}

// A plain file takes the name that the save folder needs, so the folder cannot be created. The
// failure is traced, and the songs still load because they do not depend on the save.
TEST_F(InitTest, AnUnusableSaveFolderStillReachesTheTitleScreen) {
  std::ofstream(saves.path() / "vexa") << "not a folder";
  Harness& h = runToTitle();
  EXPECT_TRUE(h.traced("could not create the replay folder"));
  EXPECT_EQ(songNames(), kSongs);
}

// Points the chat presence's socket search at one folder for a test.
class RuntimeDirFor {
 public:
  // The old value is copied into a string at once, because the pointer from getenv may become
  // invalid when setenv changes the variable.
  explicit RuntimeDirFor(const fs::path& dir) {
    if (const char* old = std::getenv(kName)) previous_ = old;
    ::setenv(kName, dir.c_str(), 1);
  }
  // A variable that was not set before is removed again, since leaving it empty would not be the
  // same state.
  ~RuntimeDirFor() {
    if (previous_)
      ::setenv(kName, previous_->c_str(), 1);
    else
      ::unsetenv(kName);
  }
  // A copy would restore the variable a second time, possibly in the middle of another test.
  RuntimeDirFor(const RuntimeDirFor&) = delete;
  RuntimeDirFor& operator=(const RuntimeDirFor&) = delete;

 private:
  static constexpr const char* kName = "XDG_RUNTIME_DIR";
  std::optional<std::string> previous_;
};

TEST_F(InitTest, ExitStopsChatPresence) {
  testing_support::TempDir runtime{"vexa-runtime"};
  // Declared after the folder and so destroyed before it: the variable is restored before the
  // folder it names is removed.
  RuntimeDirFor searched(runtime.path());
  FakePresenceServer chat(runtime / "discord-ipc-0");
  // The client id in the slot is what makes start-up connect to chat presence. The fake server
  // must already be listening at the socket by then.
  Harness& h = startHarness(Json{{DiscordClient::clientIdSaveKey, "123456789012345678"}});
  tree.install(kLibraries);
  const size_t before = h.app().onExit.size();
  h.start<RecordingInit>();
  EXPECT_TRUE(h.settle([&] { return h.is<TitleState>(); }, 3000));
  // Start-up adds exactly one exit listener, and that one has to do all the closing.
  EXPECT_EQ(h.app().onExit.size(), before + 1);
  // Waits for the handshake, so the connection is known to be open before the exit. Otherwise the
  // check for its end could pass without one ever having existed.
  ASSERT_TRUE(chat.waitFor([](const auto& r) { return r.opcode == presence::Opcode::Handshake; }));
  ASSERT_TRUE(chat.clientConnected());

  h.app().dispatchExit(0);
  EXPECT_TRUE(chat.waitUntil([&] { return !chat.clientConnected(); }))
      << "the exit listener leaves the presence connection open";
}

TEST_F(InitTest, ExitEndsTheOnlineCoreAndItsRequestThread) {
  Harness& h = startHarness();
  tree.install(kLibraries);
  h.start<RecordingInit>();
  EXPECT_TRUE(h.settle([&] { return h.is<TitleState>(); }, 3000));
  online::NG::create("an-app");
  // A weak pointer watches the core without keeping it alive, so it expires only when the last
  // owner has let go. The core is created after start-up, so the exit has to end whichever core is
  // current at that time.
  std::weak_ptr<online::NG> core = online::NG::core;
  ASSERT_FALSE(core.expired());
  h.app().dispatchExit(0);
  EXPECT_TRUE(core.expired());
}

// Uses manifests in place of installed libraries, so the path runs through the preloading in
// ApplicationMain, then Main, then Init. The saved cap of 144 has to arrive in Main at the end of
// it.
TEST_F(InitTest, TheWholeStartInTheHarness) {
  Harness& h = startHarness(Json::parse(R"({"fpsCap": 144})"));
  tree.writeManifests(kLibraries);
  ApplicationMain::prepare(h.app(), std::nullopt);
  EXPECT_TRUE(h.settle([&] { return h.is<TitleState>(); }, 3000));
  ASSERT_TRUE(Main::current());
  EXPECT_EQ(Main::current()->getFPSCap(), 144);
  EXPECT_EQ(songNames(), kSongs);
  EXPECT_EQ(Init::loadTxt->getText(), "Loaded Everything");
  EXPECT_FALSE(h.lastFrame().overlay.empty());  // the frame-rate counter
}

}  // namespace
