/*
 * Takes one small chart from the countdown into the song to show that the play screen starts and
 * its clock advances.
 */
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "beat/Conductor.h"
#include "core/FlxG.h"

using play_test::chart;
using play_test::PlayHost;
using play_test::section;

namespace {

TEST(PlaySmoke, CountdownThenSong) {
  PlayHost host(chart(150, {section(false, {{0, 1}, {400, 2, 300}}), section(true, {{1600, 0}})}));
  host.start();
  auto& play = host.play();
  EXPECT_TRUE(play.startedCountdown);
  EXPECT_EQ(PlayState::strumLineNotes->length(), 8);
  EXPECT_TRUE(host.h.stepUntil([&] { return play.songStarted; }, 1000));
  // Runs past the last note, at 1600 ms.
  host.h.stepSeconds(3);
  EXPECT_GT(Conductor::songPosition, 2000);
}

}  // namespace
