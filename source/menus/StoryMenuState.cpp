/*
 * Runs the week menu from a fixed table of weeks and starts the chosen week's first song. create()
 * builds every sprite and text, but reveal() adds most of them to the screen only after the
 * backdrop has slid in. Key presses go through readInput() to changeWeek(), changeDifficulty() and
 * selectWeek(); the first two set intendedScore, which update() counts the shown score towards.
 * selectWeek() loads the chart, fills the static fields of PlayState and leaves a second later.
 * The index curWeek ties together the week lists, the titles and the unlock flags.
 */
#include "menus/StoryMenuState.h"

#include <cmath>

#include "base/Log.h"
#include "charts/Song.h"
#include "core/FlxG.h"
#include "display/FlxAtlasFrames.h"
#include "display/FlxSprite.h"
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
#include "sound/FlxSound.h"
#include "tween/FlxTimer.h"
#include "tween/FlxTween.h"
#include "util/StringUtil.h"

std::vector<bool> StoryMenuState::weekUnlocked = {true, true, true, true, true, true, false};
int StoryMenuState::curWeek = 0;

void StoryMenuState::resetStatics() {
  weekUnlocked = {true, true, true, true, true, true, false};
  curWeek = 0;
}

namespace {

struct Week {
  std::vector<std::string> songs;
  std::string name;
  std::string character;
};

// A row's position is its week number: it selects the title image, the unlock flag and the score,
// and it becomes PlayState::storyWeek, so reordering rows changes all of these. Every row needs at
// least one song, because selectWeek() takes the first. An empty character hides the portrait.
const std::vector<Week>& weekTable() {
  static const std::vector<Week> weeks = {
      {{"Tutorial"}, "Heatin' Up", ""},
      {{"Hopscotch", "Fresh", "Faceoff"}, "Rockstar", "dad"},
      {{"Creakers", "South", "Illusion"}, "Graveyard Shift", "eerie"},
      {{"Blaze", "Metro", "Blasted"}, "Drop Out", "blaze"},
      {{"Velvet Gloves", "High", "Diva"}, "Popstar", "mom"},
      {{"Cider", "Wassail", "Hallucination"}, "Thin Ice", "parents-christmas"},
  };
  return weeks;
}

// The city's slide takes 1 s, so the rest of the menu appears 0.3 s after it has settled.
constexpr double kRevealDelay = 1.3;
constexpr double kLeaveTime = 1;
constexpr double kTitleX = 10;
constexpr double kTitleY = 100;
constexpr double kTitleSpacing = 100;
constexpr double kLockedAlpha = 0.6;
constexpr double kScoreEase = 0.5;
constexpr double kDropHeight = 15;
constexpr double kDropTime = 0.07;
constexpr double kArrowGap = 10;
// The track list is centred this share of the screen right of the middle:
// over the six weeks the week titles glide through the whole left column, so
// no height keeps the list clear of them there, while the right column stays
// clear of them and of the other texts.
constexpr double kTrackColumnShift = 0.35;

}  // namespace

StoryMenuState::StoryMenuState(std::shared_ptr<TransitionData> transIn,
                               std::shared_ptr<TransitionData> transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)) {
  for (const Week& week : weekTable()) {
    weekData.push_back(week.songs);
    weekNames.push_back(week.name);
    weekCharacters.push_back(week.character);
  }
}

std::vector<std::vector<std::string>> StoryMenuState::songsByWeek() {
  // Built from the table and not from weekData, so the result is a separate copy that the caller
  // may change.
  std::vector<std::vector<std::string>> songs;
  for (const Week& week : weekTable()) songs.push_back(week.songs);
  return songs;
}

bool StoryMenuState::isUnlocked(int week) {
  // The range test comes first, so a negative week or one beyond the flags counts as locked and is
  // never used as an index.
  return week >= 0 && static_cast<size_t>(week) < weekUnlocked.size() && weekUnlocked[week];
}

std::shared_ptr<FlxSprite> StoryMenuState::uiSprite(double x, double y) const {
  auto sprite = std::make_shared<FlxSprite>(x, y);
  // Without the atlas the sprite is still created, so code that places or animates it always has
  // an object to work on.
  if (ui_) sprite->setFrames(ui_);
  return sprite;
}

