#pragma once
// The chart editor's model: the chart being edited (the very chart object
// the editor was given, changed in place), the section shown, the selected
// note entry and every edit the editor makes, with no drawing.
//
// The selection and every drawn note name their entry by section and index
// (EntryRef), re-resolved after every change: adding an entry or a section
// moves the chart's arrays. Entries are matched by their own time and their
// full column (0..7), so one click never reaches the other half of the
// grid. When the selected entry is removed the selection is cleared and the
// entry kept whole, so the undo key can put it back.
//
// A chart from a file may hold anything: sections or entries that are not
// what they should be read as empty or 0, a section length is taken as
// 1..64 steps and a tempo as at least 1, and nothing an edit does to such a
// chart can make it allocate without bound (a shift that would need more
// than MAX_SECTIONS sections is refused).
#include <optional>
#include <string>

#include "charts/Song.h"
#include "editor/EntryRef.h"
#include "editor/GridLayout.h"

class ChartEditor {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr int DEFAULT_LENGTH = 16;
  // Far past any song: 16384 sections of four beats last over 3.6 hours
  // even at 300 beats a minute.
  static constexpr int MAX_SECTIONS = 16384;

  // What the undo key did.
  enum class Undo { NOTHING, DELETED, RESTORED };

  // Edits `song` in place, showing `section` (kept within the chart).
  explicit ChartEditor(Song& song, int section = 0);

  Song& song() { return *song_; }
  const Song& song() const { return *song_; }
  int sectionCount() const;
  int curSection() const { return curSection_; }
  // Shows another section; false (and no change) when the chart has none
  // of that index.
  bool setCurSection(int index);
  bool hasCurSection() const { return curSection_ < sectionCount(); }
  // The current section's record, or null when there is none.
  const Json* currentSection() const;
  // Grows on every change to the chart.
  long long revision() const { return revision_; }

  // The section shown: its tempo, step length, start and grid.
  double tempo() const;
  double stepCrochet() const;
  double sectionStartTime() const;
  ChartGrid grid() const;
  // Everything the grid draws for the section shown.
  GridLayout layout() const;

  // The entry a reference names, or null when there is none any more.
  const Json* entry(const EntryRef& ref) const;
  const std::optional<EntryRef>& selection() const { return selection_; }
  const Json* selectedEntry() const;
  // The selected entry's sustain, for the sustain stepper; none without a
  // selection.
  std::optional<double> selectedSustain() const;

  // Appends [time, column, sustain] to the section shown and selects it.
  void addNote(double strumTime, int column, double sustainLength = 0);
  // A click on the grid: the time of the cursor cell's top (`cursorY`),
  // the column under the mouse's x.
  void addNoteAt(double cursorY, double mouseX);
  // Removes every entry of the note's section with the note's time and
  // column; returns how many went.
  int deleteNote(const EntryRef& note);
  // Selects the last entry of the note's section with its time and column.
  bool selectNote(const EntryRef& note);
  // Lengthens the selected entry's sustain by `change` ms (never below 0);
  // false when there is no selection or it has no sustain element.
  bool changeNoteSustain(double change);
  // Sets the selected entry's sustain (the sustain stepper).
  bool setSelectedSustain(double sustainLength);
  // The undo key: deletes the selected entry when it is shown, else puts
  // the last removed selected entry back where it was and selects it.
  Undo toggleSelectedNote();

  // A new section at the end: `lengthInSteps` steps at the chart's tempo,
  // the camera on the player, no alternate animation, no notes.
  void addSection(int lengthInSteps = DEFAULT_LENGTH);
  // A section record that is not added to the chart.
  Json newSection(int lengthInSteps = DEFAULT_LENGTH, bool mustHitSection = false,
                  bool altAnim = true) const;
  // Empties the section shown, or every section.
  void clearSection();
  void clearSong();
  // Copies the notes of the section `count` sections back into the section
  // shown (or into section `count` when fewer precede it), moved by the
  // sections between them. Copies are made from the source as it stood
  // before, so a count of 0 doubles each note at its own time. False, and
  // nothing changes, when either section is not in the chart.
  bool copySection(int count = 1);
  // Moves every note by `sections` sections of four beats, `steps` steps
  // and `milliseconds` at the chart's tempo (never before 0), moving the
  // sections' own settings (flags, tempo changes, lengths, types) by the
  // whole sections of the shift and placing each note in the section its
  // new time falls in, adding sections at the end as needed. A shift of 0
  // changes nothing. The selection follows its entry. False when nothing
  // changed or the shift was refused.
  bool shiftNotes(int sections = 0, int steps = 0, int milliseconds = 0);
  // Swaps the halves of the section shown: column c becomes (c + 4) % 8.
  void swapSection();
  // Sets a value of the section shown (lengths, tempo, flags).
  bool setSectionValue(const std::string& key, Json value);
  // The section tempo stepper: stores the whole part of `bpm`, at least 1,
  // so that no section lasts forever.
  bool setSectionTempo(double bpm);

 private:
  struct Removed {
    EntryRef at;
    Json entry;
  };

  const Json& sections() const;
  Json& sectionsForWrite();
  Json& notesForWrite(int section);
  const Json& notesOf(int section) const;
  void changed() { ++revision_; }
  // The selection after entries at `removed` (sorted) left `section`.
  void entriesRemoved(int section, const std::vector<int>& removed);
  std::vector<int> matchingEntries(const EntryRef& note) const;

  Song* song_;
  int curSection_ = 0;
  std::optional<EntryRef> selection_;
  std::optional<Removed> removedSelection_;
  long long revision_ = 0;
};
