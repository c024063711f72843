/*
 * Checks sound, clock, far strings, rectangles and system output with direct calls and exact
 * results. The sound, clock and system tests work through a BareScreen, which hands back the tones
 * and the auxiliary output and moves time on when asked. The string and rectangle tests need no
 * set-up.
 */
#include <gtest/gtest.h>

#include <orvex/clock.h>
#include <orvex/far_strings.h>
#include <orvex/sound.h>
#include <orvex/system.h>

#include "tests/support/screen.h"

namespace orvex::test {
namespace {

TEST(Sound, PlaysOnlyWhatTheTimerCanMake) {
  BareScreen screen;
  MessageBeep(0);
  // At 18 Hz the timer's divisor would be 1193182 / 18, about 66288, too large for its 16 bits;
  // 2000000 Hz is above its input clock.
  for (const int hertz : {0, -5, 18, 2000000}) SpeakerTone(hertz, 10, 0);
  PlayNote(0, 0, 10);
  PlayNote(13, 0, 10);
  PlayNote(10, 0, 10);
  std::vector<int> heard;
  for (const Tone& tone : screen.TakeTones()) heard.push_back(tone.hertz);
  EXPECT_EQ(heard, (std::vector{900, 451}));
}

TEST(Clock, StartsAgainAtMidnight) {
  BareScreen screen;
  screen.SkipTime(std::chrono::hours{24} + std::chrono::seconds{10});
  EXPECT_EQ(GetBiosTicks(), 182U);
  EXPECT_EQ(GetCurrentTime(), 10000U);
  EXPECT_EQ(TicksFromNow(1), 200U);
  // The start lies one tick before midnight, so 1 + 182 ticks have passed even though the count
  // itself went back.
  EXPECT_EQ(TicksSince(kTicksPerDay - 1), 183U);
}

TEST(FarStrings, StayWithinTheirText) {
  char text[8] = "";
  EXPECT_STREQ(lstrcpyn(text, "abcdef", 4), "abc");
  StrDelete(text, 9, 1);
  EXPECT_STREQ(text, "a");
  EXPECT_STREQ(StrTrimRight(lstrcpy(text, "   ")), " ");
  EXPECT_STREQ(StrCopyUntil(text, "ab;c", ';'), ";c");
  EXPECT_EQ(lstrcmpi("abc", "ABE"), -2);
  // 0xE9 has to compare as 233; as a signed char it would be negative and sort before 'A'.
  EXPECT_EQ(lstrcmp("\xE9", "A"), 1);
  int value = 0;
  EXPECT_STREQ(StrNextTokenInt("a\t-12 b", &value), "-12 b");
  EXPECT_EQ(value, -12);
  EXPECT_EQ(StrNextWord("one  "), nullptr);
}

TEST(Rect, EdgesAreInclusiveAndEmptyOnesCountForNothing) {
  EXPECT_EQ(Intersection({0, 0, 9, 9}, {10, 0, 19, 9}), EmptyRect);
  EXPECT_EQ(Intersection({0, 0, 9, 9}, {9, 9, 20, 20}), RECT(9, 9, 9, 9));
  EXPECT_EQ(Union(EmptyRect, {2, 3, 4, 5}), RECT(2, 3, 4, 5));
  // Left, top, the hole itself, bottom, right: the side pieces take the full height.
  const std::array<RECT, 5> pieces{
      {{0, 0, 2, 9}, {3, 0, 5, 2}, {3, 3, 5, 5}, {3, 6, 5, 9}, {6, 0, 9, 9}}};
  EXPECT_EQ(SplitRectAroundHole({0, 0, 9, 9}, {3, 3, 5, 5}), pieces);
}

TEST(System, FormatsAndWritesToTheAuxiliaryDevice) {
  BareScreen screen({.heapBytes = 1000});
  char line[16];
  EXPECT_EQ(wsprintf(line, "%s %lu", "free", static_cast<unsigned long>(GlobalCompact(0))), 8);
  OutputDebugString(line);
  EXPECT_EQ(screen.Auxiliary(), "free 992\n");
}

}  // namespace
}  // namespace orvex::test
