#pragma once
// A clock that runs on frame time beside a lead track (a song's music) and a
// track that must stay with it (its vocals). The clock moves on by each
// frame's time; when the lead is more than the tolerance ahead of it or
// behind it, resync() brings the follower and the clock back to the lead.
class FlxSound;

namespace vexa {

class TrackSync {
 public:
  explicit constexpr TrackSync(double toleranceMs) : toleranceMs_(toleranceMs) {}

  // The clock (ms) after a frame of `elapsedSeconds`.
  static double advance(double clockMs, double elapsedSeconds);
  // True when `lead` is more than the tolerance ahead of or behind the clock.
  bool drifted(const FlxSound& lead, double clockMs) const;
  // Pauses the follower, plays the lead (a playing lead goes on, a paused
  // one resumes where it stopped), moves the follower to the lead's time
  // and resumes it. Returns that time: the clock's new value.
  static double resync(FlxSound& lead, FlxSound& follower);

  double tolerance() const { return toleranceMs_; }

 private:
  double toleranceMs_;
};

}  // namespace vexa
