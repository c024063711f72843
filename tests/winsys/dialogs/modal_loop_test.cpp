/*
 * Runs dialogs in their modal loop and checks that closing them gives back what they found.
 * RunModal opens a dialog and returns its window while the loop still waits; keys and clicks then
 * drive it, the handler decides which command calls EndDialog, and the answers collect in results,
 * those of inner dialogs first. Handler, owner and results are shared through the fixture, so a
 * test sets its handler before it opens the dialog that needs it. The usual check compares State()
 * from before the dialog with State() after it.
 */
#include "platform/pc/far_heap.h"
#include "tests/support/holdings.h"
#include "tests/winsys/dialogs/dialog_scene.h"
#include "winsys/window/window_record.h"

namespace orvex::test {
namespace {

using namespace resources;
using Results = std::vector<int>;

// The id of the edit field. The usual handler passes over commands with this id, so that typing in
// the field does not end the dialog.
constexpr WORD kField = 10;

// The controls are placed in the same coordinates as the dialog, not relative to it, so they have
// to move with the column. The field comes first and gets the focus; one Tab leads to the button.
Dialog Asking(int column, DWORD style = WS_SHADOW) {
  return {.place = {column, 4, 24, 6},
          .style = style,
          .caption = "Ask",
          .controls = {{kEdit, kField, {column + 2, 6, 10, 1}, "", WS_TABSTOP},
                       {kPushButton, IDOK, {column + 14, 6, 6, 1}, "Fine", WS_TABSTOP}}};
}

class ModalLoop : public DialogScene {
 protected:
  ModalLoop() {
    // Ends the dialog with the id of the command as its answer: IDOK from the button, IDCANCEL
    // from Esc, although the template has no button for that.
    handler = [](const Message& got) {
      return got.message == WM_COMMAND && got.wParam != kField && EndDialog(got.hwnd, got.wParam);
    };
  }

