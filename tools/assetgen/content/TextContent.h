#pragma once
// Which songs carry dialogue, a script and lyrics (the committed files and
// the dialogue lists say the same; the tests hold them together).
#include <string>
#include <vector>

namespace assetgen {

const std::vector<std::string>& songsWithOpeningDialogue();
const std::vector<std::string>& songsWithClosingDialogue();
extern const char* const kScriptedSong;
extern const char* const kLyricsSong;

}  // namespace assetgen
