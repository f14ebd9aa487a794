#include "BuildSettings.h"
#include "platform/core/Text.h"
#include "platform/storage/Crypto.h"
#include "state/SaveSystem.h"

namespace vuzevoz {

const char* const SaveSystem::hash = BuildSettings::passphrase;

std::string SaveSystem::Encrypt(const std::string& input) {
  return ToBase64(TripleDesEncrypt(Md5(hash), input));
}

std::string SaveSystem::Decrypt(const std::string& input) {
  const auto bytes = FromBase64(input);
  // Callers parse a number, so that is what they get.
  if (!bytes) return "0";
  return ValidUtf8(TripleDesDecrypt(Md5(hash), *bytes));
}

}  // namespace vuzevoz
