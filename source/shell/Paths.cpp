/*
 * Turns short asset keys into full ids by adding a folder, an extension and a library. Most
 * helpers only shape the file name and leave the choice of library to getPath; song tracks and
 * fonts have fixed places and bypass that search.
 */
#include "shell/Paths.h"

#include <algorithm>

#include "assets/Assets.h"
#include "base/Log.h"
#include "core/FlxG.h"
#include "display/FlxAtlasFrames.h"
#include "util/StringUtil.h"

std::optional<std::string> Paths::currentLevel;

void Paths::resetStatics() {
  currentLevel = std::nullopt;
}

namespace {
std::string songTrack(const std::string& song, const char* track) {
  // "Bad Song" with track "Inst" gives "songs:assets/songs/bad-song/Inst.ogg".
  return "songs:assets/songs/" + Paths::songFolder(song) + "/" + track + "." + Paths::SOUND_EXT;
}
}  // namespace

void Paths::setCurrentLevel(const std::string& name) {
  currentLevel = vexa::toLowerCase(name);
}

std::string Paths::songFolder(const std::string& song) {
  std::string folder = song;
  std::replace(folder.begin(), folder.end(), ' ', '-');
  folder = vexa::toLowerCase(folder);
  // The check runs on the finished name, after blanks and case are converted, so it judges exactly
  // what goes into the id.
  return isSongFolderName(folder) ? folder : std::string();
}

bool Paths::isSongFolderName(const std::string& folder) {
  if (folder.empty() || folder == "." || folder == "..") return false;
  // The unsigned type matters: where char is signed, bytes of accented letters would be negative
  // and count as control characters.
  return std::none_of(folder.begin(), folder.end(), [](unsigned char c) {
    return c == '/' || c == '\\' || c < 0x20 || c == 0x7F;
  });
}

std::string Paths::getPath(const std::string& file, AssetType type, const Library& library) {
  // A named library is final: its id is returned without checking that the file exists, and no
  // other library is tried.
  if (library) return getLibraryPath(file, *library);
  if (currentLevel) {
    // With level "week2", "images/x.png" is tried as "week2:assets/week2/images/x.png", then
    // "shared:assets/shared/images/x.png", and otherwise becomes "assets/images/x.png". With no
    // level set, "shared" is not searched either.
    for (const std::string& level : {*currentLevel, std::string("shared")}) {
      std::string id = getLibraryPathForce(file, level);
      if (Assets::exists(id, type)) return id;
    }
  }
  return getPreloadPath(file);
}

std::string Paths::getLibraryPath(const std::string& file, const std::string& library) {
  // Both names stand for the default library, whose ids carry no library prefix.
  if (library == "preload" || library == "default") return getPreloadPath(file);
  return getLibraryPathForce(file, library);
}

std::string Paths::getLibraryPathForce(const std::string& file, const std::string& library) {
  return library + ":assets/" + library + "/" + file;
}

std::string Paths::getPreloadPath(const std::string& file) {
  return "assets/" + file;
}

std::string Paths::file(const std::string& file, AssetType type, const Library& library) {
  return getPath(file, type, library);
}

std::string Paths::txt(const std::string& key, const Library& library) {
  return getPath("data/" + key + ".txt", AssetType::TEXT, library);
}

std::string Paths::xml(const std::string& key, const Library& library) {
  return getPath("data/" + key + ".xml", AssetType::TEXT, library);
}

std::string Paths::json(const std::string& key, const Library& library) {
  return getPath("data/" + key + ".json", AssetType::TEXT, library);
}

std::string Paths::lua(const std::string& key, const Library& library) {
  return getPath("data/" + key + ".lua", AssetType::TEXT, library);
}

std::string Paths::luaImage(const std::string& key, const Library& library) {
  // These images lie next to the scripts under data/, not under images/.
  return getPath("data/" + key + ".png", AssetType::IMAGE, library);
}

std::string Paths::lyric(const std::string& key, const Library& library) {
  return getPath("data/" + key + ".lyric", AssetType::TEXT, library);
}

std::string Paths::sound(const std::string& key, const Library& library) {
  return getPath("sounds/" + key + "." + SOUND_EXT, AssetType::SOUND, library);
}

std::string Paths::soundRandom(const std::string& key, int min, int max, const Library& library) {
  // Each call draws again, so a caller that needs the same sound twice must keep the id. Key "hit"
  // with 1 to 3 can give "hit2".
  return sound(key + std::to_string(FlxG::random.int_(min, max)), library);
}

std::string Paths::music(const std::string& key, const Library& library) {
  return getPath("music/" + key + "." + SOUND_EXT, AssetType::MUSIC, library);
}

std::string Paths::image(const std::string& key, const Library& library) {
  return getPath("images/" + key + ".png", AssetType::IMAGE, library);
}

std::string Paths::video(const std::string& key, const Library& library) {
  trace("assets/videos/" + key + ".mp4");
  return getPath("videos/" + key + ".mp4", AssetType::BINARY, library);
}

std::string Paths::inst(const std::string& song) {
  return songTrack(song, "Inst");
}

std::string Paths::voices(const std::string& song) {
  return songTrack(song, "Voices");
}

std::string Paths::font(const std::string& fileName) {
  return "assets/fonts/" + fileName;
}

std::shared_ptr<FlxAtlasFrames> Paths::getSparrowAtlas(const std::string& key,
                                                       const Library& library) {
  // Image and XML are looked up separately. A week library that replaces an atlas should hold
  // both, or the missing half comes from "shared" or the preload form and may not match.
  return FlxAtlasFrames::fromSparrow(image(key, library),
                                     file("images/" + key + ".xml", AssetType::TEXT, library));
}

std::shared_ptr<FlxAtlasFrames> Paths::getPackerAtlas(const std::string& key,
                                                      const Library& library) {
  // Same separate lookup, with a text file describing the frames.
  return FlxAtlasFrames::fromSpriteSheetPacker(
      image(key, library), file("images/" + key + ".txt", AssetType::TEXT, library));
}
