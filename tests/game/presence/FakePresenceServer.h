#pragma once
// A stand-in for the chat application: listens on a Unix socket, records
// every frame clients send, answers the handshake with READY (unless told
// not to) and lets a test send frames or drop the connection.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "presence/IpcFrame.h"
#include "presence/PresenceClient.h"

// Looks for the socket only in `dir` and pumps and reconnects quickly.
inline presence::PresenceOptions fastPresenceOptions(const std::filesystem::path& dir) {
  presence::PresenceOptions options;
  options.socketDirs = {dir};
  options.pumpInterval = std::chrono::milliseconds(10);
  options.minReconnectDelay = std::chrono::milliseconds(20);
  options.maxReconnectDelay = std::chrono::milliseconds(80);
  return options;
}

class FakePresenceServer {
 public:
  struct Received {
    int connection;  // 1 for the first accepted connection, 2 for the next...
    presence::Opcode opcode;
    nlohmann::json body;  // null when the payload was not JSON
  };
  using Match = std::function<bool(const Received&)>;

  explicit FakePresenceServer(std::filesystem::path socketPath, bool answerHandshake = true);
  ~FakePresenceServer();
  FakePresenceServer(const FakePresenceServer&) = delete;
  FakePresenceServer& operator=(const FakePresenceServer&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Sends to the current connection (from the server's thread, in order).
  void send(presence::Opcode opcode, const std::string& payload);
  void sendReady();
  // Closes the current connection without a word.
  void dropConnection();

  std::vector<Received> received() const;
  // The `args.activity` of every SET_ACTIVITY received, in order.
  std::vector<nlohmann::json> activities() const;
  int connections() const;
  bool clientConnected() const;

  // Waits until some received frame matches; returns a copy of the first match.
  std::optional<Received> waitFor(const Match& match,
                                  std::chrono::milliseconds timeout = std::chrono::seconds(5));
  std::optional<nlohmann::json> waitForActivity(
      const std::string& details, std::chrono::milliseconds timeout = std::chrono::seconds(5));
  bool waitUntil(const std::function<bool()>& done,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5));

 private:
  void serve();
  void closeClient();
  void readClient();

  std::filesystem::path path_;
  bool answerHandshake_;
  int listenFd_ = -1;
  int clientFd_ = -1;  // server thread only
  presence::FrameDecoder decoder_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Received> received_;
  std::string outbox_;
  bool dropRequested_ = false;
  int connections_ = 0;
  bool connected_ = false;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};
