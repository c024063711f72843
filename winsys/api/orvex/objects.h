// Brushes, pens, fonts and regions. An object is the program's until it deletes it. Every call
// answers 0 for a handle that names no object, and when memory runs out.
#pragma once

#include <array>
#include <cstdint>

#include <orvex/drawing.h>
#include <orvex/rect.h>
#include <orvex/types.h>

namespace orvex {

// Styles of a brush.
inline constexpr WORD BS_SOLID = 0;
inline constexpr WORD BS_HATCHED = 2;  // fills with a light shade, whatever the hatch
inline constexpr WORD BS_PATTERN = 3;
inline constexpr WORD BS_HOLLOW = 6;

// Styles of a pen. Any other draws single lines too.
inline constexpr WORD PS_SOLID = 0;
inline constexpr WORD PS_DOUBLE = 1;
inline constexpr WORD PS_ASCII = 2;
inline constexpr WORD PS_NULL = 9;

// Indexes of GetStockObject; the seven after the pens are fonts.
inline constexpr int WHITE_BRUSH = 1;
inline constexpr int LTGRAY_BRUSH = 2;
inline constexpr int GRAY_BRUSH = 3;
inline constexpr int DKGRAY_BRUSH = 4;
inline constexpr int BLACK_BRUSH = 5;
inline constexpr int NULL_BRUSH = 6;  // white: only a BS_HOLLOW brush leaves cells alone
inline constexpr int WHITE_PEN = 7;
inline constexpr int BLACK_PEN = 8;
inline constexpr int NULL_PEN = 9;  // black: only a PS_NULL pen draws nothing

// What selecting a region answers.
inline constexpr WORD NULLREGION = 1;  // it misses the client area, and the clipping stays
inline constexpr WORD SIMPLEREGION = 2;

// GetObject counts in bytes, so these records have no padding.
#pragma pack(push, 2)

struct LOGBRUSH {
  WORD lbStyle = BS_SOLID;
  COLORREF lbColor = 0;
  WORD lbHatch = 0;  // or the bitmap of a pattern
};

struct LOGPEN {
  WORD lopnStyle = PS_SOLID;
  POINT lopnWidth;
  COLORREF lopnColor = 0;
};

#pragma pack(pop)

struct LOGFONT {
  std::int16_t lfHeight = 0;
  std::int16_t lfWidth = 0;
  std::int16_t lfEscapement = 0;
  std::int16_t lfOrientation = 0;
  std::int16_t lfWeight = 0;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = 0;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = 0;
  BYTE lfPitchAndFamily = 0;
  std::array<char, 32> lfFaceName{};
};

HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
HBRUSH CreatePatternBrush(HGDIOBJ bitmap);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);

HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);

// A font is kept, and changes nothing on the screen. A long face name is cut to fit.
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, int italic,
                 int underline, int strikeOut, int charSet, int outPrecision, int clipPrecision,
                 int quality, int pitchAndFamily, const char* faceName);
HFONT CreateFontIndirect(const LOGFONT* font);

// Calls back once, for the system's font, and answers what the callback answers.
using FontEnumProc = int (*)(const LOGFONT* font, const TEXTMETRIC* metrics, int type, void* data);
int EnumFonts(HDC hdc, const char* faceName, FontEnumProc callback, void* data);

// Stock objects are never deleted.
HGDIOBJ GetStockObject(int index);
BOOL DeleteObject(HGDIOBJ object);

// Answers the brush, pen or font that this one replaces. A region becomes the clipping rectangle.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);

// Copies at most `count` bytes of the LOGBRUSH, LOGPEN, LOGFONT or RECT, and answers how many.
int GetObject(HGDIOBJ object, int count, void* buffer);

// A region is one rectangle of client cells, whatever shape is asked for.
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int cornerWidth,
                        int cornerHeight);
void SetRectRgn(HRGN region, int left, int top, int right, int bottom);
BOOL OffsetRgn(HRGN region, int dx, int dy);
BOOL FillRgn(HDC hdc, HRGN region, HBRUSH brush);
BOOL InvertRgn(HDC hdc, HRGN region);
BOOL PtInRegion(HRGN region, int x, int y);
BOOL RectInRegion(HRGN region, const RECT* rect);
BOOL EqualRgn(HRGN a, HRGN b);

}  // namespace orvex
