// The digest, the cipher and the encoding that stored values use. Texts here are plain bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vuzevoz {

std::string Md5(std::string_view bytes);

// Two-key Triple DES in ECB mode with PKCS#7 padding; `key` is 16 bytes. Deciphering throws unless it gets
// whole blocks that end in valid padding.
std::string TripleDesEncrypt(std::string_view key, std::string_view bytes);
std::string TripleDesDecrypt(std::string_view key, std::string_view bytes);

std::string ToBase64(std::string_view bytes);
// Blanks, tabs and line breaks are skipped. Nothing if the rest is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace vuzevoz
