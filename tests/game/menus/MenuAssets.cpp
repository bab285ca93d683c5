/*
 * Builds the asset tree that the menu tests run on and opens headless game scenes over it. The
 * first call of tree() constructs one static Tree, whose constructor writes the images, atlases,
 * sounds and charts, largely from the tables below; later calls, including those from each
 * MenuScene, share it. Glyph sizes and sound lengths follow fixed rules, so a test can compute
 * what it expects with glyphSize or recognise a sound by its duration through liveSounds. Text
 * replaced with setIntroText stays in the shared tree for later scenes.
 */
#include "MenuAssets.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "shell/Highscore.h"

namespace menu_test {

namespace {

constexpr int kAtlasSize = 80;

enum class Face { BoldLetter, Lower, Capital, Other };

// The size is worked out from the character code, so neighbouring codes differ in width. For a
// lowercase 'q', code 113, 791 % 23 is 9 and 113 % 4 is 1, which gives 29 by 35. Widths run from
// 20 to 42 and heights stop at 64, so each glyph fits the 80 by 80 atlas image.
GlyphSize sizeOf(unsigned char c, Face face) {
  int width = 20 + (c * 7) % 23;
  switch (face) {
    case Face::BoldLetter:
      return {width, 64};
    case Face::Lower:
      return {width, 28 + (c % 4) * 7};
    case Face::Capital:
      return {width, 56};
    case Face::Other:
      break;
  }
  return {width, 40 + c % 5};
}

// Prefixes that spell a symbol as a word, with the character whose code sets the size. Both
// atlasPrefixes and glyphSize read this map, so a new entry gets its frames and its size together.
const std::map<std::string, char>& namedSymbols() {
  static const std::map<std::string, char> names = {{"period", '.'},
                                                    {"apostraphie", '\''},
                                                    {"question mark", '?'},
                                                    {"exclamation point", '!'},
                                                    {"space", ' '}};
  return names;
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Every prefix of the atlas, in atlas order.
std::vector<std::string> atlasPrefixes() {
  std::vector<std::string> prefixes;
  for (char c = 'A'; c <= 'Z'; ++c) prefixes.push_back(std::string(1, c) + " bold");
  for (char c = 'a'; c <= 'z'; ++c) prefixes.push_back(std::string(1, c) + " lowercase");
  for (char c = 'A'; c <= 'Z'; ++c) prefixes.push_back(std::string(1, c) + " capital");
  // These characters have a plain and a bold prefix, such as "7" and "7 bold", while the symbols
  // in the last loop have only the bold one.
  for (char c : std::string("0123456789#$%&()+-\"@^_")) {
    prefixes.push_back(std::string(1, c));
    prefixes.push_back(std::string(1, c) + " bold");
  }
  for (const auto& [name, c] : namedSymbols()) prefixes.push_back(name);
  for (char c : std::string("|~*:;<=>[].,'!? ")) prefixes.push_back(std::string(1, c) + " bold");
  return prefixes;
}

// Needed because some prefixes hold XML's special characters: "& bold" has to be written as "&amp;
// bold". Each input character is looked at once, so the ampersands added here are not escaped
// again.
std::string xmlEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '"')
      out += "&quot;";
    else if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '\'')
      out += "&apos;";
    else
      out += c;
  }
  return out;
}

struct Frame {
  std::string name;
  GlyphSize size;
};

// All frames start at the corner of the image and overlap. That is enough here because frames
// differ only in name and size, not in what is drawn.
std::string sparrow(const std::vector<Frame>& frames) {
  std::string text = "<?xml version=\"1.0\"?>\n<TextureAtlas imagePath=\"x.png\">\n";
  for (const auto& f : frames)
    text += "  <SubTexture name=\"" + xmlEscape(f.name) + "\" x=\"0\" y=\"0\" width=\"" +
            std::to_string(f.size.width) + "\" height=\"" + std::to_string(f.size.height) +
            "\"/>\n";
  return text + "</TextureAtlas>\n";
}

