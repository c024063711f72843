// Paths in DOS form, and the host's paths that they stand for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvex::pc {

inline constexpr std::string_view kSeparators = "\\/";

void ResetDrives();

// Leaves an error number for LastError. Always answers nothing.
std::nullopt_t Fail(int error);

struct HostPath {
  char drive = 0;
  std::string path;
  bool isRoot = false;
};

// Each name is looked up exactly, then without regard to case; one that is not there stays as it is
// given. Nothing when the path is too long or its drive cannot be read.
std::optional<HostPath> Resolve(std::string_view path);

// Where the last name of a path starts.
std::size_t NameOffset(std::string_view path);

}  // namespace orvex::pc
