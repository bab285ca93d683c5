#pragma once
// Plays one video file through LibVLC and shows its pictures as a bitmap on
// the stage. Main thread only. The native player is made when the bitmap
// first reaches the stage, so it must be on the stage before play(). Each
// stage frame it polls the player's event slots (turning them into status
// changes and the optional callbacks) and copies the newest picture into
// its bitmap data, at most every 29 ms. In window mode LibVLC shows the
// video in a window of its own and the bitmap stays empty.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "display/Bitmap.h"
#include "util/FlxPoint.h"
#include "util/FlxSignal.h"
#include "video/NativeVlcPlayer.h"

namespace vlc {

class VlcBitmap : public Bitmap {
 public:
  VlcBitmap();
  ~VlcBitmap() override;

  std::unique_ptr<NativeVlcPlayer> libvlc;
  int repeat = 0;  // -1: for ever
  bool inWindow = false;
  bool fullscreen = false;
  bool initComplete = false;
  bool isPlaying = false;
  bool isDisposed = false;
  int videoWidth = 0;
  int videoHeight = 0;
  double duration = 0;  // ms, of the media
  double length = 0;    // ms, of the player
  int time = 0;         // ms, last reported
  int frameSize = 0;    // bytes of one picture at the video size
  FlxRect frameRect;
  int oldTime = 0;  // Lib::getTimer() at the last copy
  std::optional<double> _width;
  std::optional<double> _height;

  // Each is called only when set.
  std::function<void()> onVideoReady, onPlay, onStop, onPause, onResume, onSeek, onProgress,
      onComplete, onError;

  void init();
  // Starts a location ("file:///...", a web address); without one, plays
  // the media set before.
  void play(const std::optional<std::string>& source = std::nullopt);
  void stop();
  void pause();
  void resume();
  // A fraction of the media's length, 0 to 1.
  void seek(double position);

  // Game-scale volume, 0 to 1; LibVLC gets it once the video is ready.
  void setVolume(double volume);
  double set_volume(double volume);
  double get_volume() const { return volume_; }
  // LibVLC's own volume (0 to 100), 0 before the video is ready.
  double getVolume() const;
  int getTime() const;
  double getFPS() const;

  // The display size asked for (0 when never set).
  double getWidth() const override;
  double getHeight() const override;
  double setWidth(double value) override;
  double setHeight(double value) override;

  // Stops playback, detaches from the stage's events, clears the callbacks
  // and releases the native player; there is no way back.
  void dispose();

  void onAddedToStage() override;

  // One stage frame: checkFlags, then renderFrame.
  void vLoop();
  void checkFlags();
  // The copy of the newest picture into the bitmap data.
  void renderFrame();
  void onResize();
  // `height` high at 16:9.
  void fitToHeight(int height);

 private:
  void statusOnPlaying();
  void statusOnPaused();
  void statusOnStopped();
  void statusOnEndReached();
  void statusOnTimeChanged(int newTime);
  void statusOnError();
  void statusOnSeekableChanged(int newValue);
  void videoInitComplete();
  // Bitmap data, frame rectangle and display size for videoWidth x videoHeight.
  void makeBitmapData();
  void copyPicture(const FrameContext::Picture& picture);
  void detachFromStage();

  double volume_ = 1.0;
  bool listeningForStage_ = false;
  std::weak_ptr<DisplayObject> stageRef_;
  FlxSignal::Handle frameListener_ = 0;
  FlxSignal::Handle resizeListener_ = 0;
};

}  // namespace vlc
