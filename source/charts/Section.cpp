/*
 * Reads chart sections and their notes straight out of the chart's JSON. Section hands out one
 * ChartNoteEntry per element of "sectionNotes", and both keep only a pointer into the chart, so no
 * note data is copied. Missing or misshapen parts are replaced by shared empty values instead of
 * raising errors.
 */
#include "charts/Section.h"

#include "util/JsonValue.h"

using Json = vexa::json::Value;

namespace {

// nlohmann's const operator[] does not check the index, so short entries must be caught here. In
// [1200, 6] index 2 yields the static null, which outlives the call and can be returned by
// reference.
const Json& element(const Json& array, std::size_t index) {
  static const Json none;
  if (!array.is_array() || index >= array.size()) return none;
  return array[index];
}

const Json& notesOf(const Json& section) {
  static const Json none = Json::array();
  const Json& notes = vexa::json::member(section, "sectionNotes");
  return notes.is_array() ? notes : none;
}

}  // namespace

double ChartNoteEntry::strumTime() const {
  return vexa::json::toFloat(element(*entry_, 0));
}

int ChartNoteEntry::laneCode() const {
  return vexa::json::toInt(element(*entry_, 1));
}

double ChartNoteEntry::sustainLength() const {
  return vexa::json::toFloat(element(*entry_, 2));
}

int ChartNoteEntry::lane() const {
  return laneCode() % 4;
}

// Code 6 is lane 2 of the other side: it is the player's when mustHitSection is false and the
// opponent's when it is true.
bool ChartNoteEntry::isPlayerNote(bool mustHitSection) const {
  return laneCode() > 3 ? !mustHitSection : mustHitSection;
}

// "bpm", "changeBPM" and "altAnim" are not set, so has() is false for them on a new section.
Json Section::create(int lengthInSteps) {
  Json section = Json::object();
  section["sectionNotes"] = Json::array();
  section["lengthInSteps"] = lengthInSteps;
  section["typeOfSection"] = 0;
  section["mustHitSection"] = true;
  return section;
}

std::vector<ChartNoteEntry> Section::sectionNotes() const {
  const Json& notes = notesOf(*section_);
  std::vector<ChartNoteEntry> entries;
  entries.reserve(notes.size());
  // The loop must bind by reference: an entry stores the address it is given, and that of a loop
  // copy would dangle.
  for (const auto& entry : notes) entries.emplace_back(entry);
  return entries;
}

std::size_t Section::noteCount() const {
  return notesOf(*section_).size();
}

int Section::lengthInSteps() const {
  return vexa::json::getInt(*section_, "lengthInSteps");
}
int Section::typeOfSection() const {
  return vexa::json::getInt(*section_, "typeOfSection");
}
bool Section::mustHitSection() const {
  return vexa::json::getBool(*section_, "mustHitSection");
}
double Section::bpm() const {
  return vexa::json::getFloat(*section_, "bpm");
}
bool Section::changeBPM() const {
  return vexa::json::getBool(*section_, "changeBPM");
}
bool Section::altAnim() const {
  return vexa::json::getBool(*section_, "altAnim");
}

bool Section::has(const char* member) const {
  return vexa::json::isSet(*section_, member);
}
