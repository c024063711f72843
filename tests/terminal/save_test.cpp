// Saving a file on a real terminal, while the signals that end a program come.
#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "tests/support/tmux.h"

namespace orvex::test {
namespace {

// A stop at a system call, told apart from one for a signal as PTRACE_O_TRACESYSGOOD marks it.
constexpr int kSystemCallStop = SIGTRAP | 0x80;

std::set<std::string> Listing(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename());
  }
  return names;
}

bool HoldsATwin(const std::filesystem::path& folder) {
  for (const std::string& name : Listing(folder)) {
    if (name.starts_with(".orvex-")) return true;
  }
  return false;
}

// Follows the process, seized already, from one system call to the next, and at the first after
// which the folder holds the hidden twin of a file that is being saved, sends it the signal and
// lets it go on.
testing::AssertionResult SignalAmidASave(pid_t pid, const std::filesystem::path& folder, int signal,
                                         const std::function<void()>& save) {
  ptrace(PTRACE_INTERRUPT, pid, nullptr, nullptr);
  save();
  for (;;) {
    int status = 0;
    if (!Eventually([&] { return waitpid(pid, &status, __WALL | WNOHANG) == pid; }) ||
        !WIFSTOPPED(status)) {
      return testing::AssertionFailure() << "no twin while the program ran";
    }
    const bool atSystemCall = WSTOPSIG(status) == kSystemCallStop;
    if (atSystemCall && HoldsATwin(folder)) {
      kill(pid, signal);
      ptrace(PTRACE_DETACH, pid, nullptr, nullptr);
      return testing::AssertionSuccess();
    }
    // A stop that the tracing made passes no signal on; any other stop is for a signal.
    const bool ofTracing = atSystemCall || status >> 16 == PTRACE_EVENT_STOP;
    ptrace(PTRACE_SYSCALL, pid, nullptr, ofTracing ? 0 : WSTOPSIG(status));
  }
}

class SignalAmidASaveOf : public testing::TestWithParam<int> {};

TEST_P(SignalAmidASaveOf, EndsTheProgramOnceTheFileIsWholeAndLeavesNoTwin) {
  const TemporaryDrive drive;
  drive.Write("texts/notes.txt", "old\n");
  Tmux tmux({"sh", "-c", "echo $$ >../pid; exec \"$0\" notes.txt", SCRIVLET_PATH},
            {.directory = drive.Path("texts")});
  ASSERT_TRUE(tmux.Shows("Scrivlet - notes.txt"));
  tmux.Type("new ");
  ASSERT_TRUE(tmux.Shows("new old"));

  const pid_t pid = std::stoi(drive.Read("pid"));
  if (ptrace(PTRACE_SEIZE, pid, nullptr, PTRACE_O_TRACESYSGOOD) != 0) {
    GTEST_SKIP() << "this machine lets no test follow a program's calls: " << std::strerror(errno);
  }
  ASSERT_TRUE(SignalAmidASave(pid, drive.Path("texts"), GetParam(), [&] {
    tmux.Keys({"M-f", "s"});
  }));
  EXPECT_EQ(tmux.WaitForExit(), 128 + GetParam());
  EXPECT_THAT(Listing(drive.Path("texts")), testing::ElementsAre("notes.txt"));
  EXPECT_EQ(drive.Read("texts/notes.txt"), "new old\r\n");
}

INSTANTIATE_TEST_SUITE_P(Terminal, SignalAmidASaveOf, testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto& instance) { return sigabbrev_np(instance.param); });

}  // namespace
}  // namespace orvex::test
