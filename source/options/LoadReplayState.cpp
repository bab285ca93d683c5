/*
 * Lists the replay files, shows the record of the selected one and starts play from it. create()
 * reads the folder, sorts the names and keeps them in actualNames while controlsStrings turns into
 * the labels on screen, so one index, curSelected, serves both lists. It also fills songs from the
 * story weeks, which startSelected uses to find a replay's week. A replay is loaded again on
 * selection and on start. When its chart cannot be had, the reason goes into notice_ and shows
 * under the details until the next selection.
 */
#include "options/LoadReplayState.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/Log.h"
#include "charts/Replay.h"
#include "charts/Song.h"
#include "controls/Controls.h"
#include "core/FlxG.h"
#include "display/FlxSprite.h"
#include "display/FlxText.h"
#include "menus/Alphabet.h"
#include "menus/MenuIndex.h"
#include "menus/StoryMenuState.h"
#include "options/OptionsMenu.h"
#include "play/PlayState.h"
#include "shell/Highscore.h"
#include "shell/LoadingState.h"
#include "shell/Paths.h"

namespace {

constexpr double kFirstRowY = 30;
constexpr double kRowHeight = 70;
constexpr double kScrollVolume = 0.4;
constexpr double kOtherAlpha = 0.6;
constexpr std::uint32_t kTint = 0xFFEA71FD;
constexpr double kBackdropScale = 1.1;
constexpr double kTextX = 5;
constexpr double kDetailsY = 34;
constexpr double kNoticeAbove = 34;
constexpr int kMadeSize = 12;
constexpr int kTextSize = 16;
constexpr int kEasy = 0;
constexpr int kHard = 2;

const char* const kNotice =
    "Replay Loader (ESCAPE TO GO BACK)\nNOTICE!!!! Replays are in a beta stage, and they are "
    "probably not 100% correct. expect misses and other stuff that isn't there!";

std::shared_ptr<FlxText> screenText(double y, const std::string& text) {
  auto t = std::make_shared<FlxText>(kTextX, y, 0, text, kMadeSize);
  t->scrollFactor.set(0, 0);
  t->setFormat("VCR OSD Mono", kTextSize, 0xFFFFFFFF, "left", FlxTextBorderStyle::OUTLINE,
               0xFF000000);
  return t;
}

// The chart a replay plays, or why it cannot be played.
struct ReplayChart {
  std::optional<Song> chart;
  std::string problem;
};

// Fills either the chart or the problem, never both. A difficulty outside 0..2 is clamped, so 7
// loads the hard chart and -1 the easy one. An exception from loading becomes text here, so a
// broken chart leaves the list screen running.
ReplayChart chartOf(const Replay& rep) {
  if (!rep.fromFile) return {std::nullopt, "the file is not a readable replay"};
  const std::string folder = Paths::songFolder(rep.replay.songName());
  if (folder.empty()) return {std::nullopt, "its song names no song folder"};
  const int difficulty = std::clamp(rep.replay.songDiff(), kEasy, kHard);
  try {
    return {Song::loadFromJson(Highscore::formatSong(folder, difficulty), folder), ""};
  } catch (const std::exception& e) {
    return {std::nullopt, std::string("its chart cannot be read (") + e.what() + ")"};
  }
}

}  // namespace

// For "fresh-time12" and 2 this gives "fresh- HARD". Without "time" in the name, find returns npos
// and substr keeps the whole name; a difficulty other than 0 or 2 reads as NORMAL.
std::string LoadReplayState::label(const std::string& fileName, int songDiff) {
  const char* difficulty = songDiff == kHard ? "HARD" : songDiff == kEasy ? "EASY" : "NORMAL";
  return fileName.substr(0, fileName.find("time")) + " " + difficulty;
}

std::vector<std::string> LoadReplayState::listFolder() {
  std::vector<std::string> names;
  std::error_code ec;
  // The error_code forms report a missing folder without throwing. An error part-way ends the loop
  // too, and the names read so far are then dropped, so the caller gets a full list or an empty
  // one.
  for (std::filesystem::directory_iterator it(Replay::replayFolder(), ec), end; !ec && it != end;
       it.increment(ec))
    names.push_back(it->path().filename().string());
  if (ec) {
    trace("could not list the replay folder: ", ec.message());
    names.clear();
  }
  return names;
}

