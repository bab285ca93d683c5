#pragma once
// A song's chart in one difficulty: the parsed JSON object itself, read and
// written by member name. Members the file lacks stay absent (and read as
// false, 0 or ""), unknown members survive a load and a save.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "charts/Section.h"

// A chart that cannot be loaded: missing asset, text that is no JSON
// object, or no "song" member.
class ChartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Song {
 public:
  // An empty chart (a JSON object with no members).
  Song();
  // A chart object as parsed; anything but an object is refused.
  explicit Song(nlohmann::ordered_json chart);
  // The record with its declared defaults.
  Song(const std::string& song, nlohmann::ordered_json notes, double bpm);

  // Loads "data/<folder>/<jsonInput>.json" (both lower-cased), e.g.
  // loadFromJson("Hopscotch-hard", "Hopscotch"). Throws ChartError.
  static Song loadFromJson(const std::string& jsonInput, const std::string& folder);
  // Chart file text to chart; sets `validScore`. Throws ChartError.
  static Song parseJSONshit(const std::string& rawJson);
  // The loader's clean-up of file text: trimmed, then cut after its last
  // "}". Throws ChartError when the text holds no "}".
  static std::string trimChartText(const std::string& text);

  std::string song() const;
  double bpm() const;
  bool needsVoices() const;
  double speed() const;
  std::string player1() const;
  std::string player2() const;
  std::string gfVersion() const;
  std::string noteStyle() const;
  std::string stage() const;
  bool validScore() const;

  // The sections of `notes`, in play order.
  std::vector<Section> notes() const;
  std::size_t sectionCount() const;
  Section section(std::size_t index) const;

  // Whether the member is present and not null.
  bool has(const char* member) const;

  // The chart object, for writers (the chart editor, tests).
  nlohmann::ordered_json data;
};
