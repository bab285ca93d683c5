// The play screen's frame: script sync, HUD upkeep and special keys, the
// base update (steps, beats, members), pause, health icons, the song clock,
// camera follow, zoom easing, death, spawning, the note loop and the keys.
#include <cmath>
#include <utility>

#include "base/Clock.h"
#include "base/Log.h"
#include "beat/Conductor.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "characters/HealthIcon.h"
#include "charts/Ratings.h"
#include "core/FlxG.h"
#include "core/FlxGame.h"
#include "display/FlxBar.h"
#include "display/FlxCamera.h"
#include "display/FlxText.h"
#include "editor/AnimationDebug.h"
#include "editor/ChartingState.h"
#include "input/FlxKey.h"
#include "menus/MainMenuState.h"
#include "play/PlayState.h"
#include "presence/Discord.h"
#include "script/ModchartState.h"
#include "shell/HelperFunctions.h"
#include "sound/FlxSound.h"
#include "stages/StageBuilder.h"
#include "tween/FlxTween.h"
#include "util/FloatText.h"

namespace {

constexpr double kSpawnLead = 3500;
constexpr double kNpsWindow = 1000;
constexpr int kWassailPassOutBeat = 288;
constexpr double kIconSize = 150;
constexpr double kIconOffset = 26;
constexpr double kHealthCap = 2;
constexpr double kZoomEase = 0.95;

bool justPressed(int key) {
  return FlxG::keys.justPressed(key);
}

// The section the camera follows: curStep / 16 truncated toward zero, so
// the last fifteen steps of the countdown already follow the first one.
std::optional<Section> followedSection(const Song& song, int curStep) {
  const int index = curStep / 16;
  if (index < 0 || static_cast<std::size_t>(index) >= song.sectionCount()) return std::nullopt;
  return song.section(static_cast<std::size_t>(index));
}

// The whole pixels a song's script moves the camera target by.
std::pair<double, double> scriptFollowOffset() {
  const auto& script = PlayState::luaModchart;
  if (!script) return {0, 0};
  return {std::trunc(script->getVar("followXOffset", "float").toNumber()),
          std::trunc(script->getVar("followYOffset", "float").toNumber())};
}

}  // namespace

// The order of the calls matters. The script runs first, so its camera and HUD values apply within
// the same frame. Spawning comes before updateNotes, so a new note is placed in the frame it
// joins, and the keys come last, when notes that were missed have already left the group.
void PlayState::update(double elapsed) {
  if (bfpassOut) boyfriend->playAnim("passOut");
  // Beat 288 lasts for many frames; the test of the animation name keeps the forced passOut from
  // restarting on each of them.
  if (curSong == "Wassail" && boyfriend->animation.name() != "passOut" &&
      curBeat == kWassailPassOutBeat)
    boyfriend->playAnim("passOut", true);
  perfectMode = false;

  if (saveFlag("botplay") && justPressed(FlxKey::ONE)) camHUD->visible = !camHUD->visible;
  runScriptSync(elapsed);
  updateNotesPerSecond();

  if (justPressed(FlxKey::NINE)) {
    iconP1->animation.play(iconP1->animation.name() == "bf-old" ? SONG.player1() : "bf-old");
  }

  StageBuilder::frame(*this, elapsed);

  MusicBeatState::update(elapsed);
  StageBuilder::afterSteps(*this);

  scoreTxt->setText(saveFlag("accuracyDisplay")
                        ? Ratings::CalculateRanking(songScore, songScoreDef, nps, maxNPS, accuracy)
                        : "Score: " + std::to_string(songScore));

  if (justPressed(FlxKey::ENTER) && startedCountdown && canPause) pauseGame();

  if (justPressed(FlxKey::SEVEN)) {
    DiscordClient::changePresence("Chart Editor", std::nullopt, std::nullopt, true);
    leaveForEditor(std::make_shared<ChartingState>());
  }

  updateHealthIcons();
  if (MainMenuState::debugTools) {
    if (justPressed(FlxKey::EIGHT))
      leaveForEditor(std::make_shared<AnimationDebug>(SONG.player2()));
    if (justPressed(FlxKey::ZERO)) leaveForEditor(std::make_shared<AnimationDebug>(SONG.player1()));
  }
  advanceSongClock(elapsed);
  if (generatedMusic)
    if (const auto section = followedSection(SONG, curStep)) followSection(*section);
  if (camZooming) easeZoom();
  checkDeath();
  spawnNotes();
  if (generatedMusic) updateNotes();
  // Runs after the note loop, so an arrow that was hit again in this frame has already restarted
  // its confirm animation and is not set back to static.
  if (saveFlag("cpuStrums")) resetOpponentArrows();
  if (!inCutscene) keyShit();
}

