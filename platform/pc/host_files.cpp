/*
 * Opens regular host files only, and moves bytes through them until the request is met or cannot
 * go on. HostFile::Open examines the path, opens it and examines the descriptor; Read and Write
 * then repeat partial and interrupted calls. Reasons for failure travel in errno, which the
 * destructor preserves while closing.
 */
#include "platform/pc/host_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace orvex::pc {
namespace {

constexpr mode_t kNewFileMode = 0666;

// Sets errno itself, since no system call has failed when a file is refused here.
bool MayOpen(const struct stat& status, int flags) {
  const bool writes = (flags & O_ACCMODE) != O_RDONLY;
  if (S_ISREG(status.st_mode) && !(writes && IsReadOnly(status))) return true;
  errno = S_ISDIR(status.st_mode) ? EISDIR : EACCES;
  return false;
}

}  // namespace

HostFile::~HostFile() {
  const int error = errno;
  if (*this) Close();
  errno = error;
}

// Merely opening a device can set it going, so the file is examined first; and again once it is
// open, in case another has taken its place.
HostFile HostFile::Open(const std::string& path, int flags) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0 && !MayOpen(status, flags)) return {};
  HostFile file(open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kNewFileMode));
  // Passing O_RDONLY repeats only the test of the file's kind. A file just created under a strict
  // umask may have no write bits, and must still be accepted.
  if (!file || fstat(file.descriptor_, &status) != 0 || !MayOpen(status, O_RDONLY)) return {};
  return file;
}

long HostFile::Read(std::span<std::byte> buffer) const {
  std::size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t count = read(descriptor_, &buffer[done], buffer.size() - done);
    if (count == 0) break;
    if (count < 0 && errno != EINTR) return -1;
    if (count > 0) done += count;
  }
  return done;
}

long HostFile::Write(std::span<const std::byte> bytes) const {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = write(descriptor_, &bytes[done], bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return done > 0 ? static_cast<long>(done) : -1;
    done += count;
  }
  return done;
}

// The descriptor is given up even if close() fails, so the destructor cannot close a reused
// number.
bool HostFile::Close() { return close(std::exchange(descriptor_, -1)) == 0; }

std::vector<std::string> HostDirectoryNames(const std::string& directory) {
  std::vector<std::string> names;
  if (DIR* stream = opendir(directory.c_str())) {
    while (const dirent* entry = readdir(stream)) names.emplace_back(entry->d_name);
    closedir(stream);
  }
  return names;
}

}  // namespace orvex::pc
