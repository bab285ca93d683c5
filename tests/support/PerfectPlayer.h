#pragma once
// A scripted player for the play screen under the harness. Before each
// frame it presses the lane key of every player note whose time (plus a
// fixed error, positive = late) falls nearest to that frame's song
// position, holds it to the end of the note's sustain and lets go
// otherwise. The keys are player 1's first bound keyboard keys. On any
// other screen it lets go of everything and only steps, so it can play a
// whole week.
//
//   testing_support::PerfectPlayer player(h);        // (h, 100): every press 100 ms late
//   player.playUntil([&] { return player.playerNotesLeft() == 0; }, 20000);
//
// Header-only: it needs the game's classes, which the test support library
// does not link.
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "beat/Conductor.h"
#include "controls/Controls.h"
#include "controls/PlayerSettings.h"
#include "harness/Harness.h"
#include "play/PlayState.h"

namespace testing_support {

// Player 1's first bound keyboard key for a lane (-1 when there is none).
inline int laneKey(int lane) {
  static constexpr std::array<Control, 4> kLanes = {Control::LEFT, Control::DOWN, Control::UP,
                                                    Control::RIGHT};
  if (!PlayerSettings::player1) return -1;
  const auto keys = PlayerSettings::player1->controls->getInputsFor(
      kLanes[static_cast<std::size_t>(lane)], Device::Keys());
  return keys.empty() ? -1 : keys.front();
}

class PerfectPlayer {
 public:
  explicit PerfectPlayer(Harness& h, double errorMs = 0) : h_(h), error_(errorMs) {}
  PerfectPlayer(const PerfectPlayer&) = delete;
  PerfectPlayer& operator=(const PerfectPlayer&) = delete;

  // Presses and releases what the coming frame needs, then runs it.
  void step() {
    if (auto* play = dynamic_cast<PlayState*>(FlxG::state.get()))
      plan(*play);
    else
      releaseAll();
    h_.step();
  }

  // Steps until `done` holds (checked before each frame); false when
  // `maxFrames` ran out first.
  bool playUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      step();
    }
    return done();
  }

  // Player notes of the current play not yet hit or missed (0 off play).
  static int playerNotesLeft() {
    auto* play = dynamic_cast<PlayState*>(FlxG::state.get());
    if (!play) return 0;
    int left = 0;
    for (const auto& note : play->unspawnNotes)
      if (note->mustPress) ++left;
    for (const auto& note : play->notes->members)
      if (note && note->exists && note->alive && note->mustPress) ++left;
    return left;
  }

  int presses() const { return presses_; }

 private:
  double frameMs() const { return h_.options().frameSeconds * 1000; }

  void plan(PlayState& play) {
    if (play_.lock().get() != &play) {
      releaseAll();
      play_ = std::static_pointer_cast<PlayState>(play.shared_from_this());
      done_.clear();
    }
    if (!play.startedCountdown || !play.notes) return;
    const double next = Conductor::songPosition + frameMs();

    std::array<NotePtr, 4> due{};
    for (const auto& note : play.notes->members) {
      if (!note || !note->exists || !note->alive || !note->mustPress || note->isSustainNote ||
          note->wasGoodHit || note->noteData < 0 || note->noteData > 3)
        continue;
      if (done_.count({note->strumTime, note->noteData})) continue;
      if (next < note->strumTime + error_ - frameMs() / 2) continue;
      NotePtr& slot = due[static_cast<std::size_t>(note->noteData)];
      if (!slot || note->strumTime < slot->strumTime) slot = note;
    }

    for (int lane = 0; lane < 4; ++lane) {
      const auto i = static_cast<std::size_t>(lane);
      if (const NotePtr& note = due[i]) {
        // A key still down from a hold must come up for a frame first.
        if (down_[i]) {
          setKey(lane, false);
          continue;
        }
        setKey(lane, true);
        ++presses_;
        done_.insert({note->strumTime, note->noteData});
        holdUntil_[i] = note->strumTime + error_ + note->sustainLength;
      } else if (down_[i] && next > holdUntil_[i]) {
        setKey(lane, false);
      }
    }
  }

  void setKey(int lane, bool down) {
    const int key = laneKey(lane);
    if (key < 0) return;
    if (down)
      h_.press(key);
    else
      h_.release(key);
    down_[static_cast<std::size_t>(lane)] = down;
  }

  void releaseAll() {
    for (int lane = 0; lane < 4; ++lane)
      if (down_[static_cast<std::size_t>(lane)]) setKey(lane, false);
  }

  Harness& h_;
  double error_;
  std::weak_ptr<PlayState> play_;
  // Notes already pressed, by time and lane.
  std::set<std::pair<double, int>> done_;
  std::array<bool, 4> down_{};
  std::array<double, 4> holdUntil_{};
  int presses_ = 0;
};

}  // namespace testing_support
