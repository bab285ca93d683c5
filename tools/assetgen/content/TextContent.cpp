// The committed text content the game reads (charts, lists, dialogue,
// scripts, lyrics), listed so that the checks can resolve it, and the one
// picture a song script loads from its data folder.
#include "content/TextContent.h"
#include "charts/SongCatalog.h"
#include "content/Builds.h"
#include "content/Modules.h"
#include "core/Builders.h"

namespace assetgen {

const std::vector<std::string>& songsWithOpeningDialogue() {
  static const std::vector<std::string> v = {
      "tutorial", "hopscotch",     "creakers", "illusion", "blaze",    "velvet-gloves",
      "cider",    "hallucination", "idol",     "lilies",   "brambles", "frost-fright"};
  return v;
}

const std::vector<std::string>& songsWithClosingDialogue() {
  static const std::vector<std::string> v = {"faceoff", "blasted", "diva", "wassail"};
  return v;
}

const char* const kScriptedSong = "south";
const char* const kLyricsSong = "diva";

void addTextAssets(std::vector<AssetSpec>& out) {
  for (const char* list : {"introText", "characterList", "gfVersionList", "stageList",
                           "noteStyleList", "dialogueList", "dialogueEndList"})
    out.push_back(textAsset("default", std::string("data/") + list + ".txt"));
  for (const SongInfo& s : songCatalog())
    for (const char* suffix : kDifficultySuffix)
      out.push_back(textAsset("default", "data/" + s.folder + "/" + s.folder + suffix + ".json"));
  for (const std::string& s : songsWithOpeningDialogue())
    out.push_back(textAsset("default", "data/" + s + "/dialogue.txt"));
  for (const std::string& s : songsWithClosingDialogue())
    out.push_back(textAsset("default", "data/" + s + "/dialogueEnd.txt"));
  out.push_back(textAsset("default", std::string("data/") + kScriptedSong + "/modchart.lua"));
  out.push_back(textAsset("default", std::string("data/") + kLyricsSong + "/lyrics.lyric"));

  // The script's own sprite, read from the song's data folder.
  out.push_back(
      imageAsset("default", std::string("data/") + kScriptedSong + "/ghost", 400, 400, [] {
        Image img(400, 400);
        Canvas c(img);
        Build b = builds::groan();
        b.skin = Color::hex(0xE8F8FF);
        b.top = Color::hex(0xC8F0FF);
        Pose p;
        p.eyes = Eyes::Glow;
        p.mouth = Mouth::Oh;
        p.armFront = {2.4f, 0.6f};
        p.armBack = {-2.2f, 0.4f};
        drawFigure(c, b, p, {200, 390}, 1, 1.0f);
        img.multiplyAlpha(0.8f);
        return img;
      }));
}

}  // namespace assetgen
