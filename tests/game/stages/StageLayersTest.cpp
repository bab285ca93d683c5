// Every stage as the play builds it from the game's content: the stage a
// song picks, its zoom, the display list from the back to the strum line,
// each layer's position, scroll factor, size, smoothing, visibility, update
// and animation, the sprites the play keeps, and where the three
// characters end up.
#include <gtest/gtest.h>

#include <cmath>

#include "StageFixture.h"
#include "characters/BackgroundDancer.h"
#include "characters/BackgroundGirls.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "display/FlxTrail.h"
#include "play/PlayState.h"
#include "stages/StageBuilder.h"

namespace {

using stage_test::labelOf;
using stage_test::scenery;
using stage_test::StageHost;

// How a layer's drawn width relates to its frame.
struct Size {
  // Unscaled keeps the frame's own width and Factor multiplies it. SkyTimesSix ignores the frame
  // and works from the width of the stage's first layer, Pixels gives the drawn size outright, and
  // Scale gives the scale itself.
  enum Kind { Unscaled, Factor, SkyTimesSix, Pixels, Scale } kind = Unscaled;
  // Their meaning follows kind: a is the multiplier for Factor and SkyTimesSix, a and b are width
  // and height for Pixels, and horizontal and vertical scale for Scale. Unscaled reads neither.
  double a = 0, b = 0;
  // True when the sprite's width must follow the drawn width; false when it must still equal the
  // frame's width, even if the picture is drawn larger or smaller.
  bool hitbox = false;
};
constexpr Size unscaled(bool hitbox = false) {
  return {Size::Unscaled, 0, 0, hitbox};
}
constexpr Size factor(double k, bool hitbox) {
  return {Size::Factor, k, 0, hitbox};
}
// The hitbox is fixed to true here, so a layer sized from the sky is also expected to report its
// drawn width.
constexpr Size sky(double k) {
  return {Size::SkyTimesSix, k, 0, true};
}

// A null name means the row claims nothing about animation. With a name, playing = false is a
// claim too: the animation must exist but must not be the current one.
struct Anim {
  const char* name = nullptr;
  bool looped = false;
  bool playing = false;
};

// The defaults describe a plain sprite: at the origin, scroll factor 1, unscaled, unsmoothed,
// shown and updated. Table rows are filled by position and stop at their last difference, so a
// field inserted in the middle shifts the values of rows that reach past it.
struct Row {
  const char* label;
  double x = 0, y = 0;
  double sx = 1, sy = 1;
  Size size{};
  bool smooth = false;
  bool visible = true;
  bool active = true;
  Anim anim{};
};

struct Place {
  double x, y;
};

struct StageCase {
  const char* song;
  int week;
  const char* stage;
  double zoom;
  // Scenery rows in display order; "gf", "dad", "bf", "group" and "trail"
  // stand for those members and carry no properties to check.
  std::vector<Row> display;
  Place bf, gf, dad;
};

// GoogleTest finds this by argument-dependent lookup and names the song when a case fails; without
// it the parameter would be printed as raw bytes.
void PrintTo(const StageCase& c, std::ostream* os) {
  *os << c.song;
}

// Rows with these labels still count in the order check, but their properties are skipped. The fog
// and rect labels are not among them, so those rows are checked in full.
bool isCharacterOrOther(const std::string& label) {
  return label == "gf" || label == "dad" || label == "bf" || label == "group" || label == "trail";
}

// Works out the width the sprite should be drawn at, then holds its scale and width against that.
// The frame size is read from the loaded picture, so Factor rows need no pixel sizes of their own.
void expectSize(const FlxSprite& s, const Size& size, int skyWidth) {
  const double fw = s.frameWidth;
  double drawn = fw;
  switch (size.kind) {
    case Size::Unscaled:
      break;
    case Size::Factor:
      // The target is cut to whole pixels before it is compared. A frame 1001 wide with factor 1.1
      // gives 1101.1, so 1101 is expected and the scale must be 1101 / 1001, slightly under 1.1.
      drawn = std::trunc(fw * size.a);
      break;
    case Size::SkyTimesSix:
      // The sprite's own frame plays no part in the target: with a sky 300 wide and factor 0.8 the
      // layer must be drawn 300 * 6 * 0.8 = 1440 wide, whatever its picture measures.
      drawn = std::trunc(std::trunc(skyWidth * 6.0) * size.a);
      break;
    case Size::Pixels:
      drawn = size.a;
      // Width and height are given separately, so the aspect may change and the height needs its
      // own check; the width is checked below with the other kinds.
      EXPECT_NEAR(s.scale.y * s.frameHeight, size.b, 1e-6);
      break;
    case Size::Scale:
      // Here the scale is compared directly, with no cut to whole pixels, so a fractional drawn
      // width is allowed.
      EXPECT_DOUBLE_EQ(s.scale.x, size.a);
      EXPECT_DOUBLE_EQ(s.scale.y, size.b);
      drawn = fw * size.a;
      break;
  }
  // One check serves all kinds. For Unscaled the target is the frame width itself, which forces
  // scale.x to be 1.
  EXPECT_NEAR(s.scale.x * fw, drawn, 1e-6);
  if (size.kind == Size::Factor || size.kind == Size::SkyTimesSix) {
    EXPECT_DOUBLE_EQ(s.scale.y, s.scale.x) << "aspect kept";
  }
  // Scaling a sprite and resizing its hitbox are separate steps, and this tells them apart. A
  // frame 1000 wide with factor 1.25 is drawn 1250 wide, but without the hitbox step its width
  // must still read 1000.
  EXPECT_NEAR(s.width, size.hitbox ? drawn : fw, 1e-6) << (size.hitbox ? "hitbox" : "no hitbox");
}

// Compares one sprite with its table row. The trace puts the row's label into each failure, since
// the same lines run for many layers.
void expectRow(const FlxSprite& s, const Row& row, int skyWidth) {
  SCOPED_TRACE(row.label);
  // The fog and the cloud drift from the first frame on.
  EXPECT_NEAR(s.x, row.x, 0.5);
  EXPECT_DOUBLE_EQ(s.y, row.y);
  EXPECT_DOUBLE_EQ(s.scrollFactor.x, row.sx);
  EXPECT_DOUBLE_EQ(s.scrollFactor.y, row.sy);
  EXPECT_GT(s.frameWidth, 16) << "its art loaded";
  expectSize(s, row.size, skyWidth);
  EXPECT_EQ(s.antialiasing, row.smooth);
  EXPECT_EQ(s.visible, row.visible);
  EXPECT_EQ(s.active, row.active);
  if (row.anim.name) {
    auto a = s.animation.getByName(row.anim.name);
    // The assert protects the dereferences below. It leaves only this function, so the caller goes
    // on to the remaining rows.
    ASSERT_TRUE(a) << row.anim.name;
    EXPECT_FALSE(a->frames.empty());
    EXPECT_EQ(a->looped, row.anim.looped);
    // Both directions are checked: the row fails if an animation marked as playing is not current,
    // and also if one marked as waiting has already started.
    EXPECT_EQ(s.animation.name() == row.anim.name, row.anim.playing);
  }
}

using P = PlayState;

// Takes the rows by value, so the shared list passed in stays as it was and can serve another song
// on the same stage.
std::vector<Row> plus(std::vector<Row> rows, const Row& more) {
  rows.push_back(more);
  return rows;
}

// The table is a function-local static, built on the first call. The suite below asks for it while
// globals are still being initialised, so a plain global table would depend on that order.
const std::vector<StageCase>& cases() {
  // Shared by Creakers and South. South appends one more layer after the characters, which puts it
  // in front of them.
  const std::vector<Row> eerie = {
      {"buildings", -300, -100, 0.8, 0.8, unscaled(), true},
      {"neonsigns", -300, -35, 0.8, 0.8, unscaled(), true},
      {"EerieSpeakersB", -550, -70, 0.9, 0.9, unscaled(true), true, true, true, {"spoopy"}},
      {"EerieSpeakersP", 1300, -70, 0.9, 0.9, unscaled(true), true, true, true, {"spoopy2"}},
      {"scaffolding", -300, 30, 0.85, 0.85, unscaled(), true},
      {"gf"},
      {"dad"},
      {"bf"}};
  // Shared by Hopscotch and Faceoff. The two light layers come after the three characters and so
  // are drawn over them; Faceoff adds one more layer on top.
  const std::vector<Row> theatre = {
      {"backwall", -500, -200, 0.9, 0.9, unscaled(), true, true, false},
      {"stage", -650, 600, 0.9, 0.9, factor(1.1, true), true, true, false},
      {"gf"},
      {"dad"},
      {"bf"},
      {"front_lights", -550, 450, 1, 1, unscaled(true), true, true, false},
      {"lights", -500, -300, 1.3, 1.3, factor(0.9, true), true, true, false}};
  static const std::vector<StageCase> all = {
      {"Cider",
       5,
       "mall",
       0.7,
       {{"newyears/sky", -1000, -500, 0.2, 0.2, factor(0.8, true), true, true, false},
        {"newyears/sky2", -1000, -500, 0.2, 0.2, factor(0.8, true), true, false, false},
        {"newyears/VEXA_Fireworks",
         300,
         -100,
         0.25,
         0.25,
         factor(1.5, true),
         true,
         true,
         true,
         {"swag"}},
        {"newyears/FireworkVexa",
         300,
         -100,
         0.35,
         0.35,
         factor(1.6, true),
         true,
         true,
         true,
         {"swag2"}},
        {"newyears/buildings", -1100, -600, 0.4, 0.4, factor(0.9, true), true, true, false},
        {"newyears/mainstage", -450, -550, 1, 1, factor(1.25, false), true, true, false},
        {"newyears/mainstagecorrupted", -450, -550, 1, 1, factor(1.25, false), true, false, false},
        {"gf"},
        {"newyears/CrowdRight", 350, 150, 1, 1, unscaled(true), true, true, true, {"boplol"}},
        {"newyears/CrowdLeft", -800, 85, 1, 1, unscaled(true), true, true, true, {"boplmao"}},
        {"dad"},
        {"bf"}},
       {1200, 450},
       {400, 130},
       {100, 100}},
      {"Hallucination",
       5,
       "illusion-two",
       0.9,
       {{"newyears/skycorrupted", -1000, -500, 0.2, 0.2, factor(0.8, true), true, true, false},
        {"newyears/Scary-buildings", -1100, -600, 0.3, 0.3, factor(0.9, true), true, true, false},
        {"newyears/mainstagecorruption", -450, -550, 1, 1, factor(1.25, false), true, true, false},
        {"newyears/Corrupted_bg_characters",
         -5,
         -25,
         1,
         1,
         unscaled(true),
         true,
         true,
         true,
         {"phantomfear"}},
        {"newyears/maintablescorruption", -450, -550, 1, 1, factor(1.25, false), true, true, false},
        {"dad"},
        {"bf"},
        {"fog", -450, -550, 1, 1, factor(1.3, false), true, true, false}},
       {1200, 450},
       {400, 130},
       {0, 85}},
      {"Illusion",
       2,
       "illusion",
       0.85,
       {{"buildingsevil", -300, -300, 0.8, 0.8, unscaled(), true},
        {"floorevil", -300, -35, 0.9, 0.9, unscaled(), true},
        {"MOUTH", 350, 770, 0.9, 0.9, unscaled(true), true, true, true, {"mouthh"}},
        {"XO_TV_L", -250, 150, 0.9, 0.9, unscaled(true), true, true, true, {"spoopyTV1", true}},
        {"XO_TV_R", 1000, 120, 0.9, 0.9, unscaled(true), true, true, true, {"spoopyTV2", true}},
        {"dad"},
        {"bf"},
        {"fog", -450, -550, 1, 1, factor(1.3, false), true, true, false}},
       {1000, 450},
       {400, 130},
       {0, 70}},
      {"Metro",
       3,
       "metro",
       1.05,
       {{"metro/sky", -100, 0, 0.1, 0.1},
        {"metro/metrobuildings", -10, 0, 0.3, 0.3, factor(0.85, true)},
        {"group"},
        {"metro/roads", -40, 50},
        {"metro/train", 2000, 360},
        {"metro/alleyway", -40, 50},
        {"gf"},
        {"dad"},
        {"bf"}},
       {1000, 450},
       {400, 130},
       {200, 100}},
      {"High",
       4,
       "limo",
       0.6,
       {{"planeshit/limoSunset", -780, -400, 0, 0, factor(1.65, false), true},
        {"group"},
        {"planeshit/limoDrive",
         150,
         375,
         1,
         1,
         {Size::Pixels, 2950, 750, true},
         true,
         true,
         true,
         {"limo"}},
        {"planeshit/DancerJet",
         -12600,
         -470,
         1,
         1,
         unscaled(),
         false,
         true,
         true,
         {"fly", true, true}},
        {"gf"},
        {"dad"},
        {"bf"},
        {"planeshit/cloud", -950, 75, 0.65, 0.65, factor(3, false), true},
        {"rect", 0, 0, 0, 0}},
       {1800, 100},
       {1255, -170},
       {1150, -280}},
      {"Idol",
       6,
       "school",
       1.05,
       {{"retro/retroSky", 0, 0, 0.1, 0.1, sky(1)},
        {"retro/retroSchool", -200, 0, 0.6, 0.9, sky(1)},
        {"retro/retroStreet", -200, 0, 0.95, 0.95, sky(1)},
        {"retro/retroTreesBack", -30, 130, 0.9, 0.9, sky(0.8)},
        {"retro/retroTrees",
         -580,
         -800,
         0.85,
         0.85,
         sky(1.4),
         false,
         true,
         true,
         {"treeLoop", true, true}},
        {"retro/petals", -200, -40, 0.85, 0.85, sky(1), false, true, true, {"leaves", true, true}},
        {"retro/bgFreaks",
         -100,
         190,
         0.9,
         0.9,
         factor(6, true),
         false,
         true,
         true,
         {"danceLeft", false, true}},
        {"gf"},
        {"dad"},
        {"bf"}},
       {1200, 670},
       {580, 430},
       {100, 100}},
      {"Brambles",
       6,
       "schoolEvil",
       1.05,
       {{"retro/animatedEvilSchool",
         400,
         200,
         0.8,
         0.9,
         {Size::Scale, 6, 6},
         false,
         true,
         true,
         {"idle", true, true}},
        {"trail"},
        {"gf"},
        {"dad"},
        {"bf"}},
       {1200, 670},
       {580, 430},
       {100, 100}},
      {"Creakers", 2, "eerie", 0.9, eerie, {1000, 450}, {400, 130}, {100, 100}},
      {"South",
       2,
       "eerie",
       0.9,
       plus(eerie, {"stuff_3", -100, 700, 1.1, 1.1, factor(1.3, true), true, true, true, {"bop2"}}),
       {1000, 450},
       {400, 130},
       {100, 100}},
      {"Faceoff",
       1,
       "stage",
       0.9,
       plus(theatre,
            {"stuff_1", -100, 600, 1.1, 1.1, factor(1.3, true), true, true, true, {"bop"}}),
       {1000, 450},
       {400, 130},
       {200, 80}},
      {"Hopscotch", 1, "stage", 0.9, theatre, {1000, 450}, {400, 130}, {200, 80}},
  };
  return all;
}

class StageLayers : public ::testing::TestWithParam<StageCase> {};

// Checks the stage and zoom first, then the order of the labels, then the layers one by one, and
// last the characters. The play is fetched after start(), because everything compared here is the
// result of that start.
TEST_P(StageLayers, BuildsTheTableOfItsStage) {
  const StageCase& c = GetParam();
  StageHost host(c.song, c.week);
  host.start();
  PlayState& play = host.play();
  EXPECT_EQ(PlayState::curStage, c.stage);
  EXPECT_DOUBLE_EQ(play.defaultCamZoom, c.zoom);

  const auto shown = scenery(play);
  std::vector<std::string> labels;
  for (const auto& [label, member] : shown) labels.push_back(label);
  std::vector<std::string> expected;
  for (const Row& row : c.display) expected.push_back(row.label);
  // This has to be an assert: the loop below uses one index for both lists, which is valid only if
  // they have the same length and order.
  ASSERT_EQ(labels, expected);

  int skyWidth = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (isCharacterOrOther(c.display[i].label)) continue;
    auto sprite = std::dynamic_pointer_cast<FlxSprite>(shown[i].second);
    // Relies on the first row of a stage being scenery, which holds for each case in the table.
    // Only SkyTimesSix rows use the value, and there the first layer is the sky.
    if (i == 0) skyWidth = sprite->frameWidth;
    expectRow(*sprite, c.display[i], skyWidth);
  }

