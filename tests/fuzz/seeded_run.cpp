// Runs a fuzz target on its seeds, and then on as many mutations of them as the argument says.

#include <random>

#include "tests/fuzz/fuzz_target.h"

namespace orvex::test {
namespace {

class Mutator {
 public:
  explicit Mutator(const std::vector<std::string>& seeds) : seeds_(seeds) {}

  std::string Next() {
    std::string input = AnySeed();
    for (std::size_t changes = 1 + Below(kMostChanges); changes > 0; --changes) Change(input);
    return input;
  }

 private:
  static constexpr std::size_t kMostChanges = 8;
  static constexpr std::size_t kLongestPiece = 16;

  std::size_t Below(std::size_t limit) { return random_() % limit; }
  const std::string& AnySeed() { return seeds_[Below(seeds_.size())]; }

  void Change(std::string& input) {
    const std::size_t place = Below(input.size() + 1);
    const std::size_t length = Below(kLongestPiece);
    const std::string& other = AnySeed();
    switch (Below(4)) {
      case 0: input.erase(place, length); break;
      case 1: input.insert(place, other, Below(other.size() + 1), length); break;
      default: input.replace(place, 1, 1, static_cast<char>(random_()));
    }
  }

  const std::vector<std::string>& seeds_;
  std::mt19937 random_{1};
};

// In a block of exactly its size, where the sanitizer sees a read past the end.
void Try(const std::string& input) {
  const std::vector<std::uint8_t> bytes(input.begin(), input.end());
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

}  // namespace
}  // namespace orvex::test

int main(int argc, char** argv) {
  const std::vector<std::string> seeds = orvex::test::FuzzSeeds();
  for (const std::string& seed : seeds) orvex::test::Try(seed);
  orvex::test::Mutator mutator(seeds);
  for (int runs = argc > 1 ? std::atoi(argv[1]) : 0; runs > 0; --runs) {
    orvex::test::Try(mutator.Next());
  }
}
