// The committed text content: lists the game reads line by line, dialogue
// scripts in the command format, the lyrics, and the song script.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "TestPaths.h"
#include "charts/SongCatalog.h"
#include "content/TextContent.h"

namespace {

using namespace assetgen;
namespace fs = std::filesystem;

// Points at the committed sources, not at the built game; the pictures and sounds that scripts
// name are looked up under builtGameRoot() instead.
fs::path data() {
  return testing_support::sourceRoot() / "assets/data";
}

// A file that can't be opened reads as an empty string without an error, so a test that relies on
// its content has to notice the lack itself.
std::string read(const fs::path& p) {
  std::ifstream in(p);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Leaves out empty lines, so each returned line has a first character and callers may read l[0]. A
// line break at the end of the file adds no entry.
std::vector<std::string> lines(const fs::path& p) {
  std::vector<std::string> out;
  std::istringstream in(read(p));
  for (std::string l; std::getline(in, l);)
    if (!l.empty()) out.push_back(l);
  return out;
}

TEST(TextContent, DialogueListsNameTheSongsThatHaveScripts) {
  // Compares whole vectors, so order and duplicates count as well as the names.
  EXPECT_EQ(lines(data() / "dialogueList.txt"), songsWithOpeningDialogue());
  EXPECT_EQ(lines(data() / "dialogueEndList.txt"), songsWithClosingDialogue());
  for (const auto& s : songsWithOpeningDialogue()) {
    EXPECT_TRUE(fs::exists(data() / s / "dialogue.txt")) << s;
  }
  for (const auto& s : songsWithClosingDialogue()) {
    EXPECT_TRUE(fs::exists(data() / s / "dialogueEnd.txt")) << s;
  }
  for (const auto& s : songsWithOpeningDialogue()) {
    EXPECT_NE(findSong(s), nullptr) << s;
  }
}

// Every line is ":" word ":" argument ":" text, with a word the box knows.
TEST(TextContent, DialogueScriptsUseKnownSpeakersAndCommands) {
  const std::set<std::string> speakers = {"bf",    "gf",           "dad",     "dadchristmas",
                                          "eerie", "sooty",        "monster", "blaze",
                                          "mom",   "momchristmas", "noChar"};
  const std::set<std::string> commands = {"effect", "bg", "sound", "music"};
  const std::set<std::string> effects = {
      "hidden",          "fadeOut",   "fadeIn", "exitStageLeft", "exitStageRight", "enterStageLeft",
      "enterStageRight", "rightSide", "flip",   "toLeft",        "toRight"};
  for (const auto& e : fs::recursive_directory_iterator(data())) {
    std::string name = e.path().filename().string();
    if (name != "dialogue.txt" && name != "dialogueEnd.txt") continue;
    for (const std::string& l : lines(e.path())) {
      ASSERT_EQ(l[0], ':') << e.path() << ": " << l;
      // For ":bf:happy:Hi", a is 3 and b is 9, which gives the word "bf" and the argument "happy";
      // further colons belong to the text. The check on a is needed because npos + 1 wraps to 0,
      // and the search would then find the leading colon and accept the line.
      size_t a = l.find(':', 1), b = a == std::string::npos ? a : l.find(':', a + 1);
      ASSERT_NE(b, std::string::npos) << e.path() << ": " << l;
      std::string word = l.substr(1, a - 1), arg = l.substr(a + 1, b - a - 1);
      EXPECT_TRUE(speakers.count(word) || commands.count(word)) << e.path() << ": " << l;
      if (word == "effect") {
        EXPECT_TRUE(effects.count(arg)) << e.path() << ": " << l;
      }
      // Files the commands name are in the dialogue folder.
      fs::path dialogue = testing_support::sourceRoot() / "assets/dialogue";
      // The argument "hide" is an instruction and names no picture.
      if (word == "bg" && arg != "hide") {
        EXPECT_TRUE(fs::exists(testing_support::builtGameRoot() / "assets/dialogue/images/bg" /
                               (arg + ".png")))
            << l;
      }
      if (word == "sound") {
        EXPECT_TRUE(fs::exists(testing_support::builtGameRoot() / "assets/dialogue/sounds" /
                               (arg + ".ogg")))
            << l;
      }
      // These three arguments control the music that plays and name no track, so no file is
      // expected for them.
      if (word == "music" && arg != "fadeIn" && arg != "fadeOut" && arg != "stop") {
        EXPECT_TRUE(
            fs::exists(testing_support::builtGameRoot() / "assets/dialogue/music" / (arg + ".ogg")))
            << l;
      }
    }
  }
}

TEST(TextContent, IntroTextIsPairsWithoutATrailingLineBreak) {
  std::string text = read(data() / "introText.txt");
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.back(), '\n');  // a trailing break would add an empty line to the draw
  EXPECT_EQ(text.find('\r'), std::string::npos);
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    EXPECT_NE(l.find("--"), std::string::npos) << l;
    // The cast matters because isalpha is undefined for negative char values. Digits and
    // punctuation other than the hyphen fail.
    for (char c : l) {
      EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c)) || c == ' ' || c == '-') << l;
    }
  }
}

