/*
 * Reads raw chart entries into checked numbers, then turns each into a head plus a count of
 * sustain pieces while keeping a running total under the chart limit. Whatever is dropped or cut
 * is tallied, and problems turns the tallies into log lines.
 */
#include "charts/NotePlan.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "charts/ChartLimits.h"
#include "util/JsonValue.h"

namespace {

struct ChartEntry {
  double time = 0;
  double lane = 0;
  double sustain = 0;
};

// [time, lane, sustain]: each present value a finite number (an absent or
// null one reads as 0); anything else is no note.
std::optional<ChartEntry> readEntry(const ChartNoteEntry& entry) {
  const auto& raw = entry.json();
  if (!raw.is_array()) return std::nullopt;
  double values[3] = {0, 0, 0};
  for (std::size_t i = 0; i < 3 && i < raw.size(); ++i) {
    if (raw[i].is_null()) continue;
    if (!raw[i].is_number()) return std::nullopt;
    values[i] = vexa::json::toFloat(raw[i]);
    if (!std::isfinite(values[i])) return std::nullopt;
  }
  return ChartEntry{values[0], values[1], values[2]};
}

}  // namespace

NotePlan NotePlan::of(const Song& song, double stepMs, double offsetMs) {
  using namespace chart_limits;
  NotePlan plan;
  // Without a usable step, holds get no pieces, which also avoids dividing by zero.
  const bool usableStep = std::isfinite(stepMs) && stepMs > 0;
  for (const Section& section : song.notes()) {
    const bool mustHitSection = section.mustHitSection();
    for (const ChartNoteEntry& chartEntry : section.sectionNotes()) {
      const auto entry = readEntry(chartEntry);
      if (!entry) {
        ++plan.notNumbers;
        continue;
      }
      if (plan.totalNotes >= kMaxNotes) {
        ++plan.overLimit;
        continue;
      }
      PlannedNote note;
      note.time = std::max(0.0, entry->time + offsetMs);
      // Lane 6 becomes 2; the remainder keeps its sign, so -1 stays -1.
      note.lane = static_cast<int>(std::trunc(std::fmod(entry->lane, 4)));
      // Lanes above 3 belong to the side the section does not name.
      note.mustPress = entry->lane > 3 ? !mustHitSection : mustHitSection;
      note.sustainLength = std::min(entry->sustain, kLongestSustainMs);
      if (usableStep && note.sustainLength >= stepMs) {
        const double wholeSteps = std::floor(note.sustainLength / stepMs);
        // The 1 taken off reserves a place for the head.
        const int room = std::min(kMaxPiecesPerNote, kMaxNotes - plan.totalNotes - 1);
        // Compared as doubles before the cast, because a tiny step can give a count too large for
        // an int.
        note.pieces = wholeSteps > room ? room : static_cast<int>(wholeSteps);
        // Keeps length and pieces in agreement: 600000 ms at 100 ms steps wants 6000 pieces, gets
        // 4000 and becomes 400000 ms.
        if (note.pieces < wholeSteps) note.sustainLength = note.pieces * stepMs;
      }
      // Covers both cuts, counting a hold once.
      if (entry->sustain > note.sustainLength) ++plan.shortened;
      plan.totalNotes += 1 + note.pieces;
      plan.notes.push_back(note);
    }
  }
  return plan;
}

std::vector<std::string> NotePlan::problems() const {
  std::vector<std::string> lines;
  if (notNumbers > 0)
    lines.push_back("Left out " + std::to_string(notNumbers) +
                    " chart notes whose time, lane or length is not a number");
  if (overLimit > 0)
    lines.push_back("Left out " + std::to_string(overLimit) +
                    " chart notes beyond the most a chart may have (" +
                    std::to_string(chart_limits::kMaxNotes) + ")");
  if (shortened > 0)
    lines.push_back("Cut " + std::to_string(shortened) + " holds to the longest a note may have");
  return lines;
}
