// What happens on every beat and step of the song clock: camera bumps, the
// dances, tempo changes, the icons' bounce, script events, lyrics, the
// vocals' resync and the presence line.
#include <charconv>

#include "base/Log.h"
#include "beat/Conductor.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "characters/HealthIcon.h"
#include "core/FlxG.h"
#include "display/FlxCamera.h"
#include "display/FlxText.h"
#include "play/PlayState.h"
#include "presence/Discord.h"
#include "script/ModchartState.h"
#include "sound/FlxSound.h"
#include "stages/StageBuilder.h"
#include "util/StringUtil.h"

namespace {

// The cap is tested before a bump and not after it, so a zoom of 1.34 still rises to 1.355; only
// the next bump is refused.
constexpr double kZoomCap = 1.35;
constexpr double kGameBump = 0.015;
constexpr double kHudBump = 0.03;
constexpr double kMonsterDrain = 0.0175;
constexpr int kIconBounce = 30;

void bump(FlxCamera& game, FlxCamera& hud) {
  game.setZoom(game.getZoom() + kGameBump);
  hud.setZoom(hud.getZoom() + kHudBump);
}

// Nulls sort last; the rest by y.
int byY(int order, const NotePtr& a, const NotePtr& b) {
  // The sort order is not applied to nulls, so they stay at the end in both scroll directions, and
  // FlxSort::byY is only handed two real notes.
  if (!a || !b) return a ? -1 : (b ? 1 : 0);
  return FlxSort::byY(order, a, b);
}

}  // namespace

void PlayState::beatHit() {
  MusicBeatState::beatHit();

  const std::string song = vexa::toLowerCase(curSong);
  // From beat 80 to 143 this bumps on each beat. On every fourth one the general bump further down
  // adds a second, so beat 84 can raise the game zoom by 0.03 in total.
  if (song == "diva" && curBeat >= 80 && curBeat < 144 && camZooming &&
      FlxG::camera->getZoom() < kZoomCap)
    bump(*FlxG::camera, *camHUD);

  if (generatedMusic) {
    const bool downscroll = saveFlag("downscroll");
    notes->sort(byY, downscroll ? FlxSort::ASCENDING : FlxSort::DESCENDING);
  }

  if (executeModchart && luaModchart) {
    // Set before the call, so a script function that reads curBeat sees the same beat as its
    // argument.
    luaModchart->setVar("curBeat", curBeat);
    luaModchart->executeState("beatHit", {static_cast<double>(curBeat)});
  }

  if (curSong == "Tutorial" && dad->curCharacter == "gf") {
    const char* step = curBeat % 2 == 1 ? "danceLeft" : "danceRight";
    if (dad->animOffsets.count(step)) dad->playAnim(step);
  }

  if (dad->curCharacter.starts_with("monster")) health -= kMonsterDrain;

  // Has to stay ahead of the crochet read below, so that the wiggle gets the beat length of the
  // section just entered.
  if (auto section = currentSection(); section && section->changeBPM())
    Conductor::changeBPM(section->bpm());

  wiggleShit.update(Conductor::crochet);

  if (camZooming && FlxG::camera->getZoom() < kZoomCap && curBeat % 4 == 0)
    bump(*FlxG::camera, *camHUD);

  // Growth starts from the current width: 150 becomes 180. The hitboxes are refreshed afterwards
  // because resizing the graphic alone leaves them at the old size.
  for (const auto& icon : {iconP1, iconP2})
    icon->setGraphicSize(static_cast<int>(icon->width + kIconBounce));
  iconP1->updateHitbox();
  iconP2->updateHitbox();

  // A speed below 1 would leave the girlfriend without a beat to dance on.
  if (curBeat % std::max(1, gfSpeed) == 0) gf->dance();

  // Any name beginning with "sing" is left alone, miss poses included, so a beat never cuts a sung
  // note short.
  const std::string bfAnimation = boyfriend->animation.name();
  if (bfAnimation != "passOut" && !bfAnimation.starts_with("sing")) boyfriend->playAnim("idle");
  if (!dad->animation.name().starts_with("sing")) dad->dance();

  StageBuilder::beatHit(*this);
}

void PlayState::stepHit() {
  MusicBeatState::stepHit();

  if (FlxG::sound.music && songClock.drifted(*FlxG::sound.music, vocals.get())) resyncVocals();

  if (executeModchart && luaModchart) {
    luaModchart->setVar("curStep", curStep);
    luaModchart->executeState("stepHit", {static_cast<double>(curStep)});
  }

  if (hasLyrics) showLyricAtStep();

  songLength = FlxG::sound.music ? FlxG::sound.music->getLength() : 0;
  DiscordClient::changePresence(presenceDetails(detailsText), presenceState(false), iconRPC, true,
                                songLength - Conductor::songPosition);
}

// Both fields are cleared first, so an exhausted list or a line without a colon leaves an empty
// step, which showLyricAtStep treats as unreadable and drops.
void PlayState::readNextLyric() {
  curLyrStep.clear();
  lyrText.clear();
  if (lyricSteps.empty()) return;
  // ":" step ":" text; the text may hold colons of its own.
  const std::string& line = lyricSteps.front();
  const auto first = line.find(':');
  if (first == std::string::npos) return;
  const auto second = line.find(':', first + 1);
  // For ":128:Hi: you" the colons are at 0 and 4, which gives the step "128"; the text starts at 3
  // + 2 = 5, "Hi: you". The 2 counts both colons, so the line must begin with one.
  curLyrStep =
      line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  if (curLyrStep.size() + 2 <= line.size())
    lyrText = vexa::trim(line.substr(curLyrStep.size() + 2));
}

void PlayState::showLyricAtStep() {
  if (lyricSteps.empty()) return;
  int step = 0;
  const char* begin = curLyrStep.data();
  const char* end = begin + curLyrStep.size();
  // The whole field must be a number: "12a" stops before the end and an empty field fails
  // outright.
  const auto parsed = std::from_chars(begin, end, step);
  // A line without a step in its place can never come due: pass over it.
  const bool readable = parsed.ec == std::errc() && parsed.ptr == end;
  // A line that is not yet due stays at the front. One line at most is used per step, so two lines
  // due together appear on successive steps.
  if (readable && curStep < step) return;
  if (readable) {
    lyrObj->setText(lyrText);
    trace(lyrText);
  }
  // The erase must come before readNextLyric, which parses whatever is at the front.
  lyricSteps.erase(lyricSteps.begin());
  readNextLyric();
}
