#pragma once
// What one chart may cost when it is played. A chart beyond these is broken
// rather than music; what falls outside is left out and counted in the log,
// and the rest of the chart plays.
namespace chart_limits {

// Tempi outside this range are ignored (the tempo before them holds).
inline constexpr double kMinBpm = 1;
inline constexpr double kMaxBpm = 1000;
// A longer hold is cut to this length.
inline constexpr double kLongestSustainMs = 10 * 60 * 1000;
// Sustain pieces one hold may make: a ten-minute hold at 100 bpm.
inline constexpr int kMaxPiecesPerNote = 4000;
// Notes (heads and sustain pieces) one chart may make.
inline constexpr int kMaxNotes = 50000;

}  // namespace chart_limits