// Two numbered frames per prefix.
std::vector<Frame> numberedFrames(const std::vector<std::string>& prefixes,
                                  const std::function<GlyphSize(const std::string&)>& size) {
  std::vector<Frame> frames;
  for (const auto& p : prefixes)
    for (int i = 0; i < 2; ++i) {
      char digits[12];  // room for any int, which gcc checks for
      // Padding to four digits turns "A bold" into "A bold0000" and "A bold0001".
      std::snprintf(digits, sizeof digits, "%04d", i);
      frames.push_back({p + digits, size(p)});
    }
  return frames;
}

// The song object is nested under a "song" key and has no notes. The chart's own file name goes in
// as chartFile, so a loaded chart tells which difficulty it came from.
std::string chart(const std::string& title, double bpm, const std::string& file) {
  nlohmann::ordered_json song = {{"song", title},    {"notes", nlohmann::ordered_json::array()},
                                 {"bpm", bpm},       {"needsVoices", false},
                                 {"speed", 1.0},     {"player1", "bf"},
                                 {"player2", "dad"}, {"chartFile", file}};
  return nlohmann::ordered_json{{"song", song}}.dump();
}

// A Sparrow atlas of one-colour image whose frames have the given sizes.
void sizedAtlas(testing_support::AssetTree& t, const std::string& key,
                const std::map<std::string, GlyphSize>& sizes) {
  std::vector<std::string> prefixes;
  for (const auto& entry : sizes) prefixes.push_back(entry.first);
  // The lookup with at() cannot throw, since the prefixes are the keys of the same map. Frames
  // therefore come out in the map's sorted order, not in the order of the source table.
  const auto frames = numberedFrames(prefixes, [&](const std::string& p) { return sizes.at(p); });
  t.png("assets/images/" + key + ".png", kAtlasSize, kAtlasSize, 0xFFFFFFFF);
  t.file("assets/images/" + key + ".xml", sparrow(frames));
}

// The main menu, the credits and the week menu.
void writeMainMenuFiles(testing_support::AssetTree& t) {
  std::map<std::string, GlyphSize> items;
  for (const auto& [name, basic, white] : kMenuItemSizes) {
    items[name + " basic"] = basic;
    items[name + " white"] = white;
  }
  sizedAtlas(t, "main_menu", items);
  t.png("assets/images/mainMenuBanner.png", kBannerWidth, kBannerHeight, 0xFFFF00FF);

  for (const char* sheet : {"Unselected", "CREDITS", "Helpers"})
    t.png(std::string("assets/images/creditsAssets/") + sheet + ".png", 190, 82, 0xFF445566);
  std::map<std::string, GlyphSize> cards;
  // The width carries the contributor's index: "Mordo", at index 3, gets a card 103 wide.
  for (size_t i = 0; i < kContributors.size(); ++i)
    cards[kContributors[i]] = {100 + static_cast<int>(i), 50};
  sizedAtlas(t, "creditsAssets/Select", cards);

  sizedAtlas(t, "campaign_menu_UI_assets", kCampaignSizes);
  t.png("assets/images/WEEK6BG.png", 128, 12, 0xFF000000);
  t.png("assets/images/WEEK6BG2.png", 148, 16, 0xFF000000);
}

