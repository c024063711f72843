#include <sstream>

#include "tests/programs/program.h"

namespace orvex::test {
namespace {

class Tintrol : public ProgramTest {
 protected:
  void SetUp() override {
    program.Run();
    valuesRow_ = program.Locate(" 0 ").y;
  }

  // The three numbers under the bars.
  [[nodiscard]] std::string Values() const {
    std::string row = program.Picture({0, valuesRow_, 79, valuesRow_});
    std::erase_if(row, [](char c) { return c != ' ' && (c < '0' || c > '9'); });
    std::string red, green, blue;
    std::istringstream(row) >> red >> green >> blue;
    return red + ' ' + green + ' ' + blue;
  }

  [[nodiscard]] Hue Tint() const { return program.BackgroundAt({75, 22}); }

 private:
  short valuesRow_ = 0;
};

TEST_F(Tintrol, KeysMoveTheFirstBarAtOnceAndStopAtItsEnds) {
  EXPECT_EQ(Values(), "0 0 0");
  const std::pair<WORD, const char*> steps[] = {
      {kKeyUp, "0 0 0"},     {kKeyDown, "1 0 0"},       {kKeyPageDown, "17 0 0"},
      {kKeyPageUp, "1 0 0"}, {kKeyPageUp, "0 0 0"},     {kKeyEnd, "255 0 0"},
      {kKeyUp, "254 0 0"},   {kKeyPageDown, "255 0 0"}, {kKeyHome, "0 0 0"},
  };
  for (const auto& [key, values] : steps) {
    program.Type({key});
    EXPECT_EQ(Values(), values);
  }
}

TEST_F(Tintrol, TheThreeBarsMixTheWindowsColour) {
  EXPECT_EQ(Tint(), kBlack);
  program.Type({kKeyTab, kKeyEnd});
  EXPECT_EQ(Tint(), kGreen);
  program.TypeAlt('b');
  program.Type({kKeyEnd});
  EXPECT_EQ(Tint(), kCyan);
  program.TypeAlt('g');
  program.Type({kKeyHome});
  program.TypeAlt('r');
  program.Type({kKeyEnd});
  EXPECT_EQ(Values(), "255 0 255");
  EXPECT_EQ(Tint(), kMagenta);
}

TEST_F(Tintrol, ClosingTheMainWindowEndsIt) {
  program.ClickOn("≡");
  program.ClickOn("Close");
  EXPECT_EQ(program.ExitCode(), 0);
}

}  // namespace
}  // namespace orvex::test
