/*
 * Reads chart sections and their notes straight from JSON. Section and ChartNoteEntry keep a
 * pointer to their JSON value and decode a member on each call, so nothing is cached. A note entry
 * is an array read by position: time, lane code, sustain length. Section::create goes the other
 * way and builds the JSON of an empty section.
 */
#include "Section.h"

#include "ChartJson.h"

using chart_json::Json;

namespace {

// The bounds check is needed because indexing a const JSON array past its end is undefined; a
// short entry gives null instead.
const Json* element(const Json& array, std::size_t index) {
  if (!array.is_array() || index >= array.size()) return nullptr;
  return &array[index];
}

}  // namespace

double ChartNoteEntry::strumTime() const {
  return chart_json::toFloat(element(*entry_, 0));
}

int ChartNoteEntry::laneCode() const {
  return chart_json::toInt(element(*entry_, 1));
}

double ChartNoteEntry::sustainLength() const {
  return chart_json::toFloat(element(*entry_, 2));
}

// Lane codes 0 to 7 cover two sides of four lanes, so code 6 is lane 2.
int ChartNoteEntry::lane() const {
  return laneCode() % 4;
}

// Codes above 3 belong to the side opposite the section's: code 5 is the player's note only when
// mustHitSection is false.
bool ChartNoteEntry::isPlayerNote(bool mustHitSection) const {
  return laneCode() > 3 ? !mustHitSection : mustHitSection;
}

// bpm, changeBPM and altAnim are left out, so has() reports them as absent on a new section.
Json Section::create(int lengthInSteps) {
  Json section = Json::object();
  section["sectionNotes"] = Json::array();
  section["lengthInSteps"] = lengthInSteps;
  section["typeOfSection"] = 0;
  section["mustHitSection"] = true;
  return section;
}

std::vector<ChartNoteEntry> Section::sectionNotes() const {
  std::vector<ChartNoteEntry> entries;
  const Json* notes = chart_json::member(*section_, "sectionNotes");
  if (!notes || !notes->is_array()) return entries;
  entries.reserve(notes->size());
  for (const auto& entry : *notes) entries.emplace_back(entry);
  return entries;
}

// Applies the same checks as sectionNotes, so the counts agree, without building the list.
std::size_t Section::noteCount() const {
  const Json* notes = chart_json::member(*section_, "sectionNotes");
  return notes && notes->is_array() ? notes->size() : 0;
}

int Section::lengthInSteps() const {
  return chart_json::readInt(*section_, "lengthInSteps");
}
int Section::typeOfSection() const {
  return chart_json::readInt(*section_, "typeOfSection");
}
bool Section::mustHitSection() const {
  return chart_json::readBool(*section_, "mustHitSection");
}
double Section::bpm() const {
  return chart_json::readFloat(*section_, "bpm");
}
bool Section::changeBPM() const {
  return chart_json::readBool(*section_, "changeBPM");
}
bool Section::altAnim() const {
  return chart_json::readBool(*section_, "altAnim");
}

// A member stored as null counts as absent.
bool Section::has(const char* member) const {
  const Json* value = chart_json::member(*section_, member);
  return value && !value->is_null();
}
