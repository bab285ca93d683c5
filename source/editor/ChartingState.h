#pragma once
// The chart editor screen: one section of the chart in PlayState::SONG on
// the note grid (edited in place through ChartEditor), the song's two
// tracks under the strum line, four widget tabs, and ENTER to play the
// chart. The screen is split over:
//   ChartingState.cpp        construction, create, the grid's sprites,
//                            sections, icons and the two tracks
//   ChartingStateUpdate.cpp  the frame: every key and mouse control
//   ChartingStateTabs.cpp    the widget tabs and their events
//   ChartingStateFiles.cpp   saving, the autosave and reloading
//
// The editor keeps its autosave in a save slot of its own (the game's own
// slot stays bound), and while any text field has the keyboard focus every
// key goes to the field: no key edits the chart or leaves the screen.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "beat/MusicBeatState.h"
#include "editor/ChartEditor.h"
#include "editor/ChartSaveDialog.h"
#include "save/FlxSave.h"

class FlxSound;
class FlxSprite;
class FlxText;
class FlxUI;
class FlxUICheckBox;
class FlxUIInputText;
class FlxUINumericStepper;
class FlxUITabMenu;
class HealthIcon;
class Note;
template <typename T>
class FlxTypedGroup;

class ChartingState : public MusicBeatState {
 public:
  static constexpr int GRID_SIZE = ChartGrid::GRID_SIZE;
  static constexpr const char* SAVE_NAME = "zimbop";
  static constexpr const char* SAVE_PATH = "pelloquin42";
  static constexpr const char* AUTOSAVE_KEY = "autosave";
  // The autosave follows changes at most this often.
  static constexpr double AUTOSAVE_DELAY = 1;

  // The section shown when the editor was last left for play.
  static int lastSection;
  static void resetStatics();

  explicit ChartingState(std::shared_ptr<TransitionData> transIn = nullptr,
                         std::shared_ptr<TransitionData> transOut = nullptr);
  ~ChartingState() override;

  void create() override;
  void update(double elapsed) override;
  void getEvent(const std::string& id, FlxBasic* sender, const std::any& data,
                const std::vector<std::any>& params) override;
  void beatHit() override;

  // Shows another section (refused, with a trace, when the chart has none
  // of that index) and, with `updateMusic`, moves both tracks to its start.
  void changeSection(int sec = 0, bool updateMusic = true);
  // Both tracks back to the start of the section, or of the song.
  void resetSection(bool songBeginning = false);
  void updateHeads();
  // Both tracks to `time` in ms, paused or playing as they were.
  void seekTo(double time);
  // Both tracks of the song, paused at 0; no vocal file gives a silent track.
  void loadSong(const std::string& name);
  // Rebuilds the grid, its notes and sustain bars from the chart.
  void updateGrid();
  void updateSectionUI();
  // The sustain stepper shows the selected note's sustain.
  void updateNoteUI();

  // Note edits by drawn note (index in curRenderedNotes) or at a time.
  void addNote(double strumTime, int column);
  void deleteNote(int drawnIndex);
  void selectNote(int drawnIndex);
  void changeNoteSustain(double change);
  void undoNote();

  // Files.
  void saveLevel();
  // Writes the chart into the editor's save slot now.
  void autosaveSong();
  // Writes the autosave when the chart changed since it was last written.
  void autosaveIfChanged();
  void loadAutosave();
  // The Song tab's "Reset Chart": every section's notes go.
  void resetChart();
  void loadJson(const std::string& song);
  // The chart text that Save and the autosave write.
  std::string chartText() const;

  ChartEditor& editor() { return *editor_; }
  // The line that reports saves and failed loads.
  const std::shared_ptr<FlxText>& message() const { return message_; }
  Song& song() { return editor_->song(); }
  int curSection() const { return editor_->curSection(); }

  int snap = 1;
  bool doSnapShit = true;
  bool playClaps = false;
  // The drawn notes whose hit sound has played since the list was emptied.
  std::vector<const Note*> claps;
  double tempBpm = 0;

  std::shared_ptr<FlxSound> vocals;
  std::shared_ptr<FlxSprite> gridBG;
  std::shared_ptr<FlxSprite> gridBlackLine;
  std::shared_ptr<FlxSprite> strumLine;
  std::shared_ptr<FlxSprite> dummyArrow;
  std::shared_ptr<FlxTypedGroup<Note>> curRenderedNotes;
  std::shared_ptr<FlxTypedGroup<FlxSprite>> curRenderedSustains;
  // What each drawn note stands for, by its index in curRenderedNotes.
  std::vector<DrawnNote> drawnNotes;
  std::shared_ptr<FlxText> bpmTxt;
  std::shared_ptr<FlxText> snapText;
  std::shared_ptr<FlxSprite> snapBackdrop;
  std::shared_ptr<HealthIcon> leftIcon;
  std::shared_ptr<HealthIcon> rightIcon;

  std::shared_ptr<FlxUITabMenu> UI_box;
  std::shared_ptr<FlxUIInputText> typingShit;
  std::shared_ptr<FlxUICheckBox> check_mustHitSection;
  std::shared_ptr<FlxUICheckBox> check_changeBPM;
  std::shared_ptr<FlxUICheckBox> check_altAnim;
  std::shared_ptr<FlxUINumericStepper> stepperLength;
  std::shared_ptr<FlxUINumericStepper> stepperSectionBPM;
  std::shared_ptr<FlxUINumericStepper> stepperSusLength;
  std::shared_ptr<FlxUI> tab_group_note;

  // The editor's own save slot, bound by create.
  FlxSave editorSave;
  ChartSaveDialog saveDialog;

 private:
  void addSongUI();
  void addAssetsUI(const std::shared_ptr<FlxUI>& group);
  void addSectionUI();
  void addNoteUI();
  void stepperChanged(FlxUINumericStepper& stepper);
  void checkBoxClicked(const FlxUICheckBox& box);
  void swapSection();

  // The frame's controls, in their order.
  void numberKeys();
  void hitSounds();
  void sectionAdvance();
  void mouseClick();
  void placeCursor();
  void playChart();
  void tabKeys();
  void playbackKeys();
  void pauseBoth();
  bool mouseInGrid() const;
  int sectionLength() const;
  void refreshTexts();
  // Redraws after a change to the notes.
  void noteEdited();

  // Leaves for a new editor on the chart now in PlayState::SONG.
  void restart();
  // Puts a chart read from a file in place; false (with a trace and a
  // message) when it could not be read.
  bool adoptChart(const std::string& what, const std::function<Song()>& load);
  void showMessage(const std::string& text);

  std::optional<ChartEditor> editor_;
  // A switch to another screen is under way: the frame changes nothing more.
  bool leaving_ = false;
  std::string autosaved_;
  double autosaveWait_ = 0;
  std::shared_ptr<FlxText> message_;
  double messageTime_ = 0;
};
