// The play screen's set-up: the song's optional files, the cameras, the
// stage and characters, the strum line, the notes and the HUD, then the
// start of the intro or the countdown.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "assets/Assets.h"
#include "base/Log.h"
#include "beat/Conductor.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "characters/HealthIcon.h"
#include "charts/Replay.h"
#include "charts/ReplaySettings.h"
#include "core/FlxG.h"
#include "display/FlxBar.h"
#include "display/FlxCamera.h"
#include "display/FlxText.h"
#include "play/PlayState.h"
#include "presence/Discord.h"
#include "shell/CoolUtil.h"
#include "shell/Main.h"
#include "shell/Paths.h"
#include "shell/TarnEngineData.h"
#include "stages/SongIntros.h"
#include "stages/StageBuilder.h"
#include "tween/FlxTween.h"
#include "util/StringUtil.h"

namespace {

// Sets up a play in a fixed order, since later steps read what earlier ones made. create settles
// the chart and its optional files first, then the cameras, stage and characters, then the strum
// line, notes and HUD, and last hands control to an intro, a dialogue or the countdown. Much of
// the result sits in the class's statics, so counters and groups left by the last play are reset
// or replaced on the way. Missing optional files switch their feature off instead of stopping the
// set-up.
constexpr double kUncappedFps = 800;
// The camera's lerp at 30 frames per second.
constexpr double kCameraLerp = 0.04;

// Used for log output: the lines "a" and "b" become "[a,b]".
std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += (text.empty() ? "" : ",") + line;
  return "[" + text + "]";
}

// The trimmed lines of a data file that exists on disk (listed or not);
// none when it is missing or cannot be read.
std::optional<std::vector<std::string>> dataFileLines(const std::string& id) {
  if (!Assets::fileExists(id)) return std::nullopt;
  std::ifstream in(*Assets::filePath(id), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Copying through rdbuf leaves the state of `in` untouched, so this catches a file that could
  // not be opened. An empty file passes and counts as present.
  if (!in && !in.eof()) {
    trace("Could not read ", id);
    return std::nullopt;
  }
  return CoolUtil::coolStringFile(text.str());
}

// The presence's name of a difficulty; none for a value off the list.
std::string difficultyName(int difficulty) {
  switch (difficulty) {
    case 0:
      return "Easy";
    case 1:
      return "Normal";
    case 2:
      return "Hard";
    default:
      return "";
  }
}

// The watermark's: anything but normal or hard reads as easy.
std::string watermarkDifficulty(int difficulty) {
  return difficulty == 2 ? "Hard" : difficulty == 1 ? "Normal" : "Easy";
}

// A field width of 0 lets the text size itself, and the zero scroll factor keeps it in place while
// a camera moves.
std::shared_ptr<FlxText> hudText(double x, double y, const std::string& text, int size,
                                 const char* alignment) {
  auto t = std::make_shared<FlxText>(x, y, 0, text, size);
  t->setFormat(Paths::font("vcr.ttf"), size, 0xFFFFFFFF, alignment, FlxTextBorderStyle::OUTLINE,
               0xFF000000);
  t->scrollFactor.set(0, 0);
  return t;
}

// The health-bar image, centred across the screen.
std::shared_ptr<FlxSprite> barBackground(double y) {
  auto bg = std::make_shared<FlxSprite>(0, y);
  bg->loadGraphic(Paths::image("healthBar"));
  bg->screenCenter(FlxAxes::X);
  bg->scrollFactor.set(0, 0);
  return bg;
}

}  // namespace

