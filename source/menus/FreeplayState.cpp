/*
 * Runs the song list: songs are registered first through addWeek or addSong, then create builds a
 * text and an icon for each. Moving the selection loads that song's score, plays its preview and
 * sets the tempo, and later updates glide the texts and count the score towards its new value.
 * ACCEPT reads the chart, hands it to PlayState through static fields and switches after a fade.
 * songs, bpms, grpSongs and iconArray share one index, so they must stay in the same order.
 */
#include "menus/FreeplayState.h"

#include <algorithm>
#include <cmath>

#include "assets/Assets.h"
#include "base/Log.h"
#include "beat/Conductor.h"
#include "charts/Song.h"
#include "core/FlxG.h"
#include "display/FlxText.h"
#include "menus/MainMenuState.h"
#include "menus/MenuBackdrop.h"
#include "menus/MenuIndex.h"
#include "play/PlayState.h"
#include "presence/Discord.h"
#include "shell/CoolUtil.h"
#include "shell/Highscore.h"
#include "shell/LoadingState.h"
#include "shell/Paths.h"
#include "shell/StateOrigin.h"
#include "tween/FlxFlicker.h"
#include "tween/FlxTimer.h"
#include "tween/FlxTween.h"
#include "util/FloatText.h"
#include "util/FlxMath.h"

// These are static, so the list, the chosen song and the difficulty outlive one visit to the
// screen. resetStatics is what puts them back to their starting values.
std::vector<SongMetadata> FreeplayState::songs;
std::vector<double> FreeplayState::bpms;
int FreeplayState::curSelected = 0;
int FreeplayState::curDifficulty = 1;

void FreeplayState::resetStatics() {
  songs.clear();
  bpms.clear();
  curSelected = 0;
  curDifficulty = 1;
}

namespace {

constexpr double kListDelay = 0.9;
constexpr double kAlphaDelay = 0.05;
constexpr double kLeaveTime = 0.75;
constexpr double kFlickerInterval = 0.06;
constexpr double kFadeOutTime = 0.4;
constexpr double kScoreLerp = 0.4;
constexpr int kScoreSnap = 10;
constexpr double kBopZoom = 0.015;
constexpr double kBopTime = 0.1;
constexpr double kNeighbourAlpha = 0.6;
// The score's corner: where its text starts, the room kept between its last
// digit and the screen's edge, and the panel behind it.
constexpr double kScoreColumn = 0.7;
constexpr double kScoreEdgeRoom = 6;
constexpr double kPanelShare = 0.35;
constexpr int kPanelHeight = 66;

// Comparing doubles exactly works here because targetY is set from a difference of whole numbers.
double alphaForSlot(double targetY) {
  if (targetY == 0) return 1;
  if (targetY == 1 || targetY == -1) return kNeighbourAlpha;
  return 0;
}

}  // namespace

SongMetadata::SongMetadata(std::string song, int week_, std::string songCharacter_)
    : songName(std::move(song)), week(week_), songCharacter(std::move(songCharacter_)) {}

// A single character name serves the whole week; otherwise names go by position, and a song beyond
// the list gets an empty one. With a handler, a song that throws is reported and the rest are
// still added. Without one, the exception leaves here and the later songs are not added.
void FreeplayState::addWeek(const std::vector<std::string>& songNames, int weekNum,
                            const std::vector<std::string>& songCharacters,
                            const SongError& onSongError) {
  for (size_t i = 0; i < songNames.size(); ++i) {
    std::string character;
    if (songCharacters.size() == 1)
      character = songCharacters[0];
    else if (i < songCharacters.size())
      character = songCharacters[i];
    if (!onSongError) {
      addSong(songNames[i], weekNum, character);
      continue;
    }
    try {
      addSong(songNames[i], weekNum, character);
    } catch (const std::exception& e) {
      onSongError(songNames[i], e);
    }
  }
}

void FreeplayState::addSong(const std::string& songName, int weekNum,
                            const std::string& songCharacter) {
  // The chart first: a song whose chart fails adds nothing, so both lists
  // stay aligned. Its normal chart is the one ACCEPT reads on normal.
  const std::string folder = Paths::songFolder(songName);
  const Song chart = Song::loadFromJson(folder, folder);
  const std::string inst = previewId(songName);
  // The preview is cached only if it exists as a sound or as music; a song without one is still
  // listed.
  if (Assets::exists(inst, AssetType::SOUND) || Assets::exists(inst, AssetType::MUSIC))
    FlxG::sound.cache(inst);
  trace("cached ", songName);
  songs.emplace_back(songName, weekNum, songCharacter);
  bpms.push_back(chart.bpm());
}

std::string FreeplayState::previewId(const std::string& songName) {
  return Paths::inst(songName);
}

