// The notes on screen, by their index in the play's note list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ScriptFixture.h"
#include "charts/Note.h"

namespace {

using script_test::ScriptPlay;
using Array = ScriptValue::Array;

// At 100 bpm: the opponent's lane 2 and the player's lane 2 at 1500 ms,
// then an opponent's note in lane 1 held for 300 ms (two trail pieces).
Song noteChart() {
  // A note is its time, its lane and how long it is held. Lane 6 in this section is the player's
  // lane 2 (6 - 4). At 100 bpm a beat lasts 600 ms and a quarter of it 150 ms, so 300 ms held
  // gives the two trail pieces.
  return play_test::chart(
      100, {play_test::section(false, {{1500, 2, 0}, {1500, 6, 0}, {1800, 1, 300}})});
}
// Three notes and two trail pieces. spawnAll waits for exactly this count, so a change to
// noteChart has to change it too.
constexpr int kNoteCount = 5;

// Starts a play with the given chart and reaches its notes through the same list that the script
// functions index. An index is a position, not an identity: it can mean another note once one has
// left the list or the list has been sorted.
struct NotePlay : ScriptPlay {
  explicit NotePlay(Song song = noteChart()) : ScriptPlay("function start() end", std::move(song)) {
    start();
  }
  // Steps until every note of the chart is on screen, none played yet.
  void spawnAll() {
    // A failed ASSERT leaves this helper but not the test that called it. The 2000 steps bound the
    // wait in case the count is never reached.
    ASSERT_TRUE(h.stepUntil([&] { return play().notes->length() == kNoteCount; }, 2000));
  }
  // Does no range check, so callers keep the index between 0 and the length of the list.
  Note& note(int index) { return *play().notes->members[static_cast<std::size_t>(index)]; }
  // Gives the lowest matching index, so a search for a trail piece finds the first of the two. The
  // lane is the one within a side: the player's note from chart lane 6 is found with lane 2.
  // Callers check for -1 before they use the result.
  int indexOf(bool mustPress, int lane, bool sustain) {
    for (int i = 0; i < play().notes->length(); ++i)
      if (note(i).mustPress == mustPress && note(i).noteData == lane &&
          note(i).isSustainNote == sustain)
        return i;
    return -1;
  }
  // Uses EXPECT and not ASSERT because a function that returns a value cannot use ASSERT. After a
  // failed chunk the test goes on with whatever value came back.
  ScriptValue call(const std::string& chunk) {
    const auto result = run(chunk);
    EXPECT_EQ(result.status, 0) << chunk << ": " << result.error;
    return result.value;
  }
};

TEST(ScriptNoteFunctions, WithNoNoteOnScreenCountsAnswerAndIndicesFail) {
  NotePlay p(script_test::quietChart());
  p.startSong();
  // pcall turns each raised error into a value, so one chunk can collect three failures and the
  // counts. setRenderedNoteAlpha gets no index and reports index 0, which shows what a missing
  // index stands for.
  const auto result = p.call(R"(
    local ok, e = pcall(getRenderedNoteX, 0)
    local ok2, e2 = pcall(setRenderedNotePos, 1, 2, 0)
    local ok3, e3 = pcall(setRenderedNoteAlpha, 0.5)
    return {getRenderedNotes(), anyNotes(), ok, e, ok2, e2, ok3, e3})");
  EXPECT_EQ(
      result,
      ScriptValue(Array{
          0.0, false, false, "error! getRenderedNoteX: no rendered note at index 0 (0 on screen)",
          false, "error! you cannot set a rendered notes position when it doesnt exist! ID: 0",
          false, "error! setRenderedNoteAlpha: no rendered note at index 0 (0 on screen)"}));
}

TEST(ScriptNoteFunctions, GettersReadEachNoteAtItsIndex) {
  NotePlay p;
  p.spawnAll();
  EXPECT_EQ(p.call("return {getRenderedNotes(), anyNotes()}"),
            ScriptValue(Array{double{kNoteCount}, true}));
  // Going through all five covers both owners, plain notes and trail pieces with the same reads.
  for (int i = 0; i < kNoteCount; ++i) {
    SCOPED_TRACE(i);
    const Note& n = p.note(i);
    const std::string at = std::to_string(i);
    // The expected values are taken from the live note, and no frame is stepped between here and
    // the calls, so the play cannot move the note in between.
    const struct {
      std::string call;
      ScriptValue expected;
    } reads[] = {
        {"getRenderedNoteX(" + at + ")", n.x},
        {"getRenderedNoteY(" + at + ")", n.y},
        {"getRenderedNoteType(" + at + ")", n.noteData},
        {"isSustain(" + at + ")", n.isSustainNote},
        {"isParentSustain(" + at + ")", n.getPrevNote().isSustainNote},
        {"getRenderedNoteParentX(" + at + ")", n.getPrevNote().x},
        {"getRenderedNoteParentY(" + at + ")", n.getPrevNote().y},
        {"getRenderedNoteHit(" + at + ")", n.mustPress},
        {"getRenderedNoteStrumtime(" + at + ")", n.strumTime},
        {"getRenderedNoteScaleX(" + at + ")", n.scale.x},
        {"getRenderedNoteWidth(" + at + ")", n.width},
        // 1.9 is note 1, a missing index note 0.
        {"getRenderedNoteStrumtime(" + at + " + 0.9)", n.strumTime},
    };
    for (const auto& read : reads) {
      SCOPED_TRACE(read.call);
      // The flags stay booleans, but a lane held as the whole number 2 becomes 2.0 to match what
      // the script returns.
      ScriptValue expected = read.expected;
      // Whole numbers and flags come back as Lua numbers and booleans.
      if (expected.isWhole()) expected = static_cast<double>(expected.whole());
      EXPECT_EQ(p.call("return " + read.call), expected);
    }
  }
  EXPECT_EQ(p.call("return getRenderedNoteStrumtime()"), ScriptValue(p.note(0).strumTime));
}

TEST(ScriptNoteFunctions, ParentsAndReceptorsFollowTheChainAndTheOwner) {
  NotePlay p;
  p.spawnAll();
  // The note made first of all is its own previous note.
  int first = 0;
  while (first < kNoteCount && p.note(first).prevNoteHandle()) ++first;
  // If every note had a previous one, the scan would end at kNoteCount, and note(first) below
  // would read past the list.
  ASSERT_LT(first, kNoteCount);
  // Found by owner and lane and not by fixed numbers, since the order of the list is the play's
  // own. The checks on head + 1 and head + 2 below do rely on the trail pieces following their
  // head directly.
  const int opponent = p.indexOf(false, 2, false);
  const int player = p.indexOf(true, 2, false);
  const int head = p.indexOf(false, 1, false);
  ASSERT_GE(opponent, 0);
  ASSERT_GE(player, 0);
  ASSERT_GE(head, 0);
  const auto value = [&](const std::string& fn, int index) {
    return p.call("return " + fn + "(" + std::to_string(index) + ")");
  };
  // With no note before it, the first note stands in as its own parent, so the parent getters
  // answer with its own values instead of failing.
  EXPECT_EQ(value("isParentSustain", first), value("isSustain", first));
  EXPECT_EQ(value("getRenderedNoteParentX", first), ScriptValue(p.note(first).x));
  EXPECT_EQ(value("getRenderedNoteParentY", first), ScriptValue(p.note(first).y));

  // The trail: the first piece's parent is the head, the second's a piece.
  EXPECT_EQ(value("isParentSustain", head + 1), ScriptValue(false));
  EXPECT_EQ(value("isParentSustain", head + 2), ScriptValue(true));
  EXPECT_EQ(value("getRenderedNoteParentX", head + 1), ScriptValue(p.note(head).x));

  // The x of the receptor the note heads for: its lane picks the member and its owner picks the
  // row, here strumLineNotes for the opponent and playerStrums for the player.
  EXPECT_EQ(value("getRenderedNoteCalcX", opponent),
            ScriptValue(PlayState::strumLineNotes->members[2]->x));
  EXPECT_EQ(value("getRenderedNoteCalcX", player),
            ScriptValue(PlayState::playerStrums->members[2]->x));
  // Guards the two checks above. If both receptors had the same x, a function that read the wrong
  // row would pass as well.
  EXPECT_NE(PlayState::strumLineNotes->members[2]->x, PlayState::playerStrums->members[2]->x);
}

TEST(ScriptNoteFunctions, TheListClosesUpWhenANoteLeaves) {
  NotePlay p;
  p.spawnAll();
  // Writes each note as its owner's letter and its time, such as "o1500" or "p1500", because two
  // notes share the time 1500. The loop runs to getRenderedNotes() - 1, as indices start at 0.
  const char* list = R"(
    local times = {}
    for i = 0, getRenderedNotes() - 1 do
      times[#times + 1] = (getRenderedNoteHit(i) and 'p' or 'o') .. getRenderedNoteStrumtime(i)
    end
    return times)";
  // The play sorts its notes on beats; 1500 ms lies between two beats.
  ASSERT_TRUE(p.host.stepToSongTime(1480));
  const ScriptValue before = p.call(list);
  // The opponent plays its note at 1500 ms; the player's waits until late.
  ASSERT_TRUE(p.h.stepUntil([&] { return p.play().notes->length() < kNoteCount; }, 10));
  // The list from before without the opponent's note, in the same order. Equality with the new
  // list shows that the later notes moved down one index and kept their order.
  ScriptValue::Array expected;
  for (const auto& entry : before.array())
    if (entry != ScriptValue("o1500")) expected.push_back(entry);
  EXPECT_EQ(p.call(list), ScriptValue(expected));
  // Shows that exactly one entry was left out. Without this, a listing that never held "o1500"
  // could go unnoticed.
  EXPECT_EQ(expected.size(), before.array().size() - 1);
}

TEST(ScriptNoteFunctions, SettersMarkTheNoteAndThePlayStopsPlacingIt) {
  NotePlay p;
  p.spawnAll();
  const int player = p.indexOf(true, 2, false);
  const int piece = p.indexOf(false, 1, true);
  // References stay with these two notes whatever their index, while the script calls go by index.
  // Both agree here as long as no note leaves the list.
  Note& faded = p.note(player);
  Note& moved = p.note(piece);
  // Taken before the first setter: y to show later that the note stood still, width to show that
  // scaling leaves it alone, and frameWidth to turn a scale back into pixels.
  const double fadedY = faded.y;
  const double width = faded.width;
  const double frameWidth = faded.frameWidth;
  const std::string at = std::to_string(player);

  p.call("setRenderedNoteAlpha(0.5, " + at + ") setRenderedNoteAngle(30, " + at + ")");
  EXPECT_TRUE(faded.modifiedByLua);
  EXPECT_DOUBLE_EQ(faded.getAlpha(), 0.5);
  EXPECT_DOUBLE_EQ(faded.angle, 30);
  // The first two arguments are a size in pixels, not factors. A height of 0 means "in
  // proportion", so scale.y follows scale.x. For a frame 100 wide, 50 would give 0.5 for both.
  p.call("setRenderedNoteScale(50, 0, " + at + ")");
  EXPECT_DOUBLE_EQ(faded.scale.x * frameWidth, 50);
  EXPECT_DOUBLE_EQ(faded.scale.y, faded.scale.x);
  // The getter answers the note's width field, which the new scale does not touch, so it still
  // gives the value from before.
  EXPECT_EQ(p.call("return getRenderedNoteWidth(" + at + ")"), ScriptValue(width));
  const double scaleX = faded.scale.x;
  // With both sizes 0 there is nothing to scale to, and the scale stays as it was.
  p.call("setRenderedNoteScale(0, 0, " + at + ")");
  EXPECT_EQ(faded.scale.x, scaleX);

  // Note positions keep their fraction, unlike the camera positions.
  p.call("setRenderedNotePos(10.5, 20.5, " + std::to_string(piece) + ")");
  EXPECT_TRUE(moved.modifiedByLua);
  EXPECT_EQ(moved.x, 10.5);
  EXPECT_EQ(moved.y, 20.5);

  p.h.step(10);
  // Marked notes stand still; a trail piece still gets its half width + 17.
  EXPECT_EQ(faded.y, fadedY);
  EXPECT_DOUBLE_EQ(faded.getAlpha(), 0.5);
  EXPECT_DOUBLE_EQ(faded.angle, 30);
  EXPECT_EQ(moved.y, 20.5);
  // The shift is added again on each of the 10 frames, because nothing resets x on a marked note.
  // With a width of 50 it would be 25 + 17 = 42 a frame, which makes 10.5 + 420 = 430.5.
  EXPECT_DOUBLE_EQ(moved.x, 10.5 + 10 * (moved.width / 2 + 17));
}

TEST(ScriptNoteFunctions, BadIndicesAndNumbersChangeNothing) {
  NotePlay p;
  p.spawnAll();
  const Note& first = p.note(0);
  const double alpha = first.getAlpha();
  // Two kinds of bad input behave differently. An index outside the list raises an error, tried
  // here with one past the end (5), -1 and 7. A number that is not finite is dropped without an
  // error, so those two calls need no pcall.
  const auto result = p.call(R"(
    local ok, e = pcall(setRenderedNotePos, 1, 2, getRenderedNotes())
    local ok2, e2 = pcall(setRenderedNoteAngle, 1, -1)
    local ok3, e3 = pcall(getRenderedNoteCalcX, 7)
    setRenderedNoteAlpha(0/0, 0)
    setRenderedNotePos(1/0, 5, 0)
    return {ok, e, ok2, e2, ok3, e3})");
  EXPECT_EQ(
      result,
      ScriptValue(Array{
          false, "error! you cannot set a rendered notes position when it doesnt exist! ID: 5",
          false, "error! setRenderedNoteAngle: no rendered note at index -1 (5 on screen)", false,
          "error! getRenderedNoteCalcX: no rendered note at index 7 (5 on screen)"}));
  // The dropped calls must not even mark the note, since the play stops placing a marked one.
  EXPECT_FALSE(first.modifiedByLua);
  EXPECT_EQ(first.getAlpha(), alpha);
}

}  // namespace
