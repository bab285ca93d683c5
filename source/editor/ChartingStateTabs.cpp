// The chart editor's widget tabs: Song, Assets, Section and Note, and the
// events through which the steppers and section boxes change the chart.
#include <cmath>
#include <exception>

#include "base/Log.h"
#include "beat/Conductor.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "display/FlxText.h"
#include "editor/ChartingState.h"
#include "shell/CoolUtil.h"
#include "shell/Paths.h"
#include "sound/FlxSound.h"
#include "ui/FlxButton.h"
#include "ui/FlxUI.h"
#include "ui/FlxUICheckBox.h"
#include "ui/FlxUIDropDownMenu.h"
#include "ui/FlxUIInputText.h"
#include "ui/FlxUINumericStepper.h"
#include "ui/FlxUITabMenu.h"
#include "util/JsonValue.h"

namespace {

using Json = nlohmann::ordered_json;

// The name ties the group to its tab, so it must equal one of the names given to UI_box in create.
std::shared_ptr<FlxUI> tabGroup(const std::shared_ptr<FlxUITabMenu>& menu, const char* name) {
  auto group = std::make_shared<FlxUI>(menu);
  group->name = name;
  return group;
}

std::shared_ptr<FlxText> label(double x, double y, const std::string& text, double width = 0) {
  return std::make_shared<FlxText>(x, y, width, text);
}

// stepperChanged picks its action by the name, so a stepper with no name, or one it does not list,
// changes nothing by itself and is only read when a button needs it.
std::shared_ptr<FlxUINumericStepper> stepper(double x, double y, double step, double value,
                                             double min, double max, int decimals,
                                             const std::string& name = "") {
  auto s = std::make_shared<FlxUINumericStepper>(x, y, step, value, min, max, decimals);
  s->name = name;
  return s;
}

// The text is more than a caption: checkBoxClicked finds the chart key by it.
std::shared_ptr<FlxUICheckBox> checkBox(double x, double y, const std::string& text,
                                        std::function<void()> callback = nullptr) {
  return std::make_shared<FlxUICheckBox>(x, y, std::string(), std::string(), text, 100,
                                         std::vector<std::any>{}, std::move(callback));
}

// The lines of a list file of data/; none (and a trace) when it cannot be read.
std::vector<std::string> listFile(const std::string& name) {
  try {
    return CoolUtil::coolTextFile(Paths::getPath("data/" + name + ".txt", AssetType::TEXT));
  } catch (const std::exception& e) {
    trace("The list ", name, " could not be read: ", e.what());
    // An empty list still gives a working tab, only with a menu that offers nothing.
    return {};
  }
}

// A number of the chart as the steppers show it: 0 when missing.
double number(const Json& record, const char* key) {
  return vexa::json::getFloat(record, key);
}

}  // namespace

