// State that is set for a while and then put back.
#pragma once

#include <type_traits>
#include <utility>

namespace orvex {

template <typename T>
class [[nodiscard]] ScopedValue {
 public:
  ScopedValue(T& variable, std::type_identity_t<T> value)
      : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;
  ~ScopedValue() { variable_ = std::move(saved_); }

 private:
  T& variable_;
  T saved_;
};

// Sets bits of a word. Its other bits are free to change meanwhile.
template <typename T>
class [[nodiscard]] ScopedBits {
 public:
  ScopedBits(T& word, std::type_identity_t<T> bits) : word_(word), added_(bits & ~word) {
    word_ |= added_;
  }
  ScopedBits(const ScopedBits&) = delete;
  ScopedBits& operator=(const ScopedBits&) = delete;
  ~ScopedBits() { word_ &= ~added_; }

 private:
  T& word_;
  T added_;
};

template <typename T>
constexpr void SetBits(T& word, std::type_identity_t<T> bits, bool on) {
  word = on ? word | bits : word & ~bits;
}

}  // namespace orvex
