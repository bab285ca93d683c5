#pragma once
// The free-play song list. Start-up fills the static lists (one entry per
// song, with the chart's tempo beside it); the screen itself comes with the
// menus.
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "MusicBeatState.h"

// One entry of the song lists: the song, its week and the opponent shown.
class SongMetadata {
 public:
  SongMetadata(std::string song, int week, std::string songCharacter);

  std::string songName;
  int week = 0;
  std::string songCharacter;
};

class FreeplayState : public MusicBeatState {
 public:
  static std::vector<SongMetadata> songs;
  // The tempo of each song's chart, in the order of `songs`.
  static std::vector<double> bpms;

  // Reports a song that could not be added; it is then skipped.
  using SongError = std::function<void(const std::string& song, const std::exception& error)>;

  // addSong for each song, with the character of the same index (a single
  // character serves every song). Errors of a song's chart reach
  // `onSongError` when one is given (the song is then left out), and the
  // caller otherwise.
  static void addWeek(const std::vector<std::string>& songs, int weekNum,
                      const std::vector<std::string>& songCharacters = {"dad"},
                      const SongError& onSongError = {});
  // Loads the song's chart (throws ChartError), caches its instrumental
  // when there is one, and appends the song and the chart's tempo.
  static void addSong(const std::string& songName, int weekNum, const std::string& songCharacter);
};
