// Registers the tests' own font once for the whole run, as a game registers
// its fonts at start-up.
#include <gtest/gtest.h>

#include "TestFonts.h"
#include "display/Font.h"

namespace {

class TestFontsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { vexa::FontRegistry::instance().addEmbedded(testFonts()); }
};

const auto* const kTestFonts = ::testing::AddGlobalTestEnvironment(new TestFontsEnvironment);

}  // namespace
