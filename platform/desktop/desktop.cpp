#include "platform/desktop/desktop.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/desktop/event_translator.h"
#include "platform/desktop/frame_painter.h"
#include "platform/desktop/sdl_library.h"
#include "platform/desktop/speaker.h"
#include "platform/pc/video_adapter.h"

namespace orvex::platform {
namespace {

// How much of the desktop the window may take at first, if it is to be enlarged at all.
constexpr int kDesktopPercent = 90;

// SDL's timeout for a wait without end.
constexpr int kWaitForEver = -1;

class Desktop final : public HostFrontEnd {
 public:
  Desktop(const SdlLibrary& sdl, SDL_Window* window, SDL_Renderer* renderer, bool screenFollows)
      : sdl_(sdl), window_(window), renderer_(renderer), screenFollows_(screenFollows) {}

  void Show(const pc::Frame& frame) override {
    if (!painter_.Paint(frame, Now())) return;
    const Picture& picture = painter_.Painted();
    if (picture.pixels.empty()) return;
    if (picture.size != textureSize_) {
      const bool followed = cell_ && !frame.cells.empty();
      if (!followed) cell_.reset();
      MakeTexture(picture.size);
      if (!followed) FitWindow(frame, picture.size);
    }

    const PixelSize monitor = LogicalSize(picture.size);
    translator_.SetGrid({frame.cols, frame.rows},
                        {pc::kGlyphWidth * monitor.width / picture.size.width,
                         frame.glyphHeight * monitor.height / picture.size.height});
    const PixelArea& changed = painter_.Changed();
    const SDL_Rect area{changed.x, changed.y, changed.size.width, changed.size.height};
    sdl_.UpdateTexture(texture_, &area, &picture.pixels[changed.y * picture.size.width + changed.x],
                       picture.size.width * sizeof(Rgb));
    Present();
  }

  void Receive(pc::InputStream& stream, pc::Duration patience) override {
    // What blinks must be shown again at each turn, however long the machine would wait.
    if (const std::optional<pc::Duration> blink = painter_.NextBlink()) {
      patience = std::min(patience, *blink - Now());
    }
    const int timeout =
        patience == pc::Duration::max()
            ? kWaitForEver
            : std::max<int>(std::chrono::ceil<std::chrono::milliseconds>(patience).count(), 0);
    SDL_Event event;
    if (!sdl_.WaitEventTimeout(&event, timeout)) return;
    do {
      if (event.type == SDL_QUIT) HangUp();
      if (event.type == SDL_WINDOWEVENT && texture_) Present();
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        OnResized({event.window.data1, event.window.data2});
      }
      translator_.Translate(event, sdl_.GetKeyboardFocus() != nullptr, stream);
    } while (sdl_.PollEvent(&event));
  }

  std::optional<pc::ScreenSize> TakeNewSize() override {
    return std::exchange(newSize_, std::nullopt);
  }

  void Sound(int hertz, pc::Duration length) override { speaker_.Play(hertz, length); }

 private:
  void Close() override { sdl_.Quit(); }

  [[nodiscard]] int LargestScale(PixelSize monitor) const {
    SDL_Rect desktop{};
    sdl_.GetDisplayUsableBounds(0, &desktop);
    return std::max(1, std::min(desktop.w * kDesktopPercent / 100 / monitor.width,
                                desktop.h * kDesktopPercent / 100 / monitor.height));
  }

  // A text screen that follows the window keeps the size of its cells on the desktop as it was at
  // first; otherwise the picture has a monitor's shape.
  [[nodiscard]] PixelSize LogicalSize(PixelSize picture) const {
    if (!cell_) return MonitorSize(picture);
    return {picture.width / pc::kGlyphWidth * cellFactor_.width,
            picture.height / glyphHeight_ * cellFactor_.height};
  }

  // Whatever size the user then gives the window, the picture keeps a whole-number scale in it.
  void MakeTexture(PixelSize picture) {
    if (texture_) sdl_.DestroyTexture(texture_);
    texture_ = sdl_.CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                  picture.width, picture.height);
    textureSize_ = picture;
    const PixelSize monitor = LogicalSize(picture);
    sdl_.RenderSetLogicalSize(renderer_, monitor.width, monitor.height);
    sdl_.RenderSetIntegerScale(renderer_, SDL_TRUE);
  }

  void FitWindow(const pc::Frame& frame, PixelSize picture) {
    const PixelSize monitor = MonitorSize(picture);
    const int scale = LargestScale(monitor);
    PixelSize smallest = monitor;
    if (screenFollows_ && !frame.cells.empty()) {
      glyphHeight_ = frame.glyphHeight;
      cellFactor_ = {monitor.width / picture.width * pc::kGlyphWidth,
                     monitor.height / picture.height * frame.glyphHeight};
      cell_ = PixelSize{scale * cellFactor_.width, scale * cellFactor_.height};
      smallest = {pc::kSmallestScreen.cols * cell_->width,
                  pc::kSmallestScreen.rows * cell_->height};
    }
    sdl_.SetWindowMinimumSize(window_, smallest.width, smallest.height);
    sdl_.SetWindowSize(window_, scale * monitor.width, scale * monitor.height);
    sdl_.SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    sdl_.ShowWindow(window_);
  }

  // As many whole cells as the window has room for.
  void OnResized(PixelSize window) {
    if (cell_)
      newSize_ = pc::ScreenSize{window.width / cell_->width, window.height / cell_->height};
  }

  void Present() const {
    sdl_.RenderClear(renderer_);
    sdl_.RenderCopy(renderer_, texture_, nullptr, nullptr);
    sdl_.RenderPresent(renderer_);
  }

  // SDL owns the window and all that belongs to it until it quits.
  SdlLibrary sdl_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  PixelSize textureSize_;

  bool screenFollows_;
  std::optional<PixelSize> cell_;  // on the desktop, while the screen follows the window
  PixelSize cellFactor_;           // desktop pixels of a cell at the scale of 1
  int glyphHeight_ = 0;
  std::optional<pc::ScreenSize> newSize_;

  FramePainter painter_;
  EventTranslator translator_;
  Speaker speaker_{sdl_};
};

// Left to itself, SDL would settle for a driver that shows nothing.
const char* VideoDriver() {
  if (!EnvironmentVariable("DISPLAY").empty()) return "x11";
  return EnvironmentVariable("WAYLAND_DISPLAY").empty() ? nullptr : "wayland";
}

}  // namespace

OpenedFrontEnd OpenDesktop(const std::string& title, bool screenFollows) {
  const char* driver = VideoDriver();
  if (!driver) return Refusal{"there is no desktop to open a window on: DISPLAY is not set"};
  if (!pc::HasFonts()) {
    return Refusal{"this build has no desktop window: it was made without the console fonts"};
  }
  const std::optional<SdlLibrary> sdl = LoadSdl();
  if (!sdl) return Refusal{"the desktop window needs the SDL2 library, which is not installed"};

  sdl->SetHint("SDL_VIDEODRIVER", driver);
  sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sdl->SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  sdl->SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_Window* window =
      sdl->InitSubSystem(SDL_INIT_VIDEO) == 0
          ? sdl->CreateWindow(title.c_str(), 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE)
          : nullptr;
  SDL_Renderer* renderer = window ? sdl->CreateRenderer(window, -1, 0) : nullptr;
  if (renderer) return std::make_unique<Desktop>(*sdl, window, renderer, screenFollows);

  Refusal refusal{std::string("cannot open a window on the desktop: ") + sdl->GetError()};
  sdl->Quit();
  return refusal;
}

}  // namespace orvex::platform
