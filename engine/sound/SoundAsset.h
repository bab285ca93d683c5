#pragma once
// A sound as the cache keeps it. Effects are decoded whole once and shared;
// music keeps only where its data lies and its format, and every track that
// plays it streams it through a decoder of its own, so caching many songs
// costs little.
#include <cstdint>
#include <memory>
#include <string>

#include "sound/OggInput.h"
#include "sound/SoundBuffer.h"

namespace vexa::audio {

enum class SoundKind { Any, Sound, Music };

// Where the data of a sound lies: a sound or music asset of the loaded
// libraries (with the kind its manifest gives), else a plain file path,
// as given or inside the game folder (of no declared kind).
struct SoundLocation {
  OggInput input;
  SoundKind kind = SoundKind::Any;
};
// Throws SoundLoadError when neither an asset nor a file goes by that name.
SoundLocation locateSound(const std::string& idOrPath);

class SoundAsset {
 public:
  // Sounds of no declared kind that last longer than this are streamed.
  static constexpr double kLongestDecodedSeconds = 30;

  // Reads (or probes) the data; throws SoundLoadError.
  static std::shared_ptr<const SoundAsset> load(const std::string& id);
  static std::shared_ptr<const SoundAsset> fromBuffer(std::string id,
                                                      std::shared_ptr<SoundBuffer> buffer);

  const std::string& id() const { return id_; }
  bool streamed() const { return buffer_ == nullptr; }
  int sampleRate() const { return rate_; }
  std::int64_t frames() const { return frames_; }
  double lengthMs() const;
  // The decoded buffer, or a new stream of the music; throws SoundLoadError.
  std::shared_ptr<SoundSource> openSource() const;

 private:
  std::string id_;
  std::shared_ptr<SoundBuffer> buffer_;
  OggInput input_;
  int rate_ = 0;
  std::int64_t frames_ = 0;
};

}  // namespace vexa::audio
