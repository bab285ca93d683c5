#pragma once
// The chat application's local IPC framing: a little-endian 32-bit opcode,
// a little-endian 32-bit payload length, then that many bytes of UTF-8 JSON.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace presence {

enum class Opcode : std::uint32_t { Handshake = 0, Frame = 1, Close = 2, Ping = 3, Pong = 4 };

struct IpcFrame {
  Opcode opcode = Opcode::Frame;
  std::string payload;
};

std::string encodeFrame(Opcode opcode, std::string_view payload);

// Collects bytes as they arrive and cuts them into frames. An unknown
// opcode or an oversized length poisons the stream: nothing after it can
// be trusted to be a frame boundary.
class FrameDecoder {
 public:
  static constexpr std::size_t maxPayload = 64 * 1024;

  void feed(const char* data, std::size_t size) { buffer_.append(data, size); }
  // The next complete frame, if one is buffered and the stream is sound.
  std::optional<IpcFrame> next();
  bool failed() const { return failed_; }
  void reset();

 private:
  std::string buffer_;
  bool failed_ = false;
};

}  // namespace presence
