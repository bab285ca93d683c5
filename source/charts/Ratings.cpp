/*
 * Turns a note's timing error into a judgement name, and a play's accuracy and miss counts into
 * the status line. CalculateRanking builds the line and ends it with GenerateLetterRank, which
 * joins the full-combo tag to the letter. Nothing is stored here: judgement counts come from
 * PlayState, timing values from Conductor, and the bot play and NPS switches are looked up in the
 * save data on each call.
 */
#include "charts/Ratings.h"

#include <cmath>
#include <string>

#include "beat/Conductor.h"
#include "core/FlxG.h"
#include "play/PlayState.h"
#include "shell/HelperFunctions.h"
#include "util/FloatText.h"
#include "util/JsonValue.h"

namespace {

bool saveFlag(const char* key) {
  return vexa::json::getBool(FlxG::save.data, key);
}

std::string fullComboTag() {
  const int misses = PlayState::misses;
  if (misses == 0) {
    if (PlayState::bads == 0 && PlayState::shits == 0) {
      return PlayState::goods == 0 ? "(MFC)" : "(GFC)";
    }
    return "(FC)";
  }
  if (misses >= 1 && misses <= 9) return "(SDCB)";
  if (misses >= 10) return "(Clear)";
  return "";
}

struct LetterRank {
  double minimum;
  const char* text;
};

constexpr LetterRank kLetterRanks[] = {
    {99.9935, " AAAAA"}, {99.98, " AAAA:"}, {99.97, " AAAA."}, {99.955, " AAAA"}, {99.9, " AAA:"},
    {99.8, " AAA."},     {99.7, " AAA"},    {99, " AA:"},      {96.5, " AA."},    {93, " AA"},
    {90, " A:"},         {85, " A."},       {80, " A"},        {70, " B"},        {60, " C"},
};

std::string letterRank(double accuracy) {
  // NaN fails each >= test, so without this it would come out as " D".
  if (std::isnan(accuracy)) return "";
  for (const auto& rank : kLetterRanks) {
    if (accuracy >= rank.minimum) return rank.text;
  }
  return " D";
}

}  // namespace

std::string Ratings::CalculateRating(double noteDiff, std::optional<double> customSafeZone) {
  // A customSafeZone of 83 gives a scale of 0.5, so "sick" then reaches 22.5 ms instead of 45.
  const double ts = customSafeZone ? *customSafeZone / 166 : Conductor::timeScale;
  if (saveFlag("botplay")) return "good";
  const double e = std::fabs(noteDiff);
  if (e <= 45 * ts) return "sick";
  if (e <= 90 * ts) return "good";
  if (e <= 135 * ts) return "bad";
  if (e <= 166 * ts) return "shit";
  return "miss";
}

std::string Ratings::GenerateLetterRank(double accuracy) {
  // Tested before bot play, so an accuracy of exactly 0 reads "N/A" in both modes.
  if (accuracy == 0) return "N/A";
  if (saveFlag("botplay")) return "BotPlay";
  return fullComboTag() + letterRank(accuracy);
}

std::string Ratings::CalculateRanking(int score, int scoreDef, int nps, int maxNPS,
                                      double accuracy) {
  const bool botplay = saveFlag("botplay");
  std::string line;
  if (saveFlag("npsDisplay")) {
    line = "NPS: " + std::to_string(nps) + " (Max " + std::to_string(maxNPS) + ")";
    // The separator is added only when a score part follows; with bot play the line ends after the
    // NPS part, or is empty when that is off.
    if (!botplay) line += " | ";
  }
  if (botplay) return line;
  std::string scoreText = std::to_string(score);
  if (Conductor::safeFrames != 10) scoreText += " (" + std::to_string(scoreDef) + ")";
  line += "Score:" + scoreText + " | Combo Breaks:" + std::to_string(PlayState::misses) +
          " | Accuracy:" + vexa::floatToText(HelperFunctions::truncateFloat(accuracy, 2)) + " %" +
          " | " + GenerateLetterRank(accuracy);
  return line;
}
