/*
 * Builds the chart editor screen and keeps its sprites and two tracks in step with the chart that
 * editor_ edits in place. create readies the chart, the grid, the audio and then the tabs, in that
 * order, because the tabs read the tempo and volumes set before them. The note edits here go to
 * editor_ first and then through noteEdited, which has updateGrid redraw from a fresh layout.
 * changeSection and resetSection move the instrumental and then copy its time to the vocals.
 * drawnNotes ties a drawn note's index to its chart entry, so it is refilled on each redraw.
 */
#include "editor/ChartingState.h"

#include <cmath>

#include "assets/Assets.h"
#include "base/Log.h"
#include "beat/Conductor.h"
#include "characters/HealthIcon.h"
#include "charts/Note.h"
#include "core/FlxG.h"
#include "core/FlxGroup.h"
#include "display/FlxCamera.h"
#include "display/FlxGridOverlay.h"
#include "display/FlxSprite.h"
#include "display/FlxText.h"
#include "editor/ChartTiming.h"
#include "play/PlayState.h"
#include "shell/Paths.h"
#include "sound/FlxSound.h"
#include "ui/FlxUICheckBox.h"
#include "ui/FlxUITabMenu.h"

namespace {

constexpr double kIconHeight = 45;
// The icons sit above the grid: at 45 high they span -100 to -55, and the grid starts at 0.
constexpr double kIconY = -100;
constexpr double kInstVolume = 0.6;

// The chart the editor starts when the play screen holds none.
Song defaultChart() {
  // The section list starts empty; create adds the first section.
  Song song("Test", nlohmann::ordered_json::array(), 150);
  auto& d = song.data;
  d["needsVoices"] = true;
  d["player1"] = "bf";
  d["player2"] = "dad";
  d["gfVersion"] = "gf";
  d["noteStyle"] = "normal";
  d["stage"] = "stage";
  d["speed"] = 1;
  d["validScore"] = false;
  return song;
}

}  // namespace

// Static, so the section outlives one editor and the next one opens on it.
int ChartingState::lastSection = 0;

void ChartingState::resetStatics() {
  lastSection = 0;
}

ChartingState::ChartingState(std::shared_ptr<TransitionData> transIn,
                             std::shared_ptr<TransitionData> transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)) {}

ChartingState::~ChartingState() = default;

void ChartingState::create() {
  // Must come before the editor is made, as it works on PlayState::SONG itself and needs an object
  // there.
  if (!PlayState::SONG.data.is_object() || PlayState::SONG.data.empty())
    PlayState::SONG = defaultChart();
  editor_.emplace(PlayState::SONG, lastSection);

  // A first grid at the full default size, which gives the separator line its place and holds both
  // sprites' slots in the draw order until updateGrid swaps in the real ones.
  gridBG = FlxGridOverlay::create(GRID_SIZE, GRID_SIZE, GRID_SIZE * ChartGrid::COLUMNS,
                                  GRID_SIZE * ChartGrid::STEPS_SHOWN);
  add(gridBG);

  snapBackdrop = std::make_shared<FlxSprite>(60, 10);
  snapBackdrop->makeGraphic(120, 100, 0xFF000000);
  snapBackdrop->scrollFactor.set(0, 0);
  snapBackdrop->setAlpha(0.3);

  snapText = std::make_shared<FlxText>(60, 10, 0,
                                       "Snap: 1/" + std::to_string(snap) +
                                           " (Press Control to unsnap the cursor)\n"
                                           "Add Notes: 1-8 (or click)\n",
                                       14);
  snapText->scrollFactor.set(0, 0);

  gridBlackLine = std::make_shared<FlxSprite>(gridBG->x + gridBG->width / 2, 0);
  gridBlackLine->makeGraphic(2, static_cast<int>(gridBG->height), 0xFF000000);
  add(gridBlackLine);

  curRenderedNotes = std::make_shared<FlxTypedGroup<Note>>();
  curRenderedSustains = std::make_shared<FlxTypedGroup<FlxSprite>>();

  FlxG::mouse.setVisible(true);
  // The editor's autosave lives in a slot of its own: the game's slot stays
  // bound, so options and scores changed from here on are kept in it.
  if (!editorSave.bind(SAVE_NAME, SAVE_PATH)) trace("The editor's save slot could not be bound");

  tempBpm = song().bpm();
  // A chart with no section at all gets one to edit.
  if (editor_->sectionCount() == 0) editor_->addSection();

  updateGrid();
  loadSong(song().song());
  // updateGrid has just left the clock at the shown section's tempo. The chart's own tempo is set
  // again here, before the Song and Section tabs read Conductor::bpm for their steppers.
  Conductor::changeBPM(song().bpm());
  Conductor::mapBPMChanges(song());

  leftIcon = std::make_shared<HealthIcon>(song().player1(), false);
  rightIcon = std::make_shared<HealthIcon>(song().player2(), false);
  for (const auto& icon : {leftIcon, rightIcon}) {
    icon->scrollFactor.set(1, 1);
    // Width 0 lets the width follow from the height, so the icon keeps its proportions; the hitbox
    // is then refitted to the scaled size.
    icon->setGraphicSize(0, static_cast<int>(kIconHeight));
    icon->updateHitbox();
  }
  add(leftIcon);
  add(rightIcon);
  leftIcon->setPosition(0, kIconY);
  rightIcon->setPosition(gridBG->width / 2, kIconY);

  bpmTxt = std::make_shared<FlxText>(1000, 50, 0, "", 16);
  bpmTxt->scrollFactor.set(0, 0);
  add(bpmTxt);

  strumLine = std::make_shared<FlxSprite>(0, 50);
  strumLine->makeGraphic(FlxG::width / 2, 4);
  add(strumLine);

  dummyArrow = std::make_shared<FlxSprite>(0, 0);
  dummyArrow->makeGraphic(GRID_SIZE, GRID_SIZE);
  add(dummyArrow);

  UI_box = std::make_shared<FlxUITabMenu>(nullptr,
                                          std::vector<StrNameLabel>{{"Song", "Song Data"},
                                                                    {"Section", "Section Data"},
                                                                    {"Note", "Note Data"},
                                                                    {"Assets", "Assets"}},
                                          true);
  UI_box->resize(300, 400);
  UI_box->x = FlxG::width / 2.0;
  UI_box->y = 20;
  add(UI_box);

  addSongUI();
  addSectionUI();
  addNoteUI();
  // Needs the widgets of addSectionUI; called earlier it would return without filling anything in.
  updateSectionUI();

  // Added after UI_box, so the notes and bars are drawn over the tabs where they overlap.
  add(curRenderedNotes);
  add(curRenderedSustains);
  add(snapBackdrop);
  add(snapText);

  message_ = std::make_shared<FlxText>(10, FlxG::height - 30.0, 0, "", 16);
  message_->scrollFactor.set(0, 0);
  message_->visible = false;
  add(message_);
  add(saveDialog.prompt());

  // The chart as opened, with any section added above, counts as already saved, so opening the
  // editor does not by itself cause an autosave.
  autosaved_ = chartText();
  MusicBeatState::create();
}

