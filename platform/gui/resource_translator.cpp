// Turns a GUI build's resources into Orvex's, as part of the tool that appends the block.
#include <orvex/resource_block.h>
#include <orvex_gui/resources.h>

#include "platform/gui/dialog_layout.h"
#include "platform/gui/half_cells.h"
#include "platform/gui/styles.h"
#include "platform/gui/virtual_keys.h"
#include "winsys/screen/ascii.h"

namespace orvex::gui {
namespace {

constexpr Attr kBlackOnGrey = 0x70;

// Orvex's icon static names its icon by its own id, so icons get numbers that no control has.
constexpr WORD kFirstIconNumber = 0x7000;

// The number follows the icon's place in the list: the first icon is 0x7000, the third 0x7002.
// Names match without regard to case, and of two equal names the earlier gives the number. A name
// that is not in the list gets kNoId.
WORD IconNumber(const std::vector<Icon>& icons, const std::string& name) {
  for (std::size_t i = 0; i < icons.size(); ++i) {
    if (EqualIgnoringCase(icons[i].name, name)) return kFirstIconNumber + i;
  }
  return kNoId;
}

// Each half cell stands for 8 x 8 bits of the picture, and shows the first of them.
resources::Icon Translate(const Icon& icon) {
  constexpr int kLinesPerDot = 8;
  // A byte holds eight pixels side by side, so one line of the picture takes kIconCols bytes and a
  // row of half cells takes eight such lines.
  constexpr int kBytesPerDotRow = kLinesPerDot * kIconCols;
  constexpr int kFirstBit = 0x80;
  // The picture is taken from the end of the icon's bytes, so whatever precedes it needs no
  // parsing. The bytes must number at least as many as are asked for here, since last() does not
  // check.
  const auto picture = std::span(icon.bytes).last(2 * kIconRows * kBytesPerDotRow);
  // The index lands on the top line of the dot's row, and 0x80 picks the leftmost of the eight
  // pixels. A clear bit counts as ink.
  const auto isInk = [&](int x, int y) { return !(picture[y * kBytesPerDotRow + x] & kFirstBit); };

  resources::Icon cells{icon.name, std::vector<std::string>(kIconRows), kBlackOnGrey};
  for (int row = 0; row < kIconRows; ++row) {
    for (int col = 0; col < kIconCols; ++col) {
      // A cell stacks two dots, so cell row 3 shows dot rows 6 and 7, the upper one first.
      cells.rows[row] += HalfCellGlyph(isInk(col, 2 * row), isInk(col, 2 * row + 1));
    }
  }
  return cells;
}

resources::Menu Translate(const Menu& menu) {
  resources::Menu bar{menu.name};
  for (const Popup& popup : menu.popups) {
    std::vector<resources::MenuItem> items;
    items.reserve(popup.items.size());
    for (const auto& [text, id] : popup.items) {
      // An item without text becomes a separator, and its id is dropped.
      items.push_back(text.empty() ? resources::Separator() : resources::MenuItem{text, id});
    }
    bar.items.push_back(resources::Popup(popup.text, items));
  }
  return bar;
}

resources::Accelerators Translate(const Accelerators& table) {
  resources::Accelerators codes{table.name};
  for (const auto& [modifier, virtualKey, command] : table.keys) {
    for (const VirtualKey& key : kVirtualKeys) {
      // The modifier serves as the index into the codes, so its values must keep the order in
      // which VirtualKey lists them: alone, Shift, Ctrl. Where the code is 0, as for Ctrl with
      // VK_DELETE, the accelerator is left out.
      const WORD code = key.codes[static_cast<int>(modifier)];
      if (key.number == virtualKey && code != 0) codes.keys.push_back({code, command});
    }
  }
  return codes;
}

resources::Place PlaceOf(const native::RECT& cells) {
  return {cells.left, cells.top, cells.Width(), cells.Height()};
}

// Orvex shows the controls of a template together with their dialog.
DWORD ControlStyle(const Control& control, const native::RECT& cells) {
  // In a control one cell high, a border would leave no row for the content, so it is taken away.
  // WS_CHILD is added before the translation because NativeStyle reads some bits differently for a
  // child.
  const DWORD unwanted = cells.Height() == 1 ? WS_VISIBLE | WS_BORDER : WS_VISIBLE;
  return NativeStyle(control.className, (control.style | WS_CHILD) & ~unwanted);
}

resources::Dialog Translate(const Dialog& dialog, const std::vector<Icon>& icons) {
  const DialogLayout layout = LayOut(dialog);
  resources::Dialog box{.name = dialog.name,
                        .place = PlaceOf(layout.frame),
                        .style = NativeStyle("", dialog.style),
                        .caption = dialog.caption};
  for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
    const Control& control = dialog.controls[i];
    // The layout lists its rectangles in the order of the dialog's controls, so one index serves
    // both.
    const native::RECT& cells = layout.controls[i];
    // An icon control names its picture in its text, and the number of that picture replaces the
    // control's own id.
    box.controls.push_back({.windowClass = control.className,
                            .id = IsIcon(control) ? IconNumber(icons, control.text) : control.id,
                            .place = PlaceOf(cells),
                            .text = control.text,
                            .style = ControlStyle(control, cells)});
  }
  return box;
}

resources::Block Translate(const Resources& all) {
  resources::Block block;
  for (const Icon& icon : all.icons) {
    block.resources.emplace_back(Translate(icon));
    // The dialogs below look up their icons in this same list, so the number stored here is the
    // one that their icon controls carry.
    block.names.push_back({IconNumber(all.icons, icon.name), icon.name});
  }
  for (const Menu& menu : all.menus) block.resources.emplace_back(Translate(menu));
  for (const Accelerators& table : all.accelerators) block.resources.emplace_back(Translate(table));
  for (const Dialog& dialog : all.dialogs) {
    block.resources.emplace_back(Translate(dialog, all.icons));
  }
  return block;
}

}  // namespace
}  // namespace orvex::gui

orvex::resources::Block orvex::resources::DescribeResources() {
  return gui::Translate(gui::DescribeResources());
}
