// Lane keys against small note sets, frame by frame: matching, the
// duplicate rule, blocked presses with and without ghost tapping, the mash
// rule, sustains, botplay and replay playback.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "beat/Conductor.h"
#include "characters/Boyfriend.h"
#include "charts/Replay.h"
#include "core/FlxG.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "shell/HelperFunctions.h"
#include "util/FloatText.h"
#include "util/JsonValue.h"

using play_test::chart;
using play_test::ChartNote;
using play_test::PlayHost;
using play_test::section;

namespace {

// The index is the lane: 0 left, 1 down, 2 up, 3 right.
const std::array<int, 4> kLaneKeys = {FlxKey::LEFT, FlxKey::DOWN, FlxKey::UP, FlxKey::RIGHT};

// Keys going down or up at a song time (ms).
struct KeyEvent {
  double time;
  // Lanes, used as indexes into kLaneKeys, not key codes. The same holds for the keys going up.
  std::vector<int> down;
  std::vector<int> up;
};

// Each press held for `length` ms.
std::vector<KeyEvent> taps(const std::vector<std::pair<double, std::vector<int>>>& presses,
                           double length = 40) {
  std::vector<KeyEvent> events;
  for (const auto& [time, lanes] : presses) {
    events.push_back({time, lanes, {}});
    events.push_back({time + length, {}, lanes});
  }
  // Presses closer together than their length give events out of order, so they are sorted by
  // time. The sort is stable so that equal times keep their order: with presses at 1000 and 1040
  // held for 40 ms, the first release stays ahead of the second press.
  std::stable_sort(events.begin(), events.end(),
                   [](const KeyEvent& a, const KeyEvent& b) { return a.time < b.time; });
  return events;
}

// Runs the script, each event in the frame nearest its time (and at least
// one frame after the one before), then plays on to `until`.
void play(PlayHost& host, const std::vector<KeyEvent>& script, double until) {
  for (const KeyEvent& event : script) {
    ASSERT_TRUE(host.stepToSongTime(event.time));
    for (int lane : event.down) host.h.press(kLaneKeys[static_cast<std::size_t>(lane)]);
    for (int lane : event.up) host.h.release(kLaneKeys[static_cast<std::size_t>(lane)]);
    // The game reads the keys in this step. Without it, two events close in time could fall into
    // one frame.
    host.h.step();
  }
  ASSERT_TRUE(host.stepToSongTime(until));
}

// Counts the player's notes still waiting to spawn and those alive on screen. Sustain pieces are
// notes of their own and count too.
int playerNotesLeft(PlayState& play) {
  int left = 0;
  for (const auto& note : play.unspawnNotes) left += note->mustPress ? 1 : 0;
  for (const auto& note : play.notes->members)
    if (note && note->alive && note->mustPress) ++left;
  return left;
}

// Fields left out of an expected outcome are zero and still compared, so {.sicks = 1} also demands
// no misses, no mash count and no notes left.
struct Outcome {
  int sicks = 0, goods = 0, bads = 0, shits = 0, misses = 0;
  int mashViolations = 0;
  int notesLeft = 0;
  bool operator==(const Outcome&) const = default;
};

// GoogleTest prints outcomes through this when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << "sick " << o.sicks << " good " << o.goods << " bad " << o.bads << " shit "
             << o.shits << " miss " << o.misses << " mash " << o.mashViolations << " left "
             << o.notesLeft;
}

// The values are matched by position, so their order must follow the fields of Outcome. The
// ratings and misses are static in PlayState, while the mash count and the notes belong to this
// play.
Outcome outcomeOf(PlayState& play) {
  return {PlayState::sicks,  PlayState::goods,    PlayState::bads,      PlayState::shits,
          PlayState::misses, play.mashViolations, playerNotesLeft(play)};
}

// One note set, one key script and the counts they must give. The ghost field is the ghost tapping
// option: when it is off, a press that hits nothing costs misses.
struct InputCase {
  const char* name;
  std::vector<ChartNote> notes;  // the player's
  bool ghost;
  std::vector<KeyEvent> script;
  Outcome expected;
  // Replay entries in hit order, when the case checks them.
  std::optional<std::vector<double>> saveNotes = std::nullopt;
};

std::vector<KeyEvent> mashThenHit() {
  std::vector<std::pair<double, std::vector<int>>> presses;
  // Ten presses in lane 1 at 850, 870 and so on up to 1030 ms, while the note nearby is in lane 0,
  // so each is blocked. The later press in lane 0 at 1100 is 100 ms late and rates as a bad.
  for (int i = 0; i < 10; ++i) presses.push_back({850 + 20.0 * i, {1}});
  presses.push_back({1100, {0}});
  // Held for 10 ms only, so each key is up again before the next press 20 ms later.
  return taps(presses, 10);
}

