// Seeded choices that come out the same with every standard library.
#pragma once

#include <iterator>
#include <random>

namespace orvex::test {

class Dice {
 public:
  explicit Dice(unsigned seed) : random_(seed) {}

  int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }
  int Between(int least, int most) { return least + Below(most - least + 1); }
  bool OneIn(int count) { return Below(count) == 0; }

  template <typename Choices>
  auto Among(const Choices& choices) {
    return *std::next(std::begin(choices), Below(std::size(choices)));
  }

 private:
  std::mt19937 random_;
};

}  // namespace orvex::test
