/*
 * Holds the data from which Character builds each singer, and finds an entry by id. Small helpers
 * make animation records, shared constants collect the sets and offsets that several ids use, and
 * buildTable copies them into one entry per id. The table is built on the first lookup and stays
 * unchanged after that. The shared sets are ordinary namespace-scope objects, so the first lookup
 * has to come after this file's own start-up initialisation.
 */
#include "characters/CharacterTable.h"

#include <algorithm>
#include <initializer_list>

#include "play/PlayState.h"

namespace {

using Animations = std::vector<CharacterAnimation>;
using Offsets = std::vector<CharacterOffset>;

// first, first + 1, ..., last.
std::vector<int> run(int first, int last) {
  // Both ends are included, so run(0, 14) gives 15 numbers; a last below first gives none.
  std::vector<int> out;
  for (int i = first; i <= last; ++i) out.push_back(i);
  return out;
}

std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
  // The parts keep the order given and repeated numbers stay, so a frame can be shown out of
  // sequence or twice.
  std::vector<int> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Leaves the index list empty, which is how Character::build knows to take all frames under the
// prefix. The rate is fixed at 24 frames a second.
CharacterAnimation byPrefix(std::string name, std::string prefix, bool looped = false) {
  return {std::move(name), std::move(prefix), {}, 24, looped};
}

// The list must hold at least one index: with an empty one Character::build would treat the record
// as a prefix animation and play all its frames.
CharacterAnimation byIndices(std::string name, std::string prefix, std::vector<int> indices,
                             bool looped = false, double frameRate = 24) {
  return {std::move(name), std::move(prefix), std::move(indices), frameRate, looped};
}

// Copies the first count animations of a set and adds those in then. It goes by position, so the
// order of the set passed in matters to the callers.
Animations firstOf(const Animations& set, size_t count,
                   std::initializer_list<CharacterAnimation> then = {}) {
  // The count is cut to the size of the set, which keeps the end iterator within it.
  Animations out(set.begin(), set.begin() + static_cast<long>(std::min(count, set.size())));
  out.insert(out.end(), then.begin(), then.end());
  return out;
}

// A copy of `set` with `extra` inserted before the animation named `before`.
template <typename T>
std::vector<T> insertedBefore(const std::vector<T>& set, const std::string& before,
                              std::initializer_list<T> extra) {
  // Works on a copy, so the shared set passed in stays as it was for its other users.
  std::vector<T> out = set;
  auto at = std::find_if(out.begin(), out.end(), [&](const T& a) { return a.name == before; });
  // When no element has the name, at is the end and the extras are simply appended.
  out.insert(at, extra.begin(), extra.end());
  return out;
}

// The two halves of a two-part dance over frames 0-30 of one prefix: the
// left half opens on frame 30.
Animations twoPartDance(const std::string& prefix) {
  // Left plays 30, 0, 1, ..., 14, which is 16 frames, and right plays 15 to 29, which is 15. Frame
  // 30 thus leads from the end of the right half into the left one.
  return {byIndices("danceLeft", prefix, join({{30}, run(0, 14)})),
          byIndices("danceRight", prefix, run(15, 29))};
}

// The order counts here: bf-christmas takes the first 10 animations, up to "hey", and bf-car the
// first 9, up to the last miss. Anything new belongs after "hey". The 0 that ends the four note
// prefixes keeps the misses out, since "BF NOTE UP" is also the beginning of "BF NOTE UP MISS".
const Animations kBf = {
    byPrefix("idle", "BF idle dance"),
    byPrefix("singUP", "BF NOTE UP0"),
    byPrefix("singLEFT", "BF NOTE LEFT0"),
    byPrefix("singRIGHT", "BF NOTE RIGHT0"),
    byPrefix("singDOWN", "BF NOTE DOWN0"),
    byPrefix("singUPmiss", "BF NOTE UP MISS"),
    byPrefix("singLEFTmiss", "BF NOTE LEFT MISS"),
    byPrefix("singRIGHTmiss", "BF NOTE RIGHT MISS"),
    byPrefix("singDOWNmiss", "BF NOTE DOWN MISS"),
    byPrefix("hey", "BF HEY"),
    byPrefix("passOut", "Bf passing out"),
    byPrefix("firstDeath", "BF dies"),
    byPrefix("deathLoop", "BF Dead Loop", true),
    byPrefix("deathConfirm", "BF Dead confirm"),
    byPrefix("hit", "hit"),
    byPrefix("scared", "BF idle shaking", true),
};

// Note and miss prefixes differ in their last word, so neither is the beginning of the other and
// no closing 0 is needed.
const Animations kBfPixel = {
    byPrefix("idle", "BF IDLE"),
    byPrefix("singUP", "BF UP NOTE"),
    byPrefix("singLEFT", "BF LEFT NOTE"),
    byPrefix("singRIGHT", "BF RIGHT NOTE"),
    byPrefix("singDOWN", "BF DOWN NOTE"),
    byPrefix("singUPmiss", "BF UP MISS"),
    byPrefix("singLEFTmiss", "BF LEFT MISS"),
    byPrefix("singRIGHTmiss", "BF RIGHT MISS"),
    byPrefix("singDOWNmiss", "BF DOWN MISS"),
};

// Used for the death scene: Boyfriend::update goes from a finished firstDeath to deathLoop, which
// is looped so that it lasts until another animation is played. singUP shows the same frames as
// firstDeath.
const Animations kBfPixelDead = {
    byPrefix("singUP", "BF Dies pixel"),
    byPrefix("firstDeath", "BF Dies pixel"),
    byPrefix("deathLoop", "Retry Loop", true),
    byPrefix("deathConfirm", "RETRY CONFIRM"),
};

// Built by a lambda because the two dance halves come out of a function as a list and have to be
// added between the other animations. It must stay above kGfWithHair, which copies it: objects in
// one file are initialised from top to bottom.
const Animations kGf = [] {
  Animations set = {
      byPrefix("cheer", "GF Cheer"),          byPrefix("singLEFT", "GF left note"),
      byPrefix("singRIGHT", "GF Right Note"), byPrefix("singUP", "GF Up Note"),
      byPrefix("singDOWN", "GF Down Note"),   byIndices("sad", "gf sad", run(0, 12)),
  };
  for (auto& half : twoPartDance("GF Dancing Beat")) set.push_back(half);
  set.push_back(byPrefix("scared", "GF FEAR", true));
  return set;
}();

// Both names start with "hair", the beginning Character::dance tests for, so a beat does not cut
// them off. hairBlow loops over its 4 frames until something else is played; hairFall runs once
// through its 12.
const Animations kGfWithHair =
    insertedBefore(kGf, "scared",
                   {byIndices("hairBlow", "GF Dancing Beat Hair blowing", run(0, 3), true),
                    byIndices("hairFall", "GF Dancing Beat Hair Landing", run(0, 11))});

// The dance halves and the one sing pose, a still of frame 0, all come from a single prefix.
const Animations kGfCar = [] {
  const std::string prefix = "GF Dancing Beat Hair blowing CAR";
  Animations set = {byIndices("singUP", prefix, {0})};
  for (auto& half : twoPartDance(prefix)) set.push_back(half);
  return set;
}();

// Frame 2 of the idle serves as the only sing pose; the dance halves use the same prefix.
const Animations kGfPixel = [] {
  Animations set = {byIndices("singUP", "GF IDLE", {2})};
  for (auto& half : twoPartDance("GF IDLE")) set.push_back(half);
  return set;
}();

// These animations loop, so a held note keeps moving until Character::update falls back to the
// idle. With 6.1 steps in the table, that takes longer than for singers on the default 4.
const Animations kDad = {
    byPrefix("idle", "Dad idle dance", true),
    byPrefix("singUP", "Dad Sing Note UP", true),
    byPrefix("singDOWN", "Dad Sing Note DOWN", true),
    byPrefix("singLEFT", "Dad Sing Note RIGHT", true),
    byPrefix("singRIGHT", "Dad Sing Note LEFT", true),
};

// There is no "idle" here, which is why Character::dance has a branch for this id that alternates
// the two halves. They pick out single frames at 12 a second, so the 3 frames of the left half
// last 0.25 s and the 4 of the right about 0.33 s.
const Animations kEerie = {
    byPrefix("singUP", "eerie UP NOTE"),
    byPrefix("singDOWN", "eerie DOWN note"),
    byPrefix("singLEFT", "note sing left"),
    byPrefix("singRIGHT", "eerie sing right"),
    byIndices("danceLeft", "eerie dance idle", {0, 2, 6}, false, 12),
    byIndices("danceRight", "eerie dance idle", {8, 10, 12, 14}, false, 12),
};

// Shared by mom and mom-car, which also use the same atlas. They differ in their offsets and in
// how Character::dance and Character::update treat the mom-car idle.
const Animations kMom = {
    byPrefix("idle", "Mom Idle"),           byPrefix("singUP", "Mom Up Pose"),
    byPrefix("singDOWN", "MOM DOWN POSE"),  byPrefix("singLEFT", "Mom Left Pose"),
    byPrefix("singRIGHT", "Mom Pose Left"),
};

const Animations kMonster = {
    byPrefix("idle", "Citrus IDLE"),     byPrefix("singUP", "Citrus UP"),
    byPrefix("singDOWN", "Citrus DOWN"), byPrefix("singRIGHT", "Citrus RIGHT"),
    byPrefix("singLEFT", "Citrus LEFT"),
};

// Left and right are crossed because the entry sets flipX: mirrored, the pose drawn as left points
// right. On the player's side the flip is undone and swapFrames crosses them back, so singLEFT
// then shows the frames drawn as left.
const Animations kBlaze = {
    byPrefix("idle", "Blaze Idle Dance", true), byPrefix("singUP", "blaze Up note0"),
    byPrefix("singDOWN", "Blaze Down Note0"),   byPrefix("singLEFT", "Blaze Note Right0"),
    byPrefix("singRIGHT", "Blaze NOTE LEFT0"),
};

// The idol's sets differ only in a word before each prefix.
Animations idolSet(const std::string& idle, const std::string& notes) {
  // The idle has its own parameter because its wording does not follow from the notes: "Idol Idle"
  // goes with "IDOL UP NOTE".
  return {byPrefix("idle", idle), byPrefix("singUP", notes + " UP NOTE"),
          byPrefix("singLEFT", notes + " LEFT NOTE"), byPrefix("singRIGHT", notes + " RIGHT NOTE"),
          byPrefix("singDOWN", notes + " DOWN NOTE")};
}

const Animations kWraith = {
    byPrefix("idle", "idle wraith_"),     byPrefix("singUP", "up_"),
    byPrefix("singRIGHT", "right_"),      byPrefix("singLEFT", "left_"),
    byPrefix("singDOWN", "wraith down_"),
};

// Two singers share one sprite: the plain names show one of them singing and the "-alt" names the
// other, with one idle for both. The alternative names still start with "sing", so
// Character::update counts their hold time as well.
const Animations kParents = {
    byPrefix("idle", "Parent Christmas Idle"),
    byPrefix("singUP", "Parent Up Note Dad"),
    byPrefix("singDOWN", "Parent Down Note Dad"),
    byPrefix("singLEFT", "Parent Left Note Dad"),
    byPrefix("singRIGHT", "Parent Right Note Dad"),
    byPrefix("singUP-alt", "Parent Up Note Mom"),
    byPrefix("singDOWN-alt", "Parent Down Note Mom"),
    byPrefix("singLEFT-alt", "Parent Left Note Mom"),
    byPrefix("singRIGHT-alt", "Parent Right Note Mom"),
};

// bf and bf-christmas share these, although bf-christmas has no animations for the entries after
// "hey". "hit" is not listed, so playAnim draws it at 0, 0.
const Offsets kBfOffsets = {
    {"idle", 0, 1},           {"singUP", -6, 15},       {"singRIGHT", -12, -8},
    {"singLEFT", 36, -8},     {"singDOWN", 13, -50},    {"singUPmiss", -6, 12},
    {"singRIGHTmiss", -6, 4}, {"singLEFTmiss", 38, 0},  {"singDOWNmiss", 6, -36},
    {"hey", 7, -1},           {"passOut", 14, -22},     {"firstDeath", 57, -13},
    {"deathLoop", 57, -17},   {"deathConfirm", 83, 51}, {"scared", -4, 0},
};

// Covers the idle, the notes and the misses; the "hit" that bf-car adds falls back to 0, 0.
const Offsets kBfCarOffsets = {
    {"idle", 0, 1},
    {"singUP", -14, 0},
    {"singRIGHT", -12, -6},
    {"singLEFT", 38, -11},
    {"singDOWN", 12, -62},
    {"singUPmiss", -16, 12},
    {"singRIGHTmiss", -9, -8},
    {"singLEFTmiss", 31, -12},
    {"singDOWNmiss", 7, -46},
};

// Entries with only a name leave x and y to the defaults of CharacterOffset.
const Offsets kBfPixelOffsets = {
    {"idle"},       {"singUP"},        {"singRIGHT"},    {"singLEFT"},     {"singDOWN"},
    {"singUPmiss"}, {"singRIGHTmiss"}, {"singLEFTmiss"}, {"singDOWNmiss"},
};

// "scared" has to remain in this list under that name, as the gf-christmas entry inserts its two
// hair offsets in front of it.
const Offsets kGfOffsets = {
    {"cheer", 0, 0},       {"sad", -2, -2},      {"danceLeft", 0, -9},
    {"danceRight", 0, -9}, {"singUP", 0, 4},     {"singRIGHT", 0, -20},
    {"singLEFT", 0, -19},  {"singDOWN", 0, -20}, {"scared", -2, -17},
};

// Used by gf-car and gf-pixel. Their singUP is not listed and gets the same 0, 0 from playAnim.
const Offsets kTwoPartDanceOffsets = {{"danceLeft", 0, 0}, {"danceRight", 0, 0}};

// monster and monster-christmas share both the animations and these numbers, so a change moves the
// poses of both.
const Offsets kMonsterOffsets = {
    {"idle", 0, 0},          {"singUP", -119, 31},  {"singRIGHT", 44, -41},
    {"singLEFT", -120, -38}, {"singDOWN", 92, -63},
};

// Both idol sets use the same animation names, which lets one list serve the two of them.
const Offsets kIdolOffsets = {
    {"idle", 0, 0},      {"singUP", 5, 37},   {"singRIGHT", 0, 0},
    {"singLEFT", 40, 0}, {"singDOWN", 14, 0},
};

// The "-alt" poses need entries of their own, as offsets are looked up by the full animation name;
// without them they would be drawn at 0, 0.
const Offsets kParentsOffsets = {
    {"idle", 0, 0},
    {"singUP", -47, 24},
    {"singRIGHT", -1, -23},
    {"singLEFT", -30, 16},
    {"singDOWN", -31, -29},
    {"singUP-alt", -47, 24},
    {"singRIGHT-alt", -1, -24},
    {"singLEFT-alt", -30, 15},
    {"singDOWN-alt", -30, -27},
};

constexpr std::uint32_t kGfColor = 0xFFBC3AA8;
constexpr std::uint32_t kBfColor = 0xFF66FF99;
// Shared by dad, mom, mom-car and parents-christmas, while parents-creepy takes the monster
// colour.
constexpr std::uint32_t kParentColor = 0xFF00EAFF;
constexpr std::uint32_t kMonsterColor = 0xFFFF0007;
// At 6, a frame 30 pixels wide is shown 180 wide. gf-pixel does not use this constant but
// PlayState::daPixelZoom.
constexpr double kPixelArtScale = 6;

// Each entry gets its own copy of the shared sets, so entries do not depend on each other once the
// table is built. An id is matched exactly, but its form matters elsewhere: Character takes ids
// starting with "bf" as drawn for the player's side and leaves their left and right poses alone,
// and it dances in two halves only for the ids it names.
std::vector<CharacterEntry> buildTable() {
  using A = CharacterAtlas;
  // The named fields must keep the order in which CharacterEntry declares them, or the code does
  // not compile. firstAnimation should name an animation of the same entry, since build plays it
  // straight away. A positive pixelScale is what marks pixel art: it brings the scaling, turns
  // antialiasing off and lets hitboxShrink take effect, as with the 100 pixels taken off each side
  // length of bf-pixel. Entries without a healthbarColor, such as wraith, keep the default colour
  // of Character.
  return {
      {.id = "gf",
       .atlasKey = "characters/gf",
       .animations = kGf,
       .offsets = kGfOffsets,
       .healthbarColor = kGfColor,
       .firstAnimation = "danceRight"},
      {.id = "gf-christmas",
       .atlasKey = "characters/gf",
       .animations = kGfWithHair,
       .offsets = insertedBefore(
           kGfOffsets, "scared",
           {CharacterOffset{"hairBlow", 45, -8}, CharacterOffset{"hairFall", 0, -9}}),
       .healthbarColor = kGfColor,
       .firstAnimation = "danceRight"},
      {.id = "gf-car",
       .atlasKey = "characters/gfCar",
       .animations = kGfCar,
       .offsets = kTwoPartDanceOffsets,
       .healthbarColor = kGfColor,
       .firstAnimation = "danceRight"},
      {.id = "gf-pixel",
       .atlasKey = "retro/gfPixel",
       .animations = kGfPixel,
       .offsets = kTwoPartDanceOffsets,
       .healthbarColor = kGfColor,
       .firstAnimation = "danceRight",
       .pixelScale = PlayState::daPixelZoom},
      {.id = "dad",
       .atlasKey = "characters/dadAssets",
       .animations = kDad,
       .offsets = {{"idle", 0, 0},
                   {"singUP", -6, 53},
                   {"singLEFT", 40, 13},
                   {"singRIGHT", 3, 27},
                   {"singDOWN", 0, -30}},
       .healthbarColor = kParentColor,
       .firstAnimation = "idle",
       .singSteps = 6.1},
      {.id = "eerie",
       .atlasKey = "characters/creakers",
       .animations = kEerie,
       .offsets = {{"danceLeft", 0, 0},
                   {"danceRight", 0, 0},
                   {"singUP", -20, 26},
                   {"singRIGHT", -130, -14},
                   {"singLEFT", 130, -10},
                   {"singDOWN", -50, -130}},
       .healthbarColor = 0xFF66F3FF,
       .firstAnimation = "danceRight"},
      {.id = "mom",
       .atlasKey = "characters/momAssets",
       .animations = kMom,
       .offsets = {{"idle", 0, 0},
                   {"singUP", 14, 71},
                   {"singRIGHT", 10, -60},
                   {"singLEFT", 250, -23},
                   {"singDOWN", 20, -160}},
       .healthbarColor = kParentColor,
       .firstAnimation = "idle"},
      {.id = "mom-car",
       .atlasKey = "characters/momAssets",
       .animations = kMom,
       .offsets = {{"idle", 0, 0},
                   {"singUP", 18, 88},
                   {"singRIGHT", 50, -66},
                   {"singLEFT", 149, -28},
                   {"singDOWN", 15, -164}},
       .healthbarColor = kParentColor,
       .firstAnimation = "idle"},
      {.id = "monster",
       .atlasKey = "characters/citrus",
       .animations = kMonster,
       .offsets = kMonsterOffsets,
       .healthbarColor = kMonsterColor,
       .firstAnimation = "idle"},
      {.id = "monster-christmas",
       .atlasKey = "characters/citrus",
       .animations = kMonster,
       .offsets = kMonsterOffsets,
       .healthbarColor = kMonsterColor,
       .firstAnimation = "idle"},
      {.id = "blaze",
       .atlasKey = "characters/Blaze",
       .animations = kBlaze,
       .offsets = {{"idle", 0, 0},
                   {"singUP", 9, 47},
                   {"singRIGHT", -28, -11},
                   {"singLEFT", 19, 2},
                   {"singDOWN", -15, -78}},
       .healthbarColor = 0xFFFF33FF,
       .flipX = true,
       .firstAnimation = "idle"},
      {.id = "bf",
       .atlasKey = "characters/bf",
       .animations = kBf,
       .offsets = kBfOffsets,
       .healthbarColor = kBfColor,
       .flipX = true,
       .firstAnimation = "idle"},
      {.id = "bf-christmas",
       .atlasKey = "characters/bfChristmas",
       .animations = firstOf(kBf, 10),
       .offsets = kBfOffsets,
       .healthbarColor = kBfColor,
       .flipX = true,
       .firstAnimation = "idle"},
      {.id = "bf-car",
       .atlasKey = "characters/bfCar",
       .animations = firstOf(kBf, 9, {byPrefix("hit", "hit")}),
       .offsets = kBfCarOffsets,
       .healthbarColor = kBfColor,
       .flipX = true,
       .firstAnimation = "idle"},
      {.id = "bf-pixel",
       .atlasKey = "retro/bfPixel",
       .animations = kBfPixel,
       .offsets = kBfPixelOffsets,
       .healthbarColor = kBfColor,
       .flipX = true,
       .firstAnimation = "idle",
       .pixelScale = kPixelArtScale,
       .scaleBeforeFirstAnimation = true,
       .hitboxShrink = 100},
      {.id = "bf-pixel-dead",
       .atlasKey = "retro/bfPixelsDEAD",
       .animations = kBfPixelDead,
       .offsets = {{"firstDeath", 0, 0}, {"deathLoop", -37, 0}, {"deathConfirm", -37, 0}},
       .flipX = true,
       .firstAnimation = "firstDeath",
       .pixelScale = kPixelArtScale},
      {.id = "idol",
       .atlasKey = "retro/idol",
       .animations = idolSet("Idol Idle", "IDOL"),
       .offsets = kIdolOffsets,
       .firstAnimation = "idle",
       .pixelScale = kPixelArtScale},
      {.id = "idol-angry",
       .atlasKey = "retro/idol",
       .animations = idolSet("Angry Idol Idle", "Angry Idol"),
       .offsets = kIdolOffsets,
       .firstAnimation = "idle",
       .pixelScale = kPixelArtScale},
      {.id = "wraith",
       .atlasKey = "retro/wraith",
       .atlas = A::Packer,
       .animations = kWraith,
       .offsets = {{"idle", -220, -280},
                   {"singUP", -220, -240},
                   {"singRIGHT", -220, -280},
                   {"singLEFT", -200, -280},
                   {"singDOWN", 170, 110}},
       .firstAnimation = "idle",
       .pixelScale = kPixelArtScale,
       .scaleBeforeFirstAnimation = true},
      {.id = "parents-christmas",
       .atlasKey = "characters/parents",
       .animations = kParents,
       .offsets = kParentsOffsets,
       .healthbarColor = kParentColor,
       .firstAnimation = "idle"},
      {.id = "parents-creepy",
       .atlasKey = "characters/Parents_assets",
       .animations = kParents,
       .offsets = kParentsOffsets,
       .healthbarColor = kMonsterColor,
       .firstAnimation = "idle"},
  };
}

}  // namespace

const std::vector<CharacterEntry>& characterTable() {
  // Built once, on the first call, and constant from then on, so pointers to its entries stay
  // valid until the program ends.
  static const std::vector<CharacterEntry> table = buildTable();
  return table;
}

const CharacterEntry* findCharacterEntry(std::string_view id) {
  // Compares whole ids, case included, and the first match wins, so a second entry with the same
  // id would never be found.
  for (const auto& entry : characterTable())
    if (entry.id == id) return &entry;
  // Null is the normal answer for an unknown id; the Character constructor then logs it and stays
  // empty and hidden.
  return nullptr;
}
