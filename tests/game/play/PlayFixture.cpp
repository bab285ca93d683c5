/*
 * Builds the world the play tests run in: a tree of small made-up images, sounds, charts and
 * lists, and a host that starts a play over it. The tree is written once, on the first assetRoot()
 * call, and serves the hosts after that. Each PlayHost sets default settings, controls, statics
 * and the chart before the test calls start(), and its destructor clears state that would outlive
 * it. Tests that need other statics or settings change them between those two steps. section() and
 * chart() assemble songs, and stepToSongTime() runs frames up to a chosen moment.
 */
#include "PlayFixture.h"

#include <algorithm>
#include <fstream>

#include "../characters/CharacterAssets.h"
#include "AssetTree.h"
#include "PngFile.h"
#include "SoundTestKit.h"
#include "SparrowXml.h"
#include "beat/Conductor.h"
#include "charts/Replay.h"
#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "script/ModchartState.h"
#include "shell/Paths.h"

namespace play_test {

namespace {

namespace fs = std::filesystem;
using testing_support::writePng;
using testing_support::writeSolidPng;

struct Region {
  int x, y, w, h;
};

// Numbered frames prefix0000 .. under one region.
std::string frames(const std::string& prefix, int count, Region r) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += testing_support::subTexture(testing_support::numbered(prefix, i), r.x, r.y, r.w, r.h);
  return text;
}

// The arrows, receptors and hold pieces of the normal style: a white arrow
// square, a blue hold piece and a red hold end.
void writeNoteAtlas(const fs::path& base) {
  const Region arrow{0, 0, kArrowFrame, kArrowFrame};
  const Region piece{kArrowFrame, 0, kHoldPieceWidth, kHoldPieceHeight};
  // These regions have to agree with the pixels painted below: hold pieces start at the top, right
  // beside the arrow square, and ends at row 50.
  const Region end{kArrowFrame, 50, kHoldPieceWidth, kHoldEndHeight};
  // Colours are ARGB; what lies outside the three regions stays 0, fully transparent. The arrow
  // test comes first, so the other two need to check just their right edge.
  writePng(base.string() + ".png", 256, 160, [&](int x, int y) -> std::uint32_t {
    if (x < kArrowFrame) return 0xFFE0E0E0;
    if (y < kHoldPieceHeight && x < kArrowFrame + kHoldPieceWidth) return 0xFF4080FF;
    if (y >= 50 && y < 50 + kHoldEndHeight && x < kArrowFrame + kHoldPieceWidth) return 0xFFFF4040;
    return 0;
  });
  std::string xml;
  for (const char* colour : {"purple", "blue", "green", "red"}) {
    // The 0 belongs to the prefix, ahead of the frame number: it keeps the purple arrow apart from
    // "purple hold piece" when animations are looked up by prefix.
    xml += frames(std::string(colour) + "0", 1, arrow);
    xml += frames(std::string(colour) + " hold piece", 1, piece);
  }
  // Purple's hold end does not follow the pattern of the other colours, in spelling or word order,
  // which is why it stands outside the loop.
  xml += frames("pruple end hold", 1, end);
  for (const char* colour : {"blue", "green", "red"})
    xml += frames(std::string(colour) + " hold end", 1, end);
  for (const char* lane : {"LEFT", "DOWN", "UP", "RIGHT"})
    xml += frames(std::string("arrow") + lane, 1, arrow);
  for (const char* lane : {"left", "down", "up", "right"}) {
    xml += frames(std::string(lane) + " press", 4, arrow);
    xml += frames(std::string(lane) + " confirm", 4, arrow);
  }
  std::ofstream(base.string() + ".xml", std::ios::binary)
      << testing_support::atlasXml("NOTE_assets.png", xml);
}

// The alternative pause screen: a backdrop, the dancer and the two buttons,
// one frame per button state.
void writePauseAltArt(const fs::path& dir) {
  fs::create_directories(dir);
  writeSolidPng(dir / "pauseBG.png", 1280, 720, 0xFF202040);
  const Region cell{0, 0, 100, 50};
  writeSolidPng(dir / "bfLol.png", 100, 50, 0xFF40A0FF);
  std::ofstream(dir / "bfLol.xml", std::ios::binary)
      << testing_support::atlasXml("bfLol.png", frames("funnyThing", 4, cell));
  writeSolidPng(dir / "pauseUI.png", 100, 50, 0xFFFFFF40);
  std::ofstream(dir / "pauseUI.xml", std::ios::binary) << testing_support::atlasXml(
      "pauseUI.png", frames("bluereplay", 1, cell) + frames("yellowreplay", 1, cell) +
                         frames("bluecancel", 1, cell) + frames("cancelyellow", 1, cell));
}

void writeTree(testing_support::AssetTree& tree) {
  const fs::path root = tree.root();
  character_test::writeCharacterAssets(root);
  writeNoteAtlas(root / "assets/images/NOTE_assets");
  writeSolidPng(root / "assets/images/healthBar.png", kHealthBarWidth, kHealthBarHeight,
                0xFF000000);
  for (const char* image : {"ready", "set", "go"})
    writeSolidPng(root / "assets/images" / (std::string(image) + ".png"), 300, 150, 0xFFFFFF00);
  // Pixel art: 17 x 17 arrow cells (4 x 5) and 7 x 6 hold ends (4 x 2).
  const fs::path pixelUI = root / "assets/week6/images/retro/pixelUI";
  writeSolidPng(pixelUI / "arrows-pixels.png", 68, 85, 0xFF80FF80);
  writeSolidPng(root / "assets/shared/images/retro/pixelUI/arrows-pixels.png", 68, 85, 0xFF80FF80);
  writeSolidPng(pixelUI / "arrowEnds.png", 28, 12, 0xFF80FF80);
  for (const char* image : {"ready-pixel", "set-pixel", "date-pixel"})
    writeSolidPng(root / "assets/shared/images/retro/pixelUI" / (std::string(image) + ".png"), 50,
                  25, 0xFFFFFF00);

  // Judgement art: ratings 200 x 80, digits 40 x 50; pixel ratings 40 x 10, digits 8 x 9.
  const fs::path images = root / "assets/images";
  for (const char* rating : {"sick", "good", "bad", "shit", "combo"}) {
    writeSolidPng(images / (std::string(rating) + ".png"), kRatingWidth, kRatingHeight, 0xFF00FFFF);
    writeSolidPng(images / "retro/pixelUI" / (std::string(rating) + "-pixel.png"), 40, 10,
                  0xFF00FFFF);
  }
  // The HUD layout screen's rating, from the library the built game keeps it in.
  writeSolidPng(root / "assets/shared/images/sick.png", kRatingWidth, kRatingHeight, 0xFF00FFFF);
  for (int digit = 0; digit < 10; ++digit) {
    const std::string name = "num" + std::to_string(digit);
    writeSolidPng(images / (name + ".png"), kDigitWidth, kDigitHeight, 0xFFFFFFFF);
    writeSolidPng(images / "retro/pixelUI" / (name + "-pixel.png"), 8, 9, 0xFFFFFFFF);
  }
  for (int i = 1; i <= 3; ++i)
    tree.ogg("assets/sounds/missnote" + std::to_string(i) + ".ogg", 0.05);

  for (std::size_t i = 0; i < kCountdownSounds.size(); ++i) {
    const fs::path sounds = root / "assets/sounds";
    fs::create_directories(sounds);
    const std::string name = kCountdownSounds[i];
    soundkit::writeOgg(sounds / (name + ".ogg"),
                       soundkit::sine(0.1, 440, countdownLevel(i, false)));
    soundkit::writeOgg(sounds / (name + "-pixel.ogg"),
                       soundkit::sine(0.1, 440, countdownLevel(i, true)));
  }
  tree.ogg("assets/songs/test-song/Inst.ogg", kTestSongSeconds);
  tree.ogg("assets/songs/test-song/Voices.ogg", kTestSongSeconds);
  tree.ogg("assets/songs/instrumental-only/Inst.ogg", kTestSongSeconds);
  // Songs of other stages, for the stage-dependent rules.
  for (const char* folder : {"high", "cider", "idol"})
    tree.ogg("assets/songs/" + std::string(folder) + "/Inst.ogg", kShortSongSeconds);
  tree.file("assets/data/test-song/test-song.json", "{}");
  // The week after "Test Song": one chart per difficulty, titled apart.
  for (const auto& [suffix, title] : {std::pair{"", "Second"}, std::pair{"-easy", "Second Easy"},
                                      std::pair{"-hard", "Second Hard"}})
    tree.file("assets/data/second/second" + std::string(suffix) + ".json",
              std::string("{\"song\":{\"song\":\"") + title +
                  "\",\"notes\":[],\"bpm\":120,\"needsVoices\":false,\"speed\":1,"
                  "\"player1\":\"bf\",\"player2\":\"dad\"}}");
  // A next song whose title has a blank: its folder and chart are "two-words".
  tree.file("assets/data/two-words/two-words.json",
            "{\"song\":{\"song\":\"Two Words\",\"notes\":[],\"bpm\":120,"
            "\"needsVoices\":false,\"speed\":1,\"player1\":\"bf\",\"player2\":\"dad\"}}");
  // A song with a closing dialogue.
  tree.ogg("assets/songs/closing-song/Inst.ogg", kShortSongSeconds);
  tree.file("assets/data/closing-song/dialogueEnd.txt", ":dad:normal:Not bad.\n:bf:normal:Beep.\n");
  tree.file("assets/data/dialogueEndList.txt", "closing-song\n");
  // The ways out of a play: game over, pause, song end.
  for (const char* sound :
       {"zbz_loss_sfx", "zbz_loss_sfx-pixel", "confirmMenu", "cancelMenu", "Lights_Shut_off"})
    tree.ogg("assets/sounds/" + std::string(sound) + ".ogg", 0.1);
  writePauseAltArt(root / "assets/images/pauseAlt");
  for (const auto& [music, seconds] : kExitMusic)
    tree.ogg("assets/music/" + std::string(music) + ".ogg", seconds);
  // A song with lyrics (one line without a step) and an opening dialogue.
  tree.ogg("assets/songs/lyric-song/Inst.ogg", kShortSongSeconds);
  tree.file("assets/data/lyric-song/lyrics.lyric",
            ":2:first line\n:4:second: with a colon  \nno step here\n:6:third\n");
  tree.file("assets/data/lyric-song/dialogue.txt", "  line one\nline two  \n");
  tree.file("assets/data/dialogueList.txt", "hopscotch\nlyric-song\n");
  // The chart editor's hit sound and the lists of its Assets tab.
  tree.ogg("assets/sounds/SNAP.ogg", 0.02);
  tree.file("assets/data/characterList.txt", "bf\ndad\n  gf  \n");
  tree.file("assets/data/gfVersionList.txt", "gf\ngf-car\n");
  tree.file("assets/data/stageList.txt", "stage\nhalloween\n");
  tree.file("assets/data/noteStyleList.txt", "normal\npixel\n");
  // These come last: the images and some sounds above are written straight to disk, so adopting
  // and listing the files has to wait until all of them are there. The libraries named here match
  // those PlayHost loads.
  tree.adoptFiles();
  tree.writeManifests({"default", "shared", "songs", "week6"});
}

struct SharedTree {
  testing_support::AssetTree tree;
  SharedTree() { writeTree(tree); }
};

}  // namespace

