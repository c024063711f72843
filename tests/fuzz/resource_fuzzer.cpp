// A resource file of any bytes is loaded, shown and used, and must leave nothing behind.
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include <orvex.h>

#include "tests/fuzz/fuzz_target.h"
#include "tests/support/holdings.h"
#include "tests/support/screen.h"
#include "tests/support/temporary_drive.h"
#include "tests/winsys/dialogs/sample_resources.h"

namespace orvex::test {
namespace {

constexpr const char* kFileName = "input.res";
constexpr std::array kTypesWithLengths{RT_MENU, RT_DIALOG, RT_ICON, RT_ACCELERATOR};

// An input that starts with a type is that one resource, so that its length can change without
// breaking the block around it. Any other input is the whole file.
std::string FileFrom(std::string_view input) {
  if (input.empty() || !std::ranges::count(kTypesWithLengths, input[0])) return std::string(input);
  return BlockBytes(
      {{resources::RawData{LOBYTE(input[0]), kSampleName, {input.begin() + 1, input.end()}}}});
}

class Machine {
 public:
  Machine() {
    screen_.SetFilter([this](MSG& msg) { return IsDialogMessage(dialog_, &msg); });
  }

  void Try(std::string_view input) {
    drive_.Write(kFileName, FileFrom(input));
    DrawItsIcon();

    // The system keeps some tables from their first use on. Only a leak takes more every time.
    if (UseFileAndCountNewBlocks() == 0) return;
    Require(UseFileAndCountNewBlocks() == 0, "no block is lost");
  }

 private:
  std::size_t UseFileAndCountNewBlocks() {
    const Holdings before = Holdings::Now();
    if (const HINSTANCE file = ResOpenFile(kFileName)) {
      UseMenu(LoadMenu(file, kSampleName));
      UseDialog(CreateDialog(file, kSampleName, 0, nullptr));
      LoadAndDiscardSample(file);
      ResCloseFile(file);
    }
    const Holdings after = Holdings::Now();
    Require(after.windows == 0, "no window is left");
    Require(after.files == 0, "no file stays open");
    return after.blocks - before.blocks;
  }

  static void DrawItsIcon() {
    const HINSTANCE file = ResOpenFile(kFileName);
    DrawIcon(0, 1, 1, LoadIcon(file, kSampleName));
    ResCloseFile(file);
  }

  void UseMenu(HMENU menu) {
    if (!menu) return;
    const HWND frame = CreateWindow("NORMAL", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 60,
                                    20, 0, menu, 0, nullptr);
    SetFocus(frame);
    screen_.TapAlt();
    screen_.Type({kKeyDown, kKeyUp, kKeyRight, kKeyRight, kKeyEnter});
    DestroyWindow(frame);
    screen_.Settle();
  }

  void UseDialog(HWND dialog) {
    if (!dialog) return;
    dialog_ = dialog;
    SetFocus(dialog);
    for (int stop = 0; stop < 4; ++stop) screen_.Type({kKeySpace, kKeyDown, kKeyTab});
    screen_.TypeAlt('t');
    screen_.Type({kKeyShiftTab, kKeyEnter});
    DestroyWindow(std::exchange(dialog_, 0));
    screen_.Settle();
  }

  TemporaryDrive drive_;
  Screen screen_{drive_.Settings()};
  HWND dialog_ = 0;
};

}  // namespace

std::vector<std::string> FuzzSeeds() {
  const resources::Block sample = SampleResources();
  std::vector<std::string> seeds{BlockBytes(sample)};
  for (const resources::Resource& resource : sample.resources) {
    const resources::RawData data = AsRawData(resource);
    seeds.push_back(data.type == RT_STRING ? BlockBytes({{resource}})
                                           : static_cast<char>(data.type) +
                                                 std::string(data.bytes.begin(), data.bytes.end()));
  }
  return seeds;
}

}  // namespace orvex::test

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static orvex::test::Machine machine;
  machine.Try({reinterpret_cast<const char*>(data), size});
  return 0;
}