void StoryMenuState::create() {
  DiscordClient::changePresence("In the Story Mode Menu", std::nullopt);

  if (FlxG::sound.music && !FlxG::sound.music->getPlaying())
    FlxG::sound.playMusic(Paths::music("menuLoop"));

  persistentUpdate = true;
  persistentDraw = true;

  scoreText = std::make_shared<FlxText>(10, 10, 0, "", 36);
  scoreText->setFormat("VCR OSD Mono", 32);

  txtWeekTitle = std::make_shared<FlxText>(FlxG::width * 0.7, 10, 0, "", 32);
  txtWeekTitle->setFormat("VCR OSD Mono", 32, 0xFFFFFFFF, "right");
  txtWeekTitle->setAlpha(0.7);

  // Has to be loaded before the first uiSprite() call below, which takes its frames from here.
  ui_ = Paths::getSparrowAtlas("campaign_menu_UI_assets");

  bg = MenuBackdrop::addCity(*this);

  grpWeekText = std::make_shared<FlxTypedGroup<MenuItem>>();
  grpWeekCharacters = std::make_shared<FlxTypedGroup<MenuCharacter>>();
  grpLocks = std::make_shared<FlxTypedGroup<FlxSprite>>();

  for (int i = 0; i < static_cast<int>(weekData.size()); ++i) {
    auto weekThing = std::make_shared<MenuItem>(kTitleX, kTitleY, i);
    weekThing->y += kTitleSpacing * i;
    // Slots count from the selected week. As curWeek is static, reopening the menu on week 3 gives
    // title 3 slot 0 and title 0 slot -3.
    weekThing->targetY = i - curWeek;
    grpWeekText->add(weekThing);
    weekThing->antialiasing = true;

    if (!isUnlocked(i)) {
      auto lock = uiSprite(weekThing->x + weekThing->width + kArrowGap, 0);
      lock->animation.addByPrefix("lock", "lock");
      lock->animation.play("lock");
      // The ID is the index of the title this lock belongs to; update() uses it to copy that
      // title's y, so the 0 given above is only a placeholder.
      lock->ID = i;
      lock->antialiasing = true;
      grpLocks->add(lock);
      lock->visible = false;
    }
  }

  top = std::make_shared<FlxSprite>(0, -15);
  top->loadGraphic(Paths::image("WEEK6BG"));
  nottop = std::make_shared<FlxSprite>(-100, 576);
  nottop->loadGraphic(Paths::image("WEEK6BG2"));

  grpWeekCharacters->add(std::make_shared<MenuCharacter>(550, 260, 0.25, false));

  difficultySelectors = std::make_shared<FlxGroup>();
  // The selectors are laid out in a chain: the left arrow from the first title's width, the
  // difficulty from the left arrow, and the right arrow from the difficulty's width. Each must
  // exist before the next is placed.
  const auto& firstTitle = grpWeekText->members.front();
  leftArrow = uiSprite(firstTitle->x + firstTitle->width + kArrowGap, firstTitle->y + 10);
  leftArrow->animation.addByPrefix("idle", "arrow left");
  leftArrow->animation.addByPrefix("press", "arrow push left");
  leftArrow->animation.play("idle");
  difficultySelectors->add(leftArrow);

  sprDifficulty = uiSprite(leftArrow->x + 130, leftArrow->y);
  sprDifficulty->animation.addByPrefix("easy", "EASY");
  sprDifficulty->animation.addByPrefix("normal", "NORMAL");
  sprDifficulty->animation.addByPrefix("hard", "HARD");
  sprDifficulty->animation.play("easy");
  // Needs leftArrow and sprDifficulty, which it reads and moves. It also picks the current
  // difficulty's animation before the right arrow is placed by the sprite's width.
  changeDifficulty(0);
  difficultySelectors->add(sprDifficulty);

  rightArrow = uiSprite(sprDifficulty->x + sprDifficulty->width + 50, leftArrow->y);
  rightArrow->animation.addByPrefix("idle", "arrow right");
  rightArrow->animation.addByPrefix("press", "arrow push right", 24, false);
  rightArrow->animation.play("idle");
  difficultySelectors->add(rightArrow);

  // Placed from the backdrop as it stands now, before its slide.
  txtTracklist =
      std::make_shared<FlxText>(FlxG::width * 0.05, bg->x + bg->height + 100, 0, "Tracks", 32);
  txtTracklist->setAlignment("center");
  txtTracklist->setFont(Paths::font("vcr.ttf"));
  txtTracklist->setColor(0xFFE55777);

  // Fills in the portrait, the track list and the score for the remembered week, so it has to
  // follow the creation of grpWeekCharacters and txtTracklist.
  updateText();

  FlxTimer::create()->start(kRevealDelay, [this](FlxTimer&) { reveal(); });
  MusicBeatState::create();
}