// The order matters: buildHUD takes the health bar's colours from dad and boyfriend, and
// assignHUDCameras needs the notes group as well as the HUD parts, so it follows both generateSong
// and buildHUD.
void PlayState::create() {
  instance = weakSelf();
  trace(joinLines(dialogueEndList));

  if (saveNumber("fpsCap") > TarnEngineData::MAX_FPS_CAP)
    if (auto main = Main::current()) main->setFPSCap(kUncappedFps);

  if (FlxG::sound.music && FlxG::sound.music->getPlaying()) FlxG::sound.music->stop();

  if (!SONG.has("song")) loadFallbackChart();
  readOptionalFiles();

  sicks = bads = shits = goods = misses = 0;
  lyrAdded = false;

  storyDifficultyText = difficultyName(storyDifficulty);
  iconRPC = SONG.player2();
  // Variants of a character share one presence icon, so "mom-car" is sent as "mom".
  if (iconRPC == "mom-car") iconRPC = "mom";
  if (iconRPC == "monster-christmas") iconRPC = "monster";
  if (iconRPC == "idol-angry") iconRPC = "idol";
  detailsText = isStoryMode ? "Story Mode: Week " + std::to_string(storyWeek) : "Freeplay";
  detailsPausedText = "Paused - " + detailsText;
  DiscordClient::changePresence(presenceDetails(detailsText), presenceState(true), iconRPC);

  buildCameras();

  Conductor::mapBPMChanges(SONG);
  Conductor::changeBPM(SONG.bpm());

  trace("INFORMATION ABOUT WHAT U PLAYIN WIT:\nFRAMES: ", Conductor::safeFrames,
        "\nZONE: ", Conductor::safeZoneOffset, "\nTS: ", Conductor::timeScale,
        "\nBotPlay : ", saveFlag("botplay") ? "true" : "false");

  StageBuilder::build(*this);
  buildCharacters();
  StageBuilder::addCharacters(*this);

  // Settled ahead of buildStrumLine and buildHUD, which read saved settings such as "downscroll"
  // to place their objects.
  if (loadRep && rep)
    ReplaySettings::force(rep->replay);
  else
    ReplaySettings::restore();  // a playback that was cut short
  buildDialogueBoxes();

  songClock.hold();
  buildStrumLine();

  trace(SONG.song().empty() ? "song is null???" : "song looks gucci");
  generateSong();
  trace("generated");

  buildHUD();
  assignHUDCameras();
  preloadJudgements();

  // Set before dispatchStart, which may start the countdown at once; startSong clears it.
  startingSong = true;
  trace("starting");
  dispatchStart();

  // A playback keeps the replay it was given; otherwise a fresh one replaces whatever the last
  // play left in the static.
  if (!loadRep) rep = std::make_shared<Replay>("na");

  MusicBeatState::create();
}

void PlayState::loadFallbackChart() {
  try {
    SONG = Song::loadFromJson("tutorial", "tutorial");
  } catch (const ChartError& e) {
    // With no tutorial chart either, a song built on an empty array lets the set-up go on. Other
    // exception types pass through.
    trace("No chart to play: ", e.what());
    SONG = Song("Tutorial", nlohmann::ordered_json::array(), 100);
  }
}

void PlayState::readOptionalFiles() {
  const std::string folder = Paths::songFolder(SONG.song());
  if (folder.empty()) {
    trace("The song title \"", SONG.song(),
          "\" does not name a folder of its own; the song has no lyrics, script or dialogue.");
  }

  const std::string lyricsPath = Paths::lyric(folder + "/lyrics");
  // An empty folder name must not reach the file lookups, as the path would then point outside a
  // song's own folder; the script and dialogue steps below test it too.
  const auto lyrics = folder.empty() ? std::nullopt : dataFileLines(lyricsPath);
  hasLyrics = lyrics.has_value();
  trace("Lyric File: ", hasLyrics ? "true" : "false", " - ", lyricsPath);
  lyricSteps.clear();
  if (hasLyrics) {
    lyricSteps = *lyrics;
    readNextLyric();
  }

  const std::string scriptPath = Paths::lua(folder + "/modchart");
  executeModchart = !folder.empty() && Assets::fileExists(scriptPath);
  trace("Mod chart: ", executeModchart ? "true" : "false", " - ", scriptPath);

  auto listed = [&](const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), folder) != list.end();
  };
  // Dialogue needs both a list entry and a readable file. Otherwise usesDialogue stays as it was
  // and the member's placeholder lines are left in place.
  if (!folder.empty() && listed(dialogueList)) {
    if (auto lines = dataFileLines("assets/data/" + folder + "/dialogue.txt")) {
      dialogue = *lines;
      usesDialogue = true;
      trace(joinLines(dialogue));
    }
  }
  if (!folder.empty() && listed(dialogueEndList)) {
    const std::string path = "assets/data/" + folder + "/dialogueEnd.txt";
    if (auto lines = dataFileLines(path)) {
      dialogueEnd = *lines;
      usesEndDialogue = true;
      trace(joinLines(dialogueEnd));
    } else {
      trace("The closing dialogue ", path, " is missing; the song ends without one.");
    }
  }
}

