// The chart editor's frame: its controls in the order they are tested.
#include <array>
#include <cmath>

#include "base/Log.h"
#include "beat/Conductor.h"
#include "charts/Note.h"
#include "core/FlxG.h"
#include "core/FlxGroup.h"
#include "display/FlxSprite.h"
#include "display/FlxText.h"
#include "editor/ChartTiming.h"
#include "editor/ChartingState.h"
#include "input/FlxKey.h"
#include "play/PlayState.h"
#include "shell/LoadingState.h"
#include "shell/Paths.h"
#include "sound/FlxSound.h"
#include "ui/FlxUI.h"
#include "ui/FlxUIInputText.h"
#include "ui/FlxUINumericStepper.h"
#include "ui/FlxUITabMenu.h"
#include "util/FloatText.h"
#include "util/FlxMath.h"

namespace {

constexpr int kTabCount = 4;
// W and S move the time this many ms per second of real time.
constexpr double kScrollPerSecond = 700;
// The wheel without snapping moves this part of a step per notch.
constexpr double kFreeWheelStep = 0.4;
constexpr int kStepsPerSection = 16;

bool justPressed(int key) {
  return FlxG::keys.justPressed(key);
}
bool held(int key) {
  return FlxG::keys.pressed(key);
}

// Gives 0 when there is no music, so the step count and song position in update stay defined
// without a test there.
double musicTime() {
  return FlxG::sound.music ? FlxG::sound.music->getTime() : 0;
}

// Milliseconds become seconds with two decimals: 12345.6 gives 12.35.
std::string seconds(double ms) {
  return vexa::floatToText(FlxMath::roundDecimal(ms / 1000, 2));
}

}  // namespace

// The music clock is read before any key is handled, because the steps below work from curStep and
// Conductor::songPosition. Once playChart has set leaving_, later calls return at the top, so the
// editor changes nothing more here while the switch is under way.
void ChartingState::update(double elapsed) {
  if (leaving_) return;
  saveDialog.update();
  // A save in progress holds the editor as a dialog does: nothing under the
  // prompt, no widget and no key edits the chart until it ends.
  const bool saving = saveDialog.busy();
  UI_box->active = !saving;
  // Typing into a field takes every key: only the mouse edits meanwhile.
  const bool keys = !saving && FlxUIInputText::focused() == nullptr;

  updateHeads();
  snapText->setText("Snap: 1/" + std::to_string(snap) + " (" +
                    (doSnapShit ? "Control to disable" : "Snap Disabled, Control to renable") +
                    ")\nAdd Notes: 1-8 (or click)\n");
  curStep = ChartTiming::recalculateSteps(musicTime());
  if (keys && justPressed(FlxKey::CONTROL)) doSnapShit = !doSnapShit;
  Conductor::songPosition = musicTime();
  // The name field is written into the chart every frame, as tempBpm is further down. A name or
  // tempo changed only in song().data is therefore overwritten here; change the field or tempBpm
  // instead.
  song().data["song"] = typingShit->getText();

  if (keys) numberKeys();
  const ChartGrid grid = editor_->grid();
  // The remainder keeps the line inside the grid even when the song is past this section. With a
  // section start of 4000, a window of 2000 and a position of 6500, the line is placed for 500.
  strumLine->y = grid.getYfromStrum(
      std::fmod(Conductor::songPosition - editor_->sectionStartTime(), grid.window()));
  hitSounds();
  sectionAdvance();
  if (!saving && FlxG::mouse.justPressed() && !FlxUI::mouseTakenFrom(this)) mouseClick();
  placeCursor();
  if (keys) {
    // Leaving does not cut this frame short: the key tests below, the texts and the autosave timer
    // still run once after playChart.
    if (justPressed(FlxKey::ENTER)) playChart();
    if (justPressed(FlxKey::E)) changeNoteSustain(Conductor::stepCrochet);
    if (justPressed(FlxKey::Q)) changeNoteSustain(-Conductor::stepCrochet);
    tabKeys();
    playbackKeys();
  }
  song().data["bpm"] = tempBpm;
  refreshTexts();
  autosaveWait_ += elapsed;
  if (autosaveWait_ >= AUTOSAVE_DELAY) {
    autosaveWait_ = 0;
    autosaveIfChanged();
  }
  MusicBeatState::update(elapsed);
}

