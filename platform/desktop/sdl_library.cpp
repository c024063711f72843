/*
 * Opens SDL2 at run time and looks up each function by name, then hands out the filled table, or
 * nothing if the library or a single function is missing. Callers can thus use the pointers
 * without testing them one by one.
 */
#include "platform/desktop/sdl_library.h"

#include <dlfcn.h>

namespace orvex::platform {

std::optional<SdlLibrary> LoadSdl() {
  void* library = dlopen("libSDL2-2.0.so.0", RTLD_LAZY);
  if (!library) return std::nullopt;

  bool complete = true;
  // The cast takes its type from the member, not from the symbol, so the compiler cannot tell when
  // a name and its member do not match.
  const auto bind = [&]<typename Function>(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) complete = false;
  };

  SdlLibrary sdl;
  // A pointer added to SdlLibrary needs its line here too: without one it stays null, and the
  // table still counts as complete.
  bind(sdl.CreateRenderer, "SDL_CreateRenderer");
  bind(sdl.CreateTexture, "SDL_CreateTexture");
  bind(sdl.CreateWindow, "SDL_CreateWindow");
  bind(sdl.DestroyTexture, "SDL_DestroyTexture");
  bind(sdl.GetDisplayUsableBounds, "SDL_GetDisplayUsableBounds");
  bind(sdl.GetError, "SDL_GetError");
  bind(sdl.GetKeyboardFocus, "SDL_GetKeyboardFocus");
  bind(sdl.GetQueuedAudioSize, "SDL_GetQueuedAudioSize");
  bind(sdl.InitSubSystem, "SDL_InitSubSystem");
  bind(sdl.OpenAudioDevice, "SDL_OpenAudioDevice");
  bind(sdl.PauseAudioDevice, "SDL_PauseAudioDevice");
  bind(sdl.PollEvent, "SDL_PollEvent");
  bind(sdl.QueueAudio, "SDL_QueueAudio");
  bind(sdl.Quit, "SDL_Quit");
  bind(sdl.RenderClear, "SDL_RenderClear");
  bind(sdl.RenderCopy, "SDL_RenderCopy");
  bind(sdl.RenderPresent, "SDL_RenderPresent");
  bind(sdl.RenderSetIntegerScale, "SDL_RenderSetIntegerScale");
  bind(sdl.RenderSetLogicalSize, "SDL_RenderSetLogicalSize");
  bind(sdl.SetHint, "SDL_SetHint");
  bind(sdl.SetWindowMinimumSize, "SDL_SetWindowMinimumSize");
  bind(sdl.SetWindowPosition, "SDL_SetWindowPosition");
  bind(sdl.SetWindowSize, "SDL_SetWindowSize");
  bind(sdl.ShowWindow, "SDL_ShowWindow");
  bind(sdl.UpdateTexture, "SDL_UpdateTexture");
  bind(sdl.WaitEventTimeout, "SDL_WaitEventTimeout");
  return complete ? std::optional(sdl) : std::nullopt;
}

}  // namespace orvex::platform
