// Gives libFuzzer a corpus that starts from the target's seeds, in a directory beside the
// executable, unless the command line names a corpus or an input itself.

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<char*> arguments(*argv, *argv + *argc);
  const auto isOption = [](const char* argument) { return argument[0] == '-'; };
  if (!std::all_of(arguments.begin() + 1, arguments.end(), isOption)) return 0;

  static std::string corpus = std::string(arguments[0]) + ".corpus";
  std::filesystem::create_directories(corpus);
  for (int number = 0; const std::string& seed : orvex::test::FuzzSeeds()) {
    std::ofstream(corpus + "/seed-" + std::to_string(++number), std::ios::binary) << seed;
  }

  arguments.insert(arguments.end(), {corpus.data(), nullptr});
  ++*argc;
  *argv = arguments.data();
  return 0;
}
