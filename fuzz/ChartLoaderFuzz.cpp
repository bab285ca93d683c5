// Feeds arbitrary chart file text through the chart loader's text path,
// every reader of the chart it yields and the note plan the play screen
// builds its notes from (which must stay within the chart limits).
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/Log.h"
#include "charts/ChartLimits.h"
#include "charts/EtternaFunctions.h"
#include "charts/NotePlan.h"
#include "charts/Song.h"
#include "play/PlayState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto quiet = vexa::log::setSink([](const std::string&) {});
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    PlayState::SONG = Song::parseJSONshit(Song::trimChartText(text));
  } catch (const ChartError&) {
    return 0;
  }
  const Song& song = PlayState::SONG;
  double sum = song.bpm() + song.speed();
  std::size_t length = song.song().size() + song.player1().size() + song.player2().size() +
                       song.gfVersion().size() + song.noteStyle().size() + song.stage().size();
  sum += song.needsVoices() + song.validScore();
  for (const Section& section : song.notes()) {
    sum += section.lengthInSteps() + section.typeOfSection() + section.bpm() +
           section.mustHitSection() + section.changeBPM() + section.altAnim();
    for (const ChartNoteEntry& entry : section.sectionNotes()) {
      sum += entry.strumTime() + entry.lane() + entry.sustainLength() +
             entry.isPlayerNote(section.mustHitSection());
    }
  }
  sum += EtternaFunctions::getNotes() + EtternaFunctions::getHolds();
  // The tempo the play screen would use: the chart's when in range.
  double bpm = song.bpm();
  if (!(bpm >= chart_limits::kMinBpm && bpm <= chart_limits::kMaxBpm)) bpm = 100;
  const NotePlan plan = NotePlan::of(song, 15000 / bpm, 0);
  if (plan.totalNotes > chart_limits::kMaxNotes) __builtin_trap();
  for (const PlannedNote& note : plan.notes) {
    if (note.pieces > chart_limits::kMaxPiecesPerNote || !(note.time >= 0)) __builtin_trap();
    sum += note.lane + note.sustainLength;
  }
  sum += static_cast<double>(plan.problems().size());
  // Keeps the reads from being optimised away.
  static volatile double sink;
  sink = sum + static_cast<double>(length);
  return 0;
}
