/*
 * Encrypts text with AES-128-CBC under a 16-byte key and carries the result as base64. The raw
 * form is a random 16-byte IV followed by the padded ciphertext; encrypt() joins the two and
 * decrypt() splits them again. fromKey() accepts only keys of the right length, which the cipher
 * step relies on when it reads them. Malformed input gives nullopt, while a failure in encrypt()
 * throws.
 */
#include "online/CallEncryption.h"

#include <mbedtls/base64.h>
#include <mbedtls/cipher.h>
#include <mbedtls/ctr_drbg.h>
#include <mbedtls/entropy.h>

#include <stdexcept>
#include <vector>

namespace online {
namespace {

constexpr std::size_t keySize = 16;
constexpr std::size_t blockSize = 16;

const unsigned char* bytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::string randomBytes(std::size_t count) {
  mbedtls_entropy_context entropy;
  mbedtls_ctr_drbg_context drbg;
  // Both contexts are initialised before anything can fail, so the frees below are valid on every
  // path and run before the throw.
  mbedtls_entropy_init(&entropy);
  mbedtls_ctr_drbg_init(&drbg);
  std::string out(count, '\0');
  int result = mbedtls_ctr_drbg_seed(&drbg, mbedtls_entropy_func, &entropy, nullptr, 0);
  if (result == 0)
    result = mbedtls_ctr_drbg_random(&drbg, reinterpret_cast<unsigned char*>(out.data()), count);
  mbedtls_ctr_drbg_free(&drbg);
  mbedtls_entropy_free(&entropy);
  if (result != 0) throw std::runtime_error("no random bytes for the call cipher");
  return out;
}

// AES-128-CBC with PKCS#7 padding, one direction; nullopt on failure.
std::optional<std::string> runCipher(const std::string& key, std::string_view iv,
                                     std::string_view input, mbedtls_operation_t operation) {
  mbedtls_cipher_context_t ctx;
  mbedtls_cipher_init(&ctx);
  // Padding adds 1 to 16 bytes when encrypting, so a 16-byte input grows to 32; written then gives
  // the true length.
  std::string out(input.size() + blockSize, '\0');
  std::size_t written = 0;
  int result =
      mbedtls_cipher_setup(&ctx, mbedtls_cipher_info_from_type(MBEDTLS_CIPHER_AES_128_CBC));
  if (result == 0) result = mbedtls_cipher_setkey(&ctx, bytesOf(key), keySize * 8, operation);
  if (result == 0) result = mbedtls_cipher_set_padding_mode(&ctx, MBEDTLS_PADDING_PKCS7);
  if (result == 0)
    result = mbedtls_cipher_crypt(&ctx, bytesOf(iv), iv.size(), bytesOf(input), input.size(),
                                  reinterpret_cast<unsigned char*>(out.data()), &written);
  mbedtls_cipher_free(&ctx);
  if (result != 0) return std::nullopt;
  out.resize(written);
  return out;
}

}  // namespace

std::optional<std::string> base64Decode(std::string_view text) {
  std::size_t needed = 0;
  int probe = mbedtls_base64_decode(nullptr, 0, &needed, bytesOf(text), text.size());
  // With no buffer the probe normally reports that it is too small, which is how the size is
  // learnt, so only an invalid character counts as an error here.
  if (probe == MBEDTLS_ERR_BASE64_INVALID_CHARACTER) return std::nullopt;
  std::string out(needed, '\0');
  if (mbedtls_base64_decode(reinterpret_cast<unsigned char*>(out.data()), out.size(), &needed,
                            bytesOf(text), text.size()) != 0)
    return std::nullopt;
  out.resize(needed);
  return out;
}

std::string base64Encode(std::string_view bytes) {
  std::size_t needed = 0;
  // This size includes a closing NUL, which the second call leaves out of needed: 48 bytes ask for
  // 65, then give 64.
  mbedtls_base64_encode(nullptr, 0, &needed, bytesOf(bytes), bytes.size());
  std::string out(needed, '\0');
  mbedtls_base64_encode(reinterpret_cast<unsigned char*>(out.data()), out.size(), &needed,
                        bytesOf(bytes), bytes.size());
  out.resize(needed);
  return out;
}

std::optional<CallEncryption> CallEncryption::fromKey(std::string_view base64Key) {
  auto key = base64Decode(base64Key);
  if (!key || key->size() != keySize) return std::nullopt;
  return CallEncryption(std::move(*key));
}

std::string CallEncryption::encrypt(std::string_view plaintext) const {
  std::string iv = randomBytes(blockSize);
  auto sealed = runCipher(key_, iv, plaintext, MBEDTLS_ENCRYPT);
  if (!sealed) throw std::runtime_error("the call cipher failed");
  return base64Encode(iv + *sealed);
}

std::optional<std::string> CallEncryption::decrypt(std::string_view text) const {
  auto raw = base64Decode(text);
  // The smallest valid size is the IV plus one block, 32 bytes, as even an empty text is padded to
  // a full block. 40 bytes fail because 40 % 16 is 8.
  if (!raw || raw->size() < 2 * blockSize || raw->size() % blockSize != 0) return std::nullopt;
  std::string_view all(*raw);
  return runCipher(key_, all.substr(0, blockSize), all.substr(blockSize), MBEDTLS_DECRYPT);
}

}  // namespace online
