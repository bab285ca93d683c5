#pragma once
// One named animation: a list of frame indices shown at a fixed rate,
// looping or not, possibly mirrored.
#include <string>
#include <vector>

class FlxAnimationController;

class FlxAnimation {
 public:
  FlxAnimation(FlxAnimationController* parent, std::string name, std::vector<int> frames,
               double frameRate = 30, bool looped = true, bool flipX = false, bool flipY = false);
  // A copy of `other`, definition and state, played by `parent`.
  FlxAnimation(const FlxAnimation& other, FlxAnimationController* parent);

  std::string name;
  // Indices into the sprite's frames; may be swapped for another list.
  std::vector<int> frames;
  bool looped;
  bool flipX;
  bool flipY;
  bool reversed = false;
  // True until the first play, and once a non-looping run ended.
  bool finished = true;
  bool paused = true;

  double getFrameRate() const { return frameRate_; }
  void setFrameRate(double fps);
  // Seconds per frame (0 for a frame rate of 0 or less: the animation holds).
  double delay() const { return delay_; }
  int numFrames() const { return static_cast<int>(frames.size()); }

  int getCurFrame() const { return curFrame_; }
  // Clamped to the frame list; shows that frame while the animation is current.
  void setCurFrame(int frame);

  // Same definition and same playing state (whoever plays them).
  bool sameAs(const FlxAnimation& other) const;

  void play(bool force = false, bool reversed = false, int frame = 0);
  void restart() { play(true, reversed); }
  void stop();
  void pause() { paused = true; }
  void resume() { paused = false; }
  void reset();
  void finish();
  void update(double elapsed);

 private:
  friend class FlxAnimationController;
  FlxAnimationController* parent_;
  double frameRate_ = 30;
  double delay_ = 0;
  double timer_ = 0;
  int curFrame_ = 0;
};
