/*
 * Plays the part of a user at the chart editor: the pointer and key helpers become harness input
 * events, with frames stepped in between so that the screen sees each change. A cell click goes
 * through clickAt and then moveTo, which reads the live camera. Call open() first, since the
 * helpers rely on the running ChartingState.
 */
#include "EditorHost.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "TestName.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "sound/FlxSound.h"

namespace fs = std::filesystem;

namespace editor_test {

EditorHost::EditorHost(Song song) : PlayHost(std::move(song)) {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  folder = fs::temp_directory_path() /
           ("editor-test-" + std::to_string(::getpid()) + "-" +
            testing_support::testName(std::string(info->test_suite_name()) + "-" + info->name()));
  // Clears what an earlier process with the same id may have left. The destructor passes an
  // error_code instead, because an exception leaving a destructor would end the program.
  fs::remove_all(folder);
  fs::create_directories(folder);
}

EditorHost::~EditorHost() {
  std::error_code ec;
  fs::remove_all(folder, ec);
}

void EditorHost::open() {
  h.start<ChartingState>();
  h.step();
}

void EditorHost::moveTo(double worldX, double worldY) {
  const auto& camera = *FlxG::camera;
  // With scroll 100, zoom 2 and the camera at 0, world x 150 becomes (150 - 100) * 2 = 100.
  h.moveMouse((worldX - camera.scroll.x) * camera.getZoom() + camera.x,
              (worldY - camera.scroll.y) * camera.getZoom() + camera.y);
}

void EditorHost::clickAt(double worldX, double worldY) {
  moveTo(worldX, worldY);
  h.step();
  h.mouseDown();
  h.step();
  h.mouseUp();
  h.step();
}

void EditorHost::clickCell(int column, int row) {
  clickAt(column * ChartingState::GRID_SIZE + ChartingState::GRID_SIZE / 2.0,
          row * ChartingState::GRID_SIZE + ChartingState::GRID_SIZE / 2.0);
}

void EditorHost::chord(int key, int other) {
  h.press(key);
  h.step();
  h.tap(other);
  h.release(key);
  h.step();
}

double EditorHost::instTime() {
  // -1 stands for no track, which keeps it apart from a track standing at 0.
  return FlxG::sound.music ? FlxG::sound.music->getTime() : -1;
}

double EditorHost::vocalTime() {
  auto& v = editor().vocals;
  return v ? v->getTime() : -1;
}

nlohmann::ordered_json EditorHost::notesOf(int section) {
  return PlayState::SONG.data["notes"][static_cast<size_t>(section)]["sectionNotes"];
}

}  // namespace editor_test
