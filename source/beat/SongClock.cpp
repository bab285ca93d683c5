/*
 * Moves Conductor::songPosition through the phases of a song: hold, startCountIn, countIn until it
 * returns true, startSong, then run on each frame. Clock time is track time plus
 * Conductor::offset, so drifted takes the offset off and resync puts it back on.
 */
#include "beat/SongClock.h"

#include "beat/Conductor.h"
#include "sound/FlxSound.h"

void SongClock::hold() {
  Conductor::songPosition = kHeldPosition;
}

void SongClock::startCountIn() {
  // At a crochet of 500 ms the count-in starts at -2500.
  Conductor::songPosition = -Conductor::crochet * kCountInBeats;
}

bool SongClock::countIn(double elapsed) {
  Conductor::songPosition = vexa::TrackSync::advance(Conductor::songPosition, elapsed);
  return Conductor::songPosition >= 0;
}

void SongClock::startSong(int ticks) {
  previousFrameTime = ticks;
  musicCompleted_ = false;
}

void SongClock::run(double elapsed, bool paused, int ticks, const FlxSound* music) {
  if (music && music->getPlaying() && !paused)
    Conductor::songPosition = music->getTime() + Conductor::offset;
  else
    Conductor::songPosition = vexa::TrackSync::advance(Conductor::songPosition, elapsed);
  if (paused) return;
  songTime += ticks - previousFrameTime;
  previousFrameTime = ticks;
  if (Conductor::lastSongPos != Conductor::songPosition) {
    // The average evens out jumps: a tick time of 1016 and a clock of 1020 give 1018.
    songTime = (songTime + Conductor::songPosition) / 2;
    Conductor::lastSongPos = Conductor::songPosition;
  }
}

bool SongClock::drifted(const FlxSound& music, const FlxSound* vocals) const {
  if (musicCompleted_) return false;
  // With offset 30 and the clock at 5030 the music belongs at 5000; at 4975 it is 25 ms away and
  // has drifted.
  if (sync_.drifted(music, Conductor::songPosition - Conductor::offset)) return true;
  return vocals && vocals->getPlaying() && music.getPlaying() &&
         sync_.drifted(*vocals, music.getTime());
}

void SongClock::resync(FlxSound& music, FlxSound& vocals) {
  if (musicCompleted_) return;
  Conductor::songPosition = vexa::TrackSync::resync(music, vocals) + Conductor::offset;
}

void SongClock::pause(FlxSound* music, FlxSound& vocals) {
  if (!music) return;
  music->pause();
  vocals.pause();
}
