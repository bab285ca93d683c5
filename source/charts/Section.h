#pragma once
// One section of a chart and the note entries it holds. Both are read-only
// views over the chart's JSON: they stay valid while the chart they were
// taken from is alive and its "notes" are not restructured.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <vector>

// One element of a section's "sectionNotes": [strum time ms, lane code 0-7,
// sustain length ms].
class ChartNoteEntry {
 public:
  explicit ChartNoteEntry(const nlohmann::ordered_json& entry) : entry_(&entry) {}

  double strumTime() const;
  int laneCode() const;
  double sustainLength() const;

  // The lane 0-3 (purple, blue, green, red).
  int lane() const;
  // Codes 0-3 belong to the side the section's `mustHitSection` names,
  // codes 4-7 to the other one.
  bool isPlayerNote(bool mustHitSection) const;

  const nlohmann::ordered_json& json() const { return *entry_; }

 private:
  const nlohmann::ordered_json* entry_;
};

class Section {
 public:
  static constexpr int COPYCAT = 0;

  explicit Section(const nlohmann::ordered_json& section) : section_(&section) {}

  // A new section record with the declared defaults.
  static nlohmann::ordered_json create(int lengthInSteps = 16);

  std::vector<ChartNoteEntry> sectionNotes() const;
  std::size_t noteCount() const;
  int lengthInSteps() const;
  int typeOfSection() const;
  bool mustHitSection() const;
  double bpm() const;
  bool changeBPM() const;
  bool altAnim() const;

  bool has(const char* member) const;
  const nlohmann::ordered_json& json() const { return *section_; }

 private:
  const nlohmann::ordered_json* section_;
};
