/*
 * Tests a hexadecimal calculator by keys, mouse clicks and commands sent straight to its window.
 * The fixture starts the program before each test, and results are read back from one row of the
 * screen. Within a test the calculator keeps its state, so the order of inputs matters.
 */
#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/windows.h>

#include "tests/programs/program.h"

namespace orvex::test {
namespace {

class Numbrix : public ProgramTest {
 protected:
  void SetUp() override { program.Run(); }

  [[nodiscard]] std::string Display() const {
    // Blanks and line ends go, so an expected value needs no padding.
    std::string text = program.Picture({27, 5, 46, 5});
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
  }
};

TEST_F(Numbrix, Calculates) {
  // Each row starts from what the row before it left: "*4=" multiplies the 3 to give C, and "+2="
  // wraps FFFFFFFF round to 1. A shift count works modulo 256: 104 shifts by 4, while 20 shifts
  // all the bits out. Escape clears the 9 but keeps "5+", so "2=" gives 7.
  const std::pair<const char*, const char*> sums[] = {
      {"1+2\r", "3"},
      {"*4=", "C"},
      {"5+*3=", "F"},
      {"1+2+3+", "6"},
      {"=aB-1=", "AA"},
      {"1-2=", "FFFFFFFF"},
      {"+2=", "1"},
      {"10001*10000=", "10000"},
      {"fffffffe/2=", "7FFFFFFF"},
      {"17%5=", "3"},
      {"8/0=", "FFFFFFFF"},
      {"8%0=", "FFFFFFFF"},
      {"c&a=", "8"},
      {"c|a=", "E"},
      {"c^a=", "6"},
      {"1<1f=", "80000000"},
      {">104=", "8000000"},
      {">20=", "0"},
      {"1<20=", "0"},
      {"123\b=", "12"},
      {"5+9\x1B", "0"},
      {"2=", "7"},
  };
  for (const auto& [keys, display] : sums) {
    program.Type(keys);
    EXPECT_EQ(Display(), display) << keys;
  }
  EXPECT_EQ(program.TakeBeeps(), 0);
}

TEST_F(Numbrix, BeepsAtANinthDigitAndAtKeysWithoutAButton) {
  // Eight digits fill the 32 bits, so a ninth is refused and the display stays as it was.
  program.Type("ffffffff");
  EXPECT_EQ(program.TakeBeeps(), 0);
  for (const WORD key : {WORD{'f'}, WORD{'g'}, WORD{' '}, kKeyLeft}) {
    program.Type({key});
    EXPECT_EQ(program.TakeBeeps(), 1) << key;
  }
  EXPECT_EQ(Display(), "FFFFFFFF");
}

TEST_F(Numbrix, ACommandBeyondTheCharactersIsNoDigit) {
  program.Type("7");
  const HWND calculator = GetFocus();
  // The low bytes are the characters '1', '1' and 'A'. Code that cut the command down to a byte
  // would enter them as digits.
  for (const WORD code : {0x0131, 0x4131, 0xFF41}) SendMessage(calculator, WM_COMMAND, code, 0);
  program.Settle();
  EXPECT_EQ(Display(), "7");
}

TEST_F(Numbrix, ClicksAndKeysMix) {
  // Back turns 7E into 7, and 7 times 3 is 21, which is 15 in hexadecimal.
  for (const char* button : {"7 >", "E >", "Back", "* >"}) program.ClickOn(button);
  program.Type("3");
  program.ClickOn("Equals");
  EXPECT_EQ(Display(), "15");
  // Here "15" is the display itself, and a click on it clears it.
  program.ClickOn("15");
  EXPECT_EQ(Display(), "0");
  program.ChooseFromSystemMenu('c');
  EXPECT_EQ(program.ExitCode(), 0);
}

TEST_F(Numbrix, KeepsTheKeysAfterAPressThatIsReleasedElsewhere) {
  const POINT seven = program.Locate("7 >");
  for (const POINT elsewhere : {POINT{24, 12}, POINT{2, 2}}) {
    program.Drag(seven, elsewhere);
    program.Type("1");
  }
  // The two typed digits alone: neither drag entered a 7, and both left the keyboard working.
  EXPECT_EQ(Display(), "11");
}

}  // namespace
}  // namespace orvex::test
