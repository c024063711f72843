// Which PC the stand-in is. The defaults are the machine that users get.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orvex::pc {

enum class Adapter { kNone, kCga, kMda, kEga, kEgaMono, kVga, kVgaMono, kMcga, kMcgaMono, kAti };

enum class Keyboard { kOld, kEnhanced };

struct ScreenSize {
  int cols = 0;
  int rows = 0;

  friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

inline constexpr ScreenSize kSmallestScreen{40, 10};
inline constexpr ScreenSize kLargestScreen{255, 127};

struct Drive {
  char letter = 'C';
  std::string root = "/";  // the host directory that is the drive's root
  bool ready = true;       // false: every access is a critical error, as with an empty floppy drive
};

struct Settings {
  Adapter adapter = Adapter::kVga;
  std::optional<int> mode;         // BIOS mode at start; the adapter's own text mode by default
  int lines = 25;                  // 25, or the 43 or 50 of the small font
  std::optional<ScreenSize> size;  // a text screen that no real adapter has, such as a terminal's
  bool followsDisplay = false;     // the text screen takes each size that the display is given
  bool multitasker = false;

  Keyboard keyboard = Keyboard::kEnhanced;
  bool mouse = true;

  int dosVersion = 5;
  std::vector<Drive> drives{Drive{}};
  std::string currentDirectory = "/";  // host paths, which the program sees in DOS form
  std::string programPath;
  std::string searchPath;  // the host's PATH

  std::size_t heapBytes = std::size_t{64} << 20;
};

}  // namespace orvex::pc
