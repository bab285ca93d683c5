#pragma once
// A client of the chat application's local presence protocol: initialise
// with an application id and handlers, update the presence, run the
// callbacks, shut down. Its own I/O thread finds the socket, shakes hands,
// answers pings, sends the latest presence and reconnects with a growing
// delay; handlers run only inside runCallbacks, on the caller's thread.
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "presence/RichPresence.h"

namespace presence {

struct PresenceHandlers {
  std::function<void(const PresenceUser& user)> ready;
  std::function<void(int code, const std::string& message)> disconnected;
  std::function<void(int code, const std::string& message)> errored;
};

struct PresenceOptions {
  // Folders searched for the socket; empty: the usual ones from the environment.
  std::vector<std::filesystem::path> socketDirs;
  // One pump reads and answers what arrived and sends at most one presence.
  std::chrono::milliseconds pumpInterval{500};
  std::chrono::milliseconds minReconnectDelay{500};
  std::chrono::milliseconds maxReconnectDelay{60000};
};

// Codes of the disconnections the library notices itself; a CLOSE from the
// chat application passes its own code on.
inline constexpr int disconnectConnectionLost = 1;
inline constexpr int disconnectBadFrame = 2;

class PresenceClient {
 public:
  PresenceClient() = default;
  ~PresenceClient() { shutdown(); }
  PresenceClient(const PresenceClient&) = delete;
  PresenceClient& operator=(const PresenceClient&) = delete;

  // Starts the I/O thread (after shutting down a running one). The id is
  // sent in the handshake and nowhere else.
  void initialize(std::string applicationId, PresenceHandlers handlers,
                  PresenceOptions options = {});
  // Replaces the presence waiting to be sent: rapid updates collapse into
  // the latest one. Ignored while not initialised.
  void updatePresence(const RichPresence& presence);
  // Calls the handlers for what happened since the last call.
  void runCallbacks();
  // Stops and joins the I/O thread and closes the connection; pending
  // callbacks and presence are dropped.
  void shutdown();
  bool isRunning() const;

 private:
  struct Event {
    enum class Kind { Ready, Disconnected, Errored } kind;
    PresenceUser user;
    int code = 0;
    std::string message;
  };
  class Connection;

  void ioLoop(std::stop_token stop, std::string applicationId, PresenceOptions options);
  void post(Event event);
  std::optional<RichPresence> takePending();

  mutable std::mutex mutex_;
  PresenceHandlers handlers_;
  std::optional<RichPresence> pending_;
  std::vector<Event> events_;
  bool running_ = false;

  std::mutex lifecycleMutex_;  // serialises initialize and shutdown
  std::jthread thread_;
};

}  // namespace presence
