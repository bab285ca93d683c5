/*
 * Holds the default transitions and skip flags shared by all states, and gives each new state its
 * own transitions or those defaults.
 */
#include "core/FlxTransitionableState.h"

#include "util/FloatText.h"

std::shared_ptr<TransitionData> FlxTransitionableState::defaultTransIn;
std::shared_ptr<TransitionData> FlxTransitionableState::defaultTransOut;
bool FlxTransitionableState::skipNextTransIn = false;
bool FlxTransitionableState::skipNextTransOut = false;

void FlxTransitionableState::resetStatics() {
  defaultTransIn = nullptr;
  defaultTransOut = nullptr;
  skipNextTransIn = false;
  skipNextTransOut = false;
}

// The defaults are read once, at construction, so replacing one later leaves existing states as
// they were. The pointer is shared, however, so editing the fields of a default object shows in
// each state that took it.
FlxTransitionableState::FlxTransitionableState(std::shared_ptr<TransitionData> in,
                                               std::shared_ptr<TransitionData> out)
    : transIn(in ? std::move(in) : defaultTransIn),
      transOut(out ? std::move(out) : defaultTransOut) {}

std::string toString(const FlxRect& rect) {
  using vexa::floatToText;
  return "(x: " + floatToText(rect.x) + " | y: " + floatToText(rect.y) +
         " | w: " + floatToText(rect.width) + " | h: " + floatToText(rect.height) + ")";
}