void StoryMenuState::reveal() {
  // Later additions draw over earlier ones: the titles lie over the texts and selectors, and the
  // two images added last lie over the titles. update() already uses these objects before this
  // runs, which is why create() makes them all up front.
  add(txtTracklist);
  add(scoreText);
  add(txtWeekTitle);
  add(grpWeekCharacters);
  add(difficultySelectors);
  add(grpLocks);
  add(grpWeekText);
  add(top);
  add(nottop);
}

void StoryMenuState::update(double elapsed) {
  // Each update covers half the distance, rounded down. From 0 to 100 the score shows 50, 75, 87,
  // 93, 96, 98, 99; the next result is 99 again, so the line below takes 100. On the way down
  // rounding reaches the target by itself: 1 towards 0 gives 0.
  const int eased =
      static_cast<int>(std::floor(lerpScore + (intendedScore - lerpScore) * kScoreEase));
  // Halving rounded down never closes the last point on the way up: take it.
  lerpScore = eased == lerpScore ? intendedScore : eased;
  scoreText->setText("WEEK SCORE:" + std::to_string(lerpScore));

  txtWeekTitle->setText(vexa::toUpperCase(weekNames.at(static_cast<size_t>(curWeek))));
  // The width changes with the week's name, so x is worked out again after the text is set to keep
  // a 10 px margin on the right.
  txtWeekTitle->x = FlxG::width - (txtWeekTitle->width + 10);

  difficultySelectors->visible = isUnlocked(curWeek);

  for (const auto& lock : grpLocks->members) {
    if (!lock || lock->ID < 0 || lock->ID >= grpWeekText->length()) continue;
    if (const auto& title = grpWeekText->members[lock->ID]) lock->y = title->y;
  }

  // Input is read before BACK is tested, so when both keys arrive in one update a successful
  // ACCEPT sets selectedWeek and BACK is ignored.
  if (!movedBack) readInput();

  if (getControls().getBACK() && !movedBack && !selectedWeek) {
    FlxG::sound.play(Paths::sound("cancelMenu"));
    movedBack = true;
    // The main menu starts its backdrop at x -600 for this value, which is where the city of this
    // screen comes to rest.
    StateOrigin::stateFrom = "freeplay";
    FlxG::switchState(std::make_shared<MainMenuState>());
  }

  MusicBeatState::update(elapsed);
}

void StoryMenuState::readInput() {
  auto& controls = getControls();
  if (!selectedWeek) {
    if (controls.getUP_P()) changeWeek(-1);
    if (controls.getDOWN_P()) changeWeek(1);
    // The arrow pictures follow the held key, while the difficulty moves one step per press.
    rightArrow->animation.play(controls.getRIGHT() ? "press" : "idle");
    leftArrow->animation.play(controls.getLEFT() ? "press" : "idle");
    if (controls.getRIGHT_P()) changeDifficulty(1);
    if (controls.getLEFT_P()) changeDifficulty(-1);
  }
  // Still read after a week is chosen, but changes of week and difficulty are not, so a repeated
  // ACCEPT selects the same week again.
  if (controls.getACCEPT()) selectWeek();
}

void StoryMenuState::changeWeek(int change) {
  curWeek = MenuIndex::wrap(curWeek + change, static_cast<int>(weekData.size()));

  for (int k = 0; k < grpWeekText->length(); ++k) {
    const auto& item = grpWeekText->members[k];
    if (!item) continue;
    // With week 2 selected, title 0 gets slot -2 and title 3 gets slot 1; each title then glides
    // there in its own update. Full opacity goes to the selected title, and only if its week is
    // unlocked.
    item->targetY = k - curWeek;
    item->setAlpha(item->targetY == 0 && isUnlocked(curWeek) ? 1 : kLockedAlpha);
  }

  FlxG::sound.play(Paths::sound("scrollMenu"));
  updateText();
}

