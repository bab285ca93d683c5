#pragma once
// A chart as the game stores it (one song in one difficulty): sections of
// note entries with their tempo, read from and written to the chart JSON.
#include <string>
#include <vector>

namespace assetgen {

struct ChartNote {
  double time = 0;     // ms from the song start
  int lane = 0;        // lane code 0-7
  double sustain = 0;  // ms
};

struct ChartSection {
  std::vector<ChartNote> notes;
  int lengthInSteps = 16;
  bool mustHitSection = true;
  double bpm = 0;
  bool changeBPM = false;
  bool altAnim = false;
};

struct Chart {
  std::string song;
  double bpm = 100;
  bool needsVoices = true;
  double speed = 1;
  std::string player1 = "bf", player2 = "dad", gfVersion = "gf", noteStyle = "normal",
              stage = "stage";
  std::vector<ChartSection> sections;
};

// The start of each section in ms and its tempo, by the rule the song clock
// uses for its tempo map (a change takes effect at the section carrying it).
struct SectionTiming {
  double startMs = 0;
  double bpm = 0;
  double stepMs() const { return 60000.0 / bpm / 4.0; }
};
std::vector<SectionTiming> sectionTimings(const Chart& chart);
double chartEndMs(const Chart& chart);  // end of the last section

// Whether a note in a section belongs to the player (lane codes 4-7 belong
// to the side the section does not name).
inline bool isPlayerNote(const ChartSection& s, const ChartNote& n) {
  return n.lane > 3 ? !s.mustHitSection : s.mustHitSection;
}

Chart parseChart(const std::string& jsonText);  // throws on malformed text
// The chart file: one object {"song": ...}, one section per line.
std::string writeChart(const Chart& chart);

}  // namespace assetgen
