/*
 * Builds the application, its window and the asset registrations from an optional configuration,
 * and starts Main when the preload completes. ManifestResources::init runs first and sorts the
 * libraries into those at hand and those still to load; the metadata and the window follow, and
 * then the preloader receives both lists. Members of the configuration reach the window attributes
 * through tables that map a name to a setter, so supporting another attribute takes one more table
 * entry.
 */
#include "shell/ApplicationMain.h"

#include <functional>
#include <map>

#include "app/Application.h"
#include "app/Stage.h"
#include "assets/Preloader.h"
#include "base/Log.h"
#include "display/Font.h"
#include "shell/AssetLayout.h"
#include "shell/GameFonts.h"

const std::vector<std::pair<std::string, std::string>> ApplicationMain::metadata = {
    {"build", build},
    {"company", "tollan"},
    {"file", file},
    {"name", title},
    {"packageName", "com.tollan.zbzvexa"},
    {"version", version},
};

const std::vector<std::string> ManifestResources::libraryNames = AssetLayout::libraries();
std::string ManifestResources::rootPath;
std::vector<Assets::LibraryPtr> ManifestResources::preloadLibraries;
std::vector<std::string> ManifestResources::preloadLibraryNames;

void ManifestResources::resetStatics() {
  rootPath.clear();
  preloadLibraries.clear();
  preloadLibraryNames.clear();
}

namespace {
using Value = vexa::json::Value;

// Setters of the attributes a configuration may override; each refuses a
// value of the wrong kind.
using Setter = std::function<bool(WindowAttributes&, const Value&)>;
using SetterTable = std::map<std::string, Setter>;

// The field function yields a reference into whichever attributes the setter is called with, so
// one shared table serves every WindowAttributes object.
Setter flag(std::function<bool&(WindowAttributes&)> field) {
  return [field](WindowAttributes& a, const Value& v) {
    if (!v.is_boolean()) return false;
    field(a) = v.get<bool>();
    return true;
  };
}

// The value travels as long long and is narrowed by the table's own lambda. That way a number
// above the int range, such as 4278190080, still reaches the unsigned background field intact.
Setter integer(std::function<void(WindowAttributes&, long long)> set) {
  return [set](WindowAttributes& a, const Value& v) {
    if (!v.is_number_integer()) return false;
    set(a, v.get<long long>());
    return true;
  };
}

Setter text(std::function<void(WindowAttributes&, std::string)> set) {
  return [set](WindowAttributes& a, const Value& v) {
    if (!v.is_string()) return false;
    set(a, v.get<std::string>());
    return true;
  };
}

const SetterTable& contextSetters() {
  static const SetterTable table = {
      {"antialiasing",
       integer([](auto& a, long long n) { a.context.antialiasing = static_cast<int>(n); })},
      {"background",
       integer([](auto& a, long long n) { a.context.background = static_cast<unsigned>(n); })},
      {"colorDepth",
       integer([](auto& a, long long n) { a.context.colorDepth = static_cast<int>(n); })},
      {"depth", flag([](auto& a) -> bool& { return a.context.depth; })},
      {"hardware", flag([](auto& a) -> bool& { return a.context.hardware; })},
      {"stencil", flag([](auto& a) -> bool& { return a.context.stencil; })},
      {"type", text([](auto& a, std::string t) { a.context.type = std::move(t); })},
      {"vsync", flag([](auto& a) -> bool& { return a.context.vsync; })},
  };
  return table;
}

// Declared ahead of its definition because the "context" setter below calls it for the nested
// members.
bool applyTable(const SetterTable& table, WindowAttributes& a, const std::string& name,
                const Value& value);

const SetterTable& windowSetters() {
  static const SetterTable table = {
      {"allowHighDPI", flag([](auto& a) -> bool& { return a.allowHighDPI; })},
      {"alwaysOnTop", flag([](auto& a) -> bool& { return a.alwaysOnTop; })},
      {"borderless", flag([](auto& a) -> bool& { return a.borderless; })},
      {"frameRate", integer([](auto& a, long long n) { a.frameRate = static_cast<int>(n); })},
      {"fullscreen", flag([](auto& a) -> bool& { return a.fullscreen; })},
      {"height", integer([](auto& a, long long n) { a.height = static_cast<int>(n); })},
      {"hidden", flag([](auto& a) -> bool& { return a.hidden; })},
      {"maximized", flag([](auto& a) -> bool& { return a.maximized; })},
      {"minimized", flag([](auto& a) -> bool& { return a.minimized; })},
      {"resizable", flag([](auto& a) -> bool& { return a.resizable; })},
      {"title", text([](auto& a, std::string t) { a.title = std::move(t); })},
      {"width", integer([](auto& a, long long n) { a.width = static_cast<int>(n); })},
      {"x", integer([](auto& a, long long n) { a.x = static_cast<int>(n); })},
      {"y", integer([](auto& a, long long n) { a.y = static_cast<int>(n); })},
      {"context",
       [](WindowAttributes& a, const Value& v) {
         if (!v.is_object()) return false;
         // The result is dropped, so an unknown name inside the object is passed over silently. A
         // known name with an unfitting value is logged, and the remaining members are still
         // applied.
         for (const auto& [name, member] : v.items()) applyTable(contextSetters(), a, name, member);
         return true;
       }},
  };
  return table;
}

// True when the name is in the table (whether or not its value fitted).
bool applyTable(const SetterTable& table, WindowAttributes& a, const std::string& name,
                const Value& value) {
  auto it = table.find(name);
  if (it == table.end()) return false;
  if (!it->second(a, value)) trace("The configuration's ", name, " has the wrong kind of value");
  return true;
}
}  // namespace