double countdownLevel(std::size_t index, bool pixel) {
  return 0.1 * static_cast<double>(index + 1) + (pixel ? 0.4 : 0);
}

const fs::path& assetRoot() {
  // Initialisation of a local static runs once even when threads call together, and if writing the
  // tree throws, the next call tries again.
  static SharedTree shared;
  return shared.tree.root();
}

double exitMusicSeconds(const std::string& key) {
  for (const auto& [music, seconds] : kExitMusic)
    if (key == music) return seconds;
  return 0;
}

void setSaveDefaults() {
  auto& d = FlxG::save.data;
  d["botplay"] = false;
  d["downscroll"] = false;
  d["scrollSpeed"] = 1;
  d["ghost"] = true;
  d["accuracyMod"] = 1;
  d["accuracyDisplay"] = true;
  d["songPosition"] = false;
  d["cpuStrums"] = false;
  d["resetButton"] = false;
  d["distractions"] = true;
  d["offset"] = 0;
  d["fpsCap"] = 120;
}

nlohmann::ordered_json section(bool mustHit, const std::vector<ChartNote>& notes) {
  nlohmann::ordered_json s = Section::create();
  s["mustHitSection"] = mustHit;
  for (const auto& n : notes) s["sectionNotes"].push_back({n.time, n.lane, n.sustain});
  return s;
}

