// The main of every test program: each test starts, and leaves, with the
// engine's and the game's statics at their start values, whatever order
// the tests run in.
#include <gtest/gtest.h>

#include "core/StaticResets.h"

namespace {

class StaticResetListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { vexa::resetAllStatics(); }
  void OnTestEnd(const ::testing::TestInfo&) override { vexa::resetAllStatics(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new StaticResetListener);
  return RUN_ALL_TESTS();
}
