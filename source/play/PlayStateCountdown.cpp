// The count-in before the first note, the start of the instrumental and the
// vocals, and pulling the vocals (and the clock) back to the music.
#include <algorithm>
#include <array>

#include "beat/Conductor.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "core/FlxG.h"
#include "core/FlxGame.h"
#include "display/FlxBar.h"
#include "display/FlxCamera.h"
#include "display/FlxText.h"
#include "play/PlayState.h"
#include "presence/Discord.h"
#include "script/ModchartState.h"
#include "shell/Paths.h"
#include "sound/FlxSound.h"
#include "stages/StageBuilder.h"
#include "tween/FlxTween.h"

namespace {

// Takes a play from the count-in into the running song. startCountdown lays out the receptors,
// starts or closes the song's script and sets a repeating timer, whose running number tells
// countdownTick which picture and sound to use. The timer does not start the music: startSong is a
// separate call, which starts the instrumental and vocals, ties the music's end to endSong and
// measures the length for the song-position bar. Timer and music callbacks hold the play weakly,
// so they do nothing once it is gone.
constexpr int kCountdownTicks = 5;
constexpr double kCountdownVolume = 0.6;

using CountdownImages = std::array<const char*, 3>;

const CountdownImages kCountdownImages = {"ready", "set", "go"};
const CountdownImages kPixelCountdownImages = {
    "retro/pixelUI/ready-pixel", "retro/pixelUI/set-pixel", "retro/pixelUI/date-pixel"};

const std::array<const char*, 4> kCountdownSounds = {"intro3", "intro2", "intro1", "introGo"};

}  // namespace

void PlayState::startCountdown() {
  inCutscene = false;
  // The opponent's side goes first because strumLineNotes fills in call order: indices 0-3 become
  // the opponent's receptors, 4-7 the player's. Both sides exist before the script's "start" event
  // below.
  generateStaticArrows(0);
  generateStaticArrows(1);
  camHUD->visible = true;
  camHUD->alpha = 1;

  if (executeModchart) {
    luaModchart = ModchartState::createModchartState();
    if (luaModchart) luaModchart->executeState("start", {SONG.song()});
  } else {
    // Game over does not end a script; the next song, when it has none,
    // must not send its events to the last one's.
    closeLuaModchart();
  }

  startedCountdown = true;
  songClock.startCountIn();
  countdownTicks_ = 0;

  std::weak_ptr<PlayState> self = weakSelf();
  startTimer = FlxTimer::create();
  // The timer takes seconds while crochet is in ms, so a crochet of 600 gives a tick every 0.6 s.
  // The counter is raised as it is passed on: the five ticks receive 0 to 4.
  startTimer->start(
      Conductor::crochet / 1000,
      [self](FlxTimer&) {
        if (auto play = self.lock()) play->countdownTick(play->countdownTicks_++);
      },
      kCountdownTicks);
}

void PlayState::countdownTick(int counter) {
  dad->dance();
  gf->dance();
  boyfriend->playAnim("idle");

  const bool pixel = StageBuilder::pixelArt();
  const CountdownImages& images = pixel ? kPixelCountdownImages : kCountdownImages;
  const std::string suffix = pixel ? "-pixel" : "";

  // Tick 0 has a sound but no picture, ticks 1 to 3 show images[0] to images[2], and tick 4 has
  // neither; the characters just move once more.
  if (counter >= 1 && counter <= 3) {
    auto image = std::make_shared<FlxSprite>();
    image->loadGraphic(Paths::image(images[static_cast<std::size_t>(counter - 1)]));
    image->scrollFactor.set(0, 0);
    if (counter == 1) image->updateHitbox();
    if (pixel) image->setGraphicSize(static_cast<int>(image->width * daPixelZoom));
    if (counter == 3) image->updateHitbox();
    image->screenCenter();
    add(image);
    image->y += 100;
    TweenOptions options;
    options.ease = FlxEase::cubeInOut;
    std::weak_ptr<FlxSprite> weakImage = image;
    options.onComplete = [weakImage](FlxTween&) {
      if (auto img = weakImage.lock()) img->destroy();
    };
    FlxTween::tween(image, {{"y", image->y}, {"alpha", 0}}, Conductor::crochet / 1000, options);
  }
  if (counter >= 0 && counter <= 3)
    FlxG::sound.play(Paths::sound(kCountdownSounds[static_cast<std::size_t>(counter)] + suffix),
                     kCountdownVolume);
}

void PlayState::startSong() {
  StageBuilder::songStarts(*this);
  startingSong = false;
  songStarted = true;
  songClock.startSong(FlxG::game ? FlxG::game->ticks() : 0);

  if (!paused) FlxG::sound.playMusic(Paths::inst(SONG.song()), 1, false);
  std::weak_ptr<PlayState> self = weakSelf();
  if (FlxG::sound.music)
    FlxG::sound.music->onComplete = [self] {
      if (auto play = self.lock()) {
        play->songClock.musicCompleted();
        play->endSong();
      }
    };
  vocals->play();
  // Without a music object the length is 0, which rebuildSongPosition raises to a range of 1; a
  // song of 120000 ms gets 119000.
  songLength = FlxG::sound.music ? FlxG::sound.music->getLength() : 0;

  if (saveFlag("songPosition")) rebuildSongPosition();
  sendPlayPresence();
}

void PlayState::rebuildSongPosition() {
  remove(songPosBG);
  remove(songPosBar);
  remove(songName);
  // Never an empty range: a song shorter than a second still gets a bar.
  buildSongPosition(std::max(1.0, songLength - 1000), 1000);
}

// The music and the vocals must both exist by now, as both are dereferenced here.
void PlayState::resyncVocals() {
  songClock.resync(*FlxG::sound.music, *vocals);
  sendPlayPresence();
}

void PlayState::sendPlayPresence() const {
  DiscordClient::changePresence(presenceDetails(detailsText), presenceState(true), iconRPC);
}
