// The HUD layout screen over the play tests' folder: the rating sprite is
// dragged with scripted mouse input, its place stored, and a play then
// shows its ratings there.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "../play/PlayFixture.h"
#include "beat/Conductor.h"
#include "characters/Boyfriend.h"
#include "charts/Note.h"
#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "display/FlxSprite.h"
#include "input/FlxKey.h"
#include "options/GameplayCustomizeState.h"
#include "options/OptionsMenu.h"
#include "play/PlayState.h"
#include "save/FlxSave.h"
#include "sound/FlxSound.h"

namespace {

using play_test::chart;
using play_test::PlayHost;
using play_test::section;

class GameplayCustomizeStateTest : public ::testing::Test {
 protected:
  void TearDown() override {
    OptionsMenu::resetStatics();
    FlxG::mouse.setVisible(false);
    Conductor::changeBPM(100);
    Conductor::songPosition = 0;
  }

  GameplayCustomizeState& open(const nlohmann::ordered_json& keys = {}) {
    for (auto& [key, value] : keys.items()) FlxG::save.data[key] = value;
    host.h.start<GameplayCustomizeState>();
    host.h.step();
    return screen();
  }
  GameplayCustomizeState& screen() { return host.h.current<GameplayCustomizeState>(); }
  FlxSprite& sick() { return *screen().sick; }
  // Presses on the sprite's middle and moves by (dx, dy) in ten steps.
  void drag(double dx, double dy) {
    double x = sick().x + sick().width / 2;
    double y = sick().y + sick().height / 2;
    host.h.moveMouse(x, y);
    host.h.mouseDown();
    host.h.step();
    const int steps = 10;
    for (int i = 0; i < steps; ++i) {
      host.h.moveMouse(x + dx * (i + 1) / steps, y + dy * (i + 1) / steps);
      host.h.step();
    }
  }
  void release() {
    host.h.mouseUp();
    host.h.step();
  }
  double saved(const char* key) { return FlxG::save.data[key].get<double>(); }
  bool moved() { return FlxG::save.data["changedHit"].get<bool>(); }

  PlayHost host{chart(150, {section(true, {})})};
};

TEST_F(GameplayCustomizeStateTest, AFirstVisitShowsTheRatingAtItsDefaultPlace) {
  auto& s = open({{"changedHit", false}, {"changedHitX", -1}, {"changedHitY", -1}});
  EXPECT_DOUBLE_EQ(s.defaultX, 569);
  EXPECT_DOUBLE_EQ(s.defaultY, 310);
  EXPECT_DOUBLE_EQ(sick().x, 569);
  EXPECT_DOUBLE_EQ(sick().y, 310);
  // Written, but play keeps its own placement until a drag.
  EXPECT_EQ(saved("changedHitX"), 569);
  EXPECT_EQ(saved("changedHitY"), 310);
  EXPECT_FALSE(moved());
  EXPECT_TRUE(FlxG::mouse.getVisible());

  // The rating, the strum line and the player's row are drawn by the HUD camera.
  ASSERT_EQ(sick().getCameras().size(), 1u);
  EXPECT_EQ(sick().getCameras()[0], s.camHUD);
  EXPECT_EQ(s.strumLine->getCameras()[0], s.camHUD);
  EXPECT_EQ(s.playerStrums->length(), 4);
  EXPECT_LT(s.indexOf(s.playerStrums), 0);
  ASSERT_EQ(s.strumLineNotes->length(), 8);
  for (int i = 0; i < 8; ++i) {
    const auto& arrow = s.strumLineNotes->members[static_cast<size_t>(i)];
    EXPECT_DOUBLE_EQ(arrow->x, 50 + 112 * (i % 4) + 640 * (i / 4)) << i;
    EXPECT_EQ(arrow->ID, i % 4);
  }
}

TEST_F(GameplayCustomizeStateTest, TheArrowsSitOnTheSavedStrumLineOrAtTheBottom) {
  struct Case {
    nlohmann::ordered_json keys;
    double y;
  };
  const Case cases[] = {
      {{{"strumline", false}, {"downscroll", false}}, 0},
      {{{"strumline", 42}, {"downscroll", false}}, 42},
      {{{"strumline", 42}, {"downscroll", true}}, 555},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys.dump());
    auto& s = open(c.keys);
    host.h.step();
    EXPECT_DOUBLE_EQ(s.strumLine->y, c.y);
    for (const auto& arrow : s.strumLineNotes->members) EXPECT_DOUBLE_EQ(arrow->y, c.y);
  }
}

