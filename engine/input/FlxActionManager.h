#pragma once
// Action sets and the manager that checks them every input step (after the
// devices, once added with FlxG::inputs.add).
#include <memory>
#include <string>
#include <vector>

#include "input/FlxAction.h"
#include "input/FlxInputDeviceManager.h"

class FlxActionSet {
 public:
  explicit FlxActionSet(std::string name = "",
                        std::vector<FlxActionDigitalPtr> digitalActions = {});
  virtual ~FlxActionSet() = default;

  std::string name;
  std::vector<FlxActionDigitalPtr> digitalActions;
  bool active = true;

  // Refuses an action already in the set.
  bool add(const FlxActionDigitalPtr& action);
  void remove(const FlxActionDigitalPtr& action);
  // Checks every action (feeding their polled inputs).
  virtual void update();
};
using FlxActionSetPtr = std::shared_ptr<FlxActionSet>;

class FlxActionManager : public FlxInputManager {
 public:
  std::vector<FlxActionSetPtr> sets;

  int addActionSet(const FlxActionSetPtr& set);
  void removeSet(const FlxActionSetPtr& set);
  FlxActionSetPtr getSet(const std::string& name) const;

  void update() override;
  void reset() override {}
};
