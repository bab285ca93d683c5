#pragma once
// The play screen: one play of one song, from set-up through the countdown
// and the notes to the song's end. The statics carry the parameters of the
// next or current play (set by the menus before they switch here) and the
// shared play objects that other parts of the game reach through the class.
//
// The implementation is split by concern:
//   PlayState.cpp          statics, construction, display-list helpers, fields
//   PlayStateCreate.cpp    create: optional files, cameras, characters, HUD
//   PlayStateSong.cpp      generateSong: vocals, offset file, chart to notes
//   PlayStateArrows.cpp    generateStaticArrows: the eight receptors
//   PlayStateUpdate.cpp    update, sub-state hooks, camera follow, zoom, icons
//   PlayStateNotes.cpp     the per-frame note loop and the opponent's receptors
//   PlayStateCountdown.cpp startCountdown, startSong, resyncVocals, presence
//   PlayStateEvents.cpp    beatHit, stepHit, lyrics
//   PlayStateInput.cpp     keyShit and its helpers (input layer)
//   PlayStateScore.cpp     hits, misses, score, accuracy (input layer)
//   PlayStateJudgement.cpp rating sprite, timing text, combo digits (input layer)
//   PlayStateEnd.cpp       song end and story progression (exits layer)
//   PlayStateExits.cpp     the pause, game-over and editor openings (exits layer)
//   PlayStateIntros.cpp    the dialogue boxes and the cutscenes around them
// and in stages/: StageBuilder builds the scenery and runs the current
// stage's behaviour, one file per stage (the train, the jet, the mall's
// moments), SongIntros stages the songs' own intros; SongClock (beat/)
// keeps the song's time.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/WorkerTask.h"
#include "beat/MusicBeatState.h"
#include "beat/SongClock.h"
#include "characters/WiggleEffect.h"
#include "charts/Note.h"
#include "charts/Song.h"
#include "core/FlxGroup.h"
#include "display/FlxSprite.h"
#include "tween/FlxTimer.h"

class BackgroundDancer;
class BackgroundGirls;
class Boyfriend;
class Character;
class DialogueBox;
class FlxBar;
class FlxCamera;
class FlxSound;
class FlxText;
class HealthIcon;
class ModchartState;
class Replay;

class PlayState : public MusicBeatState {
 public:
  using SpriteGroup = FlxTypedGroup<FlxSprite>;

  // --- Session parameters: kept from one play to the next. ---
  static Song SONG;
  static bool isStoryMode;
  static int storyWeek;
  static int storyDifficulty;
  static std::vector<std::string> storyPlaylist;
  static int campaignScore;
  static bool loadRep;
  static std::shared_ptr<Replay> rep;
  static bool offsetTesting;
  // Per-song additive offset (ms), carried by the name of the song's offset file.
  static double songOffset;

  // --- Shared play objects: they still hold the last play's after it ends. ---
  static std::weak_ptr<PlayState> instance;
  static std::string curStage;
  static constexpr double daPixelZoom = 6;
  static std::shared_ptr<Boyfriend> boyfriend;
  static std::shared_ptr<Character> dad;
  static std::shared_ptr<Character> gf;
  // All eight receptors: 0-3 the opponent's lanes, 4-7 the player's.
  static std::shared_ptr<SpriteGroup> strumLineNotes;
  static std::shared_ptr<SpriteGroup> playerStrums;
  static std::shared_ptr<SpriteGroup> cpuStrums;
  static std::shared_ptr<FlxSprite> songPosBG;
  static std::shared_ptr<FlxBar> songPosBar;
  // The camera target the last song of a week hands to the next one.
  static std::shared_ptr<FlxObject> prevCamFollow;
  static std::shared_ptr<ModchartState> luaModchart;

  // --- Judgement counters, reset by every create. ---
  static int sicks;
  static int goods;
  static int bads;
  static int shits;
  static int misses;
  // While set, a late player note counts as a full miss.
  static bool theFunne;
  // Every static above back at its start value.
  static void resetStatics();

  PlayState();
  ~PlayState() override;

