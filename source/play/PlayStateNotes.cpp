// The note loop: every live note on screen is placed along the scroll axis
// from the song clock, sustain pieces are cut at the strum line, the
// opponent sings the notes it reaches and the player's late notes become
// misses. Also the glow and reset of the opponent's receptors.
#include <array>
#include <cmath>

#include "beat/Conductor.h"
#include "characters/Character.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "play/PlayState.h"
#include "script/ModchartState.h"
#include "shell/HelperFunctions.h"
#include "sound/FlxSound.h"

namespace {

// Pixels a note travels per millisecond at scroll speed 1.
constexpr double kScrollRate = 0.45;
constexpr double kLateNotePenalty = 0.075;

// The receptor of lane k in a group, if both exist.
const FlxSprite* receptor(const std::shared_ptr<PlayState::SpriteGroup>& group, int k) {
  if (!group || k < 0 || k >= group->length()) return nullptr;
  return group->members[static_cast<std::size_t>(k)].get();
}

// The lane index of a note: its lane without the sign (-1 to -3 come from
// negative chart values).
int laneIndex(const Note& note) {
  return std::abs(note.noteData);
}

}  // namespace

double PlayState::scrollSpeed() const {
  const double saved = saveNumber("scrollSpeed");
  const double speed = saved == 1 ? SONG.speed() : saved;
  return std::floor(speed * 100 + 0.5) / 100;
}

// The save's scroll settings, read once per loop rather than once per note.
struct PlayState::NoteScroll {
  double speed;
  bool downscroll;
  bool botplay;
};

void PlayState::updateNotes() {
  const NoteScroll scroll{scrollSpeed(), saveFlag("downscroll"), saveFlag("botplay")};
  // The walk is by index: a note that leaves the group closes the gap, and
  // the one that moves into its place waits for the next frame.
  notes->forEachAlive([&](const NotePtr& note) { updateNote(note, scroll); });
}

void PlayState::updateNote(const NotePtr& notePtr, const NoteScroll& scroll) {
  Note& note = *notePtr;
  note.visible = !note.tooLate;
  note.active = !note.tooLate;

  const int k = laneIndex(note);
  const FlxSprite* clipArrow = receptor(strumLineNotes, k);
  const FlxSprite* laneArrow = note.mustPress ? receptor(playerStrums, k) : clipArrow;
  if (!note.modifiedByLua && laneArrow && clipArrow)
    placeNote(note, *laneArrow, *clipArrow, scroll);

  if (!note.mustPress && note.wasGoodHit) {
    opponentHit(notePtr);
    return;
  }

  if (laneArrow && !note.modifiedByLua && (note.mustPress || !note.wasGoodHit)) {
    note.visible = laneArrow->visible;
    note.x = laneArrow->x;
    if (!note.isSustainNote) note.angle = laneArrow->angle;
    note.setAlpha(laneArrow->getAlpha());
  }
  if (note.isSustainNote) note.x += note.width / 2 + 17;

  if (note.mustPress && note.tooLate) {
    if (!(note.isSustainNote && note.wasGoodHit)) {
      health -= kLateNotePenalty;
      vocals->setVolume(0);
      if (theFunne) noteMiss(note.noteData, notePtr);
    }
    note.visible = false;
    removeNote(notePtr, false);
  }
}

void PlayState::placeNote(Note& note, const FlxSprite& laneArrow, const FlxSprite& clipArrow,
                          const NoteScroll& scroll) const {
  const double travelled = kScrollRate * (Conductor::songPosition - note.strumTime) * scroll.speed;
  const double clipLine = strumLine->y + Note::swagWidth / 2;
  const Note& previous = note.getPrevNote();
  const bool pastArrow =
      !note.mustPress || note.wasGoodHit || (previous.wasGoodHit && !note.canBeHit);

  if (scroll.downscroll) {
    note.y = laneArrow.y + travelled;
    if (!note.isSustainNote) return;
    if (note.animation.name().ends_with("end"))
      note.y += previous.height;
    else
      note.y += note.height / 2;
    if (scroll.botplay ||
        (pastArrow && note.y - note.offset.y * note.scale.y + note.height >= clipLine)) {
      FlxRect clip(0, 0, note.frameWidth * 2, note.frameHeight * 2);
      clip.height = (clipArrow.y + Note::swagWidth / 2 - note.y) / note.scale.y;
      clip.y = note.frameHeight - clip.height;
      note.clipRect = clip;
    }
  } else {
    note.y = laneArrow.y - travelled;
    if (!note.isSustainNote) return;
    note.y -= note.height / 2;
    if (scroll.botplay || (pastArrow && note.y + note.offset.y * note.scale.y <= clipLine)) {
      FlxRect clip(0, 0, note.width / note.scale.x, note.height / note.scale.y);
      clip.y = (clipArrow.y + Note::swagWidth / 2 - note.y) / note.scale.y;
      clip.height -= clip.y;
      note.clipRect = clip;
    }
  }
}

void PlayState::opponentHit(const NotePtr& note) {
  if (SONG.song() != "Tutorial") camZooming = true;
  const auto section = currentSection();
  const std::string suffix = section && section->altAnim() ? "-alt" : "";
  const int lane = laneIndex(*note);
  if (lane < 4) dad->playAnim(singAnimations[static_cast<std::size_t>(lane)] + suffix, true);

  if (dad->curCharacter == "monster" || dad->curCharacter == "monster-christmas") {
    FlxG::camera->shake(0.015, 0.1);
    camHUD->shake(0.005, 0.1);
  }
  if (saveFlag("cpuStrums")) glowOpponentArrow(lane);
  if (luaModchart)
    luaModchart->executeState("playerTwoSing",
                              {static_cast<double>(lane), Conductor::songPosition});
  dad->holdTimer = 0;
  if (HelperFunctions::vocalExists(SONG.song())) vocals->setVolume(1);

  note->active = false;
  removeNote(note, true);
}

void PlayState::glowOpponentArrow(int lane) {
  cpuStrums->forEach([&](const std::shared_ptr<FlxSprite>& arrow) {
    if (arrow->ID == lane) arrow->animation.play("confirm", true);
    centerReceptorOffsets(*arrow);
  });
}

void PlayState::resetOpponentArrows() {
  cpuStrums->forEach([](const std::shared_ptr<FlxSprite>& arrow) {
    if (!arrow->animation.finished()) return;
    arrow->animation.play("static");
    arrow->centerOffsets();
  });
}

void PlayState::removeNote(const NotePtr& note, bool destroyIt) {
  note->kill();
  notes->remove(note, true);
  if (destroyIt) note->destroy();
}
