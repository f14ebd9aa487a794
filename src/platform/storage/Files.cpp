#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "platform/core/Log.h"

namespace vuzevoz {
namespace {

// Far more than any file of ours, and little enough to read into memory.
constexpr off_t largestFile = 16 << 20;

[[noreturn]] void Fail(const std::string& what, int code = errno) {
  throw std::system_error(code, std::generic_category(), what);
}

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) ::close(number);
  }
  const int number;
};

bool WriteToDisk(const Descriptor& file, std::string_view bytes) {
  if (file.number < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.number, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return ::fsync(file.number) == 0;
}

bool KeepAside(const std::string& path, std::string_view why) {
  std::string aside = path + ".damaged";
  for (int number = 2; Files::Exists(aside); ++number) aside = fmt::format("{}.damaged.{}", path, number);
  const int code = ::rename(path.c_str(), aside.c_str()) == 0 ? 0 : errno;
  Log::Error("{} {} and {} kept as {}", path, why, code == 0 ? "is" : "could not be", aside);
  errno = code;
  return code == 0;
}

}  // namespace

void Files::Prepare() const {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error && ::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
    error.assign(errno, std::generic_category());
  if (error) throw std::system_error(error, "Can't use the folder " + folder.string());
}

bool Files::Exists(const std::string& path) {
  // Even a link that leads nowhere takes up its name.
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

std::string Files::Read(const std::string& path) {
  auto bytes = ReadIfThere(path);
  if (!bytes) Fail("Can't read " + path, ENOENT);
  return std::move(*bytes);
}

std::optional<std::string> Files::ReadIfThere(const std::string& path) {
  // Not blocking, in case a pipe has been put in the file's place.
  const Descriptor file(path, O_RDONLY | O_NONBLOCK);
  if (file.number < 0 && errno == ENOENT) return {};
  struct stat status {};
  if (file.number < 0 || ::fstat(file.number, &status) != 0) Fail("Can't read " + path);
  if (!S_ISREG(status.st_mode)) Fail("Can't read " + path, EINVAL);
  if (status.st_size > largestFile) throw std::length_error(path + " is too large");

  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t count = ::read(file.number, bytes.data() + done, bytes.size() - done);
    if (count == 0) bytes.resize(done);
    if (count < 0 && errno != EINTR) Fail("Can't read " + path);
    if (count > 0) done += static_cast<std::size_t>(count);
  }
  return bytes;
}

void Files::Replace(const std::string& path, std::string_view bytes, bool keepOld) const {
  if (failWrites) Fail("Can't write " + path, ENOSPC);

  // The folder's lock keeps two running games from sharing the temporary file.
  const Descriptor parent(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
  if (parent.number < 0) Fail("Can't write " + path);
  ::flock(parent.number, LOCK_EX);

  const std::string temporary = path + ".tmp";
  const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK);
  // The old file makes way only once the new one is on disk.
  if (!WriteToDisk(file, bytes) || (keepOld && Exists(path) && !KeepAside(path, "was never read")) ||
      ::rename(temporary.c_str(), path.c_str()) != 0) {
    const int code = errno;
    ::unlink(temporary.c_str());
    Fail("Can't write " + path, code);
  }
  // The rename is safe from a power cut only once the folder is on disk too.
  ::fsync(parent.number);
}

Files::Found Files::Load(const std::string& path, const std::function<void(const std::string&)>& take) {
  try {
    const auto bytes = ReadIfThere(path);
    seen.erase(path);
    if (!bytes) return Found::Missing;
    take(*bytes);
    seen.insert(path);
    return Found::Loaded;
  } catch (const std::system_error& error) {
    // The system's refusal says nothing about the content.
    Log::Error("{}", error.what());
    return Found::Unreadable;
  } catch (const std::exception& error) {
    KeepAside(path, fmt::format("is damaged ({})", error.what()));
    return Found::Damaged;
  }
}

void Files::Store(const std::string& path, std::string_view bytes) {
  std::error_code ignored;
  Replace(path, bytes, !seen.contains(path) || std::filesystem::is_directory(path, ignored));
  seen.insert(path);
}

}  // namespace vuzevoz