void writeTree(testing_support::AssetTree& t) {
  t.png("assets/images/alphabet.png", kAtlasSize, kAtlasSize, 0xFFFFFFFF);
  t.file("assets/images/alphabet.xml", sparrow(numberedFrames(atlasPrefixes(), &glyphSize)));

  const char* layers[] = {"SkyBG", "buildings", "lights0", "lights1", "Walls"};
  for (const char* layer : layers)
    t.png(std::string("assets/images/menuAssets/") + layer + ".png", kLayerWidth, kLayerHeight,
          0xFF336699);
  t.png("assets/images/VEXAlogo.png", kLogoWidth, kLogoHeight, 0xFFFFCC00);
  t.png("assets/images/titleEnter.png", kPromptWidth, kPromptHeight, 0xFF00FF00);
  auto prompt = [](const std::string&) { return GlyphSize{kPromptWidth, kPromptHeight}; };
  t.file("assets/images/titleEnter.xml",
         sparrow(numberedFrames({"Press Enter to Begin", "ENTER PRESSED"}, prompt)));

  t.png("assets/images/mainMenuCity.png", 64, 36, 0xFF202040);
  t.png("assets/images/iconGrid.png", 900, 600, 0xFFAA5500);
  for (int week = 0; week <= 6; ++week)
    t.png("assets/images/storymenu/week" + std::to_string(week) + ".png", 300, 60, 0xFFFFFFFF);
  t.png("assets/images/menuAssets/storyShit.png", 100, 100, 0xFF884422);
  auto portrait = [](const std::string&) { return GlyphSize{100, 100}; };
  t.file(
      "assets/images/menuAssets/storyShit.xml",
      sparrow(numberedFrames(
          {"Week 1", "Week 2", "Week 3", "week 4", "week 5", "IDOL idle Black Lines"}, portrait)));

  writeMainMenuFiles(t);

  t.file("assets/data/introText.txt", "first--second\n");
  t.ogg("assets/music/menuLoop.ogg", 12);
  for (const auto& [sound, seconds] : kSoundSeconds)
    t.ogg("assets/sounds/" + sound + ".ogg", seconds);

  for (const auto& song : kSongs) {
    std::string folder = song.title;
    // Folder names are lower case with dashes for spaces, so "Ror Avorir" is stored under
    // "ror-avorir".
    for (char& c : folder) c = c == ' ' ? '-' : static_cast<char>(std::tolower(c));
    for (int diff : song.difficulties) {
      const std::string name = Highscore::formatSong(folder, diff);
      t.file("assets/data/" + folder + "/" + name + ".json", chart(song.title, song.bpm, name));
    }
    // The preview length is read only for songs that have a preview, so the others can leave it at
    // 0.
    if (song.preview) t.ogg("assets/songs/" + folder + "/Inst.ogg", song.previewSeconds);
  }
}

struct Tree {
  testing_support::AssetTree tree;
  Tree() { writeTree(tree); }
};

// Construction on first use matters: writeTree reads the namespace-scope tables defined further
// down, so the first call must come after static initialisation, for instance from a test body.
Tree& sharedTree() {
  static Tree t;
  return t;
}

nlohmann::ordered_json defaults() {
  return {{"upBind", "W"},   {"downBind", "S"},  {"leftBind", "A"}, {"rightBind", "D"},
          {"killBind", "R"}, {"flashing", true}, {"fpsCap", 120}};
}

}  // namespace

// Tempos differ from song to song and so do the preview lengths, which lets a test tell which song
// is in use. Keep them distinct when adding one.
const std::vector<SongFiles> kSongs = {
    {"Hopscotch", 100, {0, 1, 2}, true, 3.0},
    {"Fresh", 120, {0, 1, 2}, true, 3.5},
    {"Ror Avorir", 150, {0, 1, 2}, true, 4.0},
    {"Faceoff", 90, {1}, false, 0},
    // The first songs of the other weeks ("Blaze" only on normal).
    {"Tutorial", 100, {0, 1, 2}, false, 0},
    {"Creakers", 110, {0, 1, 2}, false, 0},
    {"Blaze", 130, {1}, false, 0},
    {"Velvet Gloves", 140, {0, 1, 2}, false, 0},
    {"Cider", 160, {0, 1, 2}, false, 0},
};

const std::vector<MenuItemSize> kMenuItemSizes = {
    {"story mode", {200, 50}, {220, 60}},
    {"freeplay", {160, 50}, {180, 60}},
    {"options", {140, 50}, {150, 55}},
    {"donate", {120, 40}, {130, 45}},
};

const std::vector<std::string> kContributors = {
    "Fessik", "Sunwick", "Driftlace", "Mordo", "Quillon", "Ashvane", "Thimbrel", "Pallow", "Ruvo"};

