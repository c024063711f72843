// A GUI build's resources as plain data. Its gui_resources.cpp defines DescribeResources, and the
// build translates them into a resource block behind the program. In texts, "&" marks the hot key.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <orvex_gui/numbers.h>

namespace orvex::gui {

// One without a text is a separator.
struct MenuItem {
  std::string text = {};
  WORD id = 0;
};

struct Popup {
  std::string text;
  std::vector<MenuItem> items;
};

struct Menu {
  std::string name;
  std::vector<Popup> popups;
};

enum class Modifier { kNone, kShift, kControl };

struct Accelerator {
  Modifier modifier = Modifier::kNone;
  WORD virtualKey = 0;
  WORD command = 0;
};

struct Accelerators {
  std::string name;
  std::vector<Accelerator> keys;
};

// Dialog units: a character is 4 wide and 8 high. A dialog's place is that of its client area, and
// its controls count from there.
struct Place {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The id of a control that the program never addresses.
inline constexpr WORD kNoId = 0xFFFF;

// Every control is a visible child, whatever its style says.
struct Control {
  std::string className;
  WORD id = kNoId;
  Place place;
  std::string text = {};
  DWORD style = 0;
};

struct Dialog {
  std::string name;
  Place place;
  DWORD style = 0;
  std::string caption = {};
  std::vector<Control> controls = {};  // in their tab order
};

// A header, a mask and a picture of 64 x 64 bits, in which a clear bit is ink.
struct Icon {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

struct Resources {
  std::vector<Icon> icons = {};
  std::vector<Menu> menus = {};
  std::vector<Accelerators> accelerators = {};
  std::vector<Dialog> dialogs = {};
};

Resources DescribeResources();

}  // namespace orvex::gui
