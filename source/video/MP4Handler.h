#pragma once
// Plays one video over the whole game, then moves on to a given screen.
// The video bitmap is sized to the stage's height at 16:9, put over the
// game, follows the game's master volume every frame, and is stopped,
// released and taken off the screen when the video ends or fails, before
// the switch to the next screen. One video plays at a time.
#include <memory>
#include <string>

#include "core/FlxState.h"
#include "video/VlcBitmap.h"

class MP4Handler {
 public:
  // Turns the game's auto-pause off and stops the background music.
  MP4Handler();

  static std::shared_ptr<vlc::VlcBitmap> vlcBitmap;
  static FlxStatePtr finishCallback;
  // No video and nothing to switch to.
  static void resetStatics();

  void playMP4(const std::string& path, FlxStatePtr callback, bool repeat = false,
               bool isWindow = false, bool isFullscreen = false);
  // The LibVLC location of a path: an asset path or library id becomes the
  // file:// location of its real file, an absolute path its file://
  // location (spaces, "%" and the like encoded), a location with a scheme
  // is kept.
  static std::string checkFile(const std::string& fileName);

  // Once per stage frame while `bitmap` plays.
  static void update(vlc::VlcBitmap& bitmap);
  static void onVLCVideoReady();
  static void onVLCComplete();
  static void onVLCError();

 private:
  // Stop, release, take off the screen, then switch to finishCallback.
  static void finish();
};
