// Key input and note matching: player 1's lane keys take held sustain
// pieces and match presses to the notes in reach (at most one per lane);
// unmatched presses cost misses without ghost tapping and count towards the
// mash rule with it. Botplay and replay playback hit notes by themselves.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "beat/Conductor.h"
#include "characters/Boyfriend.h"
#include "charts/Ratings.h"
#include "charts/Replay.h"
#include "display/FlxText.h"
#include "play/PlayState.h"
#include "script/ModchartState.h"
#include "shell/HelperFunctions.h"

namespace {

using LaneFlags = std::array<bool, 4>;

// Notes of one lane closer than this are one note stacked twice.
constexpr double kDuplicateWindow = 10;
// Blocked presses tolerated before each further one costs a miss.
constexpr int kMashLimit = 8;
constexpr std::uint32_t kScoreWhite = 0xFFFFFFFF;
constexpr std::uint32_t kScoreRed = 0xFFFF0000;
const std::array<const char*, 4> kLaneNames = {"left", "down", "up", "right"};

// Lanes outside 0-3 (from negative chart values) have no key.
bool laneFlag(const LaneFlags& flags, int lane) {
  return lane >= 0 && lane < 4 && flags[static_cast<std::size_t>(lane)];
}

bool anyLane(const LaneFlags& flags) {
  return std::find(flags.begin(), flags.end(), true) != flags.end();
}

bool hittable(const Note& note) {
  return note.canBeHit && note.mustPress && !note.tooLate && !note.wasGoodHit;
}

// The notes one press may hit: the earliest in each lane, by time; notes
// stacked on a candidate go to `duplicates`.
struct PressCandidates {
  std::vector<NotePtr> notes;
  std::vector<int> lanes;
  std::vector<NotePtr> duplicates;

