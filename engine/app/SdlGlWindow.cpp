/*
 * Opens an SDL window with an OpenGL context and draws into it through the GL renderer. Window,
 * context and renderer are set up in that order and released in reverse, as each depends on the
 * one before. For each frame, beginFrame() makes the context current and gives the renderer the
 * drawable size, and endFrame() finishes the drawing and swaps the buffers. The size, title and
 * display methods ask SDL each time instead of keeping copies that could go stale.
 */
#include "app/SdlGlWindow.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>

#include "app/SdlEventPump.h"
#include "app/Stage.h"

SdlGlWindow::SdlGlWindow(const WindowAttributes& a) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("could not start SDL video: ") + SDL_GetError());
  // The GL attributes must be set before SDL_CreateWindow, because SDL uses them to choose the
  // window's pixel format.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  // A colour depth of 32 asks for 8 alpha bits, 24 for none. The sizes are minimums, so the driver
  // may give more.
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.context.colorDepth >= 32 ? 8 : 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.context.depth ? 24 : 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.context.stencil ? 8 : 0);
  if (a.context.antialiasing > 0) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.context.antialiasing);
  }
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (a.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (a.borderless) flags |= SDL_WINDOW_BORDERLESS;
  if (a.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (a.maximized) flags |= SDL_WINDOW_MAXIMIZED;
  if (a.minimized) flags |= SDL_WINDOW_MINIMIZED;
  if (a.alwaysOnTop) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  if (a.allowHighDPI) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  // Desktop full screen covers the display at its current mode instead of switching the mode.
  if (a.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Each axis is centred on its own when its position is unset.
  int x = a.x.value_or(SDL_WINDOWPOS_CENTERED);
  int y = a.y.value_or(SDL_WINDOWPOS_CENTERED);
  window_ = SDL_CreateWindow(a.title.c_str(), x, y, a.width, a.height, flags);
  if (!window_) {
    // The text is copied first, since the cleanup call could replace SDL's last error.
    std::string err = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("could not open the window: " + err);
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    // The destructor does not run when a constructor throws, so each failure path releases by hand
    // what was already set up.
    std::string err = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("could not create an OpenGL 3.3 context: " + err);
  }
  SDL_GL_MakeCurrent(window_, context_);
  // With vsync on, the swap in endFrame() can wait for the display's refresh, on top of the pacing
  // in the application loop.
  SDL_GL_SetSwapInterval(a.context.vsync ? 1 : 0);
  // Built only once the context is current, because GL calls act on the current context.
  renderer_ = std::make_unique<vexa::render::GLRenderer>();
  vexa::render::setCurrentRenderer(renderer_.get());
}

SdlGlWindow::~SdlGlWindow() {
  // Another window may have installed its own renderer since; only this window's registration is
  // cleared.
  if (vexa::render::currentRenderer() == renderer_.get()) vexa::render::setCurrentRenderer(nullptr);
  // The renderer goes while the context still exists. Left to the member's own destruction, it
  // would go after the context was deleted.
  renderer_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlGlWindow::pumpEvents(Stage& stage) {
  return pumpSdlEvents(stage);
}

void SdlGlWindow::drawableSize(int& w, int& h) const {
  SDL_GL_GetDrawableSize(window_, &w, &h);
}

void SdlGlWindow::beginFrame(Stage&) {
  // Another context may have become current since the last frame.
  SDL_GL_MakeCurrent(window_, context_);
  int w = 0, h = 0;
  // Asked for every frame, so it follows resizes. On a high-DPI display it can exceed the window
  // size: at a factor of 2, a 1280 x 720 window has 2560 x 1440 pixels to draw.
  drawableSize(w, h);
  renderer_->beginFrame(w, h);
}

void SdlGlWindow::endFrame(Stage&) {
  renderer_->endFrame();
  SDL_GL_SwapWindow(window_);
}

int SdlGlWindow::x() const {
  int x = 0;
  SDL_GetWindowPosition(window_, &x, nullptr);
  return x;
}
int SdlGlWindow::y() const {
  int y = 0;
  SDL_GetWindowPosition(window_, nullptr, &y);
  return y;
}
int SdlGlWindow::width() const {
  int w = 0;
  SDL_GetWindowSize(window_, &w, nullptr);
  return w;
}
int SdlGlWindow::height() const {
  int h = 0;
  SDL_GetWindowSize(window_, nullptr, &h);
  return h;
}
void SdlGlWindow::setPosition(int x, int y) {
  SDL_SetWindowPosition(window_, x, y);
}
void SdlGlWindow::resize(int w, int h) {
  SDL_SetWindowSize(window_, w, h);
}
std::string SdlGlWindow::title() const {
  return SDL_GetWindowTitle(window_);
}
void SdlGlWindow::setTitle(const std::string& t) {
  SDL_SetWindowTitle(window_, t.c_str());
}
bool SdlGlWindow::fullscreen() const {
  // Either full-screen mode counts; the desktop flag also contains the plain full-screen bit.
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) !=
         0;
}
void SdlGlWindow::setFullscreen(bool on) {
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}
int SdlGlWindow::refreshRate() const {
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(window_);
  // 0 stands for an unknown rate, so callers must check before dividing by it.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}
DisplayArea SdlGlWindow::display() const {
  const int index = SDL_GetWindowDisplayIndex(window_);
  SDL_Rect bounds{};
  SDL_DisplayMode mode{};
  // Without a display or its bounds, the caller gets a default DisplayArea.
  if (index < 0 || SDL_GetDisplayBounds(index, &bounds) != 0) return {};
  DisplayArea area{bounds.x, bounds.y, bounds.w, bounds.h};
  // The position comes from the bounds and the size from the current mode; if the mode cannot be
  // read, the bounds' size stays.
  if (SDL_GetCurrentDisplayMode(index, &mode) == 0) {
    area.width = mode.w;
    area.height = mode.h;
  }
  return area;
}
void SdlGlWindow::alert(const std::string& message, const std::string& title) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), window_);
}
