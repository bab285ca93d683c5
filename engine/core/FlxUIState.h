#pragma once
// A state that receives the events of the widget set.
#include <any>
#include <string>
#include <vector>

#include "core/FlxSubState.h"
#include "core/FlxTransitionableState.h"

class FlxUIState : public FlxTransitionableState {
 public:
  using FlxTransitionableState::FlxTransitionableState;
  // A widget event: its name, the widget, its data and parameters.
  virtual void getEvent(const std::string& /*name*/, FlxBasic* /*sender*/, const std::any& /*data*/,
                        const std::vector<std::any>& /*params*/) {}
};

class FlxUISubState : public FlxSubState {
 public:
  using FlxSubState::FlxSubState;
  virtual void getEvent(const std::string& /*name*/, FlxBasic* /*sender*/, const std::any& /*data*/,
                        const std::vector<std::any>& /*params*/) {}
};
