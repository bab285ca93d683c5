#pragma once
// The files that dialogue commands name. A name is plain: it is looked up
// in one dialogue folder of the asset root ("assets/dialogue/images/bg/",
// "sounds/", "music/") and may not leave it, so a name with "..", a leading
// "/" or a backslash is refused. A refused name, a missing file and a
// picture too large to show are logged, and the caller skips the command.
#include <optional>
#include <string>

class DialogueMedia {
 public:
  // The largest side of a background picture, in pixels.
  static constexpr int kMaxPictureSide = 4096;

  // The asset id of the background picture `name`.
  static std::optional<std::string> background(const std::string& name);
  // The file of the sound or the music `name`.
  static std::optional<std::string> sound(const std::string& name);
  static std::optional<std::string> music(const std::string& name);
};
