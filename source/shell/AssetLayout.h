#pragma once
// How the game's asset tree is laid out: its libraries, which library a file
// belongs to and the manifest type of a file. The game registers these
// libraries, the asset generator writes their manifests by these rules and
// the test trees follow them, so all three agree.
#include <string>
#include <vector>

class AssetLayout {
 public:
  // The libraries in the order the game registers them; "default" is last.
  static const std::vector<std::string>& libraries();
  // The library of a file ("assets/week6/images/x.png" -> "week6"): the
  // folder after "assets/" when it names a library, else "default".
  static std::string libraryOf(const std::string& path);
  // The manifest type by the extension, in any case: png, jpg -> IMAGE;
  // ogg, wav -> MUSIC under a "music/" folder or in "songs", else SOUND;
  // ttf, otf -> FONT; txt, xml, json, lua, lyric, offset, frag, vert -> TEXT;
  // anything else BINARY.
  static std::string typeOf(const std::string& path, const std::string& library);
};
