// Other processes, for the tests that drive a real terminal or window.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvex::test {

// A program, found along PATH, and its arguments.
using Command = std::vector<std::string>;

// Polls the condition until it holds. Gives up only after far longer than a busy machine needs.
bool Eventually(const std::function<bool()>& condition);

// The command, run with the NAME=VALUE settings and without any of the user's that Orvex reads.
Command WithEnvironment(const std::vector<std::string>& settings, const Command& command);

// A process without a terminal. It ends with this object, or with the test if that dies first.
class Process {
 public:
  explicit Process(const Command& command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  // The exit code as a shell gives it; nothing if the process does not end.
  std::optional<int> WaitForExit();

  // What it has written so far to standard output and standard error.
  [[nodiscard]] std::string Output() const;

 private:
  int output_ = -1;
  pid_t pid_ = 0;
  std::optional<int> exitCode_;
};

// Runs a command to its end and answers its output. A failure fails the test.
std::string OutputOf(const Command& command);

}  // namespace orvex::test