// A number key toggles: it deletes the note of its column under the strum line, or adds one at the
// song position. The index i serves both curRenderedNotes and drawnNotes, so the two lists must
// keep the same order.
void ChartingState::numberKeys() {
  std::array<bool, ChartGrid::COLUMNS> pressed{};
  for (int i = 0; i < ChartGrid::COLUMNS; ++i) pressed[i] = justPressed(FlxKey::ONE + i);
  bool deleted = false;
  // A key deletes only in its own column: a note of the other half at the
  // same time is never taken by mistake.
  for (int i = 0; i < curRenderedNotes->length(); ++i) {
    const auto& note = curRenderedNotes->members[static_cast<size_t>(i)];
    const int column = drawnNotes[static_cast<size_t>(i)].column;
    if (column >= 0 && column < ChartGrid::COLUMNS && pressed[static_cast<size_t>(column)] &&
        strumLine->overlaps(*note)) {
      deleteNote(i);
      deleted = true;
      trace("deelte note");
    }
  }
  // One deletion cancels adding for the whole frame. If 1 and 2 go down together and 1 deletes a
  // note, 2 adds nothing.
  if (deleted) return;
  for (int i = 0; i < ChartGrid::COLUMNS; ++i)
    if (pressed[static_cast<size_t>(i)]) addNote(Conductor::songPosition, i);
}

// A note overlaps the strum line for several frames, so claps remembers which ones have sounded
// and each snaps once. Pausing or scrolling empties the list, which lets the same notes sound
// again on the next pass.
void ChartingState::hitSounds() {
  if (!playClaps || !FlxG::sound.music || !FlxG::sound.music->getPlaying()) return;
  for (const auto& note : curRenderedNotes->members) {
    if (!note || !strumLine->overlaps(*note)) continue;
    if (std::find(claps.begin(), claps.end(), note.get()) != claps.end()) continue;
    claps.push_back(note.get());
    FlxG::sound.play(Paths::sound("SNAP"));
  }
}

void ChartingState::sectionAdvance() {
  const int next = curSection() + 1;
  // Both tests must hold: the beat starts a group of four and the step has reached the next
  // section. In section 2, next is 3, so nothing happens before step 48.
  if (curBeat % 4 != 0 || curStep < kStepsPerSection * next) return;
  trace(curStep);
  trace(sectionLength() * next);
  trace("advancing section");
  // The new section must exist before changeSection is asked to show it, so playing past the end
  // of the chart makes it longer.
  if (next >= editor_->sectionCount()) editor_->addSection();
  changeSection(next, false);
}

// A click on drawn notes deletes them, or selects them with CONTROL held. A click on an empty part
// of the grid adds a note.
void ChartingState::mouseClick() {
  if (FlxG::mouse.overlaps(*curRenderedNotes)) {
    const bool select = held(FlxKey::CONTROL);
    for (int i = 0; i < curRenderedNotes->length(); ++i) {
      if (!FlxG::mouse.overlaps(*curRenderedNotes->members[static_cast<size_t>(i)])) continue;
      if (select)
        selectNote(i);
      else
        deleteNote(i);
    }
  } else if (mouseInGrid()) {
    // The row comes from the cursor square, not the mouse, so the note takes the snapped height.
    // update calls placeCursor after this, so it is the height set in an earlier frame.
    editor_->addNoteAt(dummyArrow->y, FlxG::mouse.x);
    noteEdited();
  }
}

// Rounds the mouse down to the corner of its cell: with cells of 40 pixels, x 95 gives 80. SHIFT
// leaves y unrounded for notes between rows. Outside the grid the square stays where it was.
void ChartingState::placeCursor() {
  if (!mouseInGrid()) return;
  dummyArrow->x = std::floor(FlxG::mouse.x / static_cast<double>(GRID_SIZE)) * GRID_SIZE;
  dummyArrow->y = held(FlxKey::SHIFT)
                      ? FlxG::mouse.y
                      : std::floor(FlxG::mouse.y / static_cast<double>(GRID_SIZE)) * GRID_SIZE;
}

void ChartingState::playChart() {
  lastSection = curSection();
  autosaveIfChanged();
  if (FlxG::sound.music) FlxG::sound.music->stop();
  if (vocals) vocals->stop();
  FlxG::mouse.setVisible(false);
  leaving_ = true;
  FlxG::switchState(LoadingState::getNextState(std::make_shared<PlayState>(), false));
}

