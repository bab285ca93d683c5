/*
 * Builds a note's sprite from the song's style and its lane, then judges it against the song
 * position every frame. A sustain trail is a chain of notes, and constructing one piece also
 * reshapes the piece before it, so notes must be created in play order. Animation names are put
 * together from a lane's colour and a suffix, which ties the tables here to one another.
 */
#include "charts/Note.h"

#include <array>

#include "beat/Conductor.h"
#include "core/FlxG.h"
#include "display/FlxAtlasFrames.h"
#include "play/PlayState.h"
#include "shell/Paths.h"
#include "util/JsonValue.h"

namespace {

// Indexed by lane, in the order of PURP_NOTE to RED_NOTE.
constexpr std::array<const char*, 4> kColours = {"purple", "blue", "green", "red"};

struct PrefixAnimation {
  const char* name;
  const char* prefix;
};

// The 0 ending the arrow prefixes keeps them apart from the hold frames: "green0" does not match
// "green hold piece".
constexpr PrefixAnimation kNormalAnimations[] = {
    {"greenScroll", "green0"},
    {"redScroll", "red0"},
    {"blueScroll", "blue0"},
    {"purpleScroll", "purple0"},
    {"purpleholdend", "pruple end hold"},
    {"greenholdend", "green hold end"},
    {"redholdend", "red hold end"},
    {"blueholdend", "blue hold end"},
    {"purplehold", "purple hold piece"},
    {"greenhold", "green hold piece"},
    {"redhold", "red hold piece"},
    {"bluehold", "blue hold piece"},
};

struct FrameAnimation {
  const char* name;
  int frame;
};

// Frame is lane plus 4: green, lane 2, shows frame 6.
constexpr FrameAnimation kPixelArrowAnimations[] = {
    {"greenScroll", 6}, {"redScroll", 7}, {"blueScroll", 5}, {"purpleScroll", 4}};
// Ends are lane plus 4, hold pieces the lane itself.
constexpr FrameAnimation kPixelEndAnimations[] = {
    {"purpleholdend", 4}, {"greenholdend", 6}, {"redholdend", 7}, {"blueholdend", 5},
    {"purplehold", 0},    {"greenhold", 2},    {"redhold", 3},    {"bluehold", 1}};

// Guards the colour lookup; a note with another lane gets no lane offset and no lane animation.
bool validLane(int lane) {
  return lane >= 0 && lane < 4;
}

std::string laneAnimation(int lane, const char* suffix) {
  return std::string(kColours[static_cast<std::size_t>(lane)]) + suffix;
}

// The scroll speed the notes use: the stored one unless it is 1.
double scrollSpeed() {
  const double stored = vexa::json::getFloat(FlxG::save.data, "scrollSpeed");
  return stored != 1 ? stored : PlayState::SONG.speed();
}

}  // namespace

Note::Note(double strumTime, int noteData, std::shared_ptr<Note> prevNote, bool sustainNote)
    : FlxSprite(0, 0), prevNote_(std::move(prevNote)) {
  isSustainNote = sustainNote;
  y = -2000;
  this->strumTime = strumTime < 0 ? 0 : strumTime;
  this->noteData = noteData;

  if (PlayState::SONG.noteStyle() == "pixel") {
    loadPixelGraphics(sustainNote);
  } else {
    loadNormalGraphics();
  }

  if (validLane(noteData)) {
    x += swagWidth * noteData;
    animation.play(laneAnimation(noteData, "Scroll"));
  }

  if (vexa::json::getBool(FlxG::save.data, "downscroll") && sustainNote) flipY = true;

  // Comes after the lane position and arrow animation, since it measures from the width they
  // leave.
  if (isSustainNote) placeSustainPiece();

  x -= 20;
  offset.x += 15;
}

void Note::loadPixelGraphics(bool sustainNote) {
  loadGraphic(Paths::image("retro/pixelUI/arrows-pixels", "week6"), true, 17, 17);
  animation.addShared("note arrows", [](FlxAnimationController& c) {
    for (const auto& a : kPixelArrowAnimations) c.add(a.name, {a.frame});
  });
  if (sustainNote) {
    loadGraphic(Paths::image("retro/pixelUI/arrowEnds", "week6"), true, 7, 6);
    animation.addShared("note ends", [](FlxAnimationController& c) {
      for (const auto& a : kPixelEndAnimations) c.add(a.name, {a.frame});
    });
  }
  // Scales from the frame width of whichever sheet was loaded last, so it must follow both loads.
  setGraphicSize(static_cast<int>(frameWidth * PlayState::daPixelZoom));
  updateHitbox();
}

