// Sets the random user on the program that this executable links, sitting after sitting, each on a
// machine of its own, until there have been as many events as the first argument says. A sitting
// depends on its seed alone, and the second argument is the first sitting's.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <orvex/message_queue.h>
#include <orvex/windows.h>

#include "platform/pc/dos_handles.h"
#include "platform/pc/dos_kernel.h"
#include "platform/pc/far_heap.h"
#include "platform/pc/video_adapter.h"
#include "platform/pc/video_bios.h"
#include "tests/fuzz/random_user.h"
#include "tests/fuzz/unattended.h"
#include "winsys/draw/device_context.h"
#include "winsys/draw/gdi_object.h"
#include "winsys/window/above.h"
#include "winsys/window/tree.h"

namespace orvex::test {
namespace {

constexpr int kLongestSitting = 4000;
constexpr int kLongestGraphicsSitting = 200;  // each of its frames costs as much as many text ones
constexpr int kMostAttemptsToLeave = 200;
constexpr int kMostFailures = 5;

// What the system holds on the program's behalf.
struct Holdings {
  int windows = 0;
  int contexts = 0;
  int objects = 0;
  int files = 0;
  int blocks = 0;
};

// What is made on first use and then kept, such as the clipboard's text.
constexpr Holdings kKeptOnceUsed{.blocks = 4};

struct Findings {
  long events = 0;
  long eventsInMenus = 0;
  long eventsInDialogs = 0;
  Holdings afterIdleSitting;
};

template <typename Lookup>
int CountHandles(Lookup lookup) {
  constexpr int kHandlesSearched = 1024;
  int count = 0;
  for (int handle = 1; handle < kHandlesSearched; ++handle) count += lookup(handle) ? 1 : 0;
  return count;
}

Holdings CurrentHoldings() {
  return {CountHandles(WinFromHandle), CountHandles(DCFromHandle), CountHandles(GdiObjectData),
          CountHandles(pc::DriveOfHandle), static_cast<int>(pc::LiveBlocks())};
}

void CheckForLeaks(const Holdings& expected) {
  constexpr std::pair<int Holdings::*, const char*> kKinds[] = {
      {&Holdings::windows, "windows"},
      {&Holdings::contexts, "device contexts"},
      {&Holdings::objects, "drawing objects"},
      {&Holdings::files, "open files"},
      {&Holdings::blocks, "blocks"}};
  const Holdings held = CurrentHoldings();
  for (const auto& [kind, name] : kKinds) {
    const int leaked = held.*kind - expected.*kind - kKeptOnceUsed.*kind;
    if (leaked > 0) Fail("Leaked " + std::string(name) + ": " + std::to_string(leaked));
  }
}

pc::Settings AnyMachine(Dice& dice) {
  pc::Settings settings;
  if (dice.OneIn(2))
    settings.adapter = pc::Adapter{dice.Between(0, static_cast<int>(pc::Adapter::kAti))};
  if (dice.OneIn(4)) {
    do {
      settings.mode = dice.Between(0, pc::kModeAti480);
    } while (!pc::AdapterHasMode(settings.adapter, *settings.mode));
  } else if (dice.OneIn(2)) {
    const pc::ScreenSize any{dice.Between(pc::kSmallestScreen.cols, pc::kLargestScreen.cols),
                             dice.Between(pc::kSmallestScreen.rows, pc::kLargestScreen.rows)};
    settings.size = dice.Among(std::array{pc::kSmallestScreen, pc::kLargestScreen, any, any});
  }
  settings.lines = dice.Among(std::array{25, 25, 43, 50});
  settings.multitasker = dice.OneIn(8);
  settings.keyboard = dice.OneIn(8) ? pc::Keyboard::kOld : pc::Keyboard::kEnhanced;
  settings.mouse = !dice.OneIn(10);
  return settings;
}

// The program makes it first.
HWND MainWindow() {
  for (HWND hwnd = DesktopWindow + 1; const WINDOW* window = WinFromHandle(hwnd); ++hwnd) {
    if (IsTopLevel(*window) && !window->IsMenu()) return hwnd;
  }
  return 0;
}

// Unless the user happens to end the program sooner, it ends with a way out of wherever the user
// has got to. What the program holds then is compared with what it holds after no use at all.
class Sitting final : public UnattendedFrontEnd {
 public:
  Sitting(unsigned seed, int length, Findings& findings)
      : dice_(seed), idle_(length == 0), eventsLeft_(length), findings_(findings) {}

