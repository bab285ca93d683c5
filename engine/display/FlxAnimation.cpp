/*
 * Steps a position through a list of frame indices as time passes and hands the index found there
 * to the parent controller. play sets direction, start position and a zeroed timer; update then
 * spends elapsed seconds in steps of delay_. Both go through setCurFrame, which reaches the sprite
 * just while the controller's curAnim is this object, so curAnim must be set before play.
 */
#include "display/FlxAnimation.h"

#include <algorithm>

#include "display/FlxAnimationController.h"

FlxAnimation::FlxAnimation(FlxAnimationController* parent, std::string n, std::vector<int> f,
                           double fps, bool loop, bool fx, bool fy)
    : name(std::move(n)),
      frames(std::move(f)),
      looped(loop),
      flipX(fx),
      flipY(fy),
      parent_(parent) {
  setFrameRate(fps);
}

FlxAnimation::FlxAnimation(const FlxAnimation& other, FlxAnimationController* parent)
    : FlxAnimation(other) {
  parent_ = parent;
}

bool FlxAnimation::sameAs(const FlxAnimation& o) const {
  return name == o.name && frames == o.frames && looped == o.looped && flipX == o.flipX &&
         flipY == o.flipY && reversed == o.reversed && finished == o.finished &&
         paused == o.paused && frameRate_ == o.frameRate_ && delay_ == o.delay_ &&
         timer_ == o.timer_ && curFrame_ == o.curFrame_;
}

void FlxAnimation::setFrameRate(double fps) {
  frameRate_ = fps;
  delay_ = fps > 0 ? 1.0 / fps : 0;
}

void FlxAnimation::setCurFrame(int frame) {
  int last = numFrames() - 1;
  curFrame_ = std::clamp(frame, 0, std::max(0, last));
  if (parent_ && parent_->curAnim.get() == this && !frames.empty())
    parent_->setFrameIndex(frames[curFrame_]);
}

void FlxAnimation::play(bool force, bool rev, int frame) {
  // An unfinished run in the same direction is just resumed: timer and position stay, and the
  // frame argument is ignored.
  if (!force && !finished && reversed == rev) {
    paused = false;
    return;
  }
  reversed = rev;
  paused = false;
  timer_ = 0;
  finished = delay_ == 0;
  int last = numFrames() - 1;
  if (frame < 0) {
    frame = last > 0 ? parent_->randomInt(0, last) : 0;
  } else {
    frame = std::min(frame, last);
    // In reverse, frame counts from the end: with 4 frames, frame 1 starts at 3 - 1 = 2.
    if (reversed) frame = last - frame;
  }
  setCurFrame(frame);
  if (finished && parent_) parent_->fireFinishCallback(name);
}

void FlxAnimation::stop() {
  finished = true;
  paused = true;
}

void FlxAnimation::reset() {
  stop();
  setCurFrame(reversed ? numFrames() - 1 : 0);
}

void FlxAnimation::finish() {
  stop();
  setCurFrame(reversed ? 0 : numFrames() - 1);
  if (parent_) parent_->fireFinishCallback(name);
}

void FlxAnimation::update(double elapsed) {
  if (delay_ == 0 || finished || paused || frames.empty()) return;
  timer_ += elapsed;
  int last = numFrames() - 1;
  // A long tick can take several steps and the remainder is kept: at 10 fps, 0.25 s advances twice
  // and leaves 0.05 s. finished is tested again because a callback may stop the run.
  while (timer_ > delay_ && !finished) {
    timer_ -= delay_;
    int next = reversed ? curFrame_ - 1 : curFrame_ + 1;
    if (next < 0 || next > last) {
      if (looped) {
        setCurFrame(reversed ? last : 0);
      } else {
        // Ends on its last shown frame, one delay after it appeared.
        finished = true;
        if (parent_) parent_->fireFinishCallback(name);
      }
    } else {
      setCurFrame(next);
    }
  }
}
