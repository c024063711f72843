/*
 * Checks how typed keys become commands, through accelerator tables and through Alt keys on a menu
 * bar. The Accelerators fixture hands each message to TranslateAccelerator first, and what it
 * doesn't take goes on to the focused child as WM_CHAR. The recorder keeps the messages of both
 * windows, so one Take shows which way a key went. AltKeys tests use the menu scene without a
 * table.
 */
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include <orvex/accelerators.h>

#include "tests/winsys/dialogs/menu_scene.h"
#include "winsys/dialogs/accelerator_table.h"

namespace orvex::test {
namespace {

class Accelerators : public MenuTest {
 protected:
  Accelerators() {
    // AddAccelerator takes no table, so it works on the one set here. The member initialiser has
    // already created it.
    SetAccelTable(table);
    screen.SetFilter([this](MSG& msg) { return TranslateAccelerator(owner, table, &msg); });
  }

  Messages Type(WORD key) {
    screen.Type({key});
    return recorder.Take({WM_COMMAND, WM_CHAR});
  }

  [[nodiscard]] Messages Accelerated(WORD id) const {
    // The high word 1 marks a command that came from an accelerator.
    return {{owner, WM_COMMAND, id, MAKELONG(owner, 1)}};
  }

  HACCEL table = CreateAccelTable();
};

TEST_F(Accelerators, SendTheirCommandUnlessItIsGrayedOrAMenuIsOpen) {
  AddAccelerator(kNew, kKeyF9);
  // The same key again replaces the command, so F9 sends kUndo.
  AddAccelerator(kUndo, kKeyF9);
  AddAccelerator(kPrint, kKeyDown);
  EXPECT_EQ(Type(kKeyF9), Accelerated(kUndo));
  EXPECT_EQ(Type(kKeyDown), Messages{});
  EXPECT_EQ(Type('a'), (Messages{{child, WM_CHAR, 'a', 0}}));

  screen.TypeAlt('f');
  screen.Type({kKeyF9, kKeyDown, kKeyEnter});
  EXPECT_EQ(TakeCommands(), Chosen(kOpen));
}

TEST_F(Accelerators, AZeroKeyEndsATableEvenAfterItGrows) {
  ASSERT_TRUE(FillAccelTable(table, std::to_array<ACCEL>({{'a', 10}, {0, 11}, {'c', 12}})));
  // AddAccelerator takes the command before the key, the reverse of ACCEL. The new entry must be
  // found ahead of the end mark, and 'c' must stay behind it.
  AddAccelerator(13, 'b');
  EXPECT_EQ(Type('a'), Accelerated(10));
  EXPECT_EQ(Type('b'), Accelerated(13));
  EXPECT_EQ(Type('c').at(0).message, WM_CHAR);
}

TEST_F(Accelerators, LimitsAreKept) {
  // Keys start at 1 because a zero key would end the table.
  for (WORD key = 1; key <= kMostAccelerators; ++key) ASSERT_TRUE(AddAccelerator(1, key));
  EXPECT_FALSE(AddAccelerator(1, kKeyF9));
  // A full table still accepts a key that it holds, since this changes an entry and adds none.
  EXPECT_TRUE(AddAccelerator(2, 'a'));
  EXPECT_FALSE(FillAccelTable(table, std::vector<ACCEL>(kMostAccelerators + 1)));
  EXPECT_EQ(Type('a'), Accelerated(2));

  // The fixture's own table is the first of the 64.
  for (HACCEL next = 2; next <= 64; ++next) ASSERT_EQ(CreateAccelTable(), next);
  EXPECT_EQ(CreateAccelTable(), 0);
  EXPECT_FALSE(SetAccelTable(65));
  EXPECT_FALSE(DestroyAccelTable(0));

  EXPECT_TRUE(DestroyAccelTable(table));
  EXPECT_FALSE(AddAccelerator(1, 'a'));
  EXPECT_EQ(Type('a').at(0).message, WM_CHAR);
  EXPECT_EQ(CreateAccelTable(), table);
}

using AltKeys = MenuTest;

TEST_F(AltKeys, AgreeWithTheKeyboard) {
  for (const char ch : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890-+")) {
    WORD key = 0;
    // The filter keeps the key code and swallows the message, so no menu acts on it.
    screen.SetFilter([&key](const MSG& msg) { return (key = msg.wParam) != 0; });
    // Plus shares its key with the equals sign, which is typed without Shift.
    screen.TypeAlt(ch == '+' ? '=' : ch);
    EXPECT_EQ(AltKeyToChar(key), ch);
    EXPECT_EQ(CharToAltKey(ch), key) << ch;
  }
  // The filter refers to a variable of the loop body, so it must not outlive the loop.
  screen.SetFilter({});
  EXPECT_EQ(CharToAltKey('a'), 0);
  EXPECT_EQ(AltKeyToChar(kKeyAltDown), 0);
}

TEST_F(AltKeys, ChooseACommandOfTheBarOrBeepAndGoOn) {
  AppendMenu(bar, 0, 1, "qui~z");
  screen.TypeAlt('z');
  EXPECT_EQ(TakeCommands(), Chosen(1));
  EXPECT_EQ(screen.TakeBeeps(), 0);

  screen.TypeAlt('t');
  EXPECT_EQ(recorder.Take({WM_MENUCHAR, WM_CHAR, WM_COMMAND}),
            (Messages{{owner, WM_MENUCHAR, 'T', MAKELONG(MF_POPUP, bar)},
                      {child, WM_CHAR, CharToAltKey('T'), kAltHeld}}));
  EXPECT_EQ(screen.TakeBeeps(), 1);
}

TEST_F(AltKeys, TheOwnerMayNameTheItemForAnUnknownOne) {
  const auto typeWithReply = [&](int position, WORD action) {
    recorder.handler = [=](const Message& m) -> std::optional<LRESULT> {
      // The low word of the reply is an item's position on the bar, the high word what to do with
      // it.
      if (m.message == WM_MENUCHAR) return MAKELONG(position, action);
      return std::nullopt;
    };
    screen.TypeAlt('q');
    return screen.TakeBeeps();
  };
  EXPECT_EQ(typeWithReply(2, kMenuCharClose), 0);
  EXPECT_EQ(typeWithReply(3, kMenuCharChoose), 1);
  EXPECT_EQ(typeWithReply(99, kMenuCharChoose), 1);
  EXPECT_EQ(typeWithReply(2, kMenuCharChoose), 0);
  EXPECT_EQ(TakeCommands(), Chosen(kRun));

  // Position 1 opens a popup, so a second key is needed to reach a command.
  typeWithReply(1, kMenuCharChoose);
  screen.Type("u");
  EXPECT_EQ(TakeCommands(), Chosen(kUndo));
  ExpectClosed();
}

}  // namespace
}  // namespace orvex::test