  // --- Flow of the play. ---
  bool generatedMusic = false;
  bool startingSong = false;
  bool startedCountdown = false;
  bool songStarted = false;
  bool paused = false;
  bool canPause = true;
  // Set by the first endSong: a play ends once, whatever calls it again.
  bool songEnded = false;
  bool inCutscene = false;
  bool camZooming = false;
  bool usesDialogue = false;
  bool usesEndDialogue = false;
  bool executeModchart = false;
  // Where the play returns at its end: "free", "play" or "story" (empty: not decided).
  std::string fReturn;
  bool perfectMode = false;
  // The player character plays "passOut" every frame while set (scripts set it).
  bool bfpassOut = false;

  // --- Song and notes. ---
  std::string curSong;
  std::shared_ptr<FlxSound> vocals;
  std::shared_ptr<FlxTypedGroup<Note>> notes;
  // Notes not yet on screen, by strum time.
  std::deque<NotePtr> unspawnNotes;
  std::shared_ptr<FlxSprite> strumLine;
  double songLength = 0;
  double songPositionBar = 0;
  // Conductor::songPosition's count-in, frame advance and resync to the
  // music; it keeps the smoothed songTime and previousFrameTime.
  SongClock songClock;
  FlxTimerPtr startTimer;
  int gfSpeed = 1;

  // --- Score and judgement. ---
  double health = 1;
  int combo = 0;
  int songScore = 0;
  int songScoreDef = 0;
  double accuracy = 0;
  double accuracyDefault = 0;
  double totalNotesHit = 0;
  double totalNotesHitDefault = 0;
  int totalPlayed = 0;
  int nps = 0;
  int maxNPS = 0;
  // Times of recent hits, newest first, in ms of vexa::clock().
  std::vector<double> notesHitArray;
  // Strum times of the hit notes, for the replay.
  std::vector<double> saveNotes;
  double offsetTest = 0;
  std::vector<double> hits;
  int timeShown = 0;
  std::shared_ptr<FlxText> currentTimingShown;
  int mashing = 0;
  int mashViolations = 0;

  // --- Cameras and HUD. ---
  std::shared_ptr<FlxCamera> camGame;
  std::shared_ptr<FlxCamera> camHUD;
  std::shared_ptr<FlxCamera> camDialogue;
  std::shared_ptr<FlxObject> camFollow;
  double defaultCamZoom = 1.05;
  std::shared_ptr<FlxSprite> healthBarBG;
  std::shared_ptr<FlxBar> healthBar;
  std::shared_ptr<HealthIcon> iconP1;
  std::shared_ptr<HealthIcon> iconP2;
  std::shared_ptr<FlxText> scoreTxt;
  std::shared_ptr<FlxText> replayTxt;
  std::shared_ptr<FlxText> botPlayState;
  std::shared_ptr<FlxText> tarnEngineWatermark;
  std::shared_ptr<FlxText> songName;
  WiggleEffect wiggleShit;
  // Wave effects a script made; updated with the script.
  std::vector<std::shared_ptr<WiggleEffect>> luaWiggles;

  // --- Presence texts. ---
  std::string storyDifficultyText;
  std::string iconRPC;
  std::string detailsText;
  std::string detailsPausedText;

  // --- Dialogue. ---
  std::vector<std::string> dialogueList;
  std::vector<std::string> dialogueEndList;
  std::vector<std::string> dialogue{"blah blah blah", "coolswag"};
  std::vector<std::string> dialogueEnd{"ayooooo", "swagcool"};
  // The opening and the closing box; each is made only when it is to be shown.
  std::shared_ptr<DialogueBox> doof;
  std::shared_ptr<DialogueBox> doof2;

  // --- Lyrics. ---
  bool hasLyrics = false;
  std::vector<std::string> lyricSteps;
  std::string curLyrStep;
  std::string lyrText;
  bool lyrAdded = false;
  std::shared_ptr<FlxText> lyrObj;

