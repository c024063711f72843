#include "tests/fuzz/unattended.h"

#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <orvex/startup.h>

#include "platform/pc/code_page.h"
#include "platform/pc/far_heap.h"
#include "platform/pc/machine.h"

#pragma weak __sanitizer_print_stack_trace

namespace orvex::test {
namespace {

namespace fs = std::filesystem;

constexpr int kLongestBusySeconds = 10;
constexpr const char* kExecutableName = "program";

// A copy that nobody may write, so that no run can harm the built one. The runs' drives link to it.
class ExecutableCopy {
 public:
  ExecutableCopy() {
    fs::copy_file(ORVEX_EXECUTABLE, Path());
    fs::permissions(Path(), fs::perms::owner_read);
  }

  [[nodiscard]] fs::path Path() const { return drive_.Path(kExecutableName); }

 private:
  TemporaryDrive drive_;
};

// It is removed by the process that made it, and not by the runs.
const ExecutableCopy* executable = nullptr;
bool isRun = false;

void RemoveExecutable() {
  if (!isRun) delete executable;
}

void OnHang(int /*signal*/) {
  if (__sanitizer_print_stack_trace) __sanitizer_print_stack_trace();
  Fail("The program hangs.");
}

// In processor time, which a busy host does not stretch.
void RestartWatchdog() {
  const itimerval timer{.it_value = {.tv_sec = kLongestBusySeconds}};
  setitimer(ITIMER_PROF, &timer, nullptr);
}

// Runs after the destructors of the globals.
[[gnu::destructor]] void CheckForLostBlocks() {
  if (pc::LiveBlocks() == 0) return;
  std::fprintf(stderr, "Blocks of the far heap lost: %zu\n", pc::LiveBlocks());
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

void UnattendedFrontEnd::PowerOn(pc::Settings settings, const TemporaryDrive& drive) {
  settings.drives = {{.root = drive.Path()}, {.letter = 'A', .root = drive.Path(), .ready = false}};
  settings.currentDirectory = drive.Path();
  settings.programPath = drive.Path(kExecutableName);
  fs::create_hard_link(executable->Path(), settings.programPath);

  std::signal(SIGPROF, OnHang);
  RestartWatchdog();
  pc::PowerOn(settings, *this);
}

void UnattendedFrontEnd::RunProgram(const std::vector<const char*>& arguments) {
  std::vector<const char*> argv{kExecutableName};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const int exitCode = DosMain(static_cast<int>(argv.size()), argv.data());
  returned_ = true;
  pc::Exit(exitCode);
}

void UnattendedFrontEnd::Receive(pc::InputStream& stream, pc::Duration patience) {
  if (patience == pc::Duration::zero()) return;
  RestartWatchdog();
  const std::size_t waiting = stream.size();
  Act(stream);
  // A program that waits for input alone sees a tick pass, as it would with a patient user.
  if (stream.size() == waiting) clock_ += patience == pc::Duration::max() ? kTick : patience;
}

void UnattendedFrontEnd::End(int exitCode) {
  OnEnd(exitCode);
  if (returned_) std::exit(EXIT_SUCCESS);
  std::_Exit(EXIT_SUCCESS);
}

void Fail(const std::string& reason) {
  std::fprintf(stderr, "%s\n%s", reason.c_str(), ScreenText().c_str());
  std::_Exit(EXIT_FAILURE);
}

std::string ScreenText() {
  const pc::Frame frame = pc::CurrentFrame();
  std::string text;
  for (int count = 0; const pc::TextCell cell : frame.cells) {
    pc::AppendUtf8(text, cell.character);
    if (++count % frame.cols == 0) text += '\n';
  }
  return text;
}

bool Survives(const std::function<void()>& run) {
  if (!executable) {
    executable = new ExecutableCopy;
    std::atexit(RemoveExecutable);
  }

  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    isRun = true;
    run();
    std::_Exit(EXIT_SUCCESS);
  }
  int status = -1;
  waitpid(child, &status, 0);
  return status == 0;
}

void* AllocateShared(std::size_t size) {
  void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) std::abort();
  return memory;
}

}  // namespace orvex::test
