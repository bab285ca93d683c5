/*
 * Keeps the process-wide registry of loaded libraries and manifest paths, and turns asset ids into
 * files under the root. A load checks the registry, reads and parses the manifest without holding
 * the lock, then stores the library; lookups split the id, fetch the library and search it. One
 * mutex guards root, paths and libraries. It is not recursive, so methods here call one another
 * only while not holding it.
 */
#include "assets/Assets.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>

#include "base/Log.h"
#include "base/MainThread.h"
#include "base/Workers.h"
#include "util/JsonRead.h"

namespace fs = std::filesystem;

namespace {
struct Registry {
  std::mutex mutex;
  std::optional<fs::path> root;
  std::map<std::string, std::string> paths;
  std::map<std::string, Assets::LibraryPtr> libraries;
  // Bumped by reset(): loads started before it are ignored when they land.
  std::atomic<int> generation{0};
};

Registry& registry() {
  static Registry r;
  return r;
}

// Follows the link Linux keeps to the running program; where that cannot be read, the working
// directory is used.
fs::path executableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path();
  return exe.parent_path();
}

std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}

// Reads and parses one manifest; throws AssetError with the platform's
// messages.
Assets::LibraryPtr readManifest(const std::string& name, const fs::path& root,
                                const std::optional<std::string>& manifestPath) {
  // An unregistered name becomes an empty path, which the check below refuses, so it gives the
  // same error as a missing file. "." segments must go first because that check refuses them too.
  const std::string path = manifestPath ? vexa::assets::withoutDotSegments(*manifestPath) : "";
  if (!vexa::assets::isSafeRelativePath(path))
    throw AssetError("There is no asset library with an ID of " + quoted(name));
  std::ifstream in(root / path, std::ios::binary);
  if (!in) throw AssetError("There is no asset library with an ID of " + quoted(name));
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  std::optional<nlohmann::json> read = vexa::json::readText<nlohmann::json>(text.str(), error);
  if (!read)
    throw AssetError("Cannot parse asset manifest for library " + quoted(name) + ": " + error);
  nlohmann::json& manifest = *read;
  if (manifest.is_null() || (manifest.is_object() && manifest.empty()))
    throw AssetError("Cannot parse asset manifest for library " + quoted(name));
  try {
    auto lib = AssetLibrary::fromManifest(manifest, (root / path).string());
    // A manifest without a usable name takes the one it was requested under.
    if (lib->name.empty()) lib->name = name;
    return lib;
  } catch (const std::invalid_argument& e) {
    throw AssetError("Cannot open library " + quoted(name) + ": " + e.what());
  }
}

std::string readFile(const fs::path& file, const std::string& id, const char* kind) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AssetError(std::string("Cannot read the ") + kind + " asset " + quoted(id));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

fs::path Assets::root() {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  if (r.root) return *r.root;
  // Worked out once, on the first call without an override, so a later change of working directory
  // does not move the root.
  static const fs::path beside = executableFolder();
  return beside;
}

void Assets::setRoot(std::optional<fs::path> newRoot) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  r.root = std::move(newRoot);
}

void Assets::setLibraryPath(const std::string& name, const std::string& manifestPath) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  r.paths[name] = manifestPath;
}

std::optional<std::string> Assets::libraryPath(const std::string& name) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.paths.find(name);
  if (it == r.paths.end()) return std::nullopt;
  return it->second;
}

std::map<std::string, std::string> Assets::libraryPaths() {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  return r.paths;
}

bool Assets::hasLibrary(const std::string& name) {
  return getLibrary(name) != nullptr;
}

Assets::LibraryPtr Assets::getLibrary(const std::string& name) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.libraries.find(name);
  return it == r.libraries.end() ? nullptr : it->second;
}

