// The host's files, as DOS needs them. A call that fails leaves its reason in errno.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/pc/dos_files.h"

namespace orvex::pc {

// An open file, or none.
class HostFile {
 public:
  constexpr HostFile() = default;
  explicit HostFile(int descriptor) : descriptor_(descriptor) {}
  HostFile(HostFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  ~HostFile();

  HostFile& operator=(HostFile other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }

  // Opens a regular file with the flags of open(). Anything else is refused without waiting for it,
  // and so is writing to a read-only file.
  static HostFile Open(const std::string& path, int flags);

  // Both go on to the end of the bytes, and answer how many were moved; -1 for an error, unless
  // something was written before it.
  [[nodiscard]] long Read(std::span<std::byte> buffer) const;
  [[nodiscard]] long Write(std::span<const std::byte> bytes) const;

  // Some file systems report a failed write only here.
  bool Close();

  explicit operator bool() const { return descriptor_ >= 0; }
  [[nodiscard]] int descriptor() const { return descriptor_; }

 private:
  int descriptor_ = -1;
};

constexpr bool IsReadOnly(const struct stat& status) {
  return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// In no order, "." and ".." among them.
std::vector<std::string> HostDirectoryNames(const std::string& directory);

// Gives a file new contents, or leaves it as it was; either way its folder holds nothing more. A
// signal that would end the program meanwhile waits until it is done.
Replacement ReplaceHostFile(const std::string& path, std::span<const std::byte> bytes);

}  // namespace orvex::pc
