/*
 * Keeps a number in a file name: fileName writes it, offsetOf reads it back, and rename moves the
 * file from one number to another. The file helpers return errno values instead of throwing, so
 * rename can tell a missing old file from other failures.
 */
#include "play/SongOffsetFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "assets/Assets.h"
#include "base/Log.h"
#include "shell/Paths.h"
#include "util/FloatText.h"

namespace fs = std::filesystem;

namespace {

// rename() that refuses to overwrite; 0 or an errno value.
int renameNoReplace(const fs::path& from, const fs::path& to) {
  // The kernel checks the new name and moves the file in one step, so no other process can create
  // that name in between.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the flag: a hard link refuses an existing name too.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  // After the link both names exist. If the old one cannot be removed, the new one is taken back,
  // so a failure leaves the old name in place.
  if (::unlink(from.c_str()) != 0) {
    // Saved first, because the next unlink may overwrite errno.
    const int error = errno;
    ::unlink(to.c_str());
    return error;
  }
  return 0;
}

// Creates an empty file that must not exist yet; 0 or an errno value.
int createNew(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

}  // namespace

std::string SongOffsetFile::fileName(double offset) {
  return vexa::floatToText(offset) + extension;
}

std::optional<double> SongOffsetFile::offsetOf(const std::string& name) {
  // "-12.5.offset" gives "-12.5". Without ".off" find returns npos and the whole name is kept.
  const std::string text = name.substr(0, name.find(".off"));
  const char* begin = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  // strtod also accepts "inf" and "nan", hence the finite check besides the one for no number at
  // all.
  if (end == begin || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<fs::path> SongOffsetFile::folder(const std::string& song) {
  const std::string name = Paths::songFolder(song);
  if (name.empty()) return std::nullopt;
  return Assets::filePath("assets/data/" + name);
}

bool SongOffsetFile::rename(const fs::path& folder, double from, double to) {
  const fs::path oldFile = folder / fileName(from);
  const fs::path newFile = folder / fileName(to);
  int error = renameNoReplace(oldFile, newFile);
  // A missing folder gives ENOENT too; createNew then fails the same way and the result is false.
  if (error == ENOENT) {
    error = createNew(newFile);
    if (error == 0) trace("No offset file ", oldFile.string(), "; created ", newFile.string());
  }
  if (error == 0) return true;
  trace("Could not rename ", oldFile.string(), " to ", newFile.string(), ": ",
        std::strerror(error));
  return false;
}
