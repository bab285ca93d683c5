#pragma once
// A state that may carry an in and an out transition. Both are empty unless
// a screen or the static defaults give one; with none the state acts as a
// plain FlxState. Transitions are kept as data for the screens that read
// them; the state does not play them.
#include <memory>
#include <string>

#include "core/FlxState.h"
#include "util/FlxPoint.h"

struct TransitionData {
  // The area the transition covers, in game pixels.
  FlxRect region;
  double duration = 1.0;
  unsigned int color = 0xFF000000;
};

// "(x: 0 | y: 0 | w: 1280 | h: 720)", the framework's text for a rectangle.
std::string toString(const FlxRect& rect);

class FlxTransitionableState : public FlxState {
 public:
  explicit FlxTransitionableState(std::shared_ptr<TransitionData> transIn = nullptr,
                                  std::shared_ptr<TransitionData> transOut = nullptr);

  // Used by new states that were given no transition of their own.
  static std::shared_ptr<TransitionData> defaultTransIn;
  static std::shared_ptr<TransitionData> defaultTransOut;
  // Skip the next state's in or out transition once.
  static bool skipNextTransIn;
  static bool skipNextTransOut;
  static void resetStatics();

  std::shared_ptr<TransitionData> transIn;
  std::shared_ptr<TransitionData> transOut;
};
