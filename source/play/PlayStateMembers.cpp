// The members of the play screen that song scripts may reach by name: the
// cameras, the HUD pieces, the strum line, the notes, the dialogue boxes,
// and the flags, counters and texts of the play.
#include <map>

#include "characters/HealthIcon.h"
#include "dialogue/DialogueBox.h"
#include "display/FlxBar.h"
#include "display/FlxCamera.h"
#include "display/FlxText.h"
#include "play/PlayState.h"
#include "sound/FlxSound.h"

namespace {

using Getter = PlayState::Member (*)(const PlayState&);

// The key is the field's own spelling, so VEXA_MEMBER(combo) gives the key "combo" and a getter
// that returns p.combo. Renaming a field therefore renames what scripts must ask for. The lambda
// captures nothing, which lets it convert to the plain Getter pointer.
#define VEXA_MEMBER(name)                                                 \
  {                                                                       \
#name, [](const PlayState& p) -> PlayState::Member { return p.name; } \
  }
// These fields point to different classes, so each is cast to a FlxBasic pointer before it becomes
// a Member. The result shares ownership with the field, and casting a null field gives a null
// pointer.
#define VEXA_OBJECT_MEMBER(name)                                                            \
  {                                                                                         \
#name, [](const PlayState& p)                                                           \
                -> PlayState::Member { return std::static_pointer_cast<FlxBasic>(p.name); } \
  }

// Built on the first call and shared by later ones. It holds getters, not values, so a lookup
// reads the field as it is at that moment. The transparent std::less<> lets a string_view be
// searched without making a std::string first.
const std::map<std::string, Getter, std::less<>>& publishedMembers() {
  // songTime is written out because it lives inside songClock, and the macro would have made the
  // whole path its key.
  static const std::map<std::string, Getter, std::less<>> table = {
      // Flow of the play.
      VEXA_MEMBER(generatedMusic),
      VEXA_MEMBER(startingSong),
      VEXA_MEMBER(startedCountdown),
      VEXA_MEMBER(songStarted),
      VEXA_MEMBER(paused),
      VEXA_MEMBER(canPause),
      VEXA_MEMBER(inCutscene),
      VEXA_MEMBER(camZooming),
      VEXA_MEMBER(usesDialogue),
      VEXA_MEMBER(usesEndDialogue),
      VEXA_MEMBER(executeModchart),
      VEXA_MEMBER(perfectMode),
      VEXA_MEMBER(bfpassOut),
      VEXA_MEMBER(hasLyrics),
      VEXA_MEMBER(curStep),
      VEXA_MEMBER(curBeat),
      VEXA_MEMBER(fReturn),
      VEXA_MEMBER(curSong),
      VEXA_MEMBER(gfSpeed),
      // Song and score.
      VEXA_MEMBER(songLength),
      VEXA_MEMBER(songPositionBar),
      {"songTime", [](const PlayState& p) -> PlayState::Member { return p.songClock.songTime; }},
      VEXA_MEMBER(health),
      VEXA_MEMBER(combo),
      VEXA_MEMBER(songScore),
      VEXA_MEMBER(songScoreDef),
      VEXA_MEMBER(accuracy),
      VEXA_MEMBER(accuracyDefault),
      VEXA_MEMBER(totalNotesHit),
      VEXA_MEMBER(totalNotesHitDefault),
      VEXA_MEMBER(totalPlayed),
      VEXA_MEMBER(nps),
      VEXA_MEMBER(maxNPS),
      VEXA_MEMBER(offsetTest),
      VEXA_MEMBER(timeShown),
      VEXA_MEMBER(mashing),
      VEXA_MEMBER(mashViolations),
      VEXA_MEMBER(defaultCamZoom),
      // Texts of the presence and the lyrics.
      VEXA_MEMBER(storyDifficultyText),
      VEXA_MEMBER(iconRPC),
      VEXA_MEMBER(detailsText),
      VEXA_MEMBER(detailsPausedText),
      VEXA_MEMBER(curLyrStep),
      VEXA_MEMBER(lyrText),
      // Objects.
      VEXA_OBJECT_MEMBER(vocals),
      VEXA_OBJECT_MEMBER(notes),
      VEXA_OBJECT_MEMBER(strumLine),
      VEXA_OBJECT_MEMBER(camGame),
      VEXA_OBJECT_MEMBER(camHUD),
      VEXA_OBJECT_MEMBER(camDialogue),
      VEXA_OBJECT_MEMBER(camFollow),
      VEXA_OBJECT_MEMBER(healthBarBG),
      VEXA_OBJECT_MEMBER(healthBar),
      VEXA_OBJECT_MEMBER(iconP1),
      VEXA_OBJECT_MEMBER(iconP2),
      VEXA_OBJECT_MEMBER(scoreTxt),
      VEXA_OBJECT_MEMBER(replayTxt),
      VEXA_OBJECT_MEMBER(botPlayState),
      VEXA_OBJECT_MEMBER(tarnEngineWatermark),
      VEXA_OBJECT_MEMBER(songName),
      VEXA_OBJECT_MEMBER(currentTimingShown),
      VEXA_OBJECT_MEMBER(doof),
      VEXA_OBJECT_MEMBER(doof2),
      VEXA_OBJECT_MEMBER(lyrObj),
  };
  return table;
}

#undef VEXA_MEMBER
#undef VEXA_OBJECT_MEMBER

}  // namespace

// Looks the name up and runs its getter on this play. An empty result means that the name is not
// published; a published object that is null still gives a filled result, so a caller has to tell
// the two apart.
std::optional<PlayState::Member> PlayState::member(std::string_view name) const {
  // The match is exact and case-sensitive: camHUD is found, camhud is not.
  const auto found = publishedMembers().find(name);
  if (found == publishedMembers().end()) return std::nullopt;
  return found->second(*this);
}