void LoadReplayState::create() {
  auto menuBG = std::make_shared<FlxSprite>(0, 0);
  menuBG->loadGraphic(Paths::image("menuDesat"));

  controlsStrings = listFolder();
  std::string listed;
  for (const auto& name : controlsStrings) listed += (listed.empty() ? "" : ",") + name;
  trace("[", listed, "]");
  // Sorted before the labels are made: directory order is unspecified, and actualNames must take
  // the file names in the same order as the rows.
  std::sort(controlsStrings.begin(), controlsStrings.end());

  const auto& weeks = StoryMenuState::songsByWeek();
  for (size_t week = 0; week < weeks.size(); ++week) addWeek(weeks[week], static_cast<int>(week));

  for (size_t i = 0; i < controlsStrings.size(); ++i) {
    actualNames.push_back(controlsStrings[i]);
    const auto rep = Replay::LoadReplay(controlsStrings[i]);
    controlsStrings[i] = label(controlsStrings[i], rep->replay.songDiff());
  }
  // actualNames stays empty in this case, so the placeholder row has no file behind it; lookups by
  // curSelected compare with its size for this reason.
  if (controlsStrings.empty()) controlsStrings.push_back(kNoReplays);

  menuBG->setColor(kTint);
  menuBG->setGraphicSize(static_cast<int>(menuBG->width * kBackdropScale));
  menuBG->updateHitbox();
  menuBG->screenCenter();
  menuBG->antialiasing = true;
  add(menuBG);

  grpControls = std::make_shared<FlxTypedGroup<Alphabet>>();
  add(grpControls);
  for (size_t i = 0; i < controlsStrings.size(); ++i) {
    auto line = std::make_shared<Alphabet>(0, kFirstRowY + kRowHeight * static_cast<double>(i),
                                           controlsStrings[i], true, false);
    line->isMenuItem = true;
    line->targetY = static_cast<double>(i);
    grpControls->add(line);
  }

  versionShit = screenText(FlxG::height - kNoticeAbove, kNotice);
  add(versionShit);
  poggerDetails = screenText(kDetailsY, "Replay Details - \nnone");
  add(poggerDetails);

  changeSelection(0);
  MusicBeatState::create();
}

void LoadReplayState::addSong(const std::string& songName, int weekNum,
                              const std::string& songCharacter) {
  songs.emplace_back(songName, weekNum, songCharacter);
}

// One character serves every song of the week. With several, the last repeats once they run out:
// {"a", "b"} over three songs gives a, b, b.
void LoadReplayState::addWeek(const std::vector<std::string>& songNames, int weekNum,
                              std::optional<std::vector<std::string>> songCharacters) {
  const std::vector<std::string> characters =
      songCharacters && !songCharacters->empty() ? *songCharacters : std::vector<std::string>{"bf"};
  size_t num = 0;
  for (const auto& song : songNames) {
    addSong(song, weekNum, characters[std::min(num, characters.size() - 1)]);
    if (characters.size() != 1) ++num;
  }
}

int LoadReplayState::getWeekNumbFromSong(const std::string& songName) const {
  // Titles meet as folder names, so "Velvet Gloves", "velvet gloves" and
  // "velvet-gloves" are one song.
  const std::string wanted = Paths::songFolder(songName);
  int week = 0;
  // Stops here because a title without a folder name would otherwise match a listed song whose
  // folder name is empty as well.
  if (wanted.empty()) return week;
  for (const auto& song : songs)
    if (Paths::songFolder(song.songName) == wanted) week = song.week;
  return week;
}

std::string LoadReplayState::details(const Replay& rep) const {
  std::string text = "Replay Details - \nDate Created: " + rep.replay.timestamp() +
                     "\nSong: " + rep.replay.songName() + "\nReplay Version: " +
                     (rep.replay.replayGameVer() == Replay::version ? "Latest" : "OUTDATED");
  if (notice_) text += "\nThis replay cannot be played: " + *notice_;
  return text;
}

void LoadReplayState::changeSelection(int change) {
  FlxG::sound.play(Paths::sound("scrollMenu"), kScrollVolume);
  curSelected = MenuIndex::wrap(curSelected + change, grpControls->length());
  // The reason belonged to the row just left; kept, it would show under the next replay's details.
  notice_.reset();

  const auto selected = static_cast<size_t>(curSelected);
  const auto rep = Replay::LoadReplay(selected < actualNames.size() ? actualNames[selected] : "");
  poggerDetails->setText(details(*rep));

  for (int k = 0; k < grpControls->length(); ++k) {
    const auto& line = grpControls->members[static_cast<size_t>(k)];
    if (!line) continue;
    // Distance from the selected row: with row 2 selected, rows 0 to 3 get -2, -1, 0 and 1.
    line->targetY = k - curSelected;
    line->setAlpha(line->targetY == 0 ? 1 : kOtherAlpha);
  }
}

void LoadReplayState::update(double elapsed) {
  MusicBeatState::update(elapsed);
  auto& controls = getControls();
  if (controls.getBACK()) FlxG::switchState(std::make_shared<OptionsMenu>());
  if (controls.getUP_P()) changeSelection(-1);
  if (controls.getDOWN_P()) changeSelection(1);
  if (controls.getACCEPT() && controlsStrings.at(static_cast<size_t>(curSelected)) != kNoReplays)
    startSelected();
}

void LoadReplayState::startSelected() {
  const auto selected = static_cast<size_t>(curSelected);
  if (selected >= actualNames.size()) return;
  const std::string& fileName = actualNames[selected];
  trace("loading ", fileName);
  auto rep = Replay::LoadReplay(fileName);

  // The chart is tried before PlayState is touched, so a replay that fails leaves its static
  // fields as they were.
  ReplayChart found = chartOf(*rep);
  if (!found.chart) {
    trace("cannot play ", fileName, ": ", found.problem);
    notice_ = found.problem;
    poggerDetails->setText(details(*rep));
    return;
  }

  PlayState::rep = rep;
  PlayState::loadRep = true;
  PlayState::SONG = std::move(*found.chart);
  PlayState::isStoryMode = false;
  // Clamped as in chartOf, so the stored difficulty is the one whose chart was loaded.
  PlayState::storyDifficulty = std::clamp(rep->replay.songDiff(), kEasy, kHard);
  PlayState::storyWeek = getWeekNumbFromSong(rep->replay.songName());
  FlxG::switchState(LoadingState::getNextState(std::make_shared<PlayState>(), false));
}
