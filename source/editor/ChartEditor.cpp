/*
 * Edits a chart's sections and notes directly in the song's JSON. Reading goes through sections()
 * and notesOf(), which give an empty list where the data is missing or malformed; writing goes
 * through the ForWrite methods, which replace such data with a usable list or section. The
 * selection is a section and an index, so deletions have to shift or clear it, and the last
 * deleted selection is kept for toggleSelectedNote() to put back. Edits of the chart finish with
 * changed().
 */
#include "editor/ChartEditor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Log.h"
#include "editor/ChartTiming.h"
#include "util/JsonValue.h"

using Json = ChartEditor::Json;

namespace {

const Json& emptyList() {
  // One lasting empty list, so the readers can return a reference even when there is nothing to
  // refer to.
  static const Json none = Json::array();
  return none;
}

double timeOf(const Json& entry) {
  return ChartNoteEntry(entry).strumTime();
}
int columnOf(const Json& entry) {
  return ChartNoteEntry(entry).laneCode();
}

}  // namespace

ChartEditor::ChartEditor(Song& song, int section) : song_(&song) {
  // The inner max keeps the upper bound from falling below 0. With 8 sections, 12 becomes 7; with
  // none, the index is 0 though no such section exists.
  curSection_ = std::clamp(section, 0, std::max(0, sectionCount() - 1));
}

const Json& ChartEditor::sections() const {
  const Json& all = vexa::json::member(song_->data, "notes");
  return all.is_array() ? all : emptyList();
}

Json& ChartEditor::sectionsForWrite() {
  Json& all = song_->data["notes"];
  if (!all.is_array()) {
    // A missing list is normal and passes silently; only a value of another type is reported
    // before it is replaced.
    if (!all.is_null()) trace("the chart's notes are not a list of sections; starting a new list");
    all = Json::array();
  }
  return all;
}

const Json& ChartEditor::notesOf(int section) const {
  const Json& all = sections();
  if (section < 0 || section >= static_cast<int>(all.size())) return emptyList();
  const Json& notes = vexa::json::member(all[static_cast<size_t>(section)], "sectionNotes");
  return notes.is_array() ? notes : emptyList();
}

Json& ChartEditor::notesForWrite(int section) {
  // The index must name an existing section, because this method adds none; callers check it
  // first.
  Json& record = sectionsForWrite().at(static_cast<size_t>(section));
  if (!record.is_object()) record = Section::create(DEFAULT_LENGTH);
  Json& notes = record["sectionNotes"];
  if (!notes.is_array()) notes = Json::array();
  return notes;
}

int ChartEditor::sectionCount() const {
  // The cap of 2^30 keeps the count within an int.
  return static_cast<int>(std::min<size_t>(sections().size(), 1u << 30));
}

bool ChartEditor::setCurSection(int index) {
  if (index < 0 || index >= sectionCount()) return false;
  curSection_ = index;
  return true;
}

const Json* ChartEditor::currentSection() const {
  if (!hasCurSection()) return nullptr;
  // Points into the chart's own data, so it should not be kept across an edit.
  return &sections()[static_cast<size_t>(curSection_)];
}

double ChartEditor::tempo() const {
  return ChartTiming::sectionTempo(*song_, curSection_);
}

double ChartEditor::stepCrochet() const {
  return ChartTiming::stepCrochet(tempo());
}

double ChartEditor::sectionStartTime() const {
  return ChartTiming::sectionStartTime(*song_, curSection_);
}

ChartGrid ChartEditor::grid() const {
  const Json* section = currentSection();
  // Without a current section the grid still gets the default length, so it can be drawn.
  int length = section ? Section(*section).lengthInSteps() : DEFAULT_LENGTH;
  return ChartGrid(length, stepCrochet());
}

