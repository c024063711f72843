// Saving a file on a real terminal, while the signals that end a program come.
#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <tuple>

#include "tests/support/tmux.h"

namespace orvex::test {
namespace {

// A stop at a system call, told apart from one for a signal as PTRACE_O_TRACESYSGOOD marks it.
constexpr int kSystemCallStop = SIGTRAP | 0x80;

// The names in the folder, and what each holds.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream file(entry.path(), std::ios::binary);
    contents[entry.path().filename()] = {std::istreambuf_iterator<char>(file), {}};
  }
  return contents;
}

// Follows the process, seized already, from one system call to the next as it saves, and at the
// first after which the folder is no longer as it was, sends it the signal and lets it go on.
testing::AssertionResult SignalAmidASave(pid_t pid, const std::filesystem::path& folder, int signal,
                                         const std::function<void()>& save) {
  const auto before = Contents(folder);
  ptrace(PTRACE_INTERRUPT, pid, nullptr, nullptr);
  save();
  for (;;) {
    int status = 0;
    if (!Eventually([&] { return waitpid(pid, &status, __WALL | WNOHANG) == pid; }) ||
        !WIFSTOPPED(status)) {
      return testing::AssertionFailure() << "the folder stayed as it was while the program ran";
    }
    const bool atSystemCall = WSTOPSIG(status) == kSystemCallStop;
    if (atSystemCall && Contents(folder) != before) {
      kill(pid, signal);
      ptrace(PTRACE_DETACH, pid, nullptr, nullptr);
      return testing::AssertionSuccess();
    }
    // A stop that the tracing made passes no signal on; any other stop is for a signal.
    const bool ofTracing = atSystemCall || status >> 16 == PTRACE_EVENT_STOP;
    ptrace(PTRACE_SYSCALL, pid, nullptr, ofTracing ? 0 : WSTOPSIG(status));
  }
}

// A file with a second name is written in place; any other is replaced by a twin.
class SignalAmidASaveOf : public testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(SignalAmidASaveOf, EndsTheProgramOnceTheFileIsWholeAndTheFolderAsItWas) {
  const auto [signal, linked] = GetParam();
  const TemporaryDrive drive;
  drive.Write("texts/notes.txt", "old\n");
  if (linked) std::filesystem::create_hard_link(drive.Path("texts/notes.txt"), drive.Path("link"));
  Tmux tmux({"sh", "-c", "echo $$ >../pid; exec \"$0\" notes.txt", SCRIVLET_PATH},
            {.directory = drive.Path("texts")});
  ASSERT_TRUE(tmux.Shows("Scrivlet - notes.txt"));
  tmux.Type("new ");
  ASSERT_TRUE(tmux.Shows("new old"));

  const pid_t pid = std::stoi(drive.Read("pid"));
  if (ptrace(PTRACE_SEIZE, pid, nullptr, PTRACE_O_TRACESYSGOOD) != 0) {
    GTEST_SKIP() << "this machine lets no test follow a program's calls: " << std::strerror(errno);
  }
  ASSERT_TRUE(SignalAmidASave(pid, drive.Path("texts"), signal, [&] { tmux.Keys({"M-f", "s"}); }));
  EXPECT_EQ(tmux.WaitForExit(), 128 + signal);
  const std::map<std::string, std::string> saved{{"notes.txt", "new old\r\n"}};
  EXPECT_EQ(Contents(drive.Path("texts")), saved);
  if (linked) {
    EXPECT_EQ(drive.Read("link"), "new old\r\n");
  }
}

std::string NameOf(const testing::TestParamInfo<std::tuple<int, bool>>& instance) {
  return std::string(sigabbrev_np(std::get<0>(instance.param))) +
         (std::get<1>(instance.param) ? "InPlace" : "");
}

INSTANTIATE_TEST_SUITE_P(Terminal, SignalAmidASaveOf,
                         testing::Combine(testing::Values(SIGTERM, SIGHUP, SIGINT),
                                          testing::Bool()),
                         NameOf);

}  // namespace
}  // namespace orvex::test
