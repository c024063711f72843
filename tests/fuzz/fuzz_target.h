// What a fuzz target defines, and how it reports a broken promise. The fuzz preset runs it under
// libFuzzer; in any other build it is a test that tries a fixed series of its seeds' mutations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Called many times in one process. Always answers 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace orvex::test {

// Inputs that are worth starting from. At least one.
std::vector<std::string> FuzzSeeds();

inline void Require(bool kept, const char* promise) {
  if (kept) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

}  // namespace orvex::test
