/*
 * Makes a uniquely named host directory, serves it both to the machine as a drive and to the test
 * as plain files, and removes it at the end.
 */
#include "tests/support/temporary_drive.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace orvex::test {

TemporaryDrive::TemporaryDrive() {
  std::string name =
      std::filesystem::canonical(std::filesystem::temp_directory_path()) / "orvex-XXXXXX";
  // mkdtemp overwrites the six X's in place, hence the writable string.
  if (!mkdtemp(name.data())) std::abort();
  root_ = name;
}

TemporaryDrive::~TemporaryDrive() {
  std::error_code ignored;
  // Given an error code, remove_all does not throw for a file that it cannot remove.
  std::filesystem::remove_all(root_, ignored);
}

pc::Settings TemporaryDrive::Settings() const {
  return {.drives = {{.root = root_}}, .currentDirectory = root_};
}

std::filesystem::path TemporaryDrive::Path(std::string_view name) const {
  return name.empty() ? root_ : root_ / name;
}

void TemporaryDrive::Write(std::string_view name, std::string_view bytes) const {
  std::filesystem::create_directories(Path(name).parent_path());
  std::ofstream(Path(name), std::ios::binary) << bytes;
}

std::string TemporaryDrive::Read(std::string_view name) const {
  std::ifstream file(Path(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

bool TemporaryDrive::Holds(std::string_view name) const {
  return std::filesystem::exists(Path(name));
}

}  // namespace orvex::test