  // The positions are checked apart from the display list, because a character can be placed
  // without being shown: Illusion and Hallucination have no gf row, yet her coordinates must still
  // match.
  EXPECT_DOUBLE_EQ(PlayState::boyfriend->x, c.bf.x);
  EXPECT_DOUBLE_EQ(PlayState::boyfriend->y, c.bf.y);
  EXPECT_DOUBLE_EQ(PlayState::gf->x, c.gf.x);
  EXPECT_DOUBLE_EQ(PlayState::gf->y, c.gf.y);
  EXPECT_DOUBLE_EQ(PlayState::dad->x, c.dad.x);
  EXPECT_DOUBLE_EQ(PlayState::dad->y, c.dad.y);
}

// The song becomes the test's name. GoogleTest wants such names unique and free of characters like
// hyphens, so a song may appear once in the table, and a title like Velvet-Gloves would need
// converting first.
INSTANTIATE_TEST_SUITE_P(AllStages, StageLayers, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.song); });

// The sprites the play keeps for its beat and stage animation, stage by stage.
TEST(StageLayers, KeepsTheAnimatedSpritesInItsFields) {
  {
    StageHost host("Wassail", 5);
    host.start();
    auto& p = host.play();
    // The list holds pointers to members and deduces a single type, so a field declared with
    // another type cannot join it and needs its own check.
    for (auto field : {&P::sky, &P::skyCorrupt, &P::VEXA, &P::fire, &P::bgEscalator, &P::fgSnow,
                       &P::stagecorrupted, &P::Boppers2, &P::Boppers3})
      EXPECT_TRUE(p.*field);
    // The corrupted layers must already exist but stay hidden at the start, next to the normal
    // ones that are shown.
    EXPECT_FALSE(p.skyCorrupt->visible);
    EXPECT_FALSE(p.stagecorrupted->visible);
    EXPECT_TRUE(FlxG::bitmap.checkCache("assets/images/characters/parents-creepy.png"))
        << "the swapped-in opponent's picture waits in the cache";
  }
  {
    StageHost host("Metro", 3);
    host.start();
    auto& p = host.play();
    ASSERT_EQ(p.metroCityLights->length(), 1);
    auto light = p.metroCityLights->members[0];
    EXPECT_EQ(labelOf(light), "metro/light0");
    // Position, scroll factor and size repeat those of the metro/metrobuildings row, so the light
    // stays lined up with the buildings as the camera moves.
    EXPECT_DOUBLE_EQ(light->x, -10);
    EXPECT_DOUBLE_EQ(light->scrollFactor.x, 0.3);
    EXPECT_NEAR(light->width, std::trunc(light->frameWidth * 0.85), 1e-6);
    EXPECT_TRUE(light->antialiasing);
    EXPECT_FALSE(light->visible);
    ASSERT_TRUE(p.trainSound);
    EXPECT_DOUBLE_EQ(p.trainSound->getVolume(), 0.6);
    // The sound must already be in the game's sound list although it is not playing yet; an index
    // below zero would mean it was never added.
    EXPECT_GE(FlxG::sound.list.indexOf(p.trainSound), 0);
    EXPECT_FALSE(p.trainSound->getPlaying());
    EXPECT_EQ(labelOf(p.metroTrain), "metro/train");
  }
  {
    StageHost host("Diva", 4);
    host.start();
    auto& p = host.play();
    ASSERT_EQ(p.grpBgjet->length(), 1);
    // Compares pointers: the group must hold the very sprite the field refers to, so that a change
    // made through one is seen through the other.
    EXPECT_EQ(p.grpBgjet->members[0], p.bgjet);
    EXPECT_NEAR(p.bgjet->scale.x * p.bgjet->frameWidth, 300, 1e-6);
    EXPECT_DOUBLE_EQ(p.bgjet->x, -12600);
    EXPECT_DOUBLE_EQ(p.bgjet->y, -400);
    EXPECT_TRUE(p.bgjet->antialiasing) << "the dancer keeps the smoothing of its own class";
    // At 20 pixels a second the cloud covers 0.5 pixels in 0.025 seconds, which is the tolerance
    // expectRow leaves for x.
    EXPECT_DOUBLE_EQ(p.cloud->velocity.x, 20);
    ASSERT_TRUE(p.overlay);
    EXPECT_EQ(p.overlay->blend, BlendMode::MULTIPLY);
    EXPECT_EQ(p.overlay->frameWidth, 1280);
    EXPECT_EQ(p.overlay->frameHeight, 720);
    // Zero is a fully transparent pixel. Only one point is sampled, as a sign that the overlay
    // starts out empty.
    EXPECT_EQ(p.overlay->getGraphic()->bitmap()->getPixel32(5, 5), 0u);
    ASSERT_EQ(p.overlay->getCameras().size(), 1u);
    EXPECT_EQ(p.overlay->getCameras()[0], p.camHUD);
  }
}