void ChartingState::beatHit() {
  trace("beat");
  MusicBeatState::beatHit();
}

// Draws everything anew from one layout instead of patching sprites, so callers need only change
// the chart first. The new grid and line take the old ones' places in the draw order.
void ChartingState::updateGrid() {
  const GridLayout layout = editor_->layout();
  auto grid = FlxGridOverlay::create(GRID_SIZE, GRID_SIZE, static_cast<int>(layout.grid.width()),
                                     static_cast<int>(layout.grid.height()));
  if (gridBG) replace(gridBG, grid);
  gridBG = grid;
  auto line = std::make_shared<FlxSprite>(layout.grid.blackLineX(), 0);
  line->makeGraphic(2, static_cast<int>(gridBG->height), 0xFF000000);
  if (gridBlackLine) replace(gridBlackLine, line);
  gridBlackLine = line;

  Conductor::changeBPM(layout.tempo);
  // claps holds plain pointers to these notes, so the rebuild that drops them must empty it as
  // well.
  curRenderedNotes->clear();
  curRenderedSustains->clear();
  drawnNotes = layout.notes;
  std::shared_ptr<Note> previous;
  for (const DrawnNote& drawn : drawnNotes) {
    // Each note is given the one drawn before it, null for the first. Notes are added in the order
    // of drawnNotes, which keeps an index valid in both lists.
    auto note = std::make_shared<Note>(drawn.strumTime, drawn.lane, previous);
    note->sustainLength = drawn.sustainLength;
    note->setGraphicSize(GRID_SIZE, GRID_SIZE);
    note->updateHitbox();
    note->x = drawn.x;
    note->y = drawn.y;
    curRenderedNotes->add(note);
    previous = note;
    // A height of 0 means the note has no sustain and gets no bar.
    if (drawn.barHeight > 0) {
      auto bar = std::make_shared<FlxSprite>(drawn.barX, drawn.barY);
      bar->makeGraphic(8, drawn.barHeight);
      curRenderedSustains->add(bar);
    }
  }
  // A rebuilt grid arms every note's hit sound again.
  claps.clear();
}

void ChartingState::pauseBoth() {
  if (FlxG::sound.music) FlxG::sound.music->pause();
  if (vocals) vocals->pause();
}

