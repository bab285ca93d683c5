/*
 * Holds one chart as a JSON object and gives typed access to it. File text passes through
 * trimChartText and then parseJSONshit, which takes the inner "song" object out of the file and
 * drops the wrapper around it. Text or a shape that cannot be a chart raises ChartError, while a
 * missing or odd "notes" just counts as no sections. Sections are views into data, so the Song
 * must outlive them.
 */
#include "charts/Song.h"

#include "util/JsonRead.h"
#include "util/JsonValue.h"
#include "util/StringUtil.h"

using Json = vexa::json::Value;

namespace {

// The static empty array lets notes(), sectionCount() and section() share one path for charts
// without a usable list, and stays valid after the return.
const Json& sectionsOf(const Json& chart) {
  static const Json none = Json::array();
  const Json& notes = vexa::json::member(chart, "notes");
  return notes.is_array() ? notes : none;
}

}  // namespace

Song::Song() : data(Json::object()) {}

// The check runs on the member, since the parameter has already been moved from.
Song::Song(Json chart) : data(std::move(chart)) {
  if (!data.is_object()) throw ChartError("the chart is not a JSON object");
}

// "validScore" is not set here; only parseJSONshit adds it.
Song::Song(const std::string& song, Json notes, double bpm) : data(Json::object()) {
  data["song"] = song;
  data["notes"] = std::move(notes);
  data["bpm"] = bpm;
  data["needsVoices"] = true;
  data["speed"] = 1;
  data["player1"] = "bf";
  data["player2"] = "dad";
  data["gfVersion"] = "gf";
  data["noteStyle"] = "normal";
  data["stage"] = "stage";
}

// Drops whatever trails the JSON, which the parser would refuse: "{\"song\":{}}xyz" becomes
// "{\"song\":{}}". Only the end is cut, and the result is not checked for being valid JSON.
std::string Song::trimChartText(const std::string& text) {
  const std::string trimmed = vexa::trim(text);
  const std::size_t lastBrace = trimmed.rfind('}');
  if (lastBrace == std::string::npos) {
    throw ChartError("the chart text holds no JSON object (no \"}\" found)");
  }
  return trimmed.substr(0, lastBrace + 1);
}

Song Song::parseJSONshit(const std::string& rawJson) {
  std::string error;
  std::optional<Json> read = vexa::json::readText<Json>(rawJson, error);
  if (!read) throw ChartError("the chart is not valid JSON: " + error);
  Json& parsed = *read;
  // Must come before the lookup below, because operator[] on an object would insert a null "song"
  // instead of reporting that it is missing.
  if (!vexa::json::has(parsed, "song")) throw ChartError("the chart file has no \"song\" member");
  Json& chart = parsed["song"];
  if (!chart.is_object()) throw ChartError("the chart's \"song\" member is not an object");
  // Moved, not copied: a chart's tree is most of its parse.
  Song result(std::move(chart));
  // Overwrites any value the file itself carried.
  result.data["validScore"] = true;
  return result;
}

std::string Song::song() const {
  return vexa::json::getString(data, "song");
}
double Song::bpm() const {
  return vexa::json::getFloat(data, "bpm");
}
bool Song::needsVoices() const {
  return vexa::json::getBool(data, "needsVoices");
}
double Song::speed() const {
  return vexa::json::getFloat(data, "speed");
}
std::string Song::player1() const {
  return vexa::json::getString(data, "player1");
}
std::string Song::player2() const {
  return vexa::json::getString(data, "player2");
}
std::string Song::gfVersion() const {
  return vexa::json::getString(data, "gfVersion");
}
std::string Song::noteStyle() const {
  return vexa::json::getString(data, "noteStyle");
}
std::string Song::stage() const {
  return vexa::json::getString(data, "stage");
}
bool Song::validScore() const {
  return vexa::json::getBool(data, "validScore");
}

// Builds a new vector of views on each call; they dangle once the Song is destroyed or its "notes"
// are rearranged. Use sectionCount() or section() when the whole list is not needed.
std::vector<Section> Song::notes() const {
  std::vector<Section> sections;
  const Json& all = sectionsOf(data);
  sections.reserve(all.size());
  for (const auto& section : all) sections.emplace_back(section);
  return sections;
}

std::size_t Song::sectionCount() const {
  return sectionsOf(data).size();
}

Section Song::section(std::size_t index) const {
  const Json& all = sectionsOf(data);
  // The const operator[] below does no bounds check. This throws std::out_of_range, which a
  // handler for ChartError does not catch.
  if (index >= all.size()) throw std::out_of_range("chart section index out of range");
  return Section(all[index]);
}

bool Song::has(const char* member) const {
  return vexa::json::isSet(data, member);
}