  // All that a dialog must give back.
  std::string State() const {
    std::string state = screen.Picture() + screen.Colors(ScreenRect());
    for (const HWND hwnd : {FocusWindow, ActiveWindow, CaptureWindow}) {
      state += std::to_string(hwnd) + ' ';
    }
    // Handles without a window add nothing, so a window that is left over makes the string longer,
    // and one wrongly enabled or disabled changes a letter.
    for (HWND hwnd = 1; hwnd < 200; ++hwnd) {
      if (const WindowRef window{hwnd}) state += window->IsDisabled() ? 'd' : 'e';
    }
    return state + testing::PrintToString(screen.Cursor());
  }
};

TEST_F(ModalLoop, NestedDialogsEachGiveBackWhatTheyFound) {
  // Gives the main window a field with the focus, so that there is a focus and a cursor to give
  // back.
  SetFocus(CreateWindow("EDIT", "main", WS_CHILD | WS_VISIBLE, 1, 1, 9, 1, owner, 1, 0, nullptr));
  // Disabled beforehand, this window must stay so: a dialog that simply enabled everything on
  // closing would fail here.
  EnableWindow(recorder.Create({71, 0, 78, 4}, WS_BORDER), FALSE);
  screen.Settle();

  constexpr int kDepth = 20;
  std::vector<std::string> states;
  for (int level = 0; level < kDepth; ++level) {
    // Taken before the dialog of this level opens. That dialog then becomes the owner of the next,
    // which builds a chain of 20.
    states.push_back(State());
    owner = RunModal(
        Asking(2 + level, level == 0 ? WS_DLGFRAME : WS_SHADOW | (level % 2 ? WS_CAPTION : 0)));
  }
  // Esc closes the innermost dialog, and the last state in the list is the one from just before
  // that dialog opened, so the two lists unwind together.
  for (; !states.empty(); states.pop_back()) {
    screen.Type({kKeyEscape});
    ASSERT_EQ(State(), states.back()) << "level " << states.size();
  }
  EXPECT_EQ(results, Results(kDepth, IDCANCEL));
}

TEST_F(ModalLoop, TheDialogUnderANestedOneShowsItselfInactiveAtOnce) {
  const auto look = [this](HWND hwnd) {
    RECT rect;
    GetWindowRect(hwnd, &rect);
    return screen.Picture(rect) + screen.Colors(rect);
  };
  for (const DWORD style : {DWORD{WS_DLGFRAME}, DWORD{WS_CAPTION}, DWORD{WS_SHADOW}}) {
    SCOPED_TRACE(style);
    const HWND outer = RunModal(Asking(2, style));
    const std::string active = look(outer);
    // The inner dialog starts at column 30, clear of the outer one in columns 2 to 25, so the look
    // of the outer one changes by its state alone and not by being covered.
    RunModal(Asking(30));
    const std::string seen = look(outer);
    // A full redraw must change nothing: the inactive look has to be there already, not wait for
    // the next painting.
    RedrawScreen();
    EXPECT_EQ(look(outer), seen);
    EXPECT_NE(seen, active);
    screen.Type({kKeyEscape});
    EXPECT_EQ(look(outer), active);
    screen.Type({kKeyEscape});
  }
}

TEST_F(ModalLoop, OnlyTheDefaultButtonAppearsAsItWhateverHasTheFocus) {
  RunModal({.place = {2, 2, 34, 7},
            .caption = "Pick",
            .controls = {{kPushButton, 1, {4, 4, 8, 3}, "One", WS_TABSTOP},
                         {kPushButton, 2, {14, 4, 8, 3}, "Two", WS_TABSTOP},
                         {kPushButton, 3, {24, 4, 8, 3}, "Three", WS_TABSTOP | BS_DEFPUSHBUTTON}}});
  EXPECT_EQ(FocusId(), 1);
  EXPECT_EQ(screen.Picture({4, 4, 31, 4}), "┌──────╖  ┌──────╖  ╔══════╕\n");
  // Enter presses the button with the focus, One, even though Three has the default frame.
  screen.Type({kKeyEnter});
  EXPECT_EQ(results, Results{1});
}

TEST_F(ModalLoop, TheShadowGoesWithTheDialogOnWhicheverSideItFalls) {
  const std::string before = State();
  for (const DWORD side : {DWORD{0}, WF_SHADOWTOPLEFT, WF_SHADOWBOTTOMLEFT, WF_SHADOWTOPRIGHT}) {
    // Creates and runs the dialog in two steps, because the side of the shadow must be set in
    // between, before the dialog is run.
    dialog = CreateDialogFromResource(FileWith(Asking(9)), kSampleName, owner, Procedure);
    WindowRef(dialog)->flags |= side;
    screen.Start([this] { DialogRunModal(dialog); });
    screen.Type({kKeyEnter});
    EXPECT_EQ(State(), before) << side;
  }
}

TEST_F(ModalLoop, ADialogThatWasMovedOrDrawnBeforehandLeavesNoTrace) {
  const std::string before = State();
  // The dialog opens at column 4 and is then moved to column 30, so both places have to be
  // restored.
  MoveWindow(RunModal(Asking(4)), 30, 12, 24, 6, TRUE);
  screen.Type({kKeyEnter});
  EXPECT_EQ(State(), before);

  RunModal(Asking(4, WS_VISIBLE));
  screen.Type({kKeyEnter});
  EXPECT_EQ(State(), before);
}

// What lay under a dialog comes back as it was, unless it changed while the dialog was open: then
// it shows as it is now.
TEST_F(ModalLoop, ClosingShowsWhatChangedUnderTheDialog) {
  const HWND label = CreateWindow("STATIC", "aaaaaaaaaaaaaaaaaaaa", WS_CHILD | WS_VISIBLE, 2, 7, 20,
                                  1, owner, 1, 0, nullptr);
  screen.Settle();
  // No window owns this mark, so repainting could not bring it back. It returns just if the cells
  // under the dialog were saved and put back.
  PutCellChar(8, 6, '#', 0x4E);
  const Cell mark = screen.At({6, 8});
  RunModal(Asking(4));
  screen.Type({kKeyEscape});
  EXPECT_EQ(screen.At({6, 8}), mark);

  // The button changes the label, and the dialog stays open.
  handler = [label](const Message& got) {
    // IDOK changes the label without EndDialog, so the change happens while part of the label is
    // covered.
    if (got.message == WM_COMMAND && got.wParam == IDOK)
      SetWindowText(label, "bbbbbbbbbbbbbbbbbbbb");
    return got.message == WM_COMMAND && got.wParam == IDCANCEL && EndDialog(got.hwnd, IDCANCEL);
  };
  RunModal(Asking(4));
  screen.Type({kKeyTab, kKeyEnter});
  EXPECT_FALSE(screen.Shows("aaaaaaaaaaaaaaaaaaaa"));
  screen.Type({kKeyEscape});
  // Cells saved when the dialog opened would bring the a's back here.
  EXPECT_EQ(screen.Picture(label), "bbbbbbbbbbbbbbbbbbbb\n");
  EXPECT_EQ(results, (Results{IDCANCEL, IDCANCEL}));
}

class OnASmallScreen : public DialogScene {
 protected:
  OnASmallScreen() : DialogScene(pc::kSmallestScreen) {}
};

// A template made for a larger screen is moved up and left as far as it needs, keeping its size
// and the places of its controls within it; one larger than the screen keeps its top-left corner.
TEST_F(OnASmallScreen, ADialogIsMovedOntoTheScreenWithItsControls) {
  struct Case {
    RECT place;
    RECT shown;
  };
  // In the first case the shown place ends at 16 + 24 = 40 columns and 4 + 6 = 10 rows, the edges
  // of the screen. The second fits and stays; the third is too large both ways and goes to 0, 0
  // with its size kept.
  const Case cases[] = {
      {RectOfSize(30, 6, 24, 6), RectOfSize(16, 4, 24, 6)},
      {RectOfSize(3, 2, 24, 6), RectOfSize(3, 2, 24, 6)},
      {RectOfSize(10, 3, 50, 12), RectOfSize(0, 0, 50, 12)},
  };
  handler = [](const Message& got) {
    return got.message == WM_COMMAND && got.wParam == IDCANCEL && EndDialog(got.hwnd, IDCANCEL);
  };
  for (const Case& c : cases) {
    const RECT& p = c.place;
    RunModal({.place = {p.left, p.top, p.Width(), p.Height()},
              .caption = "Ask",
              .controls = {{kPushButton, IDOK, {p.left + 14, p.top + 2, 6, 1}, "Fine"}}});
    RECT rect;
    GetWindowRect(dialog, &rect);
    EXPECT_EQ(rect, c.shown);
    GetWindowRect(GetDlgItem(dialog, IDOK), &rect);
    EXPECT_EQ(rect, RectOfSize(c.shown.left + 14, c.shown.top + 2, 6, 1));
    screen.Type({kKeyEscape});
  }
}

// A window that moves, appears or goes under a dialog shows as it stands when the dialog closes.
TEST_F(ModalLoop, ClosingShowsWindowsThatMovedCameOrWentUnderTheDialog) {
  const HWND label = CreateWindow("STATIC", "aaaaaaaaaaaaaaaaaaaa", WS_CHILD | WS_VISIBLE, 2, 7, 20,
                                  1, owner, 1, 0, nullptr);
  const HWND hidden = CreateWindow("STATIC", "hidden", WS_CHILD, 8, 8, 6, 1, owner, 2, 0, nullptr);
  screen.Settle();
  // The changes build on one another in this order: the label that is moved first is destroyed
  // last, and the hidden window stays shown once it has appeared.
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"moved", [&] { MoveWindow(label, 3, 9, 20, 1, TRUE); }},
      {"shown", [&] { ShowWindow(hidden, SW_SHOWNORMAL); }},
      {"destroyed", [&] { DestroyWindow(label); }},
  };
  const auto look = [this] { return screen.Picture() + screen.Colors(ScreenRect()); };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    handler = [&change](const Message& got) {
      if (got.message == WM_COMMAND && got.wParam == IDOK) change();
      return got.message == WM_COMMAND && got.wParam == IDCANCEL && EndDialog(got.hwnd, IDCANCEL);
    };
    RunModal(Asking(4));
    screen.Type({kKeyTab, kKeyEnter, kKeyEscape});
    // Taken before the redraw, which would otherwise hide a stale cell.
    const std::string seen = look();
    RedrawScreen();
    EXPECT_EQ(seen, look());
  }
}

