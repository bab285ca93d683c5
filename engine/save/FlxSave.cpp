/*
 * Binds JSON data to a file per slot and keeps other processes from writing it while it is held.
 * bind() checks the name, takes the lock, loads the file and then registers the slot for
 * flushAll(). flush() compares the serialized data with the text last loaded or written and skips
 * the disk when they match. Slots of one process share their lock files through a counted table,
 * guarded by one mutex together with the list of bound slots and the root override.
 */
#include "save/FlxSave.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

#include "base/Log.h"
#include "util/AtomicFile.h"
#include "util/JsonRead.h"

namespace fs = std::filesystem;

namespace {
struct SlotFile {
  int fd = -1;
  // Slot objects sharing fd; the last one to unbind closes it.
  int users = 0;
};

// What every slot of the process shares. Never destroyed: a slot that is a
// static of its own unbinds during static teardown, when this would already
// be gone.
struct Slots {
  std::mutex mutex;
  std::vector<FlxSave*> bound;
  std::optional<fs::path> root;
  // The lock files this process holds, by slot file: every slot object of
  // one game shares its lock, another copy of the game is kept out.
  std::map<fs::path, SlotFile> locks;
};
Slots& slots() {
  static Slots* shared = new Slots;
  return *shared;
}

constexpr std::string_view kForbidden = " ~%&\\;:\"',<>?#";

// Text that is not UTF-8 is written with replacement characters rather
// than failing the whole write.
std::string serialize(const nlohmann::ordered_json& data) {
  // The text must come out the same for the same data, because flush() detects changes by
  // comparing it.
  return data.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

FlxSave::FlxSave() = default;

FlxSave::~FlxSave() {
  unbind();
}

void FlxSave::setStorageRoot(std::optional<fs::path> root) {
  std::lock_guard lock(slots().mutex);
  slots().root = std::move(root);
}

fs::path FlxSave::storageRoot() {
  {
    std::lock_guard lock(slots().mutex);
    if (slots().root) return *slots().root;
  }
  // A relative XDG_DATA_HOME such as "data" is ignored, and the HOME fallback applies.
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
    // Doubled or trailing slashes pass: "a//b" is accepted, while "a/../b" is refused below.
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
  // Checked before anything changes, so a refused bind leaves the current slot bound with its
  // data.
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
    // Has to precede unbind(), since flush() refuses an unbound slot.
    flush();
    unbind();
  }
  name = newName;
  path = newPath;
  // Changed only after unbind(), which finds the old lock entry by file_.
  file_ = file;
  // Cleared before locking and loading so that what they report is still there when bind()
  // returns.
  lastError.clear();
  // Locking comes before loading because keepAside() needs inUse_ to decide whether it may move a
  // damaged file.
  lockSlot();
  load();
  bound_ = true;
  std::lock_guard lock(slots().mutex);
  slots().bound.push_back(this);
  return true;
}

void FlxSave::load() {
  data = nlohmann::ordered_json::object();
  // With no stored text, the first flush of nonempty data counts as a change.
  stored_.clear();
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;
  if (fs::is_directory(file_, ec)) {
    // Nothing of the player's is lost by leaving a folder where it is.
    report("save file " + file_.string() +
           " is a folder, not a file; the slot starts empty and cannot be written");
    return;
  }
  std::ifstream in(file_, std::ios::binary);
  if (!in) {
    keepAside("it cannot be read");
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  std::string error;
  auto parsed = vexa::json::readText<nlohmann::ordered_json>(text.str(), error);
  if (!parsed) {
    keepAside(error);
    return;
  }
  if (!parsed->is_object()) {
    keepAside("it holds no object");
    return;
  }
  data = std::move(*parsed);
  // Keeps the serialized form instead of the raw text, so a file with other indentation is not
  // rewritten when its data is unchanged.
  stored_ = serialize(data);
}

void FlxSave::keepAside(const std::string& reason) {
  // Moving the file would pull it away from the process that holds the lock.
  if (inUse_) {
    report("save file " + file_.string() + " is damaged (" + reason +
           "); left to the copy of the game that holds it, starting empty");
    return;
  }
  // Never over an older kept-aside file: ".damaged", then ".damaged-2", ...
  fs::path aside = file_;
  aside += ".damaged";
  std::error_code ec;
  // With ".damaged" and ".damaged-2" taken, the loop stops at ".damaged-3".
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
  // A slot held elsewhere still succeeds when nothing changed; only a real difference is refused.
  if (inUse_ && text != stored_) {
    report("not writing save slot " + file_.string() + ": another copy of the game holds it");
    return false;
  }
  if (text == stored_) return true;
  std::string error = vexa::writeFileAtomically(file_, text);
  if (!error.empty()) {
    report("could not write save: " + error);
    return false;
  }
  // Updated only after a successful write, so a failed one is tried again at the next flush.
  stored_ = std::move(text);
  return true;
}

bool FlxSave::erase() {
  if (!bound_ || inUse_) return false;
  std::error_code ec;
  // Removing a file that does not exist sets no error, so erasing a slot never written returns
  // true.
  fs::remove(file_, ec);
  data = nlohmann::ordered_json::object();
  // Forgetting the text makes the next flush write even if the same data is put back.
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

// Does not write, so callers that want the data kept flush first. file_ must still name the slot
// that was locked.
void FlxSave::unbind() {
  if (!bound_) return;
  bound_ = false;
  inUse_ = false;
  std::lock_guard lock(slots().mutex);
  auto& bound = slots().bound;
  bound.erase(std::remove(bound.begin(), bound.end(), this), bound.end());
  if (!holdsLock_) return;
  holdsLock_ = false;
  auto it = slots().locks.find(file_);
  // With two slots on one file, the first unbind lowers users to 1 and keeps the lock; the second
  // closes the descriptor.
  if (it != slots().locks.end() && --it->second.users == 0) {
    ::close(it->second.fd);  // releases the lock
    slots().locks.erase(it);
  }
}

void FlxSave::lockSlot() {
  std::lock_guard lock(slots().mutex);
  auto& locks = slots().locks;
  // flock belongs to the open file description, so opening the lock file again in this process
  // would conflict with its own lock. Later slots therefore join the existing entry.
  if (auto it = locks.find(file_); it != locks.end()) {
    ++it->second.users;
    holdsLock_ = true;
    return;
  }
  // Without a folder of its own (a read-only disk) there is nothing to lock
  // and nothing a write could reach either; writes then report why.
  std::error_code ec;
  fs::create_directories(file_.parent_path(), ec);
  fs::path lockFile = file_;
  lockFile += ".lock";
  // O_CLOEXEC closes the descriptor in programs this process executes, which could otherwise keep
  // the lock held.
  const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first because close() may overwrite errno.
    const int why = errno;
    ::close(fd);
    // Other failures, such as a file system without flock, leave the slot writable but without a
    // lock.
    if (why != EWOULDBLOCK) return;
    // Stays set until unbind(), as the lock is tried once per bind.
    inUse_ = true;
    report("save slot " + file_.string() +
           " is in use by another copy of the game; this copy reads it but does not write it");
    return;
  }
  locks[file_] = {fd, 1};
  holdsLock_ = true;
}

void FlxSave::resetStatics() {
  setStorageRoot(std::nullopt);
}

void FlxSave::flushAll() {
  std::vector<FlxSave*> saves;
  {
    std::lock_guard lock(slots().mutex);
    // Copied so that the mutex is not held during disk writes; the slots must stay alive until the
    // loop ends.
    saves = slots().bound;
  }
  for (FlxSave* s : saves) s->flush();
}
