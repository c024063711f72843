// Typing into a long text, from the key's message to the painted line, and wrapping a paste, which
// should take time in proportion to its length.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include <orvex/clipboard.h>
#include <orvex/keys.h>
#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/styles.h>
#include <orvex/windows.h>

#include "bench/bench_machine.h"

namespace orvex::bench {
namespace {

constexpr int kLongText = 30'000;
constexpr int kWordsInALine = 10;
// Used as a number of words. Each word takes at least two characters with its separator, so a text
// of 30,000 ends before a line break is due.
constexpr int kOneParagraph = kLongText;
// Without ES_AUTOHSCROLL a multiline edit control wraps its lines.
constexpr DWORD kWrapping = 0;
constexpr std::string_view kTyped = "the quick brown fox jumps over the lazy dog ";

std::string Prose(int length, int wordsInAParagraph) {
  // The fixed seed makes the text the same in each run, so that results can be compared.
  std::mt19937 random(1);
  std::string text;
  for (int word = 1; std::ssize(text) < length; ++word) {
    // One to nine equal letters, the first word being made of b's.
    text.append(1 + random() % 9, 'a' + word % 26);
    text += word % wordsInAParagraph == 0 ? '\n' : ' ';
  }
  text.resize(length);
  return text;
}

HWND CreateFullScreenEdit(DWORD style) {
  StartSystem();
  style |= WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL;
  const HWND edit = CreateWindow("EDIT", "", style, 0, 0, 80, 25, 0, 0, 0, nullptr);
  SendMessage(edit, EM_LIMITTEXT, 0, 0);
  SetFocus(edit);
  // Gets the messages from creation and focus out of the way before anything is timed.
  Pump();
  return edit;
}

// An iteration is one key. Taking the typed text out again is not timed.
void Type(benchmark::State& state, DWORD style, int wordsInAParagraph, WORD goTo) {
  const HWND edit = CreateFullScreenEdit(style);
  SetWindowText(edit, Prose(kLongText, wordsInAParagraph).c_str());
  SendMessage(edit, WM_CHAR, goTo, 0);
  // Counts 44 iterations a batch, one for each character typed, so the reported time is for a
  // single key.
  while (state.KeepRunningBatch(kTyped.size())) {
    for (const char key : kTyped) SendMessage(edit, WM_CHAR, key, 0);
    state.PauseTiming();
    // One backspace for each key brings back the text and the caret, so the text does not grow
    // from batch to batch.
    for (auto left = kTyped.size(); left > 0; --left) SendMessage(edit, WM_CHAR, kKeyBackspace, 0);
    state.ResumeTiming();
  }
  DestroyWindow(edit);
}

void PasteAndWrap(benchmark::State& state) {
  const HWND edit = CreateFullScreenEdit(kWrapping);
  SetClipboardData(CF_TEXT, Prose(state.range(), kOneParagraph).c_str());
  for ([[maybe_unused]] auto iteration : state) {
    // Empties the control so that each paste starts from nothing; this is part of the time
    // measured.
    SetWindowText(edit, "");
    SendMessage(edit, WM_PASTE, 0, 0);
  }
  // Gives a rate, which stays about level across the three lengths if the time grows in
  // proportion.
  state.SetBytesProcessed(state.iterations() * state.range());
  DestroyWindow(edit);
}

BENCHMARK_CAPTURE(Type, LinesAtStart, ES_AUTOHSCROLL, kWordsInALine, kKeyCtrlHome);
BENCHMARK_CAPTURE(Type, LinesAtEnd, ES_AUTOHSCROLL, kWordsInALine, kKeyCtrlEnd);
BENCHMARK_CAPTURE(Type, OneLineAtStart, ES_AUTOHSCROLL, kOneParagraph, kKeyCtrlHome);
BENCHMARK_CAPTURE(Type, OneLineAtEnd, ES_AUTOHSCROLL, kOneParagraph, kKeyCtrlEnd);
BENCHMARK_CAPTURE(Type, WrappedAtStart, kWrapping, kOneParagraph, kKeyCtrlHome);
BENCHMARK_CAPTURE(Type, WrappedAtEnd, kWrapping, kOneParagraph, kKeyCtrlEnd);
BENCHMARK(PasteAndWrap)->Arg(3'000)->Arg(kLongText)->Arg(60'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvex::bench
