// A song of the game's own content played from the countdown to its end
// with no input at all.
#include <gtest/gtest.h>

#include <cmath>

#include "GameFolderCopy.h"
#include "PlayFixture.h"
#include "beat/Conductor.h"
#include "core/FlxG.h"
#include "shell/Paths.h"
#include "sound/FlxSound.h"

namespace {

TEST(NoInputSong, HopscotchPlaysThroughWithoutInput) {
  const testing_support::GameFolderCopy game;
  Harness::Options options;
  options.assetRoot = game.path();
  play_test::PlayHost host(Song{}, options);
  host.h.loadLibraries({"week1"});
  PlayState::SONG = Song::loadFromJson("hopscotch", "hopscotch");
  Paths::setCurrentLevel("week1");
  host.start();
  auto& play = host.play();

  std::vector<std::weak_ptr<Note>> opponent, player;
  for (const auto& n : play.unspawnNotes) (n->mustPress ? player : opponent).push_back(n);
  for (const auto& n : host.liveNotes()) (n->mustPress ? player : opponent).push_back(n);
  ASSERT_GT(opponent.size(), 20u);
  ASSERT_GT(player.size(), 20u);

  const double frameMs = 1000.0 * host.h.options().frameSeconds;
  double healthLost = 0;
  double worstMusicDrift = 0, worstVocalDrift = 0;
  bool ended = false;
  for (int frame = 0; frame < 120 * 120 && !ended; ++frame) {
    const double before = play.health;
    host.h.step();
    if (play.health < before) healthLost += before - play.health;
    // Kept alive on purpose: the song must reach its end.
    if (play.health < 0.5) play.health = 1;
    // The song's end turns pausing off; the screen is left at the next frame.
    ended = !play.canPause;
    if (!play.songStarted || ended) continue;
    const double music = FlxG::sound.music->getTime();
    worstMusicDrift = std::max(worstMusicDrift, std::fabs(music - Conductor::songPosition));
    worstVocalDrift = std::max(worstVocalDrift, std::fabs(play.vocals->getTime() - music));
  }
  ASSERT_TRUE(ended);

  // Every opponent note was sung and dropped; every player note passed.
  for (const auto& n : opponent) EXPECT_TRUE(n.expired() || n.lock()->destroyed());
  std::size_t passed = 0;
  for (const auto& n : player)
    if (n.expired() || !n.lock()->alive) ++passed;
  EXPECT_EQ(passed, player.size());
  EXPECT_EQ(PlayState::misses, static_cast<int>(player.size()));
  EXPECT_TRUE(play.unspawnNotes.empty());
  EXPECT_TRUE(host.liveNotes().empty());
  EXPECT_GE(healthLost, 0.075 * static_cast<double>(player.size()));

  // The clock follows the music within the resync rule for the whole song,
  // and the vocals stay with the music.
  EXPECT_LE(worstMusicDrift, 20 + frameMs);
  EXPECT_LE(worstVocalDrift, 20);
}

}  // namespace
