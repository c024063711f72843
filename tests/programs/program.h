// The program that this executable links, run from its start on a fresh machine.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/screen.h"
#include "tests/support/temporary_drive.h"

namespace orvex::test {

// A cell colour, bright or not.
enum Hue { kBlack, kBlue, kGreen, kCyan, kRed, kMagenta, kYellow, kWhite };

class Program : public BareScreen {
 public:
  explicit Program(const TemporaryDrive& drive, pc::Adapter adapter = pc::Adapter::kVga);

  // Runs the program until it first waits for input.
  void Run(const std::vector<std::string>& arguments = {});

  // Whether the screen shows the text, or does not. A failure shows the screen.
  [[nodiscard]] testing::AssertionResult Has(std::string_view text) const;
  [[nodiscard]] testing::AssertionResult Lacks(std::string_view text) const;

  // Clicks the first cell of the text.
  void ClickOn(std::string_view text);

  // Both by the items' hot keys.
  void Choose(char menu, char item);
  void ChooseFromSystemMenu(char item);

  [[nodiscard]] Hue BackgroundAt(POINT cell) const;
};

class ProgramTest : public testing::Test {
 protected:
  TemporaryDrive drive;  // its directory "bin" is the PATH
  Program program{drive};
};

}  // namespace orvex::test