// Hands the script the song position and zooms, runs its update, then reads back what it wants
// changed. Nothing is read before the song has started, so until then the HUD and arrows keep the
// state they have.
void PlayState::runScriptSync(double elapsed) {
  if (!executeModchart || !luaModchart || !songStarted) return;
  luaModchart->setVar("songPos", Conductor::songPosition);
  luaModchart->setVar("hudZoom", camHUD->getZoom());
  luaModchart->setVar("cameraZoom", FlxG::camera->getZoom());
  luaModchart->executeState("update", {elapsed});
  for (const auto& wiggle : luaWiggles) {
    trace("wiggle le gaming");
    wiggle->update(elapsed);
  }
  FlxG::camera->angle = luaModchart->getVar("cameraAngle", "float").toNumber();
  camHUD->angle = luaModchart->getVar("camHudAngle", "float").toNumber();

  const bool onlyStrums = luaModchart->getVar("showOnlyStrums", "bool").toFlag();
  for (const std::shared_ptr<FlxBasic>& hud : std::initializer_list<std::shared_ptr<FlxBasic>>{
           healthBarBG, tarnEngineWatermark, healthBar, iconP1, iconP2, scoreTxt})
    hud->visible = !onlyStrums;

  // updateNote copies an arrow's visibility to the notes of its lane, so hiding a strum line also
  // hides its notes, except those marked modifiedByLua.
  const bool opponentVisible = luaModchart->getVar("strumLine1Visible", "bool").toFlag();
  const bool playerVisible = luaModchart->getVar("strumLine2Visible", "bool").toFlag();
  for (int i = 0; i < 4; ++i) {
    if (i < strumLineNotes->length())
      if (const auto& arrow = strumLineNotes->members[static_cast<std::size_t>(i)])
        arrow->visible = opponentVisible;
    if (i < playerStrums->length())
      if (const auto& arrow = playerStrums->members[static_cast<std::size_t>(i)])
        arrow->visible = playerVisible;
  }
}

void PlayState::updateNotesPerSecond() {
  const double now = vexa::clock().nowSeconds() * 1000;
  // goodNoteHit inserts new hits at the front, so the oldest is at the back and the loop can stop
  // at the first one still inside the window. A hit at 5000 ms counts until the clock passes 6000.
  while (!notesHitArray.empty() && notesHitArray.back() + kNpsWindow < now)
    notesHitArray.pop_back();
  nps = static_cast<int>(notesHitArray.size());
  maxNPS = std::max(maxNPS, nps);
}

// The play stays drawn behind the menu but stops updating. paused must be set before a substate
// opens, because openSubState halts the song clock only when it is true. About one pause in a
// thousand gets the alternative screen.
void PlayState::pauseGame() {
  persistentUpdate = false;
  persistentDraw = true;
  paused = true;
  const auto position = boyfriend->getScreenPosition();
  if (FlxG::random.float_(0, 100) < 0.1) {
    trace("SHRED MAN EASTER EGG");
    openAlternativePause();
  } else {
    openPauseMenu(position.x, position.y);
  }
}

