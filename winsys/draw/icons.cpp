/*
 * Icons are small rectangles of character cells, kept in a table and drawn by copying their cells
 * to a window or straight to the screen. LoadIcon first makes sure of the built-in icons, then
 * looks for a numbered icon among those in the table, and only then reads a resource and adds it.
 * Both drawing functions look the handle up again on each call and draw nothing if it names no
 * icon.
 */
#include "winsys/draw/icons.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>

#include <orvex/cells.h>
#include <orvex/icons.h>
#include <orvex/resources.h>

#include "winsys/draw/device_context.h"
#include "winsys/screen/byte_reader.h"
#include "winsys/screen/handle_table.h"
#include "winsys/screen/owned.h"
#include "winsys/screen/saved_screen.h"
#include "winsys/window/text_output.h"

namespace orvex {
namespace {

// The cells number width * height; drawing passes them on with a rectangle of that size.
struct ICONINFO {
  int width = 0;
  int height = 0;
  DWORD id = 0;
  Buffer<Cell> cells;  // row by row
};

// The picture has no row breaks: its 32 characters are 4 rows of 8.
struct StockIcon {
  WORD id;
  std::string_view picture;
};

constexpr int kStockWidth = 8;
constexpr int kStockHeight = 4;

// In the order of their handles.
constexpr std::array<StockIcon, 5> kStockIcons{{
    {IDI_APPLICATION,
     "\xDB\xDF\xDF\xDF\xDF\xDF\xDF\xDB"    // █▀▀▀▀▀▀█
     "\xDB\x20\x41\x50\x50\x4C\x20\xDB"    // █ APPL █
     "\xDB\x20\x2D\x2D\x2D\x2D\x20\xDB"    // █ ---- █
     "\xDB\xDC\xDC\xDC\xDC\xDC\xDC\xDB"},  // █▄▄▄▄▄▄█
    {IDI_ASTERISK,
     "\xDF\xDC\x20\xDE\xDD\x20\xDC\xDF"    // ▀▄ ▐▌ ▄▀
     "\xDC\xDC\xDB\xDB\xDB\xDB\xDC\xDC"    // ▄▄████▄▄
     "\xDF\xDF\xDB\xDB\xDB\xDB\xDF\xDF"    // ▀▀████▀▀
     "\xDC\xDF\x20\xDE\xDD\x20\xDF\xDC"},  // ▄▀ ▐▌ ▀▄
    {IDI_EXCLAMATION,
     "\x20\x20\x20\xDC\xDC\x20\x20\x20"    //    ▄▄
     "\x20\x20\x20\xDB\xDB\x20\x20\x20"    //    ██
     "\x20\x20\x20\xDF\xDF\x20\x20\x20"    //    ▀▀
     "\x20\x20\x20\xDF\xDF\x20\x20\x20"},  //    ▀▀
    {IDI_HAND,
     "\x20\x20\xDD\xDD\xDD\xDD\x20\x20"    //   ▌▌▌▌
     "\x20\x20\xDB\xDB\xDB\xDD\xDE\x20"    //   ███▌▐
     "\x20\x20\xDF\xDB\xDB\xDF\xDF\x20"    //   ▀██▀▀
     "\x20\x20\x20\xDF\xDF\x20\x20\x20"},  //    ▀▀
    {IDI_QUESTION,
     "\x20\x20\xDC\xDC\xDC\xDC\x20\x20"    //   ▄▄▄▄
     "\x20\xDF\xDF\x20\xDC\xDB\xDF\x20"    //  ▀▀ ▄█▀
     "\x20\x20\x20\xDF\xDF\x20\x20\x20"    //    ▀▀
     "\x20\x20\x20\xDF\xDF\x20\x20\x20"},  //    ▀▀
}};

// No icon ever leaves it, so the handles run in the order of loading.
HandleTable<Owned<ICONINFO>, 8> IconTable;

const ICONINFO* IconFromHandle(HICON icon) { return IconTable.Find(icon); }

// 0 when memory runs out.
template <typename CellAt>
HICON AddIcon(int width, int height, DWORD id, CellAt cellAt) {
  // The index given to cellAt runs row by row: at a width of 8, index 10 is row 1, column 2.
  auto cells = Buffer<Cell>::OfSize(width * height);
  if (!cells) return 0;
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = cellAt(i);
  return IconTable.Add(New<ICONINFO>(ICONINFO{width, height, id, std::move(cells)}));
}

// The built-in icons take handles 1 to 5. Those already there are skipped, so a call after a
// failure picks up at the missing one, and all_of stops at the first that cannot be added, which
// keeps the order.
bool IconBuildStock() {
  HICON handle = 0;
  return std::ranges::all_of(kStockIcons, [&handle](const StockIcon& icon) {
    // The drawing characters lie above 0x7F and can be negative as char; LOBYTE keeps just the
    // byte.
    const auto cellAt = [&](std::size_t i) { return Cell{LOBYTE(icon.picture[i]), kPlainAttr}; };
    return IconFromHandle(++handle) || AddIcon(kStockWidth, kStockHeight, icon.id, cellAt) != 0;
  });
}

// Goes from the highest handle down, so of two icons with the same id the one loaded later wins,
// even over a built-in one.
HICON FindNewest(DWORD id) {
  for (HICON handle = IconTable.capacity(); handle > 0; --handle) {
    const ICONINFO* icon = IconFromHandle(handle);
    if (icon && icon->id == id) return handle;
  }
  return 0;
}

// An icon resource is a header of 24 bytes, of which only three fields count, and then the cells.
HICON AddFromResource(std::span<const BYTE> data) {
  ByteReader reader(data);
  // The width is at offset 6, the height at 8 and the id at 14; the skips must keep adding up to
  // the 24 bytes before the cells.
  reader.Skip(3 * sizeof(WORD));  // a marker and two spare words
  const WORD width = reader.Word();
  const WORD height = reader.Word();
  reader.Skip(2 * sizeof(WORD));  // spare
  const DWORD id = reader.Long();
  reader.Skip(sizeof(HICON) + sizeof(DWORD));  // room for a handle and a link
  // Each cell takes two bytes, the character and then its attribute, so an 8 by 4 icon needs 64.
  const auto bytes = reader.Bytes(sizeof(Cell) * width * height);
  // This test has to come before AddIcon, whose callback indexes the bytes without checking.
  if (!reader) return 0;
  return AddIcon(width, height, id, [bytes](std::size_t i) {
    return Cell{bytes[2 * i], bytes[2 * i + 1]};
  });
}

}  // namespace

HICON LoadIcon(HINSTANCE instance, const char* name) {
  if (!IconBuildStock()) return 0;
  if (IsResourceNumber(name)) {
    // The number is compared with the id in the icon's own header, and the instance plays no part.
    // An icon named by a string skips this search and is read from the resource on each call.
    if (const HICON loaded = FindNewest(ResourceNumber(name))) return loaded;
  }
  WORD size = 0;
  void* block = ResFind(instance, name, MAKEINTRESOURCE(RT_ICON), nullptr, &size);
  if (!block) return 0;
  // The temporary buffer owns the block until the statement ends. That is long enough, because
  // AddIcon copies the cells out.
  return AddFromResource(Buffer<BYTE>::Adopt(static_cast<BYTE*>(block), size).span());
}

bool DrawIconFrom(const WINDOW& window, HICON icon) {
  const ICONINFO* record = IconFromHandle(icon);
  if (!record) return false;
  const POINT at = window.rcWindow.TopLeft();
  WinDrawOwnedCells(window, RectOfSize(at.x, at.y, record->width, record->height),
                    record->cells.span(), kWithAncestors);
  return true;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon) {
  const ICONINFO* record = IconFromHandle(icon);
  // A zero hdc means the bare screen, whereas a handle that gives no drawable context is an error.
  const DC* dc = hdc != 0 ? DrawableDC(hdc) : nullptr;
  if (!record || (hdc != 0 && !dc)) return FALSE;
  const RECT rect = RectOfSize(x, y, record->width, record->height);
  if (dc) {
    WinDrawOwnedCells(*dc->window, rect, record->cells.span());
  } else {
    VidDrawCells(rect, record->cells.span());
  }
  return TRUE;
}

}  // namespace orvex