  // --- Stage scenery (built by StageBuilder; null on stages that lack them). ---
  std::shared_ptr<FlxSprite> sky, skyCorrupt, VEXA, fire, bgEscalator, fgSnow, stagecorrupted;
  std::shared_ptr<FlxSprite> Boppers2, Boppers3, corruptedBoppers, fgFog;
  std::shared_ptr<FlxSprite> mouth, tvL, tvR;
  std::shared_ptr<SpriteGroup> metroCityLights;
  std::shared_ptr<FlxSprite> metroTrain;
  std::shared_ptr<FlxSound> trainSound;
  std::shared_ptr<FlxSprite> skyBG, jet, limo, overlay, cloud;
  std::shared_ptr<FlxTypedGroup<BackgroundDancer>> grpBgjet;
  std::shared_ptr<BackgroundDancer> bgjet;
  std::shared_ptr<BackgroundGirls> bgGirls;
  std::shared_ptr<FlxSprite> speakers, speakers2, Boppers;
  std::shared_ptr<FlxSprite> stageLights, stageCurtains, stageBoppers;

  // --- Stage animation. ---
  bool trainMoving = false;
  double trainFrameTiming = 0;
  int trainCars = 8;
  bool trainFinishing = false;
  int trainCooldown = 0;
  bool startedMoving = false;
  bool bgjetCanDrive = true;
  int curLight = 0;
  // The corrupted opponent of "Wassail", built once per play on a worker;
  // the main thread swaps it in from beat 224 on, once it is ready.
  std::unique_ptr<vexa::WorkerTask<std::shared_ptr<Character>>> corruptedOpponentBuild;
  bool corruptedOpponentSwapped = false;

  // --- Screen hooks. ---
  void create() override;
  void update(double elapsed) override;
  void destroy() override;
  void openSubState(std::shared_ptr<FlxSubState> sub) override;
  void closeSubState() override;
  void stepHit() override;
  void beatHit() override;
  std::shared_ptr<FlxState> newInstance() const override;

  // Display objects of scripts: adding twice or removing a stranger changes nothing.
  void addObject(const std::shared_ptr<FlxBasic>& object);
  void removeObject(const std::shared_ptr<FlxBasic>& object);
  // Both rounded to one decimal, then closer than the tolerance.
  static bool NearlyEquals(double value1, double value2, double unimportantDifference = 10);

  // --- Song generation. ---
  void generateSong();
  static int sortByShit(const NotePtr& a, const NotePtr& b);
  // The per-song offset read from (or first written to) the song's offset folder.
  void settleSongOffset();

  // The note loop over the live notes on screen (once per frame).
  void updateNotes();

  // --- Receptors, countdown, song start. ---
  void generateStaticArrows(int player);
  // Centres a receptor on its art, the normal notes' confirm art a little up and left.
  static void centerReceptorOffsets(FlxSprite& arrow);
  void startCountdown();
  void startSong();
  void resyncVocals();
  void tweenCamIn();

  // --- Input and scoring (input layer). ---
  void keyShit();
  void goodNoteHit(const NotePtr& note, bool keepMashViolations = true);
  void noteMiss(int direction = 1, const NotePtr& note = nullptr);
  void popUpScore(const NotePtr& note);
  void updateAccuracy();
  int getKeyPresses(const NotePtr& note);
  void noteCheck(const std::array<bool, 4>& controlArray, const NotePtr& note);

  // --- Ways out (exits layer). ---
  void endSong();
  void endReturn();
  // Closes the song's script runtime, if one runs.
  static void closeLuaModchart();
  // A play with a saved cap above the highest the menus keep runs uncapped;
  // leaving it brings the cap back to that highest one.
  static void restoreMenuFpsCap();
  // The chart editor or the animation viewer: the script closes, a
  // replay's settings go back.
  void leaveForEditor(FlxStatePtr editor);
  // The pause menu over the play, given the player character's screen position.
  void openPauseMenu(double x, double y);
  // The rare alternative pause screen that replaces the play.
  void openAlternativePause();
  void openGameOver(double x, double y);

