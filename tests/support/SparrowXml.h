#pragma once
// The text of the XML texture atlases the test fixtures write.
#include <cstdio>
#include <string>

namespace testing_support {

// The name of frame `number` under `prefix` ("prefix0007").
inline std::string numbered(const std::string& prefix, int number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", number);
  return prefix + digits;
}

// One frame's line.
inline std::string subTexture(const std::string& name, int x, int y, int w, int h) {
  return "  <SubTexture name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" +
         std::to_string(y) + "\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\"/>\n";
}

// A whole atlas over `imagePath` holding these frame lines.
inline std::string atlasXml(const std::string& imagePath, const std::string& subTextures) {
  return "<?xml version=\"1.0\"?>\n<TextureAtlas imagePath=\"" + imagePath + "\">\n" + subTextures +
         "</TextureAtlas>\n";
}

}  // namespace testing_support