// Builds the Song and Assets tabs together. It runs after loadSong and the tempo setup in create,
// because the steppers start from the tracks' volumes and from Conductor::bpm.
void ChartingState::addSongUI() {
  auto tab = tabGroup(UI_box, "Song");
  typingShit = std::make_shared<FlxUIInputText>(10, 10, 70, song().song(), 8);

  auto reset = std::make_shared<FlxButton>(10, 140, "Reset Chart", [this] { resetChart(); });

  auto voices = checkBox(10, 25, "Has voice track");
  voices->setChecked(song().needsVoices());
  // The callback is stored in the box itself, so it holds a plain pointer; a shared one would make
  // the box own itself and never be freed.
  voices->callback = [this, box = voices.get()] {
    song().data["needsVoices"] = box->getChecked();
    trace("CHECKED!");
  };

  auto mute = checkBox(10, 200, "Mute Instrumental (in editor)");
  mute->callback = [box = mute.get()] {
    if (FlxG::sound.music) FlxG::sound.music->setVolume(box->getChecked() ? 0 : 1);
  };

  auto save = std::make_shared<FlxButton>(110, 8, "Save", [this] { saveLevel(); });
  // Placed from the Save button's right edge; the two buttons below are placed from this one, so
  // moving Save moves all four.
  auto reloadAudio = std::make_shared<FlxButton>(
      save->x + save->width + 10, save->y, "Reload Audio", [this] { loadSong(song().song()); });
  auto reloadJson = std::make_shared<FlxButton>(reloadAudio->x, save->y + 30, "Reload JSON",
                                                [this] { loadJson(song().song()); });
  auto loadAuto = std::make_shared<FlxButton>(reloadJson->x, reloadJson->y + 30, "load autosave",
                                              [this] { loadAutosave(); });

  auto bpm = stepper(10, 65, 0.1, 1, 1, 5000, 1, "song_bpm");
  // Set apart from the constructor's starting value of 1, so the stepper shows the tempo the clock
  // has now.
  bpm->setValue(Conductor::bpm);
  auto speed = stepper(10, 80, 0.1, 1, 0.1, 10, 1, "song_speed");
  speed->setValue(song().speed());
  auto vocalVolume = stepper(10, 95, 0.1, 1, 0.1, 10, 1, "song_vocalvol");
  vocalVolume->setValue(vocals ? vocals->getVolume() : 1);
  auto instVolume = stepper(10, 110, 0.1, 1, 0.1, 10, 1, "song_instvol");
  // Right after loadSong this shows kInstVolume, 0.6; with no music it shows 1.
  instVolume->setValue(FlxG::sound.music ? FlxG::sound.music->getVolume() : 1);

  // None of the three shift steppers has a branch in stepperChanged, so turning them moves no
  // notes. Their values count only when Shift is pressed, which is also why two can share a name.
  auto shiftSections = stepper(10, 260, 1, 0, -1000, 1000, 0, "song_shiftnote");
  auto shiftSteps = stepper(10, 290, 1, 0, -1000, 1000, 0, "song_shiftnotems");
  auto shiftMs = stepper(10, 320, 1, 0, -1000, 1000, 2, "song_shiftnotems");
  // Fractions are cut toward zero, so 2.75 shifts by 2 and -2.75 by -2. The grid and section
  // widgets are refreshed only when shiftNotes returns true.
  auto shift = std::make_shared<FlxButton>(10, 335, "Shift", [=, this] {
    if (editor_->shiftNotes(static_cast<int>(std::trunc(shiftSections->getValue())),
                            static_cast<int>(std::trunc(shiftSteps->getValue())),
                            static_cast<int>(std::trunc(shiftMs->getValue())))) {
      updateGrid();
      updateSectionUI();
    }
  });

  // Sits 60 below the instrumental stepper, at 110 + 60 = 170.
  auto claps = checkBox(10, instVolume->y + 60, "Play hitsounds");
  claps->callback = [this, box = claps.get()] { playClaps = box->getChecked(); };

  tab->add(typingShit);
  tab->add(reset);
  tab->add(voices);
  tab->add(mute);
  tab->add(save);
  tab->add(reloadAudio);
  tab->add(reloadJson);
  tab->add(loadAuto);
  tab->add(bpm);
  tab->add(label(74, 65, "BPM"));
  tab->add(speed);
  tab->add(label(74, 80, "Scroll Speed"));
  tab->add(vocalVolume);
  tab->add(label(74, 95, "Vocal Volume"));
  tab->add(instVolume);
  tab->add(label(74, 110, "Instrumental Volume"));
  tab->add(label(10, 245, "Shift Note FWD by (Section)"));
  tab->add(shiftSections);
  tab->add(label(10, 275, "Shift Note FWD by (Step)"));
  tab->add(shiftSteps);
  tab->add(label(10, 305, "Shift Note FWD by (ms)"));
  tab->add(shiftMs);
  tab->add(shift);
  tab->add(claps);

  auto assets = tabGroup(UI_box, "Assets");
  addAssetsUI(assets);

  UI_box->addGroup(tab);
  UI_box->addGroup(assets);
  // The camera follows the strum line, so the tabs must ignore scrolling to stay put on the
  // screen. strumLine has to exist by now, which create sees to.
  UI_box->scrollFactor.set(0, 0);
  FlxG::camera->follow(strumLine);
}

