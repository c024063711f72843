// Drawing straight on the screen, in screen cells and whatever window owns them. All of it is cut
// to the screen.
#pragma once

#include <orvex/cells.h>
#include <orvex/rect.h>
#include <orvex/types.h>

namespace orvex {

// Writes the text from `col` up to `lastCol` at most. kMaskChar leaves its cell as it is.
void VidWriteString(int row, int col, int lastCol, Attr attr, const char* text);

// Runs, lines and boxes. Those with corners answer FALSE when they stand the wrong way round. For
// FillRunChar a negative `lastCol` stands for the right edge of the screen.
BOOL FillRunChar(int row, int col, int lastCol, Attr attr, BYTE ch);
BOOL FillRectChars(int top, int left, int bottom, int right, Attr attr);
void DrawHorzLine(int row, int col, BYTE ch, Attr attr, int count);
void PutCellChar(int row, int col, BYTE ch, Attr attr);

inline constexpr int kSingleLines = 0;
inline constexpr int kDoubleLines = 1;
inline constexpr int kPlainLines = 2;

// An outline; an unknown line set counts as kSingleLines.
BOOL ScrDrawFrame(int top, int left, int bottom, int right, Attr attr, int lineSet);

// A double outline with a blank inside.
BOOL ScrDrawBox(int top, int left, int bottom, int right, Attr fillAttr, Attr frameAttr);

// Replaces the six characters of kSingleLines: horizontal, vertical, top-left, bottom-left,
// top-right, bottom-right.
void SetFrameChars(const char* text);

inline constexpr WORD kSaveBlockMagic = 0x1234;

// The head of a saved rectangle: a block of the memory layer, whose cells follow from byte 6 row by
// row. Its size, 6 bytes and 2 for each cell, tells how its width counts, so that the screen may
// change its mode between saving and restoring.
struct SAVEBLOCK {
  WORD magic = kSaveBlockMagic;
  WORD width = 0;  // in cells, but in bytes on a CGA and in the graphics modes
  WORD height = 0;
};
static_assert(sizeof(SAVEBLOCK) == 6);

// Cuts the rectangle to the screen and to the visible part of the window, if one is named; FALSE
// when nothing is left. Where it sets *mouseHidden, the caller owes a MouseShowCursor.
BOOL VidClipRect(HWND hwnd, RECT* rect, int* width, BOOL* mouseHidden);

// The operations on a rectangle, which is cut as by VidClipRect. They answer FALSE, or null, when
// nothing is left.

// Copies `source` to the top-left corner of `destination`; the two may overlap.
BOOL VidScrollRect(HWND hwnd, const RECT* destination, const RECT* source);

// kDefaultAttr stands for the window's default attribute.
BOOL VidFillRect(HWND hwnd, const RECT* rect, BYTE ch, Attr attr);
BOOL VidInvertRect(HWND hwnd, const RECT* rect);

// The block is the caller's to GlobalFree.
SAVEBLOCK* VidSaveRect(HWND hwnd, const RECT* rect);

// Takes the block saved from this rectangle, or else bare cells for the whole of it. A block comes
// back from the top-left corner of what is left of the rectangle, each of its rows as far as that
// reaches; nothing is read beyond the block's end. A block whose size fits its width in neither
// unit is read in the unit of the screen as it is, and so is one that the memory layer did not give
// out, whose head is taken at its word.
BOOL VidRestoreRect(HWND hwnd, const RECT* rect, const void* block);

// Recolours the cells, as for a window's shadow: within the client areas of its ancestors, unless
// it is a menu. `ch` is only handed to the hook.
BOOL VidSetRectAttr(HWND hwnd, const RECT* rect, BYTE ch, Attr attr);

// A hook that is set does the work of its operation, on the rectangle as it was cut.
struct ScreenRectHooks {
  SAVEBLOCK* (*save)(const RECT* rect) = nullptr;
  void (*restore)(const RECT* rect, const SAVEBLOCK* block) = nullptr;
  void (*invert)(const RECT* rect) = nullptr;
  void (*recolor)(const RECT* rect, BYTE ch, Attr attr) = nullptr;
  void (*scroll)(const RECT* destination, const RECT* source) = nullptr;
  void (*fill)(HWND hwnd, const RECT* rect, BYTE ch, Attr attr) = nullptr;
};

inline ScreenRectHooks RectHooks;

// The attribute for a monochrome display. While the system colours are on it stays as it is, unless
// the map is forced.
Attr MapMonoAttr(Attr attr);

// Maps a colour, as a foreground or as a background, to 0, 7, 8 or 15. Anything else is ignored.
void SetMonoMapEntry(int color, BOOL foreground, int value);
void SetMonoMapForce(BOOL force);

using StateHook = void (*)(int state);

inline constexpr int kNotifyReferenceState = 1;

// The hook hears of every state but the reference state, 0. Mode kNotifyReferenceState tells it of
// that one instead, unless it was the last state given.
void SetStateHook(StateHook hook);
BOOL NotifyStateHook(int state, int mode);

// During a batch all drawing goes off screen, and what changed appears at once when it ends.
// Batches do not nest: a second beginning starts afresh, and the first end ends it.
inline bool ScreenBatchActive = false;

// FALSE, with no batch begun, when there is no memory for it.
BOOL BeginScreenBatch();
void EndScreenBatch();

}  // namespace orvex
