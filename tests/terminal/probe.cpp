// Shows coloured boxes, and reports every key and click on the auxiliary device and on the screen.
// F1 returns, F2 calls exit, F3 crashes and F4 beeps. F5 returns, and is stopped as it ends, once
// the terminal is given back. F6 damages the heap, which the heap check finds. F7 writes where no
// memory is, and a handler of the probe's own, there before the terminal was taken over, tells the
// cause and the address of the fault that it is given, and ends with the code of F1.

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <orvex/keyboard.h>
#include <orvex/memory.h>
#include <orvex/mouse.h>
#include <orvex/screen.h>
#include <orvex/sound.h>
#include <orvex/startup.h>
#include <orvex/system.h>
#include <orvex/video.h>

#include "winsys/screen/idle.h"

namespace orvex {
namespace {

constexpr int kExitCode = 7;
constexpr WORD kKeyF2 = 0x3C00;
constexpr WORD kKeyF3 = 0x3D00;
constexpr WORD kKeyF5 = 0x3F00;
constexpr WORD kKeyF6 = 0x4000;

constexpr Attr kYellowOnBlue = 0x1E;
constexpr Attr kWhiteOnRed = 0x4F;
constexpr Attr kPlain = 0x07;

// Registered before the terminal is taken over, so that it runs after the terminal is given back.
bool stopAsItEnds = false;
[[maybe_unused]] const int kStopRegistered = std::atexit([] {
  if (stopAsItEnds) std::raise(SIGTSTP);
});

constexpr WORD kKeyF7 = 0x4100;
constexpr std::uintptr_t kNoMemory = 0x10;

void OnFault(int /*signal*/, siginfo_t* info, void* /*context*/) {
  char line[64];
  const int length =
      std::snprintf(line, sizeof line, "fault %d at %p.\n", info->si_code, info->si_addr);
  write(STDERR_FILENO, line, length);
  _exit(kExitCode);
}

[[maybe_unused]] const int kFaultHandled = [] {
  struct sigaction action {};
  action.sa_sigaction = OnFault;
  action.sa_flags = SA_SIGINFO;
  return sigaction(SIGSEGV, &action, nullptr);
}();

void Draw() {
  char size[16];
  wsprintf(size, "%dx%d", ScreenCols, ScreenRows);
  ScrDrawBox(0, 0, 2, 9, kYellowOnBlue, kYellowOnBlue);
  VidWriteString(1, 1, 8, kYellowOnBlue, size);
  ScrDrawFrame(ScreenRows - 2, ScreenCols - 3, ScreenRows - 1, ScreenCols - 1, kWhiteOnRed,
               kSingleLines);
}

void Report(const char* kind, unsigned value) {
  static int count = 0;
  char line[64];
  wsprintf(line, "%d %s %04X.", ++count, kind, value);
  OutputDebugString(line);
  VidWriteString(4, 0, ScreenCols - 1, kPlain, line);
}

// The byte before a block is the heap's own.
void DamageTheHeap() {
  HeapTrace = true;
  static_cast<char*>(emalloc(1))[-1] ^= 1;
  emalloc(1);
}

void OnKey(WORD key) {
  if (key == kKeyF2) std::exit(kExitCode);
  if (key == kKeyF3) std::abort();
  if (key == kKeyF4) MessageBeep(0);
  if (key == kKeyF6) DamageTheHeap();
  if (key == kKeyF7) *reinterpret_cast<volatile int*>(kNoMemory) = 0;
  Report("key", key == kKeyHighCharacter ? KbdGetKey() : key);
}

int Run() {
  Draw();
  for (WORD key = KbdPoll(); key != kKeyF1; key = KbdPoll()) {
    MSG msg;
    if (key == kKeyF5) {
      stopAsItEnds = true;
      break;
    }
    if (key) {
      OnKey(key);
    } else if (AltTapCount > 0) {
      Report("tap", AltTapCount--);
    } else if (!MouseGetEvent(&msg)) {
      SleepUntilInput();
    } else if (msg.message == WM_LBUTTONDOWN) {
      Report("click", LOWORD(msg.lParam) << 8 | HIWORD(msg.lParam));
    }
  }
  return kExitCode;
}

}  // namespace
}  // namespace orvex

int WinMain(orvex::HINSTANCE, orvex::HINSTANCE, const char*, int) { return orvex::Run(); }
