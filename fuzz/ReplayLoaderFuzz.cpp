// Feeds arbitrary replay file text through the replay reader; whatever it
// accepts must write back to text that it accepts again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "charts/ReplayData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto replay = ReplayData::parse(text, error);
  if (!replay) return 0;
  double sum = replay->noteSpeed() + replay->songDiff() + replay->isDownscroll();
  for (double note : replay->songNotes()) sum += note;
  std::size_t length = replay->timestamp().size() + replay->replayGameVer().size() +
                       replay->songName().size() + replay->songNotesLength();

  // What the writer makes is read back; from then on the text is stable
  // (only the sign of a zero may be lost on the first pass).
  auto again = ReplayData::parse(replay->toText(), error);
  if (!again) std::abort();
  const std::string written = again->toText();
  auto third = ReplayData::parse(written, error);
  if (!third || third->toText() != written) std::abort();
  // Keeps the reads from being optimised away.
  static volatile double sink;
  sink = sum + static_cast<double>(length);
  return 0;
}
