/*
 * Loads a chart and gives typed access to it. loadFromJson builds the path, reads the file, trims
 * the text and hands it to parseJSONshit, which takes the chart object out of its wrapper. Song
 * keeps that JSON in data and decodes members on each call, so edits to data show up at once.
 * Loading problems surface as ChartError.
 */
#include "Song.h"

#include <fstream>
#include <sstream>

#include "ChartJson.h"
#include "core/Log.h"

using chart_json::Json;

namespace {

// Changes ASCII letters only, so the result does not depend on the locale and other bytes pass
// through untouched.
std::string lowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool isTrimmedSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string readChartAsset(const std::string& id) {
  std::ifstream in(id, std::ios::binary);
  if (!in) throw ChartError("missing chart asset " + id);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The empty array is static so that the returned reference stays valid when a chart has no usable
// "notes"; callers can then loop or take the size without a check.
const Json& sectionsOf(const Json& chart) {
  static const Json none = Json::array();
  const Json* notes = chart_json::member(chart, "notes");
  return notes && notes->is_array() ? *notes : none;
}

}  // namespace

Song::Song() : data(Json::object()) {}

// Later member access relies on data being an object, so other JSON types are refused here.
Song::Song(Json chart) : data(std::move(chart)) {
  if (!data.is_object()) throw ChartError("the chart is not a JSON object");
}

// Fills a new chart with defaults. validScore is not among them; parseJSONshit is what sets it.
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

// Folder and file name are both lower-cased, so asset files must be stored in lower case where
// file names are case-sensitive: folder "Tutorial" with input "Tutorial-Hard" reads
// assets/data/tutorial/tutorial-hard.json.
Song Song::loadFromJson(const std::string& jsonInput, const std::string& folder) {
  const std::string folderKey = lowerCase(folder);
  const std::string inputKey = lowerCase(jsonInput);
  trace("loading ", folderKey, "/", inputKey);
  const std::string id = "assets/data/" + folderKey + "/" + inputKey + ".json";
  return parseJSONshit(trimChartText(readChartAsset(id)));
}

// Drops surrounding white space and whatever follows the last closing brace, since trailing bytes
// would make the parser reject the chart. For two spaces, {"a":1} and then xx, begin is 2 and the
// last brace is at 8, so 8 + 1 - 2 = 7 characters are kept.
std::string Song::trimChartText(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isTrimmedSpace(text[begin])) ++begin;
  while (end > begin && isTrimmedSpace(text[end - 1])) --end;
  // The search position is inclusive, hence end - 1; the test for 0 keeps an empty text from
  // wrapping around to a huge index.
  std::size_t lastBrace = text.find_last_of('}', end == 0 ? 0 : end - 1);
  if (end == begin || lastBrace == std::string::npos || lastBrace < begin) {
    throw ChartError("the chart text holds no JSON object (no \"}\" found)");
  }
  return text.substr(begin, lastBrace + 1 - begin);
}

// The outer object's "song" member must hold the chart object; the chart's own "song" member
// inside it is the title. Parser errors are turned into ChartError so that callers meet one error
// type for bad chart text.
Song Song::parseJSONshit(const std::string& rawJson) {
  Json parsed;
  try {
    parsed = Json::parse(rawJson);
  } catch (const Json::parse_error& e) {
    throw ChartError(std::string("the chart is not valid JSON: ") + e.what());
  }
  const Json* chart = chart_json::member(parsed, "song");
  if (!chart) throw ChartError("the chart file has no \"song\" member");
  if (!chart->is_object()) throw ChartError("the chart's \"song\" member is not an object");
  // The chart is copied out of parsed, so the result does not depend on that local. Setting
  // validScore afterwards overrides a value from the file.
  Song result(*chart);
  result.data["validScore"] = true;
  return result;
}

std::string Song::song() const {
  return chart_json::readString(data, "song");
}
double Song::bpm() const {
  return chart_json::readFloat(data, "bpm");
}
bool Song::needsVoices() const {
  return chart_json::readBool(data, "needsVoices");
}
double Song::speed() const {
  return chart_json::readFloat(data, "speed");
}
std::string Song::player1() const {
  return chart_json::readString(data, "player1");
}
std::string Song::player2() const {
  return chart_json::readString(data, "player2");
}
std::string Song::gfVersion() const {
  return chart_json::readString(data, "gfVersion");
}
std::string Song::noteStyle() const {
  return chart_json::readString(data, "noteStyle");
}
std::string Song::stage() const {
  return chart_json::readString(data, "stage");
}
bool Song::validScore() const {
  return chart_json::readBool(data, "validScore");
}

// Builds a new list on each call; section and sectionCount avoid that when one section or the
// count is enough.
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

// A bad index throws std::out_of_range, not ChartError.
Section Song::section(std::size_t index) const {
  const Json& all = sectionsOf(data);
  if (index >= all.size()) throw std::out_of_range("chart section index out of range");
  return Section(all[index]);
}

bool Song::has(const char* member) const {
  const Json* value = chart_json::member(data, member);
  return value && !value->is_null();
}
