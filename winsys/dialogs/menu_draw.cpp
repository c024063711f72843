// The look of a bar and of a popup.
#include <orvex/colors.h>
#include <orvex/menus.h>
#include <orvex/paint.h>

#include "winsys/dialogs/menu_layout.h"
#include "winsys/window/draw_scopes.h"
#include "winsys/window/text_output.h"

namespace orvex {
namespace {

constexpr BYTE kSeparatorLine = FrameCharSets[kFrameInactive].top;
constexpr BYTE kRightEndDivider = FrameCharSets[kFrameInactive].left;

struct ItemColors {
  Attr text = 0;
  Attr hotKey = 0;
};

Attr MenuAttr(const MENUINFO& menu) {
  return menu.window.attr == kDefaultAttr ? GetSysAttr(menu.handle(), COLOR_MENU)
                                          : menu.window.attr;
}

Attr SystemItemAttr(const MENUINFO& menu, bool selected, bool grayed) {
  const auto color = [&menu](int index) { return GetSysAttr(menu.handle(), index); };
  if (selected) return color(grayed && !menu.IsBar() ? COLOR_MENUGRAYEDHILIGHT : COLOR_MENUHILIGHT);
  if (grayed) return color(COLOR_MENUGRAYED);
  return menu.IsBar() ? MenuAttr(menu) : color(COLOR_MENUTEXT);
}

Attr FixedItemAttr(const MENUINFO& menu, bool selected, bool grayed) {
  const Attr attr = selected ? ReversedAttr(MenuAttr(menu)) : MenuAttr(menu);
  return grayed ? attr ^ kBrightForeground : attr;
}

ItemColors ColorsOf(const MENUINFO& menu, int position) {
  const bool selected = position == menu.current;
  const bool grayed = menu.slots[position].Has(MF_GRAYED);
  const Attr text = (SysColorMode ? SystemItemAttr : FixedItemAttr)(menu, selected, grayed);
  if (grayed && (SysColorMode || menu.IsBar())) return {text, text};

  const Attr hotKey = SysColorMode ? GetSysAttr(menu.handle(), COLOR_MENUHOTKEY) : HotKeyAttr;
  return {text, selected ? MakeAttr(Background(text), Foreground(hotKey)) : hotKey};
}

void DrawLabel(const WINDOW& window, int row, int col, const MENUITEM& item, ItemColors colors) {
  const HotKeyScope hotKeys(colors.hotKey);
  WinPutText(window, row, col, item.text.view(), colors.text);
}

void DrawPopupItem(const MENUINFO& popup, int row) {
  const WINDOW& window = popup.window;
  const MENUITEM& item = popup.slots[row];
  const ItemColors colors = ColorsOf(popup, row);
  const int width = window.rcClient.Width();
  if (item.Has(MF_SEPARATOR)) {
    WinPutRun(window, row, 0, kSeparatorLine, width, colors.text);
    return;
  }
  WinPutRun(window, row, 0, ' ', width, colors.text);
  DrawLabel(window, row, 1, item, colors);
  if (item.Has(MF_POPUP)) WinPutFrameChar(window, row, width - 1, kGlyphSubMenu, colors.text);
  if (item.Has(MF_CHECKED)) WinPutFrameChar(window, row, 0, kGlyphMenuCheck, colors.text);
}

void DrawBar(const MENUINFO& bar) {
  const WINDOW& window = bar.window;
  const int width = window.rcClient.Width();
  WinPutRun(window, 0, 0, ' ', width, MenuAttr(bar));
  for (int position = 0; position < bar.count; ++position) {
    const int column = MenuBarItemColumn(bar, position);
    if (column >= width) continue;
    const MENUITEM& item = bar.slots[position];
    const ItemColors colors = ColorsOf(bar, position);
    if (position == bar.current) {
      WinPutRun(window, 0, column - 1, ' ', item.VisibleLength() + 2, colors.text);
    } else if (IsAtRightEnd(item)) {
      WinPutFrameChar(window, 0, column - 1, kRightEndDivider, MenuAttr(bar));
    }
    DrawLabel(window, 0, column, item, colors);
  }
}

}  // namespace

void MenuDraw(MENUINFO& menu) {
  if (menu.window.Has(WS_HIDDEN)) return;
  if (menu.window.Has(WS_BORDER)) WinDrawFrame(menu.handle(), kFrameInactive);
  WinDrawShadow(menu.handle());
  if (!menu.handle()) return;

  if (menu.IsBar()) {
    DrawBar(menu);
  } else {
    for (int row = 0; row < menu.count; ++row) DrawPopupItem(menu, row);
  }
  if (const MenuRef popup = MenuFromHandle(menu.openPopup)) MenuDraw(*popup);
}

BOOL DrawMenuBar(HWND hwnd) {
  const HMENU bar = GetMenu(hwnd);
  if (const MenuRef menu = MenuFromHandle(bar ? bar : hwnd)) MenuDraw(*menu);
  return TRUE;
}

}  // namespace orvex
