// Registers the game's fonts once for the whole run, as the game does at
// start-up, so screens built by the tests draw their texts with them.
#include <gtest/gtest.h>

#include "shell/GameFonts.h"

namespace {

class GameFontsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { GameFonts::registerAll(); }
};

const auto* const kGameFonts = ::testing::AddGlobalTestEnvironment(new GameFontsEnvironment);

}  // namespace
