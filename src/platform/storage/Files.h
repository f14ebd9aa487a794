// Whole files in one folder. Every operation but Load throws if it fails, and no write leaves half a file.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace vuzevoz {

class Files {
 public:
  enum class Found { Loaded, Missing, Damaged, Unreadable };

  explicit Files(std::filesystem::path where) : folder(std::move(where)) {}

  // Makes every write fail, as a full disk would.
  bool failWrites = false;

  // Creates the folder if need be, and throws if files can't be made in it.
  void Prepare() const;
  [[nodiscard]] std::string Path(std::string_view name) const { return folder / name; }

  [[nodiscard]] static bool Exists(const std::string& path);
  [[nodiscard]] static std::string Read(const std::string& path);
  // Nothing only if the file is certainly not there.
  [[nodiscard]] static std::optional<std::string> ReadIfThere(const std::string& path);
  // Replaces the file atomically: a failed or interrupted write leaves the old one whole.
  void Write(const std::string& path, std::string_view bytes) const { Replace(path, bytes, false); }

  // These two are for the player's files, and destroy nothing unseen. What they keep aside is renamed to
  // PATH.damaged, then PATH.damaged.2 and so on.

  // Hands the bytes to `take`, and keeps the file aside if that throws. A file that can't be read stays where
  // it is. Both are logged.
  Found Load(const std::string& path, const std::function<void(const std::string&)>& take);
  // Writes, but first keeps aside a file that has been neither loaded nor stored.
  void Store(const std::string& path, std::string_view bytes);
  // For a file that someone else may have changed since it was loaded.
  void Forget(const std::string& path) { seen.erase(path); }

 private:
  void Replace(const std::string& path, std::string_view bytes, bool keepOld) const;

  std::filesystem::path folder;
  std::set<std::string> seen;
};

}  // namespace vuzevoz
