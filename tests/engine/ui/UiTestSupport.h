#pragma once
// A UI screen that records the widget events it is given, and pointer
// helpers for the widget tests (window pixels are game pixels here).
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/FlxUIState.h"
#include "harness/Harness.h"

struct RecordedEvent {
  std::string name;
  FlxBasic* sender = nullptr;
  std::any data;
};

class RecordingState : public FlxUIState {
 public:
  std::vector<RecordedEvent> events;
  // Extra lines that tests add from widget callbacks, in the same order.
  std::vector<std::string> log;

  void getEvent(const std::string& name, FlxBasic* sender, const std::any& data,
                const std::vector<std::any>&) override {
    events.push_back({name, sender, data});
    log.push_back("event " + name);
  }

  std::vector<std::string> eventNames() const {
    std::vector<std::string> names;
    for (const auto& e : events) names.push_back(e.name);
    return names;
  }
};

// Press at (x, y), one step, release, one step: the release is read in the
// step after it lands, which is when a widget sees the click.
inline void clickAndSettle(Harness& h, double x, double y) {
  h.click(x, y);
  h.step();
}

// Presses and releases the key with one step each, as typing a key does.
inline void typeKey(Harness& h, int keyCode) {
  h.press(keyCode);
  h.step();
  h.release(keyCode);
  h.step();
}
