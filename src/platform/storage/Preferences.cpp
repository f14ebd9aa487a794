#include "platform/storage/Preferences.h"

#include "platform/core/Log.h"
#include "platform/storage/Json.h"

namespace vuzevoz {

Preferences::Preferences(Files& dataFolder) : files(dataFolder), path(files.Path("Preferences.json")) {
  Load();
}

void Preferences::Load() {
  const auto take = [this](const std::string& text) { onDisk = ParseTextMap(text); };
  unread = files.Load(path, take) == Files::Found::Unreadable;
  // What has been set meanwhile is newer, and stays.
  values.insert(onDisk.begin(), onDisk.end());
}

std::string Preferences::Get(const std::string& key, const std::string& fallback) const {
  const auto found = values.find(key);
  return found != values.end() ? found->second : fallback;
}

void Preferences::Save(bool lastChance) {
  if (unread) Load();
  // Counted as saved, so that it alone never costs the file.
  if (unread && !lastChance) onDisk = values;
  if (values == onDisk) return;
  try {
    files.Store(path, JsonText(values));
    onDisk = values;
    unread = false;
  } catch (const std::exception& error) {
    Log::Error("The preferences were not saved: {}", error.what());
  }
}

}  // namespace vuzevoz
