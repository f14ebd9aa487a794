// Keeps the settings file, starts the localization and saves everything at quit. It also holds the cipher of
// the protected counters and of the full save.
#pragma once

#include "state/Settings.h"

namespace vuzevoz {

class SaveSystem final : public LongLived<SaveSystem> {
 public:
  static std::string Encrypt(const std::string& input);
  // Text that is not Base64 gives "0". Any other text that Encrypt did not make throws, or gives nonsense.
  static std::string Decrypt(const std::string& input);

  // A failed write is logged, and the caller goes on.
  void SettingsSave();
  void SettingsLoad();

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  Members Exposed() override;

 private:
  static const char* const hash;

  SettingsSaves settings;
  std::string path;
  bool fileIsUnread = false;
};

}  // namespace vuzevoz
