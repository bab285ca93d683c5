#pragma once
// FlxG::tweens: steps the active tweens in list order, then finishes the
// ones that reached their end. A screen switch clears it (no callbacks).
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class FlxBasic;
class FlxTween;

class FlxTweenManager {
 public:
  // Adds the tween (once) and optionally starts it.
  std::shared_ptr<FlxTween> add(std::shared_ptr<FlxTween> tween, bool start = false);
  // Takes the tween out; it becomes inactive.
  void remove(FlxTween* tween);
  void update(double elapsed);
  // Drops every tween without calling anything.
  void clear();

  void cancelTweensOf(const FlxBasic* object, const std::vector<std::string>& fields = {});
  void completeTweensOf(const FlxBasic* object, const std::vector<std::string>& fields = {});
  // Runs every non-looping tween to its end.
  void completeAll();
  void forEach(const std::function<void(FlxTween&)>& fn);
  // Tweens held (active or not).
  size_t size() const;

 private:
  void compact();
  void complete(const std::vector<std::shared_ptr<FlxTween>>& tweens);

  std::vector<std::shared_ptr<FlxTween>> tweens_;
  int updating_ = 0;
};