TEST_F(ModalLoop, AnOwnerHiddenBeforeTheDialogStaysHiddenAfterIt) {
  ShowWindow(owner, SW_HIDE);
  screen.Settle();
  const std::string before = State();
  for (const DWORD style : {WS_SHADOW, WS_DLGFRAME}) {
    RunModal(Asking(4, style));
    screen.Type({kKeyEnter});
    EXPECT_EQ(State(), before) << style;
    EXPECT_FALSE(IsWindowVisible(owner)) << style;
    EXPECT_FALSE(GetWindowStyle(owner) & WS_VISIBLE) << style;
    // Empties the record, so that the next Take sees nothing but what the click brings.
    recorder.Take();
    screen.Click({30, 10});
    EXPECT_EQ(recorder.Take({WM_LBUTTONDOWN}), Messages{}) << style;
  }
}

TEST_F(ModalLoop, OtherWindowsGetNoInputAndTheCaptureWaits) {
  // The owner holds the capture while the dialog opens. The click on the button below can reach it
  // just if the capture is suspended, and the owner must have it back at the end.
  SetCapture(owner);
  RunModal(Asking(4));
  EXPECT_THAT(recorder.Take({WM_ENTERIDLE}),
              testing::Contains(Message{owner, WM_ENTERIDLE, kIdleInDialog, dialog}));
  screen.Click({50, 18});
  screen.Type("hi");
  EXPECT_EQ(TextOf(kField), "hi");
  EXPECT_EQ(recorder.Take({WM_LBUTTONDOWN, WM_CHAR, WM_KEYDOWN}), Messages{});

  screen.Click(screen.Locate("Fine"));
  EXPECT_EQ(results, Results{IDOK});
  EXPECT_EQ(CaptureWindow, owner);
}

