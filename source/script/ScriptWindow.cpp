/*
 * Reads and changes the current application's window, which is looked up afresh on each call, so
 * no pointer to it is kept in between. A move or resize first saves the geometry if none is saved
 * yet, then applies values limited to the display. The way back applies the saved geometry without
 * those limits and forgets it, so the next change saves anew.
 */
#include "script/ScriptWindow.h"

#include <algorithm>

#include "app/Application.h"
#include "base/Log.h"

std::optional<ScriptWindow::Geometry> ScriptWindow::before_;

WindowBackend* ScriptWindow::window() {
  if (!Application::current || !Application::current->hasWindow()) return nullptr;
  return &Application::current->window();
}

int ScriptWindow::read(int (WindowBackend::*property)() const) {
  const auto* w = window();
  return w ? (w->*property)() : 0;
}

int ScriptWindow::x() {
  return read(&WindowBackend::x);
}

int ScriptWindow::y() {
  return read(&WindowBackend::y);
}

int ScriptWindow::width() {
  return read(&WindowBackend::width);
}

int ScriptWindow::height() {
  return read(&WindowBackend::height);
}

int ScriptWindow::screenWidth() {
  const auto* w = window();
  return w ? w->display().width : 0;
}

int ScriptWindow::screenHeight() {
  const auto* w = window();
  return w ? w->display().height : 0;
}

void ScriptWindow::remember(const WindowBackend& w) {
  // A later change must not save again, or restore() would bring back a geometry the script itself
  // had set.
  if (!before_) before_ = Geometry{w.x(), w.y(), w.width(), w.height()};
}

void ScriptWindow::place(WindowBackend& w, int x, int y) {
  const DisplayArea area = w.display();
  if (area.width > 0 && area.height > 0) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. A window 800 wide on a 640 wide display at 0 gets the range 0 to 0 and sits at the
    // left edge.
    x = std::clamp(x, area.x, std::max(area.x, area.x + area.width - w.width()));
    y = std::clamp(y, area.y, std::max(area.y, area.y + area.height - w.height()));
  }
  w.setPosition(x, y);
}

void ScriptWindow::move(int x, int y) {
  auto* w = window();
  if (!w) return;
  remember(*w);
  place(*w, x, y);
}

void ScriptWindow::resize(int width, int height) {
  auto* w = window();
  if (!w) return;
  remember(*w);
  const DisplayArea area = w->display();
  int newWidth = std::max(width, kMinWidth);
  int newHeight = std::max(height, kMinHeight);
  // The minimum wins over a smaller display: an area 300 wide still gives a limit of 320.
  if (area.width > 0) newWidth = std::min(newWidth, std::max(kMinWidth, area.width));
  if (area.height > 0) newHeight = std::min(newHeight, std::max(kMinHeight, area.height));
  if (newWidth != width || newHeight != height)
    trace("resizeWindow: ", width, " x ", height, " kept to ", newWidth, " x ", newHeight);
  w->resize(newWidth, newHeight);
  // A window grown past the display's edge moves back onto it.
  place(*w, w->x(), w->y());
}

void ScriptWindow::restore() {
  if (!before_) return;
  const Geometry geometry = *before_;
  // Cleared before the window is looked up, so the saved geometry is dropped even when there is no
  // window to apply it to.
  before_.reset();
  auto* w = window();
  if (!w) return;
  w->resize(geometry.width, geometry.height);
  w->setPosition(geometry.x, geometry.y);
}

void ScriptWindow::resetStatics() {
  before_.reset();
}
