#pragma once
// The option defaults of the save slot, filled once per start for every key
// that is absent (a key holding a value of any type keeps it), then the
// hit window, key binds, watermark flag and frame-rate cap applied from
// the slot. Writes nothing to disk.
class TarnEngineData {
 public:
  // The frame-rate caps the options screen offers; a saved cap outside them
  // goes back to the default.
  static constexpr int MIN_FPS_CAP = 60;
  static constexpr int MAX_FPS_CAP = 290;
  static constexpr int DEFAULT_FPS_CAP = 120;

  static void initSave();
};