TEST_F(ModalLoop, ADialogWithoutControlsLeavesTheFocusAndStillHearsEsc) {
  RunModal({.place = {4, 4, 20, 5}});
  // There is no control to take the focus, so it stays with the owner; Esc must find its way to
  // the dialog all the same.
  EXPECT_EQ(GetFocus(), owner);
  screen.Type({kKeyEscape});
  EXPECT_EQ(results, Results{IDCANCEL});
}

TEST_F(ModalLoop, AnOpenMenuIsClosedForGood) {
  drive.Write("menu.res", BlockBytes(SampleResources()));
  SetMenu(owner, LoadMenu(ResOpenFile("menu"), kSampleName));
  RedrawScreen();
  // Taken before the popup opens, so the popup must not come back when the dialog closes.
  const std::string before = State();
  screen.TypeAlt('f');
  ASSERT_TRUE(screen.Shows("More"));

  RunModal(Asking(30));
  screen.Type({kKeyEscape});
  EXPECT_EQ(State(), before);
}

TEST_F(ModalLoop, EndedWhileItIsInitialisedADialogIsNeverPainted) {
  int paints = 0;
  handler = [&paints](const Message& got) {
    paints += got.message == WM_PAINT;
    // RunModal's second argument arrives as lParam of WM_INITDIALOG, so the answer 77 also shows
    // that it was passed through.
    return got.message == WM_INITDIALOG && EndDialog(got.hwnd, static_cast<int>(got.lParam));
  };
  const std::string before = State();
  RunModal(Asking(4), 77);
  EXPECT_EQ(results, Results{77});
  EXPECT_EQ(paints, 0);
  EXPECT_EQ(State(), before);
}

TEST_F(ModalLoop, ClosingQuittingAndDestroyingAllAnswerZero) {
  const std::string before = State();
  const std::function<void()> endings[] = {
      [this] {
        screen.TypeAlt(' ');
        screen.Type("c");
      },
      [this] { PostMessage(dialog, WM_QUIT, 0, 0); },
      [this] { DestroyWindow(dialog); },
  };
  for (const auto& end : endings) {
    RunModal(Asking(4, WS_SYSMENU | WS_CAPTION));
    end();
    screen.Settle();
    // Takes the answer and empties the list for the next ending.
    EXPECT_EQ(std::exchange(results, {}), Results{0});
    EXPECT_EQ(State(), before);
  }
  // A WM_QUIT posted to the dialog ends that dialog and must not go on to the program.
  EXPECT_EQ(screen.Quits(), 0);
}

TEST_F(ModalLoop, AnOuterDialogOrTheOwnerMayBeDestroyedUnderARunningOne) {
  const HWND bystander = recorder.Create({71, 0, 78, 4}, WS_BORDER);
  const HWND outer = RunModal(Asking(4));
  RunModal(Asking(10));
  DestroyWindow(outer);
  DestroyWindow(owner);
  screen.Type({kKeyEnter});
  // The inner dialog answers first, with IDOK; the outer one, whose window is gone, then answers
  // 0. The bystander must be enabled again even though the owner no longer exists.
  EXPECT_EQ(results, (Results{IDOK, 0}));
  EXPECT_FALSE(WindowRef(bystander)->IsDisabled());

  const std::string left = screen.Picture();
  RedrawScreen();
  EXPECT_EQ(left, screen.Picture());
}

TEST_F(ModalLoop, MemoryMayRunOutAtAnyAllocation) {
  recorder.handler = [](const Message& got) {
    return got.message == WM_COMPACTING ? std::optional<LRESULT>(1) : std::nullopt;
  };
  // Opened once before allocations fail, so that the refusals fall on running the dialog and not
  // on preparing its file.
  const HINSTANCE file = FileWith(Asking(4));
  const auto run = [&] {
    screen.Start([&] { DialogBox(file, kSampleName, owner, Procedure); });
    // Refusals stop once the dialog has opened or given up, so that Esc is handled with memory at
    // hand.
    pc::StopFailingAllocations();
    screen.Type({kKeyEscape});
  };
  // A first run without refusals, so that what is set up once and kept counts as held beforehand.
  run();
  const std::string before = State();
  const Holdings held = Holdings::Now();

  int nth = 0;
  // Refuses every allocation from the nth on, with n growing by one. The loop ends with the first
  // run that needs fewer than n allocations, as nothing was refused in it.
  do {
    pc::FailAllocationsFrom(++nth);
    run();
    ASSERT_EQ(screen.ExitCode(), std::nullopt) << nth;
    ASSERT_EQ(State(), before) << nth;
    ASSERT_EQ(Holdings::Now(), held) << nth;
  } while (pc::RefusedAllocations() > 0);
  // Reaching 6 means that at least five runs met a refusal, so the test cannot pass without having
  // tried any.
  EXPECT_GT(nth, 5);
}

}  // namespace
}  // namespace orvex::test
