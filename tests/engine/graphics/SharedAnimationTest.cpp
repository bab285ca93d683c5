// Animations built once per atlas and shared by the sprites on it: every
// sprite still plays, changes and loses them on its own.
#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "display/FlxAtlasFrames.h"
#include "display/FlxSprite.h"

using graphics_test::Scene;

namespace {

const char* kAtlas =
    "<TextureAtlas>"
    "<SubTexture name=\"walk0002\" x=\"0\" y=\"0\" width=\"4\" height=\"4\"/>"
    "<SubTexture name=\"walk0000\" x=\"4\" y=\"0\" width=\"4\" height=\"4\"/>"
    "<SubTexture name=\"walk0001\" x=\"8\" y=\"0\" width=\"4\" height=\"4\"/>"
    "<SubTexture name=\"jump0000\" x=\"12\" y=\"0\" width=\"4\" height=\"4\"/>"
    "<SubTexture name=\"jump0001\" x=\"16\" y=\"0\" width=\"4\" height=\"4\"/>"
    "</TextureAtlas>";

void addMoves(FlxAnimationController& c) {
  c.addByPrefix("walk", "walk", 10, true);
  c.addByPrefix("jump", "jump", 10, false);
}

struct SharedAnimations : ::testing::Test {
  Scene scene;
  graphics_test::AssetDir dir;
  FlxAtlasFramesPtr atlas;
  int builds = 0;

