/*
 * Shows frames on the terminal at standard output and turns the bytes of standard input into key
 * and mouse events. The first Show or Receive takes the terminal over, and Close gives it back.
 * Frames go out through the writer, input comes in through the decoder, and the two meet in one
 * place: the pointer is drawn only once the decoder has seen a mouse. Receive also notes when the
 * terminal was resized, and TakeNewSize depends on that note to hand out the new size.
 */
#include "platform/terminal/terminal.h"

#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <string>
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

// A terminal that is being dragged larger or smaller is left to settle first, so that the screen is
// laid out once for the size it ends at.
constexpr std::chrono::milliseconds kResizeSettling{60};

pc::ScreenSize TerminalSize() {
  // Stays zero if ioctl fails, so a failure and a terminal that reports zero both end in the usual
  // size.
  winsize size{};
  ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
  return size.ws_col && size.ws_row ? pc::ScreenSize{size.ws_col, size.ws_row} : kUsualSize;
}

bool ErrorsGoToTerminal() {
  struct stat output {};
  struct stat errors {};
  // Compares the devices themselves, so errors sent to a file or to /dev/null do not count as the
  // terminal.
  return fstat(STDOUT_FILENO, &output) == 0 && fstat(STDERR_FILENO, &errors) == 0 &&
         output.st_rdev == errors.st_rdev;
}

// Also true when the terminal is gone, which reading then finds out.
bool WaitForInput(pc::Duration patience) {
  if (patience == pc::Duration::max()) return AwaitInput(nullptr);
  // timespec wants whole seconds and a rest below one second: 1250 ms becomes 1 s and 250,000,000
  // ns.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(patience);
  const timespec timeout{seconds.count(), std::chrono::nanoseconds(patience - seconds).count()};
  return AwaitInput(&timeout);
}

// What the screen says instead of showing a frame that the terminal is too small for.
std::string TooSmallNotice(pc::ScreenSize needed) {
  return "Needs a terminal of " + std::to_string(needed.cols) + "x" + std::to_string(needed.rows) +
         " or more";
}

class Terminal final : public HostFrontEnd {
 public:
  Terminal(const TerminalKind& kind, bool screenFollows)
      : kind_(kind), screenFollows_(screenFollows) {}

  void Show(const pc::Frame& frame) override {
    TakeOver();
    if (TerminalNeedsRedraw()) {
      size_ = TerminalSize();
      writer_ = FrameWriter(size_, kind_, glyphs_);
      noticeShown_ = false;
    }

    // A screen that follows the terminal is not made smaller than the smallest.
    const pc::ScreenSize needed =
        screenFollows_ ? pc::kSmallestScreen : pc::ScreenSize{frame.cols, frame.rows};
    if (size_.cols < needed.cols || size_.rows < needed.rows) {
      // Sent once, not for every frame; a redraw or a frame that fits makes it due again.
      if (!std::exchange(noticeShown_, true)) Send(writer_.WriteNotice(TooSmallNotice(needed)));
      return;
    }
    noticeShown_ = false;

    // A pointer that cannot be moved would only be a blot on the screen.
    pc::Frame shown = frame;
    if (!decoder_.HasSeenMouse()) shown.pointer.reset();
    Send(writer_.Write(shown));
  }

  void Receive(pc::InputStream& stream, pc::Duration patience) override {
    TakeOver();
    const std::optional<pc::Duration> silence = decoder_.AwaitedSilence();
    // Counted from the last input, not from this call: with 25 ms to await and input 10 ms ago, 15
    // ms are left. Calls with little patience thus still add up to the silence.
    if (silence) patience = std::min(patience, lastInput_ + *silence - Now());
    NoteResize();
    if (resizedAt_) patience = std::min(patience, *resizedAt_ + kResizeSettling - Now());

    // A deadline already past gives a negative wait, which becomes a mere look at what is there.
    if (WaitForInput(std::max(patience, pc::Duration::zero()))) {
      Read(stream);
    } else if (silence && Now() >= lastInput_ + *silence) {
      decoder_.OnSilence(stream);
      // After reporting Esc the decoder awaits a second, longer silence, which has to be counted
      // from here.
      lastInput_ = Now();
    }
    // Catches a resize that came during the wait; the call before it lets an earlier one shorten
    // the wait.
    NoteResize();
  }