void PlayState::updateHealthIcons() {
  for (const auto& icon : {iconP1, iconP2}) {
    // Halves the distance to 150 on each frame and drops the fraction: an icon enlarged to 180
    // goes to 165, 157, 153, 151 and then 150.
    icon->setGraphicSize(static_cast<int>(kIconSize + (icon->width - kIconSize) * 0.5));
    icon->updateHitbox();
  }
  const double percent = healthBar->getPercent();
  const double remaining = 100 - percent;
  // Both icons meet where the bar changes sides, and they move left as health rises. With a 600
  // pixel bar at 50 percent that point is 300 from its left edge: iconP1 starts at 274 and a 150
  // pixel iconP2 at 176, so they overlap by 52.
  iconP1->x = healthBar->x + (remaining * 0.01 * healthBar->width - kIconOffset);
  iconP2->x = healthBar->x + remaining * 0.01 * healthBar->width - (iconP2->width - kIconOffset);

  // A hit below the cap may overshoot it, as 1.95 + 0.1 = 2.05 does; the excess is cut here.
  if (health > kHealthCap) health = kHealthCap;
  // Frame 1 of an icon's animation is its losing face.
  if (const auto& anim = iconP1->animation.curAnim) anim->setCurFrame(percent < 20 ? 1 : 0);
  if (const auto& anim = iconP2->animation.curAnim) anim->setCurFrame(percent > 80 ? 1 : 0);
}

// While the song has yet to start, only the count-in advances. When it completes, startSong is
// called and the method still returns, so the running clock is first used on a later call.
void PlayState::advanceSongClock(double elapsed) {
  if (startingSong) {
    if (startedCountdown && songClock.countIn(elapsed)) startSong();
    return;
  }
  songClock.run(elapsed, paused, FlxG::game ? FlxG::game->ticks() : 0, FlxG::sound.music.get());
  songPositionBar = Conductor::songPosition;
}

// Both methods get the same flag and each returns at once on the other's turn, so at most one
// moves the camera.
void PlayState::followSection(const Section& section) {
  const bool mustHit = section.mustHitSection();
  if (luaModchart) luaModchart->setVar("mustHit", mustHit ? 1 : 0);
  followOpponent(mustHit);
  followPlayer(mustHit);
}

void PlayState::followOpponent(bool mustHitSection) {
  const FlxPoint mid = dad->getMidpoint();
  // The x comparison is the only record that the camera is already on the opponent; while it
  // matches, nothing below runs, playerTwoTurn included.
  if (mustHitSection || camFollow->x == mid.x + 150) return;
  const auto [ox, oy] = scriptFollowOffset();
  camFollow->setPosition(mid.x + 150 + ox, mid.y - 100 + oy);
  if (luaModchart) luaModchart->executeState("playerTwoTurn", {});
  const std::string& id = dad->curCharacter;
  // These positions are set after the script's playerTwoTurn, so for these characters they win
  // over what was set before.
  if (id == "mom") camFollow->y = mid.y;
  if (id == "idol" || id == "idol-angry") {
    camFollow->y = mid.y - 430;
    camFollow->x = mid.x - 100;
  }
  // A late note of the player mutes the vocals, so they are turned up again for her turn.
  if (id == "mom") vocals->setVolume(1);
}

void PlayState::followPlayer(bool mustHitSection) {
  const FlxPoint mid = boyfriend->getMidpoint();
  if (!mustHitSection || camFollow->x == mid.x - 200) return;
  const auto [ox, oy] = scriptFollowOffset();
  camFollow->setPosition(mid.x - 200 + ox, mid.y - 100 + oy);
  if (luaModchart) luaModchart->executeState("playerOneTurn", {});
  // Called last, so the stage can still adjust the target that was just set.
  StageBuilder::aimPlayerCamera(*camFollow, mid);
}