const std::map<std::string, GlyphSize> kCampaignSizes = {
    {"lock", {30, 40}},        {"arrow left", {40, 60}},       {"arrow push left", {36, 56}},
    {"EASY", {150, 60}},       {"NORMAL", {200, 60}},          {"HARD", {160, 60}},
    {"arrow right", {40, 60}}, {"arrow push right", {36, 56}},
};

// Lengths must stay more than 10 ms apart, because liveSounds accepts a match within 5 ms either
// way. They must also stay clear of the 12 second menu music and the previews of 3 to 4 seconds.
const std::map<std::string, double> kSoundSeconds = {
    {"confirmMenu", 0.5}, {"cancelMenu", 0.6}, {"scrollMenu", 0.7}, {"GF_1", 0.1},
    {"GF_2", 0.2},        {"GF_3", 0.3},       {"GF_4", 0.4}};

GlyphSize glyphSize(const std::string& prefix) {
  // The words are looked up first, since "period" would otherwise be sized by its first letter,
  // 'p', instead of by '.'.
  auto named = namedSymbols().find(prefix);
  if (named != namedSymbols().end()) return sizeOf(named->second, Face::Other);
  const unsigned char c = static_cast<unsigned char>(prefix[0]);
  if (endsWith(prefix, " lowercase")) return sizeOf(c, Face::Lower);
  if (endsWith(prefix, " capital")) return sizeOf(c, Face::Capital);
  // Only letters get the tall bold face. "7 bold" falls through to the last line and has the same
  // size as "7", 37 by 40.
  if (endsWith(prefix, " bold") && std::isalpha(c)) return sizeOf(c, Face::BoldLetter);
  return sizeOf(c, Face::Other);
}

// Lengths are compared in milliseconds, so a sound of about 500 is reported as "confirmMenu". A
// sound that matches no entry is left out, and one that is in the list twice is named twice, which
// liveSoundCount relies on.
std::vector<std::string> liveSounds() {
  std::vector<std::string> names;
  for (const auto& sound : FlxG::sound.list.members) {
    if (!sound || !sound->exists) continue;
    for (const auto& [name, seconds] : kSoundSeconds)
      if (std::abs(sound->getLength() - seconds * 1000) < 5) names.push_back(name);
  }
  return names;
}

int liveSoundCount(const std::string& name) {
  const auto names = liveSounds();
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

testing_support::AssetTree& tree() {
  return sharedTree().tree;
}

// Opening the stream truncates the old file, and the temporary closes it at the end of the
// statement, so the text is on disk on return. A test that needs particular text should set it
// before opening its scene.
void setIntroText(const std::string& text) {
  std::ofstream(tree().root() / "assets/data/introText.txt", std::ios::binary) << text;
}

namespace {
// The caller's other options are kept, but any asset root it gave is replaced by the shared
// tree's.
Harness::Options inTree(Harness::Options options) {
  options.assetRoot = tree().root();
  return options;
}
// Given values win over the defaults key by key: a save of {"fpsCap": 60} changes the cap and
// keeps the key binds and flashing lights.
nlohmann::ordered_json withDefaults(nlohmann::ordered_json save) {
  auto data = defaults();
  for (auto& [key, value] : save.items()) data[key] = value;
  return data;
}
}  // namespace

// The comma expression fills the save slot and then prepares the options, both before the harness
// is constructed, so the harness never starts with the previous scene's save data. The controls
// are reset before init so that none carry over from an earlier scene.
MenuScene::MenuScene(nlohmann::ordered_json save, Harness::Options options)
    : harness((FlxG::save.data = withDefaults(std::move(save)), inTree(options))) {
  tree().install({"default", "songs"});
  PlayerSettings::reset();
  PlayerSettings::init();
}

// This body runs before the harness member is destroyed, so the controls are dropped while the
// game still exists.
MenuScene::~MenuScene() {
  PlayerSettings::reset();
}

}  // namespace menu_test
