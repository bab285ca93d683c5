/*
 * Counts libraries off against a total fixed before the first step, so the last one to finish,
 * loaded or failed, fires completion.
 */
#include "assets/Preloader.h"

#include "base/Log.h"

void Preloader::addLibrary(Assets::LibraryPtr library) {
  libraries_.push_back(std::move(library));
}

void Preloader::addLibraryName(const std::string& name) {
  names_.push_back(name);
}

void Preloader::load() {
  struct Progress {
    int loaded = 0;
    int total = 0;
    std::function<void(int, int)> onProgress;
    std::function<void()> onComplete;
    void step() {
      ++loaded;
      if (onProgress) onProgress(loaded, total);
      if (loaded == total && onComplete) onComplete();
    }
  };
  // The callbacks share this object and its copies of both handlers, so a running load does not
  // depend on the Preloader staying alive.
  auto progress = std::make_shared<Progress>();
  progress->total = static_cast<int>(libraries_.size() + names_.size());
  progress->onProgress = onProgress;
  progress->onComplete = onComplete;
  if (progress->total == 0) {
    if (onComplete) onComplete();
    return;
  }
  // With one library and two names, this reports 1 of 3 before either load begins.
  for (size_t i = 0; i < libraries_.size(); ++i) progress->step();
  for (const auto& name : names_) {
    Assets::loadLibrary(name)
        .onComplete([progress](const Assets::LibraryPtr&) { progress->step(); })
        .onError([progress, name](const std::string& message) {
          trace("Could not preload the library ", name, ": ", message);
          progress->step();
        });
  }
}
