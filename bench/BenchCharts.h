#pragma once
// Charts made up for the benchmarks.
#include <algorithm>
#include <string>

#include "charts/Section.h"
#include "charts/Song.h"

// 12 notes a second over both sides (the opponent and the player swap every
// section), with holds spread so that heads and pieces make `total` notes.
inline Song denseChart(const std::string& title, double bpm, double seconds, int total) {
  const double gap = 1000.0 / 12;
  const double step = 60000 / bpm / 4;
  const int heads = static_cast<int>(seconds * 12);
  const int pieces = std::max(0, total - heads);
  const double section = step * 16;
  nlohmann::ordered_json notes = nlohmann::ordered_json::array();
  for (int i = 0; i < heads; ++i) {
    const double time = 1000 + i * gap;
    const auto index = static_cast<std::size_t>(time / section);
    while (notes.size() <= index) {
      auto s = Section::create();
      s["mustHitSection"] = notes.size() % 2 == 1;
      notes.push_back(s);
    }
    // Pieces of this head: the share of `pieces` that falls on it.
    const long long held =
        static_cast<long long>(i + 1) * pieces / heads - static_cast<long long>(i) * pieces / heads;
    notes[index]["sectionNotes"].push_back(
        {time, (i * 3) % 8, held > 0 ? step * static_cast<double>(held) + 1 : 0});
  }
  Song song(title, notes, bpm);
  song.data["speed"] = 2.2;
  song.data["player1"] = "bf";
  song.data["player2"] = "dad";
  return song;
}