void FreeplayState::create() {
  DiscordClient::changePresence("In the Freeplay Menu", std::nullopt);

  bg = MenuBackdrop::addCity(*this);

  grpSongs = std::make_shared<FlxTypedGroup<Alphabet>>();
  for (size_t i = 0; i < songs.size(); ++i) {
    // Row i starts at 200 + 70 * i, so row 2 at 340. As a menu item it then glides to its slot
    // once the group is updated.
    auto songText = std::make_shared<Alphabet>(0, 200 + 70.0 * i, songs[i].songName, true, false);
    songText->isMenuItem = true;
    songText->targetY = static_cast<double>(i);
    grpSongs->add(songText);

    auto icon = std::make_shared<HealthIcon>(songs[i].songCharacter);
    icon->sprTracker = songText;
    iconArray.push_back(icon);
  }
  // The texts and icons exist from now on but join the screen only after this delay, so they are
  // drawn above the score panel added below.
  FlxTimer::create()->start(kListDelay, [this](FlxTimer&) { showList(); });

  scoreText = std::make_shared<FlxText>(FlxG::width * kScoreColumn, 5, 0, "", 32);
  scoreText->setFormat(Paths::font("vcr.ttf"), 32, 0xFFFFFFFF, "right");

  scoreBG = std::make_shared<FlxSprite>(scoreText->x - kScoreEdgeRoom, 0);
  scoreBG->makeGraphic(static_cast<int>(FlxG::width * kPanelShare), kPanelHeight, 0xFF000000);
  scoreBG->setAlpha(0.6);
  add(scoreBG);

  diffText = std::make_shared<FlxText>(scoreText->x, scoreText->y + 36, 0, "", 24);
  diffText->setFont(scoreText->getFont());
  add(diffText);
  add(scoreText);

  // Both calls come after the group, the icons and diffText are made, because they write to them.
  changeSelection(0);
  changeDiff(0);

  std::string tempos;
  for (double bpm : bpms) tempos += (tempos.empty() ? "" : ",") + vexa::floatToText(bpm);
  trace("[", tempos, "]");

  MusicBeatState::create();
}

// Call it after setText, since it works from the new text width. On a screen 1280 wide, a text 500
// wide moves to x 774 and the panel to 768 with a width of 512.
void FreeplayState::keepScoreOnScreen() {
  // A long score would run past the right edge and lose its last digits:
  // the text then moves left as far as it needs, and the panel follows it
  // and still reaches the edge.
  scoreText->x =
      std::min(FlxG::width * kScoreColumn, FlxG::width - kScoreEdgeRoom - scoreText->width);
  scoreBG->x = scoreText->x - kScoreEdgeRoom;
  const int panelWidth = std::max(static_cast<int>(FlxG::width * kPanelShare),
                                  static_cast<int>(std::ceil(FlxG::width - scoreBG->x)));
  // This runs every update, so the panel is drawn again only when its width really changes.
  if (panelWidth != static_cast<int>(scoreBG->width))
    scoreBG->makeGraphic(panelWidth, kPanelHeight, 0xFF000000);
}

void FreeplayState::showList() {
  add(grpSongs);
  for (const auto& icon : iconArray) add(icon);
}

void FreeplayState::update(double elapsed) {
  MusicBeatState::update(elapsed);

  if (FlxG::sound.music) Conductor::songPosition = FlxG::sound.music->getTime();

  lerpScore = static_cast<int>(std::floor(FlxMath::lerp(lerpScore, intendedScore, kScoreLerp)));
  // Without this snap the rounding down would stall the count: at 998 of 1000, 0.4 of the
  // remaining 2 is 0.8, which is floored away.
  if (std::abs(lerpScore - intendedScore) <= kScoreSnap) lerpScore = intendedScore;
  scoreText->setText("PERSONAL BEST: " + std::to_string(lerpScore));
  keepScoreOnScreen();

  auto& controls = getControls();
  const bool upP = controls.getUP_P();
  const bool downP = controls.getDOWN_P();
  if (upP) changeSelection(-1);
  if (downP) changeSelection(1);

  if (controls.getLEFT_P()) changeDiff(-1);
  if (controls.getRIGHT_P()) changeDiff(1);

  if (controls.getBACK()) {
    FlxG::sound.play(Paths::sound("cancelMenu"));
    StateOrigin::stateFrom = "freeplay";
    FlxG::switchState(std::make_shared<MainMenuState>());
  }

  if (controls.getACCEPT()) accept();
}

