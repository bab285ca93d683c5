/*
 * Checks arrows and hold trails: where a note stands and how large it is, how a trail piece
 * changes the one before it, and when update marks a note as hittable, late or hit. Notes read the
 * song, the stage, the saved options and the Conductor's timing from static state, which the
 * fixture sets up before a test and clears afterwards. Trails are built as a chain, each piece
 * given the note before it, so the order of construction matters. A second fixture runs without
 * graphics and covers missing art and the release of that chain.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AssetTree.h"
#include "beat/Conductor.h"
#include "charts/Note.h"
#include "harness/Harness.h"
#include "play/PlayState.h"

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

// Normal notes: 160 x 160 arrows, 50 x 64 trail ends, 50 x 44 trail pieces.
std::string noteAtlasXml() {
  // Builds a sprite atlas of three rows: arrows at y 0, trail ends at 160 and trail pieces at 160
  // + 64 = 224. It fits the 640 x 300 image that the fixture writes.
  std::string xml = "<TextureAtlas imagePath=\"NOTE_assets.png\">\n";
  auto sub = [&](const std::string& name, int x, int y, int w, int h) {
    xml += "<SubTexture name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" +
           std::to_string(y) + "\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\"/>\n";
  };
  const char* colours[] = {"purple", "blue", "green", "red"};
  for (int i = 0; i < 4; ++i) sub(std::string(colours[i]) + "0000", 160 * i, 0, 160, 160);
  // The first name differs from the others in spelling and word order. Atlas frames are found by
  // name, so leave it as it is.
  const char* ends[] = {"pruple end hold", "blue hold end", "green hold end", "red hold end"};
  for (int i = 0; i < 4; ++i) sub(std::string(ends[i]) + "0000", 50 * i, 160, 50, 64);
  for (int i = 0; i < 4; ++i) sub(std::string(colours[i]) + " hold piece0000", 50 * i, 224, 50, 44);
  return xml + "</TextureAtlas>\n";
}

// A headless game over this folder.
std::unique_ptr<Harness> headlessGame(const fs::path& root) {
  Harness::Options options;
  options.assetRoot = root;
  return std::make_unique<Harness>(options);
}

// A game folder with both note styles' graphics.
class Notes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pixel sheets are four columns wide, so an arrow is 68 / 4 = 17 across and a trail end 28
    // / 4 = 7. Scaled by 6 they give the 102 and 42 expected further down.
    tree.png("assets/images/NOTE_assets.png", 640, 300)
        .file("assets/images/NOTE_assets.xml", noteAtlasXml())
        .png("assets/week6/images/retro/pixelUI/arrows-pixels.png", 68, 34)
        .png("assets/week6/images/retro/pixelUI/arrowEnds.png", 28, 12);
    harness = headlessGame(tree.root());
    tree.install({"default", "week6"});
    harness->start<FlxState>();
    // Notes read both options while they are being built, so they must be saved before the first
    // note.
    FlxG::save.data = Json{{"downscroll", false}, {"scrollSpeed", 1}};
    style("normal", 1);
    PlayState::curStage = "stage";
    Conductor::stepCrochet = 125;
    Conductor::safeZoneOffset = 166;
    Conductor::timeScale = 1;
    // Not zero, so that tests can place notes on either side of the current time.
    Conductor::songPosition = 1000;
  }
  void TearDown() override {
    // The game goes first; the static values are then reset for other suites. A step of 150 ms is
    // what 100 beats per minute gives.
    harness.reset();
    PlayState::SONG = Song();
    PlayState::curStage.clear();
    Conductor::songPosition = 0;
    Conductor::stepCrochet = 150;
  }
  // Replaces the current song. Notes built earlier keep the look they already have.
  static void style(const std::string& noteStyle, double speed) {
    PlayState::SONG = Song(Json{{"song", "Test"}, {"noteStyle", noteStyle}, {"speed", speed}});
  }

  testing_support::AssetTree tree;
  std::unique_ptr<Harness> harness;
};

TEST_F(Notes, PlacementAndSizeByStyleLaneAndStage) {
  struct Case {
    const char* style;
    int lane;
    bool sustain;
    const char* stage;
    bool downscroll;
    double x, width, offsetX, alpha;
    bool flipY, antialiasing;
    const char* animation;
  };
  // Lanes are 112 apart from -20, so lane 2 is at 204. A normal trail is centred on its arrow: -20
  // + 112 + (112 - 35) / 2 = 130.5. Stages whose name starts with school move trails by 30;
  // mallschool does not. offsetX is half the size lost by scaling plus 15: (160 - 112) / 2 + 15 =
  // 39, and for pixel arrows (17 - 102) / 2 + 15 = -27.5. Downscroll flips trails but not arrows,
  // an unknown style looks normal, and lane 4 gets no animation.
  const Case cases[] = {
      {"normal", 0, false, "stage", false, -20, 112, 39, 1, false, true, "purpleScroll"},
      {"normal", 2, false, "stage", false, 204, 112, 39, 1, false, true, "greenScroll"},
      {"normal", 3, false, "stage", true, 316, 112, 39, 1, false, true, "redScroll"},
      {"normal", 1, true, "stage", false, 130.5, 35, 22.5, 0.6, false, true, "blueholdend"},
      {"normal", 1, true, "school", false, 160.5, 35, 22.5, 0.6, false, true, "blueholdend"},
      {"normal", 1, true, "schoolEvil", true, 160.5, 35, 22.5, 0.6, true, true, "blueholdend"},
      {"normal", 1, true, "mallschool", false, 130.5, 35, 22.5, 0.6, false, true, "blueholdend"},
      {"missing", 2, false, "stage", false, 204, 112, 39, 1, false, true, "greenScroll"},
      {"normal", 4, false, "stage", false, -20, 112, 39, 1, false, true, ""},
      {"pixel", 3, false, "stage", false, 316, 102, -27.5, 1, false, false, "redScroll"},
      {"pixel", 0, true, "stage", true, -20, 42, -2.5, 0.6, true, false, "purpleholdend"},
      {"pixel", 0, true, "school", false, 10, 42, -2.5, 0.6, false, false, "purpleholdend"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.style) + " lane " + std::to_string(c.lane) + " " + c.stage);
    style(c.style, 1);
    PlayState::curStage = c.stage;
    FlxG::save.data["downscroll"] = c.downscroll;
    auto head = std::make_shared<Note>(100, c.lane);
    // A trail needs the note before it; an arrow built without one is its own previous note, as
    // the last check shows.
    auto note = c.sustain ? std::make_shared<Note>(100, c.lane, head, true) : head;
    EXPECT_DOUBLE_EQ(note->x, c.x);
    EXPECT_DOUBLE_EQ(note->y, -2000);
    EXPECT_DOUBLE_EQ(note->width, c.width);
    EXPECT_DOUBLE_EQ(note->offset.x, c.offsetX);
    EXPECT_DOUBLE_EQ(note->getAlpha(), c.alpha);
    EXPECT_EQ(note->flipY, c.flipY);
    EXPECT_EQ(note->antialiasing, c.antialiasing);
    EXPECT_EQ(note->animation.name(), c.animation);
    EXPECT_EQ(note->isSustainNote, c.sustain);
    EXPECT_EQ(&note->getPrevNote(), c.sustain ? head.get() : note.get());
  }
}

TEST_F(Notes, ConstructionDefaults) {
  // A negative time is raised to 0 by the constructor.
  auto note = std::make_shared<Note>(-5, 1);
  EXPECT_EQ(note->strumTime, 0);
  EXPECT_EQ(note->noteData, 1);
  EXPECT_FALSE(note->mustPress);
  EXPECT_FALSE(note->canBeHit || note->tooLate || note->wasGoodHit || note->modifiedByLua);
  EXPECT_EQ(note->rating, "shit");
  EXPECT_EQ(note->noteScore, 1);
  EXPECT_EQ(note->getField("strumTime"), 0);
  EXPECT_TRUE(note->setField("strumTime", 250));
  EXPECT_EQ(note->strumTime, 250);

  // A chart without a note style shows the normal notes.
  PlayState::SONG = Song(Json{{"song", "Test"}});
  auto plain = std::make_shared<Note>(0, 2);
  EXPECT_TRUE(plain->antialiasing);
  EXPECT_DOUBLE_EQ(plain->width, 112);
  EXPECT_EQ(plain->animation.name(), "greenScroll");
}

TEST_F(Notes, TrailPiecesStretchThePieceBeforeThem) {
  struct Case {
    double scrollSpeed, chartSpeed, factor;
  };
  // The factor is step / 100 * 1.5 * speed, here 1.875 * speed. A saved scroll speed of 1 means
  // the chart's own speed counts: 1.875 * 2.5 = 4.6875. Any other value tested replaces it: 1.875
  // * 2 = 3.75, whatever the chart says.
  const Case cases[] = {{1, 2.5, 4.6875}, {2, 2.5, 3.75}, {2, 1, 3.75}, {1, 1, 1.875}};
  for (const auto& c : cases) {
    FlxG::save.data["scrollSpeed"] = c.scrollSpeed;
    style("normal", c.chartSpeed);
    auto head = std::make_shared<Note>(0, 1);
    auto middle = std::make_shared<Note>(125, 1, head, true);
    // The arrow in front of the first piece is not stretched, since it is not part of the trail.
    EXPECT_DOUBLE_EQ(head->scale.y, 0.7);
    // Building the next piece turns the one before it from an end into a middle: it changes
    // animation, is stretched, and has its height refreshed. The new piece stays an unstretched
    // end.
    auto end = std::make_shared<Note>(250, 1, middle, true);
    EXPECT_DOUBLE_EQ(middle->scale.y, 0.7 * c.factor);
    EXPECT_EQ(middle->animation.name(), "bluehold");
    EXPECT_DOUBLE_EQ(middle->height, 0.7 * c.factor * 44);
    EXPECT_EQ(end->animation.name(), "blueholdend");
    EXPECT_DOUBLE_EQ(end->scale.y, 0.7);
  }
  // Without a previous note a piece is its own and stretches itself.
  FlxG::save.data["scrollSpeed"] = 1;
  style("normal", 2.5);
  auto lone = std::make_shared<Note>(0, 2, nullptr, true);
  EXPECT_EQ(&lone->getPrevNote(), lone.get());
  EXPECT_EQ(lone->animation.name(), "greenhold");
  EXPECT_DOUBLE_EQ(lone->scale.y, 0.7 * 4.6875);
}

TEST_F(Notes, HitWindows) {
  struct Case {
    bool mustPress, sustain;
    double strumTime, timeScale;
    bool wasGoodHit;
    bool canBeHit, tooLate, goodHitAfter;
  };
  // Song position 1000 ms, window z = 166 ms.
  const Case cases[] = {
      {true, false, 1166, 1, false, false, false, false},
      {true, false, 1165.9, 1, false, true, false, false},
      {true, false, 1000, 1, false, true, false, false},
      {true, false, 834.1, 1, false, true, false, false},
      {true, false, 834, 1, false, false, false, false},
      {true, false, 833.9, 1, false, false, true, false},
      {true, false, 833.9, 1, true, false, false, true},
      {true, false, 820, 1.2, false, false, false, false},
      {true, false, 790, 1.2, false, false, true, false},
      {true, false, 850, 0.8, false, true, true, false},
      {true, true, 1083, 1, false, false, false, false},
      {true, true, 1082.9, 1, false, true, false, false},
      {true, true, 751.1, 1, false, true, true, false},
      {true, true, 751, 1, false, false, true, false},
      {false, false, 1000, 1, false, false, false, true},
      {false, false, 1000.1, 1, false, false, false, false},
      {false, false, 500, 1, false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.strumTime) + (c.sustain ? " sustain" : "") +
                 (c.mustPress ? " player" : " opponent") + " ts " + std::to_string(c.timeScale));
    Conductor::timeScale = c.timeScale;
    auto head = std::make_shared<Note>(c.strumTime, 0);
    auto note = c.sustain ? std::make_shared<Note>(c.strumTime, 0, head, true) : head;
    note->mustPress = c.mustPress;
    note->wasGoodHit = c.wasGoodHit;
    // Arrows start at 1 and trails at 0.6, so the value is taken before update; being late lowers
    // either to 0.3.
    const double alphaBefore = note->getAlpha();
    note->update(1.0 / 120);
    EXPECT_EQ(note->canBeHit, c.canBeHit);
    EXPECT_EQ(note->tooLate, c.tooLate);
    EXPECT_EQ(note->wasGoodHit, c.goodHitAfter);
    EXPECT_DOUBLE_EQ(note->getAlpha(), c.tooLate ? 0.3 : alphaBefore);
  }
}

TEST_F(Notes, LatenessSticksAndFadesOnlyDown) {
  auto note = std::make_shared<Note>(800, 0);
  note->mustPress = true;
  note->update(0);
  ASSERT_TRUE(note->tooLate);
  // Moves the song back so that the note is no longer behind the window, yet the flag must stay.
  Conductor::songPosition = 0;
  note->update(0);
  EXPECT_TRUE(note->tooLate);
  // Below the late value of 0.3, so an update that assigned 0.3 outright would make the note
  // brighter again.
  note->setAlpha(0.2);
  note->update(0);
  EXPECT_DOUBLE_EQ(note->getAlpha(), 0.2);
}

}  // namespace

namespace {

// A game folder without any note graphics.
class NotesWithoutGraphics : public ::testing::Test {
 protected:
  void SetUp() override {
    // Gives the tree a file to hold, so there is an asset folder but no note sheet in it.
    tree.file("assets/data/empty.txt", "");
    harness = headlessGame(tree.root());
    tree.install({"default"});
    harness->start<FlxState>();
  }

  testing_support::AssetTree tree;
  std::unique_ptr<Harness> harness;
};

TEST_F(NotesWithoutGraphics, MissingArtIsReportedNotFatal) {
  for (const char* style : {"normal", "pixel"}) {
    PlayState::SONG = Song(Json{{"song", "Test"}, {"noteStyle", style}});
    auto head = std::make_shared<Note>(10, 1);
    auto piece = std::make_shared<Note>(20, 1, head, true);
    piece->mustPress = true;
    // Runs a player's trail through update as well, since a note without frames must survive both
    // construction and play.
    piece->update(0.01);
    EXPECT_EQ(head->strumTime, 10);
  }
  PlayState::SONG = Song();
}

// Gameplay destroys each note as it is hit; a destroyed note must not keep
// the earlier ones alive, or the last release unwinds the whole song at once.
TEST_F(NotesWithoutGraphics, DestroyedNotesReleaseTheNotesBeforeThem) {
  PlayState::SONG = Song(Json{{"song", "Test"}});
  auto first = std::make_shared<Note>(0, 0);
  std::weak_ptr<Note> firstSeen = first;
  // The chain runs third to second to first, each note owning the one before it.
  auto second = std::make_shared<Note>(10, 0, first);
  auto third = std::make_shared<Note>(20, 0, second);
  first.reset();
  EXPECT_FALSE(firstSeen.expired()) << "a live note keeps its previous note";
  // third still owns second, so resetting the pointer alone would free nothing. That first expires
  // shows destroy() has dropped the link.
  second->destroy();
  second.reset();
  EXPECT_TRUE(firstSeen.expired());
  // The destroyed note remains readable for as long as the note after it is alive.
  EXPECT_EQ(third->getPrevNote().strumTime, 10) << "the live note still reads its previous one";
  PlayState::SONG = Song();
}

}  // namespace
