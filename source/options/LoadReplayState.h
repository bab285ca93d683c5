#pragma once
// The replay list: every file of the replay folder, labelled with its song
// and difficulty, the selected one's details at the top, ACCEPT to play it
// back, BACK to return to a new options screen. A replay that cannot be
// played (unreadable, its song outside the asset tree, its chart missing or
// broken) stays listed; ACCEPT on it says why instead of starting.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "beat/MusicBeatState.h"
#include "core/FlxGroup.h"
#include "menus/FreeplayState.h"

class Alphabet;
class FlxText;
class Replay;

class LoadReplayState : public MusicBeatState {
 public:
  using MusicBeatState::MusicBeatState;

  // The line shown when the folder holds nothing.
  static constexpr const char* kNoReplays = "No Replays...";

  int curSelected = 0;
  // The songs and their weeks, from the week menu.
  std::vector<SongMetadata> songs;
  std::vector<std::string> controlsStrings;
  std::vector<std::string> actualNames;
  std::shared_ptr<FlxTypedGroup<Alphabet>> grpControls;
  std::shared_ptr<FlxText> versionShit;
  std::shared_ptr<FlxText> poggerDetails;

  void create() override;
  void update(double elapsed) override;
  void changeSelection(int change = 0);

  void addSong(const std::string& songName, int weekNum, const std::string& songCharacter);
  void addWeek(const std::vector<std::string>& songNames, int weekNum,
               std::optional<std::vector<std::string>> songCharacters = std::nullopt);
  // The week of a song title (compared as folder names); 0 for none.
  int getWeekNumbFromSong(const std::string& songName) const;

  // The list line of a replay file: its name up to "time", then the
  // difficulty of its record.
  static std::string label(const std::string& fileName, int songDiff);

 private:
  // The file names of the replay folder in character order; none when it
  // cannot be listed.
  static std::vector<std::string> listFolder();
  std::string details(const Replay& rep) const;
  void startSelected();

  std::optional<std::string> notice_;
};