void StoryMenuState::changeDifficulty(int change) {
  // Stepping left from 0 lands on the last difficulty, and stepping right from the last lands on
  // 0.
  curDifficulty =
      MenuIndex::wrap(curDifficulty + change, static_cast<int>(CoolUtil::difficultyArray.size()));

  sprDifficulty->offset.x = 0;
  switch (curDifficulty) {
    case 0:
      sprDifficulty->animation.play("easy");
      sprDifficulty->offset.x = 20;
      break;
    case 1:
      sprDifficulty->animation.play("normal");
      // The offset is subtracted when drawing, so NORMAL is drawn 50 px further left than EASY and
      // HARD.
      sprDifficulty->offset.x = 70;
      break;
    default:
      sprDifficulty->animation.play("hard");
      sprDifficulty->offset.x = 20;
      break;
  }
  sprDifficulty->setAlpha(0);
  sprDifficulty->y = leftArrow->y - kDropHeight;
  intendedScore = Highscore::getWeekScore(curWeek, curDifficulty);

  // The word drops from 15 px above the arrow's y to 15 px below it while fading in. Each change
  // restarts it from the top, as y and alpha were reset just before.
  FlxTween::tween(sprDifficulty, {{"y", leftArrow->y + kDropHeight}, {"alpha", 1}}, kDropTime);
}

void StoryMenuState::updateText() {
  const auto week = static_cast<size_t>(curWeek);
  grpWeekCharacters->members.front()->setCharacter(weekCharacters.at(week));

  std::string tracks = "Tracks\n";
  for (const auto& song : weekData.at(week)) tracks += "\n" + song;
  txtTracklist->setText(vexa::toUpperCase(tracks));
  // Centring overwrites x, so it must come before the shift and be repeated whenever the text
  // changes. On a screen 1000 px wide the shift is 350 px.
  txtTracklist->screenCenter(FlxAxes::X);
  txtTracklist->x += FlxG::width * kTrackColumnShift;
  txtTracklist->setText(txtTracklist->getText() + "\n");

  intendedScore = Highscore::getWeekScore(curWeek, curDifficulty);
}

void StoryMenuState::selectWeek() {
  if (!isUnlocked(curWeek)) return;
  const std::vector<std::string>& playlist = weekData.at(static_cast<size_t>(curWeek));

  // The chart first: a week whose first chart cannot be read starts
  // nothing and leaves the menu as it was.
  const std::string folder = Paths::songFolder(playlist.front());
  const std::string chartName = Highscore::formatSong(folder, curDifficulty);
  Song chart;
  try {
    chart = Song::loadFromJson(chartName, folder);
  } catch (const std::exception& e) {
    trace("could not start week ", curWeek, ": ", e.what());
    return;
  }

  // Repeated ACCEPTs reach this point again; the flag limits the confirm sound and the start of
  // the blink to the first one.
  if (!stopspamming) {
    FlxG::sound.play(Paths::sound("confirmMenu"));
    grpWeekText->members.at(static_cast<size_t>(curWeek))->startFlashing();
    stopspamming = true;
  }

  PlayState::storyPlaylist = playlist;
  PlayState::isStoryMode = true;
  selectedWeek = true;
  PlayState::storyDifficulty = curDifficulty;
  // The chart is moved out, so the local one must not be used after this line.
  PlayState::SONG = std::move(chart);
  PlayState::storyWeek = curWeek;
  PlayState::campaignScore = 0;

  // Every ACCEPT starts a timer; the first to run out leaves, and the rest
  // die with this screen.
  FlxTimer::create()->start(kLeaveTime, [this](FlxTimer&) {
    if (leaving_) return;
    // Set before the switch, so another timer that runs out before this screen is gone does not
    // create a second PlayState.
    leaving_ = true;
    LoadingState::loadAndSwitchState(std::make_shared<PlayState>(), true);
  });
}
