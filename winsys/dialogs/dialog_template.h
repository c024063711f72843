// A dialog template, taken apart. Its texts are copies.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include <orvex/cells.h>
#include <orvex/rect.h>

namespace orvex {

struct DLGITEMTEMPLATE {
  WORD classId = 0;
  std::optional<std::string> className;  // in place of the id
  WORD id = 0;
  RECT rect;  // screen cells
  Attr attr = kDefaultAttr;
  DWORD style = 0;
  std::string text;
};

struct DLGTEMPLATE {
  WORD id = 0;
  RECT rect;
  Attr attr = kDefaultAttr;
  DWORD style = 0;
  std::string caption;
  std::string className;
  std::vector<DLGITEMTEMPLATE> items;
};

// Nothing when the bytes end before the template does.
std::optional<DLGTEMPLATE> ReadDialogTemplate(std::span<const BYTE> bytes);

}  // namespace orvex
