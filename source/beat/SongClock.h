#pragma once
// What time it is in the song. The clock is Conductor::songPosition (ms).
// It stands at -5000 until the count-in, which sets it five beats before the
// song and runs it on frame time up to 0, where the song starts. From then
// on, while the music plays, it is where the music is heard (the engine's
// smoothed position, which never runs backwards) plus Conductor::offset, read
// every frame, so that judgements do not depend on the frame rate. Without
// playing music it runs on frame time. On each step the music, the vocals
// and the clock are brought back together whenever the music is more than
// 20 ms from the clock (a stalled or restarted track) or the playing vocals
// more than 20 ms from the music. Pausing stops both tracks; resuming lines
// them up with the music again. Once the music has played to its end nothing
// is brought back to it: that would start the finished song again from its
// top. `songTime` is a smoothed copy of the clock kept from the engine's
// tick counter.
#include "sound/TrackSync.h"

class FlxSound;

class SongClock {
 public:
  static constexpr double kResyncTolerance = 20;
  static constexpr double kHeldPosition = -5000;
  static constexpr int kCountInBeats = 5;

  // Set-up: the clock stands still before the count-in.
  void hold();
  // The count-in begins five beats before the song.
  void startCountIn();
  // One frame of the count-in; true once the clock has reached the song's start.
  bool countIn(double elapsed);
  // The song starts: the smoothing counts on from the tick counter's `ticks`.
  void startSong(int ticks);
  // One frame of the running song; while paused the smoothing stands still.
  // The clock follows `music` while it plays, else frame time.
  void run(double elapsed, bool paused, int ticks, const FlxSound* music = nullptr);

  // The music has played to its end (until the next startSong).
  void musicCompleted() { musicCompleted_ = true; }
  bool hasMusicCompleted() const { return musicCompleted_; }

  // The step check: true when the music is more than the tolerance from the
  // clock, or the vocals play more than the tolerance from the music; never
  // once the music has completed.
  bool drifted(const FlxSound& music, const FlxSound* vocals = nullptr) const;
  // The vocals and the clock go to the music's time; the music plays on
  // (or resumes) and the vocals play from there. After the music has
  // completed it changes nothing.
  void resync(FlxSound& music, FlxSound& vocals);
  // Both tracks stop where they are; without music nothing stops.
  void pause(FlxSound* music, FlxSound& vocals);

  double songTime = 0;
  int previousFrameTime = 0;

 private:
  vexa::TrackSync sync_{kResyncTolerance};
  bool musicCompleted_ = false;
};
