/*
 * Holds a replay's record as a JSON object and converts it to and from file text. Text from
 * outside enters through parse, which checks the type of each known member before a ReplayData is
 * made; records built in the program go straight to the constructor unchecked. The getters look
 * their member up in data on each call, so a change to data shows at once.
 */
#include "charts/ReplayData.h"

#include "util/JsonRead.h"
#include "util/JsonText.h"
#include "util/JsonValue.h"

using Json = vexa::json::Value;

namespace {

// Why `value` cannot stand for the member `key`, or "" when it can. Absent
// and null members are allowed: they read as the type's empty value.
std::string typeProblem(const std::string& key, const Json& value) {
  // The getters cope with null as they do with an absent member, so it is no reason to refuse a
  // file.
  if (value.is_null()) return "";
  bool ok = true;
  if (key == "timestamp" || key == "replayGameVer" || key == "songName") {
    ok = value.is_string();
  } else if (key == "noteSpeed") {
    ok = value.is_number();
  } else if (key == "isDownscroll") {
    ok = value.is_boolean();
  } else if (key == "songDiff") {
    // Other writers may spell a whole number as 2.0.
    ok = vexa::json::isWholeNumber(value);
  } else if (key == "songNotes") {
    ok = value.is_array();
    if (ok) {
      // One element that is not a number refuses the whole list, and with it the file. An empty
      // list passes.
      for (const auto& note : value) ok = ok && note.is_number();
    }
  }
  // A key that matched no branch leaves ok true, which is how unknown members get through.
  return ok ? "" : "member \"" + key + "\" has the wrong type";
}

}  // namespace

// Sets all seven members, in the same order as Replay::SaveReplay, so both give files of the same
// layout.
ReplayData ReplayData::defaults(const std::string& timestamp) {
  Json record = Json::object();
  record["timestamp"] = timestamp;
  record["noteSpeed"] = 1.5;
  record["replayGameVer"] = "1.0";
  record["songNotes"] = Json::array();
  record["isDownscroll"] = false;
  record["songDiff"] = 1;
  record["songName"] = "Tutorial";
  return ReplayData(std::move(record));
}

std::optional<ReplayData> ReplayData::parse(const std::string& text, std::string& error) {
  std::optional<Json> read = vexa::json::readText<Json>(text, error);
  if (!read) {
    error = "the replay is not valid JSON: " + error;
    return std::nullopt;
  }
  Json& parsed = *read;
  if (!parsed.is_object()) {
    error = "the replay is not a JSON object";
    return std::nullopt;
  }
  for (const auto& [key, value] : parsed.items()) {
    // The first bad member ends the check and its message is what the caller sees. Good members
    // set error back to "".
    error = typeProblem(key, value);
    if (!error.empty()) return std::nullopt;
  }
  return ReplayData(std::move(parsed));
}

std::string ReplayData::timestamp() const {
  return vexa::json::getString(data, "timestamp");
}
double ReplayData::noteSpeed() const {
  return vexa::json::getFloat(data, "noteSpeed");
}
std::string ReplayData::replayGameVer() const {
  return vexa::json::getString(data, "replayGameVer");
}
bool ReplayData::isDownscroll() const {
  return vexa::json::getBool(data, "isDownscroll");
}
int ReplayData::songDiff() const {
  return vexa::json::getInt(data, "songDiff");
}
std::string ReplayData::songName() const {
  return vexa::json::getString(data, "songName");
}

std::vector<double> ReplayData::songNotes() const {
  std::vector<double> notes;
  const Json& all = vexa::json::member(data, "songNotes");
  // An absent, null or otherwise unfit member gives an empty list, so callers need no check of
  // their own.
  if (!all.is_array()) return notes;
  notes.reserve(all.size());
  for (const auto& note : all) notes.push_back(vexa::json::toFloat(note));
  return notes;
}

// Counts the stored elements directly, without building the vector songNotes() returns.
std::size_t ReplayData::songNotesLength() const {
  const Json& all = vexa::json::member(data, "songNotes");
  return all.is_array() ? all.size() : 0;
}

std::string ReplayData::toText() const {
  return vexa::toCompactJson(data);
}
