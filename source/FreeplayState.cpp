/*
 * Fills the static song and tempo lists, which are matched by index. addWeek picks a character for
 * each song and passes it to addSong, which loads the chart, caches the instrumental and appends
 * to both lists.
 */
#include "FreeplayState.h"

#include "Paths.h"
#include "Song.h"
#include "assets/Assets.h"
#include "core/FlxG.h"

std::vector<SongMetadata> FreeplayState::songs;
std::vector<double> FreeplayState::bpms;

SongMetadata::SongMetadata(std::string song, int week, std::string songCharacter)
    : songName(std::move(song)), week(week), songCharacter(std::move(songCharacter)) {}

void FreeplayState::addWeek(const std::vector<std::string>& songNames, int weekNum,
                            const std::vector<std::string>& songCharacters,
                            const SongError& onSongError) {
  for (size_t i = 0; i < songNames.size(); ++i) {
    std::string character;
    // With two characters and three songs, the third song gets an empty character name.
    if (songCharacters.size() == 1)
      character = songCharacters[0];
    else if (i < songCharacters.size())
      character = songCharacters[i];
    // Without a handler an exception ends the loop and reaches the caller, while songs added
    // earlier stay listed. With one, the loop reports the song and goes on.
    if (!onSongError) {
      addSong(songNames[i], weekNum, character);
      continue;
    }
    try {
      addSong(songNames[i], weekNum, character);
    } catch (const std::exception& e) {
      onSongError(songNames[i], e);
    }
  }
}

void FreeplayState::addSong(const std::string& songName, int weekNum,
                            const std::string& songCharacter) {
  // The chart first: a song whose chart fails adds nothing, so both lists
  // stay aligned.
  const Song chart = Song::loadFromJson(songName, songName);
  const std::string inst = Paths::inst(songName);
  if (Assets::exists(inst, AssetType::SOUND) || Assets::exists(inst, AssetType::MUSIC))
    FlxG::sound.cache(inst);
  // Both lists grow together here; adding to one alone would pair later songs with the wrong
  // tempo.
  songs.emplace_back(songName, weekNum, songCharacter);
  bpms.push_back(chart.bpm());
}
