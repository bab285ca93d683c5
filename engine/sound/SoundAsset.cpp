/*
 * Finds a sound by asset ID or path and decides whether it is decoded whole or streamed. load()
 * asks locateSound() for the input and its kind, probes the stream where needed, and either fills
 * buffer_ or keeps only the input; openSource() later tells the two cases apart by whether buffer_
 * is set.
 */
#include "sound/SoundAsset.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "assets/Assets.h"
#include "sound/OggDecoder.h"
#include "sound/SoundStream.h"

namespace vexa::audio {
namespace {

// With the error code form, an unreadable or malformed path counts as no file instead of throwing.
bool isFile(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

SoundLocation locateSound(const std::string& idOrPath) {
  SoundLocation where;
  // A listed sound or music asset: its kind decides decoding or streaming.
  if (Assets::exists(idOrPath, AssetType::SOUND)) {
    // A listed asset that resolves to no file is not an error yet; the search goes on with plain
    // files.
    if (auto file = Assets::resolvePath(idOrPath)) {
      const AssetInfo* info = Assets::info(idOrPath);
      where.input = OggInput::file(file->string());
      where.input.name = idOrPath;
      where.kind = info && info->type == AssetType::MUSIC ? SoundKind::Music : SoundKind::Sound;
      return where;
    }
  }
  // A plain file, as given or inside the game folder.
  std::optional<std::filesystem::path> file;
  // A path with an embedded zero byte would be cut short by the system and could match another
  // file.
  if (idOrPath.find('\0') == std::string::npos && isFile(idOrPath))
    file = idOrPath;
  else if (auto inTree = Assets::filePath(idOrPath); inTree && isFile(*inTree))
    file = inTree;
  if (!file)
    throw SoundLoadError("Could not find a sound asset with an ID of \"" + idOrPath + "\"");
  where.input = OggInput::file(file->string());
  where.input.name = idOrPath;
  return where;
}

std::shared_ptr<const SoundAsset> SoundAsset::load(const std::string& id) {
  SoundLocation where = locateSound(id);
  auto asset = std::make_shared<SoundAsset>();
  asset->id_ = id;
  asset->input_ = where.input;
  bool stream = where.kind == SoundKind::Music;
  // Listed music is streamed whatever its length, and a listed sound is always decoded, so neither
  // needs its length for the choice. Only a plain file is judged by its duration. The probe closes
  // its stream again at the end of this block.
  if (where.kind == SoundKind::Any || stream) {
    OggDecoder probe(where.input);
    asset->rate_ = probe.sampleRate();
    asset->frames_ = probe.frames();
    if (where.kind == SoundKind::Any)
      stream = static_cast<double>(asset->frames_) / asset->rate_ > kLongestDecodedSeconds;
  }
  if (!stream) {
    // The rate and length now come from the decoded buffer, replacing the values a probe may have
    // set.
    asset->buffer_ = SoundBuffer::decode(where.input);
    asset->rate_ = asset->buffer_->sampleRate();
    asset->frames_ = asset->buffer_->frames();
  }
  return asset;
}

std::shared_ptr<const SoundAsset> SoundAsset::fromBuffer(std::string id,
                                                         std::shared_ptr<SoundBuffer> buffer) {
  auto asset = std::make_shared<SoundAsset>();
  asset->id_ = std::move(id);
  // Rate and length are read before the buffer is moved away.
  asset->rate_ = buffer->sampleRate();
  asset->frames_ = buffer->frames();
  asset->buffer_ = std::move(buffer);
  return asset;
}

// 88200 frames at 44100 Hz give 2000 ms; an asset without a rate reports 0.
double SoundAsset::lengthMs() const {
  return rate_ > 0 ? static_cast<double>(frames_) * 1000.0 / rate_ : 0;
}

std::shared_ptr<SoundSource> SoundAsset::openSource() const {
  // One decoded buffer serves all voices at once, since each Voice keeps its own position. A
  // streamed asset gets a new SoundStream per call.
  if (buffer_) return buffer_;
  return std::make_shared<SoundStream>(input_);
}

}  // namespace vexa::audio