// At 150 bpm a step lasts 100 ms, so a 400 ms sustain has its head at 1000 and pieces at 1100,
// 1200, 1300 and 1400. Pieces can be hit ahead of their time while the key is held: released at
// 1150, the sustain has already taken the piece at 1200, and only 1300 and 1400 are missed. Taps
// last 40 ms unless told otherwise, so a lane blocked at 1000 is free again before a second try at
// 1080.
const std::vector<InputCase> kCases = {
    {"on time", {{1000, 0}}, true, taps({{1000, {0}}}), {.sicks = 1}, std::vector<double>{1000}},
    {"100 ms late", {{1000, 0}}, true, taps({{1100, {0}}}), {.bads = 1}},
    {"150 ms early: a shit also counts as a miss",
     {{1000, 0}},
     true,
     taps({{850, {0}}}),
     {.shits = 1, .misses = 1}},
    {"never pressed", {{1000, 0}}, true, {}, {.misses = 1}},
    {"a note of no lane (negative chart value) takes no key",
     {{1000, -1}},
     true,
     taps({{1000, {0}}}),
     {.misses = 1, .mashViolations = 1}},
    {"chord in one frame, by time",
     {{1004, 0}, {1000, 3}},
     true,
     taps({{1000, {0, 3}}}),
     {.sicks = 2},
     std::vector<double>{1000, 1004}},
    {"ghost on: a press with a lane to spare hits nothing and counts",
     {{1000, 0}},
     true,
     taps({{1000, {0, 1}}}),
     {.misses = 1, .mashViolations = 1}},
    {"ghost on: the note can still be hit after a blocked press",
     {{1000, 0}},
     true,
     taps({{1000, {0, 1}}, {1080, {0}}}),
     {.goods = 1}},
    {"ghost off: a blocked press misses each pressed lane",
     {{1000, 0}},
     false,
     taps({{1000, {0, 1}}, {1080, {0}}}),
     {.goods = 1, .misses = 2}},
    {"ghost on: a press with nothing near costs nothing",
     {{2000, 0}},
     true,
     taps({{1000, {0}}, {2000, {0}}}),
     {.sicks = 1}},
    {"ghost off: a press with nothing near misses each pressed lane",
     {{2000, 0}},
     false,
     taps({{1000, {0, 2}}, {2000, {0}}}),
     {.sicks = 1, .misses = 2}},
    {"5 ms apart: one note and a deleted duplicate",
     {{1000, 0}, {1005, 0}},
     true,
     taps({{1000, {0}}}),
     {.sicks = 1},
     std::vector<double>{1000}},
    {"10 ms apart: two notes, two presses",
     {{1000, 0}, {1010, 0}},
     true,
     taps({{1000, {0}}, {1060, {0}}}),
     {.sicks = 1, .goods = 1},
     std::vector<double>{1000, 1010}},
    {"10 ms apart: one press leaves the later note",
     {{1000, 0}, {1010, 0}},
     true,
     taps({{1000, {0}}}),
     {.sicks = 1, .misses = 1}},
    {"the tenth blocked press costs a miss; a hit lowers the count",
     {{1000, 0}},
     true,
     mashThenHit(),
     {.bads = 1, .misses = 1, .mashViolations = 8}},
    {"a sustain held to its end",
     {{1000, 0, 400}},
     true,
     {{1000, {0}, {}}, {1500, {}, {0}}},
     {.sicks = 1},
     std::vector<double>{1000, 1100, 1200, 1300, 1400}},
    {"a sustain let go early misses its last pieces",
     {{1000, 0, 400}},
     true,
     {{1000, {0}, {}}, {1150, {}, {0}}},
     {.sicks = 1, .misses = 2},
     std::vector<double>{1000, 1100, 1200}},
};

TEST(KeyInput, ScriptsAgainstNoteSets) {
  for (const InputCase& c : kCases) {
    PlayHost host(chart(150, {section(true, c.notes)}));
    // The option is written after the host exists and before the play starts.
    FlxG::save.data["ghost"] = c.ghost;
    host.start();
    // By 1800 ms every note in the cases has been hit or has passed, so the expected notes left
    // are zero throughout.
    play(host, c.script, 1800);
    EXPECT_EQ(outcomeOf(host.play()), c.expected) << c.name;
    if (c.saveNotes) {
      EXPECT_EQ(host.play().saveNotes, *c.saveNotes) << c.name;
    }
  }
}

TEST(KeyInput, MashPenaltyIsLogged) {
  PlayHost host(chart(150, {section(true, {{1000, 0}})}));
  host.start();
  play(host, mashThenHit(), 1300);
  // The count stands at 9 when the penalty falls; the later hit is what brings it to the 8
  // expected in the case table.
  EXPECT_TRUE(host.h.traced("mash violations 9"));
}

