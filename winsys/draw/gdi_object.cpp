/*
 * Brushes, pens, fonts and regions are records in one table, and a handle is a record's place in
 * it, counted from 1. The Create functions go through CreateObject, which gets a zeroed record
 * from GdiAllocObject and copies the caller's structure into it as bytes. The first allocation or
 * stock request fills the table with the stock objects, because GetStockObject works out their
 * handles by arithmetic. SelectObject then puts a brush, pen or font handle into a device context,
 * while a region is turned into a clip rectangle at once.
 */
#include "winsys/draw/gdi_object.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <orvex/geometry.h>

#include "winsys/draw/device_context.h"
#include "winsys/screen/ascii.h"
#include "winsys/screen/handle_table.h"
#include "winsys/screen/owned.h"

namespace orvex {
namespace {

// GetObject hands these structures out byte for byte, so their layout matters to callers.
// LOGFONT's 50 bytes are also the room that each record has for its description.
static_assert(sizeof(LOGBRUSH) == 8 && sizeof(LOGPEN) == 10 && sizeof(LOGFONT) == 50);

// The stock objects in the order of their handles. The first brush is never handed out.
constexpr std::array<COLORREF, 7> kStockBrushes{0xFFFFFF, 0xFFFFFF, 0x808080, 0x202020,
                                                0x000000, 0x000000, 0xFFFFFF};
constexpr std::array<COLORREF, 4> kStockPens{0xFFFFFF, 0x000000, 0x000000, 0x000000};
constexpr int kStockFonts = 7;
// 7 + 4 + 7 = 18: handles 1 to 7 are brushes, 8 to 11 pens and 12 to 18 fonts.
constexpr int kStockObjects = kStockBrushes.size() + kStockPens.size() + kStockFonts;

constexpr LOGFONT kSystemFont{.lfHeight = 1, .lfWidth = 1, .lfFaceName = {"System"}};
constexpr int kNormalWeight = 400;

HandleTable<Owned<GDIOBJ>, 64> GdiObjectTable;

LOGPEN Pen(int style, int width, COLORREF color) { return {LOWORD(style), {width, 0}, color}; }

// Does not ask for the stock objects first, as GdiAllocObject does, so that MakeStockObjects can
// use it without calling itself.
HGDIOBJ AddObject(ObjectType type) { return GdiObjectTable.Add(New<GDIOBJ>(GDIOBJ{type})); }

// The index runs from 0 through brushes, pens and fonts. Index 9 is past the 7 brushes and becomes
// pen 2; index 12 becomes 5, past the 4 pens, and so is a font. A failed allocation shows up as
// WriteObject's false.
bool AddStockObject(std::size_t index) {
  if (index < kStockBrushes.size()) {
    return WriteObject(AddObject(ObjectType::kBrush), LOGBRUSH{.lbColor = kStockBrushes[index]});
  }
  index -= kStockBrushes.size();
  if (index < kStockPens.size()) {
    return WriteObject(AddObject(ObjectType::kPen), Pen(PS_SOLID, 1, kStockPens[index]));
  }
  return WriteObject(AddObject(ObjectType::kFont), kSystemFont);
}

// They take the lowest handles, so nothing else is made until they are all there.
bool MakeStockObjects() {
  // They are made in order and DeleteObject refuses them, so if the last one exists, all do.
  if (GdiObjectTable.Find(kStockObjects)) return true;
  for (int index = 0; index < kStockObjects; ++index) {
    // After a failure the next call goes on where this one stopped: handles already present are
    // skipped.
    if (!GdiObjectTable.Find(index + 1) && !AddStockObject(index)) return false;
  }
  return true;
}

int DescriptionSize(ObjectType type) {
  switch (type) {
    case ObjectType::kBrush: return sizeof(LOGBRUSH);
    case ObjectType::kPen: return sizeof(LOGPEN);
    case ObjectType::kFont: return sizeof(LOGFONT);
    case ObjectType::kRegion: return sizeof(RECT);
  }
  return 0;
}

// Stores a copy of the region's rectangle, cut to the client area: a client of {0, 0, 20, 10} and
// a region of {15, 5, 30, 8} give {15, 5, 20, 8}. If nothing is left, the old clip stays in force.
WORD SelectRegion(DC& dc, HRGN region) {
  RECT client;
  GetClientRect(dc.window.handle(), &client);
  const RECT clip = Intersection(client, ReadObject<RECT>(region).value_or(EmptyRect));
  if (clip.IsEmpty()) return NULLREGION;
  dc.clip = clip;
  return SIMPLEREGION;
}

}  // namespace

HGDIOBJ GdiAllocObject(ObjectType type) { return MakeStockObjects() ? AddObject(type) : 0; }

BYTE* GdiObjectData(HGDIOBJ object) {
  GDIOBJ* record = GdiObjectTable.Find(object);
  return record ? record->description.data() : nullptr;
}

bool IsBrush(HGDIOBJ object) {
  const GDIOBJ* record = GdiObjectTable.Find(object);
  return record && record->type == ObjectType::kBrush;
}

HBRUSH CreateSolidBrush(COLORREF color) {
  return CreateObject(ObjectType::kBrush, LOGBRUSH{BS_SOLID, color});
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  return CreateObject(ObjectType::kBrush, LOGBRUSH{BS_HATCHED, color, LOWORD(hatch)});
}

// Only the bitmap's handle is kept, in the field that holds the hatch of a hatched brush.
HBRUSH CreatePatternBrush(HGDIOBJ bitmap) {
  return CreateObject(ObjectType::kBrush, LOGBRUSH{BS_PATTERN, 0, bitmap});
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  return CreateObject(ObjectType::kBrush, *brush);
}

HPEN CreatePen(int style, int width, COLORREF color) {
  return CreateObject(ObjectType::kPen, Pen(style, width, color));
}

HPEN CreatePenIndirect(const LOGPEN* pen) { return CreateObject(ObjectType::kPen, *pen); }

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, int italic,
                 int underline, int strikeOut, int charSet, int outPrecision, int clipPrecision,
                 int quality, int pitchAndFamily, const char* faceName) {
  LOGFONT font;
  font.lfHeight = height;
  font.lfWidth = width;
  font.lfEscapement = escapement;
  font.lfOrientation = orientation;
  font.lfWeight = weight;
  font.lfItalic = italic;
  font.lfUnderline = underline;
  font.lfStrikeOut = strikeOut;
  font.lfCharSet = charSet;
  font.lfOutPrecision = outPrecision;
  font.lfClipPrecision = clipPrecision;
  font.lfQuality = quality;
  font.lfPitchAndFamily = pitchAndFamily;
  // copy() adds no terminator, so a long name is cut to leave the array's last byte alone.
  TextOrEmpty(faceName).copy(font.lfFaceName.data(), font.lfFaceName.size() - 1);
  return CreateFontIndirect(&font);
}