// A sprite built for the stage but left off the screen on this song gives
// back its decoded picture until it is drawn; what is shown and what the
// mall keeps ready for its swap stay decoded.
TEST(StageLayers, PicturesOfSpritesLeftOffTheScreenAreSetAside) {
  using Pick = std::shared_ptr<FlxSprite> (*)(PlayState&);
  struct Case {
    const char* song;
    int week;
    const char* sprite;
    Pick pick;
    bool aside;
  };
  // The return type is written out because a lambda converts to Pick only if its return type
  // matches exactly; a deduced one would be whatever pointer type gf is declared with.
  const Pick girlfriend = [](PlayState&) -> std::shared_ptr<FlxSprite> { return PlayState::gf; };
  // The pairs show that being on screen decides, not the stage: stageBoppers is set aside for
  // Hopscotch but kept for Faceoff. The last row is the exception, a hidden layer that must stay
  // decoded.
  const Case cases[] = {
      {"Illusion", 2, "gf", girlfriend, true},
      {"Hallucination", 5, "gf", girlfriend, true},
      {"Hopscotch", 1, "stageBoppers", [](PlayState& p) { return p.stageBoppers; }, true},
      {"Hopscotch", 1, "gf", girlfriend, false},
      {"Faceoff", 1, "stageBoppers", [](PlayState& p) { return p.stageBoppers; }, false},
      {"Wassail", 5, "skyCorrupt", [](PlayState& p) { return p.skyCorrupt; }, false},
  };
  for (const auto& c : cases) {
    StageHost host(c.song, c.week);
    host.start();
    const auto sprite = c.pick(host.play());
    ASSERT_TRUE(sprite && sprite->getGraphic()) << c.song << " " << c.sprite;
    const auto& texture = sprite->getGraphic()->texture();
    EXPECT_EQ(texture->pixelsSetAside(), c.aside) << c.song << " " << c.sprite;
    // The flag alone would not prove that memory was given back, so the pixel buffer itself must
    // be empty exactly when the flag is set.
    EXPECT_EQ(texture->pixels().empty(), c.aside) << c.song << " " << c.sprite;
  }
  StageHost host("Wassail", 5);
  host.start();
  auto creepy = FlxG::bitmap.get("assets/images/characters/parents-creepy.png");
  ASSERT_TRUE(creepy);
  EXPECT_FALSE(creepy->texture()->pixelsSetAside()) << "the swapped-in opponent stays ready";
}

