#include "winsys/dialogs/accelerator_table.h"

#include <algorithm>
#include <array>

#include <orvex/menus.h>
#include <orvex/message_queue.h>
#include <orvex/windows.h>

#include "winsys/dialogs/menu_record.h"
#include "winsys/screen/owned.h"

namespace orvex {
namespace {

// Always with room for the entry that ends it.
using ACCELTABLE = std::array<ACCEL, kMostAccelerators + 1>;

constexpr std::size_t kMostTables = 64;

std::array<Owned<ACCELTABLE>, kMostTables> AccelTables;
ACCELTABLE* CurrentAccelTable = nullptr;

ACCELTABLE* TableFromHandle(HACCEL table) {
  return table >= 1 && table <= AccelTables.size() ? AccelTables[table - 1].get() : nullptr;
}

}  // namespace

HACCEL CreateAccelTable() {
  Owned<ACCELTABLE> table = New<ACCELTABLE>();
  const auto slot = std::ranges::find_if(AccelTables, [](const auto& held) { return !held; });
  if (!table || slot == AccelTables.end()) return 0;
  *slot = std::move(table);
  return slot - AccelTables.begin() + 1;
}

BOOL DestroyAccelTable(HACCEL table) {
  const ACCELTABLE* entries = TableFromHandle(table);
  if (!entries) return FALSE;
  if (entries == CurrentAccelTable) CurrentAccelTable = nullptr;
  AccelTables[table - 1].reset();
  return TRUE;
}

BOOL SetAccelTable(HACCEL table) {
  ACCELTABLE* entries = TableFromHandle(table);
  if (table && !entries) return FALSE;
  CurrentAccelTable = entries;
  return TRUE;
}

bool FillAccelTable(HACCEL table, std::span<const ACCEL> entries) {
  ACCELTABLE* destination = TableFromHandle(table);
  if (!destination || entries.size() > kMostAccelerators) return false;
  *destination = {};
  std::ranges::copy(entries, destination->begin());
  return true;
}

BOOL AddAccelerator(WORD command, WORD key) {
  if (!CurrentAccelTable) return FALSE;
  const auto usable = std::span(*CurrentAccelTable).first(kMostAccelerators);
  const auto entry = std::ranges::find_if(
      usable, [key](const ACCEL& accel) { return accel.key == key || accel.key == 0; });
  if (entry == usable.end()) return FALSE;
  if (entry->key == 0) (*CurrentAccelTable)[entry - usable.begin() + 1] = {};
  *entry = {key, command};
  return TRUE;
}

const ACCEL* FindKeyEntry(const ACCEL* list, WORD key) {
  for (; list && list->key != 0; ++list) {
    if (list->key == key) return list;
  }
  return nullptr;
}

BOOL TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg) {
  const ACCELTABLE* entries = TableFromHandle(table);
  if (!entries || !IsKeyMessage(msg->message) || MenuFromHandle(FocusWindow)) return FALSE;
  const ACCEL* entry = FindKeyEntry(entries->data(), msg->wParam);
  if (!entry) return FALSE;
  if (GetMenuState(GetMenu(hwnd), entry->command, MF_BYCOMMAND) & MF_GRAYED) return TRUE;

  msg->hwnd = hwnd;
  msg->message = WM_COMMAND;
  msg->wParam = entry->command;
  msg->lParam = MAKELONG(hwnd, kCommandFromKey);
  DispatchMessage(msg);
  return TRUE;
}

}  // namespace orvex