void PlayState::buildCameras() {
  camGame = std::make_shared<FlxCamera>();
  camHUD = std::make_shared<FlxCamera>();
  // Clears the alpha byte of the ARGB colour (0xFF000000 becomes 0), so that the HUD camera does
  // not paint over the game beneath it. The dialogue camera gets the same.
  camHUD->bgColor &= 0x00FFFFFF;
  camDialogue = std::make_shared<FlxCamera>();
  camDialogue->bgColor &= 0x00FFFFFF;
  // reset drops the previous screen's cameras, so it has to come before the adds. Cameras draw in
  // the order added: game, HUD, dialogue on top. With `false` the last two are no default targets,
  // so an object must be assigned to them explicitly.
  FlxG::cameras.reset(camGame);
  FlxG::cameras.add(camHUD, false);
  FlxG::cameras.add(camDialogue, false);
  FlxCamera::defaultCameras = {camGame};
  persistentUpdate = true;
  persistentDraw = true;

  FlxG::camera->alpha = 0;
  FlxTween::tween(FlxG::camera, {{"alpha", 1}}, 0.5);
}

void PlayState::buildCharacters() {
  std::string gfVersion = SONG.has("gfVersion") ? SONG.gfVersion()
                          : storyWeek == 4      ? "gf-car"
                                                : "gf";
  // Only two versions get through: a chart that asks for "gf-pixel" ends up with "gf". The week 4
  // default applies just when the chart names no version.
  if (gfVersion != "gf-car") gfVersion = "gf";
  gf = std::make_shared<Character>(400, 130, gfVersion);
  gf->scrollFactor.set(0.95, 0.95);

  dad = std::make_shared<Character>(100, 100, SONG.player2());
  // Taken while dad still stands at (100, 100). Moves made below do not shift the camera's start
  // unless a branch changes camPos too: "eerie" drops to y 300, yet the camera keeps the earlier
  // midpoint.
  FlxPoint camPos = dad->getGraphicMidpoint();
  const std::string opponent = SONG.player2();
  // This opponent takes gf's place on the stage, so the separate gf is hidden to avoid showing her
  // twice.
  if (opponent == "gf") {
    dad->setPosition(gf->x, gf->y);
    gf->visible = false;
    if (isStoryMode) {
      camPos.x += 600;
      tweenCamIn();
    }
  } else if (opponent == "dad") {
    camPos.x += 400;
  } else if (opponent == "eerie") {
    dad->y += 200;
  } else if (opponent == "monster" || opponent == "monster-christmas") {
    dad->y -= 100;
    dad->x -= 130;
  } else if (opponent == "blaze") {
    camPos.x += 600;
    camPos.y += 300;
  } else if (opponent == "parents-christmas") {
    // The character built above gives way to one at x -400, while camPos keeps the midpoint of the
    // first.
    dad->kill();
    // Built once so that its graphics are loaded before the swap in play.
    auto creepy = std::make_shared<Character>(-400, 100, "parents-creepy");
    add(creepy);
    creepy->kill();
    dad = std::make_shared<Character>(-400, 100, "parents-christmas");
    add(dad);
  } else if (opponent == "idol" || opponent == "idol-angry" || opponent == "wraith") {
    if (opponent == "wraith") {
      dad->x -= 150;
      dad->y += 100;
    } else {
      dad->x += 150;
      dad->y += 360;
    }
    // Measured again after the move: "wraith" now stands at (-50, 200), the idols at (250, 460),
    // and the camera starts 300 to the right of that midpoint.
    camPos.set(dad->getGraphicMidpoint().x + 300, dad->getGraphicMidpoint().y);
  }

  boyfriend = std::make_shared<Boyfriend>(1000, 450, SONG.player1());
  StageBuilder::placeCharacters(*this);
  placeCameraTarget(camPos.x, camPos.y);
}

