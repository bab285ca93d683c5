#pragma once
// The base of every full screen: turns the song clock into steps and beats
// on each update and calls stepHit on a new step and beatHit on every
// fourth; keeps the frame-rate cap in line with the saved option and cycles
// the frame-rate counter's colour when the rainbow option is on.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/Controls.h"
#include "core/FlxUIState.h"

class MusicBeatState : public FlxUIState {
 public:
  explicit MusicBeatState(std::shared_ptr<TransitionData> transIn = nullptr,
                          std::shared_ptr<TransitionData> transOut = nullptr);

  double lastBeat = 0;
  double lastStep = 0;
  int curStep = 0;
  int curBeat = 0;
  // The rainbow colours of the frame-rate counter.
  std::vector<std::uint32_t> array;
  // Updates since the last colour change.
  int skippedFrames = 0;

  // Index of the next rainbow colour, shared by all screens.
  static int currentColor;
  static void resetStatics();

  void create() override;
  void update(double elapsed) override;
  // Player 1's controls.
  Controls& getControls() const;
  virtual void stepHit();
  virtual void beatHit();

  void updateCurStep();
  void updateBeat();

  // Opens a link in the web browser, as http when it names no web scheme.
  void fancyOpenURL(const std::string& url);

  const FieldTable& fields() const override;

  // The step of the song clock, taking the last tempo-map entry that starts
  // at or before the song position (`includeEntryAtPosition`) or strictly
  // before it.
  static int stepAtSongPosition(bool includeEntryAtPosition);
  // The same for any time in ms (the chart editor reads the music's own).
  static int stepAtTime(double position, bool includeEntryAtPosition);
};
