#pragma once
// The native side of the video bitmap: one LibVLC instance with its media,
// media player and event manager, the picture hand-over and one slot per
// reported player event. LibVLC's threads call into it (the event callback
// and the video callbacks); it never calls engine or game code, and every
// call checks the LibVLC handles it needs.
#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "video/FrameContext.h"

struct libvlc_instance_t;
struct libvlc_media_t;
struct libvlc_media_player_t;
struct libvlc_event_manager_t;
struct libvlc_event_t;

namespace vlc {

class NativeVlcPlayer {
 public:
  // The reported player events, in the order the main thread polls them.
  enum Event {
    Playing,
    Paused,
    Stopped,
    EndReached,
    TimeChanged,
    EncounteredError,
    SeekableChanged
  };
  static constexpr int kEventCount = 7;

  // LibVLC instance arguments (none: LibVLC's defaults).
  explicit NativeVlcPlayer(const std::vector<std::string>& arguments = {});
  ~NativeVlcPlayer();
  NativeVlcPlayer(const NativeVlcPlayer&) = delete;
  NativeVlcPlayer& operator=(const NativeVlcPlayer&) = delete;

  // Written by LibVLC's reporting thread, read and reset by the main thread.
  std::array<std::atomic<std::int32_t>, kEventCount> slots{};
  FrameContext frames;

  libvlc_instance_t* instance = nullptr;
  libvlc_media_t* media = nullptr;
  libvlc_media_player_t* player = nullptr;
  libvlc_event_manager_t* eventManager = nullptr;
  std::int32_t repeatCount = 0;

  // Makes the media and the player of a location ("file:///...", a web
  // address, ...), parses it and adds the decoding options; false when
  // LibVLC gave no media or no player.
  bool setPath(const std::string& location);
  // The decoding options of a media, in the order they are added.
  static std::vector<std::string> mediaOptions(std::int32_t repeatCount);

  // Pictures go to `frames` instead of a window of LibVLC's own.
  void useVideoCallbacks();
  // Fetches the event manager and attaches the event callback.
  void attachEvents();
  void detachEvents();

  void play();
  void pause();
  void stop();
  void setPosition(float position);
  void setFullscreen(bool fullscreen);
  // Game-side volume on LibVLC's 0 to 100 scale.
  void setVolume(float volume);
  // What setVolume hands LibVLC: at most 100, truncated toward zero.
  static int volumeLevel(float volume);
  int getVolume() const;
  int getTime() const;
  double getFPS() const;
  // The size of the first video track (0 x 0 when unknown).
  void videoSize(int& width, int& height) const;
  double mediaDuration() const;
  double length() const;

  // Stops playback and releases the player, the media and the instance and
  // the picture buffers; nothing is called afterwards.
  void release();

  static void vlcEventCallback(const libvlc_event_t* event, void* data);

 private:
  void releaseMedia();
  bool eventsAttached_ = false;
};

}  // namespace vlc
