#pragma once
// FlxG::gamepads: the connected controllers, polled every input step. Real
// pads come from SDL's game controller API (the event pump reports them
// added and removed); tests connect virtual ones.
#include <functional>
#include <memory>
#include <vector>

#include "input/FlxGamepad.h"
#include "input/FlxInputDeviceManager.h"
#include "util/FlxSignal.h"

class FlxGamepadManager : public FlxInputManager {
 public:
  ~FlxGamepadManager() override;

  // When set, every pad uses this dead zone.
  double globalDeadZone = 0;
  // The first pad connected (still connected), and the last one that had
  // input (or was connected last).
  FlxGamepad* firstActive = nullptr;
  FlxGamepad* lastActive = nullptr;
  FlxSignal deviceConnected;
  FlxSignal deviceDisconnected;

  int numActiveGamepads() const;
  // The pad in slot `id`, or none.
  FlxGamepad* getByID(int id) const;
  // The first pad with any input, or none.
  FlxGamepad* getFirstActiveGamepad() const;
  int getFirstActiveGamepadID() const;
  std::vector<FlxGamepad*> getActiveGamepads() const;

  bool anyPressed(int inputId) const;
  bool anyJustPressed(int inputId) const;
  bool anyJustReleased(int inputId) const;
  bool anyInput() const;

  // SDL events (device index when added, instance id when removed).
  void onControllerAdded(int deviceIndex);
  void onControllerRemoved(int instanceId);
  // SDL's button and axis events (SDL's numbers and range), between polls.
  void onControllerButton(int instanceId, int sdlButton, bool down);
  void onControllerAxis(int instanceId, int sdlAxis, int sdlValue);
  // A pad driven by the caller through setButton/setAxis.
  FlxGamepad* connectVirtual(const std::string& name = "virtual gamepad");
  void disconnect(FlxGamepad* pad);
  void disconnectAll();
  // No pads, no listeners, the default dead zone.
  void resetToDefaults();

  void update() override;
  void reset() override;
  void onFocusLost() override { reset(); }

 private:
  FlxGamepad* attach(std::unique_ptr<FlxGamepad> pad);
  FlxGamepad* byInstance(int instanceId) const;
  std::vector<std::unique_ptr<FlxGamepad>> slots_;
};
