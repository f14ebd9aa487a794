// Makes a file impossible to open for a while, even for root: a link to itself takes its place.
#pragma once

#include <filesystem>

namespace vuzevoz {

class BlockedFile {
 public:
  explicit BlockedFile(std::filesystem::path file) : path(std::move(file)) {
    std::filesystem::rename(path, hidden);
    std::filesystem::create_symlink(path.filename(), path);
  }
  BlockedFile(const BlockedFile&) = delete;

  // The file goes to wherever the link is now, so it shares the fate that the game gave the link.
  ~BlockedFile() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), ignored)) {
      if (std::filesystem::read_symlink(entry, ignored) == path.filename())
        std::filesystem::rename(hidden, entry, ignored);
    }
    std::filesystem::remove(hidden, ignored);
  }

 private:
  std::filesystem::path path;
  std::filesystem::path hidden = path.string() + ".hidden";
};

}  // namespace vuzevoz
