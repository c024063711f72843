// What the dialog templates of the GUI builds have in common.
#pragma once

#include <orvex_gui/resources.h>

#include "common/credit.h"

namespace orvex::gui {

inline constexpr DWORD kFramedPopup = WS_POPUP | WS_DLGFRAME;
inline constexpr DWORD kCaptionedPopup = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;

inline constexpr DWORD kControl = WS_CHILD | WS_VISIBLE;
inline constexpr DWORD kLabel = kControl | WS_GROUP;
inline constexpr DWORD kCentered = kLabel | SS_CENTER;
inline constexpr DWORD kButton = kControl | WS_GROUP | WS_TABSTOP;
inline constexpr DWORD kDefaultButton = kButton | BS_DEFPUSHBUTTON;

// The program's name and icon, a line about it, the credit and an OK button.
inline Dialog AboutBox(const char* program, const char* line, const char* buttonClass = "button",
                       DWORD buttonStyle = kDefaultButton) {
  return {.name = "AboutBox",
          .place = {20, 20, 160, 80},
          .style = kFramedPopup,
          .controls = {
              {"static", kNoId, {0, 12, 160, 8}, program, kCentered},
              {"static", kNoId, {8, 8}, program, kControl | SS_ICON},
              {"static", kNoId, {0, 36, 160, 8}, line, kCentered},
              {"static", kNoId, {0, 48, 160, 8}, kCredit, kCentered},
              {buttonClass, IDOK, {64, 60, 32, 14}, "OK", buttonStyle},
          }};
}

}  // namespace orvex::gui
