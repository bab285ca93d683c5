#pragma once
// The settings a replay playback takes over (bot play, scroll speed,
// downscroll) and the player's own values behind them. The player's values
// are kept in the save slot beside the forced ones, so that a playback cut
// short (the game closed mid-replay) is put right at the next start.
#include "charts/ReplayData.h"

class ReplaySettings {
 public:
  // Save key of the player's values while a playback holds the settings.
  static constexpr const char* backupKey = "replayPlayerSettings";

  // Keeps the player's values (unless a playback already kept them: a
  // restart of the same replay) and writes the replay's into the slot.
  static void force(const ReplayData& replay);
  // Puts the player's values back; nothing when no playback holds them.
  static void restore();
  // A playback holds the settings.
  static bool forced();
};