void PlayState::buildStrumLine() {
  strumLine = std::make_shared<FlxSprite>(0, 50);
  strumLine->makeGraphic(FlxG::width, 10);
  strumLine->scrollFactor.set(0, 0);
  // With a screen height of 720 the line moves from y 50 to 555. generateStaticArrows reads this
  // y, so it must be final before the countdown starts.
  if (saveFlag("downscroll")) strumLine->y = FlxG::height - 165;

  strumLineNotes = std::make_shared<SpriteGroup>();
  add(strumLineNotes);
  // These two groups are not added to the screen: their receptors are also in strumLineNotes, and
  // adding them here would update and draw the same sprites twice.
  playerStrums = std::make_shared<SpriteGroup>();
  cpuStrums = std::make_shared<SpriteGroup>();
}

void PlayState::placeCameraTarget(double x, double y) {
  camFollow = std::make_shared<FlxObject>(0, 0, 1, 1);
  camFollow->setPosition(x, y);
  // A target handed over by the previous song wins over the given position, so the camera carries
  // on from where it was. Clearing the static makes the handover work once.
  if (prevCamFollow) {
    camFollow = prevCamFollow;
    prevCamFollow = nullptr;
  }
}

void PlayState::buildHUD() {
  add(camFollow);
  // Scaled from 30 frames per second to the measured rate; the rate the
  // game runs at stands in until one was measured.
  auto main = Main::current();
  double fps = main ? main->getFPS() : 0;
  // Written as a negation so that NaN falls back as well as zero, keeping the division below
  // meaningful.
  if (!(fps > 0)) fps = FlxG::updateFramerate();
  // A higher frame rate needs a smaller step per frame for about the same speed: 30 fps gives
  // 0.04, 60 fps gives 0.02.
  FlxG::camera->follow(camFollow, FlxCameraFollowStyle::LOCKON, kCameraLerp * (30 / fps));
  FlxG::camera->setZoom(defaultCamZoom);
  // Jumps straight to the target, so the play does not open with the camera easing in from
  // elsewhere.
  FlxG::camera->focusOn({camFollow->x, camFollow->y});
  FlxG::worldBounds.set(0, 0, FlxG::width, FlxG::height);
  FlxG::fixedTimestep = false;

  const bool downscroll = saveFlag("downscroll");
  // The song's length is not known yet, so this range stands in until startSong rebuilds the bar.
  if (saveFlag("songPosition")) buildSongPosition(90000, 100);

  healthBarBG = barBackground(FlxG::height * 0.9);
  if (downscroll) healthBarBG->y = 50;
  add(healthBarBG);
  const auto& bg = *healthBarBG;
  // The bar follows this screen's "health" by name, over 0 to 2, so the starting health of 1 shows
  // it half full. It fills from the right: the player's colour grows leftwards as health rises,
  // and the opponent's shows in the rest.
  healthBar = std::make_shared<FlxBar>(
      bg.x + 4, bg.y + 4, FlxBarFillDirection::RIGHT_TO_LEFT, static_cast<int>(bg.width - 8),
      static_cast<int>(bg.height - 8), shared_from_this(), "health", 0, 2);
  healthBar->scrollFactor.set(0, 0);
  healthBar->createFilledBar(dad->healthbarColor, boyfriend->healthbarColor);
  add(healthBar);

  tarnEngineWatermark =
      hudText(4, bg.y + 50, SONG.song() + " " + watermarkDifficulty(storyDifficulty), 16, "right");
  if (downscroll) tarnEngineWatermark->y = FlxG::height * 0.9 + 45;
  add(tarnEngineWatermark);

  scoreTxt = hudText(FlxG::width / 2.0 - 235, bg.y + 50, "", 16, "center");
  // The order of these three lines decides the result. On a width of 1280 the text starts at x 405
  // and offset testing adds 300, but botplay comes last and sets 620 whatever came before.
  if (!saveFlag("accuracyDisplay")) scoreTxt->x = bg.x + bg.width / 2;
  if (offsetTesting) scoreTxt->x += 300;
  if (saveFlag("botplay")) scoreTxt->x = FlxG::width / 2.0 - 20;
  add(scoreTxt);

  const double markerY = downscroll ? bg.y + 100 : bg.y - 100;
  replayTxt = hudText(bg.x + bg.width / 2 - 75, markerY, "REPLAY", 42, "right");
  if (loadRep) add(replayTxt);
  botPlayState = hudText(bg.x + bg.width / 2 - 75, markerY, "BOTPLAY", 42, "right");
  // A replay takes precedence, so the two markers, which share one position, are not shown
  // together.
  if (saveFlag("botplay") && !loadRep) add(botPlayState);

  iconP1 = std::make_shared<HealthIcon>(SONG.player1(), true);
  // Centres the icon on the bar's top edge: an icon 150 high starts 75 above it.
  iconP1->y = healthBar->y - iconP1->height / 2;
  add(iconP1);
  iconP2 = std::make_shared<HealthIcon>(SONG.player2(), false);
  iconP2->y = healthBar->y - iconP2->height / 2;
  add(iconP2);

  lyrObj = hudText(0, 0, "", 16, "center");
  lyrObj->screenCenter();
  lyrObj->x -= 450;
  lyrObj->y += 200;
  add(lyrObj);
}

