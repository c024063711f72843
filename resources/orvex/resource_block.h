// A program's resources as plain data. The file that orvex_add_program is given as RESOURCES
// defines DescribeResources, and the build writes the block and appends it to the program.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <orvex/accelerators.h>
#include <orvex/cells.h>
#include <orvex/dialogs.h>
#include <orvex/keys.h>
#include <orvex/menus.h>
#include <orvex/styles.h>
#include <orvex/types.h>

namespace orvex::resources {

// What a resource is asked for by: a name or a number.
using Name = std::variant<std::string, int>;

struct MenuItem {
  std::string text;  // "~" marks the hot key, and a tab stands before the accelerator
  WORD id = 0;
  WORD flags = 0;
  std::vector<MenuItem> items = {};  // of a popup
};

inline MenuItem Separator() { return {.text = "", .flags = MF_SEPARATOR}; }

inline MenuItem Popup(std::string text, std::vector<MenuItem> items) {
  return {.text = std::move(text), .flags = MF_POPUP, .items = std::move(items)};
}

struct Menu {
  Name name;
  std::vector<MenuItem> items;
};

struct Accelerators {
  Name name;
  std::vector<ACCEL> keys;  // at most kMostAccelerators; the writer adds the closing entry
};

// Cells of the screen, (0, 0) being its top-left corner; the size includes any frame. A dialog's
// controls are placed on the screen too, not inside their dialog: a control whose cells lie outside
// its dialog's is not seen, though keys still reach it. A dialog placed elsewhere therefore needs
// its controls moved by as much; once it is made, a dialog that moves takes its controls along.
struct Place {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

enum class BuiltinClass : WORD {
  kButton = 1,
  kEdit,
  kListBox,
  kScrollBar,
  kStatic,
  kPushButton,
  kCheckBox,
  kRadioButton,
  kText,
  kFrame,
  kBox,
  kIcon,
  kComboBox,
};
using enum BuiltinClass;

// The id of a label that the program never addresses.
inline constexpr WORD kNoId = 0xFFFF;

struct Control {
  std::variant<BuiltinClass, std::string> windowClass;
  WORD id = kNoId;
  Place place;
  std::string text = {};
  DWORD style = 0;
  Attr attr = kDefaultAttr;
};

struct Dialog {
  Name name;
  Place place;
  DWORD style = 0;
  std::string caption = {};
  std::string className = {};  // of the program's own; none for the standard dialog class
  Attr attr = kDefaultAttr;
  std::vector<Control> controls = {};  // in their tab order
};

struct Icon {
  Name name;
  std::vector<std::string> rows;  // of PC characters; short ones are filled with blanks
  Attr attr = kPlainAttr;
};

// Bytes that go into the block as they are.
struct RawData {
  WORD type = 0;
  Name name;
  std::vector<BYTE> bytes;
};

// A block has at most one.
struct StringTable {
  std::map<WORD, std::string> strings;
};

using Resource = std::variant<Menu, Accelerators, Dialog, Icon, RawData, StringTable>;

struct NumberedName {
  WORD number = 0;
  std::string name;
};

struct Block {
  std::vector<Resource> resources;

  // A name that is not given its number here gets the highest one that is free.
  std::vector<NumberedName> names = {};
};

Block DescribeResources();

// The block's bytes; nothing when a resource or the table of names is too large to be loaded.
std::optional<std::vector<BYTE>> WriteBlock(const Block& block);

}  // namespace orvex::resources
