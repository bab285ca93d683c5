#pragma once
// The play screen on the game's own content (a copy of the built game
// folder of the host's own, or of the folder the options name): a chart
// without notes under the title of a real song, so that its stage, audio
// and art are those of the game. The song's week library is loaded and
// named the current level, as the menus do before a play.
//
//   stage_test::StageHost host("Metro", 3);
//   host.start();
//   host.play().trainStart();
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameFolderCopy.h"
#include "harness/Harness.h"
#include "play/PlayState.h"

namespace stage_test {

// A chart of `sections` empty sections, opponent "dad", player "bf".
Song emptyChart(const std::string& title, double bpm = 120, int sections = 8);

struct StageHost {
  StageHost(const std::string& title, int week, Harness::Options options = {});
  StageHost(Song song, int week, Harness::Options options = {});
  ~StageHost();
  StageHost(const StageHost&) = delete;
  StageHost& operator=(const StageHost&) = delete;

  testing_support::GameFolderCopy folder;
  Harness h;
  // Starts the play screen and runs its first frame.
  void start();
  PlayState& play() { return h.current<PlayState>(); }
};

// Loads the libraries a play of that week reads and names the week the
// current level.
void loadWeekLibraries(int week);
// Prepares the statics, the save keys and the libraries of a play of
// `song` in `week` (also for tests that run the game in a real window).
void preparePlay(Song song, int week);

// What a display member is: "gf", "dad" or "bf", "trail", "group", the
// image or atlas its graphic came from ("images/<label>.png"), or "rect"
// for a plain rectangle.
std::string labelOf(const std::shared_ptr<FlxBasic>& member);
// The play's members behind the strum line, labelled, back to front.
std::vector<std::pair<std::string, std::shared_ptr<FlxBasic>>> scenery(PlayState& play);

}  // namespace stage_test
