// The read-only files that ship with the game. Names are relative paths with their extension.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vuzevoz {

class Resources {
 public:
  explicit Resources(std::filesystem::path where) : folder(std::move(where)) {}

  // Nothing if there is no such resource, or if the name could lead out of the folder.
  [[nodiscard]] std::optional<std::string> Find(const std::string& name) const;
  // These two throw in the same cases.
  [[nodiscard]] std::string Path(const std::string& name) const;
  [[nodiscard]] std::string Load(const std::string& name) const;

 private:
  [[nodiscard]] bool Has(const std::string& name) const;
  std::filesystem::path folder;
};

}  // namespace vuzevoz
