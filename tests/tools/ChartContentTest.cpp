// The committed charts: the format the game reads, musical structure, the
// three difficulties built on one tune, and that they are the composer's
// output for the song table.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "TestPaths.h"
#include "TreeFixture.h"
#include "charts/Chart.h"
#include "charts/ChartComposer.h"
#include "charts/SongCatalog.h"

namespace {

using namespace assetgen;

std::string read(const std::filesystem::path& p) {
  std::ifstream in(p);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The difficulty `d` indexes the suffix table: 0 is easy, 1 normal and 2 hard.
std::filesystem::path chartPath(const SongInfo& s, int d) {
  return testing_support::sourceRoot() / "assets/data" / s.folder /
         (s.folder + kDifficultySuffix[d] + ".json");
}

TEST(Charts, FollowTheChartFileFormat) {
  for (const SongInfo& s : songCatalog())
    for (int d = 0; d < 3; ++d) {
      std::string where = chartPath(s, d).string();
      nlohmann::json root = nlohmann::json::parse(read(chartPath(s, d)));
      const auto& song = root.at("song");
      EXPECT_EQ(song.at("song"), s.title) << where;
      // The JSON library calls a number a float only if it is written as one: 100.0 passes and 100
      // does not, so this also fixes how the file spells it.
      EXPECT_TRUE(song.at("bpm").is_number_float()) << where;
      EXPECT_TRUE(song.at("speed").is_number_float()) << where;
      EXPECT_TRUE(song.at("needsVoices").is_boolean()) << where;
      for (const char* k : {"player1", "player2", "gfVersion", "noteStyle", "stage"})
        EXPECT_TRUE(song.at(k).is_string()) << where;
      for (const auto& sec : song.at("notes")) {
        EXPECT_TRUE(sec.at("lengthInSteps").is_number_integer()) << where;
        EXPECT_TRUE(sec.at("mustHitSection").is_boolean()) << where;
        EXPECT_TRUE(sec.at("changeBPM").is_boolean()) << where;
        EXPECT_TRUE(sec.at("altAnim").is_boolean()) << where;
        for (const auto& n : sec.at("sectionNotes")) {
          // A note is the triple of time, lane and held length. The size is asserted because the
          // checks below index up to the third element.
          ASSERT_EQ(n.size(), 3u) << where;
          EXPECT_TRUE(n[0].is_number_float() && n[1].is_number_integer() && n[2].is_number_float())
              << where;
          EXPECT_GE(n[1].get<int>(), 0);
          EXPECT_LE(n[1].get<int>(), 7);
          EXPECT_GE(n[2].get<double>(), 0);
        }
      }
    }
}

TEST(Charts, NotesLieInTheirSectionsAndAlternateSingers) {
  for (const SongInfo& s : songCatalog()) {
    Chart c = parseChart(read(chartPath(s, 1)));
    auto timing = sectionTimings(c);
    double seconds = chartEndMs(c) / 1000.0;
    EXPECT_GE(seconds, 60) << s.folder;
    EXPECT_LE(seconds, 92) << s.folder;
    int turns = 0, sustains = 0;
    for (size_t i = 0; i < c.sections.size(); ++i) {
      const ChartSection& sec = c.sections[i];
      // The section's end is exclusive for a note's start, but a held note may last right up to
      // it, with 1 ms allowed for rounding.
      double end = timing[i].startMs + timing[i].stepMs() * sec.lengthInSteps;
      double last = -1;
      for (const ChartNote& n : sec.notes) {
        EXPECT_GE(n.time, timing[i].startMs - 0.01) << s.folder << " section " << i;
        EXPECT_LT(n.time, end) << s.folder << " section " << i;
        EXPECT_LE(n.time + n.sustain, end + 1) << s.folder << " section " << i;
        // Equal times are allowed, so notes can sound together. `last` starts afresh in each
        // section, and the bounds above keep the sections themselves in order.
        EXPECT_GE(n.time, last) << s.folder << " section " << i;
        last = n.time;
        sustains += n.sustain > 0;
      }
      // A turn is a change of singer between neighbouring sections, so the first section never
      // counts as one.
      if (i > 0 && sec.mustHitSection != c.sections[i - 1].mustHitSection) ++turns;
    }
    EXPECT_GE(turns, 6) << s.folder << ": the singers hardly take turns";
    EXPECT_GE(sustains, 5) << s.folder << ": too few held notes";
    EXPECT_TRUE(c.sections.back().mustHitSection) << s.folder << ": the player has the last word";
  }
}

// The easy chart keeps some notes of the normal one, the hard chart adds to it.
TEST(Charts, DifficultiesShareOneTune) {
  auto notesOf = [](const Chart& c) {
    // A note is identified by its time in whole milliseconds and its lane. Rounding absorbs small
    // decimal differences, and the held length is left out, so it may vary between difficulties.
    std::set<std::pair<long, int>> out;
    for (const auto& sec : c.sections)
      for (const auto& n : sec.notes) out.insert({std::lround(n.time), n.lane});
    return out;
  };
  for (const SongInfo& s : songCatalog()) {
    auto easy = notesOf(parseChart(read(chartPath(s, 0)))),
         normal = notesOf(parseChart(read(chartPath(s, 1)))),
         hard = notesOf(parseChart(read(chartPath(s, 2))));
    // std::includes needs sorted ranges, which the sets provide. It proves that every easy note is
    // in the normal chart, and the next check does the same for normal and hard.
    EXPECT_TRUE(std::includes(normal.begin(), normal.end(), easy.begin(), easy.end())) << s.folder;
    EXPECT_TRUE(std::includes(hard.begin(), hard.end(), normal.begin(), normal.end())) << s.folder;
    EXPECT_LE(easy.size(), normal.size());
    // Strictly more, whereas the easy chart may equal the normal one.
    EXPECT_GT(hard.size(), normal.size()) << s.folder;
  }
}

TEST(Charts, CoverTempoChangesPixelNotesAndASongWithoutVoices) {
  int tempoSongs = 0, pixelSchoolSongs = 0;
  for (const SongInfo& s : songCatalog()) {
    Chart c = parseChart(read(chartPath(s, 1)));
    bool changes = false;
    for (const auto& sec : c.sections) changes |= sec.changeBPM;
    tempoSongs += changes;
    // rfind with position 0 tests for a prefix, so any stage whose name begins with "school"
    // counts.
    if (c.noteStyle == "pixel" && c.stage.rfind("school", 0) == 0) ++pixelSchoolSongs;
    bool voicesInTree = content_tests::builtTree().exists(
        "songs:assets/songs/" + s.folder + "/Voices.ogg", "MUSIC");
    // Checked both ways: a chart that asks for voices needs the file in the built tree, and one
    // that does not must have none there.
    EXPECT_EQ(c.needsVoices, voicesInTree) << s.folder;
  }
  EXPECT_GE(tempoSongs, 1);
  EXPECT_GE(pixelSchoolSongs, 1);
  EXPECT_FALSE(findSong("blasted")->needsVoices);
}

TEST(Charts, SongsLongEnoughForTheirScriptedBeats) {
  // Wassail fades at beats 220, 224 and 293; Diva bumps from beat 80 to 143.
  for (auto [folder, beat] : {std::pair{"wassail", 294}, std::pair{"diva", 144}}) {
    Chart c = parseChart(read(chartPath(*findSong(folder), 1)));
    // A beat lasts 60000 / bpm ms, so at 100 bpm beat 144 falls at 86400 ms. The numbers are one
    // past the last scripted beat, which leaves that beat its full length. Only the opening tempo
    // enters this sum.
    EXPECT_GE(chartEndMs(c), beat * 60000.0 / c.bpm) << folder;
  }
}

TEST(Charts, AreTheComposersOutput) {
  // The files are compared as text, so a change in the writer's formatting shows up here just as a
  // changed note does, and the charts then have to be written again.
  for (const SongInfo& s : songCatalog())
    for (int d = 0; d < 3; ++d)
      EXPECT_EQ(read(chartPath(s, d)), writeChart(composeChart(s, d)))
          << chartPath(s, d)
          << " differs from the composer; run vexa_chartcomposer and commit its output";
}

TEST(Charts, RoundTripThroughTheWriter) {
  Chart c = composeChart(*findSong("illusion"), 1);
  Chart back = parseChart(writeChart(c));
  // Asserted, since the loop indexes both charts by the same section number.
  ASSERT_EQ(back.sections.size(), c.sections.size());
  EXPECT_EQ(back.song, c.song);
  for (size_t i = 0; i < c.sections.size(); ++i) {
    EXPECT_EQ(back.sections[i].changeBPM, c.sections[i].changeBPM);
    EXPECT_DOUBLE_EQ(back.sections[i].bpm, c.sections[i].bpm);
    ASSERT_EQ(back.sections[i].notes.size(), c.sections[i].notes.size());
  }
}

TEST(Charts, TempoMapCountsAChangeFromItsOwnSection) {
  // 100 bpm, then 150 from section 1 and 120 from section 3: the changes at
  // steps 16 and 48 fall at 2400 ms and 5600 ms.
  Chart c;
  c.bpm = 100;
  c.sections.resize(4);
  c.sections[1].changeBPM = true, c.sections[1].bpm = 150;
  // A change to the tempo already in force, which must not shift anything.
  c.sections[2].changeBPM = true, c.sections[2].bpm = 150;
  c.sections[3].changeBPM = true, c.sections[3].bpm = 120;
  auto t = sectionTimings(c);
  // A step lasts 15000 / bpm ms: 16 steps at 100 bpm take 16 x 150 = 2400 ms, and the next 32 at
  // 150 bpm take 32 x 100 = 3200 ms, which puts section 3 at 5600 ms.
  EXPECT_DOUBLE_EQ(t[1].startMs, 2400);
  EXPECT_DOUBLE_EQ(t[3].startMs, 5600);
  EXPECT_DOUBLE_EQ(t[3].bpm, 120);
}

}  // namespace
