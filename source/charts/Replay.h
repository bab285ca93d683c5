#pragma once
// One replay: the record and the name of its file inside the replay folder.
// Files are named "replay-<song>-time<epoch ms>.tarnReplay" and hold the
// record as compact JSON.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "charts/ReplayData.h"

class Replay {
 public:
  static constexpr const char* version = "1.0";
  static constexpr const char* extension = ".tarnReplay";

  explicit Replay(std::string path);

  // Writes the current play's file with `notearray` as its strum times;
  // false (and a trace line) when it could not be written.
  bool SaveReplay(const std::vector<double>& notearray);
  // Replaces `replay` with the record in the file `path`; keeps the current
  // record (and traces why) when the file is missing, unreadable or has
  // members of the wrong type.
  void LoadFromJSON();
  static std::shared_ptr<Replay> LoadReplay(const std::string& path);

  // Where replays are kept: "replays" in the game's user data folder.
  static std::filesystem::path replayFolder();
  static bool createReplayFolder();
  // The file name for a song title at a moment, with the title reduced to
  // letters, digits, blanks, "-", "_" and single dots.
  static std::string fileNameFor(const std::string& song, double epochMillis);
  // A name that stays inside the replay folder: no separators, no "..".
  static bool isBareFileName(const std::string& name);

  // A replay file is read only up to this size; a larger one counts as
  // unreadable.
  static constexpr std::uintmax_t maxFileBytes = 4 * 1024 * 1024;

  std::string path;
  ReplayData replay;
  // The record was read from the file (false: the default record stands).
  bool fromFile = false;
};
