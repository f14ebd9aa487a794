/*
 * Loads the table of texts for a language, rewrites the labels from it and remembers the choice.
 * The dropdown and the first-run panel both end in ChangeLanguage, which saves first and then
 * shows. Dropdown options, languageToggles and myLangs must keep the same order, since one index
 * serves all three. Until TryResolveDependencies finds the settings, saving and loading use the
 * preferences.
 */
#include "localization/LanguageManager.h"

#include "platform/Engine.h"
#include "platform/core/Text.h"
#include "platform/storage/Json.h"

namespace vuzevoz {

std::string LanguageManager::GetLocalText(const std::string& key) const {
  const auto found = localizedText.find(key);
  return found != localizedText.end() ? found->second : key;
}

// If loading fails, English is tried once and also becomes the saved choice. Passing false on that
// second call keeps a failure from repeating without end.
void LanguageManager::ChangeLanguage(std::string languageIndex, bool fallback) {
  SaveLanguage(languageIndex);
  try {
    ShowLanguage(languageIndex);
  } catch (const std::exception& error) {
    Log::Error("Language load failed: {}", error.what());
    if (fallback && languageIndex != "en") ChangeLanguage("en", false);
  }
}

void LanguageManager::ShowLanguage(const std::string& key) {
  Log::Info("Changing language to: {}", key);
  const std::string path = "Languages/" + key;
  // The key may come from the settings file, and must not steer the path.
  const auto table = IsPlainName(key) ? Platform().resources.Find(path + ".json") : std::nullopt;
  // Thrown before the old table is cleared, so a missing file leaves the current texts in place.
  if (!table) throw std::runtime_error("File not found: " + path);
  localizedText.clear();
  localizedText = ParseTextMap(*table);

  for (const LanguageList& entry : languageList) {
    if (!localizedText.contains(entry.key)) throw std::runtime_error("The table lacks the key " + entry.key);
    entry.tmp_text->text = localizedText.at(entry.key);
  }
  // SetText fills its label only at Start, so it takes a fresh screen to bring the new texts in.
  if (languageList.empty()) GetWorld().LoadScreen(GetWorld().ActiveScreen());
}

void LanguageManager::SaveLanguage(const std::string& language) {
  Log::Info("[LanguageManager] SaveLanguage called with: {}", language);
  if (!settingsInstance) {
    Log::Warning("[LanguageManager] settingsInstance or settingsType is null. Falling back to {}.",
                 Preferences::storeName);
    Platform().preferences.Set("language", language);
    Platform().preferences.Save();
    return Log::Info("[LanguageManager] Language saved via {}.", Preferences::storeName);
  }

  Log::Info("[LanguageManager] settingsInstance and settingsType found.");
  // The property points at the settings' own value, so assigning changes it at once; storing it is
  // left to the SettingsSave call further down.
  if (settingsType.properties.contains("language")) {
    Log::Info("[LanguageManager] Property 'language' found and is writable. Setting value...");
    *settingsType.properties.at("language") = language;
  } else {
    Log::Warning("[LanguageManager] Property 'language' not found or not writable.");
  }

  if (!saveSystemInstance)
    return Log::Warning("[LanguageManager] saveSystemInstance or saveSystemType is null.");
  Log::Info("[LanguageManager] saveSystemInstance and saveSystemType found.");
  if (!saveSystemType.methods.contains("SettingsSave")) {
    return Log::Warning("[LanguageManager] Method 'SettingsSave' not found.");
  }
  Log::Info("[LanguageManager] Method 'SettingsSave' found. Invoking...");
  saveSystemType.methods.at("SettingsSave")();
}

// Looks first where SaveLanguage writes first: in the settings, then in the preferences, with
// English as the default.
std::string LanguageManager::LoadLanguage() const {
  if (settingsInstance && settingsType.properties.contains("language"))
    return *settingsType.properties.at("language");
  return Platform().preferences.Get("language", "en");
}

void LanguageManager::TryResolveDependencies() {
  // The member tables belong to the instances found here, so new instances need another call.
  settingsInstance = GetWorld().FindByTypeName("Settings");
  saveSystemInstance = GetWorld().FindByTypeName("SaveSystem");
  if (settingsInstance) settingsType = settingsInstance->Exposed();
  if (saveSystemInstance) saveSystemType = saveSystemInstance->Exposed();
}

std::size_t LanguageManager::CurrentIndex() const {
  const auto found = std::ranges::find(myLangs, LoadLanguage(), &Language::key);
  return found != myLangs.end() ? static_cast<std::size_t>(found - myLangs.begin()) : 0;
}

void LanguageManager::InitializeDropdown(Dropdown& l_drop) {
  language_drop = &l_drop;
  l_drop.options.clear();
  for (const Language& language : myLangs) l_drop.options.push_back(language.name);
  // The notice is skipped, so that merely showing the current language does not load it again.
  l_drop.Set(static_cast<int>(CurrentIndex()), Notice::Skip);
  l_drop.onValueChanged = [this] { OnLanguageDropdownChanged(); };
}

void LanguageManager::OnLanguageDropdownChanged() {
  ChangeLanguage(myLangs.at(static_cast<std::size_t>(language_drop->Value())).key, true);
}

void LanguageManager::InitialSetupStart() {
  if (Platform().preferences.Get("languageFirst", "no") != "no") return;
  ShowInitialSetup(true);
  // The current language's toggle is on already, so without OK that language could never be chosen.
  okButton->SetActive(true);
  for (std::size_t i = 0; i < languageToggles.size(); ++i) {
    languageToggles[i]->onValueChanged = [this, i](bool isOn) { OnInitialLanguageToggleChanged(i, isOn); };
  }
  Log::Info("LoadLanguage +{}", LoadLanguage());
  // With a notice this would count as the player's choice and close the panel at once.
  languageToggles.at(CurrentIndex())->Set(true, Notice::Skip);
}

void LanguageManager::OnInitialLanguageToggleChanged(std::size_t index, bool isOn) {
  // A toggle also reports being switched off, which picks nothing.
  if (!isOn) return;
  if (language_drop) language_drop->Set(static_cast<int>(index), Notice::Skip);
  ChangeLanguage(myLangs.at(index).key, true);
  // From now on InitialSetupStart returns without showing the panel.
  Platform().preferences.Set("languageFirst", "yes");
  ShowInitialSetup(false);
}

void LanguageManager::ShowInitialSetup(bool show) {
  initialSetupHolder->SetActive(show);
  Object().Get<Image>()->enabled = show;
}

}  // namespace vuzevoz
