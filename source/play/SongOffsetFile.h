#pragma once
// The per-song offset file: an empty file in the song's data folder whose
// name carries the offset ("-12.offset"). The pause menu moves it to a new
// name when the player shifts the offset.
#include <filesystem>
#include <optional>
#include <string>

class SongOffsetFile {
 public:
  static constexpr const char* extension = ".offset";

  // "<offset>.offset", the offset in the engine's number text.
  static std::string fileName(double offset);
  // The value a file's name carries: the number the text before the first
  // ".off" starts with; none when that is no finite number.
  static std::optional<double> offsetOf(const std::string& name);
  // The song's data folder on disk; none when the song's title names no
  // folder of its own.
  static std::optional<std::filesystem::path> folder(const std::string& song);
  // Gives the file of offset `from` in `folder` the name of offset `to`;
  // without a file of `from` it creates the one of `to`. Never replaces a
  // file that has the new name. False (and a trace line) when nothing
  // could be done.
  static bool rename(const std::filesystem::path& folder, double from, double to);
};
