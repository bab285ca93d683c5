#pragma once
// The accuracy curve: the weight of one hit from its absolute timing error,
// 1 for a near-perfect hit down to the miss weight -5.5, with the error
// function approximation it uses and counts over the current chart.
class EtternaFunctions {
 public:
  // Abramowitz and Stegun 7.1.26.
  static constexpr double a1 = 0.254829592;
  static constexpr double a2 = -0.284496736;
  static constexpr double a3 = 1.421413741;
  static constexpr double a4 = -1.453152027;
  static constexpr double a5 = 1.061405429;
  static constexpr double p = 0.3275911;

  // `maxms` must be non-negative; `ts` scales every bound of the curve.
  static double wife3(double maxms, double ts);
  static double erf(double x);

  // Entries of PlayState::SONG whose lane code is 0 or less / above 0.
  static int getNotes();
  static int getHolds();
  static int getMapMaxScore();
};
