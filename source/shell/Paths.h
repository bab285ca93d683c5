#pragma once
// Asset ids from short keys. An id is library-qualified
// ("week2:assets/week2/images/x.png"), of the preload form
// ("assets/images/x.png", the default library) or a song track
// ("songs:assets/songs/<folder>/Inst.ogg"). Without an explicit library the
// current week library is searched first, then "shared", then the preload
// form is used untested. Ids are only built here; loading them is the
// asset layer's job, which refuses ids that would leave the asset tree.
#include <memory>
#include <optional>
#include <string>

#include "assets/AssetType.h"

class FlxAtlasFrames;

class Paths {
 public:
  using Library = std::optional<std::string>;

  static constexpr const char* SOUND_EXT = "ogg";

  // The week library searched first; absent until a week is named, always
  // lower case. Written on the main thread only.
  static std::optional<std::string> currentLevel;
  static void resetStatics();
  static void setCurrentLevel(const std::string& name);

  // The folder of a song under songs/ and data/: blanks become "-", then
  // lower case. A title that would not name one folder of its own (a path
  // separator, a control character, "." or "..") gives an empty name, which
  // names no file: such a song has no audio, chart or data files.
  static std::string songFolder(const std::string& song);
  // One folder name: not empty, not "." or "..", no separator or control character.
  static bool isSongFolderName(const std::string& folder);

  static std::string getPath(const std::string& file, AssetType type,
                             const Library& library = std::nullopt);
  // "preload" and "default" give the preload form.
  static std::string getLibraryPath(const std::string& file,
                                    const std::string& library = "preload");
  static std::string getLibraryPathForce(const std::string& file, const std::string& library);
  static std::string getPreloadPath(const std::string& file);

  static std::string file(const std::string& file, AssetType type = AssetType::TEXT,
                          const Library& library = std::nullopt);
  static std::string txt(const std::string& key, const Library& library = std::nullopt);
  static std::string xml(const std::string& key, const Library& library = std::nullopt);
  static std::string json(const std::string& key, const Library& library = std::nullopt);
  static std::string lua(const std::string& key, const Library& library = std::nullopt);
  static std::string luaImage(const std::string& key, const Library& library = std::nullopt);
  static std::string lyric(const std::string& key, const Library& library = std::nullopt);
  static std::string sound(const std::string& key, const Library& library = std::nullopt);
  // The sound of key + a whole number drawn from min to max, both included.
  static std::string soundRandom(const std::string& key, int min, int max,
                                 const Library& library = std::nullopt);
  static std::string music(const std::string& key, const Library& library = std::nullopt);
  static std::string image(const std::string& key, const Library& library = std::nullopt);
  static std::string video(const std::string& key, const Library& library = std::nullopt);

  static std::string inst(const std::string& song);
  static std::string voices(const std::string& song);
  static std::string font(const std::string& fileName);

  // Atlas frames from image + XML (Sparrow) or image + text (packer); null,
  // with the reason logged, when either file is missing or malformed.
  static std::shared_ptr<FlxAtlasFrames> getSparrowAtlas(const std::string& key,
                                                         const Library& library = std::nullopt);
  static std::shared_ptr<FlxAtlasFrames> getPackerAtlas(const std::string& key,
                                                        const Library& library = std::nullopt);
};