// Each menu edits one key of the chart's data directly, without going through editor_ or a redraw.
void ChartingState::addAssetsUI(const std::shared_ptr<FlxUI>& group) {
  // A menu of a list file's lines; a choice sets `key` of the chart.
  auto menu = [this](double x, double y, const char* list, const char* key) {
    // Shared with the callback, which runs long after this function has returned and still needs
    // the lines.
    auto lines = std::make_shared<std::vector<std::string>>(listFile(list));
    // The ids are the line numbers as text, counted from 0, so id "2" picks the third line. key is
    // kept as a bare pointer, so callers must pass string literals.
    auto m = std::make_shared<FlxUIDropDownMenu>(
        x, y, FlxUIDropDownMenu::makeStrIdLabelArray(*lines, true),
        [this, lines, key](const std::string& id) {
          int index = -1;
          try {
            // An id that is no number throws and leaves index at -1, which the range check below
            // turns away, so the chart keeps its value.
            index = std::stoi(id);
          } catch (const std::exception&) {
          }
          if (index >= 0 && index < static_cast<int>(lines->size()))
            song().data[key] = (*lines)[static_cast<size_t>(index)];
        });
    // Shows what the chart already holds; this comes before any choice is made.
    m->setSelectedLabel(vexa::json::getString(song().data, key));
    return m;
  };
  // Menus go in from the bottom row up. Later members are drawn over earlier ones, so a list
  // dropping down from row 100 covers the menus at 200 and 300.
  group->add(menu(10, 300, "noteStyleList", "noteStyle"));
  group->add(label(10, 280, "Note Skin", 64));
  group->add(menu(10, 200, "gfVersionList", "gfVersion"));
  group->add(label(10, 180, "Girlfriend", 64));
  group->add(menu(140, 200, "stageList", "stage"));
  group->add(label(140, 180, "Stage", 64));
  group->add(menu(10, 100, "characterList", "player1"));
  group->add(menu(140, 100, "characterList", "player2"));
  group->add(label(10, 80, "Player 1", 64));
  group->add(label(140, 80, "Player 2", 64));
}

// The values given here are only starting ones: create calls updateSectionUI afterwards to fill in
// the shown section.
void ChartingState::addSectionUI() {
  auto tab = tabGroup(UI_box, "Section");
  // Moves in whole beats of 4 steps. The stepper itself goes down to 0, but stepperChanged raises
  // that to 4 before it reaches the chart.
  stepperLength = stepper(10, 10, 4, 0, 0, 999, 0, "section_length");
  stepperSectionBPM = stepper(10, 80, 1, Conductor::bpm, 0, 999, 0, "section_bpm");
  stepperSectionBPM->setValue(Conductor::bpm);
  // Has no name because it edits nothing; the copy button reads it when pressed.
  auto back = stepper(110, 132, 1, 1, -999, 999, 0);

  check_mustHitSection = checkBox(10, 30, "Camera Points to P1?");
  // Events are told apart by the box's text, not by this name.
  check_mustHitSection->name = "check_mustHit";
  check_mustHitSection->setChecked(true);
  check_altAnim = checkBox(10, 400, "Alternate Animation");
  check_altAnim->name = "check_altAnim";
  check_changeBPM = checkBox(10, 60, "Change BPM");
  check_changeBPM->name = "check_changeBPM";

  auto copy = std::make_shared<FlxButton>(10, 130, "Copy last section", [this, back] {
    // Redraws only when copySection reports that it did something.
    if (editor_->copySection(static_cast<int>(std::trunc(back->getValue())))) noteEdited();
  });
  auto clear = std::make_shared<FlxButton>(10, 150, "Clear Section", [this] {
    editor_->clearSection();
    noteEdited();
  });
  auto swap = std::make_shared<FlxButton>(10, 170, "Swap Section", [this] { swapSection(); });

  tab->add(stepperLength);
  tab->add(label(74, 10, "Section Length (in steps)"));
  tab->add(stepperSectionBPM);
  tab->add(back);
  tab->add(label(174, 132, "sections back"));
  tab->add(check_mustHitSection);
  tab->add(check_altAnim);
  tab->add(check_changeBPM);
  tab->add(copy);
  tab->add(clear);
  tab->add(swap);
  UI_box->addGroup(tab);
}

// Step and range are fixed here from the tempo at creation and do not follow later tempo changes.
// At 150 BPM a step is 100 ms, so one click is 50 ms, and a section of 16 steps gives a top of 100
// * 16 * 4 = 6400 ms.
void ChartingState::addNoteUI() {
  tab_group_note = tabGroup(UI_box, "Note");
  const double step = Conductor::stepCrochet;
  stepperSusLength =
      stepper(10, 10, step / 2, 0, 0, step * sectionLength() * 4, 0, "note_susLength");
  stepperSusLength->setValue(0);
  tab_group_note->add(stepperSusLength);
  tab_group_note->add(label(74, 10, "Note Sustain Length"));
  tab_group_note->add(std::make_shared<FlxButton>(10, 100, "Apply Data"));
  UI_box->addGroup(tab_group_note);
}

