#pragma once
// An entry that switches one Bool of the save slot (absent or null reads as
// false): ACCEPT stores the negation, does the entry's extra work, and
// rebuilds the menu text, which is one of two fixed texts.
#include <string>

#include "options/Option.h"

class SwitchOption : public Option {
 public:
  SwitchOption(std::string key, std::string onText, std::string offText);

  bool press() override;
  std::string updateDisplay() override;

 protected:
  // The state the entry shows and switches.
  virtual bool isOn() const;
  virtual void setOn(bool on);
  // Work done right after the switch, before the text is rebuilt.
  virtual void switched(bool /*on*/) {}

  const std::string& key() const { return key_; }

 private:
  std::string key_;
  std::string onText_;
  std::string offText_;
};
