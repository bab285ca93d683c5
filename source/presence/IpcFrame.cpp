/*
 * Writes frames as a header plus payload and cuts a received byte stream back into such frames.
 * Bytes gather in the decoder's buffer until next can take a whole frame off the front.
 */
#include "presence/IpcFrame.h"

namespace presence {
namespace {

constexpr std::size_t headerSize = 8;

void putLe32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t getLe32(const char* in) {
  std::uint32_t value = 0;
  // Without the unsigned char step a byte such as 0xFF could be sign-extended and set the higher
  // bits too.
  for (int i = 0; i < 4; ++i) value |= std::uint32_t(static_cast<unsigned char>(in[i])) << (8 * i);
  return value;
}

}  // namespace

std::string encodeFrame(Opcode opcode, std::string_view payload) {
  std::string out;
  out.reserve(headerSize + payload.size());
  putLe32(out, static_cast<std::uint32_t>(opcode));
  putLe32(out, static_cast<std::uint32_t>(payload.size()));
  out.append(payload);
  return out;
}

std::optional<IpcFrame> FrameDecoder::next() {
  if (failed_ || buffer_.size() < headerSize) return std::nullopt;
  std::uint32_t opcode = getLe32(buffer_.data());
  std::uint32_t length = getLe32(buffer_.data() + 4);
  // Checked before waiting for the payload, so a bad length cannot make the buffer wait for bytes
  // that never come.
  if (opcode > static_cast<std::uint32_t>(Opcode::Pong) || length > maxPayload) {
    failed_ = true;
    buffer_.clear();
    return std::nullopt;
  }
  // The partial frame stays buffered for a later call. A length of 5 needs 13 bytes in all.
  if (buffer_.size() < headerSize + length) return std::nullopt;
  IpcFrame frame{static_cast<Opcode>(opcode), buffer_.substr(headerSize, length)};
  // Bytes of a following frame stay, so one feed may yield several frames; call next until it
  // returns none.
  buffer_.erase(0, headerSize + length);
  return frame;
}

void FrameDecoder::reset() {
  // Clears the failed state as well, which next never does, so a new connection can reuse the
  // decoder.
  buffer_.clear();
  failed_ = false;
}

}  // namespace presence
