/*
 * Looks up files under one folder by name. Find, Path and Load all rest on Has, which checks each
 * part of a name before the disk is asked.
 */
#include "platform/storage/Resources.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/storage/Files.h"

namespace vuzevoz {

bool Resources::Has(const std::string& name) const {
  // Cuts off the extension, so "music/theme.ogg" is checked as "music" and "theme".
  const std::string_view stem = std::string_view(name).substr(0, name.rfind('.'));
  return std::ranges::all_of(Split(stem, '/'), IsPlainName) && Files::Exists(folder / name);
}

std::optional<std::string> Resources::Find(const std::string& name) const {
  if (!Has(name)) return {};
  return Files::Read(folder / name);
}

std::string Resources::Path(const std::string& name) const {
  if (!Has(name)) throw std::runtime_error("The asset " + (folder / name).string() + " is missing");
  return folder / name;
}

std::string Resources::Load(const std::string& name) const { return Files::Read(Path(name)); }

}  // namespace vuzevoz
