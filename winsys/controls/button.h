// What the files of the button share.
#pragma once

#include <cstdint>

#include <orvex/types.h>

#include "winsys/window/window_record.h"

namespace orvex {

enum class ButtonKind : BYTE { kPushButton, kCheckBox, kRadioButton };

// The control data of a check box or a radio button.
struct BUTTONDATA {
  std::int16_t check;
  WORD checkChar;          // the mark of a checked box
  std::int16_t highlight;  // it has the focus, or has been clicked
};

// A check box's text starts behind its mark, the brackets and a blank.
inline constexpr int kCheckTextColumn = 4;

// While a push button that is being pressed paints itself: a bordered one shows the pressed frame.
inline bool ButtonPressedFlag = false;

ButtonKind KindOfButton(const WINDOW& button);

// The frame of a bordered push button at rest.
int RestingFrameStyle(const WINDOW& button);

}  // namespace orvex
