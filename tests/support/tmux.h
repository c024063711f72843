// A real executable on a real terminal: the one pane of a tmux server of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <orvex/rect.h>

#include "tests/support/process.h"
#include "tests/support/temporary_drive.h"

namespace orvex::test {

struct TmuxOptions {
  int cols = 80;
  int rows = 25;
  std::vector<std::string> environment;  // NAME=VALUE
  std::string directory;                 // an empty one of its own by default
};

class Tmux {
 public:
  // The pane stays when the command has ended, so that what it left behind can be looked at.
  explicit Tmux(const Command& command, const TmuxOptions& options = {});

  // Keys by tmux's names for them, such as "Enter", "F10", "M-f" or "S-Left". A key that follows
  // "Escape" at once is that key with Alt, so wait for what Escape does first.
  void Keys(const std::vector<std::string>& names);

  // Bytes as they are, in one write.
  void Type(std::string_view bytes);

  // The left button, in screen cells.
  void Click(POINT cell);
  void Drag(POINT from, POINT to);

  void Resize(int cols, int rows);

  // From now on, everything that the command writes to the terminal is added to the file.
  void Record(const std::filesystem::path& file);

  // Takes the terminal away from under the command.
  void Close();

  // Wait until the UTF-8 text is on the screen, or gone from it. A failure shows the screen.
  [[nodiscard]] testing::AssertionResult Shows(std::string_view text) const;
  [[nodiscard]] testing::AssertionResult Lacks(std::string_view text) const;

  // Waits for the text, and answers the cell where it first starts.
  [[nodiscard]] POINT Locate(std::string_view text) const;

  // The exit code as a shell gives it; nothing if the command does not end.
  [[nodiscard]] std::optional<int> WaitForExit() const;

  // The screen now, each row ended by '\n' and without its trailing blanks. The second form has
  // the escape sequences of the colours in it.
  [[nodiscard]] std::string Picture() const;
  [[nodiscard]] std::string ColoredPicture() const;

  // Expands one of tmux's formats, such as "#{cursor_x}".
  [[nodiscard]] std::string Ask(const std::string& format) const;

 private:
  [[nodiscard]] Command ForServer(const Command& arguments) const;
  [[nodiscard]] testing::AssertionResult WaitUntilShown(std::string_view text, bool shown) const;

  TemporaryDrive files_;
  std::optional<Process> server_;
};

// What a terminal sends when the left button goes down and up at the cell.
std::string ClickReports(POINT cell);

}  // namespace orvex::test