vexa::Future<Assets::LibraryPtr> Assets::loadLibrary(const std::string& name) {
  if (auto lib = getLibrary(name)) return vexa::Future<LibraryPtr>::withValue(lib);
  vexa::Promise<LibraryPtr> promise;
  auto future = promise.future();
  // Read before the worker starts: if it is 4 here and reset() makes it 5, the posted task sees
  // the difference and registers nothing.
  int generation = registry().generation.load();
  // Root and manifest path are copied here, so changing either later does not affect this load.
  fs::path folder = root();
  auto manifestPath = libraryPath(name);
  vexa::startWorker([name, folder, manifestPath, promise, generation] {
    try {
      auto lib = readManifest(name, folder, manifestPath);
      // Posted before the promise completes, so the registration is already queued when completion
      // is signalled.
      vexa::mainThreadQueue().post([name, lib, generation] {
        auto& r = registry();
        if (r.generation.load() != generation) return;
        std::lock_guard lock(r.mutex);
        r.libraries.emplace(name, lib);
      });
      promise.complete(lib);
    } catch (const AssetError& e) {
      promise.error(e.what());
    }
  });
  return future;
}

Assets::LibraryPtr Assets::loadLibraryNow(const std::string& name) {
  if (auto lib = getLibrary(name)) return lib;
  auto lib = readManifest(name, root(), libraryPath(name));
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  // Another load may have registered the name while this one was reading; emplace then keeps that
  // library, and it is returned instead of the new one.
  return r.libraries.emplace(name, lib).first->second;
}

void Assets::unloadLibrary(const std::string& name) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  // Only the registry's reference goes: a LibraryPtr held elsewhere stays usable, and the manifest
  // path remains for a later load.
  r.libraries.erase(name);
}

// Leaves a root override in place; resetStatics drops that as well.
void Assets::reset() {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  ++r.generation;
  r.libraries.clear();
  r.paths.clear();
}

void Assets::resetStatics() {
  reset();
  setRoot(std::nullopt);
}

const AssetInfo* Assets::info(const std::string& id) {
  auto parsed = vexa::assets::parseId(id);
  auto lib = getLibrary(parsed.library);
  // Libraries are never mutated and stay alive while registered; callers
  // use the entry at once.
  return lib ? lib->find(parsed.path) : nullptr;
}

bool Assets::exists(const std::string& id, std::optional<AssetType> type) {
  auto parsed = vexa::assets::parseId(id);
  auto lib = getLibrary(parsed.library);
  return lib && lib->exists(parsed.path, type);
}

std::optional<fs::path> Assets::resolvePath(const std::string& id) {
  auto parsed = vexa::assets::parseId(id);
  auto lib = getLibrary(parsed.library);
  // Holding lib keeps the entry valid even if the library is unloaded meanwhile. The entry's path
  // was checked when the manifest was read.
  const AssetInfo* entry = lib ? lib->find(parsed.path) : nullptr;
  if (!entry) return std::nullopt;
  return root() / entry->path;
}

std::string Assets::getText(const std::string& id) {
  auto file = resolvePath(id);
  if (!file) {
    std::string message = "There is no TEXT asset with an ID of " + quoted(id);
    trace(message);
    throw AssetError(message);
  }
  return readFile(*file, id, "TEXT");
}

std::vector<unsigned char> Assets::getBytes(const std::string& id) {
  auto file = resolvePath(id);
  if (!file) {
    std::string message = "There is no BINARY asset with an ID of " + quoted(id);
    trace(message);
    throw AssetError(message);
  }
  std::string bytes = readFile(*file, id, "BINARY");
  return {bytes.begin(), bytes.end()};
}

std::optional<fs::path> Assets::filePath(const std::string& id) {
  auto parsed = vexa::assets::parseId(id);
  if (!vexa::assets::isSafeRelativePath(parsed.path)) return std::nullopt;
  // The library prefix is dropped: "shared:saves/a.txt" and "saves/a.txt" both mean saves/a.txt
  // under the root, and no library need be loaded.
  return root() / parsed.path;
}

bool Assets::fileExists(const std::string& id) {
  auto file = filePath(id);
  std::error_code ec;
  // With an error code a failed lookup does not throw but counts as no file, as does a folder.
  return file && fs::is_regular_file(*file, ec);
}
