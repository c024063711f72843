// Listing a directory into a sorted list box. Ten times the files may take at most fifteen times
// as long.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <orvex.h>

#include "bench/bench_machine.h"

namespace orvex::bench {
namespace {

constexpr WORD kListId = 1;

std::filesystem::path DirectoryOfFiles(int count) {
  std::string name = std::filesystem::temp_directory_path() / "orvex-XXXXXX";
  if (!mkdtemp(name.data())) std::abort();
  for (int index = 0; index < count; ++index) {
    // Opening the stream is enough to create an empty file, and its destructor closes it at once.
    const std::ofstream file(name + '/' + std::to_string(index) + ".txt");
  }
  return name;
}

void ListDirectory(benchmark::State& state) {
  StartSystem();
  const std::filesystem::path directory = DirectoryOfFiles(static_cast<int>(state.range()));
  const HWND dialog =
      CreateDialogWindow(0, {0, 0, 43, 23}, "", kDefaultAttr, WS_VISIBLE, nullptr, 0, nullptr);
  CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_SORT, 0, 0, 40, 22, dialog,
               kListId, 0, nullptr);

  for ([[maybe_unused]] auto iteration : state) {
    // Filled anew for each listing, since DlgDirList gets a buffer that it may write to. Copying
    // one character less than the size keeps the final zero.
    std::array<char, kPathSize> path{};
    directory.native().copy(path.data(), path.size() - 1);
    DlgDirList(dialog, path.data(), kListId, 0, DDL_DIRECTORY | DDL_DRIVES);
  }
  // Directories and drives are listed too, so the count may exceed the number of files but must
  // not fall below it.
  if (SendDlgItemMessage(dialog, kListId, LB_GETCOUNT, 0, 0) < state.range()) {
    state.SkipWithError("not every file was listed");
  }
  DestroyWindow(dialog);
  std::filesystem::remove_all(directory);
}

// The two sizes give the ratio of ten that the limit speaks of.
BENCHMARK(ListDirectory)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvex::bench
