// Records, arrays and texts that live in the memory layer and give themselves back. Making one may
// broadcast WM_COMPACTING, and may then fail.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include <orvex/memory.h>

namespace orvex {

// Like emalloc, but of any size: tables of pointers outgrow the limit of a program's blocks.
void* AllocateBlock(std::size_t size);

struct RecordDeleter {
  template <typename T>
  void operator()(T* record) const {
    std::destroy_at(record);
    MyFree(record);
  }
};

template <typename T>
using Owned = std::unique_ptr<T, RecordDeleter>;

// Null when memory runs out.
template <typename T, typename... Args>
Owned<T> New(Args&&... args) {
  void* block = AllocateBlock(sizeof(T));
  return Owned<T>(block ? new (block) T(std::forward<Args>(args)...) : nullptr);
}

// An array whose new elements are value-initialised.
template <typename T>
class Buffer {
 public:
  constexpr Buffer() = default;
  Buffer(Buffer&& other) noexcept : elements_(std::exchange(other.elements_, {})) {}
  ~Buffer() {
    std::destroy(begin(), end());
    MyFree(data());
  }

  Buffer& operator=(Buffer other) noexcept {
    std::swap(elements_, other.elements_);
    return *this;
  }

  // Without a block when memory runs out.
  static Buffer OfSize(std::size_t count) {
    // NOLINTNEXTLINE(bugprone-sizeof-expression): the elements may be pointers
    T* block = static_cast<T*>(AllocateBlock(std::max<std::size_t>(count, 1) * sizeof(T)));
    if (!block) return {};
    std::uninitialized_value_construct_n(block, count);
    return Adopt(block, count);
  }

  // Takes over a block of the memory layer.
  static Buffer Adopt(T* block, std::size_t count) {
    Buffer buffer;
    buffer.elements_ = {block, count};
    return buffer;
  }

  // Hands the block to a caller who will free it.
  [[nodiscard]] T* Release() { return std::exchange(elements_, {}).data(); }

  // False, with nothing changed, when memory runs out. A window that is asked for memory may make
  // the array larger still, and then it stays so.
  [[nodiscard]] bool Grow(std::size_t count) {
    Buffer larger = OfSize(count);
    if (!larger) return false;
    if (count <= size()) return true;
    std::move(begin(), end(), larger.begin());
    *this = std::move(larger);
    return true;
  }

  // Doubles the array until it is larger than `used`, which such a window may change as well.
  [[nodiscard]] bool MakeRoomBeyond(const int& used) {
    constexpr std::size_t kFirstSize = 8;
    while (std::cmp_greater_equal(used, size())) {
      if (!Grow(std::max(2 * size(), kFirstSize))) return false;
    }
    return true;
  }

  explicit operator bool() const { return data() != nullptr; }
  T& operator[](std::size_t index) const { return elements_[index]; }
  [[nodiscard]] std::span<T> span() const { return elements_; }
  [[nodiscard]] std::size_t size() const { return elements_.size(); }
  [[nodiscard]] T* data() const { return elements_.data(); }
  [[nodiscard]] T* begin() const { return data(); }
  [[nodiscard]] T* end() const { return data() + size(); }

 private:
  std::span<T> elements_;
};

// A NUL-terminated text, or none at all, which reads as an empty one.
class Text {
 public:
  // No text when memory runs out.
  static Text Copy(std::string_view source) {
    Text text;
    text.chars_ = Buffer<char>::OfSize(source.size() + 1);
    if (text) source.copy(text.data(), source.size());
    return text;
  }

  explicit operator bool() const { return static_cast<bool>(chars_); }
  [[nodiscard]] char* data() const { return chars_.data(); }
  [[nodiscard]] const char* c_str() const { return chars_ ? chars_.data() : ""; }
  [[nodiscard]] std::string_view view() const { return c_str(); }

 private:
  Buffer<char> chars_;
};

}  // namespace orvex