  [[noreturn]] void Run(const TemporaryDrive& drive) {
    const pc::Settings settings = idle_ ? pc::Settings{} : AnyMachine(dice_);
    if (settings.mode && pc::IsGraphicsMode(*settings.mode)) {
      eventsLeft_ = std::min(eventsLeft_, kLongestGraphicsSitting);
    }
    PowerOn(settings, drive);
    if (idle_ || dice_.OneIn(2)) RunProgram({});
    RunProgram({user_.AnyFileName()});
  }

 private:
  void Act(pc::InputStream& stream) override {
    if (mainWindow_ == 0) mainWindow_ = MainWindow();
    if (eventsLeft_ <= 0 && user_.IsAtRest()) return TryToLeave();

    // Some input comes faster than the program reads it.
    for (int burst = eventsLeft_ > 0 && dice_.OneIn(40) ? dice_.Between(2, 40) : 1; burst > 0;
         --burst) {
      const RandomUser::Event event = user_.Next();
      if (const auto* input = std::get_if<pc::InputEvent>(&event)) stream.push_back(*input);
      if (const auto* time = std::get_if<pc::Duration>(&event)) SkipTime(*time);
      if (eventsLeft_ > 0) CountEvent();
    }
    SkipTime(dice_.Below(3) * kTick);
  }

  void CountEvent() {
    const WINDOW* focus = WinFromHandle(FocusWindow);
    --eventsLeft_;
    ++findings_.events;
    findings_.eventsInMenus += focus && focus->IsMenu();
    findings_.eventsInDialogs += !ModalDialogs().empty();
  }

  void TryToLeave() {
    if (++attemptsToLeave_ > kMostAttemptsToLeave) Fail("There is no way out of the program.");
    if (attemptsToLeave_ % 2 == 1 && !idle_) return user_.BackOut();
    if (ModalDialogs().empty()) PostMessage(mainWindow_, WM_CLOSE, 0, 0);
  }

  void OnEnd(int exitCode) override {
    if (exitCode != 0) Fail("The exit code is " + std::to_string(exitCode) + ".");
    if (idle_) findings_.afterIdleSitting = CurrentHoldings();
    CheckForLeaks(findings_.afterIdleSitting);
  }

  Dice dice_;
  RandomUser user_{dice_};
  bool idle_;
  int eventsLeft_;
  int attemptsToLeave_ = 0;
  HWND mainWindow_ = 0;
  Findings& findings_;
};

bool SurvivesSitting(unsigned seed, int length, Findings& findings) {
  const TemporaryDrive drive;
  FurnishDrive(drive);
  return Survives([&] { Sitting(seed, length, findings).Run(drive); });
}

int RunSittings(const char* self, long events, unsigned firstSeed) {
  auto& findings = NewSharedRecord<Findings>();
  if (!SurvivesSitting(0, 0, findings)) return EXIT_FAILURE;

  unsigned seed = firstSeed;
  int failures = 0;
  for (; findings.events < events && failures < kMostFailures; ++seed) {
    if (SurvivesSitting(seed, kLongestSitting, findings)) continue;
    ++failures;
    std::fprintf(stderr, "FAILED. To repeat the sitting: %s 1 %u\n", self, seed);
  }
  std::printf("%s: %ld events (%ld in menus, %ld in modal dialogs), %u sittings, %d failed\n",
              program_invocation_short_name, findings.events, findings.eventsInMenus,
              findings.eventsInDialogs, seed - firstSeed, failures);
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace orvex::test

int main(int argc, char** argv) {
  return orvex::test::RunSittings(argv[0], argc > 1 ? std::atol(argv[1]) : 1,
                                  argc > 2 ? std::atoi(argv[2]) : 1);
}