TEST(KeyInput, PressesCostNothingBeforeTheNotesExist) {
  PlayHost host(chart(150, {section(true, {{1000, 0}})}));
  FlxG::save.data["ghost"] = false;
  host.start();
  auto& play = host.play();
  // With ghost tapping off and the note still far away, a press should cost a miss. Clearing this
  // flag must suppress that; setting it again lets the same press cost one.
  play.generatedMusic = false;
  host.h.tap(kLaneKeys[0]);
  EXPECT_EQ(PlayState::misses, 0);
  play.generatedMusic = true;
  host.h.tap(kLaneKeys[0]);
  EXPECT_EQ(PlayState::misses, 1);
}

TEST(KeyInput, JudgedAtTheSongPositionOfThePressFrame) {
  PlayHost host(chart(150, {section(true, {{1000, 0}})}));
  host.start();
  ASSERT_TRUE(host.stepToSongTime(1020));
  host.h.press(kLaneKeys[0]);
  host.h.step();
  // Read after the step, so this is the position the press was judged at, not the one at which the
  // key went down.
  const double error = Conductor::songPosition - 1000;
  auto& play = host.play();
  ASSERT_TRUE(play.currentTimingShown);
  // The shown text is the signed error cut to three decimals, so a late press reads as a positive
  // number.
  EXPECT_EQ(play.currentTimingShown->getText(),
            vexa::floatToText(HelperFunctions::truncateFloat(error, 3)) + "ms");
  EXPECT_EQ(PlayState::sicks, 1);
}

TEST(KeyInput, ATapBetweenTwoFramesOfASlowMachineHitsItsNote) {
  Harness::Options slow;
  // Frames of about 67 ms, longer than the 40 ms taps of the other tests.
  slow.frameSeconds = 1.0 / 15;
  PlayHost host(chart(150, {section(true, {{1000, 0}})}), slow);
  host.start();
  ASSERT_TRUE(host.stepToSongTime(1000));
  // Down and up again before the frame reads the keys.
  host.h.press(kLaneKeys[0]);
  // Both changes arrive before the step, so the key is already up when the frame runs. The press
  // must still count.
  host.h.release(kLaneKeys[0]);
  host.h.step();
  EXPECT_EQ(outcomeOf(host.play()), (Outcome{.sicks = 1}));
  // Let go in the next frame: nothing is held after it.
  host.h.step(2);
  EXPECT_FALSE(FlxG::keys.pressed(kLaneKeys[0]));
}

TEST(KeyInput, ReceptorsShowPressedHeldAndConfirm) {
  PlayHost host(chart(150, {section(true, {{1000, 0}})}));
  host.start();
  auto& play = host.play();
  auto receptor = [&](int lane) { return PlayState::playerStrums->members[lane]; };
  ASSERT_TRUE(host.stepToSongTime(500));
  host.h.press(kLaneKeys[1]);
  host.h.step();
  // The note is 500 ms away, so the receptor shows a plain press, and it keeps that pose while the
  // key is held.
  EXPECT_EQ(receptor(1)->animation.name(), "pressed");
  host.h.step();
  EXPECT_EQ(receptor(1)->animation.name(), "pressed");
  host.h.release(kLaneKeys[1]);
  host.h.step();
  EXPECT_EQ(receptor(1)->animation.name(), "static");

  ASSERT_TRUE(host.stepToSongTime(1000));
  host.h.press(kLaneKeys[0]);
  host.h.step();
  // A press that hits a note shows the confirm pose instead, and releasing the key returns the
  // receptor to static at once.
  EXPECT_EQ(receptor(0)->animation.name(), "confirm");
  EXPECT_EQ(PlayState::boyfriend->animation.name(), "singLEFT");
  host.h.release(kLaneKeys[0]);
  host.h.step();
  EXPECT_EQ(receptor(0)->animation.name(), "static");
  (void)play;
}

