/*
 * Checks that a Harness records traces, keeps saves in a folder of its own and makes random
 * numbers repeatable.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/Log.h"
#include "core/FlxG.h"
#include "core/FlxState.h"
#include "harness/Harness.h"

namespace {

struct Chatty : FlxState {
  void create() override { trace("starting caching.."); }
};

TEST(Harness, CapturesTracesAndKeepsSavesInItsOwnFolder) {
  std::filesystem::path root;
  {
    Harness h;
    h.start<Chatty>();
    EXPECT_TRUE(h.traced("starting caching.."));
    ASSERT_EQ(h.traces().size(), 1u);
    EXPECT_EQ(h.traces()[0], "Chatty::create:13: starting caching..");
    root = h.saveRoot();
    ASSERT_TRUE(FlxG::save.bind("save", "vexa"));
    FlxG::save.data["x"] = 1;
    ASSERT_TRUE(FlxG::save.flush());
    EXPECT_TRUE(std::filesystem::exists(root / "vexa" / "save.json"));
  }
  // The folder goes with the harness and the global slot is unbound, so no save reaches the next
  // test.
  EXPECT_FALSE(std::filesystem::exists(root));
  EXPECT_FALSE(FlxG::save.isBound());
}

TEST(Harness, SeededRandomRepeats) {
  int first;
  {
    Harness::Options o;
    o.randomSeed = 42;
    Harness h(o);
    h.start<FlxState>();
    // The seed fixes the sequence, so both runs must draw at the same point and with the same
    // range.
    first = FlxG::random.int_(0, 1000000);
  }
  Harness::Options o;
  o.randomSeed = 42;
  Harness h(o);
  h.start<FlxState>();
  EXPECT_EQ(FlxG::random.int_(0, 1000000), first);
}

}  // namespace
