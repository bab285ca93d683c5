#pragma once
// Loads a set of asset libraries before the game starts: progress (loaded,
// total) after each library and completion once every one has loaded or
// failed. A failure is traced and counts as done, so start-up never waits
// on a library that cannot come.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/Assets.h"

class Preloader {
 public:
  std::function<void(int loaded, int total)> onProgress;
  std::function<void()> onComplete;

  // A library that is registered already counts as loaded.
  void addLibrary(Assets::LibraryPtr library);
  void addLibraryName(const std::string& name);
  // Starts every load; the handlers run on the main thread (at once when
  // there is nothing to load).
  void load();

 private:
  std::vector<Assets::LibraryPtr> libraries_;
  std::vector<std::string> names_;
};
