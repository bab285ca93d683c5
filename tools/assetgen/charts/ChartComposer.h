#pragma once
// Writes a song's charts: sections that alternate between the opponent's
// calls and the player's answers, rhythms from a small library of musical
// patterns, sustained notes at phrase ends, the easy chart a subset of the
// normal one and the hard chart a superset.
#include "charts/Chart.h"
#include "charts/SongCatalog.h"

namespace assetgen {

// difficulty: 0 easy, 1 normal, 2 hard.
Chart composeChart(const SongInfo& song, int difficulty);

}  // namespace assetgen
