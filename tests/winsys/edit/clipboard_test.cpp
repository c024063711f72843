/*
 * Checks the clipboard functions by themselves, and then the cut, copy and paste commands of an
 * edit control that go through them. The first tests pass plain numbers as window handles; the
 * later ones create a control and compare its text, caret and modified flag with what the
 * clipboard holds.
 */
#include "tests/winsys/edit/edit_fixture.h"

namespace orvex::test {
namespace {

using Clipboard = EditTest;

TEST_F(Clipboard, HoldsOneTextForOneWindowAtATime) {
  EXPECT_TRUE(OpenClipboard(5));
  EXPECT_FALSE(OpenClipboard(6));
  EXPECT_EQ(GetClipboardOwner(), 5);
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);

  const char* text = SetClipboardData(CF_TEXT, "one two");
  // Refused, and the text already held keeps its very pointer.
  EXPECT_EQ(SetClipboardData(2, "unregistered"), nullptr);
  EXPECT_EQ(GetClipboardData(CF_TEXT), text);
  // The new text lies inside the clipboard's own old one, so it has to be copied before that is
  // let go.
  EXPECT_STREQ(SetClipboardData(CF_TEXT, text + 4), "two");
  EmptyClipboard();
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);

  EXPECT_EQ(SetClipboardViewer(3), 0);
  EXPECT_EQ(SetClipboardViewer(4), 3);
  EXPECT_EQ(GetClipboardViewer(), 4);
}

TEST_F(Clipboard, RegistersUpToEightFormats) {
  EXPECT_EQ(EnumClipboardFormats(0), CF_TEXT);
  EXPECT_EQ(EnumClipboardFormats(CF_TEXT), 0);
  // CF_TEXT is format 1, so seven more fit. The same name again still gets a new number.
  for (WORD format = 2; format <= 8; ++format) {
    EXPECT_EQ(IsClipboardFormatAvailable(format), 0);
    EXPECT_EQ(RegisterClipboardFormat("Rich"), TRUE);
    EXPECT_EQ(EnumClipboardFormats(format - 1), format);
  }
  EXPECT_FALSE(RegisterClipboardFormat("Ninth"));

  char name[8];
  // A size of 4 leaves room for three characters and the terminating null.
  EXPECT_EQ(GetClipboardFormatName(CF_TEXT, name, 4), 3);
  EXPECT_STREQ(name, "CF_");
  EXPECT_EQ(GetClipboardFormatName(8, name, sizeof name), 4);
  EXPECT_EQ(GetClipboardFormatName(9, name, sizeof name), 0);
}

TEST_F(Clipboard, CarriesACutToAPaste) {
  Create(20, 1, ES_AUTOHSCROLL, "0123456789ab");
  // Both end cells count: offsets 3 to 9 go, seven characters.
  screen.Drag({9, 0}, {3, 0});
  Send(WM_CUT);
  EXPECT_EQ(Text(), "012ab");
  EXPECT_EQ(Caret(), 3);
  // Right moves the caret to 4, and it stays in front of the pasted text.
  screen.Type({kKeyRight, kKeyF9});
  EXPECT_EQ(Text(), "012a3456789b");
  EXPECT_EQ(Caret(), 4);
}

TEST_F(Clipboard, ASelectionOfNoCharacterTouchesNothing) {
  SetClipboardData(CF_TEXT, "kept");
  for (const std::string text : {"", "abc"}) {
    for (const WORD command : {WM_CUT, WM_COPY, WM_CLEAR}) {
      Create(20, 1, 0, text);
      // The press lies past the text and is still held when the command comes, so a selection is
      // under way that covers no character.
      screen.Press({10, 0});
      Send(command);
      screen.Release({10, 0});
      EXPECT_EQ(Text(), text);
      EXPECT_FALSE(Send(EM_GETMODIFY));
      EXPECT_STREQ(GetClipboardData(CF_TEXT), "kept");
    }
  }
}

TEST_F(Clipboard, WhileAnotherWindowHoldsItNothingIsCutOrPasted) {
  Create(20, 1, 0, "abc");
  SetClipboardData(CF_TEXT, "theirs");
  // The parent keeps the clipboard open, which is why the control can't get it for either command.
  OpenClipboard(parent);
  Select(0, 2);
  EXPECT_FALSE(Send(WM_CUT));
  EXPECT_FALSE(Send(WM_PASTE));
  EXPECT_EQ(Text(), "abc");
  EXPECT_STREQ(GetClipboardData(CF_TEXT), "theirs");
  EXPECT_FALSE(OpenClipboard(edit));
}

}  // namespace
}  // namespace orvex::test