TEST(StageLayers, LiliesScaresTheFansAndIdolDoesNot) {
  for (auto [song, scared] : {std::pair{"Idol", false}, {"Lilies", true}}) {
    StageHost host(song, 6);
    host.start();
    EXPECT_EQ(host.play().bgGirls->danceDir, scared) << song;
    // The scared fans start on the other dance side. For Idol this agrees with the danceLeft row
    // in the table above.
    EXPECT_EQ(host.play().bgGirls->animation.name(), scared ? "danceRight" : "danceLeft");
  }
}

TEST(StageLayers, WithoutDistractionsBramblesHasNoTrailAndTheSameOffsets) {
  StageHost host("Brambles", 6);
  // Has to be set before start(), since the stage is built there and the trail is either added or
  // left out at that point.
  FlxG::save.data["distractions"] = false;
  host.start();
  for (const auto& [label, member] : scenery(host.play())) EXPECT_NE(label, "trail");
  // These are the Brambles values from the table, one coordinate for each of two characters, so
  // leaving out the trail must not change where they stand.
  EXPECT_DOUBLE_EQ(PlayState::boyfriend->x, 1200);
  EXPECT_DOUBLE_EQ(PlayState::gf->y, 430);
}

// Only the title is passed, with no week and no running play. The mix of tutorial, WASSAIL and
// Velvet-Gloves shows that letter case does not matter and that hyphens belong to the title.
TEST(StageLayers, SongsPickTheirStageByTitleOnly) {
  struct Pick {
    const char* title;
    const char* stage;
  };
  for (auto [title, stage] :
       {Pick{"tutorial", "stage"}, Pick{"Hopscotch", "stage"}, Pick{"Blaze", "metro"},
        Pick{"WASSAIL", "mall"}, Pick{"Velvet-Gloves", "limo"}, Pick{"lilies", "school"},
        Pick{"Frost-Fright", "stage"}, Pick{"Hallucination", "illusion-two"}})
    EXPECT_STREQ(StageBuilder::forSong(title).id, stage) << title;
}

}  // namespace
