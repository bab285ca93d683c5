#pragma once
// What the note grid shows for the section on screen, worked out from the
// chart alone: the grid, the tempo it stands for, and one drawn note (with
// its sustain bar) per entry of the section, in the section's order.
#include <vector>

#include "editor/ChartGrid.h"
#include "editor/EntryRef.h"

struct DrawnNote {
  EntryRef entry;
  // The entry's own time in ms (a drawn note sprite raises a negative one
  // to 0; the editor matches by this one).
  double strumTime = 0;
  // The full column 0..7 (others are drawn outside the grid) and the arrow
  // of the lane within its half (the remainder keeps the column's sign).
  int column = 0;
  int lane = 0;
  double sustainLength = 0;
  // The note's cell.
  double x = 0;
  double y = 0;
  // The bar below a sustained note: 8 pixels wide, from the middle of the
  // cell under the note; 0 high for none.
  double barX = 0;
  double barY = 0;
  int barHeight = 0;
};

struct GridLayout {
  ChartGrid grid;
  // The tempo of the section shown (the song clock takes it).
  double tempo = 0;
  std::vector<DrawnNote> notes;
  // The index in `notes` of the selected entry, -1 when it is not shown.
  int selected = -1;
};
