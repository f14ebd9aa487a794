// Every text that the player reads comes from here, and both ways of picking a language lead here.
// It stores the choice in the settings, which it knows only by name, or failing that in the preferences.
#pragma once

#include "platform/core/LongLived.h"
#include "platform/ui/Controls.h"

namespace vuzevoz {

struct Language {
  std::string key;
  std::string name;
};

// A label that is rewritten when the language changes.
struct LanguageList {
  Handle<Label> tmp_text;
  std::string key;
};

// The Image on this component's object blocks the menu while the first-run choice shows.
class LanguageManager final : public LongLived<LanguageManager> {
 public:
  std::vector<Language> myLangs;
  // While this is empty, a change of language reloads the screen instead.
  std::vector<LanguageList> languageList;
  std::vector<Handle<Toggle>> languageToggles;
  Handle<GameObject> initialSetupHolder;
  Handle<Button> okButton;

  // The key itself, if the table lacks it.
  [[nodiscard]] std::string GetLocalText(const std::string& key) const;

  void ChangeLanguage(std::string languageIndex, bool fallback);
  void SaveLanguage(const std::string& language);
  [[nodiscard]] std::string LoadLanguage() const;
  void TryResolveDependencies();

  void InitializeDropdown(Dropdown& l_drop);
  void InitialSetupStart();
  // The first-run panel's OK, which keeps the language that is already on.
  void ConfirmLanguage() { OnInitialLanguageToggleChanged(CurrentIndex(), true); }

 private:
  void ShowLanguage(const std::string& key);
  void OnLanguageDropdownChanged();
  void OnInitialLanguageToggleChanged(std::size_t index, bool isOn);
  void ShowInitialSetup(bool show);
  // The first language, if the current one is not in the list.
  [[nodiscard]] std::size_t CurrentIndex() const;

  Handle<Dropdown> language_drop;
  std::map<std::string, std::string> localizedText;
  Handle<Component> settingsInstance;
  Handle<Component> saveSystemInstance;
  // Each is of use only while its instance lives.
  Members settingsType;
  Members saveSystemType;
};

inline std::string LocalText(const std::string& key) { return LanguageManager::Instance->GetLocalText(key); }

// Gives the label on its object a text, once.
class SetText final : public Component {
 public:
  explicit SetText(std::string key) : text_id(std::move(key)) {}
  std::string text_id;
  void Start() override { Object().Get<Label>()->text = LocalText(text_id); }
};

}  // namespace vuzevoz
