// Hits, misses and scoring: a hit note is judged by its timing error and
// counted into score, health, combo, the judgement counters, accuracy and
// the replay record; a miss costs health, score and the combo.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "beat/Conductor.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "charts/ConvertScore.h"
#include "charts/EtternaFunctions.h"
#include "charts/Ratings.h"
#include "core/FlxG.h"
#include "play/PlayState.h"
#include "script/ModchartState.h"
#include "shell/HelperFunctions.h"
#include "shell/Paths.h"
#include "sound/FlxSound.h"
#include "util/JsonValue.h"

namespace {

// Below this health a "sick" or "good" still gains; the frame update caps it.
constexpr double kHealthCap = 2;
constexpr double kMissHealth = 0.04;
constexpr int kMissPoints = 10;
// Offset test: with more hits than this, the extremes are dropped.
constexpr std::size_t kOffsetTrim = 3;

int accuracyMod() {
  return vexa::json::getInt(FlxG::save.data, "accuracyMod");
}

int roundPoints(double points) {
  return static_cast<int>(std::floor(points + 0.5));
}

// The mean of the hits' signed errors without the three lowest and three
// highest once there are more than six.
double trimmedMean(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  auto first = values.begin();
  auto last = values.end();
  if (values.size() > 2 * kOffsetTrim) {
    first += kOffsetTrim;
    last -= kOffsetTrim;
  }
  double sum = 0;
  for (auto it = first; it != last; ++it) sum += *it;
  return sum / static_cast<double>(last - first);
}

// One row of the judgement table of a head note.
struct Judgement {
  const char* name;
  double points;
  // Gains apply only below the health cap.
  double health;
  int* counter;
  // Also counts as a miss and resets the combo.
  bool breaksCombo;
  // Added to the hit total in the fixed-weight accuracy mode.
  double weight;
  std::uint32_t timingColour;
};

const Judgement& judgementOf(const std::string& rating) {
  static const std::array<Judgement, 4> table = {{
      {"sick", 350, 0.1, &PlayState::sicks, false, 1, 0xFF00FFFF},
      {"good", 200, 0.04, &PlayState::goods, false, 0.75, 0xFF008000},
      {"bad", 0, -0.06, &PlayState::bads, false, 0.5, 0xFFFF0000},
      {"shit", -300, -0.2, &PlayState::shits, true, 0.25, 0xFFFF0000},
  }};
  for (const Judgement& j : table)
    if (rating == j.name) return j;
  // A press that lands just past the last window (the hit flags are a
  // frame old) is the worst hit, not a full-score one.
  return table.back();
}

}  // namespace

void PlayState::goodNoteHit(const NotePtr& note, bool keepMashViolations) {
  if (mashing != 0) mashing = 0;
  note->rating = Ratings::CalculateRating(std::abs(note->strumTime - Conductor::songPosition));
  if (!note->isSustainNote)
    notesHitArray.insert(notesHitArray.begin(), vexa::clock().nowSeconds() * 1000);
  if (!keepMashViolations && mashViolations >= 1) --mashViolations;
  if (mashViolations < 0) mashViolations = 0;
  if (note->wasGoodHit) return;

  if (note->isSustainNote) {
    totalNotesHit += 1;
  } else {
    popUpScore(note);
    ++combo;
  }

  const int lane = note->noteData;
  const bool knownLane = lane >= 0 && lane < 4;
  if (knownLane) boyfriend->playAnim(singAnimations[static_cast<std::size_t>(lane)], true);
  if (luaModchart)
    luaModchart->executeState("playerOneSing",
                              {static_cast<double>(lane), Conductor::songPosition});
  if (!loadRep && note->mustPress)
    saveNotes.push_back(HelperFunctions::truncateFloat(note->strumTime, 2));
  playerStrums->forEach([&](const std::shared_ptr<FlxSprite>& arrow) {
    if (arrow->ID == lane) arrow->animation.play("confirm", true);
  });

  note->wasGoodHit = true;
  vocals->setVolume(1);
  removeNote(note, true);
  updateAccuracy();
}

void PlayState::popUpScore(const NotePtr& note) {
  const double error = std::abs(Conductor::songPosition - note->strumTime);
  const double weight = EtternaFunctions::wife3(error, Conductor::timeScale);
  vocals->setVolume(1);

  const int mode = accuracyMod();
  if (mode == 1) totalNotesHit += weight;
  const Judgement& judgement = judgementOf(note->rating);
  ++*judgement.counter;
  if (judgement.breaksCombo) {
    ++misses;
    combo = 0;
  }
  if (judgement.health < 0 || health < kHealthCap) health += judgement.health;
  if (mode == 0) totalNotesHit += judgement.weight;
  songScore += roundPoints(judgement.points);
  songScoreDef += roundPoints(ConvertScore::convertScore(error));

  if (offsetTesting) {
    hits.push_back(HelperFunctions::truncateFloat(Conductor::songPosition - note->strumTime, 3));
    offsetTest = HelperFunctions::truncateFloat(trimmedMean(hits), 2);
  }
  showJudgement(judgement.name, judgement.timingColour, error);
}

void PlayState::noteMiss(int direction, const NotePtr&) {
  if (boyfriend->stunned) return;
  health -= kMissHealth;
  if (combo > 5 && gf->animOffsets.count("sad")) gf->playAnim("sad");
  combo = 0;
  ++misses;
  if (accuracyMod() == 1) totalNotesHit -= 1;
  songScore -= kMissPoints;

  const std::string sound = Paths::soundRandom("missnote", 1, 3);
  FlxG::sound.play(sound, FlxG::random.float_(0.1, 0.2));
  if (direction >= 0 && direction < 4)
    boyfriend->playAnim(std::string(singAnimations[static_cast<std::size_t>(direction)]) + "miss",
                        true);
  if (luaModchart)
    luaModchart->executeState("playerOneMiss",
                              {static_cast<double>(direction), Conductor::songPosition});
  updateAccuracy();
}

void PlayState::updateAccuracy() {
  ++totalPlayed;
  accuracy = std::max(0.0, totalNotesHit / totalPlayed * 100);
  accuracyDefault = std::max(0.0, totalNotesHitDefault / totalPlayed * 100);
}
