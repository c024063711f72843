// The fixed numbers of a resource block, which its loader and its writer share.
//
// A block is a header, the entries back to back, and a table of names. All fields are
// little-endian, and all offsets count from the header.
//
//   header   signature (32), offset of the names (32), size of the names (32)
//   entry    0xFF, type (16), 0xFF, number (16), flags (16), size (32), a spare byte, the data
//   name     number (16), length with the NUL (16), the name and its NUL
#pragma once

#include <orvex/types.h>

namespace orvex {

inline constexpr DWORD kResourceSignature = 0x12340031;
inline constexpr DWORD kResourceHeaderSize = 12;
inline constexpr DWORD kResourceEntrySize = 13;
inline constexpr BYTE kResourceNumberMark = 0xFF;

// The data of the entry RT_STRING 0 is a count (16) and that many of these: block id (16), unused
// (16), offset (32), end offset (32). A block holds the strings whose ids differ only in their low
// four bits, each as id (16), length (16) and text.
inline constexpr DWORD kStringDirEntrySize = 12;
inline constexpr WORD kStringsInBlock = 16;

constexpr WORD StringBlockOf(WORD id) { return id - id % kStringsInBlock; }

// As the class of a control in a dialog template: the class's name follows the style.
inline constexpr WORD kNamedControlClass = 20;

}  // namespace orvex
