#pragma once
// The asset tree beside the executable: libraries described by manifests
// ("manifest/<name>.json", see engine/README.md), asset ids resolved inside
// the asset root only, and library loading whose outcome arrives on the
// main thread. A library that is not loaded behaves as missing.
//
//   Assets::libraryPaths["shared"] = "manifest/shared.json";
//   Assets::loadLibrary("shared").onComplete([](auto& lib) { ... });
//   if (Assets::exists("shared:assets/shared/images/x.png", AssetType::IMAGE)) ...
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/AssetLibrary.h"
#include "assets/AssetPath.h"
#include "assets/AssetType.h"
#include "util/Future.h"

struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Assets {
 public:
  using LibraryPtr = std::shared_ptr<const AssetLibrary>;

  // The game folder: beside the executable unless overridden (tests).
  static std::filesystem::path root();
  static void setRoot(std::optional<std::filesystem::path> root);

  // Manifest path of each library, relative to the asset root. Set before
  // loading (the game registers all its libraries at start-up).
  static void setLibraryPath(const std::string& name, const std::string& manifestPath);
  static std::optional<std::string> libraryPath(const std::string& name);
  static std::map<std::string, std::string> libraryPaths();

  static bool hasLibrary(const std::string& name);
  static LibraryPtr getLibrary(const std::string& name);
  // Reads the manifest on a worker; completion or the error message
  // ("There is no asset library with an ID of \"x\"", ...) comes on the
  // main thread. An already loaded library completes at once.
  static vexa::Future<LibraryPtr> loadLibrary(const std::string& name);
  // The same, here and now; throws AssetError.
  static LibraryPtr loadLibraryNow(const std::string& name);
  static void unloadLibrary(const std::string& name);
  // Forgets every library, manifest path and pending load (tests).
  static void reset();
  // No libraries and the default root.
  static void resetStatics();

  static bool exists(const std::string& id, std::optional<AssetType> type = std::nullopt);
  // The manifest entry of an id, or none. Valid while its library stays
  // loaded (use it at once, on the main thread).
  static const AssetInfo* info(const std::string& id);
  // Whole file, read afresh. Throw AssetError for an unknown id or an
  // unreadable file.
  static std::string getText(const std::string& id);
  static std::vector<unsigned char> getBytes(const std::string& id);
  // The file behind a listed asset (for streaming and for libraries that
  // open files themselves); none for an unknown id.
  static std::optional<std::filesystem::path> resolvePath(const std::string& id);

  // Files that no manifest lists (written while the game runs): the path an
  // id stands for inside the asset root, or none when the id would leave
  // it ("..", an absolute path, NUL, a backslash).
  static std::optional<std::filesystem::path> filePath(const std::string& id);
  static bool fileExists(const std::string& id);
};
