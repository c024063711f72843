// The safe save. New contents go to a twin of the file, which then takes its name in one step.
// Where a twin could not pass for the file, or cannot be made, the file is overwritten in place,
// and mended if that fails. Signals from outside wait meanwhile, so that no twin outlives the save.
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/pc/host_files.h"
#include "platform/pc/signals_held.h"

namespace orvex::pc {
namespace {

using Bytes = std::span<const std::byte>;

constexpr int kMostLinks = 40;
constexpr mode_t kPermissionBits = 07777;

std::string DirectoryOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

// Where the symbolic links lead, whether or not a file is there.
std::optional<std::string> FollowLinks(std::string path) {
  std::array<char, PATH_MAX> buffer{};
  for (int links = 0; links < kMostLinks; ++links) {
    const ssize_t length = readlink(path.c_str(), buffer.data(), buffer.size());
    if (length <= 0) return path;
    path = buffer.front() == '/' ? "" : DirectoryOf(path);
    path.append(buffer.data(), length);
  }
  errno = ELOOP;
  return std::nullopt;
}

bool WriteAt(const HostFile& file, std::size_t offset, Bytes bytes) {
  return lseek(file.descriptor(), offset, SEEK_SET) >= 0 && file.Write(bytes) == std::ssize(bytes);
}

// A file system that cannot flush has no failure to tell of.
bool Flush(const HostFile& file) { return fsync(file.descriptor()) == 0 || errno == EINVAL; }

bool Fill(HostFile& file, Bytes bytes) {
  return WriteAt(file, 0, bytes) && Flush(file) && file.Close();
}

void Discard(const std::string& path) {
  const int error = errno;
  unlink(path.c_str());
  errno = error;
}

Replacement Create(const std::string& path, Bytes bytes) {
  HostFile file = HostFile::Open(path, O_WRONLY | O_CREAT | O_EXCL);
  if (!file) return Replacement::kCannotCreate;
  if (Fill(file, bytes)) return Replacement::kDone;
  Discard(path);
  return Replacement::kCannotWrite;
}

bool HasAccessList(const HostFile& file) {
  return fgetxattr(file.descriptor(), "system.posix_acl_access", nullptr, 0) > 0;
}

// Nothing when this way is not open.
std::optional<Replacement> ReplaceByTwin(const std::string& path, const HostFile& file,
                                         Bytes bytes) {
  struct stat status {};
  if (fstat(file.descriptor(), &status) != 0 || status.st_nlink > 1 || HasAccessList(file)) {
    return std::nullopt;
  }
  std::string twinPath = DirectoryOf(path) + ".orvex-XXXXXX";
  HostFile twin(mkostemp(twinPath.data(), O_CLOEXEC));
  if (!twin) return std::nullopt;

  const bool alike = fchown(twin.descriptor(), status.st_uid, status.st_gid) == 0 &&
                     fchmod(twin.descriptor(), status.st_mode & kPermissionBits) == 0 &&
                     !HasAccessList(twin);
  const bool filled = alike && Fill(twin, bytes);
  if (filled && std::rename(twinPath.c_str(), path.c_str()) == 0) return Replacement::kDone;
  Discard(twinPath);
  if (alike && !filled) return Replacement::kCannotWrite;
  return std::nullopt;
}

// The part beyond the old end goes first, so that a full disk shows before an old byte is touched.
Replacement ReplaceInPlace(const std::string& path, Bytes bytes) {
  const HostFile file = HostFile::Open(path, O_RDWR);
  const off_t oldSize = file ? lseek(file.descriptor(), 0, SEEK_END) : -1;
  if (oldSize < 0) return Replacement::kCannotCreate;

  const std::size_t shared = std::min<std::size_t>(oldSize, bytes.size());
  std::vector<std::byte> old(shared);
  if (lseek(file.descriptor(), 0, SEEK_SET) != 0 || file.Read(old) != std::ssize(old)) {
    return Replacement::kCannotWrite;
  }
  const bool grown = WriteAt(file, shared, bytes.subspan(shared));
  if (grown && WriteAt(file, 0, bytes.first(shared)) && Flush(file) &&
      ftruncate(file.descriptor(), std::ssize(bytes)) == 0) {
    return Replacement::kDone;
  }

  const int error = errno;
  if (grown) WriteAt(file, 0, old);
  if (ftruncate(file.descriptor(), oldSize) == 0) errno = error;
  return Replacement::kCannotWrite;
}

}  // namespace

Replacement ReplaceHostFile(const std::string& path, Bytes bytes) {
  const SignalsHeld held = SignalsHeld::FromOutside();
  const std::optional<std::string> target = FollowLinks(path);
  if (!target) return Replacement::kCannotCreate;
  const HostFile file = HostFile::Open(*target, O_WRONLY);
  if (!file) return errno == ENOENT ? Create(*target, bytes) : Replacement::kCannotCreate;
  const std::optional<Replacement> result = ReplaceByTwin(*target, file, bytes);
  return result ? *result : ReplaceInPlace(*target, bytes);
}

}  // namespace orvex::pc
