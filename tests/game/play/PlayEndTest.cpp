// The end of a song: where each kind of play goes next and what it keeps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "../online/FakeGateway.h"
#include "PlayFixture.h"
#include "TestName.h"
#include "beat/Conductor.h"
#include "charts/Replay.h"
#include "charts/ReplaySettings.h"
#include "core/FlxG.h"
#include "core/FlxGame.h"
#include "core/FlxTransitionableState.h"
#include "display/FlxCamera.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "menus/FreeplayState.h"
#include "menus/StoryMenuState.h"
#include "online/NG.h"
#include "online/NGio.h"
#include "options/OptionsMenu.h"
#include "shell/Highscore.h"
#include "sound/FlxSound.h"
#include "video/CutsceneState.h"

using play_test::chart;
using play_test::PlayHost;
using play_test::replayFiles;
using play_test::section;

namespace {

namespace fs = std::filesystem;

// A chart as loaded from its file: its scores count.
Song testChart(const std::string& title = "Test Song") {
  Song song = chart(150, {section(true, {{600, 0}})}, title);
  song.data["validScore"] = true;
  return song;
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A play of `song` whose statics the test sets between construction and
// start; ends the song on demand.
struct EndHost : PlayHost {
  // The base constructor resets the play's own statics but not the scores, unlocked weeks,
  // playlist, campaign score and transition flags. These outlive a host, so an earlier test would
  // otherwise leak into this one. Weeks 0 and 1 start out open, out of seven entries.
  explicit EndHost(Song song = testChart()) : PlayHost(std::move(song)) {
    Highscore::songScores.clear();
    StoryMenuState::weekUnlocked = {true, true, false, false, false, false, false};
    PlayState::storyPlaylist.clear();
    PlayState::campaignScore = 0;
    PlayState::rep = nullptr;
    FlxTransitionableState::skipNextTransIn = false;
    FlxTransitionableState::skipNextTransOut = false;
  }
  // The playlist begins with the song being played: endSong drops that first entry and loads the
  // one after it. The statics are set before start(), so the play already begins in story mode.
  void startStory(std::vector<std::string> playlist, int week = 1) {
    PlayState::isStoryMode = true;
    PlayState::storyWeek = week;
    PlayState::storyPlaylist = std::move(playlist);
    start();
  }
  // The screen the song's end asked for.
  FlxState* next() { return h.game().requestedState().get(); }
  template <typename S>
  bool nextIs() {
    return dynamic_cast<S*>(next()) != nullptr;
  }
};

// One row of the table: begin sets statics and starts the play, isNext judges the requested
// screen, and fReturn is the text the play must hold after its end.
struct EndCase {
  const char* name;
  std::function<void(EndHost&)> begin;
  std::function<bool(EndHost&)> isNext;
  const char* fReturn;
};

class EndSongBranches : public testing::TestWithParam<EndCase> {};

TEST_P(EndSongBranches, GoesToTheRightScreen) {
  const EndCase& c = GetParam();
  EndHost host;
  c.begin(host);
  host.play().endSong();
  EXPECT_TRUE(c.isNext(host)) << c.name;
  EXPECT_EQ(host.play().fReturn, c.fReturn) << c.name;
  EXPECT_FALSE(host.play().canPause);
}

const EndCase kEndCases[] = {
    {"free play", [](EndHost& h) { h.start(); },
     [](EndHost& h) { return h.nextIs<FreeplayState>(); }, "free"},
    {"story, more songs follow",
     [](EndHost& h) {
       h.startStory({"Test Song", "Second"});
     },
     [](EndHost& h) { return h.nextIs<PlayState>(); }, "play"},
    {"story, last song of the week", [](EndHost& h) { h.startStory({"Test Song"}); },
     [](EndHost& h) { return h.nextIs<StoryMenuState>(); }, "story"},
    {"story, the week ends with the ending song",
     [](EndHost& h) {
       h.startStory({"Test Song"});
       // The title is changed after the start, so the play is built from the assets of Test Song
       // while endSong sees the name that leads to the ending.
       PlayState::SONG.data["song"] = "Hallucination";
     },
     [](EndHost& h) { return h.nextIs<CutsceneState>(); }, "story"},
    {"story, the next title has a blank",
     [](EndHost& h) {
       h.startStory({"Test Song", "Two Words"});
     },
     [](EndHost& h) { return h.nextIs<PlayState>() && PlayState::SONG.song() == "Two Words"; },
     "play"},
    {"story, the next chart is missing",
     [](EndHost& h) {
       h.startStory({"Test Song", "Nowhere"});
     },
     [](EndHost& h) { return h.nextIs<StoryMenuState>(); }, "story"},
    {"offset test, also in story mode",
     [](EndHost& h) {
       // Set inside begin, after the host's constructor has cleared it. The offset test wins over
       // story mode, although another song is in the playlist.
       PlayState::offsetTesting = true;
       h.startStory({"Test Song", "Second"});
     },
     [](EndHost& h) { return h.nextIs<OptionsMenu>(); }, ""},
    {"replay playback",
     [](EndHost& h) {
       PlayState::loadRep = true;
       PlayState::rep = std::make_shared<Replay>("na");
       h.start();
     },
     [](EndHost& h) { return h.nextIs<FreeplayState>(); }, "free"},
};

INSTANTIATE_TEST_SUITE_P(PlayEnd, EndSongBranches, testing::ValuesIn(kEndCases),
                         [](const testing::TestParamInfo<EndCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so the readable case name has to be converted.
                           return testing_support::testName(info.param.name);
                         });

TEST(PlayEnd, StoryLoadsTheNextChartOfTheDifficulty) {
  // The fixture writes three charts of one song whose titles differ, so the loaded title shows
  // which file was taken: difficulty 0 is the easy chart, 1 the plain one, 2 the hard one.
  const std::pair<int, const char*> cases[] = {
      {0, "Second Easy"}, {1, "Second"}, {2, "Second Hard"}};
  for (const auto& [difficulty, title] : cases) {
    EndHost host;
    PlayState::storyDifficulty = difficulty;
    PlayState::campaignScore = 100;
    host.startStory({"Test Song", "Second"});
    auto& play = host.play();
    play.songScore = 250;
    play.endSong();
    EXPECT_EQ(PlayState::SONG.song(), title);
    EXPECT_EQ(PlayState::storyPlaylist, std::vector<std::string>{"Second"});
    EXPECT_EQ(PlayState::campaignScore, 350);
    EXPECT_EQ(PlayState::prevCamFollow, play.camFollow);
    EXPECT_TRUE(FlxTransitionableState::skipNextTransIn);
    EXPECT_TRUE(FlxTransitionableState::skipNextTransOut);
    EXPECT_EQ(Highscore::songScores[Highscore::formatSong("Test Song", difficulty)], 250);
  }
}

// The song ends while its closing dialogue waits for the player: however
// long it stays open, the play has ended once.
TEST(PlayEnd, ASongEndsOnceWhileItsClosingDialogueStaysOpen) {
  Song song = chart(150, {section(true, {{600, 0}})}, "Closing Song");
  song.data["validScore"] = true;
  song.data["needsVoices"] = false;
  EndHost host(song);
  host.startStory({"Closing Song", "Second"});
  ASSERT_TRUE(host.play().usesEndDialogue);
  const auto replaysBefore = replayFiles().size();
  // Song length in frames at 120 a second. The extra 600 frames leave five seconds for the
  // countdown and for the end to be reached.
  const int ended = static_cast<int>(play_test::kShortSongSeconds * 120);
  ASSERT_TRUE(host.h.stepUntil([&] { return host.play().inCutscene; }, ended + 600));
  const int score = Highscore::songScores.at("Closing Song");
  const int campaign = PlayState::campaignScore;

  // Three more song lengths with the dialogue open: the finished music does
  // not start again, and the clock does not go back to its top.
  double position = Conductor::songPosition;
  // songPosition may stand still or grow but must not fall, which would mean that the music had
  // been started again and the end could be reached a second time.
  for (int frame = 0; frame < 3 * ended; ++frame) {
    host.h.step();
    ASSERT_GE(Conductor::songPosition, position) << "frame " << frame;
    position = Conductor::songPosition;
    ASSERT_FALSE(FlxG::sound.music && FlxG::sound.music->getPlaying()) << "frame " << frame;
  }
  ASSERT_TRUE(host.h.is<PlayState>());
  EXPECT_EQ(host.next(), nullptr);
  EXPECT_EQ(replayFiles().size(), replaysBefore + 1);
  EXPECT_EQ(Highscore::songScores.at("Closing Song"), score);
  EXPECT_FALSE(Highscore::songScores.contains("Second"));
  EXPECT_EQ(PlayState::campaignScore, campaign);
  EXPECT_EQ(PlayState::storyPlaylist, std::vector<std::string>{"Second"});
  EXPECT_EQ(PlayState::SONG.song(), "Second");
  EXPECT_FALSE(StoryMenuState::weekUnlocked[2]);
  EXPECT_EQ(host.play().fReturn, "play");

  // Skip the dialogue: once the box has faded out the week goes on with its
  // next song.
  host.h.tap(FlxKey::SPACE);
  EXPECT_TRUE(host.h.stepUntil(
      [&] { return host.h.is<PlayState>() && host.play().curSong == "Second"; }, 1200));
}

// Three songs make a second run visible: it would cut the playlist to "Two Words", load that chart
// and raise the campaign score from 100 to 200.
TEST(PlayEnd, EndSongRunsOncePerPlay) {
  EndHost host;
  host.startStory({"Test Song", "Second", "Two Words"});
  const auto replaysBefore = replayFiles().size();
  host.play().songScore = 100;
  host.play().endSong();
  host.play().endSong();
  EXPECT_EQ(replayFiles().size(), replaysBefore + 1);
  EXPECT_EQ(PlayState::campaignScore, 100);
  EXPECT_EQ(PlayState::storyPlaylist, (std::vector<std::string>{"Second", "Two Words"}));
  EXPECT_EQ(PlayState::SONG.song(), "Second");
  EXPECT_FALSE(Highscore::songScores.contains("Second"));
}

TEST(PlayEnd, TheNextPlayOfTheWeekStartsWhereTheCameraWas) {
  EndHost host;
  host.startStory({"Test Song", "Second"});
  // Taken before the switch, because host.play() is another play after the step. The new play must
  // hold this very object and clear prevCamFollow once it has it.
  const auto camFollow = host.play().camFollow;
  host.play().endSong();
  host.h.step();
  ASSERT_TRUE(host.h.is<PlayState>());
  EXPECT_EQ(host.play().curSong, "Second");
  EXPECT_EQ(host.play().camFollow, camFollow);
  EXPECT_EQ(PlayState::prevCamFollow, nullptr);
}

TEST(PlayEnd, EndOfWeekUnlocksTheNextWeekAndKeepsTheWeekScore) {
  EndHost host;
  PlayState::campaignScore = 1000;
  // Finishing week 1 opens index 2 and no further. The week score is the 1000 carried in plus 300
  // from this song; the song itself keeps just its 300.
  host.startStory({"Test Song"}, 1);
  host.play().songScore = 300;
  host.play().endSong();
  EXPECT_TRUE(StoryMenuState::weekUnlocked[2]);
  EXPECT_FALSE(StoryMenuState::weekUnlocked[3]);
  EXPECT_EQ(FlxG::save.data["weekUnlocked"],
            nlohmann::ordered_json({true, true, true, false, false, false, false}));
  EXPECT_EQ(Highscore::songScores["week1"], 1300);
  EXPECT_EQ(Highscore::songScores["Test Song"], 300);
}

TEST(PlayEnd, TheLastWeekUnlocksTheLastEntry) {
  EndHost host;
  // Week 6 is the last of seven entries, so index 7 does not exist: the unlock has to stay at
  // index 6 and must not lengthen the list.
  host.startStory({"Test Song"}, 6);
  host.play().endSong();
  EXPECT_TRUE(StoryMenuState::weekUnlocked.back());
  EXPECT_EQ(StoryMenuState::weekUnlocked.size(), 7u);
}

TEST(PlayEnd, AnUnsavedChartKeepsNoScoreButStillUnlocks) {
  Song song = testChart();
  song.data["validScore"] = false;
  EndHost host(song);
  host.startStory({"Test Song"}, 1);
  host.play().songScore = 300;
  host.play().endSong();
  EXPECT_TRUE(Highscore::songScores.empty());
  EXPECT_TRUE(StoryMenuState::weekUnlocked[2]);
}

// Logged in to the scoreboard service, the end of a week unlocks the
// service's week medal while the scores count.
TEST(PlayEnd, TheEndOfAWeekUnlocksTheWeekMedalWhenLoggedIn) {
  struct Case {
    const char* what;
    bool validScore;
    std::vector<int> unlocked;
  };
  const Case cases[] = {
      {"the service's week medal", true, {60961}},
      {"an unsaved chart", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Song song = testChart();
    song.data["validScore"] = c.validScore;
    EndHost host(song);
    FakeGateway gateway;
    // Logs out on every way out of the loop body, a failed ASSERT included. Locals go in reverse
    // order, so the client ends first, then the login statics are cleared, and the gateway goes
    // after both.
    struct LogOut {
      ~LogOut() {
        online::NG::core.reset();
        NGio::resetStatics();
      }
    } logOut;
    // The answers must be ready before the client is made, because the login begins without any
    // further call from the test.
    gateway.answer("App.checkSession",
                   {{"session", {{"id", "s"}, {"user", {{"id", 1}, {"name", "p"}}}}}});
    gateway.answer(
        "Medal.getList",
        {{"medals", {{{"id", 60961}, {"unlocked", false}}, {{"id", 61000}, {"unlocked", false}}}}});
    NGio client("app", FakeGateway::key, "s", gateway.settings());
    // Login runs in the background; an endSong before it is done would find nobody logged in and
    // ask for no medal.
    ASSERT_TRUE(FakeGateway::settle(
        [] { return NGio::isLoggedIn && online::NG::core->medals.size() == 2; }));

    host.startStory({"Test Song"}, 1);
    host.play().endSong();
    // Gives a request time to arrive. The unsaved chart expects none, so there is no event to wait
    // for, and checking at once would pass without proving anything.
    FakeGateway::settleFor(std::chrono::milliseconds(30));
    std::vector<int> unlocked;
    for (const auto& r : gateway.requestsFor("Medal.unlock"))
      unlocked.push_back(r.call["parameters"]["id"].get<int>());
    EXPECT_EQ(unlocked, c.unlocked);
  }
}

TEST(PlayEnd, AMissingNextChartEndsTheWeekWithoutUnlocking) {
  EndHost host;
  host.startStory({"Test Song", "Nowhere"}, 1);
  host.play().endSong();
  EXPECT_TRUE(host.h.traced("Could not load the next song of the week"));
  // A broken week does not count as finished: no unlock, the old chart stays in SONG, and no
  // camera target is handed on.
  EXPECT_FALSE(StoryMenuState::weekUnlocked[2]);
  EXPECT_EQ(PlayState::SONG.song(), "Test Song");
  EXPECT_EQ(PlayState::prevCamFollow, nullptr);
  host.h.step();
  EXPECT_TRUE(host.h.is<StoryMenuState>());
}

TEST(PlayEnd, WassailGoesDarkBeforeTheNextSong) {
  EndHost host(testChart("Wassail"));
  host.startStory({"Wassail", "Second"});
  auto& play = host.play();
  // One sprite is added at the end of the play: three screens wide and with a scroll factor of 0,
  // so camera movement does not shift it and uncover the picture behind.
  const int members = play.length();
  play.endSong();
  EXPECT_FALSE(play.camHUD->visible);
  ASSERT_EQ(play.length(), members + 1);
  const auto& black = std::dynamic_pointer_cast<FlxSprite>(play.members.back());
  ASSERT_TRUE(black);
  EXPECT_EQ(black->width, FlxG::width * 3);
  EXPECT_EQ(black->scrollFactor.x, 0);
}

TEST(PlayEnd, AFreePlayKeepsItsScoreAndWritesItsReplay) {
  EndHost host;
  host.start();
  const auto before = replayFiles().size();
  auto& play = host.play();
  play.songScore = 4321;
  // The check below expects 150.12 and 200 in the replay's JSON just so, the whole number without
  // a decimal part. files.back() is the newest file, since replayFiles() sorts by write time.
  play.saveNotes = {150.12, 200};
  play.endSong();
  EXPECT_TRUE(host.h.traced("WENT BACK TO FREEPLAY??"));
  EXPECT_EQ(Highscore::songScores["Test Song"], 4321);
  const auto files = replayFiles();
  ASSERT_EQ(files.size(), before + 1);
  EXPECT_NE(readFile(files.back()).find("\"songNotes\":[150.12,200]"), std::string::npos);
}

TEST(PlayEnd, BotPlayWritesTheReplayButKeepsNoScore) {
  EndHost host;
  FlxG::save.data["botplay"] = true;
  host.start();
  const auto before = replayFiles().size();
  host.play().songScore = 4321;
  host.play().endSong();
  EXPECT_EQ(replayFiles().size(), before + 1);
  EXPECT_TRUE(Highscore::songScores.empty());
}

TEST(PlayEnd, TheOffsetTestStoresTheMeasuredOffset) {
  EndHost host;
  PlayState::offsetTesting = true;
  host.start();
  // Stands for a measurement; endSong must store it with its sign and fraction, end the test mode
  // and leave music running for the next screen.
  host.play().offsetTest = -23.5;
  host.play().endSong();
  EXPECT_FALSE(PlayState::offsetTesting);
  EXPECT_EQ(FlxG::save.data["offset"], -23.5);
  ASSERT_TRUE(FlxG::sound.music);
  EXPECT_TRUE(FlxG::sound.music->getPlaying());
}

// The player's own settings before a replay: not what the replay forces.
void setPlayerSettings() {
  FlxG::save.data["botplay"] = false;
  FlxG::save.data["scrollSpeed"] = 2.5;
  FlxG::save.data["downscroll"] = true;
}

std::shared_ptr<Replay> fastUpscrollReplay() {
  auto rep = std::make_shared<Replay>("na");
  rep->replay.data["noteSpeed"] = 3;
  rep->replay.data["isDownscroll"] = false;
  return rep;
}

// A replay playback over the player's own settings.
void startReplay(EndHost& host) {
  setPlayerSettings();
  PlayState::loadRep = true;
  PlayState::rep = fastUpscrollReplay();
  host.start();
}

void expectPlayerSettings() {
  EXPECT_EQ(FlxG::save.data["botplay"], false);
  EXPECT_EQ(FlxG::save.data["scrollSpeed"], 2.5);
  EXPECT_EQ(FlxG::save.data["downscroll"], true);
  EXPECT_FALSE(ReplaySettings::forced());
}

TEST(PlayEnd, AReplayPlaybackGivesTheSettingsBackAndKeepsNothing) {
  EndHost host;
  startReplay(host);
  EXPECT_EQ(FlxG::save.data["botplay"], true);
  EXPECT_EQ(FlxG::save.data["scrollSpeed"], 3);
  EXPECT_EQ(FlxG::save.data["downscroll"], false);
  EXPECT_TRUE(host.play().replayTxt->exists);

  const auto before = replayFiles().size();
  host.play().songScore = 999;
  host.play().endSong();
  expectPlayerSettings();
  EXPECT_EQ(replayFiles().size(), before);
  EXPECT_TRUE(Highscore::songScores.empty());
  EXPECT_FALSE(PlayState::loadRep);
}

TEST(PlayEnd, ARestartedReplayKeepsThePlayersOwnSettings) {
  EndHost host;
  startReplay(host);
  // A restart of the same replay: the forced values must not become the kept ones.
  FlxG::switchState(std::make_shared<PlayState>());
  host.h.step();
  ASSERT_TRUE(host.h.is<PlayState>());
  EXPECT_EQ(FlxG::save.data["scrollSpeed"], 3);
  host.play().endSong();
  expectPlayerSettings();
}

TEST(PlayEnd, AReplayCutShortIsRepairedByTheNextPlay) {
  EndHost host;
  startReplay(host);
  // The game closed mid-replay; the next play is an ordinary one.
  PlayState::loadRep = false;
  // endSong has not run, so the kept settings are still held. A play without a replay gives them
  // back as it starts.
  FlxG::switchState(std::make_shared<PlayState>());
  host.h.step();
  expectPlayerSettings();
}

}  // namespace

namespace {

TEST(ReplaySettingsTest, ASettingThePlayerNeverHadIsAbsentAgain) {
  // Starts from a save with a single key. force() adds what it needs, botplay among it; restore()
  // must remove those keys again, not set them to null or a default, so that the whole object
  // compares equal.
  FlxG::save.data = nlohmann::ordered_json::object();
  FlxG::save.data["scrollSpeed"] = 1.5;
  ReplaySettings::force(ReplayData::defaults("now"));
  EXPECT_TRUE(FlxG::save.data["botplay"].get<bool>());
  ReplaySettings::restore();
  EXPECT_EQ(FlxG::save.data, nlohmann::ordered_json({{"scrollSpeed", 1.5}}));
  // Nothing held: nothing changes.
  ReplaySettings::restore();
  EXPECT_EQ(FlxG::save.data, nlohmann::ordered_json({{"scrollSpeed", 1.5}}));
}

}  // namespace
