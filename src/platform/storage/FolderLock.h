// Keeps a data folder for one running game. However the process ends, the system lets go of the lock.
#pragma once

#include <filesystem>

namespace vuzevoz {

class FolderLock {
 public:
  // Throws if another process holds the folder. Where no lock can be had at all, the game does without.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int file;
};

}  // namespace vuzevoz
