/*
 * Plays one video over the game and then switches to the state given by the caller. The running
 * bitmap and that next state are static, because the bitmap's callbacks carry no handler object.
 * Completion and error both end in finish(), which takes the bitmap down and makes the switch.
 */
#include "video/MP4Handler.h"

#include <filesystem>

#include "app/Application.h"
#include "app/Stage.h"
#include "assets/Assets.h"
#include "base/Log.h"
#include "core/FlxG.h"
#include "shell/LoadingState.h"
#include "sound/FlxSound.h"
#include "util/FloatText.h"

std::shared_ptr<vlc::VlcBitmap> MP4Handler::vlcBitmap;
FlxStatePtr MP4Handler::finishCallback;

// Only lets go of the references; it neither stops the video nor switches state.
void MP4Handler::resetStatics() {
  vlcBitmap = nullptr;
  finishCallback = nullptr;
}

namespace {

// Percent-encodes everything of a path but unreserved characters, "/" and
// ":" (a drive letter).
std::string encodePath(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Goes byte by byte, so a space becomes %20 and a multi-byte character becomes several escapes.
  // The unsigned type keeps c >> 4 within 0 to 15.
  for (unsigned char c : path) {
    bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                c == '-' || c == '.' || c == '_' || c == '~' || c == '/' || c == ':';
    if (keep) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string fileLocation(const std::filesystem::path& absolute) {
  std::string path = absolute.lexically_normal().generic_string();
  if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
  return "file://" + encodePath(path);
}

// The real file of an asset path or id: the file its library lists, else
// the path under the game folder.
std::filesystem::path assetFile(const std::string& id) {
  if (auto listed = Assets::resolvePath(id)) return std::filesystem::absolute(*listed);
  return std::filesystem::absolute(Assets::root() / vexa::assets::parseId(id).path);
}

Stage* currentStage() {
  if (Stage* s = FlxG::stage()) return s;
  return Application::current ? &Application::current->stage() : nullptr;
}

}  // namespace

MP4Handler::MP4Handler() {
  FlxG::autoPause = false;
  if (FlxG::sound.music) FlxG::sound.music->stop();
}

void MP4Handler::playMP4(const std::string& path, FlxStatePtr callback, bool repeat, bool isWindow,
                         bool isFullscreen) {
  finishCallback = std::move(callback);
  auto bitmap = std::make_shared<vlc::VlcBitmap>();
  vlcBitmap = bitmap;
  Stage* stage = currentStage();
  int stageHeight = stage ? stage->stageHeight : 0;
  bitmap->fitToHeight(stageHeight);
  trace("Setting width to ", vexa::floatToText(bitmap->getWidth()));
  trace("Setting height to ", stageHeight);
  bitmap->onVideoReady = &MP4Handler::onVLCVideoReady;
  bitmap->onComplete = &MP4Handler::onVLCComplete;
  bitmap->onError = &MP4Handler::onVLCError;
  if (stage) {
    // Runs after the bitmap's own poll, and drops itself once that bitmap
    // is finished with.
    auto handle = std::make_shared<FlxSignal::Handle>();
    // Weak, so that the listener does not keep the bitmap alive. The handle is shared because it
    // gets its value only after add() has returned.
    std::weak_ptr<vlc::VlcBitmap> weak = bitmap;
    *handle = stage->enterFrameEvent.add([stage, handle, weak] {
      auto b = weak.lock();
      if (!b || b->isDisposed) {
        stage->enterFrameEvent.remove(*handle);
        return;
      }
      update(*b);
    });
  }
  bitmap->repeat = repeat ? -1 : 0;
  bitmap->inWindow = isWindow;
  bitmap->fullscreen = isFullscreen;
  FlxG::addChildBelowMouse(bitmap);
  // Comes last, once the callbacks are set and the bitmap is on display, so no event raised by
  // play() is missed.
  bitmap->play(checkFile(path));
}

std::string MP4Handler::checkFile(const std::string& fileName) {
  if (fileName.find(':') == std::string::npos) {
    if (std::filesystem::path(fileName).is_absolute()) return fileLocation(fileName);
    return fileLocation(assetFile(fileName));
  }
  // An asset id of a library ("shared:assets/shared/videos/x.mp4").
  std::string library = vexa::assets::parseId(fileName).library;
  if (Assets::libraryPath(library) || Assets::hasLibrary(library))
    return fileLocation(assetFile(fileName));
  if (fileName.find("file://") == std::string::npos && fileName.find("http") == std::string::npos)
    return "file:///" + encodePath(fileName);
  return fileName;
}

void MP4Handler::update(vlc::VlcBitmap& bitmap) {
  // Repeated every frame, so volume changes during the video take effect.
  bitmap.set_volume(FlxG::sound.getVolume());
}

void MP4Handler::onVLCVideoReady() {
  trace("video loaded!");
}

void MP4Handler::onVLCComplete() {
  trace("video finished");
  finish();
}

void MP4Handler::onVLCError() {
  finish();
}

void MP4Handler::finish() {
  // The local copy keeps the bitmap alive through the teardown.
  if (auto bitmap = vlcBitmap) {
    bitmap->stop();
    bitmap->dispose();
    FlxG::removeChild(bitmap);
  }
  // Moving the state out empties the static, so a second call, such as completion after an error,
  // does not switch again. A null callback means no switch at all.
  if (auto next = std::move(finishCallback))
    FlxG::switchState(LoadingState::getNextState(next, false));
}
