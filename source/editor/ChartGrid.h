#pragma once
// The note grid's geometry: eight columns of GRID_SIZE pixels and one row
// of cells per step of the section shown, its top-left corner at (x, y).
// Whatever the section's length, the grid's full height stands for 16
// steps of time, so a row of a 16-step section is one step and a longer
// section is drawn taller over the same time. The length drawn and
// computed with is kept to 1..64 steps, whatever a chart says.
class ChartGrid {
 public:
  static constexpr int GRID_SIZE = 40;
  static constexpr int COLUMNS = 8;
  static constexpr int STEPS_SHOWN = 16;
  static constexpr int MIN_LENGTH = 1;
  static constexpr int MAX_LENGTH = 64;
  // The longest sustain bar drawn, in pixels (far past any view).
  static constexpr int MAX_BAR_HEIGHT = 16384;

  // `stepCrochet` is the step length in ms of the section's tempo.
  ChartGrid(int lengthInSteps, double stepCrochet, double x = 0, double y = 0);

  static int clampLength(int lengthInSteps);

  double x = 0;
  double y = 0;

  int length() const { return length_; }
  double stepCrochet() const { return stepCrochet_; }
  double width() const { return GRID_SIZE * COLUMNS; }
  double height() const { return GRID_SIZE * length_; }
  // Where the line between the two halves stands.
  double blackLineX() const { return x + width() / 2; }

  // Time in ms from the section's start at height `y`, and back.
  double getStrumTime(double y) const;
  double getYfromStrum(double time) const;
  // The column under `x` (any integer: left of the grid is negative).
  int columnAt(double x) const;
  // Strictly inside the grid's rows of this section.
  bool contains(double x, double y) const;

  // The time window whose notes the grid draws: length steps.
  double window() const { return stepCrochet_ * length_; }
  // Where a note `offset` ms after the section's start is drawn: its place
  // within the window (the remainder keeps the offset's sign), whole pixels.
  double noteY(double offset) const;
  // The sustain bar of a note: 40 pixels per step, whatever the length;
  // 0 for no bar.
  int sustainBarHeight(double sustainLength) const;

 private:
  int length_;
  double stepCrochet_;
};
