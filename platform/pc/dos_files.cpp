/*
 * Carries out the DOS file calls on host files, kept in one table whose index is the DOS handle.
 * Calls that take a path turn it into a host path with Resolve first, and calls that take a handle
 * look up its slot. Handles below kFirstFileHandle are devices: reading one gives 0 bytes, and
 * writing goes to WriteToDevice. Failures leave their reason through Fail.
 */
#include "platform/pc/dos_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

#include "platform/pc/device.h"
#include "platform/pc/dos_handles.h"
#include "platform/pc/dos_kernel.h"
#include "platform/pc/dos_paths.h"
#include "platform/pc/host_files.h"

namespace orvex::pc {
namespace {

struct OpenFile {
  HostFile file;
  char drive = 0;
};

std::array<OpenFile, 256> handles;

bool IsDevice(int handle) { return handle >= 0 && handle < kFirstFileHandle; }

// For a handle that is not open, a file that is not open either: the host refuses every call on it.
HostFile& FileOf(int handle) {
  // Open fills slots from kFirstFileHandle on, so slot 0 stays closed and can stand for a bad
  // handle such as 300.
  return handles[handle >= kFirstFileHandle && handle < std::ssize(handles) ? handle : 0].file;
}

int Refuse(int error) {
  Fail(error);
  return -1;
}

// Takes its reason from errno, so no other host call may come between the failing one and this.
long Checked(long result) { return result < 0 ? Refuse(errno) : result; }

// The enumerators index these arrays, so both must keep the same order. Write with create gives
// O_WRONLY | O_CREAT | O_TRUNC.
int HostFlags(Access access, Disposition disposition) {
  constexpr std::array kAccess{O_RDONLY, O_WRONLY, O_RDWR};
  constexpr std::array kDisposition{0, O_TRUNC, O_CREAT | O_TRUNC};
  return kAccess[static_cast<int>(access)] | kDisposition[static_cast<int>(disposition)];
}

// A pattern is no name for a new file.
std::optional<HostPath> ResolveForCreation(std::string_view path) {
  const bool isPattern = path.find_first_of("*?", NameOffset(path)) != std::string_view::npos;
  return isPattern && !Exists(path) ? Fail(ENOENT) : Resolve(path);
}

}  // namespace

// A write beyond the host's limit on file sizes is to fail, and not to end the program.
void ResetHandles() {
  handles = {};
  std::signal(SIGXFSZ, SIG_IGN);
}

// An open file proves that the handle is within the table, so the direct index below stays in
// range.
std::optional<char> DriveOfHandle(int handle) {
  if (!FileOf(handle)) return std::nullopt;
  return handles[handle].drive;
}

int Open(std::string_view path, Access access, Disposition disposition) {
  const auto slot = std::find_if(handles.begin() + kFirstFileHandle, handles.end(),
                                 [](const OpenFile& open) { return !open.file; });
  // These checks come before the host sees the path, so a refused call neither creates nor empties
  // a file.
  if (slot == handles.end()) return Refuse(EMFILE);
  if (access == Access::kRead && disposition != Disposition::kKeep) return Refuse(EINVAL);

  const std::optional<HostPath> host =
      disposition == Disposition::kCreate ? ResolveForCreation(path) : Resolve(path);
  if (!host) return -1;
  *slot = {HostFile::Open(host->path, HostFlags(access, disposition)), host->drive};
  // A failed open leaves the slot without a file, and so free for the next call.
  return slot->file ? static_cast<int>(slot - handles.begin()) : Refuse(errno);
}

bool Close(int handle) { return Checked(FileOf(handle).Close() ? 0 : -1) == 0; }

long Read(int handle, std::span<std::byte> buffer) {
  return IsDevice(handle) ? 0 : Checked(FileOf(handle).Read(buffer));
}

long Write(int handle, std::span<const std::byte> bytes) {
  if (!IsDevice(handle)) return Checked(FileOf(handle).Write(bytes));
  return WriteToDevice(handle, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

long Seek(int handle, long offset, Origin origin) {
  constexpr std::array kWhence{SEEK_SET, SEEK_CUR, SEEK_END};
  return Checked(lseek(FileOf(handle).descriptor(), offset, kWhence[static_cast<int>(origin)]));
}

Replacement Replace(std::string_view path, std::span<const std::byte> bytes) {
  const std::optional<HostPath> host = ResolveForCreation(path);
  if (!host) return Replacement::kCannotCreate;
  const Replacement result = ReplaceHostFile(host->path, bytes);
  if (result != Replacement::kDone) Fail(errno);
  return result;
}

bool Exists(std::string_view path) {
  const std::optional<HostPath> host = Resolve(path);
  return host && Checked(access(host->path.c_str(), F_OK)) == 0;
}

bool Remove(std::string_view path) {
  const std::optional<HostPath> host = Resolve(path);
  if (!host) return false;
  struct stat status {};
  // The host's unlink asks for write permission on the folder, not on the file, so a read-only
  // file has to be refused here. If stat fails, unlink reports why.
  if (stat(host->path.c_str(), &status) == 0 && IsReadOnly(status)) {
    Fail(EACCES);
    return false;
  }
  return Checked(unlink(host->path.c_str())) == 0;
}

}  // namespace orvex::pc
