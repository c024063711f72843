// The ways from Orvex into a program: its WinMain, and its window and dialog procedures.
#include "platform/gui/procedures.h"

#include <algorithm>
#include <array>
#include <utility>

#include <orvex.h>
#include <orvex_gui/calls.h>
#include <orvex_gui/numbers.h>

#include "platform/gui/messages.h"
#include "platform/gui/virtual_keys.h"

namespace orvex::gui {

// The program's. Its linkage sets it apart from the one below, which Orvex calls.
extern "C" int WinMain(HINSTANCE instance, HINSTANCE previousInstance, const char* commandLine,
                       int show);

namespace {

// Instances are numbered from 1, and the newest is the one that runs.
HINSTANCE RunningInstance = 0;

// Orvex reports only presses, so each is followed by its release.
void PostRelease(HWND hwnd, WORD code) {
  for (const VirtualKey& key : kVirtualKeys) {
    if (code != 0 && std::ranges::count(key.codes, code) != 0) {
      PostMessage(hwnd, native::WM_KEYUP, key.number, 0);
    }
  }
}

// A procedure has no room for a context, so each of the program's is reached through a function of
// its own from this pool.
template <typename Reply>
class Thunks {
 public:
  using Proc = Reply (*)(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);

  static Proc Bind(Proc target) {
    auto slot = std::ranges::find(slots_, target, &Slot::target);
    if (slot == slots_.end()) slot = std::ranges::find(slots_, 0, &Slot::users);
    if (!target || slot == slots_.end()) return nullptr;
    *slot = {target, slot->users + 1};
    return Entries()[slot - slots_.begin()];
  }

  static void Release(Proc thunk) {
    for (std::size_t i = 0; i < kCount; ++i) {
      if (Entries()[i] == thunk && slots_[i].users > 0) --slots_[i].users;
    }
  }

 private:
  static constexpr std::size_t kCount = 16;

  struct Slot {
    Proc target;
    int users;
  };

  static Reply Deliver(Proc target, const native::MSG& sent) {
    MSG msg = PlatformMessage(sent);
    CREATESTRUCT creation{.hInstance = RunningInstance};
    if (msg.message == WM_CREATE) {
      creation.lpCreateParams = FromLParam<native::CREATESTRUCT>(sent.lParam)->lpCreateParams;
      msg.lParam = gui::ToLParam(&creation);
    }
    if (IsKeyMessage(sent.message)) PostRelease(sent.hwnd, sent.wParam);
    return target(msg.hwnd, msg.message, msg.wParam, msg.lParam);
  }

  template <std::size_t kIndex>
  static Reply Enter(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
    return Deliver(slots_[kIndex].target, {hwnd, message, wParam, lParam});
  }

  static constexpr std::array<Proc, kCount> Entries() {
    return []<std::size_t... kIndexes>(std::index_sequence<kIndexes...>) {
      return std::array<Proc, kCount>{Enter<kIndexes>...};
    }
    (std::make_index_sequence<kCount>());
  }

  static inline std::array<Slot, kCount> slots_{};
};

int RunInstance(const char* commandLine, int show) {
  const HINSTANCE previous = RunningInstance++;
  const int exitCode = WinMain(RunningInstance, previous, commandLine, show);
  RunningInstance = previous;
  return exitCode;
}

}  // namespace

WindowProc NativeWindowProc(WindowProc proc) { return Thunks<LRESULT>::Bind(proc); }

DialogProc MakeProcInstance(DialogProc proc, HINSTANCE /*instance*/) {
  return Thunks<BOOL>::Bind(proc);
}

void FreeProcInstance(DialogProc procInstance) { Thunks<BOOL>::Release(procInstance); }

}  // namespace orvex::gui

int WinMain(orvex::HINSTANCE /*instance*/, orvex::HINSTANCE /*previousInstance*/,
            const char* commandLine, int show) {
  return orvex::gui::RunInstance(commandLine, show);
}
