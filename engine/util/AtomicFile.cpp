/*
 * Once the temporary file is open, the first failure is kept in `error`, the later steps are
 * skipped apart from the close, and one shared exit removes the temporary file.
 */
#include "util/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace fs = std::filesystem;

namespace vexa {

std::string writeFileAtomically(const fs::path& target, const std::string& text) {
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  if (ec) return "cannot create " + target.parent_path().string() + ": " + ec.message();
  // A name of this write's own: two writers (two copies of the game) never
  // truncate the file the other is about to rename.
  static std::atomic<unsigned> writes{0};
  // Extends the target's own path, so both names share a folder and the rename doesn't have to
  // cross file systems.
  fs::path tmp = target;
  tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(writes++);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot write " + tmp.string() + ": " + std::strerror(errno);
  const char* p = text.data();
  size_t left = text.size();
  std::string error;
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    // A zero return sets no errno, so it is reported as a full disk.
    if (n <= 0) {
      error = "cannot write " + tmp.string() + ": " + std::strerror(n < 0 ? errno : ENOSPC);
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // The bytes must reach the disk before the rename makes them the target's content.
  if (error.empty() && ::fsync(fd) != 0)
    error = "cannot sync " + tmp.string() + ": " + std::strerror(errno);
  if (::close(fd) != 0 && error.empty())
    error = "cannot close " + tmp.string() + ": " + std::strerror(errno);
  if (error.empty() && ::rename(tmp.c_str(), target.c_str()) != 0)
    error = "cannot replace " + target.string() + ": " + std::strerror(errno);
  if (!error.empty()) {
    ::unlink(tmp.c_str());
    return error;
  }
  // The target is already replaced by now, so a folder that can't be opened or synced is not
  // reported as an error.
  int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

}  // namespace vexa
