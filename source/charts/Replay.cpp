/*
 * Writes a finished play to its own file in the replay folder and reads such files back.
 * SaveReplay gathers the record from PlayState and the save data, then looks for a free file name;
 * it leaves the object's own path and replay untouched. LoadFromJSON goes the other way: it checks
 * the name and the size before it opens the file, and swaps in the new record only after
 * ReplayData::parse accepts it. Failures are traced, not thrown, so a caller learns of a failed
 * load from fromFile.
 */
#include "charts/Replay.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "base/Log.h"
#include "core/FlxG.h"
#include "play/PlayState.h"
#include "util/FloatText.h"
#include "util/JsonValue.h"
#include "util/StringUtil.h"
#include "util/Time.h"

namespace {

constexpr std::size_t kMaxTitleLength = 64;
// A file of the same name already there (another replay written in the
// same millisecond): the next millisecond is tried, this many times.
constexpr int kNameAttempts = 1000;

bool keptInFileName(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
         c == '-' || c == '_' || c == '.';
}

// Characters outside the kept set are dropped, not replaced. Dots are compared with the title
// built so far, so dots that become neighbours through a dropped character also merge: "A./.B"
// gives "A.B". That keeps ".." out of the title, which isBareFileName would refuse on loading.
std::string safeTitle(const std::string& song) {
  std::string title;
  for (char c : song) {
    if (!keptInFileName(c)) continue;
    if (c == '.' && !title.empty() && title.back() == '.') continue;
    title += c;
    if (title.size() == kMaxTitleLength) break;
  }
  return title;
}

// The player's scroll speed counts only above 1; at 1 or less the chart's own speed is recorded. A
// setting of 2.4 records 2.4.
double noteSpeedToRecord() {
  const double scrollSpeed = vexa::json::getFloat(FlxG::save.data, "scrollSpeed");
  return scrollSpeed > 1 ? scrollSpeed : PlayState::SONG.speed();
}

// Creates `file` only if no file has that name and writes `text` to it.
// On failure a half-written file is removed and `error` names the file and
// says why.
bool writeNewFile(const std::filesystem::path& file, const std::string& text, bool& nameTaken,
                  std::string& error) {
  nameTaken = false;
  // The "x" mode makes the existence check and the creation one step, so an existing replay is
  // never overwritten, even if another process creates the name at the same moment.
  std::FILE* out = std::fopen(file.c_str(), "wbx");
  if (!out) {
    nameTaken = errno == EEXIST;
    error = file.string() + ": " + std::strerror(errno);
    return false;
  }
  // errno is cleared before each call because success does not reset it; an old value would
  // otherwise be reported as the cause.
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  const int writeError = errno;
  errno = 0;
  // Buffered bytes may reach the disk only here, so a full disk can show up at the close although
  // fwrite succeeded. The file counts as written only when both succeed.
  const bool closed = std::fclose(out) == 0;
  if (written && closed) return true;
  // The write's error comes first, as it is the earlier cause; the close's is used when the write
  // left none.
  const int why = writeError ? writeError : errno;
  error = file.string() + ": " + (why ? std::strerror(why) : "not all of it could be written");
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  return false;
}

}  // namespace

// Reads no file. The default record stands until LoadFromJSON succeeds.
Replay::Replay(std::string path)
    : path(std::move(path)), replay(ReplayData::defaults(vexa::localTimeText())) {}

std::filesystem::path Replay::replayFolder() {
  return FlxSave::storageRoot() / "vexa" / "replays";
}

// A folder that already exists is no error, so this can be called before every save.
bool Replay::createReplayFolder() {
  std::error_code ec;
  std::filesystem::create_directories(replayFolder(), ec);
  if (ec) trace("could not create the replay folder ", replayFolder().string(), ": ", ec.message());
  return !ec;
}

std::string Replay::fileNameFor(const std::string& song, double epochMillis) {
  return "replay-" + safeTitle(song) + "-time" + vexa::floatToText(epochMillis) + extension;
}

// Any ".." is refused, even inside a name such as "a..b". Both slash kinds are refused on every
// platform, and a zero byte because C file calls would end the name there.
bool Replay::isBareFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.find("..") != std::string::npos) return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == '\0') return false;
  }
  return true;
}

bool Replay::SaveReplay(const std::vector<double>& notearray) {
  nlohmann::ordered_json record = nlohmann::ordered_json::object();
  record["timestamp"] = vexa::localTimeText();
  record["noteSpeed"] = noteSpeedToRecord();
  record["replayGameVer"] = version;
  record["songNotes"] = notearray;
  record["isDownscroll"] = vexa::json::getBool(FlxG::save.data, "downscroll");
  record["songDiff"] = PlayState::storyDifficulty;
  record["songName"] = vexa::toLowerCase(PlayState::SONG.song());
  // The text is made once, before the name search, so the recorded timestamp stays the same
  // however many names are tried.
  const std::string text = ReplayData(std::move(record)).toText();

  if (!createReplayFolder()) {
    trace("could not save the replay: there is no replay folder ", replayFolder().string());
    return false;
  }
  // Whole milliseconds, so that each further attempt differs from the last by exactly 1 in the
  // name.
  double millis = std::floor(vexa::epochMillis());
  std::string error;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt, millis += 1) {
    const auto file = replayFolder() / fileNameFor(PlayState::SONG.song(), millis);
    bool nameTaken = false;
    if (writeNewFile(file, text, nameTaken, error)) return true;
    // Only a taken name is worth another attempt; a full disk or a denied folder would fail the
    // same way again.
    if (!nameTaken) break;
  }
  trace("could not save the replay: ", error);
  return false;
}

void Replay::LoadFromJSON() {
  std::string folder = replayFolder().string();
  if (folder.empty() || (folder.back() != '/' && folder.back() != '\\')) folder += '/';
  trace("loading ", folder, path, " replay...");

  std::string error;
  std::error_code sizeError;
  // The name is checked before it is joined to the folder, since separators or ".." could lead out
  // of it.
  if (!isBareFileName(path)) {
    error = "not a file name inside the replay folder: " + path;
  } else if (const auto size = std::filesystem::file_size(replayFolder() / path, sizeError);
             !sizeError && size > maxFileBytes) {
    error = folder + path + " is larger than a replay can be";
  } else {
    std::ifstream in(replayFolder() / path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // A size that could not be read does not stop the load above; a missing file is then reported
    // here, when the stream fails to open.
    if (!in) {
      error = "could not read " + folder + path;
    } else if (auto parsed = ReplayData::parse(text.str(), error)) {
      replay = std::move(*parsed);
      fromFile = true;
      return;
    }
  }
  trace("failed!\n", error);
}

// The result is never null. After a failed load the traced lines show the default record:
// "Tutorial", difficulty 1 and no notes.
std::shared_ptr<Replay> Replay::LoadReplay(const std::string& path) {
  auto rep = std::make_shared<Replay>(path);
  rep->LoadFromJSON();
  trace("basic replay data:\nSong Name: ", rep->replay.songName(),
        "\nSong Diff: ", rep->replay.songDiff(), "\nNotes Length: ", rep->replay.songNotesLength());
  return rep;
}
