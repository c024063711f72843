/*
 * Runs commands as child processes and collects what they print in a file held in memory. The
 * constructor forks, and the child turns into the command through Become. WaitForExit polls by way
 * of Eventually and keeps the exit code, which later tells the destructor whether there is still a
 * process to end. OutputOf joins these steps for commands that should succeed.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace orvex::test {
namespace {

constexpr std::chrono::seconds kDeadline{30};
constexpr std::chrono::milliseconds kPollInterval{4};

constexpr int kNotFound = 127;
constexpr int kEndedBySignal = 128;

[[noreturn]] void Become(Command command, int output) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // The copies made by dup2 stay open across the exec, while the descriptors they come from close
  // by themselves.
  dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);

  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  execvp(arguments[0], arguments.data());
  // Reached only if the exec failed. The message lands in the captured output, and 127 is what a
  // shell gives for a command not found.
  std::perror(arguments[0]);
  _exit(kNotFound);
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + kDeadline;
  while (!condition()) {
    // The time is checked only after the condition has failed, so the condition is tried at least
    // once.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

Command WithEnvironment(const std::vector<std::string>& settings, const Command& command) {
  Command whole{"env"};
  for (const char* name : {"NO_COLOR", "ORVEX_ADAPTER", "ORVEX_DISPLAY", "ORVEX_LINES",
                           "ORVEX_MODE", "DISPLAY", "WAYLAND_DISPLAY"}) {
    whole.insert(whole.end(), {"-u", name});
  }
  // A test that draws lines as they are shown in UTF-8 needs that locale, whatever the host's.
  whole.emplace_back("LC_ALL=C.UTF-8");
  // Comes after the default locale, so that an LC_ALL among the settings wins.
  whole.insert(whole.end(), settings.begin(), settings.end());
  whole.insert(whole.end(), command.begin(), command.end());
  return whole;
}

// The output file must exist before the fork for the child to inherit it, so output_ has to stay
// declared ahead of pid_.
Process::Process(const Command& command)
    : output_(memfd_create("output", MFD_CLOEXEC)), pid_(fork()) {
  if (pid_ == 0) Become(command, output_);
  // An exit code set at once keeps the destructor from calling kill with -1, which would signal
  // every process it may reach.
  if (pid_ < 0) exitCode_ = kNotFound;
}

Process::~Process() {
  if (!exitCode_) {
    kill(pid_, SIGTERM);
    if (!WaitForExit()) kill(pid_, SIGKILL);
  }
  close(output_);
}

std::optional<int> Process::WaitForExit() {
  int status = 0;
  // A child can be reaped only once, so a known exit code is answered without waiting again.
  if (!exitCode_ && Eventually([&] { return waitpid(pid_, &status, WNOHANG) == pid_; })) {
    // A signal is added to 128 as in a shell: SIGTERM, 15, gives 143.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : kEndedBySignal + WTERMSIG(status);
  }
  return exitCode_;
}

std::string Process::Output() const {
  std::string output;
  std::array<char, 4096> block{};
  // Reads at an explicit offset, because the child writes at the file position it shares with this
  // process, and a plain read would move it.
  for (ssize_t n; (n = pread(output_, block.data(), block.size(), output.size())) > 0;) {
    output.append(block.data(), n);
  }
  return output;
}

std::string OutputOf(const Command& command) {
  Process process(command);
  EXPECT_EQ(process.WaitForExit(), 0) << testing::PrintToString(command) << process.Output();
  return process.Output();
}

}  // namespace orvex::test
