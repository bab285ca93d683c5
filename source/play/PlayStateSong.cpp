// Song generation: the vocal track, the per-song offset and the chart's
// entries turned into notes waiting to spawn, by time.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "base/Log.h"
#include "beat/Conductor.h"
#include "charts/NotePlan.h"
#include "core/FlxG.h"
#include "play/PlayState.h"
#include "play/SongOffsetFile.h"
#include "shell/HelperFunctions.h"
#include "shell/Paths.h"
#include "sound/FlxSound.h"
#include "util/JsonValue.h"

namespace fs = std::filesystem;

int PlayState::sortByShit(const NotePtr& a, const NotePtr& b) {
  if (a->strumTime < b->strumTime) return -1;
  if (a->strumTime > b->strumTime) return 1;
  return 0;
}

// Fills unspawnNotes in time order, so that spawnNotes can take from the front. The tempo is set
// first because the notes are laid out with Conductor::stepCrochet.
void PlayState::generateSong() {
  Conductor::changeBPM(SONG.bpm());
  curSong = SONG.song();

  vocals = std::make_shared<FlxSound>();
  if (HelperFunctions::vocalExists(SONG.song())) vocals->loadEmbedded(Paths::voices(SONG.song()));
  trace("loaded vocals");
  FlxG::sound.list.add(vocals);

  notes = std::make_shared<FlxTypedGroup<Note>>();
  add(notes);

  // Has to come before the plan, which is given the saved offset plus songOffset.
  settleSongOffset();

  const double step = Conductor::stepCrochet;
  const NotePlan plan = NotePlan::of(SONG, step, saveNumber("offset") + songOffset);
  for (const PlannedNote& planned : plan.notes) {
    // The link to the previous note follows the order of the plan and is made before the sort; the
    // very first note gets null.
    NotePtr previous = unspawnNotes.empty() ? nullptr : unspawnNotes.back();
    auto head = std::make_shared<Note>(planned.time, planned.lane, previous);
    head->sustainLength = planned.sustainLength;
    head->scrollFactor.set(0, 0);
    unspawnNotes.push_back(head);

    for (int j = 0; j < planned.pieces; ++j) {
      previous = unspawnNotes.back();
      // Pieces start one step after the head: for a head at 1000 with a step of 150 and 3 pieces
      // they fall at 1150, 1300 and 1450.
      auto piece =
          std::make_shared<Note>(planned.time + step * j + step, planned.lane, previous, true);
      piece->scrollFactor.set(0, 0);
      unspawnNotes.push_back(piece);
      piece->mustPress = planned.mustPress;
      if (planned.mustPress) piece->x += FlxG::width / 2.0;
    }

    head->mustPress = planned.mustPress;
    if (planned.mustPress) head->x += FlxG::width / 2.0;
  }
  for (const std::string& problem : plan.problems()) trace(problem);

  // Stable, so notes with equal times keep the order in which they were made.
  std::stable_sort(unspawnNotes.begin(), unspawnNotes.end(),
                   [](const NotePtr& a, const NotePtr& b) { return sortByShit(a, b) < 0; });
  generatedMusic = true;
}

// Takes the offset from the name of a file in the song's data folder; the contents are not read.
// songOffset is static, so each path past the first return writes it, or the previous song's value
// would carry over.
void PlayState::settleSongOffset() {
  const auto dir = SongOffsetFile::folder(SONG.song());
  // Without a folder of its own the song keeps no offset file, and the
  // offset stays what it was (a pause-menu shift survives the restart).
  if (!dir) return;
  const std::string folder = "assets/data/" + Paths::songFolder(SONG.song()) + "/";
  std::error_code ec;
  if (!fs::is_directory(*dir, ec)) {
    trace("No song data folder at ", folder, "; the song plays with offset 0.");
    songOffset = 0;
    return;
  }

  // Sorted by name, so that the same file wins on every run.
  std::vector<fs::path> entries;
  // Failures are reported through ec instead of thrown, so a folder that cannot be listed just
  // ends the loop.
  for (fs::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec))
    entries.push_back(it->path());
  std::sort(entries.begin(), entries.end());
  for (const auto& entry : entries) {
    const std::string name = entry.filename().string();
    if (fs::is_directory(entry, ec) || !name.ends_with(SongOffsetFile::extension)) continue;
    const auto value = SongOffsetFile::offsetOf(name);
    if (!value) continue;
    trace("Found offset file: ", folder + name);
    songOffset = *value;
    return;
  }

  trace("Offset file not found. Creating one @: ", folder);
  songOffset = 0;
  const fs::path file = *dir / SongOffsetFile::fileName(songOffset);
  // The file stays empty, as its name carries the value. A failure is only logged and the song
  // plays with offset 0.
  std::ofstream out(file, std::ios::binary);
  if (!out) trace("Could not create the offset file ", file.string());
}