TEST_F(GameplayCustomizeStateTest, ADragReleasedOnTheSpriteIsStoredAndUsedInPlay) {
  open({{"changedHit", false}});
  drag(-120, -60);
  // Held by its bottom centre.
  EXPECT_DOUBLE_EQ(sick().x, 669 - 120 - 100);
  EXPECT_DOUBLE_EQ(sick().y, 350 - 60 - 80);
  EXPECT_FALSE(moved());
  release();
  EXPECT_TRUE(moved());
  EXPECT_EQ(saved("changedHitX"), 449);
  EXPECT_EQ(saved("changedHitY"), 210);

  // The screen never writes the file; the stored keys reach play.
  host.h.tap(FlxKey::ESCAPE);
  host.h.step();
  EXPECT_FALSE(FlxG::mouse.getVisible());
  ASSERT_TRUE(host.h.is<OptionsMenu>());
  host.start();
  auto n = std::make_shared<Note>(1000, 0, nullptr, false);
  n->mustPress = true;
  host.play().notes->add(n);
  Conductor::songPosition = 1000;
  host.play().goodNoteHit(n);
  bool found = false;
  for (const auto& member : host.play().members) {
    auto sprite = std::dynamic_pointer_cast<FlxSprite>(member);
    if (!sprite || !sprite->getGraphic() ||
        sprite->getGraphic()->key().find("images/sick") == std::string::npos)
      continue;
    found = true;
    EXPECT_DOUBLE_EQ(sprite->x, 449);
    EXPECT_DOUBLE_EQ(sprite->y, 210);
  }
  EXPECT_TRUE(found);
}

TEST_F(GameplayCustomizeStateTest, AReleaseOffTheSpriteStoresNothingAndRPutsItBack) {
  open({{"changedHit", true}, {"changedHitX", 100}, {"changedHitY", 120}});
  EXPECT_DOUBLE_EQ(sick().x, 100);
  EXPECT_DOUBLE_EQ(sick().y, 120);

  // Pressed beside the sprite: nothing moves, nothing is stored.
  host.h.moveMouse(20, 20);
  host.h.mouseDown();
  host.h.step();
  host.h.moveMouse(50, 50);
  host.h.step();
  release();
  EXPECT_DOUBLE_EQ(sick().x, 100);
  EXPECT_EQ(saved("changedHitX"), 100);

  // A drag that outruns the sprite drops it where the pointer left it.
  host.h.moveMouse(200, 160);
  host.h.mouseDown();
  host.h.step();
  host.h.moveMouse(800, 600);
  host.h.step();
  host.h.moveMouse(900, 650);
  host.h.step();
  release();
  EXPECT_DOUBLE_EQ(sick().x, 100);
  EXPECT_DOUBLE_EQ(sick().y, 80);
  EXPECT_EQ(saved("changedHitX"), 100);
  EXPECT_EQ(saved("changedHitY"), 120);

  host.h.tap(FlxKey::R);
  EXPECT_DOUBLE_EQ(sick().x, 569);
  EXPECT_DOUBLE_EQ(sick().y, 310);
  EXPECT_EQ(saved("changedHitX"), 569);
  EXPECT_EQ(saved("changedHitY"), 310);
  EXPECT_FALSE(moved());
}