HFONT CreateFontIndirect(const LOGFONT* font) { return CreateObject(ObjectType::kFont, *font); }

// Reports one font, whatever name is asked for. Both structures are locals, so the callback must
// copy what it wants to keep.
int EnumFonts(HDC /*hdc*/, const char* /*faceName*/, FontEnumProc callback, void* data) {
  if (!callback) return 0;
  LOGFONT font = kSystemFont;
  font.lfWeight = kNormalWeight;
  const TEXTMETRIC metrics;
  return callback(&font, &metrics, 0, data);
}

// Index 4 gives handle 5, a black brush. Index 17 is the last one accepted.
HGDIOBJ GetStockObject(int index) {
  return MakeStockObjects() && index >= 1 && index < kStockObjects ? index + 1 : 0;
}

BOOL DeleteObject(HGDIOBJ object) {
  if (object <= kStockObjects || !GdiObjectTable.Find(object)) return FALSE;
  GdiObjectTable.Remove(object);
  return TRUE;
}

// Returns the handle that was selected before, so that the caller can put it back. For a region
// the result is NULLREGION or SIMPLEREGION instead, not a handle.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  DC* dc = DCFromHandle(hdc);
  const GDIOBJ* record = GdiObjectTable.Find(object);
  if (!dc || !record) return 0;
  switch (record->type) {
    case ObjectType::kBrush: return std::exchange(dc->brush, object);
    case ObjectType::kPen: return std::exchange(dc->pen, object);
    case ObjectType::kFont: return std::exchange(dc->font, object);
    case ObjectType::kRegion: return SelectRegion(*dc, object);
  }
  return 0;
}

int GetObject(HGDIOBJ object, int count, void* buffer) {
  const GDIOBJ* record = GdiObjectTable.Find(object);
  if (!record) return 0;
  // A negative count copies nothing, and a large one stops at the description's end: asking for 50
  // bytes of a pen gives 10.
  const int size = std::clamp(count, 0, DescriptionSize(record->type));
  std::copy_n(record->description.begin(), size, static_cast<BYTE*>(buffer));
  return size;
}

}  // namespace orvex
