#pragma once
// Timing judgement, the full-combo tag with the letter rank, and the HUD's
// status line.
#include <optional>
#include <string>

class Ratings {
 public:
  // "sick", "good", "bad", "shit" or "miss" for an error of `noteDiff` ms;
  // the windows (45, 90, 135, 166 ms) scale by customSafeZone / 166 when it
  // is given, else by Conductor::timeScale.
  static std::string CalculateRating(double noteDiff,
                                     std::optional<double> customSafeZone = std::nullopt);
  // The full-combo tag followed by the letter rank, or "N/A" / "BotPlay".
  static std::string GenerateLetterRank(double accuracy);
  static std::string CalculateRanking(int score, int scoreDef, int nps, int maxNPS,
                                      double accuracy);
};