  void SetUp() override {
    FlxG::bitmap.reset();
    atlas = FlxAtlasFrames::fromSparrow(graphics_test::writeSolidPng(dir / "a.png", 32, 4), kAtlas);
  }
  std::shared_ptr<FlxSprite> shared() {
    auto s = std::make_shared<FlxSprite>();
    s->setFrames(atlas);
    s->animation.addShared("moves", [&](FlxAnimationController& c) {
      ++builds;
      addMoves(c);
    });
    return s;
  }
  std::shared_ptr<FlxSprite> own() {
    auto s = std::make_shared<FlxSprite>();
    s->setFrames(atlas);
    addMoves(s->animation);
    return s;
  }
};

TEST_F(SharedAnimations, BuiltOncePerAtlasAndKey) {
  auto a = shared(), b = shared(), c = shared();
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(c->animation.getNameList(), (std::vector<std::string>{"jump", "walk"}));
  EXPECT_TRUE(c->animation.exists("jump"));
  EXPECT_FALSE(c->animation.exists("run"));
  // New frames make the atlas another one: the set is built again.
  atlas->addAtlasFrame(FlxRect(20, 0, 4, 4), FlxPoint(4, 4), FlxPoint(), "walk0003");
  auto d = shared();
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(d->animation.getByName("walk")->frames, (std::vector<int>{1, 2, 0, 5}));
  EXPECT_EQ(a->animation.getByName("walk")->frames, (std::vector<int>{1, 2, 0}));
}

// A shared sprite and one that built its own go through the same steps and
// show the same frames, flags and callbacks at every step.
TEST_F(SharedAnimations, PlayLikeSpritesThatBuiltTheirOwn) {
  auto a = shared(), b = own();
  std::vector<std::string> finishedA, finishedB;
  a->animation.finishCallback = [&](const std::string& n) { finishedA.push_back(n); };
  b->animation.finishCallback = [&](const std::string& n) { finishedB.push_back(n); };
  struct Step {
    const char* play;  // nullptr: only time passes
    bool force;
    bool reversed;
    int frame;
    double seconds;
  };
  const Step steps[] = {
      {"walk", false, false, 0, 0.25}, {"jump", false, false, 0, 0.05},
      {nullptr, false, false, 0, 0.3}, {"walk", false, false, 0, 0.0},
      {"walk", false, false, 0, 0.15}, {"walk", true, true, 2, 0.11},
      {"jump", false, false, 1, 0.5},  {"jump", false, false, 0, 0.0},
      {"walk", false, false, 0, 0.0},  {"run", false, false, 0, 0.1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.play ? s.play : "(time)");
    for (auto* sprite : {a.get(), b.get()}) {
      if (s.play) sprite->animation.play(s.play, s.force, s.reversed, s.frame);
      sprite->update(s.seconds);
    }
    EXPECT_EQ(a->animation.name(), b->animation.name());
    EXPECT_EQ(a->animation.getFrameIndex(), b->animation.getFrameIndex());
    EXPECT_EQ(a->animation.finished(), b->animation.finished());
    EXPECT_EQ(a->animation.paused(), b->animation.paused());
    for (const char* name : {"walk", "jump"}) {
      auto x = a->animation.getByName(name), y = b->animation.getByName(name);
      EXPECT_EQ(x->getCurFrame(), y->getCurFrame()) << name;
      EXPECT_EQ(x->finished, y->finished) << name;
      EXPECT_EQ(x->reversed, y->reversed) << name;
    }
  }
  EXPECT_EQ(finishedA, finishedB);
  EXPECT_FALSE(finishedA.empty());
}

TEST_F(SharedAnimations, EachSpriteKeepsItsOwnStateAndChanges) {
  auto a = shared(), b = shared();
  a->animation.play("walk");
  a->update(0.15);
  b->animation.play("walk");
  EXPECT_EQ(a->animation.curAnim->getCurFrame(), 1);
  EXPECT_EQ(b->animation.curAnim->getCurFrame(), 0);
  EXPECT_NE(a->animation.curAnim, b->animation.curAnim);
  // What a sprite is handed is what it plays.
  EXPECT_EQ(a->animation.getByName("walk"), a->animation.curAnim);

  // A changed animation stays changed on that sprite only, also once it no
  // longer plays.
  a->animation.getByName("jump")->frames = {4};
  a->animation.getByName("jump")->looped = true;
  a->animation.play("jump");
  a->animation.play("walk");
  EXPECT_EQ(a->animation.getByName("jump")->frames, std::vector<int>{4});
  EXPECT_TRUE(a->animation.getByName("jump")->looped);
  EXPECT_EQ(b->animation.getByName("jump")->frames, (std::vector<int>{3, 4}));
  EXPECT_FALSE(shared()->animation.getByName("jump")->looped);

  // A held animation stays the one the sprite plays later.
  auto held = b->animation.getByName("jump");
  b->animation.play("jump");
  b->animation.play("walk");
  EXPECT_EQ(b->animation.getByName("jump"), held);

  // Adding, replacing and removing touch only that sprite.
  b->animation.add("still", {0});
  b->animation.addByPrefix("walk", "jump");
  a->animation.remove("jump");
  EXPECT_EQ(b->animation.getNameList(), (std::vector<std::string>{"jump", "still", "walk"}));
  EXPECT_EQ(b->animation.getByName("walk")->frames, (std::vector<int>{3, 4}));
  EXPECT_EQ(a->animation.getNameList(), std::vector<std::string>{"walk"});
  auto c = shared();
  EXPECT_EQ(c->animation.getNameList(), (std::vector<std::string>{"jump", "walk"}));
  EXPECT_EQ(c->animation.getByName("walk")->frames, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(builds, 1);
}

TEST_F(SharedAnimations, NewFramesDropTheSharedSet) {
  auto a = shared();
  a->animation.play("walk");
  a->loadGraphic(std::string("a.png"));
  EXPECT_TRUE(a->animation.getNameList().empty());
  EXPECT_EQ(a->animation.curAnim, nullptr);
  // A sprite with animations of its own just runs the builder.
  auto b = own();
  b->animation.addShared("moves", [](FlxAnimationController& c) { c.add("still", {0}); });
  EXPECT_EQ(b->animation.getNameList(), (std::vector<std::string>{"jump", "still", "walk"}));
}

}  // namespace