void Note::loadNormalGraphics() {
  // A chart's notes are made one after another over the same art: a
  // previous note that still shows the note atlas hands it on, which spares
  // each note the asset lookup.
  const bool handedOn =
      prevNote_ && prevNote_->noteAtlas_ && prevNote_->getFrames().get() == prevNote_->noteAtlas_;
  setFrames(handedOn ? prevNote_->getFrames() : Paths::getSparrowAtlas("NOTE_assets"));
  // Kept only to compare addresses: a previous note whose frames were changed since no longer
  // matches, and the atlas is looked up again.
  noteAtlas_ = getFrames().get();
  // Every note adds the same twelve animations over the same atlas: they
  // are built once and shared.
  animation.addShared("note", [](FlxAnimationController& c) {
    for (const auto& a : kNormalAnimations) c.addByPrefix(a.name, a.prefix);
  });
  setGraphicSize(static_cast<int>(frameWidth * 0.7));
  updateHitbox();
  antialiasing = true;
}

void Note::placeSustainPiece() {
  setAlpha(0.6);

  // Centres the end piece under the arrow: half the old width is added, then half the new one
  // taken off. With widths 110 and 36 the piece moves right by 55 - 18 = 37. The hitbox must be
  // updated in between, or both halves would be equal.
  x += width / 2;
  if (validLane(noteData)) animation.play(laneAnimation(noteData, "holdend"));
  updateHitbox();
  x -= width / 2;

  if (PlayState::curStage.starts_with("school")) x += 30;

  Note& prev = getPrevNote();
  // Every piece starts as a trail end. Once another follows, the earlier one turns into a hold
  // body and is stretched to bridge the gap, so the last piece keeps the end art. At a stepCrochet
  // of 150 and speed 2 the factor is 1.5 * 1.5 * 2 = 4.5.
  if (prev.isSustainNote) {
    if (validLane(prev.noteData)) prev.animation.play(laneAnimation(prev.noteData, "hold"));
    prev.scale.y *= Conductor::stepCrochet / 100 * 1.5 * scrollSpeed();
    prev.updateHitbox();
  }
}

void Note::destroy() {
  prevNote_.reset();
  FlxSprite::destroy();
}

void Note::update(double elapsed) {
  FlxSprite::update(elapsed);

  const double z = Conductor::safeZoneOffset;
  const double t = Conductor::timeScale;
  const double s = Conductor::songPosition;
  if (mustPress) {
    if (isSustainNote) {
      // Sustain pieces have a window shifted to the late side: with z at 160, from 240 ms past to
      // 80 ms ahead, both bounds excluded.
      canBeHit = strumTime > s - z * 1.5 && strumTime < s + z * 0.5;
    } else {
      canBeHit = strumTime > s - z && strumTime < s + z;
    }
    // Stays set once raised; nothing here clears it.
    if (strumTime < s - z * t && !wasGoodHit) tooLate = true;
  } else {
    canBeHit = false;
    // Opponent notes count as hit as soon as their time is reached, without input.
    if (strumTime <= s) wasGoodHit = true;
  }

  // Only ever dims, so a note already fainter than 0.3 keeps its alpha.
  if (tooLate && getAlpha() > 0.3) setAlpha(0.3);
}

const FieldTable& Note::fields() const {
  // Built on the first call and shared by all notes; it is given the FlxSprite table first.
  static const FieldTable table(&FlxSprite::fields(),
                                {
                                    VEXA_FIELD(Note, "strumTime", strumTime),
                                    VEXA_FIELD(Note, "noteData", noteData),
                                    VEXA_FIELD(Note, "sustainLength", sustainLength),
                                    VEXA_FIELD(Note, "noteScore", noteScore),
                                    VEXA_FIELD(Note, "mustPress", mustPress),
                                    VEXA_FIELD(Note, "canBeHit", canBeHit),
                                    VEXA_FIELD(Note, "tooLate", tooLate),
                                    VEXA_FIELD(Note, "wasGoodHit", wasGoodHit),
                                    VEXA_FIELD(Note, "modifiedByLua", modifiedByLua),
                                    VEXA_FIELD(Note, "isSustainNote", isSustainNote),
                                });
  return table;
}
