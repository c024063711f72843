// Blocks of memory that are known by a handle. The global and the local ones share a table.
#include "platform/gui/memory.h"

#include <algorithm>
#include <array>
#include <memory>

#include <orvex/memory.h>
#include <orvex_gui/calls.h>
#include <orvex_gui/numbers.h>

#include "platform/gui/numbering.h"

namespace orvex::gui {
namespace {

struct Freer {
  void operator()(char* bytes) const { native::GlobalFree(bytes); }
};

struct Block {
  std::unique_ptr<char, Freer> bytes;  // null while the handle is free
  int locks = 0;
};

std::array<Block, 64> Blocks;
HANDLE EditText = 0;

Block* BlockFromHandle(HANDLE handle) {
  const bool inUse = handle >= 1 && handle <= Blocks.size() && Blocks[handle - 1].bytes;
  return inUse ? &Blocks[handle - 1] : nullptr;
}

}  // namespace

HANDLE GlobalAlloc(WORD /*flags*/, DWORD size) {
  const auto block = std::ranges::find_if(Blocks, [](const Block& each) { return !each.bytes; });
  if (block == Blocks.end()) return 0;
  block->bytes.reset(static_cast<char*>(native::GlobalAlloc(size)));
  return block->bytes ? block - Blocks.begin() + 1 : 0;
}

char* GlobalLock(HANDLE block) {
  Block* record = BlockFromHandle(block);
  if (!record) return nullptr;
  ++record->locks;
  return record->bytes.get();
}

BOOL GlobalUnlock(HANDLE block) {
  Block* record = BlockFromHandle(block);
  return record && record->locks > 0 && --record->locks > 0;
}

HANDLE GlobalFree(HANDLE block) {
  Block* record = BlockFromHandle(block);
  if (!record) return 0;
  if (record->locks > 0) return block;
  *record = {};
  return 0;
}

char* LocalLock(HANDLE block) { return GlobalLock(block); }
BOOL LocalUnlock(HANDLE block) { return GlobalUnlock(block); }

HANDLE EditTextBlock(HWND edit) {
  GlobalFree(EditText);
  const int size = GetWindowTextLength(edit) + 1;
  EditText = GlobalAlloc(GMEM_MOVEABLE, size);
  if (const Block* block = BlockFromHandle(EditText)) GetWindowText(edit, block->bytes.get(), size);
  return EditText;
}

}  // namespace orvex::gui
