#include "platform/storage/Preferences.h"

#include "platform/core/Log.h"
#include "platform/storage/Json.h"

namespace vuzevoz {

Preferences::Preferences(const Files& dataFolder) : files(dataFolder), path(files.Path("Preferences.json")) {
  if (!Files::Exists(path)) return;
  try {
    values = onDisk = ParseTextMap(Files::Read(path));
  } catch (const std::exception& error) {
    Files::KeepAside(path, error.what());
  }
}

std::string Preferences::Get(const std::string& key, const std::string& fallback) const {
  const auto found = values.find(key);
  return found != values.end() ? found->second : fallback;
}

void Preferences::Save() {
  if (values == onDisk) return;
  try {
    files.Write(path, JsonText(values));
    onDisk = values;
  } catch (const std::exception& error) {
    Log::Error("The preferences were not saved: {}", error.what());
  }
}

}  // namespace vuzevoz