TEST_F(GameplayCustomizeStateTest, TheStagePulsesOnTheBeatAndTheZoomsEaseBackEachFrame) {
  auto& s = open();
  struct Piece {
    std::shared_ptr<FlxSprite> sprite;
    const char* name;
    double x, y;
  };
  const Piece pieces[] = {{s.background, "stageback", -600, -200},
                          {s.front, "stagefront", -650, 600},
                          {s.curt, "stagecurtains", -500, -300}};
  int below = -1;
  for (const Piece& p : pieces) {
    SCOPED_TRACE(p.name);
    EXPECT_DOUBLE_EQ(p.sprite->x, p.x);
    EXPECT_DOUBLE_EQ(p.sprite->y, p.y);
    EXPECT_DOUBLE_EQ(p.sprite->scrollFactor.x, 0.9);
    EXPECT_GT(s.indexOf(p.sprite), below) << "drawn back to front";
    below = s.indexOf(p.sprite);
  }
  EXPECT_LT(below, s.indexOf(s.bf));
  EXPECT_LT(s.indexOf(s.bf), s.indexOf(s.dad));
  EXPECT_LT(s.indexOf(s.dad), s.indexOf(s.sick));
  EXPECT_DOUBLE_EQ(Conductor::bpm, 102);
  EXPECT_DOUBLE_EQ(FlxG::camera->getZoom(), 0.9);
  EXPECT_DOUBLE_EQ(s.camHUD->getZoom(), 1);

  // No music plays here: the clock is moved to the next beat by hand.
  ASSERT_FALSE(FlxG::sound.music);
  s.bf->playAnim("singLEFT");
  host.h.clearTraces();
  Conductor::songPosition = Conductor::crochet + 1;
  host.h.step();
  EXPECT_TRUE(host.h.traced("beat"));
  EXPECT_EQ(s.bf->animation.name(), "idle");
  // The pulse, then that frame's easing: 5 % of the distance goes each frame.
  EXPECT_NEAR(FlxG::camera->getZoom(), 0.9 + 0.015 * 0.95, 1e-12);
  EXPECT_NEAR(s.camHUD->getZoom(), 1 + 0.01 * 0.95, 1e-12);
  host.h.step(2);
  EXPECT_NEAR(FlxG::camera->getZoom(), 0.9 + 0.015 * 0.95 * 0.95 * 0.95, 1e-12);
  EXPECT_NEAR(s.camHUD->getZoom(), 1 + 0.01 * 0.95 * 0.95 * 0.95, 1e-12);
}

TEST_F(GameplayCustomizeStateTest, BackspaceLeavesTooAndTheScreenNeverWritesTheSlot) {
  open({{"changedHit", false}});
  // Bound only now, so the data the screen began with is kept.
  const auto start = FlxG::save.data;
  ASSERT_TRUE(FlxG::save.bind("save", "vexa"));
  FlxG::save.data = start;
  auto onDisk = [] {
    std::ifstream in(FlxG::save.filePath());
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const auto before = onDisk();
  drag(-30, -30);
  release();
  ASSERT_TRUE(moved());
  EXPECT_EQ(onDisk(), before) << "the keys wait for the slot's next flush";

  // BACK is the bound action: BACKSPACE leaves as ESCAPE does.
  host.h.tap(FlxKey::BACKSPACE);
  EXPECT_FALSE(FlxG::mouse.getVisible());
  bool cancelled = false;
  for (const auto& sound : FlxG::sound.list.members)
    cancelled |= sound && sound->exists && sound->assetId().find("cancelMenu") != std::string::npos;
  EXPECT_TRUE(cancelled);
  host.h.step();
  EXPECT_TRUE(host.h.is<OptionsMenu>());
}

TEST_F(GameplayCustomizeStateTest, TheSpriteIsHitAndPlacedWhereTheHudCameraDrawsIt) {
  auto& s = open({{"changedHit", false}});
  // Eased to 2 by the next update, before the drag. Zoomed about the view's
  // centre, the sprite (569..769 x 310..390) is drawn over 498..898 x
  // 260..420; (520, 280) is on it as drawn, though not in unzoomed pixels.
  s.camHUD->setZoom(1 + 1 / 0.95);
  host.h.moveMouse(520, 280);
  host.h.mouseDown();
  host.h.step();
  // The pointer is at (580, 320) in the camera's space.
  EXPECT_NEAR(sick().x, 480, 1e-9);
  EXPECT_NEAR(sick().y, 240, 1e-9);
  release();
  EXPECT_TRUE(moved());
  EXPECT_NEAR(saved("changedHitX"), 480, 1e-9);
  EXPECT_NEAR(saved("changedHitY"), 240, 1e-9);
}

}  // namespace
