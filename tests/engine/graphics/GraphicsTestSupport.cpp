/*
 * Writes text files byte for byte and picks the single quad drawn from one texture key out of a
 * recorded frame.
 */
#include "GraphicsTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace graphics_test {

void writeText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

vexa::render::RecordedQuad onlyQuad(const vexa::render::RecordedFrame& frame,
                                    const std::string& key) {
  auto quads = frame.quadsOf(key);
  EXPECT_EQ(quads.size(), 1u) << "quads drawn from " << key;
  // EXPECT_EQ does not end the test, so an empty list must not reach front().
  return quads.empty() ? vexa::render::RecordedQuad{} : quads.front();
}

}  // namespace graphics_test
