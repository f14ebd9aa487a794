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

}  // namespace

void Files::Prepare() const {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error && ::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
    error.assign(errno, std::generic_category());
  if (error) throw std::system_error(error, "Can't use the folder " + folder.string());
}

bool Files::Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

std::string Files::Read(const std::string& path) {
  // Not blocking, in case a pipe has been put in the file's place.
  const Descriptor file(path, O_RDONLY | O_NONBLOCK);
  struct stat status {};
  if (file.number < 0 || ::fstat(file.number, &status) != 0) Fail("Can't read " + path);
  if (!S_ISREG(status.st_mode)) Fail("Can't read " + path, EINVAL);
  if (status.st_size > largestFile) Fail("Can't read " + path, EFBIG);

  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t count = ::read(file.number, bytes.data() + done, bytes.size() - done);
    if (count == 0) bytes.resize(done);
    if (count < 0 && errno != EINTR) Fail("Can't read " + path);
    if (count > 0) done += static_cast<std::size_t>(count);
  }
  return bytes;
}

void Files::Write(const std::string& path, std::string_view bytes) const {
  if (failWrites) Fail("Can't write " + path, ENOSPC);

  // The folder's lock keeps two running games from sharing the temporary file.
  const Descriptor parent(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
  if (parent.number < 0) Fail("Can't write " + path);
  ::flock(parent.number, LOCK_EX);

  const std::string temporary = path + ".tmp";
  const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK);
  if (!WriteToDisk(file, bytes) || ::rename(temporary.c_str(), path.c_str()) != 0) {
    const int code = errno;
    ::unlink(temporary.c_str());
    Fail("Can't write " + path, code);
  }
  // The rename is safe from a power cut only once the folder is on disk too.
  ::fsync(parent.number);
}

void Files::KeepAside(const std::string& path, std::string_view why) {
  const std::string aside = path + ".damaged";
  if (::rename(path.c_str(), aside.c_str()) == 0) {
    Log::Error("{} is damaged ({}) and is kept as {}", path, why, aside);
  } else {
    Log::Error("{} is damaged ({}) and could not be kept as {}", path, why, aside);
  }
}

}  // namespace vuzevoz