void FreeplayState::changeSelection(int change) {
  // An empty list has nothing to select, preview or score.
  if (songs.empty()) return;
  FlxG::sound.play(Paths::sound("scrollMenu"), 0.4);

  curSelected = MenuIndex::wrap(curSelected + change, static_cast<int>(songs.size()));

  intendedScore = Highscore::getScore(songs[curSelected].songName, curDifficulty);

  FlxG::sound.playMusic(previewId(songs[curSelected].songName), 1);
  // The tempo goes with the preview just started, so beats are counted at that song's speed.
  if (static_cast<size_t>(curSelected) < bpms.size()) Conductor::changeBPM(bpms[curSelected]);

  for (const auto& icon : iconArray) icon->setAlpha(0);
  if (static_cast<size_t>(curSelected) < iconArray.size()) iconArray[curSelected]->setAlpha(1);

  for (int k = 0; k < grpSongs->length(); ++k) {
    auto item = grpSongs->members[k];
    if (!item) continue;
    // The slot is the distance from the selection: with song 3 selected, song 2 gets -1 and song 5
    // gets 2.
    item->targetY = k - curSelected;
    // Hides at once the text that has just left the visible slots. Moving down by 1, that is the
    // one going from -1 to -2. With a change of 0 it is the selected text, which the timer below
    // shows again.
    if (item->targetY + 2 * change == 0) item->setAlpha(0);
    // The text may be gone when the timer fires, so the callback holds it weakly and checks it. It
    // reads targetY at that moment, so after quick presses the latest slot decides.
    std::weak_ptr<Alphabet> weakItem = item;
    FlxTimer::create()->start(kAlphaDelay, [weakItem](FlxTimer&) {
      if (auto entry = weakItem.lock(); entry && !entry->destroyed())
        entry->setAlpha(alphaForSlot(entry->targetY));
    });
  }
}

void FreeplayState::changeDiff(int change) {
  curDifficulty =
      MenuIndex::wrap(curDifficulty + change, static_cast<int>(CoolUtil::difficultyArray.size()));
  // The list may be empty here, unlike in changeSelection, because the difficulty name must still
  // be shown.
  intendedScore =
      songs.empty() ? 0 : Highscore::getScore(songs[curSelected].songName, curDifficulty);
  diffText->setText(CoolUtil::difficultyArray[curDifficulty]);
}

void FreeplayState::accept() {
  if (songs.empty()) return;
  const SongMetadata& song = songs[curSelected];
  const std::string folder = Paths::songFolder(song.songName);
  trace(folder);
  const std::string chartName = Highscore::formatSong(folder, curDifficulty);
  trace(chartName);

  // A chart that cannot be read leaves the list as it is.
  Song chart;
  // Reading the chart comes before any change to the screen or to PlayState, so a failure can just
  // return and the player can choose again.
  try {
    chart = Song::loadFromJson(chartName, folder);
  } catch (const std::exception& e) {
    trace("could not start ", chartName, ": ", e.what());
    return;
  }
  // From here on bopOnBeat leaves the camera zoom alone during the fade.
  accepted = true;

  for (int k = 0; k < grpSongs->length(); ++k) {
    auto item = grpSongs->members[k];
    auto icon = static_cast<size_t>(k) < iconArray.size() ? iconArray[k] : nullptr;
    // The chosen song flickers for the whole leaving time while the others fade out in 0.4
    // seconds.
    if (k == curSelected) {
      if (item) FlxFlicker::flicker(item, kLeaveTime, kFlickerInterval, false, false);
      if (icon) FlxFlicker::flicker(icon, kLeaveTime, kFlickerInterval, false, false);
      continue;
    }
    TweenOptions fade;
    fade.ease = FlxEase::quadIn;
    if (item) FlxTween::tween(item, {{"alpha", 0}}, kFadeOutTime, fade);
    if (icon) FlxTween::tween(icon, {{"alpha", 0}}, kFadeOutTime, fade);
  }

  // PlayState gets its song through these static fields, so they must be set before the timer
  // below makes it.
  PlayState::SONG = std::move(chart);
  PlayState::isStoryMode = false;
  PlayState::storyDifficulty = curDifficulty;
  PlayState::storyWeek = song.week;
  trace("CUR WEEK", PlayState::storyWeek);

  FlxG::sound.play(Paths::sound("confirmMenu"));
  // The camera fade, the music fade and the switch use the same time, so the screen changes when
  // both fades end.
  FlxG::camera->fade(0xFF000000, kLeaveTime);
  if (FlxG::sound.music) FlxG::sound.music->fadeOut(kLeaveTime, 0);

  // The callback captures nothing, so it does not depend on this screen still being there.
  FlxTimer::create()->start(kLeaveTime, [](FlxTimer&) {
    FlxG::switchState(LoadingState::getNextState(std::make_shared<PlayState>(), false));
  });
}

void FreeplayState::beatHit() {
  MusicBeatState::beatHit();
  bopOnBeat();
}

void FreeplayState::bopOnBeat() {
  if (accepted) return;
  // Each beat adds 0.015 to the current zoom and then eases back to 1 within 0.1 seconds.
  FlxG::camera->setZoom(FlxG::camera->getZoom() + kBopZoom);
  FlxTween::tween(FlxG::camera, {{"zoom", 1}}, kBopTime);
}
