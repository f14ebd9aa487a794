/*
 * Wraps OpenSSL's digest, cipher and Base64 routines in functions on strings. A failing digest or
 * cipher throws through Check, while text that isn't Base64 gives an empty optional. Cipher and
 * Base64 buffers start out large enough for the longest result and are then cut to what was
 * produced.
 */
#include "platform/storage/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace vuzevoz {
namespace {

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
int Length(std::string_view text) { return static_cast<int>(text.size()); }

void Check(bool succeeded, const char* what) {
  if (succeeded) return;
  // OpenSSL queues its errors per thread, and one left there could be mistaken for the failure of
  // a later call.
  ERR_clear_error();
  throw std::runtime_error(what);
}

std::string TripleDes(std::string_view key, std::string_view input, bool encrypt) {
  constexpr std::size_t blockSize = 8;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // The key's size is checked here because OpenSSL gets only a pointer and would read 16 bytes
  // regardless.
  Check(cipher && key.size() == 2 * blockSize &&
            EVP_CipherInit_ex(cipher.get(), EVP_des_ede_ecb(), nullptr, Bytes(key), nullptr, encrypt) == 1,
        "Triple DES is not available");

  // Padding adds 1 to 8 bytes, so 16 bytes encrypt to 24. When deciphering, the last block is held
  // back until the final call has checked its padding.
  std::string output(input.size() + blockSize, '\0');
  int body = 0;
  int tail = 0;
  Check(EVP_CipherUpdate(cipher.get(), Bytes(output), &body, Bytes(input), Length(input)) == 1 &&
            EVP_CipherFinal_ex(cipher.get(), Bytes(output) + body, &tail) == 1,
        "the cipher text has a wrong length or padding");
  output.resize(static_cast<std::size_t>(body + tail));
  return output;
}

}  // namespace

std::string Md5(std::string_view bytes) {
  std::string digest(16, '\0');
  Check(EVP_Digest(bytes.data(), bytes.size(), Bytes(digest), nullptr, EVP_md5(), nullptr) == 1,
        "MD5 is not available");
  return digest;
}

std::string TripleDesEncrypt(std::string_view key, std::string_view bytes) {
  return TripleDes(key, bytes, true);
}
std::string TripleDesDecrypt(std::string_view key, std::string_view bytes) {
  return TripleDes(key, bytes, false);
}

std::string ToBase64(std::string_view bytes) {
  // Each started group of three bytes gives four characters, and OpenSSL adds a closing zero: 4
  // bytes need room for 9, of which 8 are kept.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Bytes(text), Bytes(bytes), Length(bytes))));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // OpenSSL takes '=' anywhere and counts the padding as data, so both are seen to here.
  constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Without padding the search finds nothing, and the minimum makes that the whole length.
  const std::size_t digits = std::min(packed.find_first_not_of(alphabet), packed.size());
  const std::string_view padding = std::string_view(packed).substr(digits);
  if (packed.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) return {};

  std::string bytes(packed.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Bytes(bytes), Bytes(packed), Length(packed)) < 0) return {};
  // "QQ==" decodes to 3 bytes, of which the last 2 stand for padding and are dropped.
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

}  // namespace vuzevoz
