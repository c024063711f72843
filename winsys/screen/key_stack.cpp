// Keys that were pushed back, to be read before those that are typed.
#include <algorithm>
#include <string_view>

#include <orvex/keyboard.h>
#include <orvex/memory.h>

#include "winsys/screen/ascii.h"
#include "winsys/screen/idle.h"
#include "winsys/screen/owned.h"

namespace orvex {
namespace {

constexpr std::size_t kFirstCapacity = 32;

Buffer<WORD> KeyStack;

// A window may push keys of its own while memory is being found, so the top is read afterwards.
bool MakeRoomFor(std::size_t keys) {
  while (KeyStackTop + 1 + keys > KeyStack.size()) {
    auto grown = Buffer<WORD>::OfSize(std::max(KeyStack.size() * 2, kFirstCapacity));
    if (!grown) return false;
    if (grown.size() <= KeyStack.size()) continue;
    std::ranges::copy(KeyStack, grown.begin());
    KeyStack = std::move(grown);
  }
  return true;
}

}  // namespace

void KbdStackInit() {
  KeyStack = Buffer<WORD>::OfSize(kFirstCapacity);
  KeyStackTop = -1;
}

BOOL KbdPushKey(WORD key) {
  if (!MakeRoomFor(1)) return FALSE;
  KeyStack[++KeyStackTop] = key;
  return TRUE;
}

BOOL KbdPushString(const char* text) {
  const std::string_view keys = TextOrEmpty(text);
  if (!MakeRoomFor(keys.size())) return FALSE;
  std::for_each(keys.rbegin(), keys.rend(), [](BYTE key) { KbdPushKey(key); });
  return TRUE;
}

WORD KbdGetKey() {
  while (!KbdHasPushedKey()) {
    if (const WORD key = KbdPoll()) return key;
    SleepUntilInput(kUntilInput);
  }
  return KeyStack[KeyStackTop--];
}

WORD* GrowWordArray(WORD* array, int* capacity) {
  auto grown = Buffer<WORD>::OfSize(*capacity * 2);
  if (!grown) return nullptr;
  std::copy_n(array, *capacity, grown.begin());
  MyFree(array);
  *capacity *= 2;
  return grown.Release();
}

}  // namespace orvex
