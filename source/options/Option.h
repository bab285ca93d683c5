#pragma once
// One line of an options category: its menu text, its help text, whether
// LEFT and RIGHT step a value on it, and the operations the options screen
// calls. An entry keeps no state of its own: every operation reads the save
// slot afresh.
//
// An entry is built in two steps, through create<T>(): first the base
// fields and the menu text from the entry's own updateDisplay (which may
// read only the save slot, since the entry's arguments are not stored yet),
// then the entry's construct() with its arguments. A C++ constructor cannot
// reach an override, hence the split.
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Option {
 public:
  virtual ~Option() = default;

  template <typename T, typename... Args>
  static std::shared_ptr<T> create(Args&&... args) {
    auto entry = std::make_shared<T>();
    entry->display = entry->updateDisplay();
    entry->construct(std::forward<Args>(args)...);
    return entry;
  }

  std::string description;
  std::string display;
  bool acceptValues = false;

  const std::string& getDisplay() const { return display; }
  bool getAccept() const { return acceptValues; }
  const std::string& getDescription() const { return description; }

  // The value line of an entry that takes values.
  virtual std::string getValue() { return ""; }
  // ACCEPT on the entry; true when its menu line is to be rebuilt.
  virtual bool press() { return false; }
  // The menu text for the setting as it now stands.
  virtual std::string updateDisplay() { return ""; }
  // LEFT and RIGHT on an entry that takes values; false at a bound.
  virtual bool left() { return false; }
  virtual bool right() { return false; }

  // The second construction step of most entries: the help text.
  void construct(std::string help) { description = std::move(help); }
  // That of an entry built with no arguments.
  void construct() {}
};

using OptionPtr = std::shared_ptr<Option>;
using OptionList = std::vector<OptionPtr>;
