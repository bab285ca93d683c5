#pragma once
// Where an Ogg Vorbis stream comes from: a file on disk or bytes already in
// memory (an asset handed over by the asset layer), plus a name for messages.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexa::audio {

struct OggInput {
  std::string path;
  std::shared_ptr<const std::vector<std::uint8_t>> bytes;
  std::string name;

  static OggInput file(std::string path) { return {path, nullptr, path}; }
  static OggInput memory(std::shared_ptr<const std::vector<std::uint8_t>> data, std::string name) {
    return {{}, std::move(data), std::move(name)};
  }
};

// A sound that cannot be opened or decoded; the message names it and says why.
class SoundLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vexa::audio
