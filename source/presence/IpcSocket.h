#pragma once
// Finding and opening the chat application's local socket. Only a socket
// that the current user owns is opened, and the process at the other end
// must run as the current user too; anything else could read or forge
// what the game and the chat application say to each other.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace presence {

// Owns one file descriptor.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd() { reset(); }
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  int release();
  void reset(int fd = -1);

 private:
  int fd_ = -1;
};

using EnvLookup = std::function<const char*(const char* name)>;

// The folders searched for the socket, in order: $XDG_RUNTIME_DIR, $TMPDIR,
// $TMP, $TEMP (each when set and not empty), then /tmp.
std::vector<std::filesystem::path> socketSearchDirs(const EnvLookup& env);
std::vector<std::filesystem::path> socketSearchDirs();

// The socket names tried in each folder: "discord-ipc-0" to "discord-ipc-9".
inline constexpr int socketSlots = 10;
std::string socketName(int slot);

struct SocketSearch {
  UniqueFd fd;  // non-blocking, connected; empty when nothing usable was found
  std::filesystem::path path;
  // Sockets that were there but refused, with the reason.
  std::vector<std::string> refusals;
};

// Opens the first usable socket. `uid` is the user the socket file and its
// peer must belong to (the effective uid of this process).
SocketSearch connectToChat(const std::vector<std::filesystem::path>& dirs, uid_t uid);

}  // namespace presence
