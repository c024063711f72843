// What VideoInit found out about the display, for those who write to it.
#pragma once

#include <span>

#include <orvex/cells.h>
#include <orvex/types.h>
#include <orvex/video.h>

namespace orvex {

// The odd codes are the monochrome adapters.
inline constexpr int kAdapterNone = -1;
inline constexpr int kAdapterCga = 0;
inline constexpr int kAdapterMda = 1;
inline constexpr int kAdapterEga = 2;
inline constexpr int kAdapterEgaMono = 3;
inline constexpr int kAdapterVga = 4;
inline constexpr int kAdapterVgaMono = 5;
inline constexpr int kAdapterMcga = 6;
inline constexpr int kAdapterMcgaMono = 7;

// The adapter's code and these flags; every bit is set when there is no adapter.
inline WORD VideoFlags = 0;

inline constexpr WORD kVideoAdapterBits = 0x0007;
inline constexpr WORD kVideoCga = 0x0100;
inline constexpr WORD kVideoGraphics = 0x0200;
inline constexpr WORD kVideoMonochrome = 0x0400;

inline int AdapterCode() { return VideoFlags & kVideoAdapterBits; }
inline bool IsEgaOrVga() {
  return AdapterCode() >= kAdapterEga && AdapterCode() <= kAdapterVgaMono;
}
inline bool IsGraphicsScreen() { return (VideoFlags & kVideoGraphics) != 0; }
inline bool IsMonochromeScreen() { return (VideoFlags & kVideoMonochrome) != 0; }

// A slow screen takes its cells through the BIOS or as pixels, and is never read back.
inline bool IsSlowScreen() { return (VideoFlags & (kVideoCga | kVideoGraphics)) != 0; }

inline int BiosMode = 0;
inline int CharHeight = 0;  // of a cell, in pixels
inline constexpr int kCharWidth = 8;
inline constexpr int kStandardRows = 25;

// Each holds the cells of a whole screen, row by row.
inline std::span<Cell> VideoSegment;   // the adapter's text memory
inline std::span<Cell> OutputSegment;  // that, a multitasker's buffer, or a batch's
inline std::span<Cell> PageSegment;    // the page that is shown

// Whether VideoSegment is a colour adapter's memory, at B800h, or a monochrome one's, at B000h.
inline bool HasColorTextMemory = true;

inline Cell* VideoCellAddr(int row, int col) { return &OutputSegment[row * ScreenCols + col]; }

// Makes VideoInit take every adapter for a monochrome one.
inline bool ForceMono = false;

// How often ClearScreenN clears the screen.
inline int ClearRepeat = 4;

// What WinInit found, and VideoRestore puts back.
inline int StartupMode = 0;
inline int StartupRows = 0;

int DetectAdapter();
int AdapterCharHeight(int code);
bool DetectDesqview();

// The segment that stands in for the adapter's while a multitasker runs; otherwise the same.
WORD DesqviewVideoBuffer(WORD segment);

}  // namespace orvex