TEST(TextContent, ChartEditorListsHoldTheirIds) {
  auto characters = lines(data() / "characterList.txt");
  EXPECT_EQ(characters.size(), 21u);
  // The count alone would miss a wrong name, so both singers of every song are looked up too.
  for (const SongInfo& s : songCatalog()) {
    EXPECT_NE(std::find(characters.begin(), characters.end(), s.player1), characters.end())
        << s.player1;
    EXPECT_NE(std::find(characters.begin(), characters.end(), s.player2), characters.end())
        << s.player2;
  }
  EXPECT_EQ(lines(data() / "noteStyleList.txt"), (std::vector<std::string>{"normal", "pixel"}));
  EXPECT_EQ(lines(data() / "stageList.txt").size(), 9u);
  EXPECT_EQ(lines(data() / "gfVersionList.txt").size(), 4u);
}

TEST(TextContent, LyricsAreStepsInOrder) {
  // Starts below zero so that a first lyric at step 0 passes the strict comparison.
  int last = -1;
  for (const std::string& l : lines(data() / kLyricsSong / "lyrics.lyric")) {
    ASSERT_EQ(l[0], ':') << l;
    size_t second = l.find(':', 1);
    ASSERT_NE(second, std::string::npos) << l;
    // In ":12:text" second is 3, so the step is 12. A field that doesn't start with a number makes
    // stoi throw, which fails the test.
    int step = std::stoi(l.substr(1, second - 1));
    EXPECT_GT(step, last) << l;
    EXPECT_FALSE(l.substr(second + 1).empty()) << l;
    last = step;
  }
  // Also fails when the file gave no lines, since last is then still -1.
  EXPECT_GT(last, 0);
}

TEST(TextContent, SongScriptCompilesAndDefinesItsEvents) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  std::string path = (data() / kScriptedSong / "modchart.lua").string();
  // Loading only compiles the file and leaves the chunk on the stack, where lua_pcall takes it to
  // run it. On failure the error message is on top of the stack instead, and the output prints it.
  ASSERT_EQ(luaL_loadfile(L, path.c_str()), 0) << lua_tostring(L, -1);
  // Its top level only defines functions, so it runs before any game global exists.
  ASSERT_EQ(lua_pcall(L, 0, 0, 0), 0) << lua_tostring(L, -1);
  for (const char* event : {"start", "update", "beatHit", "stepHit", "keyPressed", "playerOneSing",
                            "playerTwoSing", "playerOneMiss", "playerOneTurn", "playerTwoTurn"}) {
    // Pushes nil when the script has no such global, so each turn has exactly one value to pop.
    lua_getglobal(L, event);
    EXPECT_TRUE(lua_isfunction(L, -1)) << event;
    lua_pop(L, 1);
  }
  lua_close(L);
}

}  // namespace
