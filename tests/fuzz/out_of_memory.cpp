// Takes Scrivlet through a piece of work again and again, with memory running out at each
// allocation in turn, or at every nth where an argument gives n. Whatever else comes of that, the
// program does not crash and no file is damaged.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include <orvex/classes.h>
#include <orvex/message_queue.h>
#include <orvex/startup.h>
#include <orvex/windows.h>

#include "platform/pc/far_heap.h"
#include "platform/pc/key_layout.h"
#include "platform/pc/machine.h"
#include "tests/fuzz/unattended.h"
#include "tests/support/input_events.h"

namespace orvex::test {
namespace {

constexpr std::array kFileNames{"first.txt", "second.txt", "third.txt", "new.TXT"};
constexpr int kFilesAtStart = 3;
constexpr int kOutOfMemoryExitCode = 1;

// After a failure the keys go astray, but all that they can ever change is a text's blank margins.
const std::string kMargin(16, ' ');

std::string Title(int file) { return "<" + std::string(kFileNames[file]) + ">"; }

std::string Body(int file) {
  std::string body = Title(file);
  for (int line = 0; line < 40; ++line) body += "\r\nline " + std::to_string(line) + " of it";
  return body;
}

pc::InputStream Work() {
  pc::InputStream keys;
  const auto type = [&](std::string_view text) {
    for (const char character : text) keys.push_back(Stroke(character));
  };
  const auto choose = [&](char menu, std::string_view item) {
    keys.push_back(Stroke(menu, pc::kAlt));
    type(item);
  };

  type("new text\r");
  keys.insert(keys.end(), 2, Stroke(pc::kLeftKey, pc::kShift));
  choose('e', "t");
  choose('e', "p");
  choose('e', "u");
  choose('f', "s");
  choose('f', "b\r");
  choose('f', "p\r");
  choose(' ', "x");
  type("more");
  choose('f', "oy");
  type("second\r");
  type("added");
  choose('f', "a");
  type("third\ry");
  choose('f', "a");
  type("new\r");
  choose(' ', "n");
  choose(' ', "r");
  choose('f', "x");
  return keys;
}

struct Shortage {
  const char* name;
  bool answered;  // a window answers WM_COMPACTING
  int length;     // how many allocations in a row fail; 0 for all from then on
};

constexpr auto kShortages = std::to_array<Shortage>({
    {"unanswered, brief", false, 1},
    {"unanswered, lasting", false, 0},
    {"answered with memory", true, 1},
    {"answered in vain", true, 2},
    {"answered, lasting", true, 0},
});

struct Outcome {
  bool ranShort = false;
  bool finished = false;  // the work, with the program's end
  bool endedForMemory = false;
};

bool retryFails = false;

LRESULT AnswerCompacting(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_COMPACTING) return DefWindowProc(hwnd, message, wParam, lParam);
  if (std::exchange(retryFails, false)) pc::FailAllocation(1);
  return TRUE;
}

// Made before the program's windows and never shown, it has the last word in a broadcast.
void CreateAnsweringWindow() {
  WinInit();
  const WNDCLASS answering{.lpfnWndProc = AnswerCompacting, .lpszClassName = "Answering"};
  RegisterClass(&answering);
  CreateWindow("Answering", "", 0, 0, 0, 1, 1, 0, 0, 0, nullptr);
}

class Worker final : public UnattendedFrontEnd {
 public:
  explicit Worker(Outcome& outcome) : outcome_(outcome) {}

  [[noreturn]] void Run(const TemporaryDrive& drive, const Shortage& shortage, int allocation) {
    PowerOn({}, drive);
    if (shortage.answered) CreateAnsweringWindow();
    retryFails = shortage.length == 2;
    if (shortage.length == 0) {
      pc::FailAllocationsFrom(allocation);
    } else {
      pc::FailAllocation(allocation);
    }
    RunProgram({kFileNames[0]});
  }

 private:
  void Act(pc::InputStream& stream) override {
    if (pc::RefusedAllocations() > 0 && ScreenText().starts_with("Out of Memory!!!")) {
      outcome_.endedForMemory = true;
      return stream.push_back(Stroke(' '));
    }
    if (keys_.empty()) {
      gaveUp_ = true;
      pc::Exit(0);
    }
    stream.push_back(keys_.front());
    keys_.pop_front();
  }

  void OnEnd(int exitCode) override {
    outcome_.ranShort = pc::RefusedAllocations() > 0;
    outcome_.finished = keys_.empty() && !gaveUp_;
    if (exitCode != (outcome_.endedForMemory ? kOutOfMemoryExitCode : 0)) {
      Fail("The exit code is " + std::to_string(exitCode) + ".");
    }
  }

  pc::InputStream keys_ = Work();
  bool gaveUp_ = false;
  Outcome& outcome_;
};

// One that was there holds some file's whole text. A new one holds that, or no part of any.
bool IsSound(const std::string& text, bool wasThere) {
  for (int file = 0; file < kFilesAtStart; ++file) {
    if (text.find(Title(file)) != text.npos) return text.find(Body(file)) != text.npos;
  }
  return !wasThere;
}

bool IsWorkSaved(const TemporaryDrive& drive) {
  const std::string second = kMargin + Body(1) + kMargin;
  return drive.Read("first.txt") == "new texmoret\r\n" + kMargin + Body(0) + kMargin &&
         drive.Read("second.txt") == second && drive.Read("third.txt") == "added" + second &&
         drive.Read("new.TXT") == "added" + second;
}

// What went wrong, or null.
const char* Try(const Shortage& shortage, int allocation, Outcome& outcome) {
  const TemporaryDrive drive;
  for (int file = 0; file < kFilesAtStart; ++file) {
    drive.Write(kFileNames[file], kMargin + Body(file) + kMargin);
  }
  outcome = {.ranShort = true};  // a run that breaks down is not the last
  if (!Survives([&] { Worker(outcome).Run(drive, shortage, allocation); })) return "it broke down";

  for (int file = 0; file < std::ssize(kFileNames); ++file) {
    if (!IsSound(drive.Read(kFileNames[file]), file < kFilesAtStart)) return "a file is damaged";
  }
  const bool unharmed = !outcome.ranShort || (shortage.answered && shortage.length == 1);
  if (unharmed && !(outcome.finished && IsWorkSaved(drive))) return "the work was not done";
  if (shortage.answered && outcome.endedForMemory) return "the answer was not heeded";
  return nullptr;
}

bool WithstandsShortage(const Shortage& shortage, int stride) {
  static auto& outcome = NewSharedRecord<Outcome>();
  int runs = 0;
  int ends = 0;
  int failures = 0;
  for (int allocation = 1;; allocation += stride) {
    const char* fault = Try(shortage, allocation, outcome);
    if (fault) {
      ++failures;
      std::fprintf(stderr, "FAILED at allocation %d, %s: %s\n", allocation, shortage.name, fault);
    }
    if (!outcome.ranShort) break;
    ++runs;
    ends += outcome.endedForMemory;
  }
  std::printf("%s, %s: %d runs, %d ended out of memory, %d failed\n", program_invocation_short_name,
              shortage.name, runs, ends, failures);
  return runs > 0 && failures == 0;
}

}  // namespace
}  // namespace orvex::test

int main(int argc, char** argv) {
  bool withstood = true;
  for (const orvex::test::Shortage& shortage : orvex::test::kShortages) {
    withstood &= orvex::test::WithstandsShortage(shortage, argc > 1 ? std::atoi(argv[1]) : 1);
  }
  return withstood ? EXIT_SUCCESS : EXIT_FAILURE;
}
