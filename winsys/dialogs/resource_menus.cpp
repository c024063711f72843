// Menus and accelerator tables from their resources.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include <orvex/accelerators.h>
#include <orvex/menus.h>
#include <orvex/resources.h>

#include "winsys/dialogs/accelerator_table.h"
#include "winsys/dialogs/resource_file.h"
#include "winsys/screen/byte_reader.h"
#include "winsys/window/window_record.h"

namespace orvex {
namespace {

// Far deeper than popups can open, and far from the end of the stack.
constexpr int kDeepestMenu = 32;

// A template describes items. It gives no commands, and it cannot name a window as a popup.
constexpr WORD kNotForTemplates = MF_CHANGE | MF_INSERT | MF_DELETE | MF_BYPOSITION | MF_POPUP;

HMENU MenuFromTemplate(ByteReader& reader, int depth);

bool AppendItem(const WindowRef& menu, ByteReader& reader, int depth) {
  const WORD flags = reader.Word();
  const WORD state = (flags | reader.Word()) & ~kNotForTemplates;
  const WORD id = reader.Word();
  if (flags & MF_SEPARATOR) return reader && AppendMenu(menu.handle(), MF_SEPARATOR, 0, nullptr);

  const std::string text(reader.Chars(reader.Word()));
  if (!reader) return false;
  if (!(flags & MF_POPUP)) return AppendMenu(menu.handle(), state, id, text.c_str());

  const WindowRef popup(MenuFromTemplate(reader, depth + 1));
  if (popup && AppendMenu(menu.handle(), state | MF_POPUP, popup->hwnd, text.c_str())) return true;
  DestroyMenu(popup.handle());
  return false;
}

// Builds one level of a menu, with its popups, or nothing at all.
HMENU MenuFromTemplate(ByteReader& reader, int depth) {
  const WORD count = reader.Word();
  const WindowRef menu(reader && depth <= kDeepestMenu ? CreateMenu() : HMENU{0});
  for (WORD item = 0; menu && item < count; ++item) {
    if (!AppendItem(menu, reader, depth)) DestroyMenu(menu.handle());
  }
  return menu.handle();
}

}  // namespace

HMENU LoadMenu(HINSTANCE instance, const char* name) {
  const Buffer<BYTE> data = LoadResource(instance, name, RT_MENU);
  ByteReader reader(data.span());
  return MenuFromTemplate(reader, 0);
}

HACCEL LoadAccelerators(HINSTANCE instance, const char* name) {
  const Buffer<BYTE> data = LoadResource(instance, name, RT_ACCELERATOR);
  ByteReader reader(data.span());
  std::vector<ACCEL> entries(reader.Word());
  for (ACCEL& entry : entries) entry = {reader.Word(), reader.Word()};
  if (!reader) return 0;

  // The count holds the entry with key 0 that closes the keys; nothing behind it can be reached.
  const auto keys = std::ranges::find(entries, WORD{0}, &ACCEL::key);
  const HACCEL table = CreateAccelTable();
  if (FillAccelTable(table, std::span(entries.begin(), keys))) return table;
  DestroyAccelTable(table);
  return 0;
}

}  // namespace orvex