// Steps through the tabs and wraps at both ends: TAB on tab 3 goes to 0, SHIFT and TAB on 0 goes
// to 3.
void ChartingState::tabKeys() {
  if (!justPressed(FlxKey::TAB)) return;
  int tab = UI_box->getSelectedTab();
  if (held(FlxKey::SHIFT)) {
    tab -= 1;
    if (tab < 0) tab = kTabCount - 1;
  } else {
    tab += 1;
    if (tab >= kTabCount) tab = 0;
  }
  UI_box->setSelectedTab(tab);
}

// The vocals take the time the music reports after the move, not the one asked for, so both tracks
// start from the same reading.
void ChartingState::seekTo(double time) {
  if (!FlxG::sound.music) return;
  FlxG::sound.music->setTime(time);
  if (vocals) vocals->setTime(FlxG::sound.music->getTime());
}

void ChartingState::playbackKeys() {
  if (held(FlxKey::CONTROL) && justPressed(FlxKey::Z)) undoNote();
  const int jump = held(FlxKey::SHIFT) ? 4 : 1;
  // CONTROL blocks the section keys, so a shortcut held with it does not also change the section.
  if (!held(FlxKey::CONTROL)) {
    if (justPressed(FlxKey::RIGHT) || justPressed(FlxKey::D)) changeSection(curSection() + jump);
    if (justPressed(FlxKey::LEFT) || justPressed(FlxKey::A)) changeSection(curSection() - jump);
  }
  auto& music = FlxG::sound.music;
  if (justPressed(FlxKey::SPACE) && music) {
    if (music->getPlaying()) {
      pauseBoth();
      claps.clear();
    } else {
      if (vocals) vocals->play();
      music->play();
    }
  }
  if (justPressed(FlxKey::R)) resetSection(held(FlxKey::SHIFT));
  // The wheel and the W and S keys move the music, so without a track there is nothing left to do.
  if (!music) return;
  // The clamp keeps both tracks together.
  if (music->getTime() < 0 || curStep < 0) seekTo(0);

  // A positive wheel value goes back in time. Without snapping, a step of 100 ms and the music at
  // 1000, one notch leads to 960.
  if (const int w = FlxG::mouse.wheel; w != 0) {
    pauseBoth();
    claps.clear();
    const double base = curStep * Conductor::stepCrochet;
    const double step = Conductor::stepCrochet / snap;
    trace(step);
    const double time = doSnapShit ? base - w * step
                                   : music->getTime() - w * Conductor::stepCrochet * kFreeWheelStep;
    trace(vexa::floatToText(base), " + ", vexa::floatToText(step), " -> ", vexa::floatToText(time));
    seekTo(time);
  }

  if (!held(FlxKey::SHIFT)) {
    if (held(FlxKey::W) || held(FlxKey::S)) {
      pauseBoth();
      claps.clear();
      // Scaling by the frame time keeps the speed the same at any frame rate: a frame of 0.02 s
      // moves 14 ms. W wins when both keys are held.
      const double d = kScrollPerSecond * FlxG::elapsed;
      seekTo(music->getTime() + (held(FlxKey::W) ? -d : d));
    }
  } else if (justPressed(FlxKey::W) || justPressed(FlxKey::S)) {
    pauseBoth();
    // With SHIFT each press makes one jump of two steps instead of a steady scroll.
    const double d = 2 * Conductor::stepCrochet;
    seekTo(music->getTime() + (justPressed(FlxKey::W) ? -d : d));
  }
}

void ChartingState::refreshTexts() {
  const double length = FlxG::sound.music ? FlxG::sound.music->getLength() : 0;
  bpmTxt->setText(seconds(Conductor::songPosition) + " / " + seconds(length) + "\nSection: " +
                  std::to_string(curSection()) + "\nCurStep: " + std::to_string(curStep) +
                  "\nCurBeat: " + std::to_string(curBeat));
  // The message is hidden in the frame its time runs out; after that the countdown rests until
  // messageTime_ is set above 0 again.
  if (messageTime_ > 0) {
    messageTime_ -= FlxG::elapsed;
    if (messageTime_ <= 0) message_->visible = false;
  }
}

// The height comes from the section's length in rows, not from the background sprite, so a click
// below the last row does not count. Points exactly on the border are outside.
bool ChartingState::mouseInGrid() const {
  const double mx = FlxG::mouse.x;
  const double my = FlxG::mouse.y;
  return mx > gridBG->x && mx < gridBG->x + gridBG->width && my > gridBG->y &&
         my < gridBG->y + static_cast<double>(GRID_SIZE) * sectionLength();
}

int ChartingState::sectionLength() const {
  return editor_->grid().length();
}
