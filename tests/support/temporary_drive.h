// A host directory that exists for one test.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/pc/settings.h"

namespace orvex::test {

class TemporaryDrive {
 public:
  TemporaryDrive();
  TemporaryDrive(const TemporaryDrive&) = delete;
  TemporaryDrive& operator=(const TemporaryDrive&) = delete;
  ~TemporaryDrive();

  // A machine with this directory as the root of drive C, its only drive, and as its current one.
  [[nodiscard]] pc::Settings Settings() const;

  // Names are relative to the directory, with '/' between their parts.
  [[nodiscard]] std::filesystem::path Path(std::string_view name = "") const;
  void Write(std::string_view name, std::string_view bytes) const;  // makes the directories too
  [[nodiscard]] std::string Read(std::string_view name) const;
  [[nodiscard]] bool Holds(std::string_view name) const;

 private:
  std::filesystem::path root_;
};

}  // namespace orvex::test
