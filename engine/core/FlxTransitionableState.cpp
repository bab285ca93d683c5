#include "core/FlxTransitionableState.h"

#include <cstdio>

std::shared_ptr<TransitionData> FlxTransitionableState::defaultTransIn;
std::shared_ptr<TransitionData> FlxTransitionableState::defaultTransOut;
bool FlxTransitionableState::skipNextTransIn = false;
bool FlxTransitionableState::skipNextTransOut = false;

FlxTransitionableState::FlxTransitionableState(std::shared_ptr<TransitionData> in,
                                               std::shared_ptr<TransitionData> out)
    : transIn(in ? std::move(in) : defaultTransIn),
      transOut(out ? std::move(out) : defaultTransOut) {}

std::string toString(const FlxRect& rect) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "(x: %.15g | y: %.15g | w: %.15g | h: %.15g)", rect.x, rect.y,
                rect.width, rect.height);
  return buf;
}
