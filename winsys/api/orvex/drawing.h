// Device contexts, and drawing through them. Coordinates are the window's client cells. Unless a
// call says otherwise, it answers 0 for a handle that names no context.
#pragma once

#include <cstdint>

#include <orvex/rect.h>
#include <orvex/types.h>

namespace orvex {

struct PAINTSTRUCT {
  HDC hdc = 0;
  BOOL fErase = FALSE;  // BeginPaint has had the background erased
  RECT rcPaint;
};

// The defaults describe the one font there is, in which every character takes one cell.
struct TEXTMETRIC {
  std::int16_t tmHeight = 1;
  std::int16_t tmAscent = 1;
  std::int16_t tmDescent = 0;
  std::int16_t tmInternalLeading = 0;
  std::int16_t tmExternalLeading = 0;
  std::int16_t tmAveCharWidth = 1;
  std::int16_t tmMaxCharWidth = 1;
  std::int16_t tmWeight = 0;
  BYTE tmItalic = 0;
  BYTE tmUnderlined = 0;
  BYTE tmStruckOut = 0;
  BYTE tmFirstChar = 0;
  BYTE tmLastChar = 0xFF;
  BYTE tmDefaultChar = ' ';
  BYTE tmBreakChar = '\n';
  BYTE tmPitchAndFamily = 0;
  BYTE tmCharSet = 0;
  std::int16_t tmOverhang = 0;
  std::int16_t tmDigitizedAspectX = 0;
  std::int16_t tmDigitizedAspectY = 0;
};

// Formats of DrawText.
inline constexpr WORD DT_TOP = 0x0000;
inline constexpr WORD DT_LEFT = 0x0000;
inline constexpr WORD DT_BOTTOM = 0x0001;  // like DT_VCENTER, only with DT_SINGLELINE
inline constexpr WORD DT_VCENTER = 0x0002;
inline constexpr WORD DT_RIGHT = 0x0004;
inline constexpr WORD DT_CENTER = 0x0008;
inline constexpr WORD DT_SINGLELINE = 0x0010;
inline constexpr WORD DT_WORDBREAK = 0x0020;
inline constexpr WORD DT_EXPANDTABS = 0x0040;
inline constexpr WORD DT_TABSTOP = 0x0080;  // the high byte is the tab distance, not flags
inline constexpr WORD DT_EXTERNALLEADING = 0x0100;
inline constexpr WORD DT_CALCRECT = 0x0400;  // fits the rectangle to the text and draws nothing

// Operations of PatBlt.
inline constexpr DWORD PATCOPY = 2;
inline constexpr DWORD PATINVERT = 3;
inline constexpr DWORD DSTINVERT = 4;
inline constexpr DWORD BLACKNESS = 5;
inline constexpr DWORD WHITENESS = 6;

// A context in the window's present colours, clipped to the visible part of its client area, with
// a black pen and a white brush. It is the caller's until it is released for the same window.
HDC GetDC(HWND hwnd);
BOOL ReleaseDC(HWND hwnd, HDC hdc);

// A context for the desktop, whatever the arguments say. DeleteDC releases any context.
HDC CreateDC(const char* driver, const char* device, const char* output, const char* initData);
HDC CreateIC(const char* driver, const char* device, const char* output, const char* initData);
BOOL DeleteDC(HDC hdc);

// The two ends of an answer to WM_PAINT. BeginPaint has a pending erase carried out, and moves the
// update rectangle into the record. Drawing is not clipped to it.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);

// The colours of text: an RGB value or, below 16, a cell colour. Here and below, a call that sets
// answers the value before. Setting the value that the context reports changes nothing.
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);

// The stored values alone: text goes on being written as before.
COLORREF SetDCBkColorRaw(HDC hdc, COLORREF color);
COLORREF GetDCBkColorRaw(HDC hdc);
COLORREF SetDCTextColorRaw(HDC hdc, COLORREF color);
COLORREF GetDCTextColorRaw(HDC hdc);

// Two words that a context keeps for the program.
int SetDCAttrA(HDC hdc, int value);
int GetDCAttrA(HDC hdc);
int SetDCAttrB(HDC hdc, int value);
int GetDCAttrB(HDC hdc);

// Any mode but 0 makes FillRect and Rectangle map from the window's origin and extent to the
// viewport's. A pair comes back with x in the low word.
int SetMapMode(HDC hdc, int mode);
int GetMapMode(HDC hdc);
DWORD SetWindowOrg(HDC hdc, int x, int y);
DWORD GetWindowOrg(HDC hdc);
DWORD SetWindowExt(HDC hdc, int x, int y);
DWORD GetWindowExt(HDC hdc);
DWORD SetViewportOrg(HDC hdc, int x, int y);
DWORD GetViewportOrg(HDC hdc);
DWORD SetViewportExt(HDC hdc, int x, int y);
DWORD GetViewportExt(HDC hdc);

// Map points to the viewport and back. FALSE, with the points unchanged, when the extent to divide
// by is 0.
BOOL LPtoDP(HDC hdc, POINT* points, int count);
BOOL DPtoLP(HDC hdc, POINT* points, int count);

// Writes at most `count` characters, and none past a NUL. The clipping rectangle does not apply.
BOOL TextOut(HDC hdc, int x, int y, const char* text, int count);

// Lays `count` characters, or for -1 the whole text, out in lines and answers how many there are.
// The rectangle places the lines but does not cut them.
int DrawText(HDC hdc, const char* text, int count, RECT* rect, WORD format);

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics);

// Both answer FALSE for an empty rectangle. The outline is neither clipped nor mapped.
BOOL FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
BOOL FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);

// FALSE for a rectangle that lies outside the window's visible part.
BOOL InvertRect(HDC hdc, const RECT* rect);

// A box in the selected pen, filled with the selected brush. Cells have no curves, so the three
// draw the same.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int cornerWidth,
               int cornerHeight);

// Always answers TRUE. An unknown operation draws nothing.
BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD operation);

// Fills the client area, through a context of its own for `hdc` 0. The parent is ignored.
BOOL FillWindow(HWND parent, HWND hwnd, HDC hdc, HBRUSH brush);

// In a graphics mode, turns cells into the pixels that they cover.
void CellRectToPixels(RECT* rect);

}  // namespace orvex