int ApplicationMain::main() {
  return create(std::nullopt);
}

int ApplicationMain::create(const AppConfig& config) {
  // The completion handler made in prepare() captures this object by reference, so it has to stay
  // alive while the loop runs.
  Application app;
  prepare(app, config);
  return app.exec();
}

void ApplicationMain::prepare(Application& app, const AppConfig& config) {
  // Has to come before the preloader is filled, because it rebuilds the two library lists read
  // further down.
  ManifestResources::init(config);
  for (const auto& [key, value] : metadata) app.setMeta(key, value);
  // A window the caller already made is kept as it is, and the configuration's window attributes
  // are then not read at all.
  if (!app.hasWindow()) app.createWindow(windowAttributes(config));

  Preloader preloader;
  for (const auto& library : ManifestResources::preloadLibraries) preloader.addLibrary(library);
  for (const auto& name : ManifestResources::preloadLibraryNames) preloader.addLibraryName(name);
  // Set before load() is called, so that a preload which completes within that call finds its
  // handler.
  preloader.onComplete = [&app] { start(app.stage()); };
  preloader.load();
}

void ApplicationMain::start(Stage& stage) {
  Main::main();
  // Sent after Main has run, so that listeners it adds to the stage can receive these first
  // events.
  stage.dispatchResize(stage.stageWidth, stage.stageHeight);
  Application* app = Application::current;
  if (app && app->hasWindow() && app->window().fullscreen()) stage.dispatchFullScreen(true);
}

WindowAttributes ApplicationMain::windowAttributes(const AppConfig& config) {
  WindowAttributes attributes;
  // The default goes in first, so a "title" in the configuration replaces it.
  attributes.title = title;
  if (!config || !config->is_object()) return attributes;
  for (const auto& [name, value] : config->items()) {
    // Window names are tried first, then context names, so "vsync" works at the top level as well
    // as inside "context". A name in neither table, such as "rootPath", is passed over without a
    // message.
    if (!applyTable(windowSetters(), attributes, name, value))
      applyTable(contextSetters(), attributes, name, value);
  }
  return attributes;
}

void ManifestResources::init(const AppConfig& config) {
  // Emptied first, so a repeated call neither lists a library twice nor keeps the root path of an
  // earlier configuration.
  preloadLibraries.clear();
  preloadLibraryNames.clear();
  rootPath.clear();
  if (config && config->is_object() && config->contains("rootPath"))
    rootPath = vexa::json::getString(*config, "rootPath");
  // An absent or empty root path gives paths such as "./manifest/songs.json". The parts are joined
  // without adding a separator, so a configured root has to end in a slash: "data/" leads to
  // "data/manifest/songs.json".
  if (rootPath.empty()) rootPath = "./";

  GameFonts::registerAll();
  for (const auto& name : libraryNames)
    Assets::setLibraryPath(name, rootPath + "manifest/" + name + ".json");
  for (const auto& name : libraryNames) {
    if (auto library = Assets::getLibrary(name))
      preloadLibraries.push_back(library);
    else
      preloadLibraryNames.push_back(name);
  }
}

std::shared_ptr<DocumentClass> DocumentClass::create(
    const std::shared_ptr<DisplayObject>& container) {
  auto document = std::make_shared<DocumentClass>();
  // Joining a container on the stage runs Main's set-up; off the stage the
  // added-to-stage signal it gives itself does (init runs only once).
  container->addChild(document);
  document->init();
  return document;
}
