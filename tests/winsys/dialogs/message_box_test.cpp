/*
 * Opens message boxes on a test screen and checks their layout, their answers and what closing
 * them restores. A Box starts MessageBox through the screen, and its constructor goes on while the
 * message box still waits. The test then sends keys, a click or a quit message, and the answer
 * arrives in that same Box object, which therefore has to stay alive and in place until MessageBox
 * has returned. Several tests also compare the screen with a picture taken earlier.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include <orvex.h>

#include "tests/support/fresh_process.h"
#include "tests/support/screen.h"

namespace orvex::test {
namespace {

// A message box that is waiting for its answer.
class Box {
 public:
  // The lambda copies the text but just the pointer to the caption, so the caption's characters
  // must outlive the call.
  Box(Screen& screen, const std::string& text, const char* caption, WORD type) {
    screen.Start([=, this] { answer = MessageBox(0, text.c_str(), caption, type); });
    // The focus is on one of the box's buttons, so the parent of the focused window is the box.
    hwnd = GetParent(GetFocus());
    GetWindowRect(hwnd, &rect);
  }

  HWND hwnd = 0;
  RECT rect;
  // Stays empty until MessageBox returns, which tells an open box from an answered one.
  std::optional<int> answer;
};

TEST(MessageBox, LaysItselfOutAroundItsTextAndIcon) {
  Screen screen;
  const Box empty(screen, "", nullptr, MB_OK);
  // The edges are inclusive, so this is a box of 12 columns by 6 rows.
  EXPECT_EQ(empty.rect, (RECT{34, 9, 45, 14}));
  screen.Type({kKeyEnter});

  // The \r\n makes one line break, not two. The shorter line is centred under the longer: "Sure"
  // starts (25 - 4) / 2 = 10 columns to the right of "Save".
  const Box box(screen, "Save the changes to this?\r\nSure", "Note", MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(screen.Picture(box.hwnd),
            "╔═══════════════Note════════════════╗\n"
            "║   ▄▄▄▄   Save the changes to this?║\n"
            "║  ▀▀ ▄█▀                           ║\n"
            "║    ▀▀              Sure           ║\n"
            "║    ▀▀       ┌──────╖ ┌──────╖     ║\n"
            "║             │  YES ║ │  NO  ║     ║\n"
            "║             ╘══════╝ ╘══════╝     ║\n"
            "╚═══════════════════════════════════╝\n");
}

// The top left corners of the buttons, where the default one shows its other frame: for every
// button set, with each default button and without, and with an icon, which has none by itself.
TEST(MessageBox, OnlyTheDefaultButtonAppearsAsIt) {
  Screen screen;
  // Indexed by the button set; at() throws if the loop below outgrows the table.
  constexpr std::array kCounts{1, 2, 2, 3, 2};
  constexpr std::array kDefaults{WORD{0}, MB_DEFBUTTON1, MB_DEFBUTTON2, MB_DEFBUTTON3};
  for (WORD set = MB_OK; set <= MB_RETRYCANCEL; ++set) {
    for (const WORD icon : {WORD{0}, MB_ICONQUESTION}) {
      for (const WORD defaultButton : kDefaults) {
        // The number of the default button starts at bit 8, so MB_DEFBUTTON2 gives index 1. With
        // -1, or with an index past the last button, as for MB_OK with MB_DEFBUTTON3, no corner is
        // expected to differ.
        const int chosen = defaultButton != 0 ? (defaultButton >> 8) - 1 : icon != 0 ? -1 : 0;
        std::string corners;
        for (int i = 0; i < kCounts.at(set); ++i) corners += i == chosen ? "╔" : "┌";

        const WORD type = set | icon | defaultButton;
        const Box box(screen, "Well?", nullptr, type);
        std::string shown;
        // Relies on the buttons coming first among the children: the walk ends at the first window
        // whose id is above IDRETRY.
        for (HWND button = WinFirstChild(box.hwnd); GetWindowWord(button, GWW_ID) <= IDRETRY;
             button = WinNextChild(button, GW_HWNDNEXT)) {
          RECT rect;
          GetWindowRect(button, &rect);
          shown += screen.Picture({rect.left, rect.top, rect.left, rect.top});
          // Picture ends the row with a newline, which must go before the corners are joined.
          shown.pop_back();
        }
        EXPECT_EQ(shown, corners) << "type " << std::hex << type;
        screen.Type({kKeyEscape});
      }
    }
  }
}

TEST(MessageBox, BreaksLongLinesAtBlanks) {
  // The text gets 33 columns here. The a's and b's would need 30 + 1 + 6 = 37, so the line breaks
  // at the blank, which is dropped; the 36 c's have no blank and are cut into 33 and 3. After four
  // rows of text "lost" is left out.
  Screen screen({.size = pc::ScreenSize{40, 10}});
  const Box box(screen, std::string(30, 'a') + " bbbbbb " + std::string(36, 'c') + "\nlost", "",
                MB_OK);
  EXPECT_EQ(screen.Picture(box.hwnd),
            "╔══════════════════════════════════╗\n"
            "║  aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa  ║\n"
            "║              bbbbbb              ║\n"
            "║ ccccccccccccccccccccccccccccccccc║\n"
            "║               ccc                ║\n"
            "║            ╔══════╕              ║\n"
            "║            ║  OK  │              ║\n"
            "║            ╙──────┘              ║\n"
            "╚══════════════════════════════════╝\n");
}

TEST(MessageBox, AnswersByKey) {
  Screen screen;
  // Letters that belong to no button, such as c and o for MB_YESNO, must leave the box open, or
  // the answer would differ. Right on the last button wraps round to the first, and a default
  // button that the set does not have still lets Enter answer IDOK.
  const struct {
    WORD type;
    std::vector<WORD> keys;
    int answer;
  } cases[] = {
      {MB_OK, {kKeyEscape}, IDCANCEL},
      {MB_OKCANCEL, {kKeyTab, kKeyEnter}, IDCANCEL},
      {MB_RETRYCANCEL, {'R'}, IDRETRY},
      {MB_YESNO | MB_ICONQUESTION, {kKeyEnter}, IDYES},
      {MB_YESNO, {'c', 'o', 'n'}, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON2, {kKeyEnter}, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, {kKeyRight, kKeySpace}, IDYES},
      {MB_OK | MB_DEFBUTTON3, {kKeyEnter}, IDOK},
      {0x00FF, {'y', 'c', kKeyEnter}, IDOK},
  };
  const std::string before = screen.Picture();
  for (const auto& [type, keys, answer] : cases) {
    const Box box(screen, "Well?", nullptr, type);
    for (const WORD key : keys) screen.Type({key});
    // Stops at the first failure, since a box left open would cover the screen for the cases after
    // it.
    ASSERT_EQ(box.answer, answer) << "type " << type;
    EXPECT_EQ(screen.Picture(), before);
  }
}

TEST(MessageBox, AnswersAClickAndCancelsOnQuit) {
  Screen screen;
  const Box clicked(screen, "Well?", nullptr, MB_YESNO);
  screen.Click(screen.Locate("NO"));
  EXPECT_EQ(clicked.answer, IDNO);

  const Box quit(screen, "Well?", nullptr, MB_YESNO);
  PostQuitMessage(0);
  screen.Settle();
  EXPECT_EQ(quit.answer, IDCANCEL);
}

TEST(MessageBox, ShowsTheVersionOverItself) {
  Screen screen;
  const Box box(screen, "Well?", nullptr, MB_YESNO);
  const std::string before = screen.Picture() + screen.Colors(ScreenRect());
  screen.Type({kKeyAltEquals});
  EXPECT_TRUE(screen.Shows(VersionBanner));
  screen.Type({kKeyEnter});
  EXPECT_EQ(screen.Picture() + screen.Colors(ScreenRect()), before);
  screen.Type("y");
  EXPECT_EQ(box.answer, IDYES);
}

TEST(MessageBox, TakesTheSameKeysInEveryKeyForm) {
  for (const WORD forms :
       {kCompatKeyDown, kCompatKeyLParam, WORD{kCompatKeyDown | kCompatKeyLParam}}) {
    InFreshProcess([forms] {
      Screen screen;
      // The flags are global and are not put back, which is why every form runs in a process of
      // its own.
      CompatFlags = forms;
      const Box box(screen, "Well?", nullptr, MB_YESNO);
      screen.Type({kKeyAltEquals});
      EXPECT_TRUE(screen.Shows(VersionBanner));
      screen.Type({kKeyEnter, 'n'});
      EXPECT_EQ(box.answer, IDNO);
      return std::string();
    });
  }
}

TEST(MessageBox, StaysOnAnyScreenWithAnyTextAndCaption) {
  for (const pc::ScreenSize size : {pc::kSmallestScreen, pc::kLargestScreen}) {
    InFreshProcess([size] {
      Screen screen({.size = size});
      const std::string caption(1000, 'c');
      const std::string before = screen.Picture();
      // 70000 characters exceed what 16 bits can count. The fillers give a text without a blank,
      // one of nothing but blanks, one of empty lines and one of the marks that precede a key
      // letter in menus.
      for (const char filler : {'x', ' ', '\n', '~'}) {
        const Box box(screen, std::string(70000, filler), caption.c_str(),
                      MB_YESNOCANCEL | MB_ICONHAND);
        // The intersection equals the box just when no part of it lies off the screen.
        EXPECT_EQ(Intersection(box.rect, ScreenRect()), box.rect);
        EXPECT_TRUE(screen.Shows("CANCEL"));
        screen.Type("n");
        EXPECT_EQ(box.answer, IDNO);
        EXPECT_EQ(screen.Picture(), before);
      }
      return std::string();
    });
  }
}

}  // namespace
}  // namespace orvex::test
