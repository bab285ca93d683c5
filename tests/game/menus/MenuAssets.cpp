#include "MenuAssets.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "Highscore.h"
#include "PlayerSettings.h"
#include "core/FlxG.h"
#include "render/Image.h"

namespace menu_test {

namespace fs = std::filesystem;

namespace {

constexpr int kAtlasSize = 80;

enum class Face { BoldLetter, Lower, Capital, Other };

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
  for (char c : std::string("0123456789#$%&()+-\"@^_")) {
    prefixes.push_back(std::string(1, c));
    prefixes.push_back(std::string(1, c) + " bold");
  }
  for (const auto& [name, c] : namedSymbols()) prefixes.push_back(name);
  for (char c : std::string("|~*:;<=>[].,'!? ")) prefixes.push_back(std::string(1, c) + " bold");
  return prefixes;
}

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

std::string png(int w, int h, std::uint32_t argb) {
  vexa::render::Image img;
  img.width = w;
  img.height = h;
  img.pixels.assign(static_cast<size_t>(w) * h, vexa::render::premultiply(argb));
  testing_support::TempDir dir("vexa-menu-png");
  vexa::render::savePng(dir / "x.png", img);
  std::ifstream in(dir / "x.png", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Frame {
  std::string name;
  GlyphSize size;
};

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
                                  GlyphSize (*size)(const std::string&)) {
  std::vector<Frame> frames;
  for (const auto& p : prefixes)
    for (int i = 0; i < 2; ++i) {
      char digits[8];
      std::snprintf(digits, sizeof digits, "%04d", i);
      frames.push_back({p + digits, size(p)});
    }
  return frames;
}

std::string chart(const std::string& title, double bpm) {
  nlohmann::ordered_json song = {{"song", title},   {"notes", nlohmann::ordered_json::array()},
                                 {"bpm", bpm},      {"needsVoices", false},
                                 {"speed", 1.0},    {"player1", "bf"},
                                 {"player2", "dad"}};
  return nlohmann::ordered_json{{"song", song}}.dump();
}

void writeTree(testing_support::AssetTree& t) {
  t.file("assets/images/alphabet.png", png(kAtlasSize, kAtlasSize, 0xFFFFFFFF));
  t.file("assets/images/alphabet.xml", sparrow(numberedFrames(atlasPrefixes(), &glyphSize)));

  const char* layers[] = {"SkyBG", "buildings", "lights0", "lights1", "Walls"};
  for (const char* layer : layers)
    t.file(std::string("assets/images/menuAssets/") + layer + ".png",
           png(kLayerWidth, kLayerHeight, 0xFF336699));
  t.file("assets/images/VEXAlogo.png", png(kLogoWidth, kLogoHeight, 0xFFFFCC00));
  t.file("assets/images/titleEnter.png", png(kPromptWidth, kPromptHeight, 0xFF00FF00));
  auto prompt = [](const std::string&) { return GlyphSize{kPromptWidth, kPromptHeight}; };
  t.file("assets/images/titleEnter.xml",
         sparrow(numberedFrames({"Press Enter to Begin", "ENTER PRESSED"}, +prompt)));

  t.file("assets/images/mainMenuCity.png", png(64, 36, 0xFF202040));
  t.file("assets/images/iconGrid.png", png(900, 600, 0xFFAA5500));
  for (int week = 0; week <= 6; ++week)
    t.file("assets/images/storymenu/week" + std::to_string(week) + ".png",
           png(300, 60, 0xFFFFFFFF));
  t.file("assets/images/menuAssets/storyShit.png", png(100, 100, 0xFF884422));
  auto portrait = [](const std::string&) { return GlyphSize{100, 100}; };
  t.file(
      "assets/images/menuAssets/storyShit.xml",
      sparrow(numberedFrames(
          {"Week 1", "Week 2", "Week 3", "week 4", "week 5", "IDOL idle Black Lines"}, +portrait)));

  t.file("assets/data/introText.txt", "first--second\n");
  t.ogg("assets/music/menuLoop.ogg", 12);
  for (const auto& [sound, seconds] : kSoundSeconds)
    t.ogg("assets/sounds/" + sound + ".ogg", seconds);

  for (const auto& song : kSongs) {
    std::string folder = song.title;
    for (char& c : folder) c = c == ' ' ? '-' : static_cast<char>(std::tolower(c));
    for (int diff : song.difficulties)
      t.file("assets/data/" + folder + "/" + Highscore::formatSong(folder, diff) + ".json",
             chart(song.title, song.bpm));
    if (song.preview) t.ogg("assets/songs/" + folder + "/Inst.ogg", song.previewSeconds);
  }
}

struct Tree {
  testing_support::AssetTree tree;
  Tree() { writeTree(tree); }
};

Tree& sharedTree() {
  static Tree t;
  return t;
}

nlohmann::ordered_json defaults() {
  return {{"upBind", "W"},   {"downBind", "S"},  {"leftBind", "A"}, {"rightBind", "D"},
          {"killBind", "R"}, {"flashing", true}, {"fpsCap", 120}};
}

}  // namespace

const std::vector<SongFiles> kSongs = {
    {"Hopscotch", 100, {0, 1, 2}, true, 3.0},
    {"Fresh", 120, {0, 1, 2}, true, 3.5},
    {"Ror Avorir", 150, {0, 1, 2}, true, 4.0},
    {"Faceoff", 90, {1}, false, 0},
};

const std::map<std::string, double> kSoundSeconds = {
    {"confirmMenu", 0.5}, {"cancelMenu", 0.6}, {"scrollMenu", 0.7}, {"GF_1", 0.1},
    {"GF_2", 0.2},        {"GF_3", 0.3},       {"GF_4", 0.4}};

GlyphSize glyphSize(const std::string& prefix) {
  auto named = namedSymbols().find(prefix);
  if (named != namedSymbols().end()) return sizeOf(named->second, Face::Other);
  const unsigned char c = static_cast<unsigned char>(prefix[0]);
  if (endsWith(prefix, " lowercase")) return sizeOf(c, Face::Lower);
  if (endsWith(prefix, " capital")) return sizeOf(c, Face::Capital);
  if (endsWith(prefix, " bold") && std::isalpha(c)) return sizeOf(c, Face::BoldLetter);
  return sizeOf(c, Face::Other);
}

std::vector<std::string> liveSounds() {
  std::vector<std::string> names;
  for (const auto& sound : FlxG::sound.list.members) {
    if (!sound || !sound->exists) continue;
    for (const auto& [name, seconds] : kSoundSeconds)
      if (std::abs(sound->getLength() - seconds * 1000) < 5) names.push_back(name);
  }
  return names;
}

testing_support::AssetTree& tree() {
  return sharedTree().tree;
}

void setIntroText(const std::string& text) {
  std::ofstream(tree().root() / "assets/data/introText.txt", std::ios::binary) << text;
}

namespace {
Harness::Options inTree(Harness::Options options) {
  options.assetRoot = tree().root();
  return options;
}
nlohmann::ordered_json withDefaults(nlohmann::ordered_json save) {
  auto data = defaults();
  for (auto& [key, value] : save.items()) data[key] = value;
  return data;
}
}  // namespace

MenuScene::MenuScene(nlohmann::ordered_json save, Harness::Options options)
    : harness((FlxG::save.data = withDefaults(std::move(save)), inTree(options))) {
  tree().install({"default", "songs"});
  PlayerSettings::reset();
  PlayerSettings::init();
}

MenuScene::~MenuScene() {
  PlayerSettings::reset();
}

}  // namespace menu_test
