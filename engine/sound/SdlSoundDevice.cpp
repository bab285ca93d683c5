/*
 * Plays the mixer through SDL: the constructor opens the default output and starts it, after which
 * SDL's audio thread keeps calling back into Mixer::render(). openSoundDevice() chooses this
 * device for a running application with a window, and falls back to the null device when headless
 * or when SDL cannot open any audio.
 */
#include <SDL2/SDL.h>

#include <stdexcept>

#include "app/Application.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "sound/SoundDevice.h"

namespace vexa::audio {

SdlSoundDevice::SdlSoundDevice(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    throw std::runtime_error(std::string("no audio driver: ") + SDL_GetError());
  SDL_AudioSpec want{};
  want.freq = mixer_->sampleRate();
  want.format = AUDIO_F32SYS;
  want.channels = kChannels;
  want.samples = static_cast<Uint16>(mixer_->bufferFrames());
  want.callback = &SdlSoundDevice::callback;
  // SDL keeps this raw pointer for the callback, so the object must stay at its address until the
  // device is closed.
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware wants, so the
  // mixer always renders its own format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    // The message is copied before the subsystem shuts down, which may change it. The destructor
    // does not run after a throwing constructor, so the shutdown has to happen here.
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error("no audio output: " + why);
  }
  name_ = std::string("SDL ") + SDL_GetCurrentAudioDriver();
  // SDL opens devices paused; callbacks begin only now, with every member set.
  SDL_PauseAudioDevice(device_, 0);
}

SdlSoundDevice::~SdlSoundDevice() {
  // Closing waits for the audio thread, so no callback outlives the mixer.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundDevice::callback(void* self, unsigned char* stream, int bytes) {
  auto* device = static_cast<SdlSoundDevice*>(self);
  // SDL counts bytes, the mixer frames: with two channels, 4096 bytes are 512 frames.
  int frames = bytes / static_cast<int>(sizeof(float) * kChannels);
  device->mixer_->render(reinterpret_cast<float*>(stream), frames, vexa::clock().nowSeconds());
}

std::unique_ptr<SoundDevice> openSoundDevice(const std::shared_ptr<Mixer>& mixer) {
  Application* app = Application::current;
  if (!app || app->headless()) return std::make_unique<NullSoundDevice>(mixer);
  try {
    return std::make_unique<SdlSoundDevice>(mixer);
  } catch (const std::exception& e) {
    // A missing sound output is not fatal; the mixer is still driven, only unheard.
    trace("Sound is silent: ", e.what());
    return std::make_unique<NullSoundDevice>(mixer);
  }
}

}  // namespace vexa::audio
