/*
 * Sends the control its messages directly and checks replies, stored bytes and delivered text.
 * Most of it turns on the two forms of a line break, short in the buffer and long in what a
 * program reads. The rest covers how selections and limits are applied, buffers shared between
 * program and control, and what the focus does to a selection.
 */
#include <orvex/memory.h>
#include <orvex/menus.h>

#include "tests/winsys/edit/edit_fixture.h"

namespace orvex::test {
namespace {

using EditMessages = EditTest;

TEST_F(EditMessages, LineBreaksAreStoredShortAndDeliveredLong) {
  Create(20, 3, kScrolling);
  EXPECT_EQ(SetWindowText(edit, "a\r\nb\r\r\nc\rd\ne"), 12);
  // "\r\n" becomes "\n", "\r\r\n" becomes the soft break "\n\r", and the CR between c and d is
  // dropped. Delivered, the soft break is a blank again.
  EXPECT_STREQ(Stored(), "a\nb\n\rcd\ne");
  EXPECT_EQ(Text(), "a\r\nb cd\r\ne");
  // The answer may exceed what WM_GETTEXT delivers: 11 here for 10 bytes, and 14 below for 12.
  EXPECT_EQ(Send(WM_GETTEXTLENGTH), 11);

  // The reply tells whether the setting changed, so repeating it answers 0.
  EXPECT_EQ(Send(EM_FMTLINES, TRUE), 1);
  EXPECT_EQ(Send(EM_FMTLINES, TRUE), 0);
  EXPECT_EQ(Text(), "a\r\nb\r\r\ncd\r\ne");
  EXPECT_EQ(Send(WM_GETTEXTLENGTH), 14);

  char buffer[] = "?????";
  EXPECT_EQ(GetWindowText(edit, buffer, 0), 0);
  // The size includes the terminating zero: 4 gives three characters, and the fifth byte keeps its
  // question mark.
  EXPECT_EQ(GetWindowText(edit, buffer, 4), 3);
  EXPECT_EQ(std::string(buffer, 5), std::string("a\r\n\0?", 5));
}

TEST_F(EditMessages, ANewTextStartsAfreshAndKeepsToASetLimit) {
  Create(20, 3, kScrolling, "old");
  screen.Type({'x', kKeyShiftRight});
  Send(EM_LIMITTEXT, 3);
  // Unlike a paste, a new text is cut to a limit that was set.
  SetWindowText(edit, "abcdef");
  EXPECT_EQ(Text(), "abc");
  EXPECT_EQ(Selection(), Pair(0, 0));
  EXPECT_FALSE(Send(EM_GETMODIFY));
  SetWindowText(edit, nullptr);
  EXPECT_EQ(Text(), "");
}

TEST_F(EditMessages, AnswerQuestionsAboutLines) {
  Create(20, 3, kScrolling, "one\r\nthree\r\r\nab\r\n");
  struct Case {
    WORD message;
    WPARAM wParam;
    LRESULT reply;
  };
  for (const Case& c : std::initializer_list<Case>{
           {EM_GETLINECOUNT, 0, 4},
           {EM_LINEINDEX, 0, 0},
           {EM_LINEINDEX, 2, 11},
           {EM_LINEINDEX, 4, 1},
           {EM_LINEINDEX, 0xFFFF, 0},
           {EM_LINEFROMCHAR, 10, 1},
           {EM_LINEFROMCHAR, 11, 2},
           {EM_LINEFROMCHAR, 999, 3},
           {EM_LINEFROMCHAR, 0xFFFF, -1},
           {EM_LINELENGTH, 6, 5},
           {EM_LINELENGTH, 0xFFFF, 3},
           {EM_CANUNDO, 0, 0},
           {WM_GETDLGCODE, 0, DLGC_WANTARROWS},
       }) {
    EXPECT_EQ(Send(c.message, c.wParam), c.reply) << c.message << ", " << c.wParam;
  }
  Select(5, 13);
  EXPECT_EQ(Send(EM_LINEFROMCHAR, 0xFFFF), 1);
  char line[6];
  EXPECT_EQ(Send(EM_GETLINE, 1, ToLParam(line)), 5);
  EXPECT_STREQ(line, "three");
  EXPECT_EQ(Send(EM_GETLINE, 4, ToLParam(line)), 0);
}

TEST_F(EditMessages, TheSelectionStaysWithinTheText) {
  struct Case {
    const char* text;
    Pair asked;
    Pair selected;
  };
  // 0xFFFF twice selects everything. Ends beyond the text are pulled in, 50 and 60 to 5 and 6, and
  // a start behind its end selects nothing.
  for (const Case& c : std::initializer_list<Case>{
           {"abcdef", {1, 3}, {1, 3}},
           {"abcdef", {3, 1}, {0, 0}},
           {"abcdef", {0xFFFF, 0xFFFF}, {0, 6}},
           {"abcdef", {50, 60}, {5, 6}},
           {"abcdef", {6, 6}, {0, 0}},
           {"", {0xFFFF, 0xFFFF}, {0, 0}},
           {"", {4, 0x7FFF}, {0, 0}},
       }) {
    Create(20, 1, 0, c.text);
    Select(c.asked.first, c.asked.second);
    EXPECT_EQ(Selection(), c.selected) << c.text << " from " << c.asked.first;
  }
}

TEST_F(EditMessages, TakeTextFromTheControlsOwnBuffer) {
  const std::string text = std::string(200, 'a') + "b";
  Create(20, 1, ES_AUTOHSCROLL, text);
  EXPECT_FALSE(Send(EM_REPLACESEL, 0, ToLParam("unselected")));
  Select(0, 1);
  // The source lies in the buffer being changed. The whole text has to replace the first "a" as it
  // read before the call.
  EXPECT_TRUE(Send(EM_REPLACESEL, 0, ToLParam(Stored())));
  EXPECT_EQ(Text(), text + text.substr(1));

  Create(10, 3, kWrapping, "abcde fghij");
  // The source holds the blank as a soft break, and it must come back as a blank.
  SetWindowText(edit, Stored() + 1);
  EXPECT_EQ(Text(), "bcde fghij");
}

TEST_F(EditMessages, AProgramMayHandOverABuffer) {
  Create(20, 3, kScrolling, "old");
  EXPECT_FALSE(Send(EM_SETHANDLE, 10, 0));
  char* block = EStrDup("a\r\nb");
  EXPECT_TRUE(Send(EM_SETHANDLE, 5, ToLParam(block)));
  // Handing over the block already in use must leave it intact.
  EXPECT_TRUE(Send(EM_SETHANDLE, 5, ToLParam(block)));
  screen.Type("xyz");
  // The block has 5 bytes. Shortening "\r\n" in place frees one, the x takes it, and y and z find
  // no room.
  EXPECT_STREQ(block, "xa\nb");
  WORD size = 0;
  EXPECT_EQ(Send(EM_GETHANDLE, 0, ToLParam(&size)), ToLParam(block));
  EXPECT_EQ(size, 5);
}

TEST_F(EditMessages, TheSelectionOutlastsAMenuButNotAnotherWindow) {
  Create(20, 1, 0, "abc");
  Select(0, 2);
  // wParam names who gets the focus: a menu lets the selection stand, another window ends it.
  Send(WM_KILLFOCUS, CreateMenu());
  EXPECT_EQ(Selection(), Pair(0, 2));
  SetFocus(parent);
  EXPECT_EQ(Selection(), Pair(1, 1));
}

TEST_F(EditMessages, AFieldOfADialogIsSelectedWhenItGetsTheFocus) {
  for (const auto& [style, selection] : {std::pair<DWORD, Pair>{0, {0, 3}}, {kWrapping, {0, 0}}}) {
    Create(20, 1, style, "abc");
    SetFocus(0);
    const DWORD flags = GetWindowFlags(parent);
    SetWindowFlags(parent, flags | WF_DIALOG);
    Send(WM_SETFOCUS);
    SetWindowFlags(parent, flags);
    EXPECT_EQ(Selection(), selection);
  }
}

}  // namespace
}  // namespace orvex::test
