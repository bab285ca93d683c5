#pragma once
// What the application loop needs of a window: events in, frames out.
// The SDL/OpenGL window and the headless stand-in both implement it.
#include <memory>
#include <string>

#include "app/WindowAttributes.h"

class Stage;

// The display a window is on: its place on the desktop and the size of its
// current mode, in screen pixels.
struct DisplayArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class WindowBackend {
 public:
  virtual ~WindowBackend() = default;
  // Moves pending platform events to the stage; false once the window closed.
  virtual bool pumpEvents(Stage& stage) = 0;
  // Prepares the frame, draws the display list, shows the frame.
  virtual void beginFrame(Stage& stage) = 0;
  virtual void endFrame(Stage& stage) = 0;
  virtual bool headless() const = 0;

  virtual int x() const { return 0; }
  virtual int y() const { return 0; }
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual void setPosition(int, int) {}
  virtual void resize(int, int) {}
  virtual std::string title() const { return {}; }
  virtual void setTitle(const std::string&) {}
  virtual bool fullscreen() const { return false; }
  virtual void setFullscreen(bool) {}
  // The display's refresh rate in Hz, 0 when unknown.
  virtual int refreshRate() const { return 0; }
  // The display that holds the window; all 0 when unknown.
  virtual DisplayArea display() const { return {}; }
  // A blocking message box.
  virtual void alert(const std::string& message, const std::string& title);
};

// Creates the real window (SDL + OpenGL) or, with `headless`, a window that
// only keeps its size and records nothing. Throws when a real window cannot
// be opened.
std::unique_ptr<WindowBackend> createWindowBackend(const WindowAttributes& attributes,
                                                   bool headless);
