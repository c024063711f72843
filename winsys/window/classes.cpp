/*
 * Keeps the window classes and finds them by id or name. Register copies a description into a
 * record with its own upper-case names, and Enrol gives it an id, links it into ClassList and
 * calls ClassSetBase to tie it to its base. RegisterBuiltinClasses has to run before a program
 * registers anything, because built-in ids follow from the order of registration. The query
 * functions read the same records, reached directly from a window or by way of a class id or name.
 */
#include <algorithm>
#include <array>
#include <cstring>

#include <orvex/classes.h>
#include <orvex/far_strings.h>
#include <orvex/windows.h>

#include "winsys/screen/ascii.h"
#include "winsys/screen/owned.h"
#include "winsys/window/above.h"
#include "winsys/window/class_record.h"
#include "winsys/window/message_forms.h"

namespace orvex {
namespace {

constexpr const char* kNormalClassName = "NORMAL";

// The ids below it are reserved for built-in classes, and a program's ids are raised by as much.
constexpr int kReservedIds = 20;

struct BuiltinClass {
  const char* name;
  WindowProc proc;
  std::int16_t controlDataSize = 0;
  bool basedOnNormal = false;  // or else on itself
};

// In the order of their ids. The procedures take plain forms, and WithPlainForm gives them theirs,
// whoever calls them. NormalWndProc is made in the same way. A dialog hands its messages to the
// program's dialog procedure, so the forms stay on until DefDlgProc passes them to NormalWndProc.
constexpr std::array<BuiltinClass, kClassMenu + 1> kBuiltinClasses{{
    {kNormalClassName, NormalWndProc},
    {"BUTTON", WithPlainForm<ButtonWndProc>, 6},
    {"EDIT", WithPlainForm<EditWndProc>},
    {"LISTBOX", WithPlainForm<ListBoxWndProc>, 26},
    {"SCROLLBAR", WithPlainForm<ScrollBarWndProc>, 12},
    {"STATIC", WithPlainForm<StaticWndProc>},
    {"PUSHBUTTON", WithPlainForm<ButtonWndProc>},
    {"CHECKBOX", WithPlainForm<ButtonWndProc>, 6},
    {"RADIOBUTTON", WithPlainForm<ButtonWndProc>, 6},
    {"TEXT", WithPlainForm<StaticWndProc>},
    {"FRAME", WithPlainForm<StaticWndProc>},
    {"BOX", WithPlainForm<StaticWndProc>},
    {"ICON", WithPlainForm<StaticWndProc>},
    {"COMBOBOX", WithPlainForm<ComboWndProc>, 7},
    {"DIALOG", DialogWndProc, 0, true},
    {"MENU", WithPlainForm<MenuWndProc>},
}};

// A class record with the texts that it points to.
struct StoredClass {
  CLASSREC record;
  Text name;
  Text baseName;
  Owned<StoredClass> older;
};

// Owns the newest record, which owns the one before it, and so on; ClassList and ClassTable only
// point at these records.
Owned<StoredClass> NewestClass;
CLASSREC* ClassList = nullptr;  // newest first
std::array<CLASSREC*, kClassTableSize> ClassTable{};
int NextClassId = 0;
bool BuiltinClassesDone = false;

template <typename Predicate>
CLASSREC* FindClass(Predicate matches) {
  CLASSREC* record = ClassList;
  while (record && !matches(*record)) record = record->nextClass;
  return record;
}

CLASSREC* ClassFromName(const char* name) {
  if (!name) return nullptr;
  return FindClass(
      [name](const CLASSREC& record) { return EqualIgnoringCase(record.wc.lpszClassName, name); });
}

// When the copy fails it is returned as it is, so a caller must test the result before using it.
Text UpperCaseCopy(std::string_view name) {
  Text copy = Text::Copy(name);
  if (copy) std::transform(name.begin(), name.end(), copy.data(), ToUpper<char>);
  return copy;
}

// The record must already be in the list, because a class based on itself is found here by its own
// name. The root is the built-in class at the end of the line: a class based on LISTBOX gets root
// 3, and one based on that class inherits the 3. An unknown base leaves rootId untouched and gives
// NormalWndProc as the base procedure.
void ClassSetBase(CLASSREC& record) {
  const CLASSREC* base = ClassFromName(record.baseName);
  record.baseId = base ? base->classId : record.classId;
  record.baseProc = base ? base->wc.lpfnWndProc : NormalWndProc;
  if (base) record.rootId = base->classId < kReservedIds ? base->classId : base->rootId;
}

void Enrol(CLASSREC& record) {
  // The counter runs on after the built-in classes, which take 0 to 15, so a program's first class
  // gets 16 + 20 = 36.
  record.classId = NextClassId++ + (BuiltinClassesDone ? kReservedIds : 0);
  record.nextClass = std::exchange(ClassList, &record);
  if (record.classId < kClassTableSize) ClassTable[record.classId] = &record;
  ClassSetBase(record);
}

bool Register(const WNDCLASS& wc, std::string_view baseName) {
  if (!wc.lpszClassName) return false;
  // A name that is already registered counts as success, and the first record stays as it was,
  // with its procedure and base.
  if (ClassFromName(wc.lpszClassName)) return true;

  Owned<StoredClass> stored = New<StoredClass>();
  if (!stored) return false;
  stored->name = UpperCaseCopy(wc.lpszClassName);
  stored->baseName = UpperCaseCopy(baseName.empty() ? kNormalClassName : baseName);
  // Nothing is enrolled yet, so a failure here drops the new record and leaves the list and the
  // ids unchanged.
  if (!stored->name || !stored->baseName) return false;

  stored->record.wc = wc;
  // The copied description still points at the caller's name; from here on the record uses its own
  // copy, and the caller's may go.
  stored->record.wc.lpszClassName = stored->name.c_str();
  stored->record.baseName = stored->baseName.c_str();
  Enrol(stored->record);
  // Enrol has stored the record's address, so only ownership may change hands here; the record
  // itself has to stay where it is.
  stored->older = std::move(NewestClass);
  NewestClass = std::move(stored);
  return true;
}

void RegisterBuiltinClass(const BuiltinClass& builtin) {
  const WNDCLASS wc{.lpfnWndProc = builtin.proc,
                    .cbClsExtra = builtin.controlDataSize,
                    .lpszClassName = builtin.name};
  // The ids are fixed, so the system cannot do without any of these.
  if (!Register(wc, builtin.basedOnNormal ? kNormalClassName : builtin.name)) OutOfMemory();
}

}  // namespace

void RegisterBuiltinClasses() {
  for (const BuiltinClass& builtin : kBuiltinClasses) RegisterBuiltinClass(builtin);
  // Set only after the loop, so that the built-in classes get ids equal to their places in the
  // table.
  BuiltinClassesDone = true;
}

BOOL RegisterClass(const WNDCLASS* wc) { return wc && Register(*wc, kNormalClassName); }

BOOL RegisterClassBase(const CLASSREC* description) {
  return description && Register(description->wc, TextOrEmpty(description->baseName));
}

CLASSREC* ClassFromId(int classId) {
  // An id in the table's range that nobody has taken, such as 20, gives null at once. Other ids
  // are searched for in the list.
  if (classId >= 0 && classId < kClassTableSize) return ClassTable[classId];
  return FindClass([classId](const CLASSREC& record) { return record.classId == classId; });
}

int ClassIdFromName(const char* name) {
  const CLASSREC* record = ClassFromName(name);
  // Failure is -1 because 0 is a real id, that of NORMAL.
  return record ? record->classId : -1;
}

int GetClassInfo(HINSTANCE /*instance*/, const char* name, WNDCLASS* out) {
  // An unknown name leaves *out as it was. On success the name in *out points into the class
  // record, not to a copy.
  if (const CLASSREC* record = ClassFromName(name)) *out = record->wc;
  return 0;
}

int GetClassInfoFull(HINSTANCE /*instance*/, const char* name, CLASSREC* out) {
  if (const CLASSREC* record = ClassFromName(name)) *out = *record;
  return 0;
}

const char* ClassGetName(int classId) {
  const CLASSREC* record = ClassFromId(classId);
  return record ? record->wc.lpszClassName : nullptr;
}

WindowProc ClassGetWndProc(int classId) {
  const CLASSREC* record = ClassFromId(classId);
  return record ? record->wc.lpfnWndProc : nullptr;
}

WindowProc ClassGetBaseProc(int classId) {
  const CLASSREC* record = ClassFromId(classId);
  return record ? record->baseProc : nullptr;
}

int WinGetClassId(HWND hwnd) {
  const WINDOW* window = WinFromHandle(hwnd);
  return window ? window->classId : 0;
}

const char* WinGetClassName(HWND hwnd) {
  const WINDOW* window = WinFromHandle(hwnd);
  // ClassOf does not test for null, so a window's classId must belong to a registered class.
  return window ? ClassOf(*window).wc.lpszClassName : nullptr;
}

DWORD WinGetClassStyle(HWND hwnd) {
  const WINDOW* window = WinFromHandle(hwnd);
  return window ? ClassOf(*window).wc.style : 0;
}

int GetClassName(HWND hwnd, char* buffer, int max) {
  const char* name = WinGetClassName(hwnd);
  // The buffer is left untouched when there is no such window or no room.
  if (!name || max <= 0) return 0;
  lstrcpyn(buffer, name, max);
  return std::min<int>(max, std::strlen(name));
}

}  // namespace orvex
