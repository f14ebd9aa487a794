// Whole files in one folder. Every operation that fails throws, and a write never leaves half a file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vuzevoz {

class Files {
 public:
  explicit Files(std::filesystem::path where) : folder(std::move(where)) {}

  // Makes every write fail, as a full disk would.
  bool failWrites = false;

  // Creates the folder if need be, and throws if files can't be made in it.
  void Prepare() const;
  [[nodiscard]] std::string Path(std::string_view name) const { return folder / name; }

  [[nodiscard]] static bool Exists(const std::string& path);
  [[nodiscard]] static std::string Read(const std::string& path);
  // Replaces the file atomically: a failed or interrupted write leaves the old one whole.
  void Write(const std::string& path, std::string_view bytes) const;
  // Logs why the file is of no use and renames it to PATH.damaged. Never throws.
  static void KeepAside(const std::string& path, std::string_view why);

 private:
  std::filesystem::path folder;
};

}  // namespace vuzevoz
