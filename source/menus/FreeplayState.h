#pragma once
// The free-play song list. Start-up fills the static lists (one entry per
// song, with the chart's tempo beside it); the screen shows one sprite-font
// entry per song with the opponent's icon, plays the selected song's
// instrumental as a preview, bops the camera on its beats, counts the best
// score up in the corner and starts a single-song play on ACCEPT.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "beat/MusicBeatState.h"
#include "characters/HealthIcon.h"
#include "core/FlxGroup.h"
#include "menus/Alphabet.h"

class FlxText;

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
  using MusicBeatState::MusicBeatState;

  static std::vector<SongMetadata> songs;
  // The tempo of each song's chart, in the order of `songs`.
  static std::vector<double> bpms;
  // Kept between visits.
  static int curSelected;
  // 0 easy, 1 normal, 2 hard.
  static int curDifficulty;
  static void resetStatics();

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
  // The preview track of a song.
  static std::string previewId(const std::string& songName);

  std::shared_ptr<FlxText> scoreText;
  std::shared_ptr<FlxText> diffText;
  // The dark panel behind the score and difficulty.
  std::shared_ptr<FlxSprite> scoreBG;
  // The score shown, counting towards intendedScore.
  int lerpScore = 0;
  int intendedScore = 0;
  std::shared_ptr<FlxSprite> bg;
  std::shared_ptr<FlxTypedGroup<Alphabet>> grpSongs;
  std::vector<std::shared_ptr<HealthIcon>> iconArray;
  // A song was accepted: the beat bop stops.
  bool accepted = false;

  void create() override;
  void update(double elapsed) override;
  void beatHit() override;
  void changeSelection(int change = 0);
  void changeDiff(int change = 0);
  void bopOnBeat();

 private:
  void accept();
  void showList();
  void keepScoreOnScreen();
};
