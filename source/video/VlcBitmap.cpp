#include "video/VlcBitmap.h"

#include <algorithm>
#include <exception>

#include "app/Application.h"
#include "app/Stage.h"
#include "base/Log.h"
#include "core/FlxG.h"
#include "sound/SoundSystem.h"

namespace vlc {

namespace {
// LibVLC's Lua plugin is built against another Lua; with the game's LuaJIT
// in the process its calls can bind to LuaJIT's functions of the same names
// and crash as soon as a video opens, so its Lua modules stay off. Its own
// sound goes nowhere when the game has no sound device either (no sound
// card, or a test), so playback never waits for one.
std::vector<std::string> instanceArguments() {
  std::vector<std::string> arguments{"--no-lua"};
  if (FlxG::sound.system().device().name() == "null") arguments.emplace_back("--aout=dummy");
  return arguments;
}
}  // namespace

VlcBitmap::VlcBitmap() : Bitmap(nullptr, true) {
  init();
}

VlcBitmap::~VlcBitmap() {
  detachFromStage();
  if (libvlc) libvlc->release();
}

void VlcBitmap::init() {
  listeningForStage_ = true;
}

void VlcBitmap::onAddedToStage() {
  if (!listeningForStage_) return;
  listeningForStage_ = false;
  Stage* s = stage();
  libvlc = std::make_unique<NativeVlcPlayer>(instanceArguments());
  stageRef_ = s->weak_from_this();
  // The listeners hold the bitmap weakly: a bitmap dropped without dispose
  // leaves nothing behind that calls it.
  std::weak_ptr<DisplayObject> self = weak_from_this();
  frameListener_ = s->enterFrameEvent.add([self] {
    if (auto b = self.lock()) static_cast<VlcBitmap&>(*b).vLoop();
  });
  resizeListener_ = s->resizeEvent.add([self] {
    if (auto b = self.lock()) static_cast<VlcBitmap&>(*b).onResize();
  });
}

void VlcBitmap::detachFromStage() {
  auto held = stageRef_.lock();
  if (!held) return;
  auto& s = static_cast<Stage&>(*held);
  s.enterFrameEvent.remove(frameListener_);
  s.resizeEvent.remove(resizeListener_);
  stageRef_.reset();
}

void VlcBitmap::play(const std::optional<std::string>& source) {
  if (!libvlc) {
    trace("the video is not on the stage yet");
    return;
  }
  libvlc->repeatCount = repeat;
  if (!inWindow) {
    if (source) {
      if (libvlc->setPath(*source)) {
        libvlc->useVideoCallbacks();
        libvlc->attachEvents();
        libvlc->play();
        // Muted until the bitmap is ready.
        libvlc->setVolume(0);
      } else {
        libvlc->slots[NativeVlcPlayer::EncounteredError] = 1;
      }
    } else {
      libvlc->play();
    }
  } else {
    if (source && !libvlc->setPath(*source)) libvlc->slots[NativeVlcPlayer::EncounteredError] = 1;
    libvlc->frames.release();
    libvlc->attachEvents();
    libvlc->play();
    libvlc->setFullscreen(fullscreen);
  }
  if (onPlay) onPlay();
}

void VlcBitmap::stop() {
  isPlaying = false;
  if (libvlc) libvlc->stop();
  if (onStop) onStop();
}

void VlcBitmap::pause() {
  isPlaying = false;
  if (libvlc) libvlc->pause();
  if (onPause) onPause();
}

void VlcBitmap::resume() {
  isPlaying = true;
  if (libvlc) libvlc->pause();
  if (onResume) onResume();
}

void VlcBitmap::seek(double position) {
  if (libvlc) libvlc->setPosition(static_cast<float>(position));
  if (onSeek) onSeek();
}

void VlcBitmap::setVolume(double volume) {
  if (libvlc && initComplete) libvlc->setVolume(static_cast<float>(volume * 100));
}

double VlcBitmap::set_volume(double volume) {
  setVolume(volume);
  volume_ = volume;
  return volume;
}

double VlcBitmap::getVolume() const {
  return libvlc && initComplete ? libvlc->getVolume() : 0;
}

int VlcBitmap::getTime() const {
  return libvlc && initComplete ? libvlc->getTime() : 0;
}

double VlcBitmap::getFPS() const {
  return libvlc && initComplete ? libvlc->getFPS() : 0;
}

double VlcBitmap::getWidth() const {
  return _width.value_or(0);
}

double VlcBitmap::getHeight() const {
  return _height.value_or(0);
}

double VlcBitmap::setWidth(double value) {
  _width = value;
  return Bitmap::setWidth(value);
}

double VlcBitmap::setHeight(double value) {
  _height = value;
  return Bitmap::setHeight(value);
}

void VlcBitmap::onResize() {
  auto held = stageRef_.lock();
  if (!held) return;
  fitToHeight(static_cast<Stage&>(*held).stageHeight);
}

void VlcBitmap::fitToHeight(int height) {
  setHeight(height);
  setWidth(height * 16.0 / 9.0);
}

void VlcBitmap::vLoop() {
  // A callback may drop the last other reference to this bitmap.
  auto keep = shared_from_this();
  checkFlags();
  renderFrame();
}

void VlcBitmap::checkFlags() {
  using E = NativeVlcPlayer;
  // Each handler may dispose the bitmap (a completion that moves on).
  auto take = [this](int slot) {
    if (isDisposed || !libvlc || libvlc->slots[slot] != 1) return false;
    libvlc->slots[slot] = -1;
    return true;
  };
  if (isDisposed || !libvlc) return;
  if (take(E::Playing)) statusOnPlaying();
  if (take(E::Paused)) statusOnPaused();
  if (take(E::Stopped)) statusOnStopped();
  if (take(E::EndReached)) statusOnEndReached();
  if (!isDisposed && libvlc && libvlc->slots[E::TimeChanged] != -1)
    statusOnTimeChanged(libvlc->slots[E::TimeChanged]);
  if (take(E::EncounteredError)) statusOnError();
  if (take(E::SeekableChanged)) statusOnSeekableChanged(0);
}

void VlcBitmap::statusOnPlaying() {
  if (initComplete) return;
  isPlaying = true;
  initComplete = true;
  videoInitComplete();
}

void VlcBitmap::statusOnPaused() {
  isPlaying = false;
  if (onPause) onPause();
}

void VlcBitmap::statusOnStopped() {
  isPlaying = false;
  if (onStop) onStop();
}

void VlcBitmap::statusOnEndReached() {
  isPlaying = false;
  if (onComplete) onComplete();
}

void VlcBitmap::statusOnTimeChanged(int newTime) {
  time = newTime;
  if (onProgress) onProgress();
}

void VlcBitmap::statusOnError() {
  trace("VLC ERROR - File not found?");
  if (onError) onError();
}

void VlcBitmap::statusOnSeekableChanged(int) {
  if (onSeek) onSeek();
}

void VlcBitmap::videoInitComplete() {
  libvlc->videoSize(videoWidth, videoHeight);
  duration = libvlc->mediaDuration();
  length = libvlc->length();
  if (bitmapData) bitmapData->dispose();
  makeBitmapData();
  smoothing = true;
  setVolume(volume_);
  initComplete = true;
  if (onVideoReady) onVideoReady();
}

void VlcBitmap::makeBitmapData() {
  bitmapData = std::make_shared<BitmapData>(videoWidth, videoHeight, true, 0, "VlcBitmap");
  frameRect = FlxRect(0, 0, videoWidth, videoHeight);
  frameSize = videoWidth * videoHeight * 4;
  // A display size asked for before the video's is known stays.
  setWidth(_width.value_or(videoWidth));
  setHeight(_height.value_or(videoHeight));
}

void VlcBitmap::renderFrame() {
  int t = Lib::getTimer();
  if (t - oldTime <= 28) return;
  oldTime = t;
  if (!isPlaying || !libvlc || !bitmapData) return;
  libvlc->frames.copyLatest([this](const FrameContext::Picture& picture) {
    try {
      copyPicture(picture);
    } catch (const std::exception& e) {
      // A bad picture is skipped; the next one may well be fine.
      trace("error: ", e.what());
      trace("render broke xd");
    }
  });
}

void VlcBitmap::copyPicture(const FrameContext::Picture& picture) {
  const auto* bytes = picture.bytes.get();
  if (!bytes) return;
  if (bitmapData->width() == 0 || bitmapData->height() == 0) {
    // The track's size was unknown when playback started: take the picture's.
    videoWidth = static_cast<int>(picture.width);
    videoHeight = static_cast<int>(picture.height);
    makeBitmapData();
  }
  // Only what both the picture LibVLC filled and the bitmap hold; decoders
  // pad pictures beyond the visible size.
  int w = std::min(bitmapData->width(), static_cast<int>(picture.width));
  int h = std::min(bitmapData->height(), static_cast<int>(picture.height));
  if (w <= 0 || h <= 0) return;
  if (static_cast<unsigned>(w) * 4 == picture.pitch) {
    bitmapData->setPixels(FlxRect(0, 0, w, h), bytes, picture.size());
    return;
  }
  for (int y = 0; y < h; ++y) {
    std::size_t offset = static_cast<std::size_t>(y) * picture.pitch;
    bitmapData->setPixels(FlxRect(0, y, w, 1), bytes + offset, picture.size() - offset);
  }
}

void VlcBitmap::dispose() {
  if (libvlc) {
    libvlc->release();
    libvlc.reset();
  }
  detachFromStage();
  onVideoReady = onComplete = onPause = onPlay = onResume = onSeek = onStop = onProgress = onError =
      nullptr;
  isPlaying = false;
  isDisposed = true;
}

}  // namespace vlc
