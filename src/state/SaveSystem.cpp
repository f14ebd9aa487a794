/*
 * Loads the settings file into the live Settings at start, and writes them back when the app is
 * paused or quits. Both ways go through the private copy `settings`, and ForEachField keeps the
 * keys the same for reading and writing. `fileIsUnread` remembers a file that exists but could not
 * be read, so that plain defaults do not replace it.
 */
#include "state/SaveSystem.h"

#include "localization/LanguageManager.h"
#include "platform/Engine.h"
#include "platform/storage/Json.h"
#include "services/PlayServicesGoogle.h"

namespace vuzevoz {
namespace {

constexpr std::string_view fileName = "Settings.json";

template <class Visit>
void ForEachField(SettingsSaves& record, Visit visit) {
  visit("music_off", record.music_off);
  visit("sfx_off", record.sfx_off);
  visit("music_vol", record.music_vol);
  visit("sfx_vol", record.sfx_vol);
  visit("language", record.language);
  visit("showtutorial", record.showtutorial);
}

SettingsSaves ParseSettings(const std::string& text) {
  const Json json = ParseJsonObject(text);
  SettingsSaves record;
  ForEachField(record, [&json](const std::string& key, auto& field) {
    // One field of the wrong kind rejects the whole file.
    if (!ReadField(json, key, field)) throw std::runtime_error(key + " has a value of the wrong kind");
  });
  for (float* volume : {&record.music_vol, &record.sfx_vol})
    *volume = std::clamp(*volume, mutedVolume, fullVolume);
  return record;
}

SettingsSaves Defaults() { return {.language = "en"}; }

}  // namespace

void SaveSystem::SettingsLoad() {
  path = Platform().files.Path(fileName);
  // Set before the load, because ParseSettings throws before it assigns, and the defaults then
  // stay in place.
  settings = Defaults();
  const auto found =
      Platform().files.Load(path, [this](const std::string& text) { settings = ParseSettings(text); });
  fileIsUnread = found == Files::Found::Unreadable;
  // The cast copies the stored fields alone and leaves the mixer reference of Settings out of it.
  static_cast<SettingsSaves&>(*Settings::Instance) = settings;
  LanguageManager::Instance->ChangeLanguage(settings.language, true);
  Log::Info("{}", found == Files::Found::Loaded ? "SettingsLoad" : "SettingsDefault");
}

void SaveSystem::SettingsSave() {
  path = Platform().files.Path(fileName);
  settings = *Settings::Instance;
  // The defaults are not worth a file that the next run may be able to read.
  if (fileIsUnread && settings == Defaults()) return;
  Json json;
  ForEachField(settings, [&json](const char* key, const auto& field) { json[key] = field; });
  try {
    Platform().files.Store(path, JsonText(json));
    // From here on the file holds this run's settings, so later saves may write defaults too.
    fileIsUnread = false;
    Log::Info("SettingsSave");
  } catch (const std::exception& error) {
    Log::Error("The settings were not saved: {}", error.what());
  }
}

void SaveSystem::Start() {
  // This comes first because it passes the stored language to the LanguageManager before its
  // set-up starts.
  SettingsLoad();
  LanguageManager::Instance->InitialSetupStart();
  LanguageManager::Instance->TryResolveDependencies();
}

void SaveSystem::OnApplicationPause(bool paused) {
  // The notice also comes when the app returns, and there is nothing to save then.
  if (!paused) return;
  SettingsSave();
  // No quit notice may follow, so this is the last chance for a game whose write has failed.
  if (GetWorld().ActiveScreen() == "Menu") PlayServicesGoogle::Instance->SaveToJson();
}

void SaveSystem::OnApplicationQuit() {
  Guarded([] { PlayServicesGoogle::Instance->SaveGame(); });
  SettingsSave();
}

Members SaveSystem::Exposed() {
  return {.typeName = "SaveSystem", .methods = {{"SettingsSave", [this] { SettingsSave(); }}}};
}

}  // namespace vuzevoz
