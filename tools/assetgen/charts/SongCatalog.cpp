/*
 * Builds the song table once, on the first request, and hands out references into it. song() sets
 * the values it takes as parameters and leaves the rest at the defaults of SongInfo, add() puts in
 * the three scroll speeds and appends, and the lines after an add override single members of the
 * entry just added. composeChart reads tempo, length, seed and characters from these entries, so
 * editing one changes that song's charts.
 */
#include "charts/SongCatalog.h"

#include <tuple>

namespace assetgen {

// Indexed by the difficulty number, in the same order as SongInfo::speed and the argument of
// composeChart.
const char* const kDifficultySuffix[3] = {"-easy", "", "-hard"};

namespace {

// The seed starts the random sequence in composeChart, so a new seed gives the song other patterns
// and lanes. Members without a parameter here, such as player1 or noteStyle, have to be set on the
// entry afterwards.
SongInfo song(std::string folder, std::string title, int week, std::string p2, std::string stage,
              double bpm, double seconds, int key, bool minor, std::vector<int> prog,
              MusicStyle style, VoiceTimbre voice, unsigned seed) {
  SongInfo s;
  s.folder = std::move(folder);
  s.title = std::move(title);
  s.week = week;
  s.player2 = std::move(p2);
  s.stage = std::move(stage);
  s.bpm = bpm;
  s.seconds = seconds;
  s.keyRoot = key;
  s.minor = minor;
  s.progression = std::move(prog);
  s.style = style;
  s.opponentVoice = voice;
  s.seed = seed;
  return s;
}

std::vector<SongInfo> build() {
  using M = MusicStyle;
  using V = VoiceTimbre;
  std::vector<SongInfo> all;

  // Returns a pointer into the growing vector. The next add may reallocate it, so the pointer must
  // be used before then and not kept.
  auto add = [&](SongInfo s, double e, double n, double h) {
    s.speed[0] = e, s.speed[1] = n, s.speed[2] = h;
    all.push_back(std::move(s));
    return &all.back();
  };

  add(song("tutorial", "Tutorial", 0, "gf", "stage", 100, 64, 60, false, {0, 4, 5, 3}, M::Tutorial,
           V::Warm, 11),
      1.0, 1.0, 1.3);
  // back() is the entry of the add just above, so this line has to stay directly below it.
  all.back().opponentOctave = 1;

  add(song("hopscotch", "Hopscotch", 1, "dad", "stage", 115, 74, 67, false, {0, 3, 5, 4}, M::Pop,
           V::Bright, 21),
      1.5, 1.9, 2.3);
  add(song("fresh", "Fresh", 1, "dad", "stage", 120, 78, 62, false, {5, 3, 0, 4}, M::Funk,
           V::Bright, 22),
      1.6, 2.0, 2.5);
  add(song("faceoff", "Faceoff", 1, "dad", "stage", 150, 80, 64, true, {0, 5, 2, 6}, M::Rock,
           V::Bright, 23),
      1.8, 2.3, 2.8);

  add(song("creakers", "Creakers", 2, "eerie", "eerie", 135, 72, 57, true, {0, 3, 0, 4}, M::Spooky,
           V::Ghost, 31),
      1.5, 1.9, 2.4);
  all.back().opponentOctave = 1;
  add(song("south", "South", 2, "eerie", "eerie", 165, 80, 62, true, {0, 6, 5, 4}, M::Spooky,
           V::Ghost, 32),
      1.7, 2.2, 2.7);
  all.back().opponentOctave = 1;
  {
    SongInfo* s = add(song("illusion", "Illusion", 2, "monster", "illusion", 140, 86, 65, true,
                           {0, 5, 3, 4}, M::Dark, V::Warm, 33),
                      1.6, 2.1, 2.6);
    // The first numbers are section indices, with the count-in as 0. Sections 0-11 run at 140 bpm,
    // 12-27 at 175, 28-35 at 130 and the rest at 160. composeChart compares for equality, so an
    // index beyond the last section has no effect.
    s->tempoChanges = {{12, 175}, {28, 130}, {36, 160}};
    s->opponentOctave = -1;
  }

  add(song("blaze", "Blaze", 3, "blaze", "metro", 130, 74, 59, true, {0, 5, 6, 4}, M::Electro,
           V::Bright, 41),
      1.6, 2.0, 2.5);
  add(song("metro", "Metro", 3, "blaze", "metro", 145, 80, 61, true, {0, 3, 6, 5}, M::Electro,
           V::Bright, 42),
      1.7, 2.2, 2.7);
  {
    SongInfo* s = add(song("blasted", "Blasted", 3, "blaze", "metro", 170, 82, 64, true,
                           {0, 6, 5, 6}, M::Rock, V::Bright, 43),
                      1.8, 2.4, 2.9);
    s->needsVoices = false;
  }

  // The names in the brackets are bound to the tuple by position, so a new column has to go into
  // both lists and each row at the same place.
  for (auto [folder, title, bpm, secs, key, prog, style, seed] :
       std::vector<std::tuple<const char*, const char*, double, double, int, std::vector<int>,
                              MusicStyle, unsigned>>{
           {"velvet-gloves", "Velvet-Gloves", 128, 76, 65, {0, 5, 1, 4}, M::Pop, 51},
           {"high", "High", 124, 80, 63, {1, 4, 0, 5}, M::Funk, 52},
           {"diva", "Diva", 178, 80, 68, {0, 4, 5, 3}, M::Pop, 53}}) {
    SongInfo* s = add(song(folder, title, 4, "mom-car", "limo", bpm, secs, key, false, prog, style,
                           V::Warm, seed),
                      1.6, 2.1, 2.6);
    s->player1 = "bf-car";
    s->gfVersion = "gf-car";
    s->opponentOctave = 1;
  }

  for (auto [folder, title, bpm, secs, key, seed] :
       std::vector<std::tuple<const char*, const char*, double, double, int, unsigned>>{
           {"cider", "Cider", 112, 76, 67, 61}, {"wassail", "Wassail", 200, 90, 62, 62}}) {
    SongInfo* s = add(song(folder, title, 5, "parents-christmas", "mall", bpm, secs, key, false,
                           {0, 3, 4, 0}, M::Holiday, V::Bright, seed),
                      1.5, 2.0, 2.5);
    s->player1 = "bf-christmas";
    s->gfVersion = "gf-christmas";
    // Gives every second phrase's calls altAnim: phrase 0 calls in sections 1 and 2 without it,
    // phrase 1 in sections 5 and 6 with it. The answers copied from those calls have it cleared.
    s->altSections = true;
  }
  {
    SongInfo* s = add(song("hallucination", "Hallucination", 5, "monster-christmas", "illusion-two",
                           150, 84, 62, true, {0, 5, 1, 4}, M::Dark, V::Warm, 63),
                      1.7, 2.2, 2.8);
    s->player1 = "bf-christmas";
    s->gfVersion = "gf-christmas";
    s->opponentOctave = -1;
  }
  {
    SongInfo* s = add(song("frost-fright", "Frost-Fright", 5, "monster-christmas", "stage", 138, 70,
                           57, true, {0, 3, 6, 4}, M::Holiday, V::Warm, 64),
                      1.6, 2.0, 2.5);
    s->player1 = "bf-christmas";
    s->gfVersion = "gf-christmas";
    s->opponentOctave = -1;
  }
  {
    // This entry has week 2 but stands after week 5 songs, so table order does not follow the week
    // numbers.
    SongInfo* s = add(song("monster", "Monster", 2, "monster", "stage", 95, 70, 55, true,
                           {0, 5, 3, 4}, M::Dark, V::Warm, 34),
                      1.4, 1.8, 2.3);
    s->opponentOctave = -1;
  }

  for (auto [folder, title, p2, stage, bpm, secs, key, minor, style, seed] :
       std::vector<std::tuple<const char*, const char*, const char*, const char*, double, double,
                              int, bool, MusicStyle, unsigned>>{
           {"idol", "Idol", "idol", "school", 144, 72, 64, false, M::Chip, 71},
           {"lilies", "Lilies", "idol-angry", "school", 152, 74, 64, true, M::Chip, 72},
           {"brambles", "Brambles", "wraith", "schoolEvil", 160, 78, 59, true, M::ChipDark, 73}}) {
    SongInfo* s = add(song(folder, title, 6, p2, stage, bpm, secs, key, minor,
                           minor ? std::vector<int>{0, 5, 6, 4} : std::vector<int>{0, 5, 3, 4},
                           style, V::Chip, seed),
                      1.2, 1.5, 1.8);
    s->player1 = "bf-pixel";
    s->gfVersion = "gf-pixel";
    s->noteStyle = "pixel";
    s->playerVoice = V::Chip;
  }
  return all;
}

}  // namespace

const std::vector<SongInfo>& songCatalog() {
  // A function-local static is initialised once, even with several threads calling, and this one
  // is const, so pointers to its entries stay valid until static objects are destroyed at exit.
  static const std::vector<SongInfo> all = build();
  return all;
}

// Compares the folder exactly, case included, and gives nullptr for an unknown one, which callers
// have to test. The catalogue keeps ownership of the entry.
const SongInfo* findSong(const std::string& folder) {
  for (const SongInfo& s : songCatalog())
    if (s.folder == folder) return &s;
  return nullptr;
}

}  // namespace assetgen
