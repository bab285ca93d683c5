#pragma once
// An entry whose value LEFT and RIGHT step. Its menu text is a fixed label
// and ACCEPT changes nothing on it; the value reaches the player through
// getValue, which the options screen shows on its bottom line.
#include <string>
#include <utility>

#include "options/Option.h"

class ValuedOption : public Option {
 public:
  // `pressResult`: whether ACCEPT asks for the (unchanged) line to be rebuilt.
  ValuedOption(std::string label, bool pressResult)
      : label_(std::move(label)), pressResult_(pressResult) {}

  void construct(std::string help) {
    Option::construct(std::move(help));
    acceptValues = true;
  }

  bool press() override { return pressResult_; }
  std::string updateDisplay() override { return label_; }

 private:
  std::string label_;
  bool pressResult_;
};
