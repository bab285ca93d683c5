#pragma once
// Score points of a hit: judged with the fixed 166 ms window whatever the
// current timing scale is.
class ConvertScore {
 public:
  static int convertScore(double noteDiff);
};
