#pragma once
// Opens the key-binding overlay over the options screen. Built with the
// controls it rebinds and no help text.
#include <memory>
#include <string>

#include "options/Option.h"

class Controls;

class DFJKOption : public Option {
 public:
  void construct(std::shared_ptr<Controls> controls);

  std::shared_ptr<Controls> controls;

  bool press() override;
  std::string updateDisplay() override;
};
