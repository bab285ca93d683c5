#include "sound/SoundAsset.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "sound/OggDecoder.h"
#include "sound/SoundStream.h"

namespace vexa::audio {
namespace {

bool isFile(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

// The folder of the running executable, beside which the asset tree lies.
std::filesystem::path executableFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

SoundLocation locateSound(const std::string& idOrPath) {
  SoundLocation where;
  if (idOrPath.find('\0') == std::string::npos && isFile(idOrPath)) {
    where.input = OggInput::file(idOrPath);
    where.input.name = idOrPath;
    return where;
  }
  // An asset id: "library:assets/library/..." or "assets/...".
  std::string path = idOrPath;
  if (auto colon = path.find(':'); colon != std::string::npos) path = path.substr(colon + 1);
  std::filesystem::path relative(path);
  bool insideTree = !path.empty() && relative.is_relative() &&
                    path.find('\0') == std::string::npos &&
                    std::find(relative.begin(), relative.end(), "..") == relative.end();
  if (insideTree) {
    for (const auto& root : {executableFolder(), std::filesystem::path(".")}) {
      if (root.empty() || !isFile(root / relative)) continue;
      where.input = OggInput::file((root / relative).string());
      where.input.name = idOrPath;
      bool music = path.find("/music/") != std::string::npos || path.rfind("assets/songs/", 0) == 0;
      where.kind = music ? SoundKind::Music : SoundKind::Sound;
      return where;
    }
  }
  throw SoundLoadError("Could not find sound \"" + idOrPath + "\"");
}

std::shared_ptr<const SoundAsset> SoundAsset::load(const std::string& id) {
  SoundLocation where = locateSound(id);
  auto asset = std::make_shared<SoundAsset>();
  asset->id_ = id;
  asset->input_ = where.input;
  bool stream = where.kind == SoundKind::Music;
  if (where.kind == SoundKind::Any || stream) {
    OggDecoder probe(where.input);
    asset->rate_ = probe.sampleRate();
    asset->frames_ = probe.frames();
    if (where.kind == SoundKind::Any)
      stream = static_cast<double>(asset->frames_) / asset->rate_ > kLongestDecodedSeconds;
  }
  if (!stream) {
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
  asset->rate_ = buffer->sampleRate();
  asset->frames_ = buffer->frames();
  asset->buffer_ = std::move(buffer);
  return asset;
}

double SoundAsset::lengthMs() const {
  return rate_ > 0 ? static_cast<double>(frames_) * 1000.0 / rate_ : 0;
}

std::shared_ptr<SoundSource> SoundAsset::openSource() const {
  if (buffer_) return buffer_;
  return std::make_shared<SoundStream>(input_);
}

}  // namespace vexa::audio
