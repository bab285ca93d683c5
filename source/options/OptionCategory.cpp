/*
 * Keeps a name and a shared option list, replacing a null list with an empty one so that adding
 * and removing need no check.
 */
#include "options/OptionCategory.h"

#include <algorithm>

OptionCategory::OptionCategory(std::string name, std::shared_ptr<OptionList> options) {
  _name = std::move(name);
  _options = options ? std::move(options) : std::make_shared<OptionList>();
}

void OptionCategory::addOption(OptionPtr option) {
  _options->push_back(std::move(option));
}

void OptionCategory::removeOption(const OptionPtr& option) {
  auto found = std::find(_options->begin(), _options->end(), option);
  if (found != _options->end()) _options->erase(found);
}
