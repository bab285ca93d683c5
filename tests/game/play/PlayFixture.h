#pragma once
// The play screen under the harness: a small game folder (made once per
// test program) with the note and receptor art, the health bar, the
// countdown images and sounds, the judgement art and miss sounds, the
// characters and a few songs' audio; the save keys the game's defaults
// give; charts written in code; and a host that sets up player 1's keys and
// starts a PlayState for a chart.
//
//   play_test::PlayHost host(play_test::chart(150, {play_test::section(false, {{0, 1, 0}})}));
//   host.start();
//   host.h.stepUntil([&] { return host.play().songStarted; }, 600);
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "GameFolderCopy.h"
#include "charts/Song.h"
#include "harness/Harness.h"
#include "play/PlayState.h"

namespace play_test {

// Sizes of the test art.
constexpr int kArrowFrame = 160;
constexpr int kHoldPieceWidth = 50;
constexpr int kHoldPieceHeight = 44;
constexpr int kHoldEndHeight = 64;
constexpr int kHealthBarWidth = 601;
constexpr int kHealthBarHeight = 19;
constexpr int kRatingWidth = 200;
constexpr int kRatingHeight = 80;
constexpr int kDigitWidth = 40;
constexpr int kDigitHeight = 50;

// Seconds of audio of the songs in the folder: "Test Song" (instrumental
// and vocals), "Instrumental Only" (no vocals).
constexpr double kTestSongSeconds = 12;
// The game-over, pause and menu music, each of its own length so that a
// test can tell which one plays.
constexpr std::pair<const char*, double> kExitMusic[] = {
    {"gameOver", 4},  {"gameOver-pixel", 3}, {"gameOverEnd", 2}, {"gameOverEnd-pixel", 1.5},
    {"breakfast", 6}, {"menuLoop", 5}};
// The length in seconds of one of them.
double exitMusicSeconds(const std::string& key);
// Seconds of the instrumentals of "High", "Cider", "Idol" and "Closing Song"
// (no vocals; "Closing Song" has a closing dialogue).
constexpr double kShortSongSeconds = 5;

// The countdown sounds in tick order; each is a 0.1 s tone of its own
// level (the "-pixel" set louder) so that a capture tells them apart.
inline constexpr std::array<const char*, 4> kCountdownSounds = {"intro3", "intro2", "intro1",
                                                                "introGo"};
double countdownLevel(std::size_t index, bool pixel);

// The shared folder (written at first use, removed at exit).
const std::filesystem::path& assetRoot();

// The save keys as the game's defaults set them (scroll speed 1, ghost
// tapping and accuracy display on, ...).
void setSaveDefaults();

// [time ms, lane code, sustain ms]
struct ChartNote {
  double time;
  double lane;
  double sustain = 0;
};
nlohmann::ordered_json section(bool mustHit, const std::vector<ChartNote>& notes);
// A chart "Test Song" (unless renamed) with opponent "dad" and player "bf".
Song chart(double bpm, const std::vector<nlohmann::ordered_json>& sections,
           const std::string& title = "Test Song", double speed = 1);

// The replay files written so far, oldest first.
std::vector<std::filesystem::path> replayFiles();

// The play statics a menu sets before a play, at a free-play single song's
// values (normal difficulty, no replay, no offset test).
void resetPlayStatics();

// The save defaults, player 1's keys, the play statics reset and
// PlayState::SONG set to `song`: all a play needs beyond its libraries.
void preparePlayStatics(Song song);

// A harness over a copy of its own of the shared folder (or over the folder
// the options name, which the caller owns) with the save defaults, PlayState::SONG set to the
// chart and the other play statics at their start values.
struct PlayHost {
  explicit PlayHost(Song song, Harness::Options options = {});
  ~PlayHost();
  testing_support::GameFolderCopy folder;
  Harness h;
  // Starts the play screen and runs its first frame.
  void start();
  PlayState& play() { return h.current<PlayState>(); }
  // The note group's live members.
  std::vector<NotePtr> liveNotes();
  // Steps until the coming frame is the one whose song position lies
  // nearest `songTime` (keys pressed now reach that frame); false when
  // `maxFrames` ran out first.
  bool stepToSongTime(double songTime, int maxFrames = 20000);
};

}  // namespace play_test
