// Resources: the menus, dialog templates, accelerators, icons and strings that travel in a block
// behind a program's executable, or in a file of their own.
//
// An instance handle names such a file, and 0 is the program itself. A resource is asked for by its
// name, in any letter case, or by MAKEINTRESOURCE of its number. One that is missing or damaged
// gives 0 or null.
#pragma once

#include <orvex/types.h>

namespace orvex {

// Resource types.
inline constexpr WORD RT_MENU = 3;
inline constexpr WORD RT_DIALOG = 4;
inline constexpr WORD RT_STRING = 5;
inline constexpr WORD RT_ICON = 6;
inline constexpr WORD RT_ACCELERATOR = 8;

// A new menu, which belongs to the caller until a window is given it.
HMENU LoadMenu(HINSTANCE instance, const char* name);

// A new accelerator table.
HACCEL LoadAccelerators(HINSTANCE instance, const char* name);

// Copies at most `maximum` characters of a string, then a NUL, and answers how many it copied.
int LoadString(HINSTANCE instance, WORD id, char* buffer, int maximum);

// Opens a resource file, or with null the program itself, and answers its instance handle. A name
// without a dot gets ".res", and is also looked for beside the program and along PATH.
HINSTANCE ResOpenFile(const char* name);
void ResCloseFile(HINSTANCE instance);

// A copy of a resource's data, which the caller gives to GlobalFree.
void* ResLoad(HINSTANCE instance, const char* name, const char* type);

// The same, storing the data's size unless `size` is null. Given a `position`, it loads nothing:
// it stores where in the file the data lies, and answers a pointer that is merely not null.
void* ResFind(HINSTANCE instance, const char* name, const char* type, DWORD* position, WORD* size);

// Whether the program was made with a resource block behind it: orvex_add_program answers true for
// a program that it gives resources, and the library's own answer is false.
bool ProgramCarriesResources();

// The number of a name in the file that the program opened last, closed or not; 0 when it has no
// such name. The loaders look a name up in the file that they are given.
WORD ResIdFromName(const char* name);

}  // namespace orvex
