#pragma once
// A save slot: JSON data bound to a file under the user's data folder
// (<storage root>/<path>/<name>.json, the root being $XDG_DATA_HOME or
// ~/.local/share unless overridden). Any number of slots may be bound at
// once; every bound slot is flushed when the application exits.
//
// flush() writes only when the data changed since the last load or write,
// through a temporary file of its own name that is synced and renamed over
// the old one, so a crash or a full disk leaves the previous file whole.
// A bound slot holds an advisory lock (<name>.json.lock beside the file):
// while another copy of the game holds it, the slot is read but not written
// or erased, and lastError says it is in use. A file that cannot
// be parsed is moved aside (".damaged" or ".damaged-N" added to its name,
// never over an older one), reported through
// trace and lastError, and the slot starts empty.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class FlxSave {
 public:
  FlxSave();
  ~FlxSave();
  FlxSave(const FlxSave&) = delete;
  FlxSave& operator=(const FlxSave&) = delete;

  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  std::string name;
  std::string path;
  // What went wrong last (a damaged file kept aside, a failed write); empty
  // when nothing did.
  std::string lastError;

  // Refuses (false) a name holding any of  ~%&\;:"',<>?# or "/", and a path
  // that leaves the storage root. Binding the slot this object already holds
  // keeps its data as it is; binding another first writes the old one.
  bool bind(const std::string& name, const std::string& path = "");
  // True when the data is on disk (or there was nothing to write).
  bool flush();
  // Deletes the file and empties the data; the slot stays bound.
  bool erase();
  // Flushes, then unbinds.
  void close();
  // Unbinds without writing and empties the data.
  void destroy();
  bool isBound() const { return bound_; }
  // Another copy of the game holds this slot.
  bool inUse() const { return inUse_; }
  std::filesystem::path filePath() const;

  // Tests point the storage root elsewhere; none restores the default.
  static void setStorageRoot(std::optional<std::filesystem::path> root);
  static std::filesystem::path storageRoot();
  // Flushes every bound slot (at application exit).
  static void flushAll();
  // The storage root back to the user's data folder.
  static void resetStatics();

  static bool validName(const std::string& name);
  static bool validPath(const std::string& path);

 private:
  void load();
  void keepAside(const std::string& reason);
  void report(const std::string& message);
  void unbind();
  // Takes the slot's advisory lock (<file>.lock), shared by every slot
  // object of this process; marks the slot in use when another process
  // holds it.
  void lockSlot();

  bool bound_ = false;
  bool holdsLock_ = false;
  // Another copy of the game holds the slot: it is read, never written.
  bool inUse_ = false;
  std::filesystem::path file_;
  // The text last read from or written to the file.
  std::string stored_;
};