// The notes array holds sections, not single notes. Speed and characters are set after the Song
// constructor, which takes title, sections and tempo; validScore is left to the tests that need
// it.
Song chart(double bpm, const std::vector<nlohmann::ordered_json>& sections,
           const std::string& title, double speed) {
  nlohmann::ordered_json notes = nlohmann::ordered_json::array();
  for (const auto& s : sections) notes.push_back(s);
  Song song(title, notes, bpm);
  song.data["speed"] = speed;
  song.data["player1"] = "bf";
  song.data["player2"] = "dad";
  return song;
}

// The list runs from oldest to newest, so back() is the file written last. When the folder cannot
// be opened, for instance because it does not exist yet, the error code ends the loop without a
// throw and the list is empty; an error midway keeps the files found so far. Files with equal
// write times have no fixed order between them.
std::vector<fs::path> replayFiles() {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(Replay::replayFolder(), ec), end; !ec && it != end;
       it.increment(ec))
    files.push_back(it->path());
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    return fs::last_write_time(a) < fs::last_write_time(b);
  });
  return files;
}

// Statics outlive a play, so each host starts from these values. The playlist, campaign score and
// saved scores are not among them; a test of story mode clears those itself.
void resetPlayStatics() {
  PlayState::isStoryMode = false;
  PlayState::storyWeek = 0;
  PlayState::storyDifficulty = 1;
  PlayState::loadRep = false;
  PlayState::rep = nullptr;
  PlayState::offsetTesting = false;
  PlayState::songOffset = 0;
  PlayState::prevCamFollow = nullptr;
  Conductor::songPosition = 0;
}

