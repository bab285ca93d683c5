#pragma once
// A named list of option entries. The category shares the list it was given
// rather than copying it: what its maker later does to that list shows
// here, and getOptions hands out the same live list.
#include <memory>
#include <string>

#include "options/Option.h"

class OptionCategory {
 public:
  OptionCategory(std::string name, std::shared_ptr<OptionList> options);

  const std::string& getName() const { return _name; }
  const std::shared_ptr<OptionList>& getOptions() const { return _options; }
  void addOption(OptionPtr option);
  // Removes the first occurrence only; an entry that is not there changes nothing.
  void removeOption(const OptionPtr& option);

 private:
  std::shared_ptr<OptionList> _options = std::make_shared<OptionList>();
  std::string _name = "New Category";
};
