/*
 * Checks text that types itself out as the harness steps time by 1/120 s: its pace, its callbacks,
 * skipping, erasing and line breaks.
 */
#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "display/FlxTypeText.h"
#include "input/FlxKey.h"

using graphics_test::Scene;

namespace {

TEST(TypeText, TypesOneCharacterPerDelayThenCallsBack) {
  Scene scene;
  auto t = std::make_shared<FlxTypeText>(0, 0, 0, "");
  scene.state().add(t);
  int completed = 0;
  t->resetText("Hey!");
  t->start(0.04, false, false, std::nullopt, [&] { ++completed; });
  scene.harness.step(4);  // 4 / 120 s: not yet one delay
  EXPECT_EQ(t->getText(), "");
  scene.harness.step();  // 5 / 120 > 0.04
  EXPECT_EQ(t->getText(), "H");
  // Twenty steps make 0.167 s, just past the 0.16 s that four characters need.
  scene.harness.step(15);
  EXPECT_EQ(t->getText(), "Hey!");
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t->typing());
  scene.harness.step(10);
  EXPECT_EQ(completed, 1);
}

TEST(TypeText, SkipKeysFinishAtOnceAndAutoEraseClears) {
  Scene scene;
  auto t = std::make_shared<FlxTypeText>(0, 0, 0, "a long line");
  scene.state().add(t);
  bool erased = false;
  t->eraseCallback = [&] { erased = true; };
  t->waitTime = 0;
  // At one second per character the line would take eleven seconds, so the full text after the tap
  // can only come from the skip key. With waitTime 0 erasing starts at once.
  t->start(1, false, true, std::vector<int>{FlxKey::SPACE});
  scene.harness.step();
  scene.harness.tap(FlxKey::SPACE);
  EXPECT_EQ(t->getText(), "a long line");
  EXPECT_TRUE(t->erasing());
  scene.harness.step(120);
  EXPECT_EQ(t->getText(), "");
  EXPECT_TRUE(erased);
}

TEST(TypeText, WrappedTextGetsItsBreaksBeforeTyping) {
  Scene scene;
  auto t = std::make_shared<FlxTypeText>(0, 0, 60, "AAA BBB CCC");
  t->setFormat("mono.ttf", 16);
  t->start(0.01);
  // The breaks are in place before the first character shows, so no word starts on one line and
  // moves to the next while being typed.
  EXPECT_EQ(t->finalText(), "AAA\nBBB\nCCC");
}

}  // namespace
