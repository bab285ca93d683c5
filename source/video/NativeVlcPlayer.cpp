/*
 * Drives LibVLC for the video bitmap and carries back what its threads report. setPath builds the
 * media and the player; useVideoCallbacks and attachEvents hook onto that player, so they come
 * after it and again for each new location. Pictures then reach frames through the free callbacks,
 * and player events reach the slots through vlcEventCallback, where the bitmap polls them.
 * Teardown goes from the player to the media to the instance.
 */
#include "video/NativeVlcPlayer.h"

#include <vlc/vlc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vlc {

namespace {
// One list serves attaching and detaching, so the two always match. A type added here also needs a
// slot and a case in vlcEventCallback, or it falls into the default branch unseen.
constexpr libvlc_event_e kAttached[] = {
    libvlc_MediaPlayerPlaying,        libvlc_MediaPlayerTimeChanged,
    libvlc_MediaPlayerPaused,         libvlc_MediaPlayerStopped,
    libvlc_MediaPlayerEndReached,     libvlc_MediaPlayerEncounteredError,
    libvlc_MediaPlayerSeekableChanged};

// The opaque pointer is the &frames that useVideoCallbacks registers, so the FrameContext must
// outlive the player.
FrameContext& context(void* opaque) {
  return *static_cast<FrameContext*>(opaque);
}

// LibVLC passes the address of the opaque pointer here, not the pointer itself, hence the extra
// dereference. The result is the number of picture buffers; 0 makes LibVLC give up on the video
// output.
unsigned formatCallback(void** opaque, char* chroma, unsigned* width, unsigned* height,
                        unsigned* pitches, unsigned* lines) {
  return context(*opaque).format(chroma, width, height, pitches, lines);
}
// Frees nothing, because the buffers stay with the FrameContext until releaseMedia releases them.
void formatCleanup(void*) {}
void* lockCallback(void* opaque, void** planes) {
  return context(opaque).lock(planes);
}
void unlockCallback(void* opaque, void*, void* const*) {
  context(opaque).unlock();
}
// Nothing to show from LibVLC's thread: the main thread fetches the newest picture itself with
// copyLatest.
void displayCallback(void*, void*) {}
}  // namespace

NativeVlcPlayer::NativeVlcPlayer(const std::vector<std::string>& arguments) {
  // Holds pointers into the strings of arguments, which live until libvlc_new has returned.
  std::vector<const char*> argv;
  for (const auto& a : arguments) argv.push_back(a.c_str());
  instance = libvlc_new(static_cast<int>(argv.size()), argv.empty() ? nullptr : argv.data());
}

NativeVlcPlayer::~NativeVlcPlayer() {
  release();
}

std::vector<std::string> NativeVlcPlayer::mediaOptions(std::int32_t repeats) {
  // VA-API where the machine has it, otherwise whatever LibVLC picks.
  return {":hwdec=vaapi", ":ffmpeg-hw", ":avcodec-hw=any", ":avcodec-hw=vaapi",
          "input-repeat=" + std::to_string(repeats)};
}

bool NativeVlcPlayer::setPath(const std::string& location) {
  std::printf("settin' path: %s\n", location.c_str());
  std::fflush(stdout);
  // The old player has to be gone before its handle is overwritten, or it would leak and its
  // threads would go on writing into frames and slots.
  releaseMedia();
  if (!instance) return false;
  media = libvlc_media_new_location(instance, location.c_str());
  if (!media) return false;
  player = libvlc_media_player_new_from_media(media);
  // The media stays in its field on this failure; the next releaseMedia frees it.
  if (!player) return false;
    // The track sizes are known from here on (read when playback starts).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  libvlc_media_parse(media);
#pragma GCC diagnostic pop
  // repeatCount is read here, so it must be set before setPath: -1 gives "input-repeat=-1".
  for (const auto& option : mediaOptions(repeatCount))
    libvlc_media_add_option(media, option.c_str());
  return true;
}

void NativeVlcPlayer::useVideoCallbacks() {
  frames.release();
  if (!player) return;
  libvlc_video_set_format_callbacks(player, formatCallback, formatCleanup);
  libvlc_video_set_callbacks(player, lockCallback, unlockCallback, displayCallback, &frames);
}

void NativeVlcPlayer::attachEvents() {
  if (!player) return;
  // The manager belongs to the player and is never released on its own, only forgotten.
  eventManager = libvlc_media_player_event_manager(player);
  if (!eventManager) return;
  for (auto type : kAttached) libvlc_event_attach(eventManager, type, vlcEventCallback, this);
  eventsAttached_ = true;
}

void NativeVlcPlayer::detachEvents() {
  if (eventManager && eventsAttached_)
    for (auto type : kAttached) libvlc_event_detach(eventManager, type, vlcEventCallback, this);
  eventsAttached_ = false;
}

void NativeVlcPlayer::play() {
  if (player) libvlc_media_player_play(player);
}

