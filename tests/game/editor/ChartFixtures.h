/*
 * Builds songs in memory from short section descriptions, so that model tests need no chart files.
 * A section's defaults give a plain 16-step one, sectionOf turns it into the chart's JSON members,
 * and chartOf gathers these with a bpm into a Song.
 */
#pragma once
// Small charts for the editor's model tests.
#include <initializer_list>
#include <optional>

#include "charts/Song.h"

namespace chart_fixtures {

using Json = nlohmann::ordered_json;

struct SectionSpec {
  // Not explicit and with defaults throughout, so a test can write {{}, 32, 100.0} for a section.
  SectionSpec(std::vector<Json> notes_ = {}, int length_ = 16,
              std::optional<double> changeTo_ = std::nullopt, bool mustHit_ = true,
              bool altAnim_ = false, int type_ = 0)
      : notes(std::move(notes_)),
        length(length_),
        changeTo(changeTo_),
        mustHit(mustHit_),
        altAnim(altAnim_),
        type(type_) {}

  std::vector<Json> notes;
  int length;
  std::optional<double> changeTo;  // a tempo change to this bpm
  bool mustHit;
  bool altAnim;
  int type;
};

inline Json sectionOf(const SectionSpec& spec) {
  Json s = Json::object();
  s["lengthInSteps"] = spec.length;
  // Without a change, bpm is 0 and changeBPM false. A change to 0 writes the same bpm with
  // changeBPM true, so the two stay distinct.
  s["bpm"] = spec.changeTo.value_or(0);
  s["changeBPM"] = spec.changeTo.has_value();
  s["mustHitSection"] = spec.mustHit;
  s["sectionNotes"] = Json::array();
  for (const Json& n : spec.notes) s["sectionNotes"].push_back(n);
  s["typeOfSection"] = spec.type;
  s["altAnim"] = spec.altAnim;
  return s;
}

inline Song chartOf(double bpm, const std::vector<SectionSpec>& sections) {
  Json notes = Json::array();
  for (const auto& spec : sections) notes.push_back(sectionOf(spec));
  return Song("Editor Test", notes, bpm);
}

// `count` sections of 16 steps without notes.
inline Song emptyChart(double bpm, int count) {
  return chartOf(bpm, std::vector<SectionSpec>(static_cast<size_t>(count)));
}

inline Json note(double time, int column, double sustain = 0) {
  return Json::array({time, column, sustain});
}

}  // namespace chart_fixtures
