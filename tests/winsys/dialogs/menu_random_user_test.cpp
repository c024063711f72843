// Whatever is done to a menu, it leaves the screen, the focus and the capture as it found them.
#include <array>
#include <optional>
#include <random>
#include <tuple>

#include <orvex/dialogs.h>
#include <orvex/geometry.h>
#include <orvex/message_queue.h>

#include "tests/winsys/dialogs/menu_scene.h"

namespace orvex::test {
namespace {

enum class Host { kMainWindow, kModelessDialog, kModalDialog };

// Down and Right are listed twice and so come up twice as often as the other keys.
constexpr auto kKeys = std::to_array<WORD>({kKeyUp, kKeyDown, kKeyDown, kKeyLeft, kKeyRight,
                                            kKeyRight, kKeyHome, kKeyEnd, kKeyEnter, kKeyEscape,
                                            kKeyF1, kKeyTab, kKeyCtrlF6, 'f', 'r', 'm', 'p', 'q'});

// Claims both command messages, so that nothing the random user chooses has an effect on the
// dialog.
BOOL RefuseCommands(HWND, WORD message, WPARAM, LPARAM) {
  return message == WM_COMMAND || message == WM_SYSCOMMAND;
}

// Walks at random through an open menu, for each pairing of host window and screen size. The
// MenuScene base first puts the bar on the main window; for a dialog, MoveToDialog then carries it
// over and sets host_ and focus, by which the random steps and ExpectClosed go.
class RandomUser : public testing::TestWithParam<std::tuple<Host, bool>>, public MenuScene {
 protected:
  static bool OnSmallScreen() { return std::get<bool>(GetParam()); }

  RandomUser()
      : MenuScene(OnSmallScreen() ? pc::Settings{.size = pc::kSmallestScreen} : pc::Settings{},
                  OnSmallScreen() ? RECT(4, 1, 39, 9) : RECT(3, 2, 50, 20)) {
    // As in a real program, the focus ends up in the child whatever is clicked.
    recorder.handler = [this](const Message& m) -> std::optional<LRESULT> {
      if (m.hwnd == owner && m.message == WM_SETFOCUS) SetFocus(child);
      if (m.message == WM_SYSCOMMAND) return 1;
      return std::nullopt;
    };
    if (const Host host = std::get<Host>(GetParam()); host != Host::kMainWindow) MoveToDialog(host);
    // The same popup now hangs in file and in the system menu, so two ways lead to it.
    AppendMenu(GetSystemMenu(host_, FALSE), MF_POPUP, recent, "~Recent");
    Remember();
  }

  void MoveToDialog(Host host) {
    SetMenu(owner, 0);
    host_ = CreateDialogWindow(owner, {6, 3, 37, 8}, "Dialog", kDefaultAttr,
                               WS_CAPTION | WS_SYSMENU, RefuseCommands, 0, nullptr);
    SetMenu(host_, bar);
    focus = recorder.Create({28, 5, 33, 7}, WS_CHILD | WS_BORDER, host_);
    if (host == Host::kModalDialog) {
      screen.Start([this] { DialogRunModal(host_); });
    } else {
      // A modeless dialog has no loop of its own, so its messages must pass through
      // IsDialogMessage.
      screen.SetFilter([this](MSG& msg) { return IsDialogMessage(host_, &msg); });
      DlgShow(host_);
      SetFocus(focus);
    }
  }

  // Gives 0 to limit - 1 and needs a limit above 0. The seed is fixed, so each run draws the same
  // numbers, and one call more or fewer shifts all the choices that follow.
  int Below(int limit) { return static_cast<int>(random_() % limit); }
  static bool MenuIsOpen() { return GetWindowFlags(FocusWindow) & WF_MENU; }

  POINT Around(HWND hwnd) {
    RECT rect;
    GetWindowRect(hwnd, &rect);
    // Takes in one cell around the window, to hit its near misses too, but nothing off the screen.
    rect = Intersection(rect.Inflated(1, 1), ScreenRect());
    return {rect.left + Below(rect.Width()), rect.top + Below(rect.Height())};
  }

  // A press in the window behind a modeless dialog rightly moves the focus there.
  POINT Somewhere() {
    RECT rect;
    GetWindowRect(host_, &rect);
    for (;;) {
      // The window with the focus is listed twice, so two draws in five go there.
      const POINT point = Around(std::array{FocusWindow, FocusWindow, bar, file, host_}[Below(5)]);
      const HWND window = WindowFromPoint(point);
      if (host_ == owner || (window != owner && window != child)) return point;
    }
  }

  void Open() {
    RECT rect;
    GetWindowRect(host_, &rect);
    switch (Below(6)) {
      case 0: return screen.TapAlt();
      case 1: return screen.TypeAlt("fe"[Below(2)]);
      case 2: return screen.TypeAlt(' ');
      case 3: return screen.Click(rect.TopLeft());
      // Only a press: the button stays down until a later step or LetGo releases it.
      default: return screen.Press({rect.left + 1 + Below(16), rect.top + 1});
    }
  }

  void Act() {
    const BYTE button = Below(6) == 0 ? pc::kRightButton : pc::kLeftButton;
    switch (Below(10)) {
      case 0: return Open();
      case 1: return screen.Click(Somewhere());
      case 2: return screen.Press(Somewhere(), button);
      case 3: return screen.Release(Somewhere(), button);
      case 4:
      case 5: return screen.MoveTo(Somewhere());
      default: return screen.Type({kKeys[Below(kKeys.size())]});
    }
  }

  void LetGo() {
    const POINT point = Somewhere();
    screen.Release(point, pc::kLeftButton | pc::kRightButton);
  }

  HWND host_ = owner;
  std::minstd_rand random_{7};
};

TEST_P(RandomUser, AlwaysGetsTheScreenAndTheFocusBack) {
  // File or the system menu, then Recent, then More. One Escape closes an inner popup, so three
  // are enough from the deepest one.
  constexpr int kDeepestChain = 3;
  int steps = 0;
  for (int round = 0; round < 150 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    Open();
    for (int step = 0; step < 25 && MenuIsOpen(); ++step, ++steps) Act();
    LetGo();
    for (int depth = 0; depth < kDeepestChain && MenuIsOpen(); ++depth) screen.Type({kKeyEscape});
    ExpectClosed();

    // No loop of a menu is left running.
    recorder.Take();
    // A menu loop still running could take this message; exactly one must reach the recorder.
    PostMessage(focus, WM_TIMER, 0, 0);
    screen.Settle();
    EXPECT_EQ(recorder.Take({WM_TIMER}).size(), 1U);
  }
  // Guards against a walk in which menus hardly open: it asks for more than two steps a round on
  // average.
  EXPECT_GT(steps, 300);
}

INSTANTIATE_TEST_SUITE_P(Menus, RandomUser,
                         testing::Combine(testing::Values(Host::kMainWindow, Host::kModelessDialog,
                                                          Host::kModalDialog),
                                          testing::Bool()));

}  // namespace
}  // namespace orvex::test