GridLayout ChartEditor::layout() const {
  // The final -1 means that no drawn note is selected.
  GridLayout out{grid(), tempo(), {}, -1};
  const double start = sectionStartTime();
  const Json& notes = notesOf(curSection_);
  out.notes.reserve(notes.size());
  for (size_t i = 0; i < notes.size(); ++i) {
    const ChartNoteEntry entry(notes[i]);
    DrawnNote note;
    note.entry = {curSection_, static_cast<int>(i)};
    note.strumTime = entry.strumTime();
    note.column = entry.laneCode();
    // Columns 4 to 7 fold onto lanes 0 to 3, so column 6 is lane 2.
    note.lane = note.column % 4;
    note.sustainLength = entry.sustainLength();
    note.x = out.grid.x + static_cast<double>(ChartGrid::GRID_SIZE) * note.column;
    // The grid counts from the section's start: with a start of 4000, a note at 4250 is placed for
    // 250.
    note.y = out.grid.noteY(note.strumTime - start);
    note.barHeight = out.grid.sustainBarHeight(note.sustainLength);
    note.barX = note.x + ChartGrid::GRID_SIZE / 2;
    note.barY = note.y + ChartGrid::GRID_SIZE;
    // The size before push_back is the index this note is about to get.
    if (selection_ && *selection_ == note.entry) out.selected = static_cast<int>(out.notes.size());
    out.notes.push_back(note);
  }
  return out;
}

const Json* ChartEditor::entry(const EntryRef& ref) const {
  const Json& notes = notesOf(ref.section);
  // A reference can outlive its note, so the index is checked at each lookup and a stale one gives
  // null.
  if (ref.index < 0 || ref.index >= static_cast<int>(notes.size())) return nullptr;
  return &notes[static_cast<size_t>(ref.index)];
}

const Json* ChartEditor::selectedEntry() const {
  return selection_ ? entry(*selection_) : nullptr;
}

std::optional<double> ChartEditor::selectedSustain() const {
  const Json* e = selectedEntry();
  if (!e) return std::nullopt;
  return ChartNoteEntry(*e).sustainLength();
}

void ChartEditor::addNote(double strumTime, int column, double sustainLength) {
  if (!hasCurSection()) return;
  Json& notes = notesForWrite(curSection_);
  // An entry is stored as time, column and sustain length, in that order.
  notes.push_back(Json::array({strumTime, column, sustainLength}));
  selection_ = EntryRef{curSection_, static_cast<int>(notes.size()) - 1};
  // A new note ends the chance to restore the one deleted before, here and in selectNote().
  removedSelection_.reset();
  changed();
}

void ChartEditor::addNoteAt(double cursorY, double mouseX) {
  ChartGrid g = grid();
  // The cursor gives a time within the section; adding the section's start makes it a time in the
  // song.
  addNote(g.getStrumTime(cursorY) + sectionStartTime(), g.columnAt(mouseX), 0);
}

std::vector<int> ChartEditor::matchingEntries(const EntryRef& note) const {
  std::vector<int> found;
  const Json* target = entry(note);
  if (!target) return found;
  const double time = timeOf(*target);
  const int column = columnOf(*target);
  const Json& notes = notesOf(note.section);
  // Entries with exactly the same time and column count as the same note. Indexes are collected in
  // ascending order, which the binary searches and the backward erase rely on.
  for (size_t i = 0; i < notes.size(); ++i)
    if (timeOf(notes[i]) == time && columnOf(notes[i]) == column)
      found.push_back(static_cast<int>(i));
  return found;
}

void ChartEditor::entriesRemoved(int section, const std::vector<int>& removed) {
  if (!selection_ || selection_->section != section || removed.empty()) return;
  int index = selection_->index;
  if (std::binary_search(removed.begin(), removed.end(), index)) {
    selection_.reset();
    return;
  }
  // Counts the removed entries ahead of the selection: with 1 and 4 removed, a selection on 5
  // moves to 3.
  int before =
      static_cast<int>(std::lower_bound(removed.begin(), removed.end(), index) - removed.begin());
  selection_->index -= before;
}

