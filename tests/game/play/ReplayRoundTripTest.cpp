// A play with scripted presses is saved as a replay, loaded again and
// played back: the playback hits the notes the player hit and misses the
// others, and leaves the player's settings as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "PerfectPlayer.h"
#include "PlayFixture.h"
#include "beat/Conductor.h"
#include "charts/Replay.h"
#include "charts/ReplaySettings.h"
#include "core/FlxG.h"
#include "input/FlxKey.h"
#include "options/LoadReplayState.h"

using play_test::chart;
using play_test::PlayHost;
using play_test::section;

namespace {

namespace fs = std::filesystem;
using testing_support::laneKey;

// One press of a lane at a chart time, held for `holdMs`.
struct Press {
  double time;
  int lane;
  double holdMs = 0;
};

// Plays the current PlayState to its end with the given presses (none: no
// input at all) and gives the strum times of the player notes it hit.
std::multiset<double> playToTheEnd(PlayHost& host, const std::vector<Press>& presses,
                                   std::vector<double>* saveNotes = nullptr) {
  auto& play = host.play();
  const double frameMs = host.h.options().frameSeconds * 1000;
  std::vector<NotePtr> seen;
  std::size_t next = 0;
  std::vector<std::pair<int, double>> held;  // key, release time
  for (int frame = 0; frame < 4000 && play.canPause; ++frame) {
    const double coming = Conductor::songPosition + frameMs;
    while (next < presses.size() && coming >= presses[next].time - frameMs / 2) {
      host.h.press(laneKey(presses[next].lane));
      held.push_back({laneKey(presses[next].lane), presses[next].time + presses[next].holdMs});
      ++next;
    }
    for (auto it = held.begin(); it != held.end();) {
      if (Conductor::songPosition > it->second) {
        host.h.release(it->first);
        it = held.erase(it);
      } else {
        ++it;
      }
    }
    host.h.step();
    if (play.notes)
      for (const auto& note : play.notes->members)
        if (note && note->mustPress && std::find(seen.begin(), seen.end(), note) == seen.end())
          seen.push_back(note);
  }
  EXPECT_FALSE(play.canPause) << "the song did not end";
  if (saveNotes) *saveNotes = play.saveNotes;
  std::multiset<double> hit;
  for (const auto& note : seen)
    if (note->wasGoodHit) hit.insert(note->strumTime);
  return hit;
}

std::optional<fs::path> newestReplay() {
  const auto files = play_test::replayFiles();
  if (files.empty()) return std::nullopt;
  return files.back();
}

TEST(ReplayRoundTrip, ThePlaybackHitsWhatThePlayerHit) {
  const Song song = chart(150, {section(true, {{600, 0},
                                               {900, 1},
                                               {1200, 2},
                                               {1500, 3},
                                               {1800, 0, 300},
                                               {2400, 1},
                                               {2700, 2},
                                               {3000, 3}})});
  PlayHost host(song);
  FlxG::save.data["scrollSpeed"] = 1.25;
  std::error_code ec;
  fs::remove_all(Replay::replayFolder(), ec);

  // Every other note, the hold held through its pieces; a late one at 3000.
  const std::vector<Press> presses = {
      {600, 0}, {1200, 2}, {1800, 0, 400}, {2700, 2}, {3000 + 120, 3}};
  host.start();
  std::vector<double> saveNotes;
  const auto hitByPlayer = playToTheEnd(host, presses, &saveNotes);
  const int playerMisses = PlayState::misses;
  ASSERT_EQ(hitByPlayer.size(), 8u) << "4 heads, the hold's 3 pieces and the late note";
  EXPECT_EQ(playerMisses, 3);
  EXPECT_EQ(std::multiset<double>(saveNotes.begin(), saveNotes.end()), hitByPlayer);

  const auto file = newestReplay();
  ASSERT_TRUE(file);
  PlayState::rep = Replay::LoadReplay(file->filename().string());
  EXPECT_EQ(PlayState::rep->replay.songNotes(), saveNotes);
  EXPECT_EQ(PlayState::rep->replay.noteSpeed(), 1.25);
  PlayState::loadRep = true;
  PlayState::SONG = song;
  FlxG::switchState(std::make_shared<PlayState>());
  host.h.step();

  const auto hitByPlayback = playToTheEnd(host, {});
  EXPECT_EQ(hitByPlayback, hitByPlayer);
  EXPECT_EQ(PlayState::misses, playerMisses);
  // No second file, and the player's own settings back.
  EXPECT_EQ(newestReplay(), file);
  EXPECT_FALSE(ReplaySettings::forced());
  EXPECT_EQ(FlxG::save.data["botplay"], false);
  EXPECT_EQ(FlxG::save.data["scrollSpeed"], 1.25);
}

TEST(ReplayRoundTrip, AReplayPickedFromTheListPlaysBackTheSameHits) {
  const Song song = chart(150, {section(true, {{600, 0}, {900, 1}, {1200, 2}, {1500, 3}})});
  PlayHost host(song);
  std::error_code ec;
  fs::remove_all(Replay::replayFolder(), ec);
  // The list finds the chart by the song's folder, as a menu would (in the
  // host's own copy of the game folder).
  const fs::path chartFile = host.folder.path() / "assets/data/test-song/test-song.json";
  std::ofstream(chartFile, std::ios::binary) << nlohmann::ordered_json{{"song", song.data}}.dump();

  host.start();
  const auto hitByPlayer = playToTheEnd(host, {{600, 0}, {1200, 2}});
  const int playerMisses = PlayState::misses;
  ASSERT_EQ(hitByPlayer, (std::multiset<double>{600, 1200}));
  EXPECT_EQ(playerMisses, 2);
  const auto file = newestReplay();
  ASSERT_TRUE(file);

  FlxG::switchState(std::make_shared<LoadReplayState>());
  host.h.step();
  auto& list = host.h.current<LoadReplayState>();
  ASSERT_EQ(list.actualNames, std::vector<std::string>{file->filename().string()});
  EXPECT_EQ(list.controlsStrings, std::vector<std::string>{"replay-Test Song- NORMAL"});
  host.h.tap(FlxKey::ENTER);
  ASSERT_TRUE(host.h.stepUntil([&] { return host.h.is<PlayState>(); }, 600));
  EXPECT_TRUE(PlayState::loadRep);
  EXPECT_EQ(PlayState::storyWeek, 0);

  const auto hitByPlayback = playToTheEnd(host, {});
  EXPECT_EQ(hitByPlayback, hitByPlayer);
  EXPECT_EQ(PlayState::misses, playerMisses);
}

}  // namespace
