/*
 * Builds a list of folders, then tries the numbered socket names in each until one passes all
 * checks. A candidate goes through a file check, a connect, a peer check and the switch to
 * non-blocking mode; failing at any stage moves the search on. UniqueFd closes the descriptor of a
 * candidate that is dropped on the way.
 */
#include "presence/IpcSocket.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace presence {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  // The other object gives up its descriptor before this one closes its own, so no descriptor has
  // two owners.
  if (this != &other) reset(other.release());
  return *this;
}

int UniqueFd::release() {
  int fd = fd_;
  fd_ = -1;
  return fd;
}

void UniqueFd::reset(int fd) {
  // The new descriptor must not be the one already held, which is closed here.
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
}

std::vector<std::filesystem::path> socketSearchDirs(const EnvLookup& env) {
  std::vector<std::filesystem::path> dirs;
  for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "TMP", "TEMP"}) {
    const char* value = env(name);
    // An empty variable counts as unset; it would otherwise add an empty path, which means the
    // current folder.
    if (value && *value) dirs.emplace_back(value);
  }
  dirs.emplace_back("/tmp");
  return dirs;
}

std::vector<std::filesystem::path> socketSearchDirs() {
  return socketSearchDirs([](const char* name) { return std::getenv(name); });
}

std::string socketName(int slot) {
  return "discord-ipc-" + std::to_string(slot);
}

namespace {

// Why the file must not be used, or "" when it may be tried. `st` comes
// from lstat, so a symbolic link is refused as not being a socket.
std::string refusalOfFile(const struct stat& st, uid_t uid) {
  if (!S_ISSOCK(st.st_mode)) return "not a socket";
  if (st.st_uid != uid) return "owned by another user";
  return "";
}

std::string refusalOfPeer(int fd, uid_t uid) {
  struct ucred cred {};
  socklen_t size = sizeof cred;
  // The kernel supplies these credentials, not the peer's messages. An answer of another size is
  // refused as well.
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0 || size != sizeof cred)
    return "peer credentials unavailable";
  if (cred.uid != uid) return "served by another user";
  return "";
}

UniqueFd connectUnix(const std::filesystem::path& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string& text = path.native();
  // The name must leave room for the terminating zero, which the copy below includes. A longer
  // path yields an empty descriptor, as a failed connect does.
  if (text.size() >= sizeof addr.sun_path) return {};
  std::memcpy(addr.sun_path, text.c_str(), text.size() + 1);
  UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!fd) return {};
  if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) return {};
  return fd;
}

}  // namespace

SocketSearch connectToChat(const std::vector<std::filesystem::path>& dirs, uid_t uid) {
  SocketSearch result;
  for (const auto& dir : dirs) {
    for (int slot = 0; slot < socketSlots; ++slot) {
      auto path = dir / socketName(slot);
      struct stat st {};
      // An absent name is the normal case for most slots, so it is skipped without a refusal
      // entry.
      if (::lstat(path.c_str(), &st) != 0) continue;
      std::string refusal = refusalOfFile(st, uid);
      if (!refusal.empty()) {
        result.refusals.push_back(path.string() + ": " + refusal);
        continue;
      }
      UniqueFd fd = connectUnix(path);
      if (!fd) continue;  // a stale socket that nobody listens on
      // The file may have been swapped between the check and the connect;
      // the peer's credentials are what counts.
      refusal = refusalOfPeer(fd.get(), uid);
      if (!refusal.empty()) {
        result.refusals.push_back(path.string() + ": " + refusal);
        continue;
      }
      int flags = ::fcntl(fd.get(), F_GETFL);
      // Set after the connect, so connectUnix gets a finished result instead of EINPROGRESS. If it
      // fails, fd goes out of scope and closes the connection.
      if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags | O_NONBLOCK) != 0) continue;
      result.fd = std::move(fd);
      result.path = path;
      return result;
    }
  }
  // Nothing usable was found: fd and path are empty, and refusals tells which sockets were turned
  // down.
  return result;
}

}  // namespace presence