  // --- Stage animation and intros (stage layer, in stages/). ---
  void resetFastCar();
  void fastCarDrive();
  void trainStart();
  void updateTrainPos();
  void trainReset();
  void schoolIntro(const std::shared_ptr<DialogueBox>& dialogueBox);
  void startCutscene(const std::shared_ptr<DialogueBox>& dialogueBox);
  void endCutscene(const std::shared_ptr<DialogueBox>& dialogueBox);
  // Makes the closing dialogue box (doof2) of the song just played.
  std::shared_ptr<DialogueBox> buildClosingDialogue();

  // --- Helpers shared by the parts of the play. ---
  // A flag and a number of the save slot (absent: false, 0).
  static bool saveFlag(std::string_view key);
  static double saveNumber(std::string_view key);
  // The chart section at index curStep / 16, if the chart has it.
  std::optional<Section> currentSection() const;
  // The scroll speed: the saved one, or the chart's when it is 1; 2 decimals.
  double scrollSpeed() const;
  // "<details> <song> (<difficulty>) <rank>" and "Acc: ...% | Score: ... | Misses: ...".
  std::string presenceDetails(const std::string& prefix) const;
  std::string presenceState(bool leadingLineFeed) const;
  // The presence of a running play (also sent by startSong and resyncVocals).
  void sendPlayPresence() const;
  // What timers, tweens and callbacks of the play hold on to.
  std::weak_ptr<PlayState> weakSelf();
  // Takes a note off the screen for good (destroyed too when `destroyIt`).
  void removeNote(const NotePtr& note, bool destroyIt);

  const FieldTable& fields() const override;

  // A member of the screen that scripts reach by its name: a flag, a whole
  // number, a number, a text or a game object.
  using Member = std::variant<bool, int, double, std::string, std::shared_ptr<FlxBasic>>;
  // None when the screen publishes no member of that name. The stage's
  // scenery is not published; its objects belong to the stage.
  std::optional<Member> member(std::string_view name) const;

 private:
  // The characters' sing animation of each lane.
  static constexpr std::array<const char*, 4> singAnimations = {"singLEFT", "singDOWN", "singUP",
                                                                "singRIGHT"};

  // The tutorial's chart for a play started without one.
  void loadFallbackChart();
  void readOptionalFiles();
  void buildCameras();
  void buildCharacters();
  void buildStrumLine();
  void placeCameraTarget(double x, double y);
  void buildHUD();
  void assignHUDCameras();
  void dispatchStart();

  void runScriptSync(double elapsed);
  void updateNotesPerSecond();
  void advanceSongClock(double elapsed);
  void followSection(const Section& section);
  void followOpponent(bool mustHitSection);
  void followPlayer(bool mustHitSection);
  void easeZoom();
  void updateHealthIcons();
  void checkDeath();
  void spawnNotes();
  void pauseGame();

  void endStorySong(bool keepsScores);
  void endWeek(bool keepsScores);
  // False when the next chart of the week cannot be loaded.
  bool loadNextSongOfWeek();

  struct NoteScroll;
  // One note of the loop.
  void updateNote(const NotePtr& note, const NoteScroll& scroll);
  void placeNote(Note& note, const FlxSprite& laneArrow, const FlxSprite& clipArrow,
                 const NoteScroll& scroll) const;
  void opponentHit(const NotePtr& note);
  void glowOpponentArrow(int lane);
  void resetOpponentArrows();

  void countdownTick(int counter);
  void rebuildSongPosition();
  // The song-position bar over 0 to `rangeEnd` ms, its background and the song name.
  void buildSongPosition(double rangeEnd, int divisions);
  // Takes the step and text of the first line of lyricSteps.
  void readNextLyric();
  void showLyricAtStep();
  void buildDialogueBoxes();

  // The rating sprite, the timing text and the combo digits of one hit.
  void showJudgement(const std::string& rating, std::uint32_t timingColour, double error);
  // Reads the pop-up pictures and lays out the timing text's glyphs once,
  // so that the first hit does not stop for them.
  void preloadJudgements();
  // Leaves the screen for good.
  void discardPopUp(const std::shared_ptr<FlxSprite>& sprite);

  // Ticks of the countdown run so far.
  int countdownTicks_ = 0;
};

using PlayStatePtr = std::shared_ptr<PlayState>;
