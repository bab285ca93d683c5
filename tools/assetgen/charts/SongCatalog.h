#pragma once
// Every song of the game in one table: what its charts say (title,
// characters, stage, note style, tempo and scroll speeds) and how it sounds
// (key, chord progression, style and voices). The chart composer writes the
// charts from it; the generator synthesises the audio from the charts and it.
#include <string>
#include <vector>

#include "audio/VoiceTimbre.h"

namespace assetgen {

enum class MusicStyle { Tutorial, Pop, Funk, Rock, Spooky, Electro, Holiday, Dark, Chip, ChipDark };

struct TempoChange {
  int section;  // the section that carries the change
  double bpm;
};

struct SongInfo {
  std::string folder;  // data and audio folder, lower case
  std::string title;   // the chart's song title
  int week = 0;
  std::string player1 = "bf", player2 = "dad", gfVersion = "gf", stage = "stage";
  std::string noteStyle = "normal";
  double bpm = 120;
  std::vector<TempoChange> tempoChanges;
  double seconds = 75;  // aimed length of the chart
  bool needsVoices = true;
  double speed[3] = {1.5, 2.0, 2.5};  // easy, normal, hard
  // Sound.
  int keyRoot = 60;  // MIDI note of the tonic
  bool minor = false;
  std::vector<int> progression;  // scale degrees (0 = I), one chord per section
  MusicStyle style = MusicStyle::Pop;
  VoiceTimbre opponentVoice = VoiceTimbre::Bright;
  int opponentOctave = 0;  // shift of the opponent's voice in octaves
  VoiceTimbre playerVoice = VoiceTimbre::Warm;
  // Sections in which the opponent sings its alternative animations.
  bool altSections = false;
  unsigned seed = 1;
};

const std::vector<SongInfo>& songCatalog();
const SongInfo* findSong(const std::string& folder);

// Difficulty suffixes of chart names: "-easy", "", "-hard".
extern const char* const kDifficultySuffix[3];

}  // namespace assetgen
