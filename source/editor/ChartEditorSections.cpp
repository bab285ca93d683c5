// The section operations of the chart editor's model.
#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "editor/ChartEditor.h"
#include "editor/ChartGrid.h"
#include "editor/ChartTiming.h"
#include "util/FloatText.h"
#include "util/JsonValue.h"

using Json = ChartEditor::Json;

namespace {

// The chart's tempo as it is stored (a whole number stays whole).
Json storedTempo(const Song& song) {
  const Json& bpm = vexa::json::member(song.data, "bpm");
  return bpm.is_number() ? bpm : Json(song.bpm());
}

// A section's own settings, without its notes.
Json settingsOf(const Json& section) {
  Json copy = section.is_object() ? section : Section::create(ChartEditor::DEFAULT_LENGTH);
  copy["sectionNotes"] = Json::array();
  return copy;
}

}  // namespace

Json ChartEditor::newSection(int lengthInSteps, bool mustHitSection, bool altAnim) const {
  Json section = Json::object();
  section["lengthInSteps"] = lengthInSteps;
  section["bpm"] = storedTempo(*song_);
  section["changeBPM"] = false;
  section["mustHitSection"] = mustHitSection;
  section["sectionNotes"] = Json::array();
  section["typeOfSection"] = 0;
  section["altAnim"] = altAnim;
  return section;
}

void ChartEditor::addSection(int lengthInSteps) {
  sectionsForWrite().push_back(newSection(lengthInSteps, true, false));
  changed();
}

void ChartEditor::clearSection() {
  if (!hasCurSection()) return;
  Json& notes = notesForWrite(curSection_);
  if (selection_ && selection_->section == curSection_ && selectedEntry())
    removedSelection_ = Removed{*selection_, *selectedEntry()};
  if (selection_ && selection_->section == curSection_) selection_.reset();
  notes = Json::array();
  changed();
}

void ChartEditor::clearSong() {
  if (selectedEntry()) removedSelection_ = Removed{*selection_, *selectedEntry()};
  selection_.reset();
  for (int i = 0; i < sectionCount(); ++i) notesForWrite(i) = Json::array();
  changed();
}

bool ChartEditor::copySection(int count) {
  const int target = std::max(curSection_, count);
  const long long source = static_cast<long long>(target) - count;
  if (target >= sectionCount() || source < 0 || source >= sectionCount()) {
    trace("no section to copy from or into (source ", source, ", target ", target, ")");
    return false;
  }
  const int length =
      ChartGrid::clampLength(Section(sections()[static_cast<size_t>(target)]).lengthInSteps());
  const double shift = stepCrochet() * (static_cast<double>(length) * count);
  // Read from a copy: the source may be the target itself.
  const Json from = notesOf(static_cast<int>(source));
  Json& into = notesForWrite(target);
  for (const Json& e : from) {
    ChartNoteEntry entry(e);
    into.push_back(
        Json::array({entry.strumTime() + shift, entry.laneCode(), entry.sustainLength()}));
  }
  changed();
  return true;
}

void ChartEditor::swapSection() {
  if (!hasCurSection()) return;
  for (Json& e : notesForWrite(curSection_)) {
    if (!e.is_array()) continue;
    e[1] = (ChartNoteEntry(e).laneCode() + 4) % 8;
  }
  changed();
}

bool ChartEditor::shiftNotes(int sections, int steps, int milliseconds) {
  const double tempo = ChartTiming::songTempo(*song_);
  const double beat = 60000 / tempo;
  const double shift = (4.0 * sections + steps / 4.0) * beat + milliseconds;
  const double wholeSections = std::trunc(shift / beat / 4);
  trace("shifting notes by ", vexa::floatToText(shift), " ms, ", vexa::floatToText(wholeSections),
        " sections");
  if (shift == 0) return false;

  const Json& old = this->sections();
  const int count = sectionCount();
  const double front = shift > 0 ? wholeSections : 0;
  if (front + count > MAX_SECTIONS) {
    trace("shift refused: it would need more than ", MAX_SECTIONS, " sections");
    return false;
  }
  // Past the first section every setting lands on it anyway.
  const int moved = static_cast<int>(std::clamp(wholeSections, -1.0 - count, front));

  // The new list: the sections put in front, then one per old section; each
  // old section's settings then move by the whole sections of the shift
  // (before the start they all land on the first one, the last one winning).
  Json list = Json::array();
  for (int i = 0; i < static_cast<int>(front); ++i) list.push_back(newSection());
  for (int d = 0; d < count; ++d) list.push_back(settingsOf(old[static_cast<size_t>(d)]));
  const auto target = [&](int d) {
    long long at = static_cast<long long>(d) + moved;
    return static_cast<int>(std::clamp<long long>(at, 0, static_cast<long long>(list.size()) - 1));
  };
  for (int d = 0; d < count; ++d)
    list[static_cast<size_t>(target(d))] = settingsOf(old[static_cast<size_t>(d)]);

  // Where each new section starts, by the tempo in force (as the grid counts).
  std::vector<double> starts;
  double running = tempo, position = 0;
  for (const Json& s : list) {
    starts.push_back(position);
    if (Section(s).changeBPM()) running = ChartTiming::usable(Section(s).bpm());
    position += ChartTiming::sectionLength(running);
  }
  const double tailLength = ChartTiming::sectionLength(running);
  const double end = position;
  // The section a time falls in; past the end, counting the sections that
  // would have to follow at the last tempo.
  const auto sectionAt = [&](double t) -> double {
    if (t >= end) return static_cast<double>(list.size()) + std::floor((t - end) / tailLength);
    auto it = std::upper_bound(starts.begin(), starts.end(), t);
    return static_cast<double>(it - starts.begin()) - 1;
  };

  // Place every entry before changing anything, so that a refusal leaves the
  // chart as it was.
  struct Placement {
    int from, index, to;
    double time;
  };
  std::vector<Placement> placements;
  double highest = static_cast<double>(list.size()) - 1;
  for (int d = 0; d < count; ++d) {
    const Json& notes = notesOf(d);
    for (size_t i = 0; i < notes.size(); ++i) {
      const Json& e = notes[i];
      if (!e.is_array()) {
        // Not a note: it stays with its section's settings.
        placements.push_back({d, static_cast<int>(i), target(d), 0});
        continue;
      }
      double t = std::max(ChartNoteEntry(e).strumTime() + shift, 0.0);
      double at = std::isfinite(t) ? sectionAt(t) : static_cast<double>(MAX_SECTIONS);
      if (at >= MAX_SECTIONS) {
        trace("shift refused: a note at ", vexa::floatToText(t), " ms would need section ",
              vexa::floatToText(at), ", past the last one allowed (", MAX_SECTIONS - 1, ")");
        return false;
      }
      highest = std::max(highest, at);
      placements.push_back({d, static_cast<int>(i), static_cast<int>(at), t});
    }
  }
  while (static_cast<double>(list.size()) <= highest) list.push_back(newSection());

  std::optional<EntryRef> followed;
  for (const Placement& p : placements) {
    Json e = notesOf(p.from)[static_cast<size_t>(p.index)];
    if (e.is_array()) e[0] = p.time;
    Json& notes = list[static_cast<size_t>(p.to)]["sectionNotes"];
    notes.push_back(std::move(e));
    if (selection_ && *selection_ == EntryRef{p.from, p.index})
      followed = EntryRef{p.to, static_cast<int>(notes.size()) - 1};
  }
  sectionsForWrite() = std::move(list);
  selection_ = followed;
  changed();
  return true;
}
