// A small store of texts by key, kept in the data folder. Trouble with its file is logged, never thrown.
#pragma once

#include <map>
#include <string>

#include "platform/storage/Files.h"

namespace vuzevoz {

class Preferences {
 public:
  static constexpr std::string_view storeName = "Preferences";

  explicit Preferences(Files& dataFolder);

  [[nodiscard]] std::string Get(const std::string& key, const std::string& fallback) const;
  void Set(const std::string& key, const std::string& value) { values[key] = value; }
  // A file that can't be read is replaced only at the last chance, and for what was set since the last save.
  void Save(bool lastChance = false);

 private:
  void Load();

  Files& files;
  std::string path;
  std::map<std::string, std::string> values;
  std::map<std::string, std::string> onDisk;
  bool unread = false;
};

}  // namespace vuzevoz
