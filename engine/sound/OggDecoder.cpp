/*
 * Opens an Ogg Vorbis stream from a file or from memory through libvorbisfile and hands out its
 * audio as interleaved stereo floats. The constructor picks a set of callbacks for the input,
 * opens the stream and checks that it can seek and has a usable format; read() and seek() then
 * share the one position inside the library's file object. State owns everything the library
 * points to, and errors leave as SoundLoadError with the input's name and a reason.
 */
#include "sound/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace vexa::audio {
namespace {

// libvorbisfile reads through these; the memory form walks a byte vector.
struct MemoryCursor {
  // Shared ownership keeps the bytes alive for as long as the decoder reads from them.
  std::shared_ptr<const std::vector<std::uint8_t>> bytes;
  size_t offset = 0;
};

// Follows fread: it returns whole items, fewer near the end and 0 once the data is used up.
size_t memoryRead(void* dst, size_t size, size_t count, void* source) {
  auto* c = static_cast<MemoryCursor*>(source);
  size_t wanted = size * count;
  size_t left = c->bytes->size() - c->offset;
  size_t n = std::min(wanted, left);
  if (n) std::memcpy(dst, c->bytes->data() + c->offset, n);
  c->offset += n;
  return size ? n / size : 0;
}

int memorySeek(void* source, ogg_int64_t offset, int whence) {
  auto* c = static_cast<MemoryCursor*>(source);
  ogg_int64_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(c->offset)
                                          : static_cast<ogg_int64_t>(c->bytes->size());
  ogg_int64_t target = base + offset;
  // The position just past the last byte is allowed, since the library seeks to the end to learn
  // the stream's size. A refused seek leaves the offset as it was.
  if (target < 0 || target > static_cast<ogg_int64_t>(c->bytes->size())) return -1;
  c->offset = static_cast<size_t>(target);
  return 0;
}

long memoryTell(void* source) {
  return static_cast<long>(static_cast<MemoryCursor*>(source)->offset);
}

size_t fileRead(void* dst, size_t size, size_t count, void* source) {
  return std::fread(dst, size, count, static_cast<FILE*>(source));
}
int fileSeek(void* source, ogg_int64_t offset, int whence) {
  return fseeko(static_cast<FILE*>(source), static_cast<off_t>(offset), whence);
}
long fileTell(void* source) {
  return static_cast<long>(ftello(static_cast<FILE*>(source)));
}

const char* describe(int code) {
  switch (code) {
    case OV_EREAD:
      return "the data could not be read";
    case OV_ENOTVORBIS:
      return "not an Ogg Vorbis stream";
    case OV_EVERSION:
      return "unsupported Vorbis version";
    case OV_EBADHEADER:
      return "damaged Vorbis header";
    case OV_EBADLINK:
      return "damaged stream link";
    case OV_ENOSEEK:
      return "the stream cannot seek";
    case OV_EFAULT:
      return "internal decoder fault";
    default:
      return "undecodable data";
  }
}

}  // namespace

struct OggDecoder::State {
  OggVorbis_File file{};
  // Set only after a successful open, so the destructor never clears a file object that was not
  // opened.
  bool open = false;
  FILE* handle = nullptr;
  MemoryCursor cursor;
  ~State() {
    // The library's object goes first, while the handle behind it is still open.
    if (open) ov_clear(&file);  // our callbacks have no close: the handle is ours
    if (handle) std::fclose(handle);
  }
};

// If any check throws, state_ is already a complete member, so its destructor still releases the
// stream and the file handle.
OggDecoder::OggDecoder(const OggInput& input)
    : state_(std::make_unique<State>()), name_(input.name) {
  auto fail = [&](const std::string& why) -> SoundLoadError {
    return SoundLoadError("Could not load sound \"" + name_ + "\": " + why);
  };
  void* source = nullptr;
  ov_callbacks callbacks{};
  if (input.bytes) {
    state_->cursor.bytes = input.bytes;
    // The cursor lives in the heap-allocated State, so this address stays valid for the decoder's
    // whole life.
    source = &state_->cursor;
    callbacks = {memoryRead, memorySeek, nullptr, memoryTell};
  } else {
    state_->handle = std::fopen(input.path.c_str(), "rb");
    if (!state_->handle) throw fail("file not found or unreadable");
    source = state_->handle;
    callbacks = {fileRead, fileSeek, nullptr, fileTell};
  }
  int rc = ov_open_callbacks(source, &state_->file, nullptr, 0, callbacks);
  if (rc < 0) throw fail(describe(rc));
  state_->open = true;
  // The total length and exact seeking both depend on a seekable stream.
  if (!ov_seekable(&state_->file)) throw fail(describe(OV_ENOSEEK));
  vorbis_info* info = ov_info(&state_->file, -1);
  // The bounds also guarantee that rate_ fits an int and is never zero for those who divide by it.
  if (!info || info->channels < 1 || info->rate < 1000 || info->rate > 384000)
    throw fail("unsupported channel count or sample rate");
  rate_ = static_cast<int>(info->rate);
  channels_ = info->channels;
  // The -1 asks for the length of all chained links together.
  ogg_int64_t total = ov_pcm_total(&state_->file, -1);
  if (total < 0) throw fail(describe(static_cast<int>(total)));
  frames_ = total;
}

// Defined here because unique_ptr needs the complete State to destroy it.
OggDecoder::~OggDecoder() = default;

// The library returns at most one decoded packet's worth per call, often less than asked for, so
// this repeats until the request is filled or the stream ends. A short count therefore means the
// end.
int OggDecoder::read(float* stereo, int maxFrames) {
  int written = 0;
  int holes = 0;
  while (written < maxFrames) {
    float** pcm = nullptr;
    int link = 0;
    long n = ov_read_float(&state_->file, &pcm, maxFrames - written, &link);
    if (n == 0) break;
    if (n == OV_HOLE) {
      // A gap in the data: skip it, but never loop forever on garbage.
      if (++holes > 64)
        throw SoundLoadError("Could not decode sound \"" + name_ + "\": " + describe(OV_EBADLINK));
      continue;
    }
    if (n < 0)
      throw SoundLoadError("Could not decode sound \"" + name_ +
                           "\": " + describe(static_cast<int>(n)));
    // Chained links may differ in channel count, so it is looked up for the link these frames came
    // from.
    vorbis_info* info = ov_info(&state_->file, link);
    int ch = info ? info->channels : channels_;
    const float* left = pcm[0];
    const float* right = ch > 1 ? pcm[1] : pcm[0];
    float* out = stereo + static_cast<size_t>(written) * 2;
    for (long i = 0; i < n; ++i) {
      out[2 * i] = left[i];
      out[2 * i + 1] = right[i];
    }
    written += static_cast<int>(n);
  }
  return written;
}

void OggDecoder::seek(std::int64_t frame) {
  // Seeking to frames_ itself is allowed and leaves the decoder at the end of the stream.
  frame = std::clamp<std::int64_t>(frame, 0, frames_);
  int rc = ov_pcm_seek(&state_->file, frame);
  if (rc < 0) throw SoundLoadError("Could not seek in sound \"" + name_ + "\": " + describe(rc));
}

std::int64_t OggDecoder::tell() const {
  return ov_pcm_tell(&state_->file);
}

}  // namespace vexa::audio