// Both bounds are checked before anything changes, so a refused index leaves section, tracks and
// widgets as they were: with 4 sections, -1 and 4 are refused.
void ChartingState::changeSection(int sec, bool updateMusic) {
  trace("changing section ", sec);
  if (sec < 0 || sec >= editor_->sectionCount()) {
    trace("the chart has no section ", sec);
    return;
  }
  trace("naw im not null");
  // Set before the seek below, because sectionStartTime() takes no index and answers for the
  // editor's current section.
  editor_->setCurSection(sec);
  updateGrid();
  if (updateMusic) {
    pauseBoth();
    if (FlxG::sound.music) FlxG::sound.music->setTime(editor_->sectionStartTime());
    // The vocals take the time the instrumental reports, not the computed one, so the two tracks
    // stay together.
    if (vocals && FlxG::sound.music) vocals->setTime(FlxG::sound.music->getTime());
    updateCurStep();
  }
  updateGrid();
  updateSectionUI();
}

// Leaves both tracks paused. With songBeginning the section becomes 0 even when there is no music
// to rewind.
void ChartingState::resetSection(bool songBeginning) {
  updateGrid();
  pauseBoth();
  if (FlxG::sound.music) {
    FlxG::sound.music->setTime(editor_->sectionStartTime());
    if (songBeginning) {
      FlxG::sound.music->setTime(0);
      editor_->setCurSection(0);
    }
    // Read after the possible jump to 0, so the vocals follow whichever start was chosen.
    if (vocals) vocals->setTime(FlxG::sound.music->getTime());
  } else if (songBeginning) {
    editor_->setCurSection(0);
  }
  updateCurStep();
  updateGrid();
  updateSectionUI();
}

// The left icon shows the side the section's camera points to: player1 when the box is ticked,
// player2 otherwise. A box not yet built counts as unticked.
void ChartingState::updateHeads() {
  const bool mustHit = check_mustHitSection && check_mustHitSection->getChecked();
  leftIcon->animation.play(mustHit ? song().player1() : song().player2());
  rightIcon->animation.play(mustHit ? song().player2() : song().player1());
}

void ChartingState::loadSong(const std::string& name) {
  if (FlxG::sound.music) FlxG::sound.music->stop();
  if (vocals) vocals->stop();

  // playMusic starts the track at once, so it is paused and rewound further down, after the vocals
  // exist.
  FlxG::sound.playMusic(Paths::inst(name), kInstVolume, true);
  vocals = std::make_shared<FlxSound>();
  // Without a vocal file the track stays the engine's silent sound.
  if (Assets::exists(Paths::voices(name))) vocals->loadEmbedded(Paths::voices(name));
  FlxG::sound.list.add(vocals);

  if (FlxG::sound.music) {
    FlxG::sound.music->pause();
    FlxG::sound.music->setTime(0);
  }
  vocals->pause();

  if (!FlxG::sound.music) return;
  // At the end of the instrumental the editor goes back to section 0 and,
  // when the song was playing, plays on from the start with the vocals.
  // The music outlives the screen: the callback does nothing once it is gone.
  std::weak_ptr<FlxBasic> self = weak_from_this();
  // Two checks are needed: the weak pointer catches a screen already freed, destroyed() one that
  // something still holds.
  FlxG::sound.music->onComplete = [this, self] {
    if (self.expired() || destroyed()) return;
    // Has to be read before changeSection, which pauses both tracks and would make this false
    // every time.
    const bool wasPlaying = FlxG::sound.music->getPlaying();
    changeSection();
    if (!wasPlaying) return;
    vocals->play();
    FlxG::sound.music->play();
  };
}

void ChartingState::noteEdited() {
  updateGrid();
  updateNoteUI();
}

void ChartingState::addNote(double strumTime, int column) {
  editor_->addNote(strumTime, column);
  noteEdited();
}

// The index is turned into the chart entry before noteEdited runs, since the redraw refills
// drawnNotes and old indices then stand for other notes. With 3 drawn notes, -1 and 3 are ignored.
void ChartingState::deleteNote(int drawnIndex) {
  if (drawnIndex < 0 || drawnIndex >= static_cast<int>(drawnNotes.size())) return;
  editor_->deleteNote(drawnNotes[static_cast<size_t>(drawnIndex)].entry);
  noteEdited();
}

void ChartingState::selectNote(int drawnIndex) {
  if (drawnIndex < 0 || drawnIndex >= static_cast<int>(drawnNotes.size())) return;
  editor_->selectNote(drawnNotes[static_cast<size_t>(drawnIndex)].entry);
  noteEdited();
}

void ChartingState::changeNoteSustain(double change) {
  // The grid is rebuilt only when the editor reports a change.
  if (editor_->changeNoteSustain(change)) noteEdited();
}

// Flips the selected note between deleted and restored; when the editor has nothing to flip, the
// redraw is skipped.
void ChartingState::undoNote() {
  switch (editor_->toggleSelectedNote()) {
    case ChartEditor::Undo::DELETED:
      trace("delete note");
      break;
    case ChartEditor::Undo::RESTORED:
      trace("add note");
      break;
    case ChartEditor::Undo::NOTHING:
      return;
  }
  noteEdited();
}
