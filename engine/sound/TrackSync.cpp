/*
 * Compares a frame-time clock in milliseconds with a lead track and realigns a follower; the
 * caller keeps the clock and stores the values returned here.
 */
#include "sound/TrackSync.h"

#include "sound/FlxSound.h"

namespace vexa {

double TrackSync::advance(double clockMs, double elapsedSeconds) {
  return clockMs + elapsedSeconds * 1000;
}

bool TrackSync::drifted(const FlxSound& lead, double clockMs) const {
  const double time = lead.getTime();
  // A difference of exactly the tolerance is no drift: with 20 and a clock of 1000, 1020 passes
  // and 1021 doesn't.
  return time > clockMs + toleranceMs_ || time < clockMs - toleranceMs_;
}

double TrackSync::resync(FlxSound& lead, FlxSound& follower) {
  follower.pause();
  lead.play();
  // Read once after play(), so the follower and the returned clock get the same value.
  const double time = lead.getTime();
  follower.setTime(time);
  follower.play();
  return time;
}

}  // namespace vexa