  std::optional<pc::ScreenSize> TakeNewSize() override {
    // Each further resize moves the start: after resizes at 0 and 40 ms, the size is given out
    // from 100 ms on.
    if (!resizedAt_ || Now() < *resizedAt_ + kResizeSettling) return std::nullopt;
    resizedAt_.reset();
    const pc::ScreenSize size = TerminalSize();
    // Dragged away and back again, the terminal has nothing new to tell.
    if (size == reportedSize_) return std::nullopt;
    reportedSize_ = size;
    return size;
  }

  void Sound(int hertz, pc::Duration /*length*/) override {
    // Dropped tones do not lengthen the pause: after a bell at 0 ms, a tone at 50 ms is lost and
    // one at 100 ms rings.
    if (hertz == 0 || Now() < bellEnd_) return;
    bellEnd_ = Now() + kBellLength;
    Send("\a");
  }

  void WriteAuxiliary(std::string_view text) override {
    // Once frames are on the screen, text written to the same terminal would spoil them, so it is
    // dropped.
    if (!takenOver_ || !ErrorsGoToTerminal()) HostFrontEnd::WriteAuxiliary(text);
  }

 private:
  void Close() override {
    GiveBackTerminal();
    takenOver_ = false;
  }

  void TakeOver() {
    if (!std::exchange(takenOver_, true)) TakeOverTerminal(kind_);
  }

  void NoteResize() {
    if (TerminalWasResized()) resizedAt_ = Now();
  }

  void Send(std::string_view bytes) {
    if (!WriteToTerminal(bytes)) HangUp();
  }

  void Read(pc::InputStream& stream) {
    std::array<char, 4096> bytes;
    const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
    // Zero is the end of input. The cast below needs a positive count.
    if (count <= 0) HangUp();

    decoder_.Feed({bytes.data(), static_cast<std::size_t>(count)}, stream);
    lastInput_ = Now();
  }

  TerminalKind kind_;
  GlyphEncoding glyphs_ = GlyphEncoding::ForLocale();
  bool screenFollows_;
  bool takenOver_ = false;
  pc::ScreenSize size_ = TerminalSize();
  // Initialized from the field above, so their order matters. TakeNewSize then reports only a
  // change from the size at the start.
  pc::ScreenSize reportedSize_ = size_;
  std::optional<pc::Duration> resizedAt_;
  bool noticeShown_ = false;
  FrameWriter writer_{kUsualSize, kind_, glyphs_};
  InputDecoder decoder_{TypedText::ForLocale()};
  pc::Duration lastInput_{};
  pc::Duration bellEnd_{};
};

}  // namespace

OpenedFrontEnd OpenTerminal(bool screenFollows) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    return Refusal{"standard input and output must be a terminal (or set ORVEX_DISPLAY=desktop)"};
  }
  auto kind = KindOfTerminal(EnvironmentVariable("TERM"), !EnvironmentVariable("TMUX").empty());
  if (const auto* refusal = std::get_if<Refusal>(&kind)) return *refusal;
  return std::make_unique<Terminal>(std::get<TerminalKind>(kind), screenFollows);
}

std::optional<Refusal> RefuseUnlessTerminalShows(pc::ScreenSize screen) {
  const pc::ScreenSize terminal = TerminalSize();
  if (terminal.cols >= screen.cols && terminal.rows >= screen.rows) return std::nullopt;
  const auto named = [](pc::ScreenSize size) {
    return std::to_string(size.cols) + "x" + std::to_string(size.rows);
  };
  return Refusal{"the screen is " + named(screen) + ", larger than the terminal's " +
                 named(terminal)};
}

pc::ScreenSize ScreenSizeForTerminal() {
  const pc::ScreenSize size = TerminalSize();
  // A terminal below the smallest screen still gets that screen, and Show puts up the notice
  // instead.
  return {std::clamp(size.cols, pc::kSmallestScreen.cols, pc::kLargestScreen.cols),
          std::clamp(size.rows, pc::kSmallestScreen.rows, pc::kLargestScreen.rows)};
}

}  // namespace orvex::platform
