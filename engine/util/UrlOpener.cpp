/*
 * Sends a link to the installed opener, or to SDL when none is installed, with one mutex guarding
 * the shared opener.
 */
#include "util/UrlOpener.h"

#include <SDL2/SDL.h>

#include <mutex>

#include "base/Log.h"

namespace vexa {
namespace {
std::mutex openerMutex;
UrlOpener& opener() {
  static UrlOpener current;
  return current;
}

bool openWithSdl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    trace("could not open ", url, ": ", SDL_GetError());
    return false;
  }
  return true;
}
}  // namespace

bool openUrl(const std::string& url) {
  UrlOpener current;
  {
    // Only the copy is made under the lock, so an opener may itself call setUrlOpener without
    // deadlocking.
    std::lock_guard lock(openerMutex);
    current = opener();
  }
  return current ? current(url) : openWithSdl(url);
}

UrlOpener setUrlOpener(UrlOpener replacement) {
  std::lock_guard lock(openerMutex);
  UrlOpener previous = std::move(opener());
  opener() = std::move(replacement);
  return previous;
}

}  // namespace vexa
