/*
 * Each fly() restarts the streak at the left and starts a one-shot timer that calls fly() again;
 * in that half second it covers 6500 pixels, from -1000 to about 5500.
 */
#include "stages/Zoom.h"

#include <algorithm>

#include "core/FlxG.h"

Zoom::Zoom(double x_, double y_) : FlxSprite(x_, y_) {
  makeGraphic(200, 5, 0xFFFFFFFF);
}

void Zoom::fly() {
  y = FlxG::random.int_(-1000, 1000);
  x = -1000;
  velocity.x = 13000;

  // Drops spent timers, so the list does not grow with every relaunch.
  std::erase_if(relaunches_, [](const FlxTimerPtr& t) { return t->finished; });
  auto timer = FlxTimer::create();
  // Owned by the streak: once it is destroyed the timer goes without calling back.
  std::weak_ptr<FlxBasic> self = weak_from_this();
  if (auto me = self.lock()) timer->setOwner(me);
  timer->start(
      0.5,
      [self](FlxTimer&) {
        if (auto streak = std::static_pointer_cast<Zoom>(self.lock())) streak->fly();
      },
      1);
  relaunches_.push_back(std::move(timer));
}

void Zoom::destroy() {
  for (const auto& t : relaunches_) t->cancel();
  relaunches_.clear();
  FlxSprite::destroy();
}
