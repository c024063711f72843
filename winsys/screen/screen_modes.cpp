// Changing the display's mode, and what each mode can do.
#include <algorithm>
#include <array>

#include <orvex/colors.h>
#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/mouse.h>
#include <orvex/paint.h>
#include <orvex/screen.h>
#include <orvex/state.h>
#include <orvex/video.h>

#include "winsys/screen/above.h"
#include "winsys/screen/graphics_cursor.h"
#include "winsys/screen/monitor.h"
#include "winsys/screen/scoped_value.h"
#include "winsys/screen/screen_batch.h"
#include "winsys/screen/video_calls.h"
#include "winsys/screen/video_state.h"

namespace orvex {
namespace {

// A negative width or height stands for the screen's columns or rows.
struct ModeCaps {
  int mode;
  int width;
  int height;
  int colors;
};

constexpr auto VideoModeTable = std::to_array<ModeCaps>({
    {0x00, -40, -25, 16}, {0x01, -40, -25, 16},  {0x02, -80, -25, 16},  {0x03, -80, -25, 16},
    {0x04, 320, 200, 4},  {0x05, 320, 200, 4},   {0x06, 640, 200, 2},   {0x07, -80, -25, 2},
    {0x08, 160, 200, 16}, {0x09, 320, 200, 16},  {0x0A, 640, 200, 4},   {0x0D, 320, 200, 16},
    {0x0E, 640, 200, 16}, {0x0F, 640, 350, 2},   {0x10, 640, 350, 16},  {0x11, 640, 480, 2},
    {0x12, 640, 480, 16}, {0x13, 320, 200, 256}, {0x61, 640, 400, 256}, {0x62, 640, 480, 256},
});

// Nothing that was meant for the old mode may reach the new one.
void BiosSetMode(int mode) {
  EndScreenBatch();
  GraphicsCursorErase();
  VideoBios({.ax = pc::Word(pc::kVideoSetMode, mode)});
}

void SetCursorEmulation(bool on) {
  BYTE info = pc::PeekByte(pc::kEgaInfo);
  SetBits(info, pc::kNoCursorEmulation, !on);
  pc::PokeByte(pc::kEgaInfo, info);
}

void UseStandardFont() {
  BiosSetMode(pc::kModeGreyText);
  SetCursorEmulation(true);
  BiosSetMode(BiosMode);
  SetHwCursorShape(kUnderlineCursor);
}

void UseSmallFont() {
  constexpr WORD kUnderline = pc::Word(6, 0);
  VideoBios({.ax = pc::kVideoLoadSmallFont});
  SetCursorEmulation(false);
  VideoBios({.ax = pc::Word(pc::kVideoSetCursorLines, 0), .cx = kUnderline});
}

// What the program last asked of SetBlinkMode. Setting a mode turns blinking on again.
bool brightBackgroundsAsked = false;

void ApplyBlinkMode() {
  VideoBios({.ax = pc::kVideoSetBlink, .bx = !brightBackgroundsAsked});
  SetBits(SysStateFlags, kStateBrightBackgrounds, brightBackgroundsAsked);
}

// After a change of mode, so that no reversed cell starts to blink.
void KeepBlinkMode() {
  if (brightBackgroundsAsked && IsEgaOrVga()) ApplyBlinkMode();
}

// What Reinit does with the windows before it redraws them.
constexpr bool kWindowsFollow = true;
constexpr bool kWindowsStay = false;

// So that a screen of another size is redrawn once, with the windows where they are to stay.
void Reinit(bool windowsFollow) {
  MouseResetDriver();
  VideoInit();
  KeepBlinkMode();
  ShadowAlloc();
  WinAllocOwnerMap();
  WinRebuildOwnerMap();
  HideHwCursor();
  SendMessage(HWND_BROADCAST, WM_WININICHANGE, 0, ToLParam("SCREEN"));
  if (windowsFollow) WinFitToScreen();
  ClearScreen(GetSysAttr(0, COLOR_DESKTOP));
  RedrawScreen();
  MouseInit();
}

}  // namespace

void SetVideoMode(int mode) {
  BiosSetMode(mode);
  ReinitScreen();
}

BOOL ToggleScreenLines() {
  if (!IsEgaOrVga() || IsGraphicsScreen()) return FALSE;
  MouseHideCursor();
  if (ScreenRows > kStandardRows) {
    UseStandardFont();
  } else {
    UseSmallFont();
  }
  ReinitScreen();
  return TRUE;
}

void ReinitScreen() { Reinit(kWindowsStay); }

bool FitScreenToMonitor() {
  const pc::Registers fitted = VideoBios({.ax = pc::Word(pc::kVideoFitMonitor, 0)});
  if (pc::Low(fitted.ax) != pc::kVideoFitMonitor) return false;
  Reinit(kWindowsFollow);
  StartupRows = ScreenRows;
  return true;
}

void VideoRestore() {
  MouseHideCursor();
  if (VideoInit() != StartupMode) {
    BiosSetMode(StartupMode);
    VideoInit();
  } else if (ScreenRows != StartupRows) {
    ToggleScreenLines();
  }
  MouseHideCursor();
  ShowHwCursor();
  SetHwCursorPos(0, 0);
  ClearScreen(kPlainAttr);
}

BOOL SetBlinkMode(BOOL blink) {
  if (!IsEgaOrVga()) return FALSE;
  brightBackgroundsAsked = !blink;
  ApplyBlinkMode();
  return TRUE;
}

int DisplayGetDeviceCaps(HDC /*hdc*/, int index) {
  if (index == NUMFONTS) return 1;
  const auto* caps = std::ranges::find(VideoModeTable, BiosMode, &ModeCaps::mode);
  if (caps == VideoModeTable.end()) return 0;
  switch (index) {
    case HORZRES: return caps->width < 0 ? ScreenCols : caps->width;
    case VERTRES: return caps->height < 0 ? ScreenRows : caps->height;
    case NUMCOLORS: return caps->colors;
    default: return 0;
  }
}

}  // namespace orvex
