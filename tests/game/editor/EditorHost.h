#pragma once
// The chart editor screen under the harness, over the play tests' game
// folder (note art, icons, the "Test Song" tracks, the hit sound and the
// Assets tab's lists). The host turns world positions of the editor's view
// into window pixels for the mouse.
//
//   editor_test::EditorHost host(chart(150, {section(true, {})}));
//   host.open();
//   host.clickCell(2, 3);   // column 2, row 3 of the grid
#include <filesystem>

#include "../play/PlayFixture.h"
#include "editor/ChartingState.h"

namespace editor_test {

struct EditorHost : play_test::PlayHost {
  explicit EditorHost(Song song = play_test::chart(150, {play_test::section(true, {})}));
  ~EditorHost();

  // Starts the editor screen and runs its first frame.
  void open();
  ChartingState& editor() { return h.current<ChartingState>(); }
  // The screen the game was asked to switch to, if any.
  FlxState* requested() { return h.game().requestedState().get(); }

  // The window point over a world point of the editor's camera.
  void moveTo(double worldX, double worldY);
  void clickAt(double worldX, double worldY);
  // The middle of a grid cell.
  void clickCell(int column, int row);
  // Holds `key` while tapping `other`.
  void chord(int key, int other);
  // The instrumental's and the vocals' time in ms.
  double instTime();
  double vocalTime();
  // The notes of a section as [time, column, sustain] entries.
  nlohmann::ordered_json notesOf(int section);

  // A folder of this test's own, removed afterwards.
  std::filesystem::path folder;
};

}  // namespace editor_test
