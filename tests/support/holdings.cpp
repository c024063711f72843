/*
 * Counts windows, live blocks and open files at one moment, so that a test can compare two such
 * counts.
 */
#include "tests/support/holdings.h"

#include "platform/pc/dos_files.h"
#include "platform/pc/far_heap.h"
#include "winsys/window/window_record.h"

namespace orvex::test {

Holdings Holdings::Now() {
  constexpr int kFirstFile = 5;
  constexpr int kLastFile = 255;
  int files = 0;
  for (int file = kFirstFile; file <= kLastFile; ++file) {
    // Seeking by 0 from the current position succeeds only for an open file and does not move it.
    files += pc::Seek(file, 0, pc::Origin::kCurrent) >= 0;
  }
  return {AllWindows().size(), pc::LiveBlocks(), files};
}

void PrintTo(const Holdings& holdings, std::ostream* out) {
  *out << holdings.windows << " windows, " << holdings.blocks << " blocks, " << holdings.files
       << " files";
}

}  // namespace orvex::test