void NativeVlcPlayer::pause() {
  // This LibVLC call toggles: a second one continues playback, which VlcBitmap::resume relies on.
  if (player) libvlc_media_player_pause(player);
}

void NativeVlcPlayer::stop() {
  if (player) libvlc_media_player_stop(player);
}

void NativeVlcPlayer::setPosition(float position) {
  if (player) libvlc_media_player_set_position(player, position);
}

void NativeVlcPlayer::setFullscreen(bool fullscreen) {
  if (player) libvlc_set_fullscreen(player, fullscreen);
}

// For example 150 gives 100, 99.9 gives 99 and 0.7 gives 0. NaN is caught first because converting
// it to int is undefined.
int NativeVlcPlayer::volumeLevel(float volume) {
  if (std::isnan(volume)) return 0;
  // LibVLC refuses what lies below 0; the floor only keeps the conversion defined.
  return static_cast<int>(std::max(-1e9f, std::min(100.0f, volume)));
}

void NativeVlcPlayer::setVolume(float volume) {
  if (player) libvlc_audio_set_volume(player, volumeLevel(volume));
}

int NativeVlcPlayer::getVolume() const {
  return player ? libvlc_audio_get_volume(player) : 0;
}

int NativeVlcPlayer::getTime() const {
  return player ? static_cast<int>(libvlc_media_player_get_time(player)) : 0;
}

double NativeVlcPlayer::getFPS() const {
  if (!player || !media) return 0;
  // The frame rate of the first video track, as the media describes it.
  libvlc_media_track_t** tracks = nullptr;
  unsigned count = libvlc_media_tracks_get(media, &tracks);
  double fps = 0;
  for (unsigned i = 0; i < count; ++i) {
    const libvlc_media_track_t* t = tracks[i];
    if (t->i_type == libvlc_track_video && t->video && t->video->i_frame_rate_den != 0) {
      // The rate is a fraction: 30000 over 1001 gives about 29.97. A video track with a zero
      // denominator is passed over for the next one, and 0 remains if none fits.
      fps = static_cast<double>(t->video->i_frame_rate_num) / t->video->i_frame_rate_den;
      break;
    }
  }
  if (tracks) libvlc_media_tracks_release(tracks, count);
  return fps;
}

void NativeVlcPlayer::videoSize(int& width, int& height) const {
  unsigned w = 0, h = 0;
  if (!player || libvlc_video_get_size(player, 0, &w, &h) != 0) w = h = 0;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
}

double NativeVlcPlayer::mediaDuration() const {
  return media ? static_cast<double>(libvlc_media_get_duration(media)) : 0;
}

double NativeVlcPlayer::length() const {
  return player ? static_cast<double>(libvlc_media_player_get_length(player)) : 0;
}

void NativeVlcPlayer::releaseMedia() {
  if (player) {
    // Stopping joins LibVLC's threads: no callback runs after this.
    libvlc_media_player_stop(player);
    // Must come before the player's release, since the event manager goes with the player.
    detachEvents();
    libvlc_media_player_release(player);
    player = nullptr;
  }
  eventManager = nullptr;
  if (media) {
    libvlc_media_release(media);
    media = nullptr;
  }
  // Comes last: the video callbacks may use these buffers until the player has stopped.
  frames.release();
}

// Each handle is nulled once released, so the destructor can run this again after an explicit
// release.
void NativeVlcPlayer::release() {
  releaseMedia();
  if (instance) {
    libvlc_release(instance);
    instance = nullptr;
  }
}

// Runs on LibVLC's side, so it leaves marks in atomic slots rather than calling the bitmap. 1
// means "happened" and checkFlags sets it back to -1; equal events between two polls merge into
// one.
void NativeVlcPlayer::vlcEventCallback(const libvlc_event_t* event, void* data) {
  auto* self = static_cast<NativeVlcPlayer*>(data);
  switch (event->type) {
    case libvlc_MediaPlayerPlaying:
      self->slots[Playing] = 1;
      // This is 1 on LibVLC's scale of 100, not full volume.
      self->setVolume(1);
      break;
    case libvlc_MediaPlayerPaused:
      self->slots[Paused] = 1;
      break;
    case libvlc_MediaPlayerStopped:
      self->slots[Stopped] = 1;
      break;
    case libvlc_MediaPlayerEndReached:
      self->slots[EndReached] = 1;
      break;
    case libvlc_MediaPlayerTimeChanged:
      // Holds the time itself in ms, not a mark: 61500 is 61.5 seconds. Only the low 32 bits of
      // LibVLC's 64-bit time are kept.
      self->slots[TimeChanged] = static_cast<std::int32_t>(
          static_cast<std::uint32_t>(event->u.media_player_time_changed.new_time));
      break;
    case libvlc_MediaPlayerEncounteredError:
      self->slots[EncounteredError] = 1;
      break;
    case libvlc_MediaPlayerSeekableChanged:
      self->slots[SeekableChanged] = 1;
      break;
    default:
      break;
  }
}

}  // namespace vlc
