#pragma once
// The application: metadata, the one window, the stage and display root,
// the frame loop and the exit event. Tests run it headless and call
// frame() themselves; the game calls exec().
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/DisplayObject.h"
#include "app/Stage.h"
#include "app/WindowBackend.h"

class Application {
 public:
  explicit Application(bool headless = false);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* current;

  // Metadata in insertion order.
  std::vector<std::pair<std::string, std::string>> meta;
  void setMeta(const std::string& key, const std::string& value);
  std::string getMeta(const std::string& key) const;

  void createWindow(const WindowAttributes& attributes);
  bool hasWindow() const { return window_ != nullptr; }
  WindowBackend& window();
  Stage& stage() { return *stage_; }
  // The root container under the stage (what Lib::current() returns).
  const std::shared_ptr<DisplayObject>& root() const { return root_; }
  bool headless() const { return headless_; }

  // Runs frames until the window closes or quit() is called; returns the
  // exit code after the exit listeners ran and the engine shut down.
  int exec();
  // One frame: platform events, posted main-thread work, enterFrame on the
  // display list, render.
  void frame(double elapsedMS);
  void quit(int exitCode = 0);
  bool quitting() const { return quitRequested_; }

  // Listeners of the exit event, given the exit code.
  std::vector<std::function<void(int)>> onExit;
  void dispatchExit(int exitCode);

 private:
  bool headless_;
  std::unique_ptr<WindowBackend> window_;
  std::shared_ptr<Stage> stage_;
  std::shared_ptr<DisplayObject> root_;
  bool quitRequested_ = false;
  int exitCode_ = 0;
  bool exitDispatched_ = false;
};

// The display root and the millisecond timer.
namespace Lib {
std::shared_ptr<DisplayObject> current();
int getTimer();
// Opens the link in the system web browser (never through a shell).
bool getURL(const std::string& url, const std::string& target = "_blank");
}  // namespace Lib
