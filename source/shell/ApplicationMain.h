#pragma once
// The program's entry: the application's metadata, its one window, the
// compiled-in fonts, the registration and preloading of the asset
// libraries, and the hand-over to Main once they are loaded.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/WindowAttributes.h"
#include "assets/Assets.h"
#include "shell/Main.h"
#include "util/JsonValue.h"

class Application;
class Stage;

// An optional object whose members override window or context attributes
// and may carry "rootPath" (the folder the manifest paths start from).
using AppConfig = std::optional<vexa::json::Value>;

class ApplicationMain {
 public:
  static constexpr const char* version = "0.2.7.1";
  static constexpr const char* build = "109";
  static constexpr const char* title = "Zolmer Brume Zimbop' Vexa";
  static constexpr const char* file = "ZBZ VEXA";

  // The application's metadata in the order it is stored.
  static const std::vector<std::pair<std::string, std::string>> metadata;

  // Runs the game; returns the exit code of the application loop.
  static int main();
  static int create(const AppConfig& config = std::nullopt);
  // All create does before the loop, on an application of the caller's
  // (tests run it on a headless one): libraries, metadata, the window when
  // there is none yet, and the preload that ends in start().
  static void prepare(Application& app, const AppConfig& config);
  // Once the libraries are loaded: Main, then the "resize" event and, for a
  // full-screen window, the "fullScreen" event.
  static void start(Stage& stage);

  static WindowAttributes windowAttributes(const AppConfig& config);
};

// Registers the fonts and the eleven asset libraries.
class ManifestResources {
 public:
  static const std::vector<std::string> libraryNames;

  static std::string rootPath;
  // Libraries that were registered already when init ran, and the names
  // of those that were not (to be loaded).
  static std::vector<Assets::LibraryPtr> preloadLibraries;
  static std::vector<std::string> preloadLibraryNames;
  static void resetStatics();

  static void init(const AppConfig& config);
};

// A Main that puts itself into a given container; start-up uses Main::main.
class DocumentClass : public Main {
 public:
  static std::shared_ptr<DocumentClass> create(const std::shared_ptr<DisplayObject>& container);
};
