/*
 * Turns the names used by dialogue commands into files under the dialogue folder. All three
 * lookups go through find(), which checks the name before it looks for the file; background() then
 * also checks the picture's size, while sound() and music() convert the id to a file path with
 * fileOf().
 */
#include "dialogue/DialogueMedia.h"

#include <string_view>

#include "assets/Assets.h"
#include "base/Log.h"
#include "render/Image.h"

namespace {

// Whether a name stays inside the folder it is looked up in.
bool staysInFolder(std::string_view name) {
  // Two dots in a row are refused anywhere in the name, so "a..b" fails as well.
  return name.find("..") == std::string_view::npos && !name.starts_with('/') &&
         name.find('\\') == std::string_view::npos;
}

// The id of folder + name + extension under the asset root, when the name
// is acceptable and the file is there.
std::optional<std::string> find(const std::string& folder, const std::string& name,
                                const char* extension) {
  const std::string id = "assets/dialogue/" + folder + name + extension;
  if (!staysInFolder(name) || !Assets::filePath(id)) {
    trace("Refused the dialogue file name \"", name,
          "\": it must name a file inside assets/dialogue/", folder, "; the command is skipped.");
    return std::nullopt;
  }
  if (!Assets::fileExists(id)) {
    trace("No dialogue file ", id, "; the command is skipped.");
    return std::nullopt;
  }
  return id;
}

std::optional<std::string> fileOf(const std::optional<std::string>& id) {
  if (!id) return std::nullopt;
  // The path is dereferenced unchecked because find() only returns ids for which filePath() gave a
  // result.
  return Assets::filePath(*id)->string();
}

}  // namespace

std::optional<std::string> DialogueMedia::background(const std::string& name) {
  auto id = find("images/bg/", name, ".png");
  if (!id) return std::nullopt;
  const auto size = vexa::render::readImageSize(*Assets::filePath(*id));
  if (!size) {
    trace("The dialogue picture ", *id, " is not an image; the command is skipped.");
    return std::nullopt;
  }
  // Either side alone can refuse the picture: 4096 x 4096 passes, 4097 x 10 does not.
  if (size->width > kMaxPictureSide || size->height > kMaxPictureSide) {
    trace("The dialogue picture ", *id, " is ", size->width, " x ", size->height,
          " pixels, larger than ", kMaxPictureSide, " on a side; the command is skipped.");
    return std::nullopt;
  }
  return id;
}

std::optional<std::string> DialogueMedia::sound(const std::string& name) {
  return fileOf(find("sounds/", name, ".ogg"));
}

std::optional<std::string> DialogueMedia::music(const std::string& name) {
  return fileOf(find("music/", name, ".ogg"));
}