// Runs from buildHUD and again from rebuildSongPosition, which must remove the old parts first,
// since the pointers are overwritten here.
void PlayState::buildSongPosition(double rangeEnd, int divisions) {
  songPosBG = barBackground(10);
  if (saveFlag("downscroll")) songPosBG->y = FlxG::height * 0.9 + 45;
  add(songPosBG);
  songPosBar = std::make_shared<FlxBar>(
      songPosBG->x + 4, songPosBG->y + 4, FlxBarFillDirection::LEFT_TO_RIGHT,
      static_cast<int>(songPosBG->width - 8), static_cast<int>(songPosBG->height - 8),
      shared_from_this(), "songPositionBar", 0, rangeEnd);
  songPosBar->numDivisions = divisions;
  songPosBar->scrollFactor.set(0, 0);
  songPosBar->createFilledBar(0xFF808080, 0xFF00FF00);
  add(songPosBar);
  songName =
      hudText(songPosBG->x + songPosBG->width / 2 - 20, songPosBG->y, SONG.song(), 16, "right");
  if (saveFlag("downscroll")) songName->y -= 3;
  add(songName);
  // The cameras are set here and not in assignHUDCameras, because the rebuild at the song's start
  // happens after that has run.
  for (const std::shared_ptr<FlxBasic>& part :
       std::initializer_list<std::shared_ptr<FlxBasic>>{songPosBG, songPosBar, songName})
    part->setCameras({camHUD});
}

void PlayState::assignHUDCameras() {
  for (const std::shared_ptr<FlxBasic>& hud : std::initializer_list<std::shared_ptr<FlxBasic>>{
           strumLineNotes, notes, healthBar, healthBarBG, iconP1, iconP2, scoreTxt, lyrObj})
    hud->setCameras({camHUD});
  tarnEngineWatermark->setCameras({camHUD});
  if (loadRep) replayTxt->setCameras({camHUD});
}

// Outside story mode the countdown starts directly, without intro or dialogue. In story mode a
// song's own intro comes first; when SongIntros::start returns true, neither the dialogue nor the
// countdown is started here.
void PlayState::dispatchStart() {
  if (!isStoryMode) {
    startCountdown();
    return;
  }
  if (SongIntros::start(*this, vexa::toLowerCase(curSong))) return;
  if (usesDialogue) {
    startCutscene(doof);
  } else {
    startCountdown();
  }
}
