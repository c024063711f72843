// Filling a list box and paging to its end. Ten times the items should take about ten times as
// long.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <orvex/keys.h>
#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/styles.h>
#include <orvex/windows.h>

#include "bench/bench_machine.h"

namespace orvex::bench {
namespace {

constexpr int kRows = 20;
constexpr int kHeapKept = 64 << 20;

std::vector<std::string> ShuffledNames(int count) {
  std::vector<std::string> names(count);
  for (int index = 0; index < count; ++index) names[index] = std::to_string(index) + ".txt";
  std::shuffle(names.begin(), names.end(), std::mt19937(1));
  return names;
}

void FillAndPage(benchmark::State& state, DWORD style) {
  // Otherwise only the long list would give its pages back, and fault them in again, each round.
  mallopt(M_TRIM_THRESHOLD, kHeapKept);
  StartSystem();
  const std::vector<std::string> names = ShuffledNames(state.range());
  const HWND list = CreateWindow("LISTBOX", "", style | WS_VSCROLL | WS_VISIBLE, 0, 0, 40,
                                 kRows + 2, 0, 0, 0, nullptr);
  for ([[maybe_unused]] auto iteration : state) {
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    SendMessage(list, WM_SETREDRAW, !(style & LBS_NOREDRAW), 0);
    for (const std::string& name : names) SendMessage(list, LB_ADDSTRING, 0, ToLParam(name.data()));
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    for (int row = 0; row < state.range(); row += kRows) {
      SendMessage(list, WM_CHAR, kKeyPageDown, 0);
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range());
  DestroyWindow(list);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(FillAndPage, PaintingEachItem, 0)->Apply(Sizes);
BENCHMARK_CAPTURE(FillAndPage, Unsorted, LBS_NOREDRAW)->Apply(Sizes);
BENCHMARK_CAPTURE(FillAndPage, Sorted, LBS_NOREDRAW | LBS_SORT)->Apply(Sizes);
BENCHMARK_CAPTURE(FillAndPage, MultipleSelection, LBS_NOREDRAW | LBS_MULTIPLESEL)->Apply(Sizes);

}  // namespace
}  // namespace orvex::bench