void preparePlayStatics(Song song) {
  setSaveDefaults();
  PlayerSettings::init();
  PlayerSettings::player1->controls->loadKeyBinds();
  resetPlayStatics();
  PlayState::SONG = std::move(song);
}

// folder must be declared before h, because the lambda that completes the options reads
// folder.path() while h is being built. An asset root that the caller set is kept.
PlayHost::PlayHost(Song song, Harness::Options options)
    : folder(assetRoot()), h([&] {
        if (!options.assetRoot) options.assetRoot = folder.path();
        return options;
      }()) {
  h.loadLibraries({"default", "shared", "songs", "week6"});
  // This resets storyWeek to 0, so the level set below is "week0", whichever week a test picks
  // later.
  preparePlayStatics(std::move(song));
  // As the loading screen sets it before a play.
  Paths::setCurrentLevel("week" + std::to_string(PlayState::storyWeek));
}

// Runs while the harness is still alive, since members go after this body. The script object is
// released first, before the script statics are reset.
PlayHost::~PlayHost() {
  // A song's script ends with its play.
  PlayState::luaModchart = nullptr;
  ModchartState::resetStatics();
  Paths::currentLevel.reset();
  PlayerSettings::reset();
}

// Statics and settings meant for the play have to be set before this call; one frame has already
// run when it returns.
void PlayHost::start() {
  h.start<PlayState>();
  h.step();
}

std::vector<NotePtr> PlayHost::liveNotes() {
  std::vector<NotePtr> live;
  for (const auto& n : play().notes->members)
    if (n && n->exists && n->alive) live.push_back(n);
  return live;
}

// Stops one frame early, so the caller's next step is the one that reaches songTime. Half a frame
// of tolerance covers positions off the frame grid: with frames of 10 ms and a target of 600, it
// stops at the first position from 585 on, say 590, and the next step gives 600. maxFrames limits
// the wait.
bool PlayHost::stepToSongTime(double songTime, int maxFrames) {
  const double frameMs = h.options().frameSeconds * 1000;
  return h.stepUntil([&] { return Conductor::songPosition + frameMs >= songTime - frameMs / 2; },
                     maxFrames);
}

}  // namespace play_test
