#pragma once
// Which note entry of a chart: its section and its index in that section's
// "sectionNotes". Held instead of a reference into the chart's JSON, whose
// arrays move when entries or sections are added, and re-resolved after
// every change.
struct EntryRef {
  int section = 0;
  int index = 0;

  bool operator==(const EntryRef&) const = default;
};
