#pragma once
// An entry that leaves the options for another screen: ACCEPT logs
// "switch" and asks for a new Screen. Its menu text is a fixed label, and
// the line is not rebuilt before the switch.
#include <memory>
#include <string>
#include <utility>

#include "base/Log.h"
#include "core/FlxG.h"
#include "options/Option.h"

template <typename Screen>
class LeaveForScreenOption : public Option {
 public:
  explicit LeaveForScreenOption(std::string label) : label_(std::move(label)) {}

  bool press() override {
    trace("switch");
    FlxG::switchState(std::make_shared<Screen>());
    return false;
  }
  std::string updateDisplay() override { return label_; }

 private:
  std::string label_;
};
