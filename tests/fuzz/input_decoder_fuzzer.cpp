/*
 * Holds the input decoder to its promises on arbitrary bytes. Check decodes each input twice, in
 * pieces as long as possible and in short ones, and compares the events. It then goes on from the
 * state in which each decoder was left: one must come to rest and take a plain key, the other must
 * swallow a control sequence. A broken promise ends the process through Require.
 */
#include <algorithm>
#include <string_view>

#include "platform/terminal/input_decoder.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/input_events.h"

namespace orvex::test {
namespace {

// In the input, this byte stands for the silence that the decoder is waiting for.
constexpr char kSilence = '\xFF';

struct Decoding {
  void Feed(std::string_view input, std::size_t largestPiece) {
    while (!input.empty()) {
      // With a silence in front, the piece is 0 long and that one byte is skipped, reaching the
      // decoder as OnSilence only if it waits for one. largestPiece must be at least 1, or every
      // byte would be skipped unread.
      const std::size_t piece = std::min({input.find(kSilence), input.size(), largestPiece});
      if (piece > 0) decoder.Feed(input.substr(0, piece), events);
      if (piece == 0 && decoder.AwaitedSilence()) decoder.OnSilence(events);
      input.remove_prefix(std::max<std::size_t>(piece, 1));
    }
  }

  void Rest() {
    Feed(std::string(2, kSilence), 1);
    Require(!decoder.AwaitedSilence(), "silence ends every wait");
    events.clear();
  }

  platform::InputDecoder decoder;
  pc::InputStream events;
};

bool IsText(const pc::InputEvent& event) {
  const auto* stroke = std::get_if<pc::KeyStroke>(&event);
  const auto key = stroke ? pc::BiosKeyFor(*stroke) : std::nullopt;
  return key && key->character >= ' ' && !stroke->key.extended;
}

// A control sequence made from the input, of a kind that does not spell a character.
std::string SequenceFrom(std::string_view input) {
  std::string sequence = "\x1b[0";
  // Other bytes become ';' so that none ends the sequence early or counts as a silence. The input
  // "A1" gives ESC [0;1B, its size of 2 picking the final byte two after '@'.
  for (const unsigned char byte : input) sequence += byte >= ' ' && byte < '@' ? byte : ';';
  const char finalByte = '@' + input.size() % ('~' - '@');
  return sequence + (finalByte == 'u' ? 'm' : finalByte);
}

void Check(std::string_view input) {
  Decoding whole;
  whole.Feed(input, input.size());
  Decoding split;
  split.Feed(input, 1 + input.size() % 3);
  Require(whole.events == split.events, "how the bytes are split changes nothing");
  Require(whole.events.size() <= input.size(), "no event is made up");
  for (const pc::InputEvent& event : whole.events) {
    const auto* mouse = std::get_if<pc::MouseReport>(&event);
    Require(!mouse || (mouse->col >= 0 && mouse->row >= 0), "the mouse is never before the screen");
  }

  whole.Rest();
  whole.Feed("x", 1);
  Require(whole.events == Strokes("x"), "nothing leaves the keyboard dead");

  // The sequence may cut into anything; only what it cuts off may still be typed.
  split.Feed("\x1b", 1);
  split.events.clear();
  // The sequence's own ESC was fed above, before the events were cleared.
  split.Feed(SequenceFrom(input).substr(1), input.size() + 1);
  Require(std::none_of(split.events.begin(), split.events.end(), IsText),
          "a sequence never becomes text");
}

}  // namespace

std::vector<std::string> FuzzSeeds() {
  return {
      "text\r\n\t\x7f\x03 é╬€",
      "\x1b[A\x1b[1;5C\x1bOP\x1b[3;2~\x1b[21~\x1b[[A\x1b[27;5;9~",
      "\x1bx\x1b\x1b[B\x1b\xFF[A\x1b\xFF[\xFF\x1bO\xFF",
      "\x1b[<0;10;5M\x1b[<32;11;5M\x1b[<0;11;5m\x1b[M !!",
      "\x1b[?31u\x1b[57443;3u\x1b[57443;1:3u\x1b[55:47:55;2:2;47:98u\x1b[57406;129u\x1b[57362;5u",
      "\x1b]11;rgb:0/0/0\a\x1bP>|name\x1b\\",
  };
}

}  // namespace orvex::test

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orvex::test::Check({reinterpret_cast<const char*>(data), size});
  return 0;
}
