#pragma once
// Which Debian font file stands for which font of the game, and the faces
// the painters draw their lettering with.
#include <string>
#include <vector>

namespace assetgen {

struct FontFile {
  std::string name;        // under assets/fonts/
  std::string debianFile;  // the packaged font it is copied from
};
const std::vector<FontFile>& fontFiles();

extern const char* const kDisplayFont;  // heavy sans for titles and the menu letters
extern const char* const kRoundFont;    // rounder heavy sans for logos
extern const char* const kBodyFont;     // regular sans

}  // namespace assetgen