TEST(KeyInput, BotplayHitsEveryNoteOnceItReachesTheLine) {
  PlayHost host(chart(150, {section(true, {{1000, 0}, {1000, 3}, {1500, 1, 300}})}));
  FlxG::save.data["botplay"] = true;
  host.start();
  auto& play = host.play();
  ASSERT_TRUE(host.stepToSongTime(990));
  host.h.press(kLaneKeys[2]);  // real keys do nothing
  bool sustainHeadSeen = false;
  double firstHitPosition = 0;
  // Runs well past the last sustain piece at 1800, checking after each frame.
  while (Conductor::songPosition < 2100) {
    host.h.step();
    const auto& saved = play.saveNotes;
    // Remembers the clock of the first frame that recorded a hit; zero means none yet.
    if (firstHitPosition == 0 && !saved.empty()) firstHitPosition = Conductor::songPosition;
    if (!sustainHeadSeen && std::find(saved.begin(), saved.end(), 1500) != saved.end()) {
      // The pose is checked only in the frame where the head at 1500 first appears in the list,
      // before the sustain's own hits.
      sustainHeadSeen = true;
      // The hold timer starts again, so the pose is kept.
      EXPECT_EQ(PlayState::boyfriend->holdTimer, 0);
      EXPECT_EQ(PlayState::boyfriend->animation.name(), "singDOWN");
    }
    // Botplay never moves the player's receptors, and the real key held in lane 2 must not either.
    for (const auto& arrow : PlayState::playerStrums->members)
      ASSERT_EQ(arrow->animation.name(), "static") << Conductor::songPosition;
  }
  host.h.release(kLaneKeys[2]);
  EXPECT_TRUE(sustainHeadSeen);
  const double frameMs = host.h.options().frameSeconds * 1000;
  EXPECT_GT(firstHitPosition, 1000);
  // One frame earlier the clock had not passed the note: with frames of about 8.33 ms a hit at
  // 1003 passes, one at 1010 fails. The tiny margin absorbs rounding.
  EXPECT_LE(firstHitPosition - frameMs, 1000 + 1e-9);
  // Only the three heads receive a rating. The three pieces at 1600, 1700 and 1800 add to the
  // total alone, which makes six.
  EXPECT_EQ(PlayState::goods, 3);
  EXPECT_EQ(PlayState::misses, 0);
  EXPECT_EQ(play.totalPlayed, 6);
  // A chord's second note comes a frame after the first.
  EXPECT_EQ(play.saveNotes, (std::vector<double>{1000, 1000, 1500, 1600, 1700, 1800}));
}

// Builds a replay in memory: the default data replaces whatever the object held, then the given
// times are added. Entries are note times only, with no lane.
std::shared_ptr<Replay> replayOf(const std::vector<double>& entries) {
  auto replay = std::make_shared<Replay>("na");
  replay->replay = ReplayData::defaults("0");
  replay->replay.data["noteSpeed"] = 1;
  for (double entry : entries) replay->replay.data["songNotes"].push_back(entry);
  return replay;
}

TEST(KeyInput, ReplayPlaybackHitsExactlyTheListedNotes) {
  PlayHost host(chart(150, {section(true, {{1000, 0}, {1500.004, 1}, {1600, 2, 200}})}));
  // The flag and the replay are static and must be set before the play starts.
  PlayState::loadRep = true;
  // 1500.004 is listed as it was saved: rounded to 1500.
  PlayState::rep = replayOf({1000, 1500, 1700});
  host.start();
  EXPECT_TRUE(vexa::json::getBool(FlxG::save.data, "botplay"));
  ASSERT_TRUE(host.stepToSongTime(2200));
  auto& play = host.play();
  // Hit: 1000, 1500.004 and the piece at 1700; missed: the head at 1600 and the piece at 1800.
  EXPECT_EQ(PlayState::goods, 2);
  EXPECT_EQ(PlayState::misses, 2);
  EXPECT_EQ(play.totalPlayed, 5);
  // Playback records no hits of its own.
  EXPECT_TRUE(play.saveNotes.empty());
  // Static state outlives the host, so it is put back for the tests that follow.
  PlayState::loadRep = false;
  PlayState::rep = nullptr;
}

TEST(KeyInput, AReplayOfAPlayHitsWhatThePlayHit) {
  // No head shares its time with another note: entries carry no lane.
  const auto song = chart(150, {section(true, {{1000, 0}, {1200, 1, 200}, {1450, 2}, {1600, 3}})});
  std::vector<double> recorded;
  int recordedHits = 0;
  {
    // The inner scope destroys the recording host before the playback host is built.
    PlayHost host(song);
    host.start();
    play(host,
         {{1000, {0}, {}},
          {1050, {}, {0}},
          {1200, {1}, {}},
          {1450, {}, {1}},
          {1600, {3}, {}},
          {1650, {}, {3}}},
         2200);
    recorded = host.play().saveNotes;
    // The total counts misses as well as hits, so the hits are the difference.
    recordedHits = host.play().totalPlayed - PlayState::misses;
    // Nothing is pressed for the head at 1450. The other three heads and the pieces at 1300 and
    // 1400 are hit, so five of six notes are recorded.
    ASSERT_EQ(PlayState::misses, 1);
  }
  PlayHost host(song);
  PlayState::loadRep = true;
  PlayState::rep = replayOf(recorded);
  host.start();
  ASSERT_TRUE(host.stepToSongTime(2200));
  // Hits are compared, not ratings: playback reproduces which notes were hit, not how well each
  // was timed.
  EXPECT_EQ(host.play().totalPlayed - PlayState::misses, recordedHits);
  EXPECT_EQ(PlayState::misses, 1);
  PlayState::loadRep = false;
  PlayState::rep = nullptr;
}

}  // namespace
