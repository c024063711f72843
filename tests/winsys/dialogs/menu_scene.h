// A main window with a focused child and this bar:
//
//   File  Edit  Run  Tools        │Help       Run is a command, and Tools is grayed
//   ├ New, Open, ─, Recent, Print, Exit       Print is grayed
//   │               └ One, Two, More ─ Deep
//   └ Edit: Undo, Wrap                        Wrap is checked
#pragma once

#include <gtest/gtest.h>

#include <string>

#include <orvex/menus.h>
#include <orvex/paint.h>
#include <orvex/styles.h>
#include <orvex/video.h>
#include <orvex/windows.h>

#include "tests/support/recorder.h"
#include "tests/support/screen.h"

namespace orvex::test {

class MenuScene {
 public:
  enum Command : WORD {
    kNew = 101,
    kOpen,
    kPrint,
    kExit,
    kOne,
    kTwo,
    kDeep,
    kUndo,
    kWrap,
    kRun,
    kTools,
    kHelp
  };

  explicit MenuScene(const pc::Settings& settings = {}, const RECT& rect = {0, 0, 39, 15})
      : screen(settings), owner(recorder.Create(rect, WS_OVERLAPPEDWINDOW, 0, "Main")) {
    AppendMenu(more, 0, kDeep, "~Deep");
    AppendMenu(recent, 0, kOne, "~One");
    AppendMenu(recent, 0, kTwo, "~Two");
    AppendMenu(recent, MF_POPUP, more, "~More");
    AppendMenu(file, MF_SHADOW, kNew, "~New");
    AppendMenu(file, 0, kOpen, "~Open");
    AppendMenu(file, 0, 0, nullptr);
    AppendMenu(file, MF_POPUP, recent, "~Recent");
    AppendMenu(file, MF_GRAYED, kPrint, "~Print");
    AppendMenu(file, 0, kExit, "E~xit");
    AppendMenu(edit, 0, kUndo, "~Undo\tF9");
    AppendMenu(edit, MF_CHECKED, kWrap, "~Wrap");
    AppendMenu(bar, MF_POPUP, file, "~File");
    AppendMenu(bar, MF_POPUP, edit, "~Edit");
    AppendMenu(bar, 0, kRun, "~Run");
    AppendMenu(bar, MF_GRAYED, kTools, "~Tools");
    AppendMenu(bar, MF_HELPITEM, kHelp, "~Help");
    SetMenu(owner, bar);

    child = recorder.Create({rect.left + 20, rect.top + 4, rect.left + 25, rect.top + 6},
                            WS_CHILD | WS_BORDER, owner);
    focus = child;
    SetFocus(child);
    Remember();
  }

  // Takes the screen as it is now for the one that every menu must leave behind.
  void Remember() {
    RedrawScreen();
    screen.Settle();
    closedView_ = View();
    recorder.Take();
  }

  void ExpectClosed() const {
    EXPECT_EQ(View(), closedView_);
    EXPECT_EQ(FocusWindow, focus);
    EXPECT_EQ(CaptureWindow, 0);
  }

  // Characters and colours.
  [[nodiscard]] std::string View() const { return screen.Picture() + screen.Colors(ScreenRect()); }

  Messages TakeCommands() { return recorder.Take({WM_COMMAND, WM_SYSCOMMAND, WM_HELP}); }
  [[nodiscard]] Messages Chosen(WORD id) const { return {{owner, WM_COMMAND, id, 0}}; }

  Screen screen;
  Recorder recorder;
  HWND owner;
  HWND child = 0;
  HWND focus = 0;  // where the focus is to be while no menu is open
  HMENU bar = CreateMenu();
  HMENU file = CreateMenu();
  HMENU edit = CreateMenu();
  HMENU recent = CreateMenu();
  HMENU more = CreateMenu();

 private:
  std::string closedView_;
};

struct MenuTest : testing::Test, MenuScene {};

}  // namespace orvex::test
