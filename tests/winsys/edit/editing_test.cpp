/*
 * Drives the control with keys, pastes and messages and compares the text it delivers, the
 * notifications its parent gets and the caret. The first tests cover plain typing and the bounds
 * set by style, size and limit. Later ones let the parent interfere from inside a notification, or
 * make allocations fail through the far heap and demand that text and selection survive.
 */
#include <orvex/geometry.h>

#include "platform/pc/far_heap.h"
#include "tests/winsys/edit/edit_fixture.h"

namespace orvex::test {
namespace {

using Editing = EditTest;

// Delete takes the "a" and Insert turns overwriting on: W and X replace "bc", while Y and Z are
// added, since overwriting stops at a line break. The two Backspaces then remove the q and the
// break before it, and Delete the break after it.
TEST_F(Editing, InsertsOverwritesAndDeletes) {
  Create(20, 4, kScrolling, "abc\r\ndef");
  screen.Type("1\t");
  screen.Type({kKeyDelete, kKeyInsert});
  screen.Type("WXYZ\rq");
  EXPECT_EQ(Text(), "1\tWXYZ\r\nq\r\ndef");
  screen.Type({kKeyBackspace, kKeyBackspace, kKeyDelete});
  EXPECT_EQ(Text(), "1\tWXYZdef");
  EXPECT_EQ(Send(EM_GETLINECOUNT), 1);
  EXPECT_TRUE(Send(EM_GETMODIFY));
}

TEST_F(Editing, TypesInTheCaseOfItsStyle) {
  // With both styles set, lower case wins.
  for (const auto& [style, expected] :
       {std::pair<DWORD, const char*>{ES_UPPERCASE, "AB1"}, {ES_UPPERCASE | ES_LOWERCASE, "ab1"}}) {
    Create(10, 1, style);
    screen.Type("aB1");
    EXPECT_EQ(Text(), expected);
  }
}

TEST_F(Editing, TellsTheParent) {
  Create(2, 1, 0);
  // The keys build on each other. EN_UPDATE comes when the text changes; a key that finds nothing
  // to change, such as Backspace in the empty field or "c" in the full one, still brings
  // EN_CHANGE.
  for (const auto& [key, codes] : std::initializer_list<std::pair<WORD, Codes>>{
           {kKeyBackspace, {EN_CHANGE}},
           {'a', {EN_UPDATE, EN_CHANGE}},
           {'b', {EN_UPDATE, EN_CHANGE}},
           {'c', {EN_CHANGE}},
           {kKeyShiftLeft, {}},
           {kKeyShiftF9, {EN_CHANGE}},
           {kKeyDelete, {EN_UPDATE, EN_CHANGE}},
           {kKeyEnter, {EN_ENTER}},
           {kKeyEscape, {EN_ESCAPE}},
           {kKeyF1, {}},
       }) {
    screen.Type({key});
    EXPECT_EQ(TakeNotifications(), codes) << key;
  }
  SetFocus(parent);
  SetFocus(edit);
  EXPECT_EQ(TakeNotifications(), (Codes{EN_KILLFOCUS, EN_SETFOCUS}));
}

TEST_F(Editing, AControlThatCannotScrollFillsUpInOrder) {
  // The width rules, not the limit: with 80 allowed, five columns still take five characters, and
  // the cursor stays in the last column instead of leaving the control.
  for (const int limit : {5, 80}) {
    Create(5, 1, 0);
    Send(EM_LIMITTEXT, limit);
    screen.Type("abcdefg");
    EXPECT_EQ(Text(), "abcde");
    EXPECT_EQ(screen.Cursor(), POINT(4, 0));
  }
  Create(5, 2, 0);
  // Two rows leave no place for a third line, so the second Enter is ignored and the c lands
  // behind the b.
  screen.Type("a\rb\rc");
  EXPECT_EQ(Text(), "a\r\nbc");
}

// Whatever size it was made at, none at all included, and at whatever size it has come to.
TEST_F(Editing, AMultiLineControlBreaksLinesAtEverySize) {
  for (const int made : {0, 1, 3}) {
    for (const int now : {1, 2, 6}) {
      Create(20, made, kScrolling | WS_BORDER);
      screen.Type("one\rtwo");
      MoveWindow(edit, 0, 0, 20, now, TRUE);
      screen.Type("\rthree\r");
      EXPECT_EQ(Text(), "one\r\ntwo\r\nthree\r\n") << made << " rows made, " << now << " now";
    }
  }
  // A field of one row stays one line.
  Create(20, 1, ES_AUTOVSCROLL);
  screen.Type("one\rtwo");
  EXPECT_EQ(Text(), "onetwo");
}

TEST_F(Editing, TypingStopsAtTheLimitAndABlockDoesNot) {
  // Unless a limit is set, typing ends at 4095 characters: 4093 and "ab" fit, the c does not.
  const std::string start(4093, 'x');
  Create(20, 3, kScrolling, start);
  screen.Type({kKeyCtrlEnd, 'a', 'b', 'c'});
  EXPECT_EQ(Text(), start + "ab");

  Send(EM_LIMITTEXT, 4097);
  screen.Type({kKeyEnd, 'c', 'd', 'e'});
  EXPECT_EQ(Text(), start + "abcd");

  // The block goes in before the d although the text is at its limit. The caret stays at the start
  // of the block, so p and q overwrite "12"; that adds no length and is allowed past the limit.
  Paste("1234");
  screen.Type({kKeyInsert, 'p', 'q'});
  EXPECT_EQ(Text(), start + "abcpq34d");
}

TEST_F(Editing, EveryCharacterSurvivesLoadingTypingAndSaving) {
  std::string text;
  std::string typed;
  for (int byte = 1; byte <= 0xFF; ++byte) {
    if (byte != '\r' && byte != '\n') text += static_cast<char>(byte);
    // Each byte goes in at the front, so typed runs from 0xFF down to 0x80.
    if (byte >= 0x80) typed.insert(0, 1, static_cast<char>(byte));
  }
  for (const DWORD style : {kScrolling, kWrapping}) {
    Create(20, 3, style, "\r\n" + text);
    screen.Type({kKeyDown});
    screen.Type(typed);
    EXPECT_EQ(Text(), std::string("\r\n").append(typed).append(text));
  }
}

TEST_F(Editing, TheCarriageReturnsOfABlockSoftenNoLineBreak) {
  Create(20, 5, kScrolling, "a\r\nz");
  screen.Type({kKeyDown});
  // A CR right behind a stored "\n" would mark that break as soft, so the one that leads the block
  // is dropped. The CR inside "c\rd" stays, takes no column, and goes together with the c when
  // Delete removes it.
  Paste("\rb\r\n\r\nc\rd");
  EXPECT_EQ(Text(), "a\r\nb\r\n\r\nc\rdz");
  EXPECT_EQ(screen.Picture({0, 3, 3, 3}), "cdz \n");
  screen.Type({kKeyDown, kKeyDown, kKeyDelete});
  EXPECT_EQ(Text(), "a\r\nb\r\n\r\ndz");
}

TEST_F(Editing, WhatOneMessageCouldNotDeliverIsRefusedWhole) {
  // A line break is stored as one byte but delivered as two, so these 32000 count as 64000.
  const std::string lines(32000, '\n');
  Create(20, 3, kScrolling, lines);
  Select(1, 2);
  EXPECT_FALSE(Paste(std::string(1537, 'x')));
  EXPECT_EQ(SetWindowText(edit, (lines + std::string(768, '\n')).c_str()), 0);
  EXPECT_EQ(SetWindowText(edit, std::string(70000, 'x').c_str()), 0);
  EXPECT_EQ(Selection(), Pair(1, 2));
  EXPECT_EQ(Text().size(), 64000U);

  // The selected break gives back 2 bytes: 64000 - 2 + 1536 = 65534, which is kEditLongestText.
  // One x more was refused above, and now a single key is.
  EXPECT_TRUE(Paste(std::string(1536, 'x')));
  EXPECT_FALSE(Key('y'));
  EXPECT_EQ(Text().size(), kEditLongestText);
  EXPECT_EQ(SetWindowText(edit, std::string(kEditLongestText, 'x').c_str()), kEditLongestText);
  EXPECT_EQ(Text(), std::string(kEditLongestText, 'x'));
}

TEST_F(Editing, TheParentMayDestroyItOrSetItsTextInANotification) {
  for (const WORD code : {EN_UPDATE, EN_CHANGE, EN_KILLFOCUS, EN_SETFOCUS}) {
    for (const bool destroys : {true, false}) {
      Create(10, 5, kWrapping | WS_BORDER | WS_VSCROLL, "some longer text");
      recorder.handler = [&](const Message& message) -> std::optional<LRESULT> {
        if (message.message != WM_COMMAND || HIWORD(message.lParam) != code) return std::nullopt;
        return destroys ? DestroyWindow(edit) : SetWindowText(edit, "x");
      };
      // The key brings EN_UPDATE and EN_CHANGE, the two moves of the focus the other codes, so
      // each code in the list comes up.
      screen.Type({kKeyEnd, 'a'});
      SetFocus(parent);
      SetFocus(edit);
      // The handler refers to the loop's variables, and the next Create would already call it with
      // EN_SETFOCUS.
      recorder.handler = nullptr;
      EXPECT_EQ(IsWindow(edit), !destroys);
      EXPECT_EQ(Text(), destroys ? "" : "x");
    }
  }
}

class EditingInLowMemory : public EditTest {
 protected:
  void AnswerLowMemory(const std::function<void()>& whenAsked = [] {}) {
    // whenAsked is captured by value because the handler outlives this call, and with it a
    // temporary passed as the argument.
    recorder.handler = [whenAsked](const Message& message) -> std::optional<LRESULT> {
      if (message.message != WM_COMPACTING) return std::nullopt;
      whenAsked();
      return 1;
    };
  }
};

TEST_F(EditingInLowMemory, ACreationThatFailsLeavesNoWindow) {
  AnswerLowMemory();
  // Allocations fail from the first on, then from the second, and so on until creation succeeds,
  // so it is cut short at each allocation it makes. Every round first checks that the previous one
  // left no child behind.
  for (int allocation = 1; !edit; ++allocation) {
    EXPECT_EQ(GetWindow(parent, GW_CHILD), 0);
    pc::FailAllocationsFrom(allocation);
    edit = CreateWindow("edit", "", WS_CHILD, 0, 0, 9, 3, parent, kId, 0, nullptr);
    pc::StopFailingAllocations();
  }
  EXPECT_TRUE(Key('a'));
}

TEST_F(EditingInLowMemory, NothingIsLost) {
  const std::string text(3000, 'a');
  Create(20, 3, kScrolling, text);
  // Filled before allocations begin to fail, so that the block to paste is there.
  SetClipboardData(CF_TEXT, std::string(5000, 'b').c_str());
  AnswerLowMemory();
  pc::FailAllocationsFrom(1);
  Select(0, 2000);
  EXPECT_FALSE(Send(WM_PASTE));
  EXPECT_FALSE(Send(WM_CUT));
  EXPECT_EQ(SetWindowText(edit, GetClipboardData(CF_TEXT)), 0);
  EXPECT_EQ(Text(), text);
  EXPECT_EQ(Selection(), Pair(0, 2000));
}

TEST_F(EditingInLowMemory, AChangeMadeWhileMemoryIsFoundWins) {
  Create(20, 3, kScrolling, std::string(3000, 'a'));
  SetClipboardData(CF_TEXT, std::string(5000, 'b').c_str());
  AnswerLowMemory([this] { SetWindowText(edit, "short"); });
  // Just one allocation fails. The handler then puts "short" in place of the 3000 characters, so
  // the paste has to give up: the place it was meant for is gone.
  pc::FailAllocation(1);
  Select(2000, 2500);
  EXPECT_FALSE(Send(WM_PASTE));
  EXPECT_EQ(Text(), "short");
}

}  // namespace
}  // namespace orvex::test