int ChartEditor::deleteNote(const EntryRef& note) {
  std::vector<int> doomed = matchingEntries(note);
  if (doomed.empty()) return 0;
  if (selection_ && selection_->section == note.section &&
      std::binary_search(doomed.begin(), doomed.end(), selection_->index)) {
    // The copy must be taken before the erase, while the selection still points at its entry.
    removedSelection_ = Removed{*selection_, *selectedEntry()};
  }
  Json& notes = notesForWrite(note.section);
  // Erasing from the back keeps the remaining indexes right.
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) notes.erase(static_cast<size_t>(*it));
  // toggleSelectedNote() passes *selection_ itself as `note`, and this call may clear it, so
  // `note` must not be read afterwards.
  entriesRemoved(note.section, doomed);
  changed();
  return static_cast<int>(doomed.size());
}

bool ChartEditor::selectNote(const EntryRef& note) {
  std::vector<int> found = matchingEntries(note);
  if (found.empty()) return false;
  // Of several matching entries the last in the list is selected.
  selection_ = EntryRef{note.section, found.back()};
  removedSelection_.reset();
  return true;
}

bool ChartEditor::changeNoteSustain(double change) {
  // An entry found here proves that the section and index exist, so the indexing below stays in
  // range.
  if (!selectedEntry()) return false;
  Json& e = notesForWrite(selection_->section)[static_cast<size_t>(selection_->index)];
  if (!e.is_array() || e.size() < 3) return false;
  // The length stops at 0: 100 changed by -150 gives 0.
  double sustain = std::max(0.0, vexa::json::toFloat(e[2]) + change);
  if (!std::isfinite(sustain)) return false;
  e[2] = sustain;
  changed();
  return true;
}

bool ChartEditor::setSelectedSustain(double sustainLength) {
  if (!selectedEntry() || !std::isfinite(sustainLength)) return false;
  Json& e = notesForWrite(selection_->section)[static_cast<size_t>(selection_->index)];
  if (!e.is_array()) return false;
  e[2] = sustainLength;
  changed();
  return true;
}

ChartEditor::Undo ChartEditor::toggleSelectedNote() {
  // Only a selection in the current section is deleted; with one elsewhere the call goes on to try
  // a restore.
  if (selectedEntry() && selection_->section == curSection_) {
    deleteNote(*selection_);
    return Undo::DELETED;
  }
  // The chart may have lost sections since the deletion, so the remembered one is checked again.
  if (!removedSelection_ || removedSelection_->at.section >= sectionCount()) return Undo::NOTHING;
  Removed back = std::move(*removedSelection_);
  removedSelection_.reset();
  Json& notes = notesForWrite(back.at.section);
  // The list may have become shorter: index 5 in a list of 3 is inserted at 3, the end.
  int index = std::clamp(back.at.index, 0, static_cast<int>(notes.size()));
  notes.insert(notes.begin() + index, std::move(back.entry));
  // Selecting the restored note lets the next call delete it again.
  selection_ = EntryRef{back.at.section, index};
  changed();
  return Undo::RESTORED;
}

bool ChartEditor::setSectionValue(const std::string& key, Json value) {
  if (!hasCurSection()) return false;
  Json& record = sectionsForWrite().at(static_cast<size_t>(curSection_));
  // A malformed section is replaced whole, so that the key has an object to go into.
  if (!record.is_object()) record = Section::create(DEFAULT_LENGTH);
  record[key] = std::move(value);
  changed();
  return true;
}

bool ChartEditor::setSectionTempo(double bpm) {
  if (!std::isfinite(bpm)) return false;
  // Fractions are cut before the lower limit applies, so 132.9 becomes 132.
  const double whole = std::max(ChartTiming::MIN_TEMPO, std::trunc(bpm));
  constexpr double kLargestInt = std::numeric_limits<int>::max();
  // The tempo is written as an integer where it fits one; converting a larger value to int would
  // be undefined, so it stays a double.
  return setSectionValue("bpm", whole <= kLargestInt ? Json(static_cast<int>(whole)) : Json(whole));
}
