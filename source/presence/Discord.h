#pragma once
// Chat presence: tells a chat application running on this machine what the
// player is doing. Screens call changePresence; start-up calls initialize
// and the application's exit calls shutdown.
#include <chrono>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>

#include "presence/DiscordRpc.h"

class DiscordClient {
 public:
  // Save-slot key of the application id the chat application knows the
  // game by. Absent or empty: presence stays off.
  static constexpr const char* clientIdSaveKey = "discordClientId";
  static constexpr const char* largeImageKey = "icon";
  static constexpr const char* largeImageText = "zolmerbrumezimbop";

  struct Settings {
    std::string clientId;
    // How often the presence thread runs the library's callbacks.
    std::chrono::milliseconds processInterval{2000};
    presence::PresenceOptions connection;

    static Settings fromSave();
  };

  // Starts the presence thread with the settings from the save slot and
  // returns at once.
  static void initialize();
  static void initialize(Settings settings);

  // endTimestamp is a duration in milliseconds counted from the start time
  // (from 1970 when there is none).
  static void changePresence(const std::string& details, const std::optional<std::string>& state,
                             const std::optional<std::string>& smallImageKey = std::nullopt,
                             bool hasStartTimestamp = false,
                             std::optional<double> endTimestamp = std::nullopt);
  // The payload changePresence sends when the time is `nowMs` milliseconds
  // since 1970.
  static DiscordPresenceOptions presencePayload(const std::string& details,
                                                const std::optional<std::string>& state,
                                                const std::optional<std::string>& smallImageKey,
                                                bool hasStartTimestamp,
                                                std::optional<double> endTimestamp,
                                                std::int64_t nowMs);

  // Stops and joins the presence thread, then shuts the library down.
  static void shutdown();

 private:
  // The presence thread's body: starts the library and services it until
  // asked to stop.
  DiscordClient(const Settings& settings, std::stop_token stop);

  static void onReady();
  static void onError(int code, const std::string& message);
  static void onDisconnected(int code, const std::string& message);
};
