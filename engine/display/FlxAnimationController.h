#pragma once
// A sprite's animations: built from frame indices, from atlas frame-name
// prefixes or from prefix + number + postfix names, played by name. An
// unknown name changes nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/FlxAnimation.h"
#include "display/FlxAnimationSet.h"

class FlxSprite;

class FlxAnimationController {
 public:
  explicit FlxAnimationController(FlxSprite& sprite);
  FlxAnimationController(const FlxAnimationController&) = delete;
  FlxAnimationController& operator=(const FlxAnimationController&) = delete;

  // The animation playing (or last played); null before the first play.
  std::shared_ptr<FlxAnimation> curAnim;
  // (animation name, frame number in the animation, frame index) on every
  // frame change.
  std::function<void(const std::string&, int, int)> callback;
  // (animation name) when a non-looping animation ends.
  std::function<void(const std::string&)> finishCallback;

  // Indices at or past the sprite's frame count are dropped; nothing is
  // added when none remain. The same name replaces the old animation.
  void add(const std::string& name, const std::vector<int>& frames, double frameRate = 30,
           bool looped = true, bool flipX = false, bool flipY = false);
  // All frames whose names start with `prefix`, ordered by their number.
  void addByPrefix(const std::string& name, const std::string& prefix, double frameRate = 30,
                   bool looped = true, bool flipX = false, bool flipY = false);
  // For each index in order: the frame named prefix + number + postfix
  // (zero padding ignored); missing indices are skipped.
  void addByIndices(const std::string& name, const std::string& prefix,
                    const std::vector<int>& indices, const std::string& postfix,
                    double frameRate = 30, bool looped = true, bool flipX = false,
                    bool flipY = false);
  void addByStringIndices(const std::string& name, const std::string& prefix,
                          const std::vector<std::string>& indices, const std::string& postfix,
                          double frameRate = 30, bool looped = true, bool flipX = false,
                          bool flipY = false);
  void addByNames(const std::string& name, const std::vector<std::string>& frameNames,
                  double frameRate = 30, bool looped = true, bool flipX = false,
                  bool flipY = false);

  // Adds the animations `build` adds to this (empty) controller, building
  // them once per frame collection and `key`: every later sprite on the
  // same frames asking for the same key shares that set and copies only the
  // animation it plays. `build` only adds animations; with animations
  // already present it simply runs.
  void addShared(const std::string& key, const std::function<void(FlxAnimationController&)>& build);

  // An empty name stops and clears the current animation; an unknown one
  // logs and changes nothing.
  void play(const std::string& name, bool force = false, bool reversed = false, int frame = 0);
  void pause();
  void resume();
  void stop();
  void reset();
  void finish();
  void reverse();

  std::shared_ptr<FlxAnimation> getByName(const std::string& name) const;
  bool exists(const std::string& name) const;
  void remove(const std::string& name);
  std::vector<std::string> getNameList() const;
  // Drops every animation (the frames were replaced).
  void destroyAnimations();

  void update(double elapsed);

  std::string name() const { return curAnim ? curAnim->name : std::string(); }
  // True when there is no current animation.
  bool finished() const { return !curAnim || curAnim->finished; }
  bool paused() const { return curAnim && curAnim->paused; }
  int numFrames() const;

  int getFrameIndex() const { return frameIndex_; }
  // Shows frame `index` (modulo the frame count) and fires `callback`.
  void setFrameIndex(int index);
  std::string getFrameName() const;
  // Stops and clears the current animation, then shows the named frame.
  void setFrameName(const std::string& frameName);
  void randomFrame();

  // Used by the animations.
  void fireFinishCallback(const std::string& name);
  int randomInt(int min, int max) const;

  // Haxe Std.parseInt over a frame-name middle: optional sign, leading
  // digits, "0x" for hex; empty when there are no digits.
  static std::optional<long long> parseFrameNumber(const std::string& text);

 private:
  int findByIndex(const std::string& prefix, int index, const std::string& postfix) const;
  void store(std::shared_ptr<FlxAnimation> anim);
  // This sprite's own animation of that name, copied from the shared set on
  // first use; null when there is none.
  std::shared_ptr<FlxAnimation> find(const std::string& name) const;
  // Forgets the sprite's copy of a shared animation it no longer plays when
  // the copy is as the shared one is.
  void dropIfAsShared(std::shared_ptr<FlxAnimation> anim);
  // Copies every shared animation into the sprite's own, before a change.
  void unshare();

  FlxSprite& sprite_;
  // The sprite's own animations, in name order; they hide shared ones of
  // the same name.
  // (Copying a shared one in changes nothing the caller can see.)
  mutable std::vector<std::shared_ptr<FlxAnimation>> animations_;
  FlxAnimationSetPtr shared_;
  int frameIndex_ = -1;
};
