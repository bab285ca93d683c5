#pragma once
// The cipher secure calls travel under: AES-128 in CBC mode with a fresh
// random IV per message, sent as base64 of IV followed by ciphertext. The
// key is the application's base64-encoded 16-byte key.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace online {

class CallEncryption {
 public:
  // Nullopt when the key is not base64 of exactly 16 bytes.
  static std::optional<CallEncryption> fromKey(std::string_view base64Key);

  std::string encrypt(std::string_view plaintext) const;
  // Nullopt when the text is not something encrypt() made with this key.
  std::optional<std::string> decrypt(std::string_view text) const;

 private:
  explicit CallEncryption(std::string key) : key_(std::move(key)) {}
  std::string key_;
};

std::optional<std::string> base64Decode(std::string_view text);
std::string base64Encode(std::string_view bytes);

}  // namespace online
