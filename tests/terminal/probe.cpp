// Shows coloured boxes, and reports every key and click on the auxiliary device and on the screen.
// F1 returns, F2 calls exit, F3 crashes and F4 beeps. F5 returns, and is stopped as it ends, once
// the terminal is given back. F6 damages the heap, which the heap check finds.

#include <csignal>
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