  bool hasLane(int lane) const {
    return std::find(lanes.begin(), lanes.end(), lane) != lanes.end();
  }
};

PressCandidates collectCandidates(PlayState& play) {
  // By time: the beat handler keeps the group in screen order, which puts
  // later notes first, and of two stacked notes the earlier one is the note.
  std::vector<NotePtr> inReach;
  play.notes->forEachAlive([&](const NotePtr& note) {
    if (hittable(*note)) inReach.push_back(note);
  });
  std::stable_sort(inReach.begin(), inReach.end(),
                   [](const NotePtr& a, const NotePtr& b) { return a->strumTime < b->strumTime; });

  PressCandidates found;
  for (const NotePtr& note : inReach) {
    auto same = std::find_if(found.notes.begin(), found.notes.end(),
                             [&](const NotePtr& c) { return c->noteData == note->noteData; });
    if (same == found.notes.end()) {
      found.notes.push_back(note);
      found.lanes.push_back(note->noteData);
    } else if (std::abs((*same)->strumTime - note->strumTime) < kDuplicateWindow) {
      found.duplicates.push_back(note);
    } else if (note->strumTime < (*same)->strumTime) {
      *same = note;
    }
  }
  // Candidates less than 1 ms apart keep their order.
  std::stable_sort(found.notes.begin(), found.notes.end(), [](const NotePtr& a, const NotePtr& b) {
    return static_cast<int>(a->strumTime - b->strumTime) < 0;
  });
  return found;
}

// The group's walk is by index: a hit closes the gap, so the note that moves
// into its place waits for the next frame.
void takeHeldSustains(PlayState& play, const LaneFlags& held) {
  play.notes->forEachAlive([&](const NotePtr& note) {
    if (note->isSustainNote && note->canBeHit && note->mustPress && laneFlag(held, note->noteData))
      play.goodNoteHit(note);
  });
}

void resolvePresses(PlayState& play, const LaneFlags& pressed, bool botplay) {
  PlayState::boyfriend->holdTimer = 0;
  PressCandidates candidates = collectCandidates(play);
  for (const NotePtr& duplicate : candidates.duplicates) play.removeNote(duplicate, true);

  bool blocked = false;
  for (int lane = 0; lane < 4; ++lane)
    if (pressed[static_cast<std::size_t>(lane)] && !candidates.hasLane(lane)) blocked = true;
  const bool ghost = PlayState::saveFlag("ghost");

  if (play.perfectMode) {
    if (!candidates.notes.empty()) play.goodNoteHit(candidates.notes.front());
  } else if (!candidates.notes.empty() && !blocked) {
    for (const NotePtr& note : candidates.notes) {
      if (!laneFlag(pressed, note->noteData)) continue;
      if (play.mashViolations != 0) --play.mashViolations;
      play.scoreTxt->setColor(kScoreWhite);
      play.goodNoteHit(note);
    }
  } else if (!ghost) {
    for (int lane = 0; lane < 4; ++lane)
      if (pressed[static_cast<std::size_t>(lane)]) play.noteMiss(lane);
  }

  if (blocked && !candidates.notes.empty() && ghost && !botplay) {
    if (play.mashViolations > kMashLimit) {
      trace("mash violations ", play.mashViolations);
      play.scoreTxt->setColor(kScoreRed);
      play.noteMiss(0);
    } else {
      ++play.mashViolations;
    }
  }
}

// Whether the replay being played back lists the note's time.
bool replayListed(const Note& note, std::optional<std::vector<double>>& entries) {
  if (!PlayState::rep) return false;
  if (!entries) entries = PlayState::rep->replay.songNotes();
  const double time = HelperFunctions::truncateFloat(note.strumTime, 2);
  return std::find(entries->begin(), entries->end(), time) != entries->end();
}

// Botplay and replay playback: player notes are hit once they reach the
// strum line.
void hitReachedNotes(PlayState& play) {
  const bool downscroll = PlayState::saveFlag("downscroll");
  const double line = play.strumLine->y;
  std::optional<std::vector<double>> replayEntries;
  play.notes->forEachAlive([&](const NotePtr& note) {
    if (!note->mustPress || !(note->canBeHit || note->tooLate)) return;
    if (downscroll ? note->y <= line : note->y >= line) return;
    if (PlayState::loadRep && !replayListed(*note, replayEntries)) return;
    play.goodNoteHit(note);
    PlayState::boyfriend->holdTimer = 0;
  });
}

void returnToIdle(const LaneFlags& held) {
  Boyfriend& bf = *PlayState::boyfriend;
  if (bf.holdTimer <= Conductor::stepCrochet * 4 * 0.001 || anyLane(held)) return;
  const std::string anim = bf.animation.name();
  if (anim.starts_with("sing") && !anim.ends_with("miss")) bf.playAnim("idle");
}

void showReceptors(const LaneFlags& held, const LaneFlags& pressed) {
  PlayState::playerStrums->forEach([&](const std::shared_ptr<FlxSprite>& arrow) {
    if (laneFlag(pressed, arrow->ID) && arrow->animation.name() != "confirm")
      arrow->animation.play("pressed");
    if (!laneFlag(held, arrow->ID)) arrow->animation.play("static");
    PlayState::centerReceptorOffsets(*arrow);
  });
}

}  // namespace

void PlayState::keyShit() {
  const Controls& controls = getControls();
  LaneFlags held = {controls.getLEFT(), controls.getDOWN(), controls.getUP(), controls.getRIGHT()};
  LaneFlags pressed = {controls.getLEFT_P(), controls.getDOWN_P(), controls.getUP_P(),
                       controls.getRIGHT_P()};

  // Scripts hear real presses, under botplay and replay playback too.
  if (luaModchart)
    for (std::size_t lane = 0; lane < 4; ++lane)
      if (pressed[lane]) luaModchart->executeState("keyPressed", {std::string(kLaneNames[lane])});

  const bool botplay = saveFlag("botplay");
  if (botplay) held = pressed = LaneFlags{};

  if (anyLane(held) && generatedMusic) takeHeldSustains(*this, held);
  if (anyLane(pressed) && generatedMusic) resolvePresses(*this, pressed, botplay);
  if (botplay) hitReachedNotes(*this);
  returnToIdle(held);
  showReceptors(held, pressed);
}

int PlayState::getKeyPresses(const NotePtr&) {
  int count = 0;
  notes->forEachAlive([&](const NotePtr& note) {
    if (note->canBeHit && note->mustPress && !note->tooLate) ++count;
  });
  return count == 1 ? 2 : count;
}

void PlayState::noteCheck(const std::array<bool, 4>& controlArray, const NotePtr& note) {
  note->rating = Ratings::CalculateRating(std::abs(note->strumTime - Conductor::songPosition));
  if (laneFlag(controlArray, note->noteData)) goodNoteHit(note, mashing > getKeyPresses(note));
}
