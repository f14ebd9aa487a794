#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "platform/core/Log.h"

namespace vuzevoz {

// On a file, because every write takes a lock on the folder itself.
FolderLock::FolderLock(const std::filesystem::path& folder) {
  const std::string path = folder / ".lock";
  // A network disk locks only what is open for writing, but the file may be another user's.
  file = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (file < 0) file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file >= 0 && ::flock(file, LOCK_EX | LOCK_NB) == 0) return;
  if (errno == EWOULDBLOCK) {
    ::close(file);
    throw std::runtime_error("The game is already running with the data folder " + folder.string());
  }
  Log::Warning("Can't lock {}: {}", path, std::strerror(errno));
}

FolderLock::~FolderLock() {
  if (file >= 0) ::close(file);
}

}  // namespace vuzevoz