void ChartingState::updateSectionUI() {
  const Json* section = editor_->currentSection();
  // stepperLength stands for all the Section widgets, since addSectionUI makes them together;
  // before that, or with no current section, there is nothing to fill.
  if (!section || !stepperLength) return;
  stepperLength->setValue(number(*section, "lengthInSteps"));
  check_mustHitSection->setChecked(vexa::json::getBool(*section, "mustHitSection"));
  check_altAnim->setChecked(vexa::json::getBool(*section, "altAnim"));
  check_changeBPM->setChecked(vexa::json::getBool(*section, "changeBPM"));
  // A section without a tempo of its own shows 0 here, not the tempo in force.
  stepperSectionBPM->setValue(number(*section, "bpm"));
}

void ChartingState::updateNoteUI() {
  if (!stepperSusLength) return;
  // With no sustain to show, the stepper keeps its last value.
  if (auto sustain = editor_->selectedSustain()) stepperSusLength->setValue(*sustain);
}

// Widgets report here by event id. The casts give null for a sender of another type, and such an
// event is dropped.
void ChartingState::getEvent(const std::string& id, FlxBasic* sender, const std::any&,
                             const std::vector<std::any>&) {
  if (id == "click_check_box") {
    if (auto* box = dynamic_cast<FlxUICheckBox*>(sender)) checkBoxClicked(*box);
  } else if (id == "change_numeric_stepper") {
    if (auto* s = dynamic_cast<FlxUINumericStepper*>(sender)) stepperChanged(*s);
  }
}

// Matches the exact captions from addSectionUI, so a caption changed there must be changed here
// too. The Song tab's boxes match none, give a null key and rely on their own callbacks.
void ChartingState::checkBoxClicked(const FlxUICheckBox& box) {
  const std::string text = box.getText();
  const char* key = text == "Camera Points to P1?"  ? "mustHitSection"
                    : text == "Change BPM"          ? "changeBPM"
                    : text == "Alternate Animation" ? "altAnim"
                                                    : nullptr;
  if (!key) return;
  editor_->setSectionValue(key, box.getChecked());
  // A tempo change moves every later note's place on the grid.
  if (text == "Change BPM") updateGrid();
}

// Carries a stepper's new value into the chart, the clock or a track, chosen by the name given
// when the tab was built. The grid is rebuilt only for values that its layout depends on.
void ChartingState::stepperChanged(FlxUINumericStepper& s) {
  // Each stepper replaces a value at or below its floor before using it.
  auto floored = [&s](double threshold, double replacement) {
    // The replacement is written back to the widget, so the number on screen is the one used. With
    // floored(4, 4), 0 and 4 both give 4, while 8 stays 8.
    if (s.getValue() <= threshold) s.setValue(replacement);
    return s.getValue();
  };
  const std::string& name = s.name;
  if (name == "section_length") {
    editor_->setSectionValue("lengthInSteps", static_cast<int>(std::trunc(floored(4, 4))));
    updateGrid();
  } else if (name == "song_speed") {
    song().data["speed"] = floored(0, 0);
  } else if (name == "song_bpm") {
    // Keeps whole beats per minute: 128.7 becomes 128, and 0 or less becomes 1.
    tempBpm = std::trunc(floored(0, 1));
    Conductor::mapBPMChanges(song());
    Conductor::changeBPM(tempBpm);
  } else if (name == "note_susLength") {
    // With no note selected there is no entry to write to, and the stepper's value is left as
    // typed.
    if (!editor_->selectedEntry()) return;
    if (editor_->setSelectedSustain(floored(0, 0))) updateGrid();
  } else if (name == "section_bpm") {
    // A value of 0 becomes 0.1, so the section never stores zero or less from here; ChartTiming
    // still counts a tempo that low as 1.
    editor_->setSectionTempo(floored(0.1, 0.1));
    updateGrid();
  } else if (name == "song_vocalvol") {
    // The floor of 0.1 means this stepper can make the track quiet but not silent.
    if (vocals) vocals->setVolume(floored(0.1, 0.1));
  } else if (name == "song_instvol") {
    if (FlxG::sound.music) FlxG::sound.music->setVolume(floored(0.1, 0.1));
  }
}

// Does nothing for a section whose notes are missing, not a list, or empty, which also spares the
// redraw.
void ChartingState::swapSection() {
  const Json* section = editor_->currentSection();
  if (!section) return;
  const Json& notes = vexa::json::member(*section, "sectionNotes");
  if (!notes.is_array() || notes.empty()) return;
  editor_->swapSection();
  updateGrid();
}

void ChartingState::resetChart() {
  // Runs before the notes go, so any text it writes to the slot still has them.
  autosaveIfChanged();
  editor_->clearSong();
  // Goes back to section 0 with both tracks paused at 0, and redraws the grid that clearSong has
  // emptied.
  resetSection(true);
}
