// From SDL's keyboard and mouse events to the PC's.
#pragma once

#include <SDL2/SDL_events.h>

#include "platform/desktop/frame_painter.h"
#include "platform/pc/input.h"
#include "platform/pc/settings.h"

namespace orvex::platform {

// Shift, Ctrl and Alt go down and up as the real keys do. Characters come from the desktop's text
// events, so that its layout, dead keys and Caps Lock apply.
class EventTranslator {
 public:
  // In the coordinates of the mouse events.
  void SetGrid(pc::ScreenSize screen, PixelSize cell);

  // `focused` tells a key that was let go from one that the window has merely lost sight of.
  void Translate(const SDL_Event& event, bool focused, pc::InputStream& events);

 private:
  void OnKey(const SDL_KeyboardEvent& event, bool focused, pc::InputStream& events);
  void OnText(const char* text, pc::InputStream& events) const;
  void OnMouse(int x, int y, std::uint8_t buttons, pc::InputStream& events);

  pc::ScreenSize screen_{1, 1};
  PixelSize cell_{1, 1};
  SDL_Keysym lastKey_{};
  pc::MouseReport mouse_{.col = -1};
};

}  // namespace orvex::platform
