#pragma once
// Moving a menu's highlight: one step past either end lands on the other
// end (no modulo: an index far out of range still lands on an end).

class MenuIndex {
 public:
  static int wrap(int index, int count) {
    if (index < 0) return count - 1;
    if (index >= count) return 0;
    return index;
  }
};
