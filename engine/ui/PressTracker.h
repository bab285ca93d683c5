#pragma once
// Press and release over one area, the way a button reads the left mouse
// button: a press that starts over the area and a release over it make a
// click; leaving the area while held and coming back still counts. Fed once
// per step with whether the pointer is over the area.
#include "core/FlxG.h"

class PressTracker {
 public:
  enum class Status { NORMAL, HIGHLIGHT, PRESSED };

  struct Change {
    bool down = false;   // pressed over the area this step
    bool click = false;  // released over it after such a press
    bool over = false;   // the pointer came over the area
    bool out = false;    // the pointer left it (or the press ended)
  };

  Change update(bool over) {
    Change c;
    const FlxMouse& mouse = FlxG::mouse;
    if (over && mouse.justPressed()) {
      held_ = true;
      c.down = true;
    }
    if (held_ && mouse.justReleased()) {
      held_ = false;
      c.click = over;
    } else if (held_ && !mouse.pressed()) {
      held_ = false;  // the release was missed (a switch reset the mouse)
    }
    Status next = !over ? Status::NORMAL : (held_ ? Status::PRESSED : Status::HIGHLIGHT);
    c.over = next != Status::NORMAL && status_ == Status::NORMAL;
    c.out = next == Status::NORMAL && status_ != Status::NORMAL;
    status_ = next;
    return c;
  }

  // Forgets a press in progress (the widget was hidden or lost the mouse).
  void reset() {
    held_ = false;
    status_ = Status::NORMAL;
  }

  Status status() const { return status_; }
  bool held() const { return held_; }

 private:
  Status status_ = Status::NORMAL;
  bool held_ = false;
};
