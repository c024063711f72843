#include "platform/terminal/terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "platform/terminal/frame_writer.h"
#include "platform/terminal/glyph_encoding.h"
#include "platform/terminal/input_decoder.h"
#include "platform/terminal/terminal_kind.h"
#include "platform/terminal/terminal_modes.h"

namespace orvex::platform {
namespace {

// For a terminal that does not tell, such as one on a serial line.
constexpr pc::ScreenSize kUsualSize{80, 25};

// Tones that follow each other as closely as this share one bell.
constexpr std::chrono::milliseconds kBellLength{100};

pc::ScreenSize TerminalSize() {
  winsize size{};
  ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
  return size.ws_col && size.ws_row ? pc::ScreenSize{size.ws_col, size.ws_row} : kUsualSize;
}

bool ErrorsGoToTerminal() {
  struct stat output {};
  struct stat errors {};
  return fstat(STDOUT_FILENO, &output) == 0 && fstat(STDERR_FILENO, &errors) == 0 &&
         output.st_rdev == errors.st_rdev;
}

// Also true when the terminal is gone, which reading then finds out.
bool WaitForInput(pc::Duration patience) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(patience);
  const timespec timeout{seconds.count(), std::chrono::nanoseconds(patience - seconds).count()};
  pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
  return ppoll(&input, 1, &timeout, nullptr) > 0;
}

class Terminal final : public HostFrontEnd {
 public:
  explicit Terminal(const TerminalKind& kind) : kind_(kind) {}

  void Show(const pc::Frame& frame) override {
    TakeOver();
    if (TerminalNeedsRedraw()) writer_ = FrameWriter(TerminalSize(), kind_, glyphs_);

    // A pointer that cannot be moved would only be a blot on the screen.
    pc::Frame shown = frame;
    if (!decoder_.HasSeenMouse()) shown.pointer.reset();
    Send(writer_.Write(shown));
  }

  void Receive(pc::InputStream& stream, pc::Duration patience) override {
    TakeOver();
    const std::optional<pc::Duration> silence = decoder_.AwaitedSilence();
    if (silence) patience = std::min(patience, lastInput_ + *silence - Now());

    if (WaitForInput(std::max(patience, pc::Duration::zero()))) {
      Read(stream);
    } else if (silence && Now() >= lastInput_ + *silence) {
      decoder_.OnSilence(stream);
      lastInput_ = Now();
    }
  }

  void Sound(int hertz, pc::Duration /*length*/) override {
    if (hertz == 0 || Now() < bellEnd_) return;
    bellEnd_ = Now() + kBellLength;
    Send("\a");
  }

  void WriteAuxiliary(std::string_view text) override {
    if (!takenOver_ || !ErrorsGoToTerminal()) HostFrontEnd::WriteAuxiliary(text);
  }

 private:
  void TakeOver() {
    if (!std::exchange(takenOver_, true)) TakeOverTerminal(kind_);
  }

  void Send(std::string_view bytes) {
    if (!WriteToTerminal(bytes)) HangUp();
  }

  void Read(pc::InputStream& stream) {
    std::array<char, 4096> bytes;
    const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (count <= 0) HangUp();

    decoder_.Feed({bytes.data(), static_cast<std::size_t>(count)}, stream);
    lastInput_ = Now();
  }

  TerminalKind kind_;
  GlyphEncoding glyphs_ = GlyphEncoding::ForLocale();
  bool takenOver_ = false;
  FrameWriter writer_{kUsualSize, kind_, glyphs_};
  InputDecoder decoder_;
  pc::Duration lastInput_{};
  pc::Duration bellEnd_{};
};

}  // namespace

OpenedFrontEnd OpenTerminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    return Refusal{"standard input and output must be a terminal (or set ORVEX_DISPLAY=desktop)"};
  }
  auto kind = KindOfTerminal(EnvironmentVariable("TERM"), !EnvironmentVariable("TMUX").empty());
  if (const auto* refusal = std::get_if<Refusal>(&kind)) return *refusal;
  return std::make_unique<Terminal>(std::get<TerminalKind>(kind));
}

pc::ScreenSize ScreenSizeForTerminal() {
  const pc::ScreenSize size = TerminalSize();
  return {std::clamp(size.cols, pc::kSmallestScreen.cols, pc::kLargestScreen.cols),
          std::clamp(size.rows, pc::kSmallestScreen.rows, pc::kLargestScreen.rows)};
}

}  // namespace orvex::platform
