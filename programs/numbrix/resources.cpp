/*
 * Describes the calculator's dialog and its keypad icon. The dialog's class name has to equal the
 * one that WinMain registers, or WNDPROC would never see its messages. The button ids come back to
 * WNDPROC in WM_COMMAND and are also looked up for typed keys.
 */
#include <orvex/resource_block.h>
#include <orvex/resources.h>

#include "common/platform_icon.h"
#include "numbrix/ids.h"

namespace orvex::resources {
namespace {

Control Button(WORD id, const char* label, int x, int y, int width) {
  return {kPushButton, id, {x, y, width, 1}, label, WS_TABSTOP};
}

// The label's first character becomes the id, so this suits one-character labels only. "Equals"
// and "Back" go through Button with explicit ids, since their first letters would enter the digits
// E and B.
Control Key(const char* label, int x, int y) { return Button(label[0], label, x, y, 5); }

}  // namespace

Block DescribeResources() {
  // clang-format off
  const Dialog calculator{
      .name = "Numbrix",
      .place = {17, 3, 41, 17},
      .style = WS_DLGFRAME | WS_SYSMENU | WS_CAPTION | WS_MINIMIZEBOX,
      .caption = "Numbrix",
      .className = "Numbrix",
      .controls = {
          Key("D", 19, 7), Key("A", 19, 9), Key("7", 19, 11), Key("4", 19, 13), Key("1", 19, 15),
          Key("0", 19, 17), Button(IDD_DISPLAY, "0", 26, 5, 22),
          Key("E", 27, 7), Key("B", 27, 9), Key("8", 27, 11), Key("5", 27, 13), Key("2", 27, 15),
          Button(IDD_BACK, "Back", 27, 17, 13),
          Key("F", 35, 7), Key("C", 35, 9), Key("9", 35, 11), Key("6", 35, 13), Key("3", 35, 15),
          Key("+", 43, 7), Key("-", 43, 9), Key("*", 43, 11), Key("/", 43, 13), Key("%", 43, 15),
          Button('=', "Equals", 43, 17, 13),
          Key("&", 51, 7), Key("|", 51, 9), Key("^", 51, 11), Key("<", 51, 13), Key(">", 51, 15),
      }};
  // clang-format on
  return {.resources = {RawData{RT_ICON, 2, PlatformIcon(kKeypadIcon, kIconFileSize)}, calculator},
          .names = {{0xFFFE, "numbrix.ico"}}};
}

}  // namespace orvex::resources