void PlayState::easeZoom() {
  // Keeps 95 percent of the distance to the resting zoom on each call: with a default of 1.05, a
  // zoom of 1.25 becomes 1.24. The HUD rests at 1.
  FlxG::camera->setZoom(defaultCamZoom + (FlxG::camera->getZoom() - defaultCamZoom) * kZoomEase);
  camHUD->setZoom(1 + (camHUD->getZoom() - 1) * kZoomEase);
}

// Ends the play when health is used up or the reset key is pressed. update goes on to the note
// loop after this call, and stunned makes noteMiss return at once, so no further misses are
// counted there.
void PlayState::checkDeath() {
  const bool reset = saveFlag("resetButton") && justPressed(FlxKey::R);
  if (health > 0 && !reset) return;
  boyfriend->stunned = true;
  persistentUpdate = false;
  persistentDraw = false;
  paused = true;
  vocals->stop();
  if (FlxG::sound.music) FlxG::sound.music->stop();
  const auto position = boyfriend->getScreenPosition();
  openGameOver(position.x, position.y);
  DiscordClient::changePresence(presenceDetails("GAME OVER --"), presenceState(true), iconRPC);
}

// Moves at most one note per call into the live group, so a chord enters over several frames, well
// ahead of its time. It looks only at the front, which relies on the sort in generateSong. A note
// at 10000 ms enters once the song is past 6500.
void PlayState::spawnNotes() {
  if (unspawnNotes.empty()) return;
  const NotePtr& next = unspawnNotes.front();
  if (next->strumTime - Conductor::songPosition >= kSpawnLead) return;
  notes->add(next);
  // Comes after the add, because next refers to the element that is removed here.
  unspawnNotes.pop_front();
}

// Only a substate opened with paused set stops the song and an unfinished countdown timer; others
// leave both running.
void PlayState::openSubState(std::shared_ptr<FlxSubState> sub) {
  if (paused) {
    songClock.pause(FlxG::sound.music.get(), *vocals);
    DiscordClient::changePresence(presenceDetails("PAUSED on"), presenceState(false), iconRPC);
    if (startTimer && !startTimer->finished) startTimer->active = false;
  }
  MusicBeatState::openSubState(std::move(sub));
}

void PlayState::closeSubState() {
  if (paused) {
    // Before the song has started there is nothing to bring back in step.
    if (FlxG::sound.music && !startingSong) resyncVocals();
    if (startTimer && !startTimer->finished) startTimer->active = true;
    paused = false;
    // A finished countdown means the song is under way, so the presence also gets the time left;
    // otherwise it shows the details alone.
    if (startTimer && startTimer->finished) {
      DiscordClient::changePresence(presenceDetails(detailsText), presenceState(true), iconRPC,
                                    true, songLength - Conductor::songPosition);
    } else {
      DiscordClient::changePresence(
          detailsText,
          SONG.song() + " (" + storyDifficultyText + ") " + Ratings::GenerateLetterRank(accuracy),
          iconRPC);
    }
  }
  MusicBeatState::closeSubState();
}

void PlayState::tweenCamIn() {
  TweenOptions options;
  options.ease = FlxEase::elasticInOut;
  // stepCrochet is in milliseconds, so four steps of 150 give a tween of 0.6 seconds, one beat
  // long.
  FlxTween::tween(FlxG::camera, {{"zoom", 1.3}}, Conductor::stepCrochet * 4 / 1000, options);
}

std::string PlayState::presenceDetails(const std::string& prefix) const {
  return prefix + " " + SONG.song() + " (" + storyDifficultyText + ") " +
         Ratings::GenerateLetterRank(accuracy);
}

// Gives a text such as "Acc: 97.5% | Score: 12000 | Misses: 3", on a new line if asked.
std::string PlayState::presenceState(bool leadingLineFeed) const {
  return std::string(leadingLineFeed ? "\n" : "") +
         "Acc: " + vexa::floatToText(HelperFunctions::truncateFloat(accuracy, 2)) +
         "% | Score: " + std::to_string(songScore) + " | Misses: " + std::to_string(misses);
}
