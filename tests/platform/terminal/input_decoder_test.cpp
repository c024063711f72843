/*
 * Feeds scripts of terminal input to a decoder byte by byte and compares the keys and mouse
 * reports that come out. A pause in a script stands for silence on the line: the decoder tells how
 * long a silence it awaits, and LetPass reports each one that fits into the pause, which settles
 * input that was held back as ambiguous. Each script has a decoder of its own, so nothing carries
 * over between cases, and input still held at the end of a script is missing from its events.
 */
#include "platform/terminal/input_decoder.h"

#include <gtest/gtest.h>

#include "tests/support/input_events.h"

namespace orvex::test {
namespace {

using pc::FunctionKey;
using pc::kAlt;
using pc::kCtrl;
using pc::kShift;
using pc::MouseReport;
using std::chrono::milliseconds;

const pc::InputEvent kEsc = Stroke(pc::kEscapeKey);
const pc::InputEvent kEnter = Stroke(pc::kEnterKey);
const pc::InputEvent kAltTap = Stroke(pc::kAltKey);
const pc::InputEvent kBreak = Stroke(pc::kBreakKey, kCtrl);

// Asks again after each silence, since reporting one may leave the decoder awaiting another, and
// takes its length off the time left. A silence that just fills the time counts as elapsed.
void LetPass(pc::Duration time, platform::InputDecoder& decoder, pc::InputStream& events) {
  for (auto wait = decoder.AwaitedSilence(); wait && *wait <= time;
       wait = decoder.AwaitedSilence()) {
    time -= *wait;
    decoder.OnSilence(events);
  }
}

// In a script '^' is ESC, '|' a pause of 50 ms and '#' one of a minute.
pc::InputStream Decode(std::string_view script, std::string_view codeset = "UTF-8") {
  platform::InputDecoder decoder(platform::TypedText::ForCodeset(codeset));
  pc::InputStream events;
  for (const char step : script) {
    if (step == '|' || step == '#') {
      LetPass(milliseconds(step == '|' ? 50 : 60000), decoder, events);
    } else {
      decoder.Feed(step == '^' ? "\x1b" : std::string(1, step), events);
    }
  }
  return events;
}

struct Case {
  std::string script;
  pc::InputStream events;
};

void ExpectAll(std::initializer_list<Case> cases) {
  for (const auto& [script, events] : cases) {
    EXPECT_EQ(Decode(script), events) << testing::PrintToString(script);
  }
}

TEST(InputDecoder, TextAndControlCodes) {
  ExpectAll({
      {"Hi, [O]!", Strokes("Hi, [O]!")},
      {"\x7f\b", {Stroke(pc::kBackspaceKey), Stroke(pc::kBackspaceKey)}},
      {"\t\x01\x1a", {Stroke(pc::kTabKey), Stroke('a', kCtrl), Stroke('z', kCtrl)}},
      {std::string(1, '\0'), {Stroke(' ', kCtrl)}},
      {"\x03", {kBreak}},
      {"a\nb\r\nc\r\r\n\n",
       {Stroke('a'), kEnter, Stroke('b'), kEnter, Stroke('c'), kEnter, kEnter, kEnter}},
  });
}

TEST(InputDecoder, Utf8BecomesPcCharactersOrNothing) {
  ExpectAll({
      {"é╬", Strokes("\x82\xCE")},
      {"\xC3#\xA9", Strokes("\x82")},
      {"a€😀☺\u0085b", Strokes("ab")},
      {"\xC3x\xA9\xFF\xE2\x95y", Strokes("xy")},
      {"\xC1\xA1\xE0\x80\x9B\xC0\x8D", {}},  // overlong forms of a, ESC and CR
  });
}

// As under UTF-8, a character becomes the PC's where the PC has it, and else nothing at all.
TEST(InputDecoder, TextInOtherCodesetsBecomesPcCharactersOrNothing) {
  struct CodesetCase {
    const char* codeset;
    std::string script;
    pc::InputStream events;
  };
  const CodesetCase cases[] = {
      {"ISO-8859-1", "caf\xE9 \xDF\xFF", Strokes("caf\x82 \xE1\x98")},
      {"ISO-8859-1", "\xC4\xA3", Strokes("\x8E\x9C")},  // Ä£, never the one letter of UTF-8
      {"ISO-8859-1", "x\xC3\xA9\xD7\x85\x9By", Strokes("xy")},
      {"ISO-8859-1", "^\xE9^x", {Stroke('x', kAlt)}},
      {"ISO-8859-1", "\xE9^[A", {Stroke('\x82'), Stroke(pc::kUpKey)}},
      {"KOI8-R", "\x9C\x80\xA0\x90", Strokes("\xF8\xC4\xCD\xB0")},  // ° ─ ═ ░
      {"KOI8-R", "x\xC1\xE1\xA3y", Strokes("xy")},                  // а А ё
      {"ANSI_X3.4-1968", "x\xC3\xA9\xE9y", Strokes("xy")},
      {"GB18030", "\xA8\xA6\x81\x30\x89\x38", Strokes("\x82\xE1")},           // é ß
      {"BIG5", "\xA4\x40x\xA4\r\xA4!y", {Stroke('x'), kEnter, Stroke('y')}},  // 一, two cut short
      {"no such codeset", "x\xE9y", Strokes("xy")},
  };
  for (const auto& [codeset, script, events] : cases) {
    EXPECT_EQ(Decode(script, codeset), events) << codeset << ' ' << testing::PrintToString(script);
  }
}

// The modifier number is 1 plus Shift 1, Alt 2 and Ctrl 4, so 17;6 is F6 with Ctrl and Shift.
TEST(InputDecoder, KeysOfXtermTmuxAndTheLinuxConsole) {
  ExpectAll({
      {"^[A^OB", {Stroke(pc::kUpKey), Stroke(pc::kDownKey)}},
      {"^[1;2D^[1;5C^[1;3B",
       {Stroke(pc::kLeftKey, kShift), Stroke(pc::kRightKey, kCtrl), Stroke(pc::kDownKey, kAlt)}},
      {"^[H^[1~^[F^[4~",
       {Stroke(pc::kHomeKey), Stroke(pc::kHomeKey), Stroke(pc::kEndKey), Stroke(pc::kEndKey)}},
      {"^[2;2~^[2;5~^[3;2~",
       {Stroke(pc::kInsertKey, kShift), Stroke(pc::kInsertKey, kCtrl),
        Stroke(pc::kDeleteKey, kShift)}},
      {"^OP^[1;3S^[17;6~^[24~",
       {Stroke(FunctionKey(1)), Stroke(FunctionKey(4), kAlt),
        Stroke(FunctionKey(6), kCtrl | kShift), Stroke(FunctionKey(12))}},
      {"^[[A^[[E^[25~",
       {Stroke(FunctionKey(1)), Stroke(FunctionKey(5)), Stroke(FunctionKey(1), kShift)}},
      {"^[Z^\t", {Stroke(pc::kTabKey, kShift), Stroke(pc::kTabKey, kShift)}},
      {"^[27;5;9~^[9;5u", {Stroke(pc::kTabKey, kCtrl), Stroke(pc::kTabKey, kCtrl)}},
      {"^[27;3;102~^[27;3;32~^[27;5;99~", {Stroke('f', kAlt), Stroke(' ', kAlt), kBreak}},
      {"^[27;2;65~^[27;2;47~", Strokes("A/")},
  });
}

// A lone ESC is held until a silence, and 50 ms settle it as the Esc key. ESC before a mouse
// report is Esc too, for a report takes no Alt from it.
TEST(InputDecoder, EscapeBeforeAKeyIsAltAndAloneIsEsc) {
  ExpectAll({
      {"^f^ ^\x7f", {Stroke('f', kAlt), Stroke(' ', kAlt), Stroke(pc::kBackspaceKey, kAlt)}},
      {"^F^P|^O#", {Stroke('f', kAlt), Stroke('p', kAlt), Stroke('o', kAlt)}},  // Caps Lock
      {"^^[B", {Stroke(pc::kDownKey, kAlt)}},
      {"^", {}},
      {"^|", {kEsc}},
      {"^|f", {kEsc, Stroke('f')}},
      {"^|[|A", {kEsc, Stroke('['), Stroke('A')}},
      {"^^^|", {kEsc, kEsc, kEsc}},
      {"^^[<35;1;1M", {kEsc, MouseReport{}}},
  });
}

// A new ESC or a long silence drops an unfinished sequence, 50 ms after ESC [ do not, and a CR
// inside one acts at once while the sequence goes on: ^[1\r;5C is Enter, then Ctrl+Right.
TEST(InputDecoder, UnknownBrokenAndSplitSequencesNeverBecomeText) {
  ExpectAll({
      {"^[99~^[?1;2c^[12;40R^[I^[O^Ox^[1;2$y^[<1;2Mx", Strokes("x")},
      {"^]11;rgb:00/00/00\a^P>xterm^\\^_Gok^\\x", Strokes("x")},
      {"^[200~x^[201~", Strokes("x")},
      {"^[" + std::string(5000, '1') + "~^[99999999999;2u^[1;é2Ax", Strokes("x")},
      {"^[1;^[A", {Stroke(pc::kUpKey)}},
      {"^]unfinished^[A", {Stroke(pc::kUpKey)}},
      {"^[1;#x", Strokes("x")},
      {"^[|1;|5|C^O|P", {Stroke(pc::kRightKey, kCtrl), Stroke(FunctionKey(1))}},
      {"^|[3~", {kEsc, Stroke(pc::kDeleteKey)}},
      {"^[1\r;5C", {kEnter, Stroke(pc::kRightKey, kCtrl)}},
  });
}

// The fields are key:shifted:base, modifiers:event and text. Event 3 is a release and yields
// nothing. Modifiers are again 1 plus bits, with Caps Lock 64 and Num Lock 128, so 67 is Alt under
// Caps Lock. For a Cyrillic key the base key gives the shortcut: 1089::99;5 is Ctrl+C.
TEST(InputDecoder, ProgressiveProtocolKeepsLayoutsDeadKeysAndCapsLock) {
  ExpectAll({
      {"^[97;;97u^[97;1:2;97u^[97;1:3u", Strokes("aa")},
      {"^[57441;2u^[55:47;2;47u^[55:47;2:3u^[57441;1:3u", Strokes("/")},  // German Shift+7
      {"^[113;;64u^[113;7;64u", Strokes("@@")},                           // and AltGr+Q
      {"^[101;;233u^[0;;97:98u", Strokes("\x82"
                                         "ab")},
      {"^[97;65;65u^[97;65u^[97;66u^[49:33;2u", Strokes("AAa!")},
      {"^[102;67u^[1072::102;3u^[1089::99;5u", {Stroke('f', kAlt), Stroke('f', kAlt), kBreak}},
      {"^[1072::102;;1072u^[97;9u", {}},
      {"^[27u^[13;129u^[57414u^[9;2u", {kEsc, kEnter, kEnter, Stroke(pc::kTabKey, kShift)}},
      {"^[57406;129;55u^[57423u", {Stroke('7'), Stroke(pc::kHomeKey)}},
      {"^[1;1:2A^[1;1:3A^[3;1:3~", {Stroke(pc::kUpKey)}},
  });
}

// F10 stands for the Alt tap until the terminal reports flags (31) under which it sends Alt
// itself. A real tap is a press and release with nothing between: a key, a repeat, a focus change
// or Shift held with Alt spoils it.
TEST(InputDecoder, ALoneAltTapIsRealWhereItCanBeAndF10Elsewhere) {
  const std::string down = "^[57443;3u";
  const std::string up = "^[57443;1:3u";
  ExpectAll({
      {"^[21~^[21;2~", {kAltTap, Stroke(FunctionKey(10), kShift)}},
      {"^[?1u^[21~", {kAltTap}},
      {"^[?31u^[21~" + down + up, {Stroke(FunctionKey(10)), kAltTap}},
      {down + "^[102;3u" + up, {Stroke('f', kAlt)}},
      {down + "^[57443;3:2u" + up, {}},
      {down + "^[O^[I" + up, {}},
      {"^[57443;4u" + up, {}},
  });
}

// Cells count from 1 in the bytes and from 0 in the reports. The number adds Shift 4, Ctrl 16 and
// motion 32 to the button, so 20 is the left button with both keys. Wheel codes 64 and 65 give no
// event.
TEST(InputDecoder, MouseReportsCarryTheWholeState) {
  constexpr std::uint8_t kLeft = pc::kLeftButton;
  constexpr std::uint8_t kRight = pc::kRightButton;
  ExpectAll({
      {"^[<0;5;3M^[<32;250;120M^[<2;1;1M^[<0;1;1m^[<2;1;1m",
       {MouseReport{4, 2, kLeft}, MouseReport{249, 119, kLeft}, MouseReport{0, 0, kLeft | kRight},
        MouseReport{0, 0, kRight}, MouseReport{}}},
      {"^[<20;1;1M^[<35;2;1M", {MouseReport{0, 0, kLeft, kShift | kCtrl}, MouseReport{1, 0}}},
      {"^[<64;1;1M^[<65;1;1M^[<0;0;0M", {}},
  });
}

// ESC [ M and three bytes, each a number plus 32, the cell's counting from 1.
TEST(InputDecoder, ClassicMouseReportsMeanTheSame) {
  constexpr std::uint8_t kLeft = pc::kLeftButton;
  constexpr std::uint8_t kRight = pc::kRightButton;
  ExpectAll({
      {"^[M$&$^[M@'$^[M\"'$^[M''$^[MC($",
       {MouseReport{5, 3, kLeft, kShift}, MouseReport{6, 3, kLeft},
        MouseReport{6, 3, kLeft | kRight}, MouseReport{6, 3, 0, kShift}, MouseReport{7, 3}}},
      {"^[M \x7f\xff^[M'" + std::string(2, '\0'),
       {MouseReport{94, 222, kLeft}, MouseReport{254, 254, 0, kShift}}},
      {"^[M`!!^[Ma!!^[M  !^[M! !x", Strokes("x")},
  });
}

// A CR or ESC where a position is due ends the report, and is then read as a key or the start of a
// sequence; a short pause does not end it, a minute does.
TEST(InputDecoder, AClassicMouseReportCutShortLosesNoKey) {
  ExpectAll({
      {"^[M \r!x", {kEnter, Stroke('!'), Stroke('x')}},
      {"^[M !^[Ay", {Stroke(pc::kUpKey), Stroke('y')}},
      {"^[M'!|!z", {MouseReport{0, 0, 0, kShift}, Stroke('z')}},
      {"^[M #xy", Strokes("xy")},
      {"^^[M !!", {kEsc, MouseReport{0, 0, pc::kLeftButton}}},
  });
}

}  // namespace
}  // namespace orvex::test
