#include "save/FlxSave.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

#include "base/Log.h"
#include "util/AtomicFile.h"

namespace fs = std::filesystem;

namespace {
std::mutex registryMutex;
std::vector<FlxSave*>& registry() {
  static std::vector<FlxSave*> saves;
  return saves;
}
std::optional<fs::path>& rootOverride() {
  static std::optional<fs::path> root;
  return root;
}

constexpr std::string_view kForbidden = " ~%&\\;:\"',<>?#";

// Text that is not UTF-8 is written with replacement characters rather
// than failing the whole write.
std::string serialize(const nlohmann::ordered_json& data) {
  return data.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

FlxSave::FlxSave() = default;

FlxSave::~FlxSave() {
  unbind();
}

void FlxSave::setStorageRoot(std::optional<fs::path> root) {
  std::lock_guard lock(registryMutex);
  rootOverride() = std::move(root);
}

fs::path FlxSave::storageRoot() {
  {
    std::lock_guard lock(registryMutex);
    if (rootOverride()) return *rootOverride();
  }
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
    return xdg;
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share";
}

bool FlxSave::validName(const std::string& n) {
  if (n.empty() || n == "." || n == "..") return false;
  return n.find_first_of(kForbidden) == std::string::npos && n.find('/') == std::string::npos &&
         n.find('\0') == std::string::npos;
}

bool FlxSave::validPath(const std::string& p) {
  if (p.empty()) return true;
  if (p.front() == '/' || p.find('\0') != std::string::npos) return false;
  std::stringstream parts(p);
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (part.empty()) continue;
    if (part == "." || part == "..") return false;
    if (part.find_first_of(kForbidden) != std::string::npos) return false;
  }
  return true;
}

fs::path FlxSave::filePath() const {
  return file_;
}

bool FlxSave::bind(const std::string& newName, const std::string& newPath) {
  if (!validName(newName) || !validPath(newPath)) {
    report("cannot bind save \"" + newName + "\" at \"" + newPath +
           "\": the name or path holds a character that is not allowed");
    return false;
  }
  fs::path file = storageRoot();
  if (!newPath.empty()) file /= newPath;
  file /= newName + ".json";
  if (bound_ && file == file_) return true;
  if (bound_) {
    flush();
    unbind();
  }
  name = newName;
  path = newPath;
  file_ = file;
  lastError.clear();
  load();
  bound_ = true;
  std::lock_guard lock(registryMutex);
  registry().push_back(this);
  return true;
}

void FlxSave::load() {
  data = nlohmann::ordered_json::object();
  stored_.clear();
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;
  std::ifstream in(file_, std::ios::binary);
  if (!in) {
    keepAside("it cannot be read");
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  try {
    auto parsed = nlohmann::ordered_json::parse(text.str());
    if (!parsed.is_object()) {
      keepAside("it holds no object");
      return;
    }
    data = std::move(parsed);
    stored_ = serialize(data);
  } catch (const nlohmann::json::exception& e) {
    keepAside(e.what());
  }
}

void FlxSave::keepAside(const std::string& reason) {
  // Never over an older kept-aside file: ".damaged", then ".damaged-2", ...
  fs::path aside = file_;
  aside += ".damaged";
  std::error_code ec;
  for (int n = 2; fs::exists(aside, ec); ++n) {
    aside = file_;
    aside += ".damaged-" + std::to_string(n);
  }
  fs::rename(file_, aside, ec);
  if (ec) {
    report("save file " + file_.string() + " is damaged (" + reason +
           ") and could not be moved aside: " + ec.message());
    return;
  }
  report("save file " + file_.string() + " is damaged (" + reason + "); kept as " + aside.string() +
         ", starting empty");
}

void FlxSave::report(const std::string& message) {
  lastError = message;
  trace(message);
}

bool FlxSave::flush() {
  if (!bound_) {
    report("You must call FlxSave.bind() before you can read or write data.");
    return false;
  }
  if (!data.is_object() || data.empty()) return true;
  std::string text = serialize(data);
  if (text == stored_) return true;
  std::string error = vexa::writeFileAtomically(file_, text);
  if (!error.empty()) {
    report("could not write save: " + error);
    return false;
  }
  stored_ = std::move(text);
  return true;
}

bool FlxSave::erase() {
  if (!bound_) return false;
  std::error_code ec;
  fs::remove(file_, ec);
  data = nlohmann::ordered_json::object();
  stored_.clear();
  return !ec;
}

void FlxSave::close() {
  if (!bound_) return;
  flush();
  unbind();
  data = nlohmann::ordered_json::object();
}

void FlxSave::destroy() {
  unbind();
  data = nlohmann::ordered_json::object();
  stored_.clear();
  lastError.clear();
}

void FlxSave::unbind() {
  if (!bound_) return;
  bound_ = false;
  std::lock_guard lock(registryMutex);
  auto& r = registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void FlxSave::resetStatics() {
  setStorageRoot(std::nullopt);
}

void FlxSave::flushAll() {
  std::vector<FlxSave*> saves;
  {
    std::lock_guard lock(registryMutex);
    saves = registry();
  }
  for (FlxSave* s : saves) s->flush();
}
